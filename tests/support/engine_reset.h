// Puts the program-wide engine state back to how the program starts: an unseeded, zero-filled
// pool and the settings at their initial values. Every engine test starts from here.
#pragma once

#include <cstring>

#include "engine/engine_state.h"

inline void ResetEngine() {
  std::memset(ParticlePool, 0, sizeof ParticlePool);
  cycleColors = InitialCycleColors;
  biasX = biasY = InitialBias;
  viewDepth = InitialViewDepth;
  timeScale = InitialTimeScale;
  paletteIndex = InitialPaletteIndex;
}
