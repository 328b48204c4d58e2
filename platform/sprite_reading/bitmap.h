// A decoded bitmap image, loaded from a BMP file with our own decoder, the same on every system,
// that answers the colour of each pixel. Implemented: uncompressed and RLE files of 1 to 32 bits
// per pixel, bottom-up or top-down rows. Left out: drawing onto it, saving, alpha. A file that
// cannot be loaded raises platform::Exception, whose message says why (without the file's name,
// which the caller knows), and leaves the bitmap empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sprite_reading/pixel_color.h"

namespace platform {

class Bitmap {
 public:
  // Loads a BMP file; raises platform::Exception when it is missing, unreadable, not a "BM"
  // file or refused by the decoder.
  void LoadFromFile(const std::string& path);

  // Decodes a BMP image held in memory, with the same checks as a file.
  void LoadFromMemory(const std::uint8_t* data, std::size_t size);

  // The colour at (column, row), row 0 at the top; InvalidColor outside the image.
  PixelColor Pixel(int column, int row) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<PixelColor> pixels_;  // row by row, top row first
};

}  // namespace platform
