// The one-array workload: the pool's quads as one array of triangles drawn from client memory in
// one call, the desktop's reference for the program's frame.
#include <vector>

#include "bench/frame_workloads.h"
#include "bench/quad_array.h"
#include "common/gl_api.h"

namespace frame_workloads {
namespace {

std::vector<QuadVertex> vertices;

}  // namespace

void StartBatched() {
  FillQuadArray(vertices);
  PointArraysAt(vertices);
}

void Batched() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glFlush();
  Present();
}

void FinishBatched() { DisableArrays(); }

}  // namespace frame_workloads
