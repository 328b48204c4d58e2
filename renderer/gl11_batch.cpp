// Immediate mode on the desktop: each triangle strip between glBegin and glEnd is kept as its
// triangles, and everything kept is drawn in one glDrawElements from client-side vertex arrays,
// so that the program's frame, 1000 four-vertex strips, is one draw where OpenGL's own immediate
// mode makes 1000. The arrays are fixed in size and live for the whole run: a frame allocates
// nothing. What the batch does not take goes to OpenGL's own immediate mode.
#include <GL/gl.h>

#include <cstdint>

#include "renderer/gl11_calls.h"
#include "renderer/strip_order.h"

namespace gl11 {
namespace {

struct Color {
  GLfloat red, green, blue, alpha;
};

struct TexturePoint {
  GLfloat s, t;
};

struct Vertex {
  GLfloat x, y, z;
  Color color;
  TexturePoint texturePoint;
};

// The strips a batch takes whole: the longest; a longer one goes to OpenGL's immediate mode.
constexpr int LongestStrip = 1024;
// A strip starts in the batch while it keeps at most 4096 vertices, so that it always has room:
// a whole frame of the program's 1000 particles is one draw, and more makes more draws.
constexpr int BatchVertices = 4096 + LongestStrip;
constexpr int BatchIndices = (BatchVertices - 2) * 3;

// The batch's storage; the state says how much of it is in use.
Vertex vertices[BatchVertices];
std::uint16_t indices[BatchIndices];

struct BatchState {
  // Whether strips are kept at all (SetBatching).
  bool batching = true;
  // The current colour and texture coordinate, as the program last gave them, and whether
  // OpenGL's own may differ (one kept back from it, or a draw of the arrays, after which OpenGL's
  // are undefined).
  Color currentColor{1, 1, 1, 1};
  TexturePoint currentTexturePoint{0, 0};
  bool currentHeldBack = false;
  // How much of the arrays is in use; the strip being kept (its first vertex), if any; whether
  // the calls between glBegin and glEnd go to OpenGL's own immediate mode.
  int vertexCount = 0;
  int indexCount = 0;
  bool inStrip = false;
  int stripStart = 0;
  bool passingOn = false;
};

BatchState state;

void HandOnCurrent() {
  const Color& color = state.currentColor;
  glColor4f(color.red, color.green, color.blue, color.alpha);
  glTexCoord2f(state.currentTexturePoint.s, state.currentTexturePoint.t);
  state.currentHeldBack = false;
}

// OpenGL's own immediate mode from here to glEnd, with the current colour and texture coordinate.
void PassOnBegin(GLenum mode) {
  state.passingOn = true;
  if (state.currentHeldBack) HandOnCurrent();
  glBegin(mode);
}

// A strip that outgrew the batch: what is kept of it goes to OpenGL's immediate mode, which takes
// the rest as it comes.
void PassOnKeptStrip() {
  const int start = state.stripStart;
  const int count = state.vertexCount - start;
  state.vertexCount = start;
  state.indexCount -= (count - 2) * 3;
  state.inStrip = false;
  FlushBatch();
  PassOnBegin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < count; ++i) {
    const Vertex& vertex = vertices[start + i];
    glColor4f(vertex.color.red, vertex.color.green, vertex.color.blue, vertex.color.alpha);
    glTexCoord2f(vertex.texturePoint.s, vertex.texturePoint.t);
    glVertex3f(vertex.x, vertex.y, vertex.z);
  }
  HandOnCurrent();
}

}  // namespace

void SetBatching(bool batching) {
  FlushBatch();
  state.batching = batching;
}

void Begin(GLenum mode) {
  if (mode != GL_TRIANGLE_STRIP || !state.batching) {
    FlushBatch();
    PassOnBegin(mode);
    return;
  }
  if (state.vertexCount > BatchVertices - LongestStrip) FlushBatch();
  state.inStrip = true;
  state.stripStart = state.vertexCount;
}

void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  state.currentColor = Color{red, green, blue, alpha};
  if (state.passingOn || !state.batching) {
    glColor4f(red, green, blue, alpha);
  } else {
    state.currentHeldBack = true;
  }
}

void TexCoord2d(GLdouble s, GLdouble t) {
  state.currentTexturePoint = TexturePoint{static_cast<GLfloat>(s), static_cast<GLfloat>(t)};
  if (state.passingOn || !state.batching) {
    glTexCoord2d(s, t);
  } else {
    state.currentHeldBack = true;
  }
}

void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (state.passingOn) {
    glVertex3f(x, y, z);
    return;
  }
  if (!state.inStrip) return;  // OpenGL leaves a vertex outside glBegin and glEnd undefined
  const int at = state.vertexCount;
  if (at - state.stripStart == LongestStrip) {
    PassOnKeptStrip();
    glVertex3f(x, y, z);
    return;
  }
  vertices[at] = Vertex{x, y, z, state.currentColor, state.currentTexturePoint};
  if (at - state.stripStart >= 2) {
    const int start = state.stripStart;
    const renderer::StripTriangle triangle = renderer::TriangleEndingAt(at - start);
    indices[state.indexCount++] = static_cast<std::uint16_t>(start + triangle.first);
    indices[state.indexCount++] = static_cast<std::uint16_t>(start + triangle.second);
    indices[state.indexCount++] = static_cast<std::uint16_t>(at);
  }
  state.vertexCount = at + 1;
}

void End() {
  if (state.passingOn) glEnd();
  state.passingOn = state.inStrip = false;
}

// The client arrays are switched on for the draw and off after it, as the program's own calls
// find them.
void FlushBatch() {
  if (state.indexCount > 0) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex), &vertices[0].color);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].texturePoint);
    glDrawElements(GL_TRIANGLES, state.indexCount, GL_UNSIGNED_SHORT, indices);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    state.currentHeldBack = true;
  }
  state.vertexCount = state.indexCount = state.stripStart = 0;
}

}  // namespace gl11
