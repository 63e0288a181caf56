/*
 * Drives person 1 through the walking state (10) and the standing state (0) and checks the pose,
 * the blend length, the distance covered, and side effects such as sounds, tiring and stumbling.
 * Input is written straight into the global players, roster, promo, scr and opt records, and
 * results are read back from players. Whole ticks go through ManageAnimations, while some standing
 * tests call StandingState alone to look at one choice of pose. The records keep their values from
 * call to call, so a test with several cases must put back what the case before it changed.
 */
#include "animation/standing_walking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "animation_test_support.h"

namespace {

using hallowmere_test::AnimationTest;

class StandingWalkingTest : public AnimationTest {
 protected:
  // The base set-up has to run first, because Walker copies the position it leaves into the
  // target.
  void SetUp() override {
    AnimationTest::SetUp();
    Walker(100);
  }
  // Person 1 walking, human, at full health with the given Speed.
  static void Walker(double speed) {
    players.pAnim[1] = 10;
    players.pControl[1] = 1;
    players.pStat[1][4] = speed;
    // With the target on the person's own spot there is no gap on either axis, so a test sees
    // movement only along the axis it then opens up.
    players.pTX[1] = players.pX[1];
    players.pTY[1] = players.pY[1];
  }
  // The poses of `ticks` ticks with the target held `gap` ahead, from a fresh step clock.
  static std::vector<int> Cycle(double gap, int ticks) {
    std::vector<int> out;
    players.pWalkTim[1] = 0;
    for (int i = 0; i < ticks; ++i) {
      // The target moves on with the person before each tick, so the gap stays the same however
      // far the person has walked and the pose depends on the step clock alone.
      players.pTX[1] = players.pX[1] + gap;
      ChangeAnim(1, 10);  // as command resolution does while the person walks
      ManageAnimations(1);
      out.push_back(players.pAnimFrame[1]);
    }
    return out;
  }
  // Ticks until person 1 is back in state 0, at most `limit`.
  static int TicksToArrive(int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      ManageAnimations(1);
      if (players.pAnim[1] == 0) return i;
    }
    // Running out of ticks gives -1, which no expected count matches, so a walker that never
    // arrives fails the test instead of hanging it.
    return -1;
  }
};

TEST_F(StandingWalkingTest, WalkAndRunCyclesAtFullSpeed) {
  // Speed 100, 300 away: a walk steps every 2 ticks (T = 2) and blends at 2.
  const std::vector<int> walk = {14, 14, 14, 15, 15, 16, 16, 17, 17,  // the clock starts at 0
                                 14, 14, 15, 15, 16, 16, 17, 17};
  // The clock runs 0 to 8 in the first round and 1 to 8 after that, so 17 ticks are 9 + 8 and the
  // first pose lasts three ticks only once.
  EXPECT_EQ(Cycle(300, 17), walk);
  EXPECT_EQ(players.pTransition[1], 2);
  // Running: one pose a tick, no blend.
  players.pRun[1] = 1;
  const std::vector<int> run = {18, 18, 19, 20, 21, 22, 23, 18, 19, 20, 21, 22, 23};
  // Cycle zeroes the clock again, so the run does not go on from where the walk stopped: clock 0
  // to 6, then 1 to 6, makes 13 ticks.
  EXPECT_EQ(Cycle(300, 13), run);
  EXPECT_EQ(players.pTransition[1], 1);
}

// At Speed 50 and 15 away a pose lasts 7 ticks, so four poses take 28. The 29th tick is the extra
// one at clock 0, which gives pose 14 eight ticks (0 to 7) and the others seven.
TEST_F(StandingWalkingTest, SlowWalkTakesTwentyEightTicksACycle) {
  Walker(50);
  const std::vector<int> poses = Cycle(15, 29);
  std::vector<int> want(29, 14);
  for (int w = 0; w <= 28; ++w)
    want[static_cast<size_t>(w)] = w <= 7 ? 14 : w <= 14 ? 15 : w <= 21 ? 16 : 17;
  EXPECT_EQ(poses, want);
  EXPECT_EQ(players.pTransition[1], 6);
}

