// The perspective projection and viewport.
#include "graphics/projection.h"

#include "common/gl_api.h"

namespace {

constexpr double FieldOfViewDegrees = 45.0;
constexpr float NearPlane = 0.1f;  // single precision: 0.10000000149011612 as passed
constexpr double FarPlane = 200.0;

}  // namespace

void SetProjection(int width, int height) {
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Both sizes become 32-bit floats; their quotient is passed at double precision.
  const double aspect = static_cast<double>(static_cast<float>(width)) / static_cast<float>(height);
  gluPerspective(FieldOfViewDegrees, aspect, NearPlane, FarPlane);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
