// A real OpenGL context for tests: a hidden SDL2 window with Mesa's context, made through the
// program's own platform layer and kept current for the whole test program.
#pragma once

#include <functional>
#include <vector>

#include "common/gl_api.h"

namespace testing_support {

// Makes the shared context current, creating it on first use; aborts the test program if there
// is no display or no OpenGL.
void UseTestContext();

// One vertex as GL feedback reports it: window coordinates, colour and texture coordinates.
struct FeedbackVertex {
  float x, y, z;
  float r, g, b, a;
  float s, t, p, q;
};
using FeedbackPolygon = std::vector<FeedbackVertex>;

// Runs `draw` in feedback mode and returns the polygons it produced, in order.
std::vector<FeedbackPolygon> CaptureFeedback(const std::function<void()>& draw);

// An orthographic view in which window coordinates are x + 100, y + 100 and depth 0.5 - z / 200,
// on a 200 x 200 viewport; the modelview is the identity.
void UseUnitOrthographicView();

}  // namespace testing_support
