// Decoding a BMP image whose headers passed the screening
// (platform/sprite_reading/bmp_screening.h), with our own decoder: one for every system, the one
// the fuzzer runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sprite_reading/pixel_color.h"

namespace platform {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<PixelColor> pixels;  // row by row, top row first
};

// Raises platform::Exception ("the decoder refused it: ...") when the decoder fails.
DecodedImage DecodeBmp(const std::uint8_t* data, std::size_t size);

}  // namespace platform