// Pose and blend are picked together from the person's condition. Where two conditions hold, one
// wins outright: a weak person on a crutch gets the crutch's 1063 and blend 4, not the weak walk's
// 230 and 3.
TEST_F(StandingWalkingTest, FirstWalkPoseAndBlendByCondition) {
  struct Case {
    const char* what;
    int injured, toilet, stance, crutch;
    double health;
    int pose, transition;
  };
  const Case cases[] = {
      {"plain", 0, 0, 1, 0, 10000, 14, 2},     {"stance 2", 0, 0, 2, 0, 10000, 951, 2},
      {"stance 4", 0, 0, 4, 0, 10000, 955, 2}, {"toilet urge", 0, 1, 1, 0, 10000, 230, 2},
      {"weak", 0, 0, 1, 0, 500, 230, 3},       {"injured (half speed)", 2, 0, 1, 0, 10000, 230, 4},
      {"crutch", 0, 0, 1, 1, 10000, 1063, 4},  {"crutch beats weak", 0, 0, 1, 1, 500, 1063, 4},
  };
  for (const Case& k : cases) {
    // The same person serves for all the cases, so the four conditions are written afresh each
    // time; a crutch or an injury left over would decide the next case.
    players.pInjured[1] = k.injured;
    players.pToiletTim[1] = k.toilet;
    players.pHealth[1] = k.health;
    roster.charStance[1][1] = k.stance;
    players.pHolding[1] = 0;
    if (k.crutch) Hold(1, 29);
    // One tick from a zeroed clock is enough, since it shows the first pose of the cycle.
    Cycle(300, 1);
    EXPECT_EQ(players.pAnimFrame[1], k.pose) << k.what;
    EXPECT_EQ(players.pTransition[1], k.transition) << k.what;
  }
}

// Far from the target the step is bounded: 10 walking and 20 running at Speed 100. An injury
// halves the walk to 5 and cancels a run of 1, but a run of 2 goes on at 20. A gap equal to the
// tolerance already counts as arrived, so 20 away with a tolerance of 20 moves nothing.
TEST_F(StandingWalkingTest, DistancePerTickBySpeedRunAndHurt) {
  struct Case {
    const char* what;
    double speed, gap;
    int run, injured;
    double dx;
    // Rows that leave this out get 20. The slow row narrows it to 10, because its gap of 15 would
    // otherwise lie within the tolerance and nothing would move.
    double follow = 20;
  };
  const Case cases[] = {
      {"walk", 100, 300, 0, 0, 10},
      {"run", 100, 300, 1, 0, 20},
      {"speed is capped at 100", 150, 300, 0, 0, 10},
      {"slow and close", 50, 15, 0, 0, 1, 10},
      {"injured, run held", 100, 300, 1, 1, 5},
      {"injured, run forced", 100, 300, 2, 1, 20},
      {"within the tolerance", 100, 20, 0, 0, 0},
  };
  for (const Case& k : cases) {
    // Puts the person back in state 10 for the new case. The target it sets is then replaced, so
    // the position and the target have to be written after this call.
    Walker(k.speed);
    players.pRun[1] = k.run;
    players.pInjured[1] = k.injured;
    players.pX[1] = 100;
    players.pTX[1] = 100 + k.gap;
    players.pFollowX[1] = k.follow;
    ManageAnimations(1);
    EXPECT_DOUBLE_EQ(players.pX[1] - 100, k.dx) << k.what;
  }
}

// A gap of 40 gives a tenth, 4, halved to 2 for the user; a computer person or one under mental
// control doubles it first and gets 4. At 200 away the tenth is 20 and the double 40, but both are
// cut to 10 before the halving, so both cover 5.
TEST_F(StandingWalkingTest, DepthSpeedIsDoubledForComputerPersonsUpToTheSameBound) {
  struct Case {
    int control, mental;
    double gap, dy;
  };
  // Depth is covered at half the computed speed.
  const Case cases[] = {
      {1, 0, 40, 2}, {0, 0, 40, 4}, {1, 5, 40, 4}, {1, 0, 200, 5}, {0, 0, 200, 5}};
  for (const Case& k : cases) {
    Walker(100);
    players.pControl[1] = k.control;
    players.pMental[1] = k.mental;
    players.pY[1] = 300;
    players.pTY[1] = 300 - k.gap;
    ManageAnimations(1);
    EXPECT_DOUBLE_EQ(300 - players.pY[1], k.dy) << "control " << k.control << " gap " << k.gap;
    EXPECT_DOUBLE_EQ(players.pX[1], 100);  // no distance across: no move across
  }
}

