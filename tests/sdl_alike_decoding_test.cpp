// Where the BMP format leaves room and the page's own decoder must read a file as SDL's decoder
// reads it on Linux (found by replaying fuzz-made files through both): a channel of fewer than
// 8 bits scales to 8 rounded down, and a run-length index beyond the colours the file says it uses
// is black.
#include <gtest/gtest.h>

#include "tests/support/bitmap_expectation.h"

namespace {

using namespace testing_support;

// One 16-bit row of red 8, 16 and 31 in the default 5-5-5 masks.
std::vector<std::uint8_t> FiveBitReds() {
  BmpImage image;
  image.width = 3;
  image.height = 1;
  image.bitsPerPixel = 16;
  image.pixelData = {0x00, 8 << 2, 0x00, 16 << 2, 0x00, 31 << 2, 0, 0};
  return EncodeBmp(image);
}

TEST(SdlAlikeDecoding, ChannelsScaleRoundedDownAndUnusedColoursAreBlack) {
  const ExpectedBitmap cases[] = {
      {"5-bit red 8, 16, 31: 255 * value / 31 rounded down", FiveBitReds(), {{65, 131, 255}}},
      {"run-length index 5 with 2 colours used reads black",
       EncodeBmp(Rle8Image(2, 1, {1, 5, 1, 1, 0, 1})),
       {{0x000000, 0xC0B0A0}}},
  };
  for (const ExpectedBitmap& expected : cases) ExpectBitmapReads(expected);
}

}  // namespace
