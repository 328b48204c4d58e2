// The one-array workload: the pool's quads as one array of triangles (texture coordinate, colour,
// position), drawn from client memory in one call, the desktop's reference for the program's frame.
#include <vector>

#include "bench/frame_workloads.h"
#include "common/gl_api.h"
#include "engine/engine_state.h"

namespace frame_workloads {
namespace {

struct Vertex {
  float s, t;
  float r, g, b, a;
  float x, y, z;
};
std::vector<Vertex> vertices;

}  // namespace

void StartBatched() {
  vertices.clear();
  for (const Particle& p : ParticlePool) {
    const float z = p.posZ + viewDepth;
    const Vertex corners[4] = {
        {1, 1, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX + 0.5f, p.posY + 0.5f, z},
        {0, 1, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX - 0.5f, p.posY + 0.5f, z},
        {1, 0, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX + 0.5f, p.posY - 0.5f, z},
        {0, 0, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX - 0.5f, p.posY - 0.5f, z}};
    for (int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[corner]);
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].s);
  glColorPointer(4, GL_FLOAT, sizeof(Vertex), &vertices[0].r);
  glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
}

void Batched() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glFlush();
  Present();
}

void FinishBatched() {
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}

}  // namespace frame_workloads
