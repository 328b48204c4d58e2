// Checks of a BMP file before decoding: signature, header sizes, dimensions, bit depth,
// compression, palette size, bit-field masks; for uncompressed images that every declared row is
// present.
#include "platform/sprite_reading/bmp_screening.h"

#include "platform/sprite_reading/bmp_layout.h"

namespace platform {
namespace {

using namespace bmp;

// Sizes outside this list are refused, which also keeps the sum of header sizes in
// ScreenBmpHeaders small. The 12-byte header is tested there separately.
bool IsKnownInfoHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

// Pairs a compression code with the depths it can carry. Uncompressed data passes at any depth
// here, because the caller has already limited the depth.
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

// Adding the lowest set bit carries through a single run and clears it: 0x7E0 + 0x20 = 0x800
// shares no bit with the mask, while 0x5 + 0x1 = 0x6 still shares 0x4. A zero mask passes, and so
// does a run reaching bit 31, where the sum wraps to zero.
bool IsContiguous(std::uint32_t mask) {
  const std::uint32_t lowest = mask & (~mask + 1);
  return ((mask + lowest) & mask) == 0;
}

}  // namespace

std::string ScreenBmpHeaders(const std::uint8_t* data, std::size_t size) {
  // The 4 extra bytes are the header's own size field, read below before the rest of the header is
  // known to be present.
  if (size < FileHeaderBytes + 4) return "the file is too short to be a BMP image";
  if (data[0] != 'B' || data[1] != 'M') return "the file does not start with \"BM\"";
  const std::uint32_t pixelOffset = ReadU32(data + PixelOffsetField);
  const std::uint32_t headerBytes = ReadU32(data + FileHeaderBytes);
  if (headerBytes != CoreHeaderBytes && !IsKnownInfoHeaderSize(headerBytes)) {
    return "unknown BMP header size";
  }
  if (FileHeaderBytes + headerBytes > size) return "the BMP header is truncated";

  const ImageHeader header = ReadImageHeader(data);
  const std::int64_t width = header.width;
  const std::uint32_t bitsPerPixel = header.bitsPerPixel, compression = header.compression;
  // The height is held in 64 bits, so negating even the lowest 32-bit value cannot overflow.
  const std::int64_t rows = header.height < 0 ? -header.height : header.height;
  if (width <= 0 || rows == 0) return "the image has no pixels";
  if (width > MaxBmpSide || rows > MaxBmpSide || width * rows > MaxBmpPixels) {
    return "the image is too large";
  }
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
      bitsPerPixel != 24 && bitsPerPixel != 32) {
    return "unsupported bit depth";
  }
  if (!CompressionFitsDepth(compression, bitsPerPixel)) return "unsupported compression";
  if (bitsPerPixel <= 8 && header.colorsUsed > (1u << bitsPerPixel))
    return "the palette is too large";
  // Must come before the row check at the end, where size - pixelOffset is unsigned and would
  // wrap.
  if (pixelOffset > size) return "the pixel data lies beyond the end of the file";
  if (compression == CompressionBitfields) {
    // The 40-byte header is followed by the masks; the longer ones hold them.
    const std::size_t at = FileHeaderBytes + InfoHeaderBytes;
    // Longer headers need no such test: the shortest, 52 bytes, ends at 14 + 52 = 66, exactly
    // where the masks end.
    if (headerBytes == InfoHeaderBytes && at + MaskBytes > size) {
      return "the colour masks are missing";
    }
    // Depth 32 is set apart because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t pixelBits = bitsPerPixel == 32 ? 0xFFFFFFFF : (1u << bitsPerPixel) - 1;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      const std::uint32_t mask = ReadU32(data + at + 4 * channel);
      if (!IsContiguous(mask) || (mask & ~pixelBits) != 0) {
        return "a colour mask is not one run of bits within the pixel";
      }
    }
  }

  // A run-length stream is checked as the decoder walks it, once.
  if (IsRunLength(compression)) return "";
  // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // units, so 12 bytes.
  const std::int64_t rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
  if (rowBytes * rows > static_cast<std::int64_t>(size - pixelOffset)) {
    return "the pixel data is truncated";
  }
  return "";
}

}  // namespace platform
