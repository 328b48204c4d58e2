// The pool's quads as one client-side array of triangles, and OpenGL 1.1's arrays pointed at it.
#include "bench/quad_array.h"

// Straight to the system's OpenGL: this is the peer's drawing as much as the benchmark's.
#include <GL/gl.h>

#include "engine/engine_state.h"

namespace {

constexpr float HalfSize = 0.5f;  // world units, as the frame pass's squares

}  // namespace

void FillQuadArray(std::vector<QuadVertex>& vertices) {
  vertices.clear();
  for (const Particle& p : ParticlePool) {
    const float z = p.posZ + viewDepth;
    const float left = p.posX - HalfSize, right = p.posX + HalfSize;
    const float bottom = p.posY - HalfSize, top = p.posY + HalfSize;
    const QuadVertex corners[4] = {
        {1, 1, p.colorR, p.colorG, p.colorB, p.lifetime, right, top, z},
        {0, 1, p.colorR, p.colorG, p.colorB, p.lifetime, left, top, z},
        {1, 0, p.colorR, p.colorG, p.colorB, p.lifetime, right, bottom, z},
        {0, 0, p.colorR, p.colorG, p.colorB, p.lifetime, left, bottom, z}};
    for (int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[corner]);
  }
}

void PointArraysAt(const std::vector<QuadVertex>& vertices) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &vertices[0].s);
  glColorPointer(4, GL_FLOAT, sizeof(QuadVertex), &vertices[0].r);
  glVertexPointer(3, GL_FLOAT, sizeof(QuadVertex), &vertices[0].x);
}

void DisableArrays() {
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}
