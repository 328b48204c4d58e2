// The frame pass through real OpenGL: what it draws (read back in feedback mode or from the
// framebuffer) and how it advances, ages and respawns the particles.
#include "engine/frame_pass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/controls.h"
#include "engine/engine_state.h"
#include "engine/palette.h"
#include "graphics/projection.h"
#include "tests/support/engine_reset.h"
#include "tests/support/gl_test_context.h"

namespace {

using testing_support::CaptureFeedback;
using testing_support::FeedbackPolygon;
using testing_support::FeedbackVertex;

// Runs ParticlePass on hand-placed or seeded particles and checks both what it draws and what it
// does to the pool. Within a pass a particle is drawn first, then moved by its velocity, pulled,
// aged, and respawned once its lifetime is below zero, so a capture shows the state from before
// the pass and the pool the state after it. CapturePass runs a real pass, so a capture also ages
// the particles. SetUp selects the GL context before the view and resets the engine, leaving an
// unseeded pool and a view depth of -40.
class FramePassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseTestContext();
    testing_support::UseUnitOrthographicView();
    ResetEngine();
  }

  // Enables one pool slot with values that survive a single pass: 0.75 - 0.01 stays above zero.
  // Other fields keep what the reset left. The reference points into ParticlePool, so later writes
  // through it change the live particle.
  static Particle& PlaceParticle(int index, float x, float y, float z) {
    Particle& particle = ParticlePool[index];
    particle.enabled = true;
    particle.lifetime = 0.75f;
    particle.decay = 0.01f;
    particle.colorR = 0.25f;
    particle.colorG = 0.5f;
    particle.colorB = 1.0f;
    particle.posX = x;
    particle.posY = y;
    particle.posZ = z;
    return particle;
  }

  static std::vector<FeedbackPolygon> CapturePass() { return CaptureFeedback(ParticlePass); }
};

// Window coordinates of the unit orthographic view.
float WindowX(double x) { return static_cast<float>(x + 100); }
float WindowY(double y) { return static_cast<float>(y + 100); }
// Depth runs from 0 at z = 100 to 1 at z = -100; the initial view depth of -40 gives 0.7.
float WindowDepth(double z) { return static_cast<float>(0.5 - z / 200); }

void ExpectVertex(const FeedbackVertex& vertex, double x, double y, double z, float s, float t) {
  EXPECT_NEAR(vertex.x, WindowX(x), 1e-3);
  EXPECT_NEAR(vertex.y, WindowY(y), 1e-3);
  EXPECT_NEAR(vertex.z, WindowDepth(z), 1e-5);
  EXPECT_EQ(vertex.s, s);
  EXPECT_EQ(vertex.t, t);
}

TEST_F(FramePassTest, UnseededPoolOnlyClears) {
  glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);  // something for the clear to wipe out
  glVertex3f(-100, -100, 0);
  glVertex3f(100, -100, 0);
  glVertex3f(100, 100, 0);
  glVertex3f(-100, 100, 0);
  glEnd();

  // glClear has no effect in feedback mode, so this call only shows that nothing is drawn; the
  // plain call after it does the clearing.
  EXPECT_TRUE(CapturePass().empty());
  ParticlePass();
  glFinish();
  GLubyte pixel[4];
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // The clear colour scaled to bytes: 0.2 * 255 = 51, then 102 and 153.
  EXPECT_NEAR(pixel[0], 51, 1);
  EXPECT_NEAR(pixel[1], 102, 1);
  EXPECT_NEAR(pixel[2], 153, 1);
  glClearColor(0, 0, 0, 1);
}

