// Makes BMP files for tests, byte by byte, so that both sound and deliberately broken images can
// be written: the headers are filled from the description, and any field can be patched after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Byte offsets of header fields that tests patch.
constexpr std::size_t BmpPixelOffsetField = 10;
constexpr std::size_t BmpWidthField = 18;
constexpr std::size_t BmpHeightField = 22;
constexpr std::size_t BmpBitsPerPixelField = 28;
constexpr std::size_t BmpCompressionField = 30;
constexpr std::size_t BmpColorsUsedField = 46;

struct BmpImage {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows stored top-down
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;
  bool coreHeader = false;              // the 12-byte header with 16-bit sizes
  std::uint32_t infoHeaderBytes = 40;   // 56: the header that holds the four masks itself
  std::vector<std::uint32_t> masks;     // red, green, blue (and alpha), after the first 40 bytes
  std::vector<std::uint32_t> palette;   // 0x00RRGGBB entries
  std::vector<std::uint8_t> pixelData;  // exactly as stored in the file
};

std::vector<std::uint8_t> EncodeBmp(const BmpImage& image);

// Colour of the pixel at (column, row), row 0 at the top, as 0x00RRGGBB.
using PixelSource = std::function<std::uint32_t(int column, int row)>;

// An uncompressed true-colour image (24 or 32 bits per pixel) in the stored row order.
BmpImage TrueColorBmp(int width, int height, const PixelSource& pixels, int bitsPerPixel = 24,
                      bool topDown = false);

// A bit-field image (16 or 32 bits per pixel) with these masks; `pixel` gives each stored value.
BmpImage BitfieldBmp(int width, int height, int bitsPerPixel, std::vector<std::uint32_t> masks,
                     const std::function<std::uint32_t(int column, int row)>& pixel);

// An uncompressed palette image (1, 4 or 8 bits per pixel); `index` gives each pixel's entry.
BmpImage PaletteBmp(int width, int height, int bitsPerPixel, std::vector<std::uint32_t> palette,
                    const std::function<int(int column, int row)>& index);

void Patch16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
void Patch32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace testing_support
