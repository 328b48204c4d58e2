// The render state: set once, in force for the whole run (and set again on a context given back
// after a loss, which a web page can suffer). The depth test stays off: with additive
// blending the order in which the quads land does not change the picture.
#include "graphics/render_state.h"

#include "engine/engine_state.h"
#include "graphics/particle_texture.h"

namespace {

void SetRenderState(const RenderWindow& window) {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, window.textureName);
  glShadeModel(GL_SMOOTH);
  glClearColor(0, 0, 0, 1);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

}  // namespace

bool PrepareRenderState(RenderWindow& window) {
  if (!BuildParticleTexture(window)) return false;
  SetRenderState(window);
  SeedParticlePool();
  return true;
}

bool RestoreRenderState(RenderWindow& window) {
  if (!BuildParticleTexture(window)) return false;
  SetRenderState(window);
  return true;
}
