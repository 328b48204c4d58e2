// Checks of a BMP file before decoding: signature, header sizes, dimensions, bit depth,
// compression, palette size, bit-field masks; for uncompressed images that every declared row is
// present, for run-length images that every run stays inside the image.
#include "platform/bmp_screening.h"

#include "platform/bmp_layout.h"

namespace platform {
namespace {

using namespace bmp;

bool IsKnownInfoHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

bool CompressionFitsDepth(std::uint32_t compression, std::uint32_t bitsPerPixel) {
  switch (compression) {
    case CompressionNone:
      return true;
    case CompressionRle8:
      return bitsPerPixel == 8;
    case CompressionRle4:
      return bitsPerPixel == 4;
    case CompressionBitfields:
      return bitsPerPixel == 16 || bitsPerPixel == 32;
    default:
      return false;
  }
}

// The colour masks both decoders read alike: SDL's reads only these layouts (5-6-5 and 5-5-5 in
// 16 bits, 8-8-8 in 32, red high or blue high, and in 32 bits with the spare byte at either end)
// and takes masks that are all zero for its own default, where GDI's reads any masks and refuses
// all zero ones; channels wider or narrower, overlapping, broken or outside the pixel would be
// drawn on one system and refused on the other.
struct MaskLayout {
  std::uint32_t bitsPerPixel, red, green, blue;
};
constexpr MaskLayout ReadableMasks[] = {
    {16, 0xF800, 0x07E0, 0x001F},       {16, 0x001F, 0x07E0, 0xF800},
    {16, 0x7C00, 0x03E0, 0x001F},       {16, 0x001F, 0x03E0, 0x7C00},
    {32, 0xFF0000, 0xFF00, 0xFF},       {32, 0xFF, 0xFF00, 0xFF0000},
    {32, 0xFF000000, 0xFF0000, 0xFF00}, {32, 0xFF00, 0xFF0000, 0xFF000000},
};

bool IsContiguous(std::uint32_t mask) {
  const std::uint32_t lowest = mask & (~mask + 1);
  return ((mask + lowest) & mask) == 0;
}

// Why a bit-field image's masks would not read alike everywhere, or empty. The alpha mask, which
// only the longer headers hold, is ignored by both when it is zero or covers just the pixel's
// spare bits; anywhere else SDL's decoder refuses the image.
std::string CheckMasks(std::uint32_t bitsPerPixel, std::uint32_t red, std::uint32_t green,
                       std::uint32_t blue, std::uint32_t alpha) {
  const std::uint32_t pixelBits = bitsPerPixel == 32 ? 0xFFFFFFFF : (1u << bitsPerPixel) - 1;
  if ((red | green | blue) == 0) return "the colour masks are all zero";
  if (((red | green | blue | alpha) & ~pixelBits) != 0) {
    return "a mask lies outside the pixel's bits";
  }
  if ((red & green) != 0 || (red & blue) != 0 || (green & blue) != 0) {
    return "the colour masks overlap";
  }
  for (std::uint32_t mask : {red, green, blue}) {
    if (!IsContiguous(mask)) return "a colour mask is not contiguous";
  }
  for (const MaskLayout& layout : ReadableMasks) {
    if (layout.bitsPerPixel != bitsPerPixel || layout.red != red || layout.green != green ||
        layout.blue != blue) {
      continue;
    }
    const std::uint32_t spare = pixelBits & ~(red | green | blue);
    return alpha == 0 || alpha == spare ? "" : "the alpha mask overlaps the colour masks";
  }
  return "the colour masks are not 5-6-5, 5-5-5 or 8-8-8";
}

// Walks a run-length stream and reports the first run, delta or literal that would write outside
// the image, or a stream that ends without its end-of-bitmap mark. Empty when sound.
std::string CheckRunLengths(const std::uint8_t* data, std::size_t size, std::int64_t width,
                            std::int64_t rows, std::uint32_t bitsPerPixel) {
  std::int64_t x = 0, y = 0;
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::uint32_t count = data[at], code = data[at + 1];
    at += 2;
    if (count > 0) {  // a run of `count` pixels of one value (or two alternating, for 4 bits)
      if (y >= rows || x + count > width) return "a run-length run leaves the image";
      x += count;
      continue;
    }
    switch (code) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of bitmap
        return "";
      case 2:  // move right and down
        if (at + 2 > size) return "the run-length data is truncated";
        x += data[at];
        y += data[at + 1];
        at += 2;
        if (x > width || y > rows) return "a run-length move leaves the image";
        break;
      default: {  // `code` literal pixels, padded to a 16-bit boundary
        if (y >= rows || x + code > width) return "a run-length literal leaves the image";
        const std::size_t bytes = bitsPerPixel == 8 ? code : (code + 1) / 2;
        at += (bytes + 1) & ~std::size_t{1};
        if (at > size) return "the run-length data is truncated";
        x += code;
        break;
      }
    }
  }
  return "the run-length data has no end-of-bitmap mark";
}

}  // namespace

