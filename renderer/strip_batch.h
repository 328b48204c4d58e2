// The batch that both renderers draw from, the page's over WebGL and the desktop's over OpenGL
// 1.1's vertex arrays: the immediate-mode triangle strips between glBegin and glEnd gathered as
// their triangles, in OpenGL's order (strip_order.h), into arrays fixed in size that live for the
// whole run, so that a frame allocates nothing and its 1000 four-vertex strips are one
// glDrawElements. Each renderer gives the colour as its draw takes it (the page a byte a channel,
// as its drawing buffer keeps it; the desktop as given, for OpenGL to clamp), and draws the batch
// its own way (FlushBatch).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "renderer/strip_order.h"

namespace renderer {

// The longest strip a batch takes whole; what a renderer does with a longer one is its own.
constexpr int LongestStrip = 1024;
// A strip starts in the batch while it keeps at most 4096 vertices, so that it always has room:
// a whole frame of the program's 1000 particles is one draw, and more makes more draws.
constexpr int BatchVertices = 4096 + LongestStrip;
// Room for the triangles of strips of every length filling the batch.
constexpr int BatchIndices = (BatchVertices - 2) * 3;

struct TexturePoint {
  float s, t;
};

// What changes from frame to frame: the position, and the colour in the renderer's form.
template <typename Color>
struct StripVertex {
  float x, y, z;
  Color color;
};

// The batch's storage. The texture points are apart from the vertices: the particles' strips
// repeat the same four corners of the sprite, so that a renderer that keeps them on the other
// side (the page's buffers) sends them again only where they changed.
template <typename Color>
struct BatchArrays {
  StripVertex<Color> vertices[BatchVertices];
  TexturePoint texturePoints[BatchVertices];
  std::uint16_t indices[BatchIndices];
};

template <typename Color>
struct StripBatch {
  // OpenGL's current colour and texture coordinate, as the program last gave them.
  Color currentColor;
  TexturePoint currentTexturePoint{0, 0};
  // How much of the arrays is in use, and the strip between glBegin and glEnd (its first vertex;
  // none outside).
  int vertexCount = 0;
  int indexCount = 0;
  bool inStrip = false;
  int stripStart = 0;
  // How many of the texture points and indices are the same as when the renderer last said it
  // sent them (MarkSent): none, for a renderer that never does.
  int texturePointsSent = 0;
  int indicesSent = 0;
};

// glBegin(GL_TRIANGLE_STRIP): false when the batch must be drawn first, to have room for a whole
// strip.
template <typename Color>
bool HasRoomForStrip(const StripBatch<Color>& batch) {
  return batch.vertexCount <= BatchVertices - LongestStrip;
}

template <typename Color>
void BeginStrip(StripBatch<Color>& batch) {
  batch.inStrip = true;
  batch.stripStart = batch.vertexCount;
}

enum class VertexTaken { Kept, OutsideStrip, StripFull };

// Puts `value` at `array[at]`, where the first `sent` are as the renderer last sent them. Compared
// as bytes: one comparison of a pair of floats.
template <typename Value>
void Keep(Value* array, int at, const Value& value, int& sent) {
  if (at < sent && std::memcmp(&array[at], &value, sizeof value) != 0) sent = at;
  array[at] = value;
}

// glVertex3f: the strip's next vertex kept, with the current colour and texture coordinate, and
// the triangle it ends. Nothing is kept outside a strip (OpenGL leaves such a vertex undefined),
// nor beyond a strip's LongestStrip vertices, which is the renderer's to handle. Inline whole:
// a call here, even one never made, would have the frame pass read and write the batch's counts in
// memory at every vertex, not once a strip.
template <typename Color>
[[gnu::always_inline]] inline VertexTaken TakeVertex(StripBatch<Color>& batch,
                                                     BatchArrays<Color>& arrays, float x, float y,
                                                     float z) {
  if (!batch.inStrip) return VertexTaken::OutsideStrip;
  const int at = batch.vertexCount;
  const int start = batch.stripStart;
  if (at - start == LongestStrip) return VertexTaken::StripFull;
  arrays.vertices[at] = StripVertex<Color>{x, y, z, batch.currentColor};
  Keep(arrays.texturePoints, at, batch.currentTexturePoint, batch.texturePointsSent);
  if (at - start >= 2) {
    const StripTriangle triangle = TriangleEndingAt(at - start);
    for (const int vertex : {start + triangle.first, start + triangle.second, at}) {
      Keep(arrays.indices, batch.indexCount++, static_cast<std::uint16_t>(vertex),
           batch.indicesSent);
    }
  }
  batch.vertexCount = at + 1;
  return VertexTaken::Kept;
}

template <typename Color>
void EndStrip(StripBatch<Color>& batch) {
  batch.inStrip = false;
}

// The strip being kept, taken out of the batch: how many vertices it had, from its first at
// `stripStart`.
template <typename Color>
int DropStrip(StripBatch<Color>& batch) {
  const int count = batch.vertexCount - batch.stripStart;
  batch.vertexCount = batch.stripStart;
  if (count > 2) batch.indexCount -= (count - 2) * 3;
  batch.inStrip = false;
  return count;
}

// The renderer holds the batch's texture points and indices as they are now (and those beyond
// them as they were).
template <typename Color>
void MarkSent(StripBatch<Color>& batch) {
  batch.texturePointsSent = std::max(batch.texturePointsSent, batch.vertexCount);
  batch.indicesSent = std::max(batch.indicesSent, batch.indexCount);
}

// After a draw: the batch empty again.
template <typename Color>
void Empty(StripBatch<Color>& batch) {
  batch.vertexCount = batch.indexCount = batch.stripStart = 0;
}

// Draws what the batch keeps, the renderer's way: before every call that changes what it would be
// drawn with, and at the presentation of a frame (the platform's GL surface calls it).
void FlushBatch();

}  // namespace renderer
