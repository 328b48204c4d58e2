// Immediate mode in the page: each triangle strip between glBegin and glEnd is kept as its
// triangles, and everything kept is drawn with the shader pair in one glDrawElements. The
// program's frame, 1000 four-vertex strips, is one draw, which sends WebGL the frame's positions
// and colours and, only where they changed, its texture coordinates and indices: a frame of the
// same strips with the same corners of the sprite as the one before sends only what moved. The
// arrays are fixed in size and live for the whole run: a frame allocates nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "renderer/strip_order.h"
#include "renderer/webgl_renderer.h"

namespace webgl {
namespace {

// As bytes, as the buffer holds them: one comparison of the pair.
bool operator!=(const TexturePoint& one, const TexturePoint& other) {
  return std::memcmp(&one, &other, sizeof other) != 0;
}

// The longest strip drawn whole; the rest of a longer one is left out, and said so.
constexpr int LongestStrip = 1024;
// A strip starts in the batch while it keeps at most 4096 vertices, so that it always has room:
// a whole frame of the program's 1000 particles is one draw, and more makes more draws.
constexpr int BatchVertices = 4096 + LongestStrip;
// Room for the triangles of strips of every length filling the batch.
constexpr int BatchIndices = (BatchVertices - 2) * 3;

// The batch's storage, fixed in size; the state says how much of it is in use and how much of
// it WebGL holds.
Vertex vertices[BatchVertices];
TexturePoint texturePoints[BatchVertices];
std::uint16_t indices[BatchIndices];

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

// Puts `value` at `array[at]`, where its buffer holds the first `sent` as they were.
template <typename Value>
void Keep(Value* array, int at, const Value& value, int& sent) {
  if (at < sent && array[at] != value) sent = at;
  array[at] = value;
}

void PutIndex(int vertex) {
  Keep(indices, state.indexCount++, static_cast<std::uint16_t>(vertex), state.indicesSent);
}

// The strip's triangle ending at `vertex`, as OpenGL makes it (strip_order.h).
void KeepTriangleEndingAt(int vertex) {
  const int start = state.stripStart;
  const renderer::StripTriangle triangle = renderer::TriangleEndingAt(vertex - start);
  PutIndex(start + triangle.first);
  PutIndex(start + triangle.second);
  PutIndex(vertex);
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

// Sends what `buffer` does not hold of the first `count` of `array`.
template <typename Value>
void SendChanged(GLenum target, const Value* array, int count, int& sent) {
  if (count <= sent) return;
  glBufferSubData(target, sent * sizeof(Value), (count - sent) * sizeof(Value), array + sent);
  sent = count;
}

// The texture points have a buffer of their own, bound only while they are sent.
void SendTexturePoints() {
  if (state.vertexCount <= state.texturePointsSent) return;
  glBindBuffer(GL_ARRAY_BUFFER, state.texturePointBuffer);
  SendChanged(GL_ARRAY_BUFFER, texturePoints, state.vertexCount, state.texturePointsSent);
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
  ShaderPair& pair = state.shaderPair;
  if (!MakeShaderPair(pair)) return false;
  state.texturePointBuffer = MakeBuffer(GL_ARRAY_BUFFER, sizeof texturePoints, GL_DYNAMIC_DRAW);
  Point(pair.textureCoordinate, 2, GL_FLOAT, sizeof(TexturePoint), 0);
  state.vertexBuffer = MakeBuffer(GL_ARRAY_BUFFER, sizeof vertices, GL_STREAM_DRAW);
  Point(pair.position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
  Point(pair.color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, red));
  state.indexBuffer = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, GL_DYNAMIC_DRAW);
  return true;
}

void Begin(GLenum mode) {
  if (mode != GL_TRIANGLE_STRIP) {
    ReportIgnoredCall("glBegin with a primitive other than GL_TRIANGLE_STRIP");
    return;
  }
  if (state.vertexCount > BatchVertices - LongestStrip) FlushBatch();
  state.inStrip = true;
  state.stripStart = state.vertexCount;
}

void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  Vertex& current = state.currentColor;
  current.red = ColorByte(red);
  current.green = ColorByte(green);
  current.blue = ColorByte(blue);
  current.alpha = ColorByte(alpha);
}

void TexCoord2d(GLdouble s, GLdouble t) {
  state.currentTexturePoint = TexturePoint{static_cast<GLfloat>(s), static_cast<GLfloat>(t)};
}

// Calls nothing: a call that may change the batch, even one never made, would have the frame
// pass read and write the batch's counts in memory at every vertex, not once a strip.
[[gnu::always_inline]] void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (!state.inStrip) return;  // OpenGL leaves a vertex outside glBegin and glEnd undefined
  const int at = state.vertexCount;
  if (at - state.stripStart == LongestStrip) {
    state.stripCut = true;
    return;
  }
  Vertex& vertex = vertices[at];
  vertex = state.currentColor;
  vertex.x = x;
  vertex.y = y;
  vertex.z = z;
  Keep(texturePoints, at, state.currentTexturePoint, state.texturePointsSent);
  if (at - state.stripStart >= 2) KeepTriangleEndingAt(at);
  state.vertexCount = at + 1;
}

void End() { state.inStrip = false; }

void FlushBatch() {
  if (state.indexCount > 0 && Drawing()) {
    SendState();
    glBufferSubData(GL_ARRAY_BUFFER, 0, state.vertexCount * sizeof(Vertex), vertices);
    SendTexturePoints();
    SendChanged(GL_ELEMENT_ARRAY_BUFFER, indices, state.indexCount, state.indicesSent);
    glDrawElements(GL_TRIANGLES, state.indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  state.vertexCount = state.indexCount = state.stripStart = 0;
  if (state.stripCut) ReportIgnoredCall("a triangle strip of more than 1024 vertices (its rest)");
  state.stripCut = false;
}

}  // namespace webgl
