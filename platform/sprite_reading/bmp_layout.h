// The BMP file layout that the screening and the decoder read: header sizes, the compression
// codes, little-endian field readers and the image header's fields, from either kind of header.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::bmp {

constexpr std::size_t FileHeaderBytes = 14;
constexpr std::size_t PixelOffsetField = 10;   // in the file header
constexpr std::uint32_t CoreHeaderBytes = 12;  // the oldest header, with 16-bit sizes
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t MaskBytes = 12;  // red, green and blue masks of a bit-field image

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

struct ImageHeader {
  std::uint32_t headerBytes = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: the rows run top-down
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = CompressionNone;
  std::uint32_t colorsUsed = 0;  // 0: as many as the depth allows
};

// The image header of a file that holds the whole of it. The old 12-byte header's sizes are
// unsigned, so its rows always run bottom-up.
inline ImageHeader ReadImageHeader(const std::uint8_t* file) {
  const std::uint8_t* header = file + FileHeaderBytes;
  ImageHeader fields;
  fields.headerBytes = ReadU32(header);
  if (fields.headerBytes == CoreHeaderBytes) {
    fields.width = ReadU16(header + 4);
    fields.height = ReadU16(header + 6);
    fields.bitsPerPixel = ReadU16(header + 10);
  } else {
    fields.width = ReadS32(header + 4);
    fields.height = ReadS32(header + 8);
    fields.bitsPerPixel = ReadU16(header + 14);
    fields.compression = ReadU32(header + 16);
    fields.colorsUsed = ReadU32(header + 32);
  }
  return fields;
}

inline bool IsRunLength(std::uint32_t compression) {
  return compression == CompressionRle8 || compression == CompressionRle4;
}

}  // namespace platform::bmp
