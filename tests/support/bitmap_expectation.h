// What a decoded file must read as, pixel by pixel, and the check of it, for the tables of files
// whose meaning the BMP format leaves open.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sprite_reading/bitmap.h"
#include "tests/support/bmp_writer.h"

namespace testing_support {

struct ExpectedBitmap {
  const char* name;
  std::vector<std::uint8_t> file;
  std::vector<std::vector<platform::PixelColor>> rows;  // 0x00BBGGRR, top row first
};

// Loads the file and checks every pixel of `rows`, and that the image is no wider.
void ExpectBitmapReads(const ExpectedBitmap& expected);

// An 8-bit run-length image of the given stream with the palette 0x102030, 0xA0B0C0.
BmpImage Rle8Image(int width, int height, std::vector<std::uint8_t> stream);

}  // namespace testing_support