TEST_F(FramePassTest, EachEnabledParticleIsAUnitQuadWithItsColourAndLifetimeAsAlpha) {
  PlaceParticle(0, 1.0f, 2.0f, 3.0f);
  PlaceParticle(1, 9.0f, 9.0f, 9.0f).enabled = false;
  PlaceParticle(2, -5.0f, 7.5f, -20.0f).lifetime = 0.5f;

  const std::vector<FeedbackPolygon> polygons = CapturePass();
  ASSERT_EQ(polygons.size(), 4u) << "two triangles for each of the two enabled particles";

  struct Expected {
    double x, y, z;
    float alpha;
  };
  // View depth adds -40 to z. Particle 0 at (1, 2, 3) has its upper right corner at (1.5, 2.5,
  // -37), which is window position (101.5, 102.5) at depth 0.685.
  const Expected drawn[] = {{1, 2, 3 - 40.0, 0.75f}, {-5, 7.5, -20 - 40.0, 0.5f}};
  for (int quad = 0; quad < 2; ++quad) {
    const Expected& e = drawn[quad];
    const FeedbackPolygon& first = polygons[2 * quad];
    const FeedbackPolygon& second = polygons[2 * quad + 1];
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    // The strip's corners in order: upper right, upper left, lower right, lower left.
    ExpectVertex(first[0], e.x + 0.5, e.y + 0.5, e.z, 1, 1);
    ExpectVertex(first[1], e.x - 0.5, e.y + 0.5, e.z, 0, 1);
    ExpectVertex(first[2], e.x + 0.5, e.y - 0.5, e.z, 1, 0);
    // The second triangle of the strip shares two corners and adds the lower left one.
    int lowerLeft = 0;
    // The order of vertices in the second triangle is left open; the corner is recognised by its
    // texture coordinates.
    for (const FeedbackVertex& vertex : second) {
      if (vertex.s == 0 && vertex.t == 0) {
        ExpectVertex(vertex, e.x - 0.5, e.y - 0.5, e.z, 0, 0);
        ++lowerLeft;
      }
    }
    EXPECT_EQ(lowerLeft, 1);
    for (const FeedbackPolygon* triangle : {&first, &second}) {
      for (const FeedbackVertex& vertex : *triangle) {
        EXPECT_FLOAT_EQ(vertex.r, 0.25f);
        EXPECT_FLOAT_EQ(vertex.g, 0.5f);
        EXPECT_FLOAT_EQ(vertex.b, 1.0f);
        EXPECT_FLOAT_EQ(vertex.a, e.alpha);
      }
    }
  }
}

TEST_F(FramePassTest, ViewDepthMovesEveryQuad) {
  PlaceParticle(0, 0, 0, 0);
  viewDepth = -12.5f;
  const std::vector<FeedbackPolygon> polygons = CapturePass();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_NEAR(polygons[0][0].z, WindowDepth(-12.5), 1e-5);
}

TEST_F(FramePassTest, StepMovesWithTheOldVelocityThenPullsAndAges) {
  Particle& particle = PlaceParticle(0, 0, 0, 0);
  particle.velX = 230.0f;
  particle.velY = -10.0f;
  particle.velZ = 40.0f;
  particle.pullX = 0.5f;
  particle.pullY = -0.8f;
  particle.pullZ = 0.01f;
  ParticlePass();
  // 230 * 0.0005 = 0.115. With the pulled velocity of 230.5 it would be 0.11525, so the check
  // tells the two orders apart. The expected product is formed in double and rounded once to
  // float, which allows an exact comparison.
  EXPECT_EQ(particle.posX, static_cast<float>(230 * static_cast<double>(0.0005f)));
  EXPECT_NEAR(particle.posX, 0.115, 1e-7);
  EXPECT_EQ(particle.posY, static_cast<float>(-10 * static_cast<double>(0.0005f)));
  EXPECT_EQ(particle.posZ, static_cast<float>(40 * static_cast<double>(0.0005f)));
  EXPECT_EQ(particle.velX, 230.5f);
  EXPECT_EQ(particle.velY, static_cast<float>(-10.0 + static_cast<double>(-0.8f)));
  EXPECT_EQ(particle.velZ, static_cast<float>(40.0 + static_cast<double>(0.01f)));
  EXPECT_EQ(particle.lifetime, static_cast<float>(0.75 - static_cast<double>(0.01f)));
}

