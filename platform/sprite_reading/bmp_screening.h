// A look at a BMP file before the decoder sees it. The decoder
// (platform/sprite_reading/bmp_decoding.h) trusts what a file declares; the screening holds it to
// one rule: a file passes only if its headers are well formed (known sizes, depth and compression,
// each colour mask one run of bits within the pixel, every run-length run inside the image) and
// every byte the decoder reads lies in the file, with an image no larger than the bounds below,
// ample for a sprite. What it passes, the decoder reads; its only refusal of its own is a colour
// index beyond the palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Largest file and image the loader accepts: ample for a sprite, small for an attacker.
constexpr std::size_t MaxBmpFileBytes = 64u << 20;
constexpr std::int64_t MaxBmpSide = 16384;
constexpr std::int64_t MaxBmpPixels = std::int64_t{1} << 24;

// Returns an empty string when the headers are sound, or what is wrong with them.
std::string ScreenBmpHeaders(const std::uint8_t* data, std::size_t size);

}  // namespace platform
