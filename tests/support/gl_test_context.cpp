// The shared test context and the feedback-mode capture.
#include "tests/support/gl_test_context.h"

#include <cstdio>
#include <cstdlib>

#include "platform/form.h"
#include "platform/gl_surface.h"
#include "tests/support/window_system.h"

namespace testing_support {
namespace {

// Gives tests one shared OpenGL context on a 200 x 200 form and reads back the polygons that
// drawing code emits. UseTestContext must come first, since the other functions issue GL calls to
// whatever context is current. CaptureFeedback runs a draw callback in feedback mode and decodes
// the floats GL returns; setting UseUnitOrthographicView before it makes the window coordinates
// easy to predict. Failures abort the whole test program.
constexpr int ViewportSize = 200;
constexpr int FloatsPerVertex = 11;  // GL_3D_COLOR_TEXTURE: 3 position, 4 colour, 4 texture

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "test OpenGL context: %s\n", what);
  std::abort();
}

}  // namespace

void UseTestContext() {
  // Never destroyed: tearing a context down during static destruction runs into Mesa's compiler
  // after its own statics are gone. The process's end releases both.
  static platform::Form* window = nullptr;
  static platform::GLContext context = nullptr;
  if (context == nullptr) {
    if (!StartWindowSystem()) Fail("no display");
    window =
        new platform::Form(platform::FormPlacement{0, 0, ViewportSize, ViewportSize, "gl test"});
    platform::GLSurface surface = platform::GLSurface::Of(*window);
    const platform::PixelFormatRequest request{24, 16};
    if (!surface.ChoosePixelFormat(request) || !surface.SetPixelFormat(request)) {
      Fail("no pixel format");
    }
    context = surface.CreateContext();
    if (context == nullptr || !surface.MakeCurrent(context)) Fail("no context");
  }
  // Runs on every call, so a test that made another context current does not affect the next one.
  platform::GLSurface::Of(*window).MakeCurrent(context);
}

std::vector<FeedbackPolygon> CaptureFeedback(const std::function<void()>& draw) {
  static std::vector<GLfloat> buffer(1 << 20);
  // GL refuses to change the feedback buffer while in feedback mode, so it is set before the
  // switch.
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  if (used < 0) std::abort();  // the buffer overflowed: the test draws more than it should

  std::vector<FeedbackPolygon> polygons;
  // Each polygon is a token, a vertex count and its vertices: a triangle takes 2 + 3 * 11 = 35
  // floats.
  for (GLint at = 0; at < used;) {
    const auto token = static_cast<GLenum>(buffer[at++]);
    if (token == GL_POLYGON_TOKEN) {
      const int count = static_cast<int>(buffer[at++]);
      FeedbackPolygon polygon(count);
      for (auto& vertex : polygon) {
        const GLfloat* f = &buffer[at];
        vertex = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]};
        at += FloatsPerVertex;
      }
      polygons.push_back(polygon);
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      // A pass-through token carries one value, skipped here to keep the reading in step.
      at += 1;
    } else {
      std::fprintf(stderr, "unexpected feedback token %u\n", token);
      std::abort();
    }
  }
  return polygons;
}

void UseUnitOrthographicView() {
  glViewport(0, 0, ViewportSize, ViewportSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-100, 100, -100, 100, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace testing_support
