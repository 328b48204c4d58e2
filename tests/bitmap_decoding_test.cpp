// Files that pass the screening but whose meaning the format leaves open: a palette the file
// cuts short, pixels a run-length stream never writes or indices beyond the colours it uses, a
// run-length image marked top-down; and bit-field masks of every width the screening lets through.
// The decoder, the same on every system, must read them as these tables say.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sprite_reading/bitmap.h"
#include "tests/support/bitmap_expectation.h"
#include "tests/support/bmp_writer.h"

namespace {

using namespace testing_support;

constexpr platform::PixelColor White = 0xFFFFFF;

// One 8-bit row of indices 0..3 with a one-entry palette and "colours used" cleared, so that the
// decoder reads 256 entries: entry 1 from the pixel bytes after the first, the rest from beyond
// the file's end.
std::vector<std::uint8_t> PaletteCutShort() {
  BmpImage image;
  image.width = 4;
  image.height = 1;
  image.bitsPerPixel = 8;
  image.palette = {0x112233};
  image.pixelData = {0, 1, 2, 3};
  std::vector<std::uint8_t> bytes = EncodeBmp(image);
  Patch32(bytes, BmpColorsUsedField, 0);
  return bytes;
}

// One row of bit-field pixels, stored as given.
std::vector<std::uint8_t> BitfieldRow(int bitsPerPixel, std::vector<std::uint32_t> masks,
                                      std::vector<std::uint32_t> pixels) {
  BmpImage image = BitfieldBmp(static_cast<int>(pixels.size()), 1, bitsPerPixel, std::move(masks),
                               [&](int column, int) { return pixels[column]; });
  if (image.masks.size() == 4) image.infoHeaderBytes = 56;
  return EncodeBmp(image);
}

TEST(BitmapDecoding, FilesThatLeaveRoomReadAsDocumented) {
  const ExpectedBitmap cases[] = {
      {"a palette cut short: what is missing reads white",
       PaletteCutShort(),
       {{0x332211, 0x000102, White, White}}},
      {"run-length data that ends at once: every pixel is colour 0",
       EncodeBmp(Rle8Image(2, 2, {0, 1})),
       {{0x302010, 0x302010}, {0x302010, 0x302010}}},
      {"run-length pixels skipped by a move keep colour 0",
       EncodeBmp(Rle8Image(3, 1, {1, 1, 0, 2, 1, 0, 1, 1, 0, 1})),
       {{0xC0B0A0, 0x302010, 0xC0B0A0}}},
      {"a run-length image marked top-down still runs bottom-up, as run-length images do",
       EncodeBmp(Rle8Image(2, -2, {2, 1, 0, 0, 2, 0, 0, 1})),
       {{0x302010, 0x302010}, {0xC0B0A0, 0xC0B0A0}}},
      {"a run-length index beyond the 2 colours used reads black",
       EncodeBmp(Rle8Image(2, 1, {1, 5, 1, 1, 0, 1})),
       {{0x000000, 0xC0B0A0}}},
  };
  for (const ExpectedBitmap& expected : cases) ExpectBitmapReads(expected);
}

// A channel narrower than 8 bits widens to 255 * value / its largest value, rounded down; a wider
// one keeps its top 8 bits; an alpha mask, wherever it lies, changes no colour.
TEST(BitmapDecoding, BitFieldMasksOfEveryWidthRead) {
  const ExpectedBitmap cases[] = {
      {"5-5-5, red high; red 16 of 31 is 131",
       BitfieldRow(16, {0x7C00, 0x03E0, 0x001F}, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x8000, 0x4000}),
       {{0x0000FF, 0x00FF00, 0xFF0000, White, 0x000000, 0x000083}}},
      {"5-6-5, blue high",
       BitfieldRow(16, {0x001F, 0x07E0, 0xF800}, {0x001F, 0xF800, 0x0000}),
       {{0x0000FF, 0xFF0000, 0x000000}}},
      {"8-8-8 with the spare byte low",
       BitfieldRow(32, {0xFF000000, 0xFF0000, 0xFF00}, {0x12345600, 0xFFFFFFFF}),
       {{0x563412, White}}},
      {"8-8-8 with an alpha mask on the spare byte",
       BitfieldRow(32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0x80123456}),
       {{0x563412}}},
      {"8-8-8 with an alpha mask over the red one",
       BitfieldRow(32, {0xFF0000, 0xFF00, 0xFF, 0xFF0000}, {0x00123456}),
       {{0x563412}}},
      {"4-4-4: 15 is 255, 8 is 136",
       BitfieldRow(16, {0x0F00, 0x00F0, 0x000F}, {0x0F80, 0x0FFF}),
       {{0x0088FF, White}}},
      {"10-10-10: the top 8 bits of each",
       BitfieldRow(32, {0x3FF00000, 0x000FFC00, 0x000003FF}, {0x2003FFFF, 0x3FFFFFFF}),
       {{0xFF3F80, White}}},
      {"masks all zero: black", BitfieldRow(32, {0, 0, 0}, {0xFFFFFFFF}), {{0x000000}}},
  };
  for (const ExpectedBitmap& expected : cases) ExpectBitmapReads(expected);
}

}  // namespace
