// The desktop's batching layer against OpenGL's own immediate mode, on real Mesa: the program's
// frames drawn both ways are the same pixels, and what the layer hands OpenGL (in feedback mode)
// is what immediate mode draws, triangle by triangle in order, vertex by vertex, for strips of
// every length, more strips than one batch holds, a strip longer than a batch takes, colours
// beyond 0..1 and other primitives between strips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/engine_state.h"
#include "engine/frame_pass.h"
#include "graphics/particle_texture.h"
#include "graphics/projection.h"
#include "graphics/render_state.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/engine_reset.h"
#include "tests/support/frame_cases.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/sprite_folder.h"

namespace {

using namespace testing_support;

constexpr int ViewSize = 200;  // the test context's window

// Draws `draw` with the layer's batch, or with every strip passed on to OpenGL as it is called.
void DrawWith(bool batching, const std::function<void()>& draw) {
  gl11::SetBatching(batching);
  draw();
  glFinish();
  gl11::SetBatching(true);
}

std::vector<FeedbackPolygon> FeedbackWith(bool batching, const std::function<void()>& draw) {
  return CaptureFeedback([&] { DrawWith(batching, draw); });
}

std::vector<GLubyte> PixelsWith(bool batching, const std::function<void()>& draw) {
  DrawWith(batching, draw);
  std::vector<GLubyte> pixels(ViewSize * ViewSize * 4);
  glReadPixels(0, 0, ViewSize, ViewSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

bool SameVertex(const FeedbackVertex& a, const FeedbackVertex& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.r == b.r && a.g == b.g && a.b == b.b &&
         a.a == b.a && a.s == b.s && a.t == b.t && a.p == b.p && a.q == b.q;
}

// The first polygon at which the two differ, or -1.
int FirstDifference(const std::vector<FeedbackPolygon>& one,
                    const std::vector<FeedbackPolygon>& other) {
  for (std::size_t i = 0; i < one.size() && i < other.size(); ++i) {
    if (one[i].size() != other[i].size()) return static_cast<int>(i);
    for (std::size_t v = 0; v < one[i].size(); ++v) {
      if (!SameVertex(one[i][v], other[i][v])) return static_cast<int>(i);
    }
  }
  return one.size() == other.size() ? -1 : static_cast<int>(std::min(one.size(), other.size()));
}

// A strip of `count` vertices zigzagging rightwards from (x, y), each vertex its own colour and
// texture coordinate.
void Strip(int count, float x, float y, float red = 0.5f) {
  glBegin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < count; ++i) {
    glColor4f(red, static_cast<float>(i % 7) / 7, 0.25f, 0.5f);
    glTexCoord2d(i * 0.1, (i & 1) * 0.3);
    glVertex3f(x + i * 0.5f, y + (i & 1) * 3.0f, static_cast<float>(i % 5));
  }
  glEnd();
}

// Four-vertex strips as the frame pass draws them, `count` of them in a grid over the view.
void Quads(int count) {
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % 40) * 4.5f - 90;
    const float y = static_cast<float>(i / 40 % 40) * 4.5f - 90;
    glColor4f(0.1f * (i % 10), 0.5f, 1.0f - 0.1f * (i % 10), 0.7f);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(1, 1);
    glVertex3f(x + 2, y + 2, 0);
    glTexCoord2d(0, 1);
    glVertex3f(x - 2, y + 2, 0);
    glTexCoord2d(1, 0);
    glVertex3f(x + 2, y - 2, 0);
    glTexCoord2d(0, 0);
    glVertex3f(x - 2, y - 2, 0);
    glEnd();
  }
}

class GLBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestContext();
    UseUnitOrthographicView();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
  }
};

