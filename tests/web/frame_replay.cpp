// The page's side of the same-picture comparison: a page that draws, with the program's own
// set-up and frame pass on the page's renderer, a frame from an engine state that
// tests/web/frame_reference.cpp wrote on Linux, and reads it back inside the same call, before
// the browser shows (and may clear) it; and a frame beyond what one batch of the renderer holds.
// page_test.js drives it through DrawFrameFromState and DrawBeyondABatch.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "common/gl_api.h"
#include "engine/frame_pass.h"
#include "graphics/particle_texture.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "platform/application.h"
#include "tests/support/frame_cases.h"
#include "tests/support/frame_window.h"
#include "tests/web/frame_reading.h"

namespace {

using namespace testing_support;

FrameWindow* window = nullptr;

}  // namespace

// Draws the frame of the state in `state` in a viewport of `width` x `height` and leaves its
// pixels in `pixels` (rows from the bottom, four bytes a pixel).
extern "C" EMSCRIPTEN_KEEPALIVE void DrawFrameFromState(const std::uint8_t* state, int length,
                                                        int width, int height,
                                                        std::uint8_t* pixels) {
  SetEngineState(state, static_cast<std::size_t>(length));
  SetProjection(width, height);
  ParticlePass();
  window->windowDC.SwapBuffers();
  ReadFrame(width, height, pixels);
}

// Draws, in clip space across the window, more quads than one batch of the renderer holds (a grid
// of 50 x 25 cells of 8 x 8 pixels, each with a quad of 4 x 4 pixels at its centre, from the
// bottom left, row by row), and above them, in rows 210 to 230, one strip of 1100 vertices from
// the left edge rightwards, more than a strip the renderer takes; leaves the frame in `pixels`.
extern "C" EMSCRIPTEN_KEEPALIVE void DrawBeyondABatch(std::uint8_t* pixels) {
  const float pixelX = 2.0f / FrameWindowWidth, pixelY = 2.0f / FrameWindowHeight;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
  for (int cell = 0; cell < 50 * 25; ++cell) {
    const float x = -1 + (cell % 50 * 8 + 2) * pixelX, y = -1 + (cell / 50 * 8 + 2) * pixelY;
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(0.25, 0.25);
    glVertex3f(x + 4 * pixelX, y + 4 * pixelY, 0);
    glVertex3f(x, y + 4 * pixelY, 0);
    glVertex3f(x + 4 * pixelX, y, 0);
    glVertex3f(x, y, 0);
    glEnd();
  }
  glBegin(GL_TRIANGLE_STRIP);
  for (int vertex = 0; vertex < 1100; ++vertex) {
    glVertex3f(-1 + vertex * 2.0f / 1100, -1 + ((vertex & 1) != 0 ? 210 : 230) * pixelY, 0);
  }
  glEnd();
  window->windowDC.SwapBuffers();
  ReadFrame(FrameWindowWidth, FrameWindowHeight, pixels);
}

int main() {
  // The sprite as the page's files hold what it fetched (platform/web/file_reading.cpp).
  const std::vector<std::uint8_t> sprite = LopsidedSprite();
  EM_ASM(Module.files[UTF8ToString($0)] = HEAPU8.slice($1, $1 + $2), ParticleImageFile,
         sprite.data(), sprite.size());
  // Never destroyed: the page's runtime stays for the test to call.
  auto* application = new platform::Application;
  application->Initialize();
  window = new FrameWindow;
  CreateRenderContext(*window, *window);
  window->Show();
  EM_ASM(window.frameReplay = ({width : $0, height : $1}), window->ClientWidth(),
         window->ClientHeight());
  return 0;
}