TEST_F(StandingWalkingTest, WalkerArrivesInTheExpectedTicksAndStops) {
  // Each tick covers a tenth of the gap (at most 10): 100 × 0.9^16 is the first gap within 20.
  players.pTX[1] = players.pX[1] + 100;
  // After 15 ticks the gap is 20.59, still outside the tolerance, and after 16 it is 18.53.
  EXPECT_EQ(TicksToArrive(), 16);
  EXPECT_EQ(players.pSatisfied[1], 10);
  // The gap is the product of 16 rounded steps, so it is compared with a small margin and not for
  // equality.
  EXPECT_NEAR(players.pTX[1] - players.pX[1], 100 * std::pow(0.9, 16), 1e-9);
  // More than 18 is still left to the target here, so a further tick would move the person if
  // state 0 went on walking.
  const double stoppedAt = players.pX[1];
  ManageAnimations(1);  // standing: no more moving
  EXPECT_EQ(players.pX[1], stoppedAt);
  // A runner covers 20 a tick down to 100 away (10 ticks), then a fifth of the gap (8 more).
  Walker(100);
  players.pRun[1] = 1;
  players.pTX[1] = players.pX[1] - 300;
  // Ten ticks of 20 bring 300 down to 100. Seven more leave 20.97 and the eighth 16.78, which is
  // within 20, hence 10 + 8.
  EXPECT_EQ(TicksToArrive(), 18);
  EXPECT_EQ(players.pDir[1], -1);
}

// The target lies to the right and at a smaller Y, and the person ends up further left and at a
// larger Y, so both axes are reversed. The groping pose goes to the upper body only, which leaves
// the legs to the walk.
TEST_F(StandingWalkingTest, BlindHumanWalksReversedAndGropes) {
  players.pBlind[1] = 50;
  players.pTX[1] = players.pX[1] + 100;
  players.pTY[1] = players.pY[1] - 50;
  ManageAnimations(1);
  EXPECT_EQ(players.pDir[1], -1);
  EXPECT_LT(players.pX[1], 100);
  EXPECT_GT(players.pY[1], 300);  // away in depth too
  EXPECT_EQ(players.pUpperFrame[1], 236);
  EXPECT_EQ(players.pImitateZ[1], 236);
  // A computer person, blind or not, goes toward its target.
  Walker(100);
  // Written after Walker, which sets the control to 1. The blindness from the first half is still
  // in force, so control is what makes the difference here.
  players.pControl[1] = 0;
  players.pX[1] = 100;
  players.pTX[1] = 200;
  ManageAnimations(1);
  EXPECT_EQ(players.pDir[1], 1);
  EXPECT_GT(players.pX[1], 100);
}

// The gap of 200 is far outside the tolerance, yet one tick ends in state 0 with pSatisfied at 10,
// just as on arrival. The step itself is still taken, so the person gets on by one step at a time.
TEST_F(StandingWalkingTest, DizzyWalkerStopsAfterEveryStep) {
  players.pDizzy[1] = 30;
  players.pTX[1] = players.pX[1] + 200;
  ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pSatisfied[1], 10);
  EXPECT_GT(players.pX[1], 100);
}

TEST_F(StandingWalkingTest, FootstepsTwicePerCycleOnlyWithSoundOn) {
  Cycle(300, 17);  // clock 0 to 8, then 1 to 8: steps at 4 and 8
  EXPECT_EQ(PlayedCount("step"), 4);
  // The four steps already heard would otherwise be counted in the silent round.
  played().clear();
  opt.optSound = 0;
  Cycle(300, 17);
  EXPECT_EQ(PlayedCount("step"), 0);
  opt.optSound = 1;
  players.pRun[1] = 1;
  Cycle(300, 13);  // clock 0 to 6, then 1 to 6: steps at 3 and 6
  EXPECT_EQ(PlayedCount("step"), 4);
}