TEST_F(GLBatchTest, HandsOpenGLWhatItsImmediateModeDraws) {
  struct Drawing {
    const char* name;
    std::function<void()> draw;
  };
  const Drawing drawings[] = {
      {"a strip of 3 vertices", [] { Strip(3, 0, 0); }},
      {"a strip of 4 vertices", [] { Strip(4, 0, 0); }},
      {"a strip of 5 vertices", [] { Strip(5, 0, 0); }},
      {"a strip of 6 vertices", [] { Strip(6, 0, 0); }},
      {"strips of 2 and 1 vertices, which draw nothing, between two",
       [] {
         Strip(4, 0, 0);
         Strip(2, 10, 10);
         Strip(1, 20, 20);
         Strip(5, -30, 0);
       }},
      {"colours beyond 0..1",
       [] {
         glColor4f(1.5f, -0.5f, 2.0f, -1.0f);
         glBegin(GL_TRIANGLE_STRIP);
         glVertex3f(0, 0, 0);
         glVertex3f(10, 0, 0);
         glColor4f(-3.0f, 0.5f, 7.0f, 1.25f);
         glVertex3f(0, 10, 0);
         glEnd();
       }},
      {"the frame's 1000 quads", [] { Quads(1000); }},
      {"more quads than one batch holds", [] { Quads(1500); }},
      {"a strip longer than a batch takes, between quads",
       [] {
         Quads(3);
         Strip(2000, -90, -50);
         Quads(2);
       }},
      {"a quad of OpenGL's own between strips, and its colour after them",
       [] {
         Strip(4, 0, 0, 0.25f);
         glBegin(GL_QUADS);
         glVertex3f(-50, -50, 0);
         glVertex3f(-40, -50, 0);
         glVertex3f(-40, -40, 0);
         glVertex3f(-50, -40, 0);
         glEnd();
         Strip(4, 20, 0, 0.75f);
         glBegin(GL_TRIANGLES);
         glVertex3f(50, 50, 0);
         glVertex3f(60, 50, 0);
         glVertex3f(60, 60, 0);
         glEnd();
       }},
  };
  for (const Drawing& drawing : drawings) {
    const std::vector<FeedbackPolygon> direct = FeedbackWith(false, drawing.draw);
    const std::vector<FeedbackPolygon> batched = FeedbackWith(true, drawing.draw);
    ASSERT_FALSE(direct.empty()) << drawing.name;
    EXPECT_EQ(batched.size(), direct.size()) << drawing.name;
    EXPECT_EQ(FirstDifference(batched, direct), -1)
        << drawing.name << ": the layer's triangle differs from immediate mode's there";
  }
}

// State changed between strips holds for the strips after it alone: the same pixels.
TEST_F(GLBatchTest, StateChangedBetweenStripsHoldsFromThereOn) {
  const auto draw = [] {
    glClear(GL_COLOR_BUFFER_BIT);
    Quads(400);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    Quads(800);
    glBlendFunc(GL_ONE, GL_ONE);
    Strip(30, -80, 40);
    glDisable(GL_BLEND);
    Strip(30, -80, 60);
  };
  EXPECT_TRUE(PixelsWith(false, draw) == PixelsWith(true, draw))
      << "the layer's pixels differ from immediate mode's";
  glDisable(GL_BLEND);
}

// The program's own frames, with its texture, blending and projection: the same bytes.
TEST_F(GLBatchTest, TheProgramsFramesAreTheSamePixelsAsImmediateModes) {
  SpriteFolder folder;
  WriteFile(ParticleImageFile, LopsidedSprite());
  RenderWindow window;
  ASSERT_TRUE(PrepareRenderState(window));
  SetProjection(ViewSize, ViewSize);
  for (int i = 0; i < FrameCaseCount; ++i) {
    ResetEngine();
    std::srand(1);
    SeedParticlePool();
    FrameCases[i].reach();
    const std::vector<std::uint8_t> state = EngineStateBytes();
    const auto frame = [&] {
      SetEngineState(state.data(), state.size());
      ParticlePass();
    };
    const std::vector<GLubyte> direct = PixelsWith(false, frame);
    const std::vector<GLubyte> batched = PixelsWith(true, frame);
    int lit = 0, differing = 0;
    for (std::size_t p = 0; p < direct.size(); p += 4) {
      if (direct[p] + direct[p + 1] + direct[p + 2] > 0) ++lit;
      if (direct[p] != batched[p] || direct[p + 1] != batched[p + 1] ||
          direct[p + 2] != batched[p + 2]) {
        ++differing;
      }
    }
    EXPECT_GT(lit, 20) << FrameCases[i].name << ": the frame shows the cloud";
    EXPECT_EQ(differing, 0) << FrameCases[i].name << ": pixels that differ from immediate mode's";
  }
  glDeleteTextures(1, &window.textureName);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
}

}  // namespace
