/*
 * Checks how long a blow keeps a person down, which way a lying person reacts to a hit, and when a
 * rising person is immune. The tests write straight into the shared players and pads state, call
 * one function and compare its result. The random functions are run over a range of fixed seeds,
 * so their bounds are checked against the same draws on every run. The other two are driven from
 * tables of cases.
 */
#include "combat/down_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "control/control_state.h"
#include "core/random.h"
#include "platform/log.h"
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
    // Both start outside the expected range, so the first result replaces them. At health 5000 the
    // base is 400, which gives 300 up to just under 500, hence 499 as the highest whole result.
    int seenLow = 10000, seenHigh = 0;
    for (int seed = 0; seed < 400; ++seed) {
      SeedRandom(static_cast<std::uint64_t>(seed));
      const int dt = GetDT(1, 1000);
      seenLow = std::min(seenLow, dt);
      seenHigh = std::max(seenHigh, dt);
    }
    EXPECT_GE(seenLow, c.low) << c.health;
    EXPECT_LE(seenHigh, c.high) << c.health;
    // The bounds above would also pass for a constant. These two demand that the draws come within
    // 20 of either end: at health 0 some result is below 395 and some above 604.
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

TEST_F(DownTimeTest, GetDTOfSmallBlows) {
  players.no_plays = 1;
  for (int seed = 0; seed < 200; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    // Has to be set again on each pass, because the spent half below leaves the health at 0.
    players.pHealth[1] = 10000;
    const int dt = GetDT(1, 100);  // 30 before the random factor
    // 30 x 0.75 = 22.5 and 30 x 1.25 = 37.5, with the fraction dropped.
    EXPECT_GE(dt, 22);
    EXPECT_LE(dt, 37);
    EXPECT_EQ(GetDT(1, 3), 0) << "a pain of 3 or less gives no down time at full health";
    players.pHealth[1] = 0;
    const int spent = GetDT(1, 100);  // 50 before the factor
    EXPECT_GE(spent, 37);
    EXPECT_LE(spent, 62);
  }
  EXPECT_EQ(AddDT(0), 0);
  for (int seed = 0; seed < 50; ++seed) {
    SeedRandom(static_cast<std::uint64_t>(seed));
    EXPECT_EQ(AddDT(1), 0) << "half to all of 1, fraction dropped";
  }
}

TEST_F(DownTimeTest, GroundReactionBySideLainOn) {
  struct Case {
    int anim, tick, frame, expected;
  };
  // Rows come in pairs around a switch: state 50 changes its answer between ticks 5 and 6, state
  // 53 does so the other way round, 55 between 7 and 8, and 77 goes by the frame instead. Keep the
  // row for state 0 last, since the log check after the loop expects its line.
  const Case cases[] = {
      {50, 5, 1, 68}, {50, 6, 1, 69}, {51, 0, 1, 68},   {53, 5, 1, 69},  {53, 6, 1, 68},
      {55, 7, 1, 69}, {55, 8, 1, 68}, {77, 0, 54, 68},  {77, 0, 56, 69}, {96, 0, 1, 79},
      {-1, 0, 1, 68}, {90, 0, 1, 68}, {1205, 0, 1, 68}, {91, 0, 1, 69},  {0, 0, 1, 69},
  };
  std::vector<std::string> log;
  // The sink holds a reference to the local log, so it must be taken out again before this test
  // returns.
  platform::SetLogSink([&log](platform::LogLevel, const std::string& l) { log.push_back(l); });
  for (const Case& c : cases) {
    ResetGameState();
    players.pAnim[1] = c.anim;
    players.pAnimTim[1] = c.tick;
    players.pAnimFrame[1] = c.frame;
    players.pX[1] = 240;
    // A glide target 160 away from the body; the reaction has to pull it back to pX, 240.
    players.pStagger[1] = 400;
    EXPECT_EQ(GroundReaction(1), c.expected) << c.anim << " at " << c.tick;
    EXPECT_DOUBLE_EQ(players.pStagger[1], 240) << "the jolt does not glide";
  }
  platform::SetLogSink(nullptr);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "anim 0 (at animTim 0 with frame 1) caused reaction 69");
}

TEST_F(DownTimeTest, RisingImmunity) {
  struct Case {
    int control, anim;
    bool direction, action;
    double downTime;
    int dead, expected;
  };
  const Case cases[] = {
      {0, 90, false, false, 0, 0, 1},  // a computer person lying with no down time
      {0, 98, false, false, 0, 0, 1},  //
      {0, 99, false, false, 0, 0, 0},  // outside 90-98
      {0, 90, false, false, 5, 0, 0},  // still down
      {0, 90, false, false, 0, 1, 0},  // the dead never
      {1, 90, false, false, 0, 0, 0},  // a human only while pressing
      {1, 90, true, false, 0, 0, 1},   //
      {1, 97, false, true, 0, 0, 1},   //
      {1, 93, true, false, 0, 0, 0},   // on all fours a direction is not enough
      {1, 93, false, true, 0, 0, 1},   //
  };
  for (const Case& c : cases) {
    // Without the reset, a direction or action pressed in one row would still be held in the next.
    ResetGameState();
    players.no_plays = 1;
    players.pControl[1] = c.control;
    players.pAnim[1] = c.anim;
    players.pDT[1] = c.downTime;
    players.pDead[1] = c.dead;
    // Control 1 is answered by pad index 0, so the direction goes there.
    if (c.direction) pads.padLeft[0] = 1;
    if (c.action) players.pGrapple[1] = 1;
    EXPECT_EQ(RisingImmunity(1), c.expected)
        << c.control << " " << c.anim << " " << c.direction << c.action << " " << c.downTime;
  }
}

}  // namespace
