// Replays BMP files through the sprite loader's decode path, one line per file: "refused: why"
// or the decoded size and a hash of every pixel. A crash or hang is the failure.
// Usage: bitmap_replay FILE...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sprite_reading/bitmap.h"
#include "platform/exception.h"

namespace {

constexpr int LargestSide = 16384;

// FNV-1a over the pixels of the image's box, found by probing where Pixel turns invalid.
void Describe(const platform::Bitmap& bitmap) {
  int width = 0, height = 0;
  while (width < LargestSide && bitmap.Pixel(width, 0) != platform::InvalidColor) ++width;
  while (height < LargestSide && bitmap.Pixel(0, height) != platform::InvalidColor) ++height;
  std::uint64_t hash = 14695981039346656037ull;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      hash = (hash ^ bitmap.Pixel(column, row)) * 1099511628211ull;
    }
  }
  std::printf("%dx%d %016llx\n", width, height, static_cast<unsigned long long>(hash));
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::printf("%s: ", argv[i]);
    platform::Bitmap bitmap;
    try {
      bitmap.LoadFromMemory(bytes.data(), bytes.size());
    } catch (const platform::Exception& error) {
      std::printf("refused: %s\n", error.what());
      continue;
    }
    Describe(bitmap);
  }
  return 0;
}
