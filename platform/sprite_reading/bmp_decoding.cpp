// BMP decoding of our own, the same on every system, of every file the screening passes: 1, 4 and
// 8 bits with a palette, run-length coded 4 and 8 bits, 16 and 32 bits with default or given
// masks, 24 bits. It is plain C++ over the file's bytes and relies on what the screening checked
// (the pixel data present, each mask one run of bits in the pixel); a run-length stream it checks
// itself as it walks it, and refuses with the reason (every run inside the image).
// Where a file leaves room, it is read so: a palette cut short is white byte by byte from the
// file's end; pixels a run-length stream skips keep colour 0; a run-length image marked top-down
// still runs bottom-up; an index beyond a plain image's palette is refused, beyond a run-length
// image's it is black; a channel of fewer than 8 bits scales to 8 rounded down; alpha is ignored.
#include "platform/sprite_reading/bmp_decoding.h"

#include <string>

#include "platform/exception.h"
#include "platform/sprite_reading/bmp_layout.h"

namespace platform {
namespace {

using namespace bmp;

constexpr std::uint8_t Missing = 0xFF;  // a palette byte beyond the file's end

struct Layout {
  int width = 0;
  int rows = 0;
  bool topDown = false;
  bool runLength = false;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t masks[3] = {};  // red, green, blue
};

[[noreturn]] void Refuse(const std::string& why) {
  throw Exception("the decoder refused it: " + why);
}

PixelColor Color(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | green << 8 | blue << 16;
}

Layout ReadLayout(const std::uint8_t* data, const ImageHeader& header) {
  Layout layout;
  layout.width = static_cast<int>(header.width);
  layout.bitsPerPixel = header.bitsPerPixel;
  layout.runLength = IsRunLength(header.compression);
  layout.topDown = header.height < 0 && !layout.runLength;
  layout.rows = static_cast<int>(header.height < 0 ? -header.height : header.height);

  if (header.compression == CompressionBitfields) {
    // Newer headers hold the masks themselves; the 40-byte one is followed by them.
    const std::uint8_t* masks = data + FileHeaderBytes + InfoHeaderBytes;
    for (int channel = 0; channel < 3; ++channel)
      layout.masks[channel] = ReadU32(masks + 4 * channel);
  } else if (layout.bitsPerPixel == 16) {
    layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
  } else if (layout.bitsPerPixel == 32) {
    layout.masks[0] = 0xFF0000, layout.masks[1] = 0x00FF00, layout.masks[2] = 0x0000FF;
  }
  return layout;
}

// The palette as the file gives it, every entry the depth allows: what the file cuts short reads
// white. `entries` becomes the number the file says it uses.
std::vector<PixelColor> ReadPalette(const std::uint8_t* data, std::size_t size,
                                    const ImageHeader& header, std::uint32_t& entries) {
  const std::uint32_t capacity = 1u << header.bitsPerPixel;
  entries = header.colorsUsed != 0 ? header.colorsUsed : capacity;
  const std::size_t table = FileHeaderBytes + header.headerBytes;
  const std::size_t entryBytes = header.headerBytes == CoreHeaderBytes ? 3 : 4;
  const auto byte = [&](std::size_t entry, std::size_t which) -> std::uint32_t {
    const std::size_t at = table + entry * entryBytes + which;
    return at < size ? data[at] : Missing;
  };
  // Entries beyond those the file says it uses are black (only a run-length image can use them).
  std::vector<PixelColor> palette(capacity, Color(0, 0, 0));
  for (std::uint32_t i = 0; i < entries; ++i)
    palette[i] = Color(byte(i, 2), byte(i, 1), byte(i, 0));
  return palette;
}

// One channel of a packed pixel, scaled to 8 bits: rounded down.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  int bits = 0;
  while (shift + bits < 32 && ((mask >> (shift + bits)) & 1) != 0) ++bits;
  const std::uint32_t value = (pixel & mask) >> shift;
  if (bits >= 8) return (value >> (bits - 8)) & 0xFF;
  return value * 255 / ((1u << bits) - 1);
}

// Walks a run-length stream once, writing the palette index of each pixel into `indices`
// (bottom row first; pixels it skips keep 0) and checking as it goes that every run, move and
// literal stays inside the image, that the stream holds every byte it declares and ends with its
// end-of-bitmap mark. Empty when sound, or what is wrong.
std::string ReadRunLengths(const std::uint8_t* stream, std::size_t size, const Layout& layout,
                           std::vector<std::uint8_t>& indices) {
  const bool fourBits = layout.bitsPerPixel == 4;
  const std::int64_t width = layout.width, rows = layout.rows;
  std::int64_t x = 0, y = 0;
  // Each index of a run or literal, the checks before it having kept it inside the image.
  const auto put = [&](std::uint32_t index) {
    indices[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(index);
    ++x;
  };
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::uint32_t count = stream[at], code = stream[at + 1];
    at += 2;
    if (count > 0) {  // a run of `count` pixels of one value (or two alternating, for 4 bits)
      if (y >= rows || x + count > width) return "a run-length run leaves the image";
      for (std::uint32_t i = 0; i < count; ++i) {
        put(fourBits ? (i % 2 == 0 ? code >> 4 : code & 0x0F) : code);
      }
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
        x += stream[at];
        y += stream[at + 1];
        at += 2;
        if (x > width || y > rows) return "a run-length move leaves the image";
        break;
      default: {  // `code` literal pixels, padded to a 16-bit boundary
        if (y >= rows || x + code > width) return "a run-length literal leaves the image";
        const std::size_t bytes = fourBits ? (code + 1) / 2 : code;
        const std::size_t padded = (bytes + 1) & ~std::size_t{1};
        if (at + padded > size) return "the run-length data is truncated";
        for (std::uint32_t i = 0; i < code; ++i) {
          const std::uint8_t value = stream[at + (fourBits ? i / 2 : i)];
          put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
        }
        at += padded;
        break;
      }
    }
  }
  return "the run-length data has no end-of-bitmap mark";
}

}  // namespace

