// The keys and the timer tick: how often each bounded key acts before its bound stops it, the
// figures the 32-bit rounding gives, the burst and colour cycling. (Which codes act at all, and
// that only Escape asks to end: key_table_test.cpp.)
#include "engine/controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/virtual_keys.h"
#include "engine/engine_state.h"
#include "tests/support/engine_reset.h"

namespace {

// Drives ApplyKey and AdvancePalette against the engine's global state and checks what each call
// leaves behind. SetUp resets that state and then seeds the particle pool, so a test starts from
// the initial figures and may alter the globals freely. Bounded keys are pressed until a read-back
// value stops changing, and the number of effective presses is compared with a fixed figure. These
// counts depend on float rounding as well as on step, bound and start value.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    SeedParticlePool();
  }
};

// Presses a key until it stops changing anything; returns how many presses changed something.
template <class Read>
int PressUntilStill(VirtualKey key, Read read) {
  int acted = 0;
  // The press that changes nothing is not counted, so a result of 40 means 41 calls. The cap of
  // 10000 ends the loop for a key that never comes to rest.
  for (int press = 0; press < 10000; ++press) {
    const auto before = read();
    EXPECT_FALSE(ApplyKey(key));
    if (read() == before) break;
    ++acted;
  }
  return acted;
}

TEST_F(ControlsTest, TimeScaleKeysActAFixedNumberOfTimesAndEndLessThanAStepPastTheirBound) {
  struct BoundedKey {
    const char* name;
    VirtualKey key;
    int expectedActions;
    float bound;
    int direction;  // +1: stops above its bound, -1: below it
  };
  // Plus stops just above 0.001. Minus acts once more than the bound suggests (after 25 steps the
  // stored value is still above 0.00025), and stops almost a whole step below it.
  const BoundedKey keys[] = {
      {"keypad plus", VK_ADD, 50, 0.001f, +1},
      {"keypad minus", VK_SUBTRACT, 26, 0.00025f, -1},
  };
  constexpr float Step = 0.00001f;
  for (const BoundedKey& bounded : keys) {
    timeScale = InitialTimeScale;
    EXPECT_EQ(PressUntilStill(bounded.key, [] { return timeScale; }), bounded.expectedActions)
        << bounded.name;
    const double past = (static_cast<double>(timeScale) - bounded.bound) * bounded.direction;
    EXPECT_GT(past, 0.0) << bounded.name << " stopped at " << timeScale << ", short of its bound";
    EXPECT_LT(past, Step) << bounded.name << " stopped at " << timeScale
                          << ", a step or more past its bound";
  }
}

TEST_F(ControlsTest, PullKeysActAFixedNumberOfTimesOnEveryParticle) {
  struct PullKey {
    const char* name;
    VirtualKey key;
    float Particle::*field;
    int expectedActions;
    float expectedEnd;
  };
  // pullY starts at -0.8 and pullX at 0, with 0.01 per press: 231 steps lead from -0.8 to 1.51, 71
  // to -1.51, and 151 from 0 to either end. The 150th step from 0 stops just short of 1.5, hence
  // one more.
  const PullKey keys[] = {
      {"keypad 8", VK_NUMPAD8, &Particle::pullY, 231, 1.51f},
      {"keypad 2", VK_NUMPAD2, &Particle::pullY, 71, -1.51f},
      {"keypad 6", VK_NUMPAD6, &Particle::pullX, 151, 1.51f},
      {"keypad 4", VK_NUMPAD4, &Particle::pullX, 151, -1.51f},
  };
  for (const PullKey& pull : keys) {
    // Keypad 8 and 2 share pullY, as 6 and 4 share pullX, so each count needs a fresh start.
    ResetEngine();
    SeedParticlePool();
    const float Particle::*field = pull.field;
    EXPECT_EQ(PressUntilStill(pull.key, [&] { return ParticlePool[500].*field; }),
              pull.expectedActions)
        << pull.name;
    for (const Particle& particle : ParticlePool) {
      EXPECT_NEAR(particle.*field, pull.expectedEnd, 0.002) << pull.name;
      // Exact equality holds because the particles start from the same pull and go through the
      // same rounding.
      EXPECT_EQ(particle.*field, ParticlePool[0].*field) << pull.name;
    }
  }
}

TEST_F(ControlsTest, PullBoundIsTestedPerParticleBeforeStepping) {
  ParticlePool[0].pullY = 1.495f;  // one step short of the bound: still steps, ends past it
  ParticlePool[1].pullY = 1.5f;    // on the bound: stays
  ParticlePool[2].pullY = 3.0f;    // beyond: stays
  ApplyKey(VK_NUMPAD8);
  EXPECT_NEAR(ParticlePool[0].pullY, 1.505f, 1e-6);
  EXPECT_EQ(ParticlePool[1].pullY, 1.5f);
  EXPECT_EQ(ParticlePool[2].pullY, 3.0f);
  // Still at its seeded -0.8 before the press, so it takes a full step whatever the first three
  // do.
  EXPECT_NEAR(ParticlePool[3].pullY, -0.79f, 1e-6);
}