TEST_F(FramePassTest, LifeLastsTenToThreeHundredThirtyFourPasses) {
  struct Life {
    int remainder;  // rand() % 100 of the decay
    int passes;
  };
  // Decay 0.102 leaves 0.082 after nine passes and goes below zero in the tenth; decay 0.003
  // leaves 0.001 after 333 and ends in the 334th.
  for (const Life life : {Life{99, 10}, Life{0, 334}}) {
    ResetEngine();
    Particle& particle = PlaceParticle(0, 0, 0, 0);
    particle.lifetime = 1.0f;
    particle.decay = static_cast<float>(life.remainder * 0.001L + 0.003f);
    int passes = 0;
    // Rebirth puts lifetime back to 1, and a pass without one leaves it lower, so equality marks
    // the rebirth. The cap stops the loop if none comes.
    do {
      ParticlePass();
      ++passes;
    } while (particle.lifetime != 1.0f && passes < 1000);
    EXPECT_EQ(passes, life.passes) << "decay " << particle.decay;
  }
}

TEST_F(FramePassTest, LifetimeOfExactlyZeroIsDrawnOnceMoreInvisibleThenReborn) {
  Particle& particle = PlaceParticle(0, 0, 0, 0);
  // Both halves are exact in binary, so their difference is exactly 0.
  particle.lifetime = 0.5f;
  particle.decay = 0.5f;
  ParticlePass();
  EXPECT_EQ(particle.lifetime, 0.0f) << "zero is not below zero: no rebirth yet";
  // This capture draws with alpha 0, then ages the particle to -0.5 and respawns it.
  const std::vector<FeedbackPolygon> polygons = CapturePass();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0][0].a, 0.0f);
  EXPECT_EQ(particle.lifetime, 1.0f) << "reborn in the pass after";
}

TEST_F(FramePassTest, RebornParticleIsFirstDrawnAtTheOriginInTheNextPass) {
  Particle& particle = PlaceParticle(0, 5, 6, 7);
  particle.lifetime = 0.001f;
  particle.decay = 0.01f;
  particle.pullY = -0.8f;
  std::srand(99);
  // One declaration initialises its variables from left to right, so the draws come in the order
  // decay, X, Y, Z.
  const int decayDraw = std::rand(), xDraw = std::rand(), yDraw = std::rand(), zDraw = std::rand();
  std::srand(99);
  biasX = 10.0f;
  biasY = -5.0f;
  paletteIndex = 7;

  std::vector<FeedbackPolygon> polygons = CapturePass();
  ASSERT_EQ(polygons.size(), 2u);
  // Still the old place, since drawing precedes the rebirth.
  ExpectVertex(polygons[0][0], 5.5, 6.5, 7 - 40.0, 1, 1);

  EXPECT_EQ(particle.lifetime, 1.0f);
  EXPECT_EQ(particle.decay, static_cast<float>((decayDraw % 100) * 0.001L + 0.003f));
  // The bias shifts the spray: X spans 0 + 10 - 32 = -22 to 59 + 10 - 32 = 37.
  EXPECT_EQ(particle.velX, static_cast<float>(xDraw % 60 + 10.0 - 32));
  EXPECT_EQ(particle.velY, static_cast<float>(yDraw % 60 - 5.0 - 30));
  EXPECT_EQ(particle.velZ, static_cast<float>(zDraw % 60 - 30));
  EXPECT_EQ(particle.colorR, Palette[7].red);
  EXPECT_EQ(particle.colorG, Palette[7].green);
  EXPECT_EQ(particle.colorB, Palette[7].blue);
  EXPECT_EQ(particle.pullY, -0.8f) << "the pull survives rebirth";

  polygons = CapturePass();
  ASSERT_EQ(polygons.size(), 2u);
  ExpectVertex(polygons[0][0], 0.5, 0.5, -40.0, 1, 1);
  EXPECT_FLOAT_EQ(polygons[0][0].a, 1.0f);
}

