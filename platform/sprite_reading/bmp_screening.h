// A look at a BMP file's headers before the decoder sees it. The decoder (bmp_decoding.h) trusts
// what the headers declare; the screening holds them to one rule: a file passes only if its
// headers are well formed (known sizes, depth and compression, each colour mask one run of bits
// within the pixel) and every byte the decoder reads of an uncompressed image lies in the file,
// with an image no larger than the bounds below, ample for a sprite. A run-length stream is
// checked where it is walked, once, by the decoder (every run inside the image, the stream whole
// and ended by its mark); beyond that, the decoder's only refusal is a colour index beyond the
// palette.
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