TEST_F(ControlsTest, BiasKeysStayWithinTwoHundred) {
  struct BiasKey {
    const char* name;
    VirtualKey key;
    float* bias;
    float expectedEnd;
  };
  const BiasKey keys[] = {
      {"Up", VK_UP, &biasY, 200.0f},
      {"Down", VK_DOWN, &biasY, -200.0f},
      {"Right", VK_RIGHT, &biasX, 200.0f},
      {"Left", VK_LEFT, &biasX, -200.0f},
  };
  // Each press moves the bias by 5, so 40 presses cover 0 to 200. Zeroing first matters: Down
  // would otherwise start from the 200 that Up left.
  for (const BiasKey& bias : keys) {
    *bias.bias = 0.0f;
    EXPECT_EQ(PressUntilStill(bias.key, [&] { return *bias.bias; }), 40) << bias.name;
    EXPECT_EQ(*bias.bias, bias.expectedEnd) << bias.name;
  }
}

TEST_F(ControlsTest, PageUpFourHundredTimesEndsJustShortOfZero) {
  // Starting at -40 with 0.1 per press, 399 presses would give -0.1 and 400 would give 0; the
  // accumulated float error leaves -0.10004 and -0.000036 instead.
  for (int press = 0; press < 399; ++press) ApplyKey(VK_PRIOR);
  EXPECT_NEAR(viewDepth, -0.10004, 0.000005);
  EXPECT_LT(viewDepth, -0.1f);
  ApplyKey(VK_PRIOR);
  EXPECT_LT(viewDepth, 0.0f);
  EXPECT_NEAR(viewDepth, -3.6e-5, 0.3e-5);
}

TEST_F(ControlsTest, PageDownHasNoBound) {
  // 2000 * 0.1 below the start of -40 is -240; the tolerance absorbs the rounding of 2000
  // additions.
  for (int press = 0; press < 2000; ++press) ApplyKey(VK_NEXT);
  EXPECT_NEAR(viewDepth, -240.0, 0.01);
  ApplyKey(VK_PRIOR);
  EXPECT_NEAR(viewDepth, -239.9, 0.01);
}

TEST_F(ControlsTest, BurstThrowsEveryParticleOutAgainAndKeepsTheRest) {
  for (Particle& particle : ParticlePool) {
    particle.posX = 3.0f;
    particle.posY = -4.0f;
    particle.posZ = 5.0f;
    particle.lifetime = 0.25f;
    particle.pullX = 0.5f;
  }
  ParticlePool[7].enabled = false;  // the burst covers disabled particles too
  Particle before[ParticleCount];
  std::memcpy(before, ParticlePool, sizeof before);

  EXPECT_FALSE(ApplyKey(VK_NUMPAD5));
  int velocityChanged = 0;
  for (int i = 0; i < ParticleCount; ++i) {
    const Particle& particle = ParticlePool[i];
    EXPECT_EQ(particle.posX, 0.0f);
    EXPECT_EQ(particle.posY, 0.0f);
    EXPECT_EQ(particle.posZ, 0.0f);
    EXPECT_GE(particle.velX, -260.0f);
    EXPECT_LE(particle.velX, 230.0f);
    EXPECT_EQ(std::fmod(particle.velZ, 10.0f), 0.0f);
    EXPECT_EQ(particle.lifetime, before[i].lifetime);
    EXPECT_EQ(particle.decay, before[i].decay);
    EXPECT_EQ(particle.colorR, before[i].colorR);
    EXPECT_EQ(particle.colorB, before[i].colorB);
    EXPECT_EQ(particle.pullX, before[i].pullX);
    EXPECT_EQ(particle.pullY, before[i].pullY);
    EXPECT_EQ(particle.enabled, before[i].enabled);
    // A redraw repeats both old velocities about once in 50 * 50 = 2500 times, so nearly all of
    // the 1000 particles should count.
    if (particle.velX != before[i].velX || particle.velY != before[i].velY) ++velocityChanged;
  }
  EXPECT_GT(velocityChanged, 900);
}

TEST_F(ControlsTest, ColourCycleAdvancesOnlyWhileOnAndWraps) {
  AdvancePalette();
  EXPECT_EQ(paletteIndex, 0) << "ticks with cycling off leave the row alone";
  ApplyKey(VK_F1);
  EXPECT_EQ(cycleColors, 1);
  for (int tick = 1; tick <= 11; ++tick) {
    AdvancePalette();
    EXPECT_EQ(paletteIndex, tick);
  }
  AdvancePalette();
  EXPECT_EQ(paletteIndex, 0) << "row 11 wraps to row 0";
  ApplyKey(VK_F1);
  EXPECT_EQ(cycleColors, 0) << "F1 twice restores the previous state";
  AdvancePalette();
  EXPECT_EQ(paletteIndex, 0);
  cycleColors = 7;  // anything but 0 counts as on, and F1 turns it off
  ApplyKey(VK_F1);
  EXPECT_EQ(cycleColors, 0);
}

}  // namespace
