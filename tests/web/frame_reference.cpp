// The Linux build's side of the same-picture comparison: draws each frame case of
// tests/support/frame_cases.h on Mesa in a real window and writes, into the folder named, for case
// i the engine state the frame is drawn from (i.state) and the frame read back (i.rgba, rows from
// the bottom, four bytes a pixel), and cases.json with the names. The page draws the same states.
// Usage: frame_reference FOLDER (on an X display).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/frame_pass.h"
#include "graphics/particle_texture.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "platform/application.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/engine_reset.h"
#include "tests/support/frame_cases.h"
#include "tests/support/frame_window.h"

using namespace testing_support;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: frame_reference FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  WriteFile(ParticleImageFile, LopsidedSprite());
  platform::Application application;
  application.Initialize();
  FrameWindow window;
  CreateRenderContext(window, window);
  window.Show();
  SetProjection(window.ClientWidth(), window.ClientHeight());
  if (window.ClientWidth() != FrameWidth || !ParticlePool[0].enabled) {
    std::fprintf(stderr, "frame_reference: no %d x %d window with a seeded pool\n", FrameWidth,
                 FrameHeight);
    return 1;
  }
  std::string names = "[";
  for (int i = 0; i < FrameCaseCount; ++i) {
    ResetEngine();
    std::srand(1);
    SeedParticlePool();
    FrameCases[i].reach();
    const std::string stem = std::to_string(i);
    WriteFile(stem + ".state", EngineStateBytes());
    ParticlePass();
    std::vector<std::uint8_t> pixels(FrameWidth * FrameHeight * 4);
    glReadPixels(0, 0, FrameWidth, FrameHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    WriteFile(stem + ".rgba", pixels);
    names += std::string(i ? ", " : "") + "\"" + FrameCases[i].name + "\"";
  }
  names += "]";
  WriteFile("cases.json", std::vector<std::uint8_t>(names.begin(), names.end()));
  ReleaseRenderContext(window);
  return 0;
}
