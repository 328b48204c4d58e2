// The BMP file layout that both the screening and the Windows decoder read: header sizes, the
// compression codes, and little-endian field readers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::bmp {

constexpr std::size_t FileHeaderBytes = 14;
constexpr std::size_t PixelOffsetField = 10;   // in the file header
constexpr std::uint32_t CoreHeaderBytes = 12;  // the oldest header, with 16-bit sizes
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t AlphaMaskHeaderBytes = 56;  // the shortest header with an alpha mask

constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionRle8 = 1;
constexpr std::uint32_t CompressionRle4 = 2;
constexpr std::uint32_t CompressionBitfields = 3;

inline std::uint32_t ReadU16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
inline std::uint32_t ReadU32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}
inline std::int32_t ReadS32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }
inline std::int32_t ReadS16(const std::uint8_t* p) { return static_cast<std::int16_t>(ReadU16(p)); }

}  // namespace platform::bmp
