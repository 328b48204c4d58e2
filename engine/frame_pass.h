// The frame pass: one walk over the pool that draws every enabled particle as a textured quad and
// then advances it one step. Each pass is one time step; there is no clock.
#pragma once

#include "engine/particle.h"

// Clears the frame, then draws and advances every enabled particle in index order.
void ParticlePass();

// ParticlePass followed by a flush; presenting the frame is the caller's.
void DrawFrame();

// One simulation step of one particle: move, pull, age, and respawn once its life has run out.
void AdvanceParticle(Particle& particle);

// Gives an expired particle a new life at the origin, with a slow spray velocity steered by the
// bias settings and the current palette colour. Its pull is kept.
void RespawnParticle(Particle& particle);
