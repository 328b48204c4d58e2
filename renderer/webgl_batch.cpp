// The page's batch (strip_batch.h) drawn with the shader pair in one glDrawElements. The program's
// frame, 1000 four-vertex strips, is one draw, which sends WebGL the frame's positions and colours
// and, only where they changed, its texture coordinates and indices: a frame of the same strips
// with the same corners of the sprite as the one before sends only what moved. A strip's vertices
// beyond the batch's longest are left out, and said so.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "renderer/webgl_renderer.h"

namespace webgl {
namespace {

// The batch's storage, fixed in size; the state says how much of it is in use and how much of
// it WebGL holds.
renderer::BatchArrays<ByteColor> arrays;

// Clamped to 0..1 as OpenGL keeps a colour, then rounded to the nearest byte. Adding 2^23 rounds
// to a whole number and leaves it in the low bits of the float: a conversion to an integer would
// be a guarded one in wasm, for every channel of every particle.
GLubyte ColorByte(GLfloat value) {
  constexpr float RoundsToUnits = 8388608.0f;
  const float rounded = std::clamp(value, 0.0f, 1.0f) * 255.0f + RoundsToUnits;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &rounded, sizeof bits);
  return static_cast<GLubyte>(bits & 0xFF);
}

void SendState() {
  if (!state.clipMatrixSent) {
    glUniformMatrix4fv(state.shaderPair.clipMatrix, 1, GL_FALSE, ClipMatrix().data());
    state.clipMatrixSent = true;
  }
  const GLfloat texturing = state.texturing ? 1.0f : 0.0f;
  if (texturing != state.texturingSent) glUniform1f(state.shaderPair.texturing, texturing);
  state.texturingSent = texturing;
}

// Sends what `target`'s buffer does not hold of the first `count` of `array`: those from `sent`.
template <typename Value>
void SendChanged(GLenum target, const Value* array, int count, int sent) {
  if (count <= sent) return;
  glBufferSubData(target, sent * sizeof(Value), (count - sent) * sizeof(Value), array + sent);
}

// The texture points have a buffer of their own, bound only while they are sent.
void SendTexturePoints() {
  const Batch& batch = state.batch;
  if (batch.vertexCount <= batch.texturePointsSent) return;
  glBindBuffer(GL_ARRAY_BUFFER, state.texturePointBuffer);
  SendChanged(GL_ARRAY_BUFFER, arrays.texturePoints, batch.vertexCount, batch.texturePointsSent);
  glBindBuffer(GL_ARRAY_BUFFER, state.vertexBuffer);
}

// A buffer of `bytes` on the array or index target, bound there.
GLuint MakeBuffer(GLenum target, GLsizeiptr bytes, GLenum usage) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
  glBufferData(target, bytes, nullptr, usage);
  return buffer;
}

// The attribute at `location` from the array buffer bound, `components` of `type` at `offset`
// in each of its elements of `stride` bytes; bytes are taken as 0..1.
void Point(GLint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride,
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

bool MakeBatchBuffers() {
  using Vertex = renderer::StripVertex<ByteColor>;
  ShaderPair& pair = state.shaderPair;
  if (!MakeShaderPair(pair)) return false;
  state.texturePointBuffer =
      MakeBuffer(GL_ARRAY_BUFFER, sizeof arrays.texturePoints, GL_DYNAMIC_DRAW);
  Point(pair.textureCoordinate, 2, GL_FLOAT, sizeof(renderer::TexturePoint), 0);
  state.vertexBuffer = MakeBuffer(GL_ARRAY_BUFFER, sizeof arrays.vertices, GL_STREAM_DRAW);
  Point(pair.position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
  Point(pair.color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  state.indexBuffer = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, sizeof arrays.indices, GL_DYNAMIC_DRAW);
  return true;
}

void Begin(GLenum mode) {
  if (mode != GL_TRIANGLE_STRIP) {
    ReportIgnoredCall("glBegin with a primitive other than GL_TRIANGLE_STRIP");
    return;
  }
  if (!renderer::HasRoomForStrip(state.batch)) renderer::FlushBatch();
  renderer::BeginStrip(state.batch);
}

void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  state.batch.currentColor =
      ByteColor{ColorByte(red), ColorByte(green), ColorByte(blue), ColorByte(alpha)};
}

void TexCoord2d(GLdouble s, GLdouble t) {
  state.batch.currentTexturePoint =
      renderer::TexturePoint{static_cast<GLfloat>(s), static_cast<GLfloat>(t)};
}

[[gnu::always_inline]] void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (renderer::TakeVertex(state.batch, arrays, x, y, z) == renderer::VertexTaken::StripFull) {
    state.stripCut = true;
  }
}

void End() { renderer::EndStrip(state.batch); }

}  // namespace webgl

void renderer::FlushBatch() {
  using namespace webgl;
  Batch& batch = state.batch;
  if (batch.indexCount > 0 && Drawing()) {
    SendState();
    glBufferSubData(GL_ARRAY_BUFFER, 0, batch.vertexCount * sizeof arrays.vertices[0],
                    arrays.vertices);
    SendTexturePoints();
    SendChanged(GL_ELEMENT_ARRAY_BUFFER, arrays.indices, batch.indexCount, batch.indicesSent);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT, nullptr);
    MarkSent(batch);
  }
  Empty(batch);
  if (state.stripCut) ReportIgnoredCall("a triangle strip of more than 1024 vertices (its rest)");
  state.stripCut = false;
}
