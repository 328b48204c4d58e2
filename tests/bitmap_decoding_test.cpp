// Files that pass the screening but whose meaning the format leaves open: a palette the file
// cuts short, pixels a run-length stream never writes, a run-length image marked top-down. Each
// system's decoder (SDL's on Linux, GDI's on Windows) must read them alike, as these tables say.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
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

TEST(BitmapDecoding, FilesThatLeaveRoomReadAlikeOnEverySystem) {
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
  };
  for (const ExpectedBitmap& expected : cases) ExpectBitmapReads(expected);
}

}  // namespace