DecodedImage DecodeBmp(const std::uint8_t* data, std::size_t size) {
  const ImageHeader header = ReadImageHeader(data);
  const Layout layout = ReadLayout(data, header);
  const std::uint8_t* pixels = data + ReadU32(data + PixelOffsetField);
  const std::size_t pixelBytes = size - ReadU32(data + PixelOffsetField);

  DecodedImage image;
  image.width = layout.width;
  image.height = layout.rows;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  // The image's row `row` from the top, as stored.
  const auto target = [&](int storedRow) -> PixelColor* {
    const int row = layout.topDown ? storedRow : layout.rows - 1 - storedRow;
    return &image.pixels[static_cast<std::size_t>(row) * image.width];
  };

  std::uint32_t entries = 0;
  if (layout.runLength) {
    const std::vector<PixelColor> palette = ReadPalette(data, size, header, entries);
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(layout.width) * layout.rows, 0);
    const std::string problem = ReadRunLengths(pixels, pixelBytes, layout, indices);
    if (!problem.empty()) throw Exception(problem);
    for (int stored = 0; stored < layout.rows; ++stored) {
      PixelColor* line = target(stored);
      for (int column = 0; column < layout.width; ++column) {
        line[column] = palette[indices[static_cast<std::size_t>(stored) * layout.width + column]];
      }
    }
    return image;
  }

  const std::size_t rowBytes =
      ((static_cast<std::size_t>(layout.width) * layout.bitsPerPixel + 31) / 32) * 4;
  std::vector<PixelColor> palette;
  if (layout.bitsPerPixel <= 8) palette = ReadPalette(data, size, header, entries);
  for (int stored = 0; stored < layout.rows; ++stored) {
    const std::uint8_t* source = pixels + stored * rowBytes;
    PixelColor* line = target(stored);
    for (int column = 0; column < layout.width; ++column) {
      switch (layout.bitsPerPixel) {
        case 24: {
          const std::uint8_t* bgr = source + column * 3;
          line[column] = Color(bgr[2], bgr[1], bgr[0]);
          break;
        }
        case 16:
        case 32: {
          const std::uint32_t pixel = layout.bitsPerPixel == 16 ? ReadU16(source + column * 2)
                                                                : ReadU32(source + column * 4);
          line[column] = Color(Channel(pixel, layout.masks[0]), Channel(pixel, layout.masks[1]),
                               Channel(pixel, layout.masks[2]));
          break;
        }
        default: {
          const std::size_t bit = static_cast<std::size_t>(column) * layout.bitsPerPixel;
          const std::uint32_t index = (source[bit / 8] >> (8 - layout.bitsPerPixel - bit % 8)) &
                                      ((1u << layout.bitsPerPixel) - 1);
          if (index >= entries) Refuse("a colour index lies beyond the palette");
          line[column] = palette[index];
        }
      }
    }
  }
  return image;
}

}  // namespace platform
