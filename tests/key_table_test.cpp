// The key table (app/keys.txt) against the engine: every key of the table acts (Escape by asking
// to end, the others by changing the engine's state), and no other code does anything. A key added
// to the table without its action, or an action without its row, fails here.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "common/program_keys.h"
#include "engine/controls.h"
#include "engine/engine_state.h"
#include "tests/support/engine_reset.h"

namespace {

bool InKeyTable(VirtualKey code) {
  for (const ProgramKey& key : ProgramKeys) {
    if (key.code == code) return true;
  }
  return false;
}

auto Settings() {
  return std::make_tuple(cycleColors, biasX, biasY, viewDepth, timeScale, paletteIndex);
}

class KeyTable : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    ResetEngine();
    SeedParticlePool();
    std::memcpy(seeded_, ParticlePool, sizeof seeded_);
  }
  bool PoolChanged() const { return std::memcmp(seeded_, ParticlePool, sizeof seeded_) != 0; }

  Particle seeded_[ParticleCount];
};

TEST_F(KeyTable, EveryKeyOfTheTableActsOnTheEngine) {
  for (const ProgramKey& key : ProgramKeys) {
    Start();
    const auto before = Settings();
    const bool asksToEnd = ApplyKey(key.code);
    EXPECT_EQ(asksToEnd, key.code == VK_ESCAPE) << key.name;
    EXPECT_TRUE(asksToEnd || Settings() != before || PoolChanged())
        << key.name << " is in the key table, but the engine does nothing with it";
  }
}

TEST_F(KeyTable, NoCodeOutsideTheTableDoesAnything) {
  for (int code = 0; code <= 0xFFFF; ++code) {
    const auto key = static_cast<VirtualKey>(code);
    if (InKeyTable(key)) continue;
    const auto before = Settings();
    EXPECT_FALSE(ApplyKey(key)) << "code " << code << " asks to end";
    if (Settings() != before) {
      ADD_FAILURE() << "code " << code << ", in no row of the key table, changed a setting";
      Start();
    }
  }
  if (!PoolChanged()) return;
  for (int code = 0; code <= 0xFFFF; ++code) {
    const auto key = static_cast<VirtualKey>(code);
    if (InKeyTable(key)) continue;
    Start();
    ApplyKey(key);
    if (PoolChanged()) {
      ADD_FAILURE() << "code " << code << ", in no row of the key table, changed the particles";
      return;
    }
  }
}

}  // namespace
