/*
 * Checks how a downed person lies, rolls over, crawls, kneels, stands, kips up or goes through its
 * death throes. Tests of a single decision use Put to place person 1 at a chosen tick of a state
 * and call LyingStates once; tests of a whole course call Step until the state changes or a tick
 * limit is reached. The down time pDT and the health decide most moves: down time has to run below
 * optLieTim before the person leaves the ground and below optCrawlTim before it rises from all
 * fours. Put leaves fields such as pStat, pGrappler and pHealth alone, so a test sets those its
 * outcome depends on.
 */
#include "animation/lying.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "animation/knockdowns.h"
#include "animation_test_support.h"

namespace {

using hallowmere_test::DownStatesTest;

class LyingTest : public DownStatesTest {
 protected:
  // Person 1 in `anim` at `tick`, computer-controlled, its walk target where it is.
  static void Put(int anim, int tick, double dt) {
    auto& p = players;
    p.pAnim[1] = anim;
    p.pOldAnim[1] = 0;
    p.pAnimTim[1] = tick;
    p.pDT[1] = dt;
    p.pX[1] = p.pTX[1] = 100;
    p.pY[1] = p.pTY[1] = 300;
    // Pose 56 belongs to lying face down; the other states start from 54, the pose for the back.
    p.pSell[1] = anim == 91 ? 56 : 54;
    p.pControl[1] = 0;
  }
};

// Follows one knockdown from the fall to standing again. The states may alternate between 90 and
// 91 as the person rolls over, so the down time is checked just when it leaves both.
TEST_F(LyingTest, KnockedDownPersonLiesForItsDownTimeAndRises) {
  for (int trial = 0; trial < 10; ++trial) {
    auto& p = players;
    p.pX[1] = p.pStagger[1] = p.pTX[1] = 100;
    p.pTY[1] = p.pY[1];
    p.pDT[1] = 400;
    p.pHealth[1] = 10000;
    p.pControl[1] = 0;
    ChangeAnim(1, 0);
    TriggerFall(1);
    EXPECT_EQ(p.pDT[1], 400);  // kept
    bool lay = false;
    int ticks = 0;
    while (p.pAnim[1] != 0 && ticks < 3000) {
      const int before = p.pAnim[1];
      // Taken before the step, because the step itself counts the down time down and the decision
      // has to be compared with the value it started from.
      const double dt = p.pDT[1];
      Step(1);
      ++ticks;
      lay = lay || before == 90 || before == 91;
      const int after = p.pAnim[1];
      if ((before == 90 || before == 91) && after != before && after != 90 && after != 91) {
        EXPECT_LT(dt, opt.optLieTim) << before << " -> " << after;
      }
      if ((before == 93 || before == 94) && after == 95) {
        EXPECT_LT(dt, opt.optCrawlTim);
      }
    }
    EXPECT_TRUE(lay);
    EXPECT_EQ(p.pAnim[1], 0) << "stuck in " << p.pAnim[1];
    // The down time starts at 400 and must drop below optLieTim before the person can rise, so a
    // shorter course means that it was cut or counted too fast. With a threshold of 150 that is
    // more than 250 ticks.
    EXPECT_GT(ticks, 400 - opt.optLieTim);
  }
}

TEST_F(LyingTest, RisingFromTheBackWaitsForItsGate) {
  struct Case {
    std::string what;
    int tick;
    double dt;
    int control;
    int grappler;
    int expected;
  };
  // The second row meets every condition and rises through 92; each of the others breaks one of
  // them, so a failure names the condition that stopped working.
  const Case cases[] = {
      {"down time at the threshold", 5, 150, 0, 0, 90},
      {"below the threshold at tick 5", 5, 149, 0, 0, 92},
      {"too early", 4, 149, 0, 0, 90},
      {"a human not asking", 5, 149, 1, 0, 90},
      {"held by a mover", 5, 0, 0, 2, 90},
  };
  for (const Case& c : cases) {
    // At higher speed a rise from the back may become a kip-up, state 99, and the expected 92
    // would then fail at random.
    players.pStat[1][4] = 50;  // too slow to kip up
    Put(90, c.tick, c.dt);
    players.pControl[1] = c.control;
    players.pGrappler[1] = c.grappler;
    LyingStates(1);
    EXPECT_EQ(players.pAnim[1], c.expected) << c.what;
  }
}

// Held in its own lying state (a ground grab drawing near), a person stays as it lies, on its
// back or face down.
TEST_F(LyingTest, HeldPersonNeitherRollsRisesNorDies) {
  for (const int state : {90, 91}) {
    Put(state, 1, 0);
    // No health and no down time would otherwise send the person into its throes or let it rise,
    // so staying put for 400 ticks shows that the hold outranks both.
    players.pHealth[1] = 0;
    players.pGrappler[1] = 2;
    const int dir = players.pDir[1];
    for (int t = 0; t < 400; ++t) Step(1);
    EXPECT_EQ(players.pAnim[1], state);
    EXPECT_EQ(players.pDir[1], dir) << state;
    EXPECT_EQ(players.pDead[1], 0) << state;
  }
}

// The rows bracket two limits: a down time of 24 still allows a kip-up and 25 does not, and a
// speed of 75 gives none while 80 gives some. The ranges leave room for chance over 1000 draws.
TEST_F(LyingTest, KipUpOddsBySpeedAndDownTime) {
  struct Case {
    double speed, dt;
    int low, high;  // kip-ups in 1000 rises
  };
  const Case cases[] = {
      {100, 0, 430, 550}, {100, 24, 430, 550}, {100, 25, 0, 0}, {75, 0, 0, 0}, {80, 0, 100, 200},
  };
  for (const Case& c : cases) {
    int kips = 0;
    for (int i = 0; i < 1000; ++i) {
      // Each draw needs a fresh start, since the call before has usually moved the person on to
      // another state.
      Put(90, 5, c.dt);
      players.pStat[1][4] = c.speed;
      LyingStates(1);
      kips += players.pAnim[1] == 99;
    }
    EXPECT_GE(kips, c.low) << c.speed << " " << c.dt;
    EXPECT_LE(kips, c.high) << c.speed << " " << c.dt;
  }
}

TEST_F(LyingTest, KipUpLandsOrFailsIntoAFall) {
  struct Case {
    double speed;
    int low, high;  // failures in 1000 landings
  };
  for (const Case& c : {Case{100, 70, 140}, Case{10, 1000, 1000}}) {
    int fails = 0;
    for (int i = 0; i < 1000; ++i) {
      // Tick 12 is where a kip-up lands or fails. At speed 10 each one must fail; at 100 about one
      // in ten does.
      Put(99, 12, 0);
      players.pStat[1][4] = c.speed;
      players.pHealth[1] = 5000;
      LyingStates(1);
      const int a = players.pAnim[1];
      if (a != 99) {
        ++fails;
        // A failed landing is a full fall with new down time and balance renewed to a tenth of
        // health, 5000 / 10 = 500.
        EXPECT_TRUE(a >= 71 && a <= 73) << a;
        EXPECT_GT(players.pDT[1], 0);
        EXPECT_EQ(players.pHP[1], 500);
      }
    }
    EXPECT_GE(fails, c.low) << c.speed;
    EXPECT_LE(fails, c.high) << c.speed;
  }
  // A kip-up that lands stands at tick 17, with its balance back even if it lay with none
  // (as a survivor of the death throes does), so it does not fall again at once.
  Put(99, 13, 0);
  players.pHP[1] = 0;
  // Starting at 13 skips the landing check, so this kip-up cannot fail. Four steps play ticks 13
  // to 16 and the person is still in 99; the fifth plays tick 17 and stands it up.
  for (int t = 13; t < 17; ++t) Step(1);
  EXPECT_EQ(players.pAnim[1], 99);
  Step(1);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_GE(players.pHP[1], 100);
}

TEST_F(LyingTest, AllFoursCrawlingAndKneelingTransitions) {
  struct Case {
    std::string what;
    int anim, tick, control, satisfied;
    double dt, health, targetAhead;
    int attack, expected;
  };
  // Rows that differ in one value mark the limits: tick 4 waits where tick 5 acts, and a down time
  // of 49 lets a person rise from all fours while 50 sends a kneeling one back down. A target 200
  // away is worth crawling to, but at 30 the person has arrived.
  const Case cases[] = {
      {"human, target away: crawls", 93, 5, 1, 0, 100, 10000, 200, 0, 94},
      {"computer, content: rests", 93, 5, 0, 5, 100, 10000, 200, 0, 93},
      {"computer, not content: crawls", 93, 5, 0, 0, 100, 10000, 200, 0, 94},
      {"crawl waits for tick 5", 93, 4, 1, 0, 100, 10000, 200, 0, 93},
      {"out cold again: slumps", 93, 5, 0, 5, 150, 10000, 0, 0, 77},
      {"no health: relapses", 93, 5, 0, 5, 0, 0, 0, 0, 77},
      {"gate open: rises to the knees", 93, 5, 0, 5, 49, 10000, 0, 0, 95},
      {"human, gate open, not asking", 93, 5, 1, 5, 49, 10000, 0, 0, 93},
      {"target behind: turns", 94, 3, 1, 0, 100, 10000, -200, 0, 98},
      {"target behind, attacking: crawls on", 94, 3, 1, 0, 100, 10000, -200, 1, 94},
      {"arrived: rests", 94, 3, 1, 0, 100, 10000, 30, 0, 93},
      {"kneeling, down time back: sinks", 96, 5, 0, 0, 50, 10000, 0, 0, 79},
      {"kneeling, no health: sinks", 96, 5, 0, 0, 0, 0, 0, 0, 79},
      {"kneeling, no down time: stands", 96, 5, 0, 0, 0, 10000, 0, 0, 97},
      {"kneeling human, not asking", 96, 5, 1, 0, 0, 10000, 0, 0, 96},
      {"kneeling waits for tick 5", 96, 4, 0, 0, 0, 10000, 0, 0, 96},
      {"rising onto the knees", 95, 5, 0, 0, 40, 10000, 0, 0, 96},
      {"turning on all fours", 98, 6, 0, 0, 100, 10000, 200, 0, 94},
      {"rolling up onto all fours", 92, 11, 0, 0, 100, 10000, 0, 0, 93},
  };
  for (const Case& c : cases) {
    Put(c.anim, c.tick, c.dt);
    auto& p = players;
    p.pControl[1] = c.control;
    p.pSatisfied[1] = c.satisfied;
    p.pHealth[1] = c.health;
    p.pDir[1] = 1;
    p.pTX[1] = p.pX[1] + c.targetAhead;
    p.pAttack[1] = c.attack;
    // Starts with no balance, so that any renewal on the way up shows.
    p.pHP[1] = 0;
    LyingStates(1);
    EXPECT_EQ(p.pAnim[1], c.expected) << c.what;
    if (c.expected == 95 || c.expected == 96) {
      // Rising from 95 onto the knees must restore at least 100; for the other rows the bound is 0
      // and asks merely that balance is not negative.
      EXPECT_GE(p.pHP[1], c.anim == 95 ? 100 : 0) << c.what;
    }
    if (c.what == "arrived: rests") {
      EXPECT_EQ(p.pSatisfied[1], 10);
    }
  }
}

// A human who is not asking to rise stays kneeling, so standing up here comes from the rare random
// rise. It is expected between 8 and 40 times in 4000, or 0.2 to 1 percent. The down time of 30 is
// under the 50 at which a kneeling person sinks again.
TEST_F(LyingTest, KneelingWithDownTimeLeftStandsUpDizzyNowAndThen) {
  int dizzy = 0;
  for (int i = 0; i < 4000; ++i) {
    Put(96, 5, 30);
    players.pControl[1] = 1;
    // Cleared each time so that the range checked below is what this rise alone gave.
    players.pDizzy[1] = 0;
    LyingStates(1);
    if (players.pAnim[1] == 97) {
      ++dizzy;
      EXPECT_GE(players.pDizzy[1], 25);
      EXPECT_LT(players.pDizzy[1], 125);
    }
  }
  EXPECT_GE(dizzy, 8);
  EXPECT_LE(dizzy, 40);
}

TEST_F(LyingTest, RollAboutPosesAlternateAcrossRolls) {
  Put(90, 10, 500);
  players.pSell[1] = 864;
  int rolls = 0;
  for (int t = 0; t < 5000 && rolls < 4; ++t) {
    const int before = players.pAnim[1];
    // Refilled before each step; left to run down, it would pass the threshold and the person
    // would get up before four rolls were done.
    players.pDT[1] = 500;  // out cold: rolls, never rises
    Step(1);
    if (players.pAnim[1] != before) {
      ++rolls;
      // A roll onto the front leaves pose 863 and one onto the back 864, so the pose must change
      // with each roll and not stick at the value set above.
      EXPECT_EQ(players.pSell[1], players.pAnim[1] == 91 ? 863 : 864);
      EXPECT_EQ(players.pAnimTim[1], 3);  // started at tick 2, counted once
    }
  }
  EXPECT_EQ(rolls, 4);
}

// Throes on the back, 100, end in lying on the back, 90, and those face down, 101, in 91, which is
// the anim - 10 below. The dead flag set beforehand decides whether the person then stays down or
// revives.
TEST_F(LyingTest, DeathThroesEndInDeathOrSurvival) {
  for (int anim : {100, 101}) {
    for (int dead : {1, 0}) {
      for (int trial = 0; trial < 20; ++trial) {
        Put(anim, 0, 0);
        players.pDead[1] = dead;
        players.pHealth[1] = 0;
        int cycleTick = 0, ticks = 0;
        while (players.pAnim[1] == anim && ticks < 5000) {
          // Read before the step, so after the loop it holds the tick from which the throes ended,
          // which must be past 10.
          cycleTick = players.pAnimTim[1];
          Step(1);
          ++ticks;
        }
        ASSERT_EQ(players.pAnim[1], anim - 10);
        EXPECT_GT(cycleTick, 10);
        if (dead) {
          // Lies still for good once its lying pose is drawn.
          Step(1);
          Step(1);
          const double x = players.pX[1];
          const int frame = players.pAnimFrame[1];
          for (int t = 0; t < 500; ++t) Step(1);
          EXPECT_EQ(players.pAnim[1], anim - 10);
          EXPECT_EQ(players.pAnimFrame[1], frame);
          EXPECT_EQ(players.pX[1], x);
        } else {
          // A survivor gets 1000 health back; with none it would go straight into its throes again
          // and never stand up.
          EXPECT_EQ(players.pHealth[1], 1000);
          EXPECT_EQ(players.pSell[1], anim == 100 ? 58 : 56);
          if (anim == 101) {
            EXPECT_EQ(players.pAnimFrame[1], 1034);
          }
          for (int t = 0; t < 3000 && players.pAnim[1] != 0; ++t) Step(1);
          EXPECT_EQ(players.pAnim[1], 0);
        }
      }
    }
  }
}

// The down time of 500 rules out rising, so lack of health alone causes the change. Both the new
// state and its first pose must be there after a single call, with no tick in between still
// showing the old pose.
TEST_F(LyingTest, LyingWithNoHealthGoesIntoThroes) {
  for (int anim : {90, 91}) {
    Put(anim, 3, 500);
    players.pHealth[1] = 0;
    players.pDead[1] = 0;
    players.pActive[1] = 100;
    LyingStates(1);
    EXPECT_EQ(players.pAnim[1], anim + 10);
    EXPECT_EQ(players.pAnimFrame[1], anim == 90 ? 1031 : 1034);  // its script ran at once
  }
}

TEST_F(LyingTest, TransformationFitEndsKneelingUp) {
  Put(102, 0, 0);
  // The fit lasts 56 steps: after 55 the person is still in 102, and the next one brings it to 95.
  for (int t = 0; t < 55; ++t) Step(1);
  EXPECT_EQ(players.pAnim[1], 102);
  Step(1);
  EXPECT_EQ(players.pAnim[1], 95);
  EXPECT_EQ(players.pSell[1], 92);
  EXPECT_EQ(players.pSellTim[1], 30);
  EXPECT_EQ(players.pOldAgenda[1], -1);
  // One below optCrawlTim is the highest whole value that lets a person rise from all fours, so it
  // goes on to its knees instead of sinking back.
  EXPECT_EQ(players.pDT[1], opt.optCrawlTim - 1 - 1);  // counted down once
}

}  // namespace
