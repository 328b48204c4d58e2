// The particle texture through real OpenGL: what reaches the texture (read back with
// glGetTexImage) from sound images of many kinds, and a clean false from broken or hostile files.
#include "graphics/particle_texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include "tests/support/bmp_writer.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/hostile_file.h"
#include "tests/support/sound_images.h"
#include "tests/support/sprite_folder.h"

namespace {

using namespace testing_support;

// Puts an image in place as ParticleImageFile, has BuildParticleTexture load it into a
// RenderWindow's texture, and then reads the texels back or expects a refusal. Sound images are
// compared texel by texel, with the image's column as buffer row and its row as buffer column.
// Broken files come from small builders, many of which damage a sound image, and each is paired
// with the reason that must appear on standard error. Either outcome must leave a texture name and
// no source bitmap.
constexpr int Size = ParticleTextureSize;
using Texels = std::array<std::uint8_t, Size * Size * 3>;

// Each test gets its own folder_ and window_. Some tests build repeatedly with the same window_,
// so a build must also work when a texture name already exists. folder_ is declared first and so
// outlives window_.
class ParticleTextureTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTestContext(); }

  // Builds the texture from the current folder; on success reads it back.
  bool Build(Texels* texels = nullptr) {
    const bool built = BuildParticleTexture(window_);
    EXPECT_NE(window_.textureName, 0u) << "a texture name exists whatever the outcome";
    EXPECT_EQ(window_.sourceBitmap, nullptr) << "the bitmap is released after the build";
    if (built && texels != nullptr) {
      glBindTexture(GL_TEXTURE_2D, window_.textureName);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels->data());
    }
    return built;
  }

  static std::array<int, 3> Texel(const Texels& texels, int row, int column) {
    // Row 3, column 5 starts at byte (3 * 64 + 5) * 3 = 591.
    const std::uint8_t* at = &texels[(row * Size + column) * 3];
    return {at[0], at[1], at[2]};
  }

  SpriteFolder folder_;
  RenderWindow window_;
};

TEST_F(ParticleTextureTest, TextureHoldsTheImageTransposed) {
  // One red pixel off the diagonal, so a build that did not transpose would put it at row 5,
  // column 3, which is checked below to be black.
  WriteFile(ParticleImageFile, EncodeBmp(TrueColorBmp(64, 64, [](int column, int row) {
              return column == 3 && row == 5 ? 0xFF0000u : 0x000000u;
            })));
  Texels texels{};
  ASSERT_TRUE(Build(&texels));
  EXPECT_EQ(Texel(texels, 3, 5), (std::array<int, 3>{255, 0, 0}))
      << "image column 3, row 5 lands in buffer row 3, column 5";
  EXPECT_EQ(Texel(texels, 5, 3), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ParticleTextureTest, UploadSetsLinearFilteringAndAnRgbImage) {
  WriteFile(ParticleImageFile, EncodeBmp(TrueColorBmp(64, 64, Gradient)));
  ASSERT_TRUE(Build());
  glBindTexture(GL_TEXTURE_2D, window_.textureName);
  GLint minFilter = 0, magFilter = 0, width = 0, height = 0, format = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  EXPECT_EQ(minFilter, GL_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 64);
  // OpenGL may report the internal format as the old component count 3, as GL_RGB or as a sized
  // format.
  EXPECT_TRUE(format == 3 || format == GL_RGB || format == GL_RGB8) << format;
  GLint unpackAlignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
  // 4 is OpenGL's initial value, so an upload that changes the alignment has to put it back.
  EXPECT_EQ(unpackAlignment, 4);
}

TEST_F(ParticleTextureTest, MissingFileGivesFalseAndNoImage) {
  EXPECT_FALSE(Build());
  glBindTexture(GL_TEXTURE_2D, window_.textureName);
  // Starts at -1 so that the 0 below can only come from OpenGL, which reports width 0 for a level
  // without an image.
  GLint width = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 0) << "the name holds no image";
}

TEST_F(ParticleTextureTest, SoundImagesOfEveryKindGiveTheirTexels) {
  for (const SoundImage& image : SoundImages()) {
    WriteFile(ParticleImageFile, image.bytes());
    Texels texels{};
    ASSERT_TRUE(Build(&texels)) << image.name;
    int wrong = 0;
    for (int a = 0; a < Size; ++a) {
      for (int b = 0; b < Size; ++b) {
        // Packed as 0xRRGGBB: 0x0A0B0C splits into 10, 11 and 12. The arguments are image column
        // and row, which are the buffer's row and column.
        const std::uint32_t want = image.expected(a, b);
        const std::array<int, 3> expected{static_cast<int>(want >> 16),
                                          static_cast<int>((want >> 8) & 0xFF),
                                          static_cast<int>(want & 0xFF)};
        // Reports at most three wrong texels per image; a wholly wrong one would otherwise give
        // 4096 failures.
        if (Texel(texels, a, b) != expected && wrong++ < 3) {
          ADD_FAILURE() << image.name << ": texel row " << a << ", column " << b
                        << " does not hold image column " << a << ", row " << b;
        }
      }
    }
  }
}

