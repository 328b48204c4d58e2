// The batches' triangles of a strip against OpenGL's rule for strips: triangle i of a strip is
// vertices (i, i+1, i+2) for even i and (i+1, i, i+2) for odd i, so that every triangle faces the
// way the first does (a strip drawn in another order is culled as back-facing, or flips).
#include "renderer/strip_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> StripIndices(int vertexCount) {
  std::vector<int> indices;
  for (int k = 2; k < vertexCount; ++k) {
    const renderer::StripTriangle triangle = renderer::TriangleEndingAt(k);
    indices.insert(indices.end(), {triangle.first, triangle.second, triangle.third});
  }
  return indices;
}

TEST(StripOrder, StripsOfThreeToSixVerticesMakeOpenGLsTriangles) {
  struct Strip {
    int vertices;
    std::vector<int> triangles;
  };
  const Strip strips[] = {
      {3, {0, 1, 2}},
      {4, {0, 1, 2, 2, 1, 3}},
      {5, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
      {6, {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}},
  };
  for (const Strip& strip : strips) {
    EXPECT_EQ(StripIndices(strip.vertices), strip.triangles) << strip.vertices << " vertices";
  }
}

}  // namespace
