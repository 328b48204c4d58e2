// Sound images of every kind the sprite loader reads (depths, palettes, run lengths, the old
// header, sizes other than 64 x 64), each with the colour its pixels must give: one table for the
// texture test through OpenGL and for the decoding test of systems without it in their tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace testing_support {

struct SoundImage {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
  // The colour at (column, row), 0x00RRGGBB; white outside the image, for the top-left 64 x 64.
  std::function<std::uint32_t(int column, int row)> expected;
};

const std::vector<SoundImage>& SoundImages();

// Red by column, green by row: every pixel of a 64 x 64 image tells where it was.
std::uint32_t Gradient(int column, int row);

}  // namespace testing_support
