// The batch both renderers draw from, on its own: the strips it keeps become their triangles with
// each vertex's own colour and texture point, a strip stops at the longest the batch takes and
// can be taken out again, and what a renderer sent is marked again as soon as a value under the
// mark changes (the page's buffers would show a frame old).
#include "renderer/strip_batch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using renderer::VertexTaken;

struct TestColor {
  int id;
};

using Batch = renderer::StripBatch<TestColor>;
using Arrays = renderer::BatchArrays<TestColor>;

struct TestVertex {
  int color;
  float s;
};

class StripBatchTest : public ::testing::Test {
 public:
  // `vertices` in one strip, each with a colour and a texture point of its own.
  void Strip(const std::vector<TestVertex>& vertices) {
    renderer::BeginStrip(batch);
    for (const TestVertex& vertex : vertices) Take(vertex);
    renderer::EndStrip(batch);
  }

  VertexTaken Take(const TestVertex& vertex) {
    batch.currentColor = TestColor{vertex.color};
    batch.currentTexturePoint = renderer::TexturePoint{vertex.s, 0};
    return renderer::TakeVertex(batch, *arrays, static_cast<float>(vertex.color), 0, 0);
  }

  // The frame's particle, a strip of four, `count` of them.
  void Quads(int count, float s = 1) {
    for (int i = 0; i < count; ++i) Strip({{i, s}, {i, 0}, {i, s}, {i, 0}});
  }

  void Draw() {
    renderer::MarkSent(batch);
    renderer::Empty(batch);
  }

  std::vector<int> Indices() const {
    return std::vector<int>(arrays->indices, arrays->indices + batch.indexCount);
  }

  Batch batch{TestColor{-1}};
  std::unique_ptr<Arrays> arrays = std::make_unique<Arrays>();
};

TEST_F(StripBatchTest, KeepsEachStripAsItsTrianglesWithEachVertexsColourAndTexturePoint) {
  renderer::TakeVertex(batch, *arrays, 9, 9, 9);  // outside a strip: kept nowhere
  Strip({{10, 0.5f}, {11, 0.25f}, {12, 0.75f}, {13, 1}});
  Strip({{20, 0}, {21, 0}});  // two vertices: no triangle
  Strip({{30, 0}, {31, 0}, {32, 0}, {33, 0}, {34, 0}});

  EXPECT_EQ(batch.vertexCount, 11);
  EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 2, 1, 3, 6, 7, 8, 8, 7, 9, 8, 9, 10}));
  const int colors[] = {10, 11, 12, 13, 20, 21, 30, 31, 32, 33, 34};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(arrays->vertices[i].color.id, colors[i]) << "vertex " << i;
    EXPECT_EQ(arrays->vertices[i].x, static_cast<float>(colors[i])) << "vertex " << i;
  }
  EXPECT_EQ(arrays->texturePoints[2].s, 0.75f);
}

TEST_F(StripBatchTest, AStripStopsAtTheLongestAndCanBeTakenOut) {
  Quads(2);
  renderer::BeginStrip(batch);
  for (int i = 0; i < renderer::LongestStrip; ++i) {
    ASSERT_EQ(Take({i, 0}), VertexTaken::Kept) << "vertex " << i;
  }
  EXPECT_EQ(Take({0, 0}), VertexTaken::StripFull);
  EXPECT_EQ(batch.vertexCount, 8 + renderer::LongestStrip);

  EXPECT_EQ(renderer::DropStrip(batch), renderer::LongestStrip);
  EXPECT_EQ(batch.vertexCount, 8);
  EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
  EXPECT_EQ(Take({0, 0}), VertexTaken::OutsideStrip);
}

TEST_F(StripBatchTest, HasRoomForAWholeStripUntilItsLastStripCouldOverflow) {
  Quads(1024);  // 4096 vertices: one more strip of the longest still fits
  EXPECT_TRUE(renderer::HasRoomForStrip(batch));
  Quads(1);
  EXPECT_FALSE(renderer::HasRoomForStrip(batch));
  Draw();
  EXPECT_TRUE(renderer::HasRoomForStrip(batch));
  EXPECT_EQ(batch.vertexCount, 0);
  EXPECT_EQ(batch.indexCount, 0);
}

TEST_F(StripBatchTest, WhatWasSentIsMarkedAgainFromTheFirstValueThatChanged) {
  struct Frame {
    const char* name;
    std::function<void(StripBatchTest&)> draw;
    int texturePointsSent, indicesSent;
  };
  // Each after a frame of 10 quads was sent: 40 texture points, 60 indices.
  const Frame frames[] = {
      {"the same strips again", [](StripBatchTest& t) { t.Quads(10); }, 40, 60},
      {"fewer strips sent, then all again: the buffers still held the rest",
       [](StripBatchTest& t) {
         t.Quads(5);
         t.Draw();
         t.Quads(10);
       },
       40, 60},
      {"more strips", [](StripBatchTest& t) { t.Quads(12); }, 40, 60},
      {"another corner of the sprite from the fourth quad on",
       [](StripBatchTest& t) {
         t.Quads(3);
         t.Quads(7, 0.5f);
       },
       12, 60},
      {"a strip of three first: every triangle after it moves",
       [](StripBatchTest& t) {
         t.Strip({{0, 1}, {0, 0}, {0, 1}});
         t.Quads(10);
       },
       3, 3},
  };
  for (const Frame& frame : frames) {
    batch = Batch{TestColor{-1}};
    Quads(10);
    Draw();
    frame.draw(*this);
    EXPECT_EQ(batch.texturePointsSent, frame.texturePointsSent) << frame.name;
    EXPECT_EQ(batch.indicesSent, frame.indicesSent) << frame.name;
  }
}

}  // namespace
