// The desktop's references for the program's frame: the frame with its strips in OpenGL's own
// immediate mode, and the pool's quads as one array of triangles drawn from client memory in one
// call.
#include <vector>

#include "bench/frame_workloads.h"
#include "bench/quad_array.h"
#include "common/gl_api.h"
#include "renderer/gl11_calls.h"

namespace frame_workloads {
namespace {

std::vector<QuadVertex> vertices;

}  // namespace

void ProgramInImmediateMode() {
  gl11::SetBatching(false);
  Program();
  gl11::SetBatching(true);
}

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