// Health of 3 and fuel of 0 leave almost nothing to lose, so 60 ticks of running go well past
// empty, and the exact zeros show that both values stop there.
TEST_F(StandingWalkingTest, RunningTiresTheUserButNeverBelowEmpty) {
  players.matchPlayer = 1;
  players.pRun[1] = 1;
  players.pHealth[1] = 3;
  players.pFuel[1] = 0;
  Cycle(300, 60);
  EXPECT_EQ(players.pHealth[1], 0);
  EXPECT_EQ(players.pFuel[1], 0);
  EXPECT_GE(players.pRunUp[1], 2);
}

TEST_F(StandingWalkingTest, ForcedRunMayStumbleAhead) {
  players.pRun[1] = 5;
  bool stumbled = false;
  // The stumble is a matter of chance, so up to 200 single ticks are tried and the loop ends at
  // the first one.
  for (int i = 0; i < 200 && !stumbled; ++i) {
    players.pRun[1] = 5;
    players.pHP[1] = 500;
    // Taken before the tick, because the tick itself also moves the person.
    const double x = players.pX[1];
    Cycle(300, 1);
    // Balance was put at 500 just before the tick, so a zero here can only come from this tick and
    // marks the stumble.
    if (players.pHP[1] == 0) {
      stumbled = true;
      EXPECT_GE(players.pStagger[1] - x, 50);
      EXPECT_LE(players.pStagger[1] - x, 150);
      EXPECT_EQ(PlayedCount("pain"), 1);
    }
  }
  EXPECT_TRUE(stumbled);
}

class StandingTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    players.pAnim[1] = 0;
  }
};

TEST_F(StandingTest, StancePoseByStance) {
  // The leading 0 is a filler that lets the stance number, 1 to 6, serve as the index.
  const int want[] = {0, 1, 2, 133, 134, 135, 141};
  for (int stance = 1; stance <= 6; ++stance) {
    roster.charStance[1][1] = stance;
    ManageAnimations(1);
    EXPECT_EQ(players.pAnimFrame[1], want[stance]) << "stance " << stance;
    EXPECT_EQ(players.pTransition[1], 5);
  }
  players.pCostume[1] = 2;
  roster.charStance[1][2] = 6;
  ManageAnimations(1);
  EXPECT_EQ(players.pAnimFrame[1], 141);  // the identity worn picks the stance
}

TEST_F(StandingTest, BadStanceStandsInStanceOneAndIsLoggedOnce) {
  for (double bad : {0.0, 9.0}) {
    // The notes and the log are emptied for each value, so the single line counted after five
    // ticks belongs to this value.
    animNotes = {};
    logLines.clear();
    roster.charStance[1][1] = bad;
    for (int i = 0; i < 5; ++i) ManageAnimations(1);
    EXPECT_EQ(players.pAnimFrame[1], 1);
    EXPECT_EQ(logLines.size(), 1u) << "stance " << bad;
  }
}

// Stances 2 and 5 give way to pose 1 while person 1 has the word, but stance 3 keeps its own pose
// 133.
TEST_F(StandingTest, SpeakerStandsInPoseOne) {
  promo.matchPromo = 5;
  promo.promoFoc = 1;
  for (auto [stance, pose] : {std::pair{2, 1}, {5, 1}, {3, 133}}) {
    roster.charStance[1][1] = stance;
    ManageAnimations(1);
    EXPECT_EQ(players.pAnimFrame[1], pose) << "stance " << stance;
  }
}

