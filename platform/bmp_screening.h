// A look at a BMP file before the decoder sees it, the same on every system. The decoders (SDL's,
// GDI's) trust the sizes a file declares; this screening refuses files whose headers are
// malformed or would make the decoder allocate far more than a sprite needs, so a hostile file
// costs no more than its own size, and files that one decoder would draw and another refuse (bit
// fields in a layout SDL's decoder does not read), so that every build gives one verdict.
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
