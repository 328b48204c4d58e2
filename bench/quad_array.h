// The pool's quads as one array of triangles (texture coordinate, colour, position), drawn from
// client memory with one glDrawArrays: the one-array frame workload's and the peer's drawing.
#pragma once

#include <vector>

struct QuadVertex {
  float s, t;
  float r, g, b, a;
  float x, y, z;
};

// Six vertices for each particle of the pool as it stands, in index order.
void FillQuadArray(std::vector<QuadVertex>& vertices);

// Points OpenGL's vertex, colour and texture-coordinate arrays at `vertices` and enables them.
void PointArraysAt(const std::vector<QuadVertex>& vertices);

void DisableArrays();
