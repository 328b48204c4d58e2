// The colour of one pixel as the sprite reader gives it: what the decoder makes and the bitmap
// answers, at the bottom of the reader so that both take it from here.
#pragma once

#include <cstdint>

namespace platform {

// A pixel colour laid out 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using PixelColor = std::uint32_t;

// The colour of a position outside the image: all bits set.
constexpr PixelColor InvalidColor = 0xFFFFFFFF;

}  // namespace platform
