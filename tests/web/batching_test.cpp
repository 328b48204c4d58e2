// The page's batching of the frame's quads into one draw gives exactly the pixels of the
// emulation's own glBegin/glEnd, one draw per quad: frames of the real frame pass, each drawn from
// the same state both ways and read back with glReadPixels, through a burst and the spray. Runs in
// the browser (page_test.js opens it) and leaves its findings in window.batchingFindings.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/controls.h"
#include "engine/engine_state.h"
#include "engine/frame_pass.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "platform/web/webgl_calls.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int Frames = 60;
constexpr int BurstFrame = 20;

std::vector<unsigned char> DrawAndRead(bool batching, unsigned seed) {
  webgl::SetBatching(batching);
  std::srand(seed);
  DrawFrame();
  std::vector<unsigned char> pixels(Width * Height * 4);
  glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace

int main() {
  platform::Form form(platform::FormPlacement{0, 0, Width, Height, ""});
  RenderWindow window;
  CreateRenderContext(window, form);
  SetProjection(form.ClientWidth(), form.ClientHeight());

  int differingPixels = 0, litPixels = 0;
  static Particle saved[ParticleCount];
  for (int frame = 0; frame < Frames; ++frame) {
    if (frame == BurstFrame) ApplyKey(VK_NUMPAD5);
    std::memcpy(saved, ParticlePool, sizeof saved);
    const std::vector<unsigned char> emulated = DrawAndRead(false, frame + 1);
    std::memcpy(ParticlePool, saved, sizeof saved);
    const std::vector<unsigned char> batched = DrawAndRead(true, frame + 1);
    for (std::size_t i = 0; i < emulated.size(); i += 4) {
      if (std::memcmp(&emulated[i], &batched[i], 4) != 0) ++differingPixels;
      if (emulated[i] + emulated[i + 1] + emulated[i + 2] > 0) ++litPixels;
    }
  }
  // Parentheses keep the object's commas from the macro.
  EM_ASM(window.batchingFindings = ({frames : $0, differingPixels : $1, litPixels : $2}), Frames,
         differingPixels, litPixels);
  return 0;
}
