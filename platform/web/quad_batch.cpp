// Immediate mode in the page: each triangle strip between glBegin and glEnd is kept as its
// triangles, and everything kept is drawn with the shader pair in one glDrawElements from one
// vertex buffer. The program's frame, 1000 four-vertex strips, is one draw, which sends WebGL the
// frame's vertices and, only where they changed, its indices. The arrays are fixed in size and
// live for the whole run: a frame allocates nothing.
#include <algorithm>
#include <cstdint>

#include "platform/web/webgl_renderer.h"
#include "platform/web/webgl_shader_pair.h"

namespace webgl {
namespace {

struct Vertex {
  GLfloat x, y, z;
  GLfloat s, t;
  GLfloat red, green, blue, alpha;
};

// A whole frame of the program's 1000 particles in one draw; more makes more draws.
constexpr int BatchVertices = 4096;
// Four-vertex strips, two triangles each, fill both arrays at once.
constexpr int BatchIndices = BatchVertices * 3 / 2;

Vertex vertices[BatchVertices];
std::uint16_t indices[BatchIndices];
int vertexCount = 0;
int indexCount = 0;

// The strip between glBegin and glEnd: its first vertex in `vertices`; none outside.
bool inStrip = false;
int stripStart = 0;

// The current colour and texture coordinate, as OpenGL keeps them.
Vertex current{0, 0, 0, 0, 0, 1, 1, 1, 1};

ShaderPair shaderPair;
GLuint vertexBuffer = 0;
GLuint indexBuffer = 0;

// How many of `indices` the index buffer holds as they are now: a frame of the same strips as the
// one before sends none again.
int indicesSent = 0;
// The texturing switch as the shader pair last had it; none before the first draw.
GLfloat texturingSent = -1;

GLfloat Clamped(GLfloat value) { return std::clamp(value, 0.0f, 1.0f); }

void PutIndex(int vertex) {
  const auto index = static_cast<std::uint16_t>(vertex);
  if (indexCount < indicesSent && indices[indexCount] != index) indicesSent = indexCount;
  indices[indexCount++] = index;
}

// The strip's triangle ending at `vertex`, turned as a strip turns every other triangle, so
// that all of them face one way: (0 1 2), (2 1 3), (2 3 4), ...
void KeepTriangleEndingAt(int vertex) {
  const bool odd = (vertex - stripStart) % 2 == 1;
  PutIndex(odd ? vertex - 2 : vertex - 1);
  PutIndex(odd ? vertex - 1 : vertex - 2);
  PutIndex(vertex);
}

void SendState() {
  Matrix clipMatrix;
  if (TakeChangedClipMatrix(clipMatrix)) {
    glUniformMatrix4fv(shaderPair.clipMatrix, 1, GL_FALSE, clipMatrix.data());
  }
  const GLfloat texturing = Texturing() ? 1.0f : 0.0f;
  if (texturing != texturingSent) glUniform1f(shaderPair.texturing, texturing);
  texturingSent = texturing;
}

void SendIndices() {
  if (indexCount <= indicesSent) return;
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, indicesSent * sizeof indices[0],
                  (indexCount - indicesSent) * sizeof indices[0], indices + indicesSent);
  indicesSent = indexCount;
}

void Point(GLint location, GLint components, const GLfloat* first) {
  const auto offset =
      reinterpret_cast<const char*>(first) - reinterpret_cast<const char*>(vertices);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

bool StartBatchOnCurrentContext() {
  vertexCount = indexCount = indicesSent = 0;
  texturingSent = -1;
  inStrip = false;
  current = Vertex{0, 0, 0, 0, 0, 1, 1, 1, 1};
  if (!MakeShaderPair(shaderPair)) return false;
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, nullptr, GL_STREAM_DRAW);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, nullptr, GL_DYNAMIC_DRAW);
  Point(shaderPair.position, 3, &vertices[0].x);
  Point(shaderPair.textureCoordinate, 2, &vertices[0].s);
  Point(shaderPair.color, 4, &vertices[0].red);
  return true;
}

void Begin(GLenum mode) {
  if (mode != GL_TRIANGLE_STRIP) {
    ReportIgnoredCall("glBegin with a primitive other than GL_TRIANGLE_STRIP");
    return;
  }
  inStrip = true;
  stripStart = vertexCount;
}

void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  current.red = Clamped(red);
  current.green = Clamped(green);
  current.blue = Clamped(blue);
  current.alpha = Clamped(alpha);
}

void TexCoord2d(GLdouble s, GLdouble t) {
  current.s = static_cast<GLfloat>(s);
  current.t = static_cast<GLfloat>(t);
}

void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (!inStrip) return;  // OpenGL leaves a vertex outside glBegin and glEnd undefined
  if (vertexCount == BatchVertices || indexCount + 3 > BatchIndices) {
    // Full: what came before the strip is drawn, and the strip goes on from the start.
    const int kept = vertexCount - stripStart;
    if (kept == BatchVertices) {
      ReportIgnoredCall("a triangle strip of more than 4096 vertices (its rest)");
      return;
    }
    vertexCount = stripStart;
    indexCount -= std::max(kept - 2, 0) * 3;
    FlushBatch();
    std::copy(vertices + stripStart, vertices + stripStart + kept, vertices);
    stripStart = 0;
    vertexCount = kept;
    for (int vertex = 2; vertex < kept; ++vertex) KeepTriangleEndingAt(vertex);
  }
  Vertex& vertex = vertices[vertexCount];
  vertex = current;
  vertex.x = x;
  vertex.y = y;
  vertex.z = z;
  if (vertexCount - stripStart >= 2) KeepTriangleEndingAt(vertexCount);
  ++vertexCount;
}

void End() { inStrip = false; }

// Called between glBegin and glEnd only when the batch is full, with the strip put aside.
void FlushBatch() {
  if (indexCount > 0 && Drawing()) {
    SendState();
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexCount * sizeof(Vertex), vertices);
    SendIndices();
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  vertexCount = indexCount = 0;
}

}  // namespace webgl
