// The renderer's two matrices, as OpenGL 1.1 keeps them: column by column, in double precision,
// each replaced by glLoadIdentity and multiplied by gluPerspective's perspective; the shader pair
// takes their product in single precision, as OpenGL's vertex transform works.
#include <cmath>

#include "renderer/webgl_renderer.h"

namespace webgl {
namespace {

constexpr double RadiansPerDegree = 3.14159265358979323846 / 180;

// left x right: each column of the product is `left` applied to that column of `right`.
WideMatrix Product(const WideMatrix& left, const WideMatrix& right) {
  WideMatrix product{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      for (int k = 0; k < 4; ++k)
        product[column * 4 + row] += left[k * 4 + row] * right[column * 4 + k];
    }
  }
  return product;
}

// A change to the current matrix: the kept primitives are drawn with the matrix they were made
// under first.
WideMatrix* Changing() {
  if (!Drawing()) return nullptr;
  renderer::FlushBatch();
  state.clipMatrixSent = false;
  return state.matrixMode == GL_PROJECTION ? &state.projection : &state.modelview;
}

}  // namespace

void MatrixMode(GLenum mode) {
  if (!Drawing()) return;
  if (mode == GL_PROJECTION || mode == GL_MODELVIEW) {
    state.matrixMode = mode;
  } else {
    ReportIgnoredCall("glMatrixMode with a matrix other than GL_PROJECTION or GL_MODELVIEW");
  }
}

void LoadIdentity() {
  if (WideMatrix* matrix = Changing()) *matrix = Identity;
}

// The perspective of a field of view `fieldOfViewY` degrees high, seen from the origin down the
// negative z axis. Where it has no matrix (no height to the view, no aspect ratio, the two planes
// at one depth), the current matrix stays as it is.
void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble near, GLdouble far) {
  const double halfAngle = fieldOfViewY / 2 * RadiansPerDegree;
  const double depth = far - near;
  if (std::sin(halfAngle) == 0 || aspect == 0 || depth == 0) return;
  WideMatrix* matrix = Changing();
  if (matrix == nullptr) return;
  const double focal = std::cos(halfAngle) / std::sin(halfAngle);
  WideMatrix perspective{};
  perspective[0] = focal / aspect;
  perspective[5] = focal;
  perspective[10] = -(far + near) / depth;
  perspective[11] = -1;
  perspective[14] = -2 * near * far / depth;
  *matrix = Product(*matrix, perspective);
}

std::array<GLfloat, 16> ClipMatrix() {
  const WideMatrix product = Product(state.projection, state.modelview);
  std::array<GLfloat, 16> clipMatrix;
  for (int i = 0; i < 16; ++i) clipMatrix[i] = static_cast<GLfloat>(product[i]);
  return clipMatrix;
}

}  // namespace webgl