void WriteSprite(const std::vector<std::uint8_t>& bytes) { WriteFile(ParticleImageFile, bytes); }

std::vector<std::uint8_t> Sound24() { return EncodeBmp(TrueColorBmp(64, 64, Gradient)); }

// A sound 24-bit file with one 32-bit header field replaced.
std::function<void()> Patched32(std::size_t field, std::uint32_t value) {
  // Nothing is written until the returned function is called. It holds copies of its arguments and
  // encodes anew on each call, so one case's damage does not reach the next.
  return [=] {
    std::vector<std::uint8_t> bytes = Sound24();
    Patch32(bytes, field, value);
    WriteSprite(bytes);
  };
}

// For two-byte fields such as bits per pixel, where a 32-bit patch would also overwrite the
// compression field behind it.
std::function<void()> Patched16(std::size_t field, std::uint16_t value) {
  return [=] {
    std::vector<std::uint8_t> bytes = Sound24();
    Patch16(bytes, field, value);
    WriteSprite(bytes);
  };
}

// Of the lengths used below, 10 falls in the 14-byte file header, 30 in the info header, and 54 +
// 6144 halfway through the pixels.
std::function<void()> Truncated(std::size_t keep) {
  return [=] {
    std::vector<std::uint8_t> bytes = Sound24();
    bytes.resize(keep);
    WriteSprite(bytes);
  };
}

// An 8-bit run-length image with data as its raw code stream. A pair of count and index is a run,
// so {200, 1} overruns a row of 8. A leading 0 is an escape: 0 ends the row, 1 the bitmap, 2 moves
// by the next two bytes, and 3 or more copies that many literal indexes, so {0, 4, 1, 1} lacks
// two.
std::function<void()> Rle8(std::vector<std::uint8_t> data, int width = 8, int height = 8) {
  return [=] {
    BmpImage image = PaletteBmp(width, height, 8, {0x000000, 0xFFFFFF}, [](int, int) { return 0; });
    image.compression = 1;
    image.pixelData = data;
    WriteSprite(EncodeBmp(image));
  };
}

// 14 bytes of file header, 4 of header size and 2 of width come before it.
constexpr std::size_t CoreHeightField = 20;  // in the old 12-byte header

// A 4 x 4 bit-field image with these masks.
std::function<void()> Bitfields(int bitsPerPixel, std::vector<std::uint32_t> masks) {
  // Of the masks used below, 0xF00F has a gap between bits 3 and 12, and 0xF8000000 lies wholly
  // above bit 15, the top of a 16-bit pixel.
  return [=] {
    WriteSprite(EncodeBmp(BitfieldBmp(4, 4, bitsPerPixel, masks,
                                      [](int column, int) { return column * 0x11111111u; })));
  };
}

