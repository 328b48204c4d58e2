// BMP decoding by GDI: SetDIBits converts the file's pixels, whatever their depth or run-length
// coding, into a top-down 32-bit DIB section. GDI is handed a header and colour table of our own
// making, filled from the file's: the 40-byte header, with the masks or the palette, whatever
// header the file has (GDI takes neither the 52- and 56-byte ones nor OS/2's 64-byte one), so
// that GDI never reads past the file's bytes. Where the format leaves room, the result is what
// SDL's decoder gives on Linux.
#include "platform/bmp_decoding.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/bmp_layout.h"
#include "platform/exception.h"

namespace platform {
namespace {

using namespace bmp;

constexpr std::uint32_t MaskBytes = 12;  // red, green and blue masks of a bit-field image

// A BITMAPINFO with room for the largest colour table.
struct ImageInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

[[noreturn]] void Refuse(const std::string& why) {
  throw Exception("the decoder refused it: " + why);
}

// Reads the file's header into `info`; returns the number of palette entries.
std::uint32_t ReadInfo(const std::uint8_t* data, std::size_t size, ImageInfo& info) {
  const std::uint8_t* header = data + FileHeaderBytes;
  const std::uint32_t headerBytes = ReadU32(header);
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biPlanes = 1;
  std::uint32_t colorsUsed = 0;
  if (headerBytes == CoreHeaderBytes) {
    info.header.biWidth = ReadS16(header + 4);
    info.header.biHeight = ReadS16(header + 6);
    info.header.biBitCount = static_cast<WORD>(ReadU16(header + 10));
    info.header.biCompression = BI_RGB;
  } else {
    info.header.biWidth = ReadS32(header + 4);
    info.header.biHeight = ReadS32(header + 8);
    info.header.biBitCount = static_cast<WORD>(ReadU16(header + 14));
    info.header.biCompression = ReadU32(header + 16);
    colorsUsed = ReadU32(header + 32);
  }

  const std::uint8_t* table = header + headerBytes;
  const std::size_t tableBytes = size - FileHeaderBytes - headerBytes;
  if (info.header.biCompression == BI_BITFIELDS) {
    // Newer headers hold the masks themselves; the 40-byte one is followed by them.
    const std::uint8_t* masks = headerBytes > InfoHeaderBytes ? header + InfoHeaderBytes : table;
    std::memcpy(info.colors, masks, MaskBytes);
    return 0;
  }
  if (info.header.biBitCount > 8) return 0;

  const std::uint32_t entries = colorsUsed != 0 ? colorsUsed : 1u << info.header.biBitCount;
  const std::size_t entryBytes = headerBytes == CoreHeaderBytes ? 3 : 4;
  // What lies beyond the file's end is white, byte by byte, as SDL's decoder leaves a palette
  // it cannot read whole on Linux.
  const auto channel = [&](std::size_t entry, std::size_t byte) -> BYTE {
    const std::size_t at = entry * entryBytes + byte;
    return at < tableBytes ? table[at] : 0xFF;
  };
  for (std::size_t i = 0; i < entries; ++i) {
    info.colors[i] = RGBQUAD{channel(i, 0), channel(i, 1), channel(i, 2), 0};
  }
  info.header.biClrUsed = entries;
  return entries;
}

// GDI draws an index beyond the palette in some colour of its choosing; such a file is broken.
void CheckColorIndices(const ImageInfo& info, const std::uint8_t* pixels, std::uint32_t entries) {
  const int bits = info.header.biBitCount;
  const LONG width = info.header.biWidth;
  const LONG rows = info.header.biHeight < 0 ? -info.header.biHeight : info.header.biHeight;
  const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  for (LONG row = 0; row < rows; ++row) {
    const std::uint8_t* line = pixels + row * rowBytes;
    for (LONG column = 0; column < width; ++column) {
      const std::size_t bit = static_cast<std::size_t>(column) * bits;
      const unsigned index = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      if (index >= entries) Refuse("a colour index lies beyond the palette");
    }
  }
}

// A memory device context and the DIB section GDI converts into, released together.
struct Canvas {
  HDC deviceContext = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = nullptr;
  ~Canvas() {
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (deviceContext != nullptr) DeleteDC(deviceContext);
  }
};

}  // namespace

DecodedImage DecodeBmp(const std::uint8_t* data, std::size_t size) {
  ImageInfo info{};
  const std::uint32_t entries = ReadInfo(data, size, info);
  const std::uint32_t pixelOffset = ReadU32(data + PixelOffsetField);
  const std::uint8_t* pixels = data + pixelOffset;
  const bool runLength =
      info.header.biCompression == BI_RLE8 || info.header.biCompression == BI_RLE4;
  if (runLength) {
    // GDI reads a run-length stream no further than the size it is told, and only bottom-up,
    // which is how run-length images run: one marked top-down reads as SDL's decoder reads it.
    info.header.biSizeImage = static_cast<DWORD>(size - pixelOffset);
    if (info.header.biHeight < 0) info.header.biHeight = -info.header.biHeight;
  } else if (info.header.biBitCount <= 8) {
    CheckColorIndices(info, pixels, entries);
  }

  DecodedImage image;
  image.width = info.header.biWidth;
  image.height = info.header.biHeight < 0 ? -info.header.biHeight : info.header.biHeight;

  BITMAPINFO target{};
  target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  target.bmiHeader.biWidth = image.width;
  target.bmiHeader.biHeight = -image.height;  // top-down
  target.bmiHeader.biPlanes = 1;
  target.bmiHeader.biBitCount = 32;
  target.bmiHeader.biCompression = BI_RGB;
  Canvas canvas;
  void* targetBits = nullptr;
  if (canvas.deviceContext != nullptr) {
    canvas.bitmap =
        CreateDIBSection(canvas.deviceContext, &target, DIB_RGB_COLORS, &targetBits, nullptr, 0);
  }
  if (canvas.bitmap == nullptr || targetBits == nullptr) Refuse("no memory for the image");
  auto* words = static_cast<std::uint32_t*>(targetBits);
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  if (runLength) {
    // Pixels the stream skips keep colour 0, as on Linux; GDI would leave them as they were.
    const RGBQUAD first = info.colors[0];
    std::fill(
        words, words + count,
        std::uint32_t{first.rgbRed} << 16 | std::uint32_t{first.rgbGreen} << 8 | first.rgbBlue);
  }
  if (SetDIBits(canvas.deviceContext, canvas.bitmap, 0, static_cast<UINT>(image.height), pixels,
                reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS) == 0) {
    Refuse("Windows could not convert its pixels");
  }
  GdiFlush();

  // The section's pixels are 0x00RRGGBB words; the bitmap keeps 0x00BBGGRR.
  image.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t word = words[i];
    image.pixels[i] = ((word & 0xFF) << 16) | (word & 0xFF00) | ((word >> 16) & 0xFF);
  }
  return image;
}

}  // namespace platform
