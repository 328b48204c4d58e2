// The frames that the Linux build (on Mesa) and the page (on WebGL) both draw to show that they
// draw the same picture: each case brings the engine to a state by the program's own passes and
// keys, from one seed, and that state (the pool and the settings) goes from one build to the
// other as bytes, since the two runtimes' rand differ. The sprite is a fixture that differs from
// its own transpose and has a dark corner, so that a texture drawn untransposed shows.
#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

constexpr int FrameWidth = 320;
constexpr int FrameHeight = 240;

struct FrameCase {
  const char* name;
  void (*reach)();  // from the freshly seeded pool, drawing every pass it makes
};
extern const FrameCase FrameCases[];
extern const int FrameCaseCount;

// The fixture sprite, a BMP file whose quarters differ, so that a texture turned or flipped shows.
std::vector<std::uint8_t> LopsidedSprite();

std::vector<std::uint8_t> EngineStateBytes();
void SetEngineState(const std::uint8_t* bytes, std::size_t length);

}  // namespace testing_support