std::string ScreenBmpHeaders(const std::uint8_t* data, std::size_t size) {
  if (size < FileHeaderBytes + 4) return "the file is too short to be a BMP image";
  if (data[0] != 'B' || data[1] != 'M') return "the file does not start with \"BM\"";
  const std::uint32_t pixelOffset = ReadU32(data + PixelOffsetField);
  const std::uint32_t headerBytes = ReadU32(data + FileHeaderBytes);
  if (headerBytes != CoreHeaderBytes && !IsKnownInfoHeaderSize(headerBytes)) {
    return "unknown BMP header size";
  }
  if (FileHeaderBytes + headerBytes > size) return "the BMP header is truncated";

  const std::uint8_t* header = data + FileHeaderBytes;
  std::int64_t width, height;
  std::uint32_t bitsPerPixel, compression = CompressionNone, colorsUsed = 0;
  if (headerBytes == CoreHeaderBytes) {
    width = ReadS16(header + 4);
    height = ReadS16(header + 6);
    bitsPerPixel = ReadU16(header + 10);
  } else {
    width = ReadS32(header + 4);
    height = ReadS32(header + 8);
    bitsPerPixel = ReadU16(header + 14);
    compression = ReadU32(header + 16);
    colorsUsed = ReadU32(header + 32);
  }
  const std::int64_t rows = height < 0 ? -height : height;  // negative height: rows run top-down
  if (width <= 0 || rows == 0) return "the image has no pixels";
  if (width > MaxBmpSide || rows > MaxBmpSide || width * rows > MaxBmpPixels) {
    return "the image is too large";
  }
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
      bitsPerPixel != 24 && bitsPerPixel != 32) {
    return "unsupported bit depth";
  }
  if (!CompressionFitsDepth(compression, bitsPerPixel)) return "unsupported compression";
  if (bitsPerPixel <= 8 && colorsUsed > (1u << bitsPerPixel)) return "the palette is too large";
  if (pixelOffset > size) return "the pixel data lies beyond the end of the file";
  if (compression == CompressionBitfields) {
    // The 40-byte header is followed by the three masks; the longer ones hold them, and from 56
    // bytes on an alpha mask too.
    const std::size_t at = FileHeaderBytes + InfoHeaderBytes;
    if (headerBytes == InfoHeaderBytes && at + 3 * 4 > size) return "the colour masks are missing";
    const std::uint8_t* masks = data + at;
    const std::uint32_t alpha = headerBytes >= AlphaMaskHeaderBytes ? ReadU32(masks + 12) : 0;
    const std::string problem =
        CheckMasks(bitsPerPixel, ReadU32(masks), ReadU32(masks + 4), ReadU32(masks + 8), alpha);
    if (!problem.empty()) return problem;
  }

  if (compression == CompressionRle8 || compression == CompressionRle4) {
    return CheckRunLengths(data + pixelOffset, size - pixelOffset, width, rows, bitsPerPixel);
  }
  const std::int64_t rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
  if (rowBytes * rows > static_cast<std::int64_t>(size - pixelOffset)) {
    return "the pixel data is truncated";
  }
  return "";
}

}  // namespace platform
