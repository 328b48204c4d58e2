// Storage and seeding of the particle pool and the engine settings.
#include "engine/engine_state.h"

#include <array>

#include "engine/palette.h"
#include "engine/random_source.h"
#include "engine/stored_float.h"

Particle ParticlePool[ParticleCount];

int cycleColors = InitialCycleColors;
float biasX = InitialBias;
float biasY = InitialBias;
float viewDepth = InitialViewDepth;
float timeScale = InitialTimeScale;
int paletteIndex = InitialPaletteIndex;

namespace {

// The decay unit is taken at extended precision; a double one yields the same 32-bit decays.
constexpr long double DecayUnit = 0.001L;
constexpr float DecayFloor = 0.003f;

// Seeding and burst velocities, in velocity units.
constexpr int BurstSpread = 50;
constexpr int BurstOffsetX = 26;
constexpr int BurstOffsetYZ = 25;
constexpr int BurstStep = 10;

constexpr float SeedPullX = 0.0f;
constexpr float SeedPullY = -0.8f;
constexpr float SeedPullZ = 0.0f;

// The decay of each of the 100 remainders, worked out by the compiler: the formula's extended
// precision costs nothing at run time where long double is emulated in software (the page,
// 64-bit ARM).
constexpr int DecayRemainders = 100;
constexpr std::array<float, DecayRemainders> Decays = [] {
  std::array<float, DecayRemainders> decays{};
  for (int remainder = 0; remainder < DecayRemainders; ++remainder) {
    decays[remainder] = StoreAsFloat(remainder * DecayUnit + DecayFloor);
  }
  return decays;
}();

}  // namespace

float RandomDecay() { return Decays[RandomBelow(DecayRemainders)]; }

void PaintWithPaletteRow(Particle& particle, int row) {
  particle.colorR = Palette[row].red;
  particle.colorG = Palette[row].green;
  particle.colorB = Palette[row].blue;
}

void GiveBurstVelocity(Particle& particle) {
  particle.velX = static_cast<float>((RandomBelow(BurstSpread) - BurstOffsetX) * BurstStep);
  particle.velY = static_cast<float>((RandomBelow(BurstSpread) - BurstOffsetYZ) * BurstStep);
  particle.velZ = static_cast<float>((RandomBelow(BurstSpread) - BurstOffsetYZ) * BurstStep);
}

void SeedParticlePool() {
  for (int i = 0; i < ParticleCount; ++i) {
    Particle& particle = ParticlePool[i];
    particle.enabled = true;
    particle.lifetime = 1.0f;
    particle.decay = RandomDecay();
    // Integer division spreads the rows over contiguous runs of the pool.
    PaintWithPaletteRow(particle, i * PaletteSize / ParticleCount);
    GiveBurstVelocity(particle);
    particle.pullX = SeedPullX;
    particle.pullY = SeedPullY;
    particle.pullZ = SeedPullZ;
  }
}
