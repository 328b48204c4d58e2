// The same-picture frames: the table of cases and the engine state as bytes.
#include "tests/support/frame_cases.h"

#include <cstring>

#include "common/virtual_keys.h"
#include "engine/controls.h"
#include "engine/engine_state.h"
#include "engine/frame_pass.h"
#include "graphics/particle_texture.h"
#include "tests/support/bmp_writer.h"

// The pool goes across as it lies in memory: one layout in both builds.
static_assert(sizeof(Particle) == 4 + 14 * sizeof(float), "a particle is a flag and 14 floats");

namespace testing_support {
namespace {

void Passes(int count) {
  for (int pass = 0; pass < count; ++pass) ParticlePass();
}

void Presses(VirtualKey key, int count) {
  for (int press = 0; press < count; ++press) ApplyKey(key);
}

}  // namespace

const FrameCase FrameCases[] = {
    {"seeded", [] {}},
    {"real passes", [] { Passes(90); }},
    {"burst",
     [] {
       Passes(60);
       ApplyKey(VK_NUMPAD5);
       Passes(8);
     }},
    {"colour cycle",
     [] {
       ApplyKey(VK_F1);
       for (int tick = 0; tick < 4; ++tick) {
         AdvancePalette();
         Passes(30);
       }
     }},
    {"near",
     [] {
       Passes(90);
       Presses(VK_PRIOR, 120);
     }},
    {"far",
     [] {
       Passes(90);
       Presses(VK_NEXT, 400);
     }},
};
const int FrameCaseCount = sizeof FrameCases / sizeof FrameCases[0];

// Red grows along the image's rows, green down its columns; the top-right quarter is dark.
std::vector<std::uint8_t> LopsidedSprite() {
  return EncodeBmp(TrueColorBmp(ParticleTextureSize, ParticleTextureSize, [](int column, int row) {
    if (column >= 32 && row < 32) return 0x101010u;
    return static_cast<std::uint32_t>(column * 4) << 16 |
           static_cast<std::uint32_t>(255 - row * 2) << 8 | 0x60u;
  }));
}

std::vector<std::uint8_t> EngineStateBytes() {
  std::vector<std::uint8_t> bytes(sizeof ParticlePool + sizeof viewDepth);
  std::memcpy(bytes.data(), ParticlePool, sizeof ParticlePool);
  std::memcpy(bytes.data() + sizeof ParticlePool, &viewDepth, sizeof viewDepth);
  return bytes;
}

void SetEngineState(const std::uint8_t* bytes, std::size_t length) {
  if (length != sizeof ParticlePool + sizeof viewDepth) return;
  std::memcpy(ParticlePool, bytes, sizeof ParticlePool);
  std::memcpy(&viewDepth, bytes + sizeof ParticlePool, sizeof viewDepth);
}

}  // namespace testing_support
