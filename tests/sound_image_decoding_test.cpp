// Every sound kind of sprite file decodes to the colours its table gives, on this system's
// decoder: the pixels the texture is staged from (the texture test checks the same table through
// OpenGL where the tests have it).
#include <gtest/gtest.h>

#include "platform/sprite_reading/bitmap.h"
#include "tests/support/sound_images.h"

namespace {

using namespace testing_support;

constexpr int Size = 64;  // the part of the image the texture takes

// 0x00RRGGBB as the bitmap's 0x00BBGGRR; white outside the image reads as the invalid colour.
platform::PixelColor AsBitmapColor(std::uint32_t rgb) {
  if (rgb == 0xFFFFFF) return platform::InvalidColor;
  return (rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

TEST(SoundImageDecoding, EveryKindGivesItsColours) {
  for (const SoundImage& image : SoundImages()) {
    const std::vector<std::uint8_t> bytes = image.bytes();
    platform::Bitmap bitmap;
    ASSERT_NO_THROW(bitmap.LoadFromMemory(bytes.data(), bytes.size())) << image.name;
    int wrong = 0;
    for (int column = 0; column < Size; ++column) {
      for (int row = 0; row < Size; ++row) {
        const platform::PixelColor pixel = bitmap.Pixel(column, row);
        const platform::PixelColor expected = AsBitmapColor(image.expected(column, row));
        // A white pixel inside the image reads white, not invalid: both stage as white texels.
        const bool white = expected == platform::InvalidColor && (pixel & 0xFFFFFF) == 0xFFFFFF;
        if (pixel != expected && !white && wrong++ < 3) {
          ADD_FAILURE() << image.name << ": pixel at column " << column << ", row " << row << " is "
                        << std::hex << pixel << ", not " << expected;
        }
      }
    }
  }
}

}  // namespace
