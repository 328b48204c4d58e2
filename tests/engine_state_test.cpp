// Seeding of the particle pool: colours by index range, decay and velocity ranges, the order in
// which random numbers are drawn, and the exactness of the decay formula.
#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/palette.h"
#include "tests/support/engine_reset.h"

namespace {

// Checks the pool before seeding, and then the colours, ranges and draw order that
// SeedParticlePool gives the particles. The fixture only resets the engine, so a test seeds for
// itself, after fixing the random seed where the draws matter. The decay formula is tested apart
// from the pool and needs no engine state.
class SeedingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngine(); }
};

struct ColourRun {
  int index;
  int row;
};

TEST_F(SeedingTest, PaletteRowsCoverContiguousRunsOfThePool) {
  SeedParticlePool();
  // The row is index * 12 / 1000 in whole numbers: 83 gives 996 / 1000 = 0 and 84 gives 1008 /
  // 1000 = 1. Runs are therefore 84 or 83 long, and each pair here is a run's first and last
  // index.
  const ColourRun runs[] = {{0, 0},   {83, 0},  {84, 1},   {166, 1},  {167, 2},  {249, 2},
                            {250, 3}, {333, 3}, {334, 4},  {416, 4},  {417, 5},  {499, 5},
                            {500, 6}, {583, 6}, {584, 7},  {666, 7},  {667, 8},  {749, 8},
                            {750, 9}, {833, 9}, {834, 10}, {916, 10}, {917, 11}, {999, 11}};
  for (const ColourRun& run : runs) {
    const Particle& particle = ParticlePool[run.index];
    EXPECT_EQ(particle.colorR, Palette[run.row].red) << "particle " << run.index;
    EXPECT_EQ(particle.colorG, Palette[run.row].green) << "particle " << run.index;
    EXPECT_EQ(particle.colorB, Palette[run.row].blue) << "particle " << run.index;
  }
  // Literal figures, so the test does not rest on the Palette table alone.
  EXPECT_EQ(ParticlePool[0].colorG, 0.5f);
  EXPECT_EQ(ParticlePool[999].colorB, 0.75f);
}

TEST_F(SeedingTest, FieldsTakeTheirFirstLife) {
  SeedParticlePool();
  std::set<float> velocitiesX;
  for (const Particle& particle : ParticlePool) {
    EXPECT_TRUE(particle.enabled);
    EXPECT_EQ(particle.lifetime, 1.0f);
    EXPECT_GE(particle.decay, 0.003f);
    EXPECT_LE(particle.decay, 0.102f);
    EXPECT_GE(particle.velX, -260.0f);
    EXPECT_LE(particle.velX, 230.0f);
    // Y and Z subtract 25 where X subtracts 26, which shifts their range up by 10.
    for (float velocity : {particle.velY, particle.velZ}) {
      EXPECT_GE(velocity, -250.0f);
      EXPECT_LE(velocity, 240.0f);
    }
    for (float velocity : {particle.velX, particle.velY, particle.velZ}) {
      EXPECT_EQ(static_cast<int>(velocity) % 10, 0) << velocity << " is no multiple of 10";
    }
    EXPECT_EQ(particle.pullX, 0.0f);
    EXPECT_EQ(particle.pullY, -0.8f);
    EXPECT_EQ(particle.pullZ, 0.0f);
    EXPECT_EQ(particle.posX, 0.0f);
    EXPECT_EQ(particle.posY, 0.0f);
    EXPECT_EQ(particle.posZ, 0.0f);
    velocitiesX.insert(particle.velX);
  }
  // 1000 draws from 50 values reach both ends of the range.
  EXPECT_EQ(*velocitiesX.begin(), -260.0f);
  EXPECT_EQ(*velocitiesX.rbegin(), 230.0f);
}

TEST_F(SeedingTest, RandomNumbersAreDrawnInTheOrderDecayVelXVelYVelZ) {
  constexpr unsigned Seed = 12345;
  std::srand(Seed);
  std::vector<int> draws(4 * ParticleCount);
  // The same seed is used twice: this pass records the sequence, four draws per particle, and
  // seeding then has to consume it in the same order.
  for (int& draw : draws) draw = std::rand();
  std::srand(Seed);
  SeedParticlePool();
  for (int i = 0; i < ParticleCount; ++i) {
    const Particle& particle = ParticlePool[i];
    const int* r = &draws[4 * i];
    // A draw with remainder 45 gives a decay of 0.048.
    EXPECT_EQ(particle.decay, static_cast<float>((r[0] % 100) * 0.001L + 0.003f)) << i;
    // Remainder 7 gives (7 - 26) * 10 = -190.
    EXPECT_EQ(particle.velX, ((r[1] % 50) - 26) * 10.0f) << i;
    EXPECT_EQ(particle.velY, ((r[2] % 50) - 25) * 10.0f) << i;
    EXPECT_EQ(particle.velZ, ((r[3] % 50) - 25) * 10.0f) << i;
  }
}

// The formula at extended precision, as the program's decays must give it: rounded to float once.
float DecayOfRemainder(int remainder) { return static_cast<float>(remainder * 0.001L + 0.003f); }

TEST(DecayFormula, EveryRemainderGivesTheFormulasDecay) {
  // The same random sequence twice: once read directly, once through the program's decay, until
  // every one of the 100 remainders has come.
  constexpr unsigned Seed = 777;
  constexpr int MostDraws = 100000;
  std::srand(Seed);
  std::vector<int> remainders;
  std::set<int> seen;
  while (seen.size() < 100 && static_cast<int>(remainders.size()) < MostDraws) {
    remainders.push_back(std::rand() % 100);
    seen.insert(remainders.back());
  }
  ASSERT_EQ(seen.size(), 100u) << "the sequence did not reach every remainder";
  std::srand(Seed);
  for (int remainder : remainders) {
    ASSERT_EQ(RandomDecay(), DecayOfRemainder(remainder)) << "remainder " << remainder;
  }
  EXPECT_EQ(DecayOfRemainder(0), 0.003f);
  EXPECT_EQ(DecayOfRemainder(99), 0.102f);
}

}  // namespace
