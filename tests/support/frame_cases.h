// The frames that the Linux build (on Mesa) and the page (on WebGL) both draw to show that they
// draw the same picture: each case brings the engine to a state by the program's own passes and
// keys, from one seed, and that state (the pool and the settings) goes from one build to the
// other as bytes, since the two runtimes' rand differ. The sprite is a fixture that differs from
// its own transpose and has a dark corner, so that a texture drawn untransposed shows.
#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// The viewport shapes each case is drawn at, in a window of the largest: the program's own 4:3 and
// a wider one, so that the aspect ratio goes through the projection as the window's does.
struct FrameShape {
  int width, height;
};
constexpr FrameShape FrameShapes[] = {{320, 240}, {400, 240}};
constexpr int FrameShapeCount = sizeof FrameShapes / sizeof FrameShapes[0];
constexpr int FrameWindowWidth = 400;
constexpr int FrameWindowHeight = 240;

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
