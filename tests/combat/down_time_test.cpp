#include "combat/down_time.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bodies/player.h"
#include "core/random.h"
#include "test_support.h"

namespace {

using hallowmere_test::GameTest;

class DownTimeTest : public GameTest {};

// A blow of 1000 keeps a healthy person down 300 ticks give or take a quarter, a spent one 500.
TEST_F(DownTimeTest, GetDTGrowsAsHealthFalls) {
  struct Case {
    double health;
    int low, high;  // 0.75 and 1.25 of the base, whole
  };
  for (const Case& c : {Case{10000, 225, 374}, Case{0, 375, 624}, Case{5000, 300, 499}}) {
    players.no_plays = 1;
    players.pHealth[1] = c.health;
    int seenLow = 10000, seenHigh = 0;
    for (int seed = 0; seed < 400; ++seed) {
      SeedRandom(static_cast<std::uint64_t>(seed));
      const int dt = GetDT(1, 1000);
      seenLow = std::min(seenLow, dt);
      seenHigh = std::max(seenHigh, dt);
    }
    EXPECT_GE(seenLow, c.low) << c.health;
    EXPECT_LE(seenHigh, c.high) << c.health;
    EXPECT_LT(seenLow, c.low + 20) << c.health;
    EXPECT_GT(seenHigh, c.high - 20) << c.health;
  }
}

TEST_F(DownTimeTest, AddDTIsHalfToAllOfThePain) {
  for (int seed = 0; seed < 200; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    const int dt = AddDT(300);
    EXPECT_GE(dt, 150);
    EXPECT_LE(dt, 300);
  }
}

}  // namespace
