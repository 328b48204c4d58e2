// The page's side of the same-picture comparison: a page that draws, with the program's own
// set-up and frame pass on the page's renderer, a frame from an engine state that
// tests/web/frame_reference.cpp wrote on Linux, and reads it back inside the same call, before
// the browser shows (and may clear) it. page_test.js drives it through DrawFrameFromState.
#include <emscripten.h>

#include <cstdint>
#include <vector>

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

// Draws the frame of the state in `state` and leaves its pixels in `pixels` (rows from the
// bottom, four bytes a pixel).
extern "C" EMSCRIPTEN_KEEPALIVE void DrawFrameFromState(const std::uint8_t* state, int length,
                                                        std::uint8_t* pixels) {
  SetEngineState(state, static_cast<std::size_t>(length));
  ParticlePass();
  window->windowDC.SwapBuffers();
  ReadFrame(FrameWidth, FrameHeight, pixels);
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
  SetProjection(window->ClientWidth(), window->ClientHeight());
  EM_ASM(window.frameReplay = ({width : $0, height : $1}), window->ClientWidth(),
         window->ClientHeight());
  return 0;
}