TEST_F(FramePassTest, RespawnVelocitiesSpanTheSpray) {
  Particle particle{};
  float lowest = 1e9f, highest = -1e9f;
  for (int rebirth = 0; rebirth < 2000; ++rebirth) {
    // With no bias X spans 0 - 32 to 59 - 32; 2000 draws from 60 values make it practically
    // certain that both ends turn up.
    RespawnParticle(particle);
    lowest = std::min(lowest, particle.velX);
    highest = std::max(highest, particle.velX);
    EXPECT_GE(particle.velY, -30.0f);
    EXPECT_LE(particle.velZ, 29.0f);
  }
  EXPECT_EQ(lowest, -32.0f);
  EXPECT_EQ(highest, 27.0f);
}

TEST_F(FramePassTest, ChangingThePaletteRowRecoloursOnlyRebirths) {
  SeedParticlePool();
  paletteIndex = 5;
  ParticlePass();
  int reborn = 0;
  for (int i = 0; i < ParticleCount; ++i) {
    const Particle& particle = ParticlePool[i];
    const PaletteRow& seeded = Palette[i * PaletteSize / ParticleCount];
    if (particle.lifetime == 1.0f) {
      ++reborn;
      EXPECT_EQ(particle.colorG, Palette[5].green) << i;
      EXPECT_EQ(particle.colorB, Palette[5].blue) << i;
    } else {
      EXPECT_EQ(particle.colorR, seeded.red) << i;
      EXPECT_EQ(particle.colorG, seeded.green) << i;
      EXPECT_EQ(particle.colorB, seeded.blue) << i;
    }
  }
  // The largest decay, 0.102, still leaves 0.898 after one pass.
  EXPECT_EQ(reborn, 0) << "no seeded life ends in its first pass";
  // After 21 passes in all, decays from 0.048 up have ended a life: 21 * 0.048 = 1.008. That is 55
  // of the 100 possible remainders, so roughly half the pool is reborn; particles seeded from row
  // 5 count too.
  for (int pass = 0; pass < 20; ++pass) ParticlePass();
  reborn = 0;
  for (const Particle& particle : ParticlePool) {
    if (particle.colorR == Palette[5].red && particle.colorG == Palette[5].green &&
        particle.colorB == Palette[5].blue) {
      ++reborn;
    }
  }
  EXPECT_GT(reborn, 100);
  EXPECT_LT(reborn, 900);
}

TEST_F(FramePassTest, NearPlaneClipsAParticleOnceViewDepthPassesIt) {
  // Replaces the fixture's orthographic view, which has no eye point to approach.
  SetProjection(640, 480);
  PlaceParticle(0, 0, 0, 0);
  // 399 presses leave the quad 0.10004 in front of the eye and one more leaves 0.000036, so the
  // near plane has to lie between the two.
  for (int press = 0; press < 399; ++press) ApplyKey(VK_PRIOR);
  // So near the eye the quad covers the view and comes back cut by the side planes.
  EXPECT_FALSE(CapturePass().empty())
      << "after 399 presses the quad lies beyond the near plane and is drawn";
  ApplyKey(VK_PRIOR);
  EXPECT_TRUE(CapturePass().empty()) << "after 400 presses it is nearer than the near plane";
}

TEST_F(FramePassTest, DrawFrameFlushesThePassIntoTheFramebuffer) {
  // Additive blending weighted by alpha: lifetime 1 over black leaves the particle's colour as it
  // is.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glDisable(GL_TEXTURE_2D);
  glClearColor(0, 0, 0, 1);
  Particle& particle = PlaceParticle(0, 0.5f, 0.5f, -39.0f);  // covers pixel (100, 100) whole
  particle.lifetime = 1.0f;
  particle.colorR = 1.0f;
  particle.colorG = 0.5f;
  particle.colorB = 0.0f;
  DrawFrame();
  glFinish();
  GLubyte centre[4];
  glReadPixels(100, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
  EXPECT_EQ(centre[0], 255);
  // 0.5 * 255 = 127.5 may round either way.
  EXPECT_NEAR(centre[1], 128, 1);
  EXPECT_EQ(centre[2], 0);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
}

}  // namespace
