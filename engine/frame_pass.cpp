// Drawing and stepping of the particles, pass by pass, in OpenGL immediate mode.
// Expects the render state set up at start: texturing with the particle texture bound, additive
// blending, no depth test, identity modelview and the perspective projection. Changes none of it.
#include "engine/frame_pass.h"

#include "common/gl_api.h"
#include "engine/engine_state.h"
#include "engine/random_source.h"
#include "engine/stored_float.h"

namespace {

constexpr float QuadHalfSize = 0.5f;  // world units: every particle is a 1 x 1 square

// Respawn velocities, in velocity units: rand() % 60 less the offset, plus the bias for x and y.
constexpr int SpraySpread = 60;
constexpr int SprayOffsetX = 32;
constexpr int SprayOffsetYZ = 30;

// A 1 x 1 square facing the viewer, corners in strip order, alpha from the remaining life.
void DrawQuad(const Particle& particle) {
  const double x = particle.posX;
  const double y = particle.posY;
  const double z = static_cast<double>(particle.posZ) + viewDepth;
  const float left = StoreAsFloat(x - QuadHalfSize);
  const float right = StoreAsFloat(x + QuadHalfSize);
  const float bottom = StoreAsFloat(y - QuadHalfSize);
  const float top = StoreAsFloat(y + QuadHalfSize);
  const float depth = StoreAsFloat(z);

  glColor4f(particle.colorR, particle.colorG, particle.colorB, particle.lifetime);
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2d(1, 1);
  glVertex3f(right, top, depth);
  glTexCoord2d(0, 1);
  glVertex3f(left, top, depth);
  glTexCoord2d(1, 0);
  glVertex3f(right, bottom, depth);
  glTexCoord2d(0, 0);
  glVertex3f(left, bottom, depth);
  glEnd();
}

}  // namespace

void AdvanceParticle(Particle& particle) {
  // The position moves with the velocity as it was before this step's pull.
  AddAndStore(particle.posX, static_cast<double>(particle.velX) * timeScale);
  AddAndStore(particle.posY, static_cast<double>(particle.velY) * timeScale);
  AddAndStore(particle.posZ, static_cast<double>(particle.velZ) * timeScale);
  AddAndStore(particle.velX, particle.pullX);
  AddAndStore(particle.velY, particle.pullY);
  AddAndStore(particle.velZ, particle.pullZ);
  AddAndStore(particle.lifetime, -static_cast<double>(particle.decay));
  // Strictly below zero: a particle that reaches exactly 0 is drawn once more, invisible.
  if (particle.lifetime < 0) RespawnParticle(particle);
}

void RespawnParticle(Particle& particle) {
  particle.lifetime = 1.0f;
  particle.decay = RandomDecay();
  particle.posX = particle.posY = particle.posZ = 0.0f;
  particle.velX =
      StoreAsFloat(RandomBelow(SpraySpread) + static_cast<double>(biasX) - SprayOffsetX);
  particle.velY =
      StoreAsFloat(RandomBelow(SpraySpread) + static_cast<double>(biasY) - SprayOffsetYZ);
  particle.velZ = StoreAsFloat(RandomBelow(SpraySpread) - SprayOffsetYZ);
  PaintWithPaletteRow(particle, paletteIndex);
}

void ParticlePass() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (Particle& particle : ParticlePool) {
    if (!particle.enabled) continue;
    DrawQuad(particle);
    AdvanceParticle(particle);
  }
}

void DrawFrame() {
  ParticlePass();
  glFlush();
}
