// How a triangle strip's vertices make triangles, in OpenGL's order: the triangle that the strip's
// vertex `k` ends (k from 2 on) is (k-2, k-1, k) when k is even and (k-1, k-2, k) when it is odd,
// so that every triangle turns the way the strip's first one does: (0 1 2), (2 1 3), (2 3 4),
// (4 3 5), ... The batches keep a strip as these triangles.
#pragma once

namespace renderer {

struct StripTriangle {
  int first, second, third;
};

constexpr StripTriangle TriangleEndingAt(int k) {
  return (k & 1) != 0 ? StripTriangle{k - 1, k - 2, k} : StripTriangle{k - 2, k - 1, k};
}

}  // namespace renderer
