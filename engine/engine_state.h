// The animation's program-wide state: the particle pool, the six settings the controls change,
// and the one-time seeding of the pool. No objects, no heap: everything lives for the whole run.
#pragma once

#include "engine/particle.h"

constexpr int ParticleCount = 1000;

// Zero-filled at start: until seeded, every particle is disabled and sits still at the origin.
extern Particle ParticlePool[ParticleCount];

extern int cycleColors;   // 0 or 1: whether the timer advances paletteIndex
extern float biasX;       // added to velX on respawn, kept within -200..200
extern float biasY;       // added to velY on respawn, kept within -200..200
extern float viewDepth;   // added to posZ of every drawn quad; no bound
extern float timeScale;   // velocity-to-position factor of each step
extern int paletteIndex;  // palette row given to reborn particles, 0..11

// Starting values of the settings.
constexpr int InitialCycleColors = 0;
constexpr float InitialBias = 0.0f;
constexpr float InitialViewDepth = -40.0f;
constexpr float InitialTimeScale = 0.0005f;
constexpr int InitialPaletteIndex = 0;

// Gives every particle its first life: full lifetime, random decay, a palette row by index range,
// a wide random velocity and the default downward pull. Positions are left as they are.
void SeedParticlePool();

// decay = (rand() % 100) * 0.001 + 0.003: 0.003..0.102, shared by seeding and respawn.
float RandomDecay();

// Gives the particle the colour of one palette row.
void PaintWithPaletteRow(Particle& particle, int row);

// The wide velocities of seeding and of the burst: multiples of 10, x offset 26, y and z 25.
void GiveBurstVelocity(Particle& particle);