// Files whose content must be refused, the same on every system.
const HostileFile HostileContents[] = {
    {"empty", [] { WriteSprite({}); }, "the file is too short to be a BMP image"},
    {"only a signature",
     [] {
       WriteSprite({'B', 'M'});
     },
     "the file is too short to be a BMP image"},
    {"truncated file header", Truncated(10), "the file is too short to be a BMP image"},
    {"truncated info header", Truncated(30), "the BMP header is truncated"},
    {"truncated pixels", Truncated(54 + 64 * 64 * 3 / 2), "the pixel data is truncated"},
    {"wrong signature",
     [] {
       std::vector<std::uint8_t> bytes = Sound24();
       bytes[0] = 'P';
       bytes[1] = 'K';
       WriteSprite(bytes);
     },
     "the file does not start with \"BM\""},
    {"zero width", Patched32(BmpWidthField, 0), "the image has no pixels"},
    {"zero height", Patched32(BmpHeightField, 0), "the image has no pixels"},
    {"negative width", Patched32(BmpWidthField, static_cast<std::uint32_t>(-64)),
     "the image has no pixels"},
    {"most negative height", Patched32(BmpHeightField, 0x80000000u), "the image is too large"},
    {"huge width", Patched32(BmpWidthField, 0x7FFFFFFFu), "the image is too large"},
    {"width times height overflows",
     [] {
       // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so a product taken that narrow would
       // look like an image without pixels.
       std::vector<std::uint8_t> bytes = Sound24();
       Patch32(bytes, BmpWidthField, 65536);
       Patch32(bytes, BmpHeightField, 65536);
       WriteSprite(bytes);
     },
     "the image is too large"},
    {"zero bits per pixel", Patched16(BmpBitsPerPixelField, 0), "unsupported bit depth"},
    {"7 bits per pixel", Patched16(BmpBitsPerPixelField, 7), "unsupported bit depth"},
    {"64 bits per pixel", Patched16(BmpBitsPerPixelField, 64), "unsupported bit depth"},
    {"JPEG compression", Patched32(BmpCompressionField, 4), "unsupported compression"},
    {"PNG compression", Patched32(BmpCompressionField, 5), "unsupported compression"},
    {"run-length compression on 24 bits", Patched32(BmpCompressionField, 1),
     "unsupported compression"},
    {"unknown compression", Patched32(BmpCompressionField, 0xDEADBEEF), "unsupported compression"},
    {"pixel offset past the end", Patched32(BmpPixelOffsetField, 0x7FFFFFF0u),
     "the pixel data lies beyond the end of the file"},
    {"unknown header size", Patched32(14, 77), "unknown BMP header size"},
    {"palette larger than the depth allows",
     [] {
       std::vector<std::uint8_t> bytes =
           EncodeBmp(PaletteBmp(8, 8, 8, {0x000000, 0xFFFFFF}, [](int, int) { return 1; }));
       Patch32(bytes, BmpColorsUsedField, 100000);
       WriteSprite(bytes);
     },
     "the palette is too large"},
    {"palette index out of range",
     [] {
       // Index 200 in a palette of two colours. The reason listed is just the start of the
       // message, which the substring search accepts.
       WriteSprite(EncodeBmp(PaletteBmp(8, 8, 8, {0x000000, 0xFFFFFF},
                                        [](int column, int) { return column == 4 ? 200 : 1; })));
     },
     "the decoder refused it: "},
    {"run-length data running off the end", Rle8({200, 1}), "a run-length run leaves the image"},
    {"run-length run past the row", Rle8({0, 0, 255, 1, 255, 1, 0, 1}),
     "a run-length run leaves the image"},
    {"run-length delta past the image", Rle8({0, 2, 255, 255, 8, 1, 0, 1}),
     "a run-length move leaves the image"},
    {"run-length literal past the end", Rle8({0, 40, 1, 1, 1}),
     "a run-length literal leaves the image"},
    {"run-length data without its end mark", Rle8({0, 0}),
     "the run-length data has no end-of-bitmap mark"},
    {"run-length literal cut short", Rle8({0, 4, 1, 1}), "the run-length data is truncated"},
    {"bit fields without their masks",
     [] { WriteSprite(EncodeBmp(BitfieldBmp(1, 1, 32, {}, [](int, int) { return 0u; }))); },
     "the colour masks are missing"},
    {"a mask with a gap", Bitfields(16, {0xF00F, 0x07E0, 0x0010}),
     "a colour mask is not one run of bits within the pixel"},
    {"a mask beyond a 16-bit pixel", Bitfields(16, {0xF8000000, 0x07E0, 0x001F}),
     "a colour mask is not one run of bits within the pixel"},
    {"the old header's height past 32767, which is not a top-down height",
     [] {
       BmpImage image = TrueColorBmp(4, 2, Gradient);
       image.coreHeader = true;
       std::vector<std::uint8_t> bytes = EncodeBmp(image);
       // The old header's height is unsigned, so 0xFFFE means 65534 rows. Read as signed it would
       // be -2, a top-down image that fits the two rows present.
       Patch16(bytes, CoreHeightField, 0xFFFE);
       WriteSprite(bytes);
     },
     "the image is too large"},
};

TEST_F(ParticleTextureTest, SpriteHeldOpenByAnotherProgramStillLoads) {
  for (const HeldFile& held : FileHoldCases()) {
    WriteFile(ParticleImageFile, EncodeBmp(TrueColorBmp(64, 64, Gradient)));
    held.hold();
    Texels texels{};
    // EXPECT rather than ASSERT, since leaving the test here would skip release and keep the file
    // held.
    EXPECT_TRUE(Build(&texels)) << "particle.bmp held open for " << held.way;
    held.release();
    EXPECT_EQ(Texel(texels, 2, 1), (std::array<int, 3>{8, 4, 7})) << "held open for " << held.way;
  }
}

TEST_F(ParticleTextureTest, BrokenAndHostileFilesGiveFalseAndTheirReason) {
  std::vector<HostileFile> cases = FileKindCases();
  cases.insert(cases.end(), std::begin(HostileContents), std::end(HostileContents));
  for (const HostileFile& file : cases) {
    // remove_all also removes a directory with its contents and accepts a missing path, so
    // whatever kind of entry the case before left is cleared.
    std::filesystem::remove_all(ParticleImageFile);
    file.make();
    // The capture spans the build alone, so the line count below covers its output and nothing
    // from make or release.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Build()) << "particle.bmp: " << file.name;
    const std::string reported = testing::internal::GetCapturedStderr();
    if (file.release) file.release();
    const std::string expected = std::string(ParticleImageFile) + ": " + file.reason;
    EXPECT_NE(reported.find(expected), std::string::npos)
        << "particle.bmp " << file.name << ": expected the reason '" << expected
        << "', got: " << reported;
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1)
        << "particle.bmp " << file.name << ": one line, got: " << reported;
  }
}

}  // namespace
