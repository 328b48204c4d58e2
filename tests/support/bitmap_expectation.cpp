// Checking a decoded file against its table row.
#include "tests/support/bitmap_expectation.h"

#include <gtest/gtest.h>

namespace testing_support {

// Decodes a table row's file from memory and compares its pixels with the expected colours, and
// builds small run-length images for such rows. A load that throws ends the check there, while
// mismatched pixels are reported and the loop goes on.
void ExpectBitmapReads(const ExpectedBitmap& expected) {
  platform::Bitmap bitmap;
  ASSERT_NO_THROW(bitmap.LoadFromMemory(expected.file.data(), expected.file.size()))
      << expected.name;
  for (std::size_t row = 0; row < expected.rows.size(); ++row) {
    for (std::size_t column = 0; column < expected.rows[row].size(); ++column) {
      EXPECT_EQ(bitmap.Pixel(static_cast<int>(column), static_cast<int>(row)),
                expected.rows[row][column])
          << expected.name << ": column " << column << ", row " << row;
    }
  }
  // Reads rows[0], so `rows` must not be empty; with two expected columns this probes column 2.
  EXPECT_EQ(bitmap.Pixel(static_cast<int>(expected.rows[0].size()), 0), platform::InvalidColor)
      << expected.name << ": no wider than its header says";
}

BmpImage Rle8Image(int width, int height, std::vector<std::uint8_t> stream) {
  BmpImage image;
  image.width = width;
  image.height = height;
  image.bitsPerPixel = 8;
  image.compression = 1;
  // Entries are 0x00RRGGBB but expected pixels 0x00BBGGRR: entry 0 should read as 0x302010.
  image.palette = {0x102030, 0xA0B0C0};
  image.pixelData = std::move(stream);
  return image;
}

}  // namespace testing_support
