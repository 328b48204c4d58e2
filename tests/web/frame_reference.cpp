// The Linux build's side of the same-picture comparison: draws each frame case of
// tests/support/frame_cases.h on Mesa in a real window, at each of its viewport shapes, and
// writes, into the folder named, for case i the engine state the frame is drawn from (i.state) and
// for each shape the frame read back (i-WIDTHxHEIGHT.rgba, rows from the bottom, four bytes a
// pixel), and cases.json with the names and the shapes. The page draws the same states.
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
  if (window.ClientWidth() != FrameWindowWidth || window.ClientHeight() != FrameWindowHeight ||
      !ParticlePool[0].enabled) {
    std::fprintf(stderr, "frame_reference: no %d x %d window with a seeded pool\n",
                 FrameWindowWidth, FrameWindowHeight);
    return 1;
  }
  std::string names;
  for (int i = 0; i < FrameCaseCount; ++i) {
    ResetEngine();
    std::srand(1);
    SeedParticlePool();
    FrameCases[i].reach();
    const std::string stem = std::to_string(i);
    const std::vector<std::uint8_t> state = EngineStateBytes();
    WriteFile(stem + ".state", state);
    for (const FrameShape& shape : FrameShapes) {
      SetEngineState(state.data(), state.size());
      SetProjection(shape.width, shape.height);
      ParticlePass();
      std::vector<std::uint8_t> pixels(shape.width * shape.height * 4);
      glReadPixels(0, 0, shape.width, shape.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      WriteFile(
          stem + "-" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".rgba",
          pixels);
    }
    names += std::string(i ? ", " : "") + "\"" + FrameCases[i].name + "\"";
  }
  std::string shapes;
  for (const FrameShape& shape : FrameShapes) {
    shapes += std::string(shapes.empty() ? "" : ", ") + "[" + std::to_string(shape.width) + ", " +
              std::to_string(shape.height) + "]";
  }
  const std::string cases = "{\"names\": [" + names + "], \"shapes\": [" + shapes + "]}";
  WriteFile("cases.json", std::vector<std::uint8_t>(cases.begin(), cases.end()));
  ReleaseRenderContext(window);
  return 0;
}
