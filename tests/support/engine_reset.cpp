// The settings' starting values are read from the settings themselves as the test program starts,
// before any test has run, so the reset follows the program's own starting values.
#include "tests/support/engine_reset.h"

#include <cstring>
#include <tuple>

#include "engine/engine_state.h"

namespace {

auto Settings() { return std::tie(cycleColors, biasX, biasY, viewDepth, timeScale, paletteIndex); }

const auto startingSettings =
    std::make_tuple(cycleColors, biasX, biasY, viewDepth, timeScale, paletteIndex);

}  // namespace

void ResetEngine() {
  std::memset(ParticlePool, 0, sizeof ParticlePool);
  Settings() = startingSettings;
}
