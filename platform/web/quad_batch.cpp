// Immediate mode in the page: four-vertex triangle strips kept as quads and drawn together in one
// glDrawElements; anything else handed to the emulation's own glBegin and glEnd. The buffers are
// fixed in size and live for the whole run: a frame allocates nothing.
#define PARTICLES_WEBGL_CALLS
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/web/webgl_calls.h"

namespace webgl {
namespace {

struct Vertex {
  GLfloat x, y, z;
  GLfloat s, t;
  GLfloat red, green, blue, alpha;
};

constexpr int QuadVertices = 4;
constexpr int QuadIndices = 6;
// A whole frame of the program's 1000 particles in one draw; more quads make more draws.
constexpr int BatchQuads = 1024;
// Strip vertices 0 1 2 3 as the two triangles the strip makes, in its own vertex order: (0 1 2)
// and, the second turned as a strip turns every other triangle, (2 1 3).
constexpr std::array<std::uint16_t, QuadIndices> StripAsTriangles = {0, 1, 2, 2, 1, 3};

std::array<Vertex, BatchQuads * QuadVertices> batchVertices;
const std::array<std::uint16_t, BatchQuads* QuadIndices> batchIndices = [] {
  std::array<std::uint16_t, BatchQuads * QuadIndices> indices{};
  for (int quad = 0; quad < BatchQuads; ++quad) {
    for (int i = 0; i < QuadIndices; ++i) {
      indices[quad * QuadIndices + i] =
          static_cast<std::uint16_t>(quad * QuadVertices + StripAsTriangles[i]);
    }
  }
  return indices;
}();
int batchedQuads = 0;
bool batching = true;

// The primitive between glBegin and glEnd, while it may still become a quad of the batch.
enum class Primitive { None, Kept, Passed };
Primitive primitive = Primitive::None;
std::array<Vertex, QuadVertices> keptVertices;
int keptCount = 0;

// The current colour and texture coordinate, as OpenGL keeps them.
Vertex current{0, 0, 0, 0, 0, 1, 1, 1, 1};

GLfloat Clamped(GLfloat value) { return std::clamp(value, 0.0f, 1.0f); }

// Hands the primitive begun so far to the emulation, from its glBegin on.
void PassOn(GLenum mode) {
  FlushBatch();
  primitive = Primitive::Passed;
  glColor4f(current.red, current.green, current.blue, current.alpha);
  glBegin(mode);
  for (int i = 0; i < keptCount; ++i) {
    const Vertex& vertex = keptVertices[i];
    glColor4f(vertex.red, vertex.green, vertex.blue, vertex.alpha);
    glTexCoord2f(vertex.s, vertex.t);
    glVertex3f(vertex.x, vertex.y, vertex.z);
  }
}

}  // namespace

void Begin(GLenum mode) {
  keptCount = 0;
  primitive = Primitive::None;
  if (!ContextIsCurrent()) return;
  if (batching && mode == GL_TRIANGLE_STRIP) {
    primitive = Primitive::Kept;
  } else {
    PassOn(mode);
  }
}

void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  current.red = Clamped(red);
  current.green = Clamped(green);
  current.blue = Clamped(blue);
  current.alpha = Clamped(alpha);
  if (primitive == Primitive::Passed) glColor4f(red, green, blue, alpha);
}

void TexCoord2f(GLfloat s, GLfloat t) {
  current.s = s;
  current.t = t;
  if (primitive == Primitive::Passed) glTexCoord2f(s, t);
}

void TexCoord2d(GLdouble s, GLdouble t) {
  TexCoord2f(static_cast<GLfloat>(s), static_cast<GLfloat>(t));
}

void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (primitive == Primitive::Kept && keptCount == QuadVertices) PassOn(GL_TRIANGLE_STRIP);
  if (primitive == Primitive::Passed) {
    glVertex3f(x, y, z);
  } else if (primitive == Primitive::Kept) {
    Vertex& vertex = keptVertices[keptCount++];
    vertex = current;
    vertex.x = x;
    vertex.y = y;
    vertex.z = z;
  }
}

void End() {
  if (primitive == Primitive::Kept && keptCount < QuadVertices) PassOn(GL_TRIANGLE_STRIP);
  if (primitive == Primitive::Passed) {
    glEnd();
  } else if (primitive == Primitive::Kept) {
    std::copy(keptVertices.begin(), keptVertices.end(),
              batchVertices.begin() + batchedQuads * QuadVertices);
    if (++batchedQuads == BatchQuads) FlushBatch();
  }
  primitive = Primitive::None;
  keptCount = 0;
}

void FlushBatch() {
  if (batchedQuads == 0) return;
  if (!ContextIsCurrent()) {  // the context went before its quads were drawn
    batchedQuads = 0;
    return;
  }
  const GLsizei stride = sizeof(Vertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, stride, &batchVertices[0].x);
  glTexCoordPointer(2, GL_FLOAT, stride, &batchVertices[0].s);
  glColorPointer(4, GL_FLOAT, stride, &batchVertices[0].red);
  glDrawElements(GL_TRIANGLES, batchedQuads * QuadIndices, GL_UNSIGNED_SHORT, batchIndices.data());
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  batchedQuads = 0;
}

void SetBatching(bool on) {
  FlushBatch();
  batching = on;
}

}  // namespace webgl