// The clock passes through 0 to 25 once and 1 to 25 after that. The first round is thus one tick
// longer, and tick 26, at clock 1, shows 235 again. The blend is 5 on the tick the person comes to
// rest and 10 once it sways.
TEST_F(StandingTest, HurtPersonSwaysEveryTwentyFiveTicks) {
  players.pHealth[1] = 500;  // weak
  players.pOldAnim[1] = 10;  // just come to rest
  std::vector<int> seen;
  for (int i = 0; i < 27; ++i) {
    ManageAnimations(1);
    seen.push_back(players.pAnimFrame[1]);
    if (i == 0) {
      EXPECT_EQ(players.pTransition[1], 5);
    }
  }
  EXPECT_EQ(players.pTransition[1], 10);  // settled
  // Ticks 0-12 the second pose, 13-25 the first; the clock then restarts at 1.
  for (int i = 0; i < 27; ++i)
    EXPECT_EQ(seen[static_cast<size_t>(i)], i >= 13 && i <= 25 ? 234 : 235) << "tick " << i;
}

// A later condition replaces the pose of an earlier one: dizzy takes over from blind, and the
// skateboard takes the legs from blind. The upper body is chosen apart from that, so a blind
// person on a board has legs in 1112 and arms in 237.
TEST_F(StandingTest, SwayPairByTheLastConditionThatHolds) {
  struct Case {
    const char* what;
    int blind, dizzy, crutch, board;
    int high, low, upper;
  };
  const Case cases[] = {
      {"blind", 1, 0, 0, 0, 236, 237, 0},
      {"blind and dizzy", 1, 1, 0, 0, 234, 235, 0},
      {"crutch", 0, 0, 1, 0, 1068, 1067, 0},
      {"skateboard", 0, 0, 0, 1, 1113, 1112, 1},
      {"blind on a skateboard", 1, 0, 0, 1, 1113, 1112, 237},
  };
  for (const Case& k : cases) {
    players.pBlind[1] = k.blind;
    players.pDizzy[1] = k.dizzy;
    players.pHolding[1] = 0;
    if (k.crutch) Hold(1, 29);
    if (k.board) Hold(1, 62, 7);
    // Clock 13 is the first value of the high pose and 12 the last of the low one, so the pair is
    // tested on both sides of its switch.
    players.pAnimTim[1] = 13;
    StandingState(1);
    EXPECT_EQ(players.pAnimFrame[1], k.high) << k.what;
    players.pAnimTim[1] = 12;
    // Cleared so that a 0 afterwards means StandingState left the upper body alone.
    players.pUpperFrame[1] = 0;
    StandingState(1);
    EXPECT_EQ(players.pAnimFrame[1], k.low) << k.what;
    EXPECT_EQ(players.pUpperFrame[1], k.upper) << k.what;
  }
}

TEST_F(StandingTest, PreviewsShowTheStanceOnly) {
  players.pBlind[1] = 5;
  players.pHealth[1] = 10;
  for (int screen : {ScreenId::kEditor, ScreenId::kEditSelect}) {
    scr.screen = screen;
    // At clock 20 a blind or weak person would show the high pose of its sway, so pose 1 proves
    // that the condition is passed over on these screens.
    players.pAnimTim[1] = 20;
    StandingState(1);
    EXPECT_EQ(players.pAnimFrame[1], 1);
  }
}

// The injury has its own branch: it picks 98 or 99 and leaves the blend of 7 as it found it.
TEST_F(StandingTest, LegInjuryLimpsInPlaceUnlessTheSteelChairIsHeld) {
  players.pInjured[1] = 4;
  players.pTransition[1] = 7;
  StandingState(1);
  const int limp = players.pAnimFrame[1];
  EXPECT_TRUE(limp == 98 || limp == 99) << limp;
  // Either limp is accepted at first, but once chosen it has to hold; a fresh choice on each call
  // would make the person flicker between the two.
  for (int i = 0; i < 20; ++i) StandingState(1);
  EXPECT_EQ(players.pAnimFrame[1], limp);
  EXPECT_EQ(players.pTransition[1], 7);
  // The hold kind belongs to the prop type, so it is set for type 60 before that prop is put in
  // the hand.
  SetTypeColumn(weapTypes.weapHold, 60, 2);
  Hold(1, 60);
  StandingState(1);
  EXPECT_EQ(players.pAnimFrame[1], 354);
}

}  // namespace
