// The desktop's batch (strip_batch.h) drawn in one glDrawElements from OpenGL 1.1's client-side
// vertex arrays, so that the program's frame, 1000 four-vertex strips, is one draw where OpenGL's
// own immediate mode makes 1000. What the batch does not take goes to OpenGL's own immediate
// mode: other primitives, and a strip that outgrows the batch's longest.
#include <GL/gl.h>

#include "renderer/gl11_calls.h"
#include "renderer/strip_batch.h"

namespace gl11 {
namespace {

// As the program gives it: OpenGL clamps it as it would the current colour.
struct FloatColor {
  GLfloat red, green, blue, alpha;
};

using Vertex = renderer::StripVertex<FloatColor>;

renderer::BatchArrays<FloatColor> arrays;

struct BatchState {
  // With OpenGL's current colour, white, and texture coordinate, as the program last gave them.
  renderer::StripBatch<FloatColor> batch{FloatColor{1, 1, 1, 1}};
  // Whether strips are kept at all (SetBatching).
  bool batching = true;
  // Whether OpenGL's own current colour and texture coordinate may differ from the batch's (one
  // kept back from it, or a draw of the arrays, after which OpenGL's are undefined).
  bool currentHeldBack = false;
  // Whether the calls between glBegin and glEnd go to OpenGL's own immediate mode.
  bool passingOn = false;
};

BatchState state;

void HandOnCurrent() {
  const FloatColor& color = state.batch.currentColor;
  glColor4f(color.red, color.green, color.blue, color.alpha);
  glTexCoord2f(state.batch.currentTexturePoint.s, state.batch.currentTexturePoint.t);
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
  const int start = state.batch.stripStart;
  const int count = renderer::DropStrip(state.batch);
  renderer::FlushBatch();
  PassOnBegin(GL_TRIANGLE_STRIP);
  for (int i = start; i < start + count; ++i) {
    const FloatColor& color = arrays.vertices[i].color;
    glColor4f(color.red, color.green, color.blue, color.alpha);
    glTexCoord2f(arrays.texturePoints[i].s, arrays.texturePoints[i].t);
    glVertex3f(arrays.vertices[i].x, arrays.vertices[i].y, arrays.vertices[i].z);
  }
  HandOnCurrent();
}

}  // namespace

void SetBatching(bool batching) {
  renderer::FlushBatch();
  state.batching = batching;
}

void Begin(GLenum mode) {
  if (mode != GL_TRIANGLE_STRIP || !state.batching) {
    renderer::FlushBatch();
    PassOnBegin(mode);
    return;
  }
  if (!renderer::HasRoomForStrip(state.batch)) renderer::FlushBatch();
  renderer::BeginStrip(state.batch);
}

void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  state.batch.currentColor = FloatColor{red, green, blue, alpha};
  if (state.passingOn || !state.batching) {
    glColor4f(red, green, blue, alpha);
  } else {
    state.currentHeldBack = true;
  }
}

void TexCoord2d(GLdouble s, GLdouble t) {
  state.batch.currentTexturePoint =
      renderer::TexturePoint{static_cast<GLfloat>(s), static_cast<GLfloat>(t)};
  if (state.passingOn || !state.batching) {
    glTexCoord2d(s, t);
  } else {
    state.currentHeldBack = true;
  }
}

void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (state.passingOn) {
    glVertex3f(x, y, z);
  } else if (renderer::TakeVertex(state.batch, arrays, x, y, z) ==
             renderer::VertexTaken::StripFull) {
    PassOnKeptStrip();
    glVertex3f(x, y, z);
  }
}

void End() {
  if (state.passingOn) glEnd();
  state.passingOn = false;
  renderer::EndStrip(state.batch);
}

}  // namespace gl11

// The client arrays are switched on for the draw and off after it, as the program's own calls
// find them.
void renderer::FlushBatch() {
  using namespace gl11;
  StripBatch<FloatColor>& batch = state.batch;
  if (batch.indexCount > 0) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &arrays.vertices[0].x);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex), &arrays.vertices[0].color);
    glTexCoordPointer(2, GL_FLOAT, sizeof(TexturePoint), arrays.texturePoints);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT, arrays.indices);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    state.currentHeldBack = true;
  }
  Empty(batch);
}
