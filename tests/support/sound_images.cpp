// The sound images: every kind of BMP file the loader reads, made by the test BMP writer.
#include "tests/support/sound_images.h"

#include "tests/support/bmp_writer.h"

namespace testing_support {
namespace {

// Builds a table of valid BMP files, each paired with a function that gives the colour expected at
// a position. An entry holds a callable, so its file is encoded only when a test asks for it.
// Gradient serves both as the source of pixels and as the expectation, while the palette entries
// reach Stripes through matching indexes and the run-length stream is written out by hand.
constexpr std::uint32_t White = 0xFFFFFF;

// An odd sum gives 0xFF8000, which must stay entry 1 of the palettes below, as their index is the
// same sum modulo 2.
std::uint32_t Stripes(int column, int row) { return (column + row) % 2 ? 0xFF8000u : 0x0080FFu; }

std::vector<std::uint8_t> Rle8Stripes() {
  // 64 x 64, each row a run of 32 entries 1 then 32 entries 0, then end of line.
  BmpImage image = PaletteBmp(64, 64, 8, {0x0080FF, 0xFF8000}, [](int, int) { return 0; });
  image.compression = 1;
  // Only the size, depth and palette from PaletteBmp are kept; its plain rows give way to the
  // stream.
  image.pixelData.clear();
  for (int row = 0; row < 64; ++row) {
    image.pixelData.insert(image.pixelData.end(), {32, 1, 32, 0, 0, 0});
  }
  // The pair 0, 1 ends the bitmap, after 64 rows of 6 bytes: 386 bytes in all.
  image.pixelData.insert(image.pixelData.end(), {0, 1});
  return EncodeBmp(image);
}

}  // namespace

const std::vector<SoundImage>& SoundImages() {
  static const std::vector<SoundImage> images = {
      {"24-bit bottom-up", [] { return EncodeBmp(TrueColorBmp(64, 64, Gradient)); }, Gradient},
      {"24-bit top-down", [] { return EncodeBmp(TrueColorBmp(64, 64, Gradient, 24, true)); },
       Gradient},
      {"32-bit", [] { return EncodeBmp(TrueColorBmp(64, 64, Gradient, 32)); }, Gradient},
      {"8-bit palette",
       [] {
         return EncodeBmp(PaletteBmp(64, 64, 8, {0x0080FF, 0xFF8000},
                                     [](int column, int row) { return (column + row) % 2; }));
       },
       Stripes},
      {"4-bit palette",
       [] {
         return EncodeBmp(PaletteBmp(64, 64, 4, {0x0080FF, 0xFF8000},
                                     [](int column, int row) { return (column + row) % 2; }));
       },
       Stripes},
      {"1-bit palette",
       [] {
         return EncodeBmp(PaletteBmp(64, 64, 1, {0x0080FF, 0xFF8000},
                                     [](int column, int row) { return (column + row) % 2; }));
       },
       Stripes},
      {"8-bit run-length encoded", Rle8Stripes,
       [](int column, int) { return column < 32 ? 0xFF8000u : 0x0080FFu; }},
      {"old 12-byte header",
       [] {
         BmpImage image = TrueColorBmp(64, 64, Gradient);
         image.coreHeader = true;
         return EncodeBmp(image);
       },
       Gradient},
      {"32 x 32, white beyond", [] { return EncodeBmp(TrueColorBmp(32, 32, Gradient)); },
       [](int column, int row) { return column < 32 && row < 32 ? Gradient(column, row) : White; }},
      {"100 x 80, top-left used",
       [] {
         // The filler colour differs from Gradient, so reading from the wrong corner shows.
         return EncodeBmp(TrueColorBmp(100, 80, [](int column, int row) {
           return column < 64 && row < 64 ? Gradient(column, row) : 0x123456u;
         }));
       },
       Gradient},
      {"1 x 1", [] { return EncodeBmp(TrueColorBmp(1, 1, Gradient)); },
       [](int column, int row) { return column == 0 && row == 0 ? Gradient(0, 0) : White; }},
  };
  return images;
}

std::uint32_t Gradient(int column, int row) {
  // Each channel holds up to column or row 63, 63 * 4 = 252; 64 would give 256 and carry into the
  // next channel.
  return (column * 4) << 16 | (row * 4) << 8 | 0x07;  // red by column, green by row
}

}  // namespace testing_support
