// Key and timer actions on the engine state. Every bound is tested before the step is taken, so a
// value may end on its bound or up to one step past it.
#include "engine/controls.h"

#include "engine/engine_state.h"
#include "engine/palette.h"
#include "engine/stored_float.h"

namespace {

// World units along z; double precision, unlike the other steps.
constexpr double ViewDepthStep = 0.1;

// Gravity, in velocity units added per pass.
constexpr float PullStep = 0.01f;
constexpr float PullLimit = 1.5f;

// The velocity-to-position factor of a pass (world units per velocity unit): no unit of time,
// since a pass is the only clock.
constexpr float TimeScaleStep = 0.00001f;
constexpr float TimeScaleMax = 0.001f;
constexpr float TimeScaleMin = 0.00025f;

// Velocity units added to a reborn particle's velocity.
constexpr float BiasStep = 5.0f;
constexpr float BiasLimit = 200.0f;

// Steps one field of every particle towards a limit, each particle tested on its own.
void RaisePull(float Particle::*pull) {
  for (Particle& particle : ParticlePool) {
    if (particle.*pull < PullLimit) AddAndStore(particle.*pull, PullStep);
  }
}

void LowerPull(float Particle::*pull) {
  for (Particle& particle : ParticlePool) {
    if (particle.*pull > -PullLimit) AddAndStore(particle.*pull, -static_cast<double>(PullStep));
  }
}

// Throws every particle out of the origin again with the wide seeding velocities; lifetime,
// decay, colour and pull stay as they are.
void Burst() {
  for (Particle& particle : ParticlePool) {
    particle.posX = particle.posY = particle.posZ = 0.0f;
    GiveBurstVelocity(particle);
  }
}

}  // namespace

bool ApplyKey(VirtualKey key) {
  switch (key) {
    case VK_ESCAPE:
      return true;
    case VK_PRIOR:
      AddAndStore(viewDepth, ViewDepthStep);
      break;
    case VK_NEXT:
      AddAndStore(viewDepth, -ViewDepthStep);
      break;
    case VK_NUMPAD8:
      RaisePull(&Particle::pullY);
      break;
    case VK_NUMPAD2:
      LowerPull(&Particle::pullY);
      break;
    case VK_NUMPAD6:
      RaisePull(&Particle::pullX);
      break;
    case VK_NUMPAD4:
      LowerPull(&Particle::pullX);
      break;
    case VK_NUMPAD5:
      Burst();
      break;
    case VK_ADD:
      if (timeScale < TimeScaleMax) AddAndStore(timeScale, TimeScaleStep);
      break;
    case VK_SUBTRACT:
      if (timeScale > TimeScaleMin) AddAndStore(timeScale, -static_cast<double>(TimeScaleStep));
      break;
    case VK_F1:
      cycleColors = cycleColors == 0 ? 1 : 0;
      break;
    case VK_UP:
      if (biasY < BiasLimit) AddAndStore(biasY, BiasStep);
      break;
    case VK_DOWN:
      if (biasY > -BiasLimit) AddAndStore(biasY, -BiasStep);
      break;
    case VK_LEFT:
      if (biasX > -BiasLimit) AddAndStore(biasX, -BiasStep);
      break;
    case VK_RIGHT:
      if (biasX < BiasLimit) AddAndStore(biasX, BiasStep);
      break;
    default:
      break;
  }
  return false;
}

void AdvancePalette() {
  if (cycleColors == 0) return;
  paletteIndex += 1;
  if (paletteIndex > PaletteSize - 1) paletteIndex = 0;
}
