// Bitmap loading: the file is read whole (a regular file of bounded size), its headers screened,
// and the bytes decoded by our decoder; the pixels are kept as 0x00BBGGRR values.
#include "platform/sprite_reading/bitmap.h"

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/sprite_reading/bmp_decoding.h"
#include "platform/sprite_reading/bmp_screening.h"

namespace platform {

void Bitmap::LoadFromFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path, MaxBmpFileBytes);
  LoadFromMemory(bytes.data(), bytes.size());
}

void Bitmap::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  width_ = height_ = 0;
  pixels_.clear();

  const std::string problem = ScreenBmpHeaders(data, size);
  if (!problem.empty()) throw Exception(problem);

  DecodedImage image = DecodeBmp(data, size);
  width_ = image.width;
  height_ = image.height;
  pixels_.swap(image.pixels);
}

PixelColor Bitmap::Pixel(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return InvalidColor;
  return pixels_[static_cast<std::size_t>(row) * width_ + column];
}

}  // namespace platform
