// The lifts as they play: the shoulder carries, suplexes, powerbombs and presses — when the victim
// falls, what a running victim skips, the partner of a double team, the hold from behind.
#include <gtest/gtest.h>

#include <string>

#include "move_test_support.h"

namespace hallowmere_test {
namespace {

using CarrySheetsTest = MoveTest;

// Ticks the scene until the victim is let go (or the bound is reached); the passes it took.
int PassesUntilLetGo(int bound = 200) {
  int passes = 0;
  while (passes < bound && players.pGrappler[2] == 1) {
    for (int person = 1; person <= players.no_plays; ++person) ManageAnimations(person);
    ++passes;
  }
  return passes;
}

TEST_F(CarrySheetsTest, SuplexFinishesLetTheVictimFallOnTheirPass) {
  struct Case {
    int move, passes, victimState, moverState;
  };
  // The victim falls on the pass the finish lets it go, the mover goes down with it.
  for (const Case c : {Case{220, 23, 50, 68}, Case{218, 27, 50, 68}, Case{219, 39, 50, 68},
                       Case{221, 31, 52, 90}, Case{222, 43, 52, 90}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, 0);
    const int passes = PassesUntilLetGo();
    EXPECT_EQ(passes, c.passes) << c.move;
    EXPECT_EQ(players.pAnim[1], c.moverState) << c.move;
    if (c.victimState == 52)
      EXPECT_EQ(players.pAnim[2], 52) << c.move;
    else
      EXPECT_TRUE(players.pAnim[2] >= 50 && players.pAnim[2] <= 52) << c.move;
  }
}

// A running victim is dropped as soon as the carry reaches tick 7; one walking in is carried on.
TEST_F(CarrySheetsTest, SamoanDropOfARunningVictimSkipsToTheDrop) {
  RollsFail();
  players.pRunUp[2] = 3;
  ExecuteMove(1, 2, 215, 7);
  ManageAnimations(1);
  EXPECT_EQ(players.pAnimTim[1], 21) << "tick 20 ran in the pass of tick 7";
  EXPECT_EQ(players.pAnimFrame[1], 174);
  SetUp();
  RollsFail();
  ExecuteMove(1, 2, 215, 7);
  ManageAnimations(1);
  EXPECT_EQ(players.pAnimTim[1], 8);
}

// A reversal won at tick 17 of a Samoan Drop entered at 14 with a running victim rewinds into
// the clinch; the run-up jump does not throw the rewind forward again for ever.
TEST_F(CarrySheetsTest, ReversedSamoanDropOfARunnerRewindsIntoTheClinch) {
  int reversals = 0;
  answer() = [&reversals](MoveRoll roll, int die) {
    return roll == MoveRoll::kReversal && reversals++ == 0 ? 0 : die + 100;
  };
  players.pRunUp[2] = 3;
  ExecuteMove(1, 2, 215, 14);
  int passes = 0;
  while (passes < 60 && players.pAnim[1] == 215) {
    ManageAnimations(1);
    ++passes;
  }
  EXPECT_LT(passes, 60);
  EXPECT_EQ(players.pAnim[2], kClinch);
  EXPECT_EQ(players.pGrappling[2], 1);
}

// Continuing members hand the victim on at their exit tick, to the script of the finish.
TEST_F(CarrySheetsTest, MembersGoOnAsTheirFinishes) {
  struct Case {
    int move, start, passes, into, tick;
  };
  for (const Case c :
       {Case{260, 14, 6, 218, 101}, Case{237, 95, 6, 215, 20}, Case{257, 95, 6, 214, 20}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, c.start);
    for (int k = 0; k < c.passes; ++k) ManageAnimations(1);
    EXPECT_EQ(players.pAnim[1], c.into) << c.move;
    EXPECT_EQ(players.pOldAnim[1], c.move) << c.move;
    EXPECT_EQ(players.pAnimTim[1], c.tick) << c.move;
    EXPECT_EQ(players.pGrappling[1], 2) << c.move;
  }
}

// With a partner the suplex is lifted by two: the partner stands in, takes the stall and drops
// with the mover, and the double team is over.
TEST_F(CarrySheetsTest, DoubleTeamSuplexPosesAndDropsThePartner) {
  RollsFail();
  ExecuteMove(1, 2, 218, 0);
  AddPartner(80);
  bool stalled = false;
  for (int k = 0; k < 40 && players.pGrappler[2] == 1; ++k) {
    for (int person = 1; person <= 3; ++person) ManageAnimations(person);
    stalled |= players.pAnimFrame[3] == 347;
  }
  EXPECT_TRUE(stalled);
  EXPECT_EQ(players.pAnim[3], 68);
  EXPECT_EQ(players.pGrappleAssist[1], 0);
  EXPECT_TRUE(
      LoggedContaining("Pain=" + std::to_string(((100 + 80 - 40) / 2 * 8 * 3 / 2) * 6 / 5)));
}

// The sleeper holds from behind until the release roll lets both stand.
TEST_F(CarrySheetsTest, SleeperHoldsUntilReleased) {
  bool kickOut = false;
  answer() = [&kickOut](MoveRoll roll, int die) {
    return roll == MoveRoll::kKickOut && kickOut ? 0 : die + 100;
  };
  ExecuteMove(1, 2, 224, 0);
  for (int k = 0; k < 30; ++k) Tick();
  EXPECT_EQ(players.pAnim[1], 224);
  EXPECT_NE(players.pStretched[2], 0);
  EXPECT_TRUE(players.pAnimFrame[1] == 291 || players.pAnimFrame[1] == 293);
  EXPECT_EQ(players.pDir[2], players.pDir[1]) << "held from behind";
  kickOut = true;
  for (int k = 0; k < 30 && players.pGrappler[2] == 1; ++k) Tick();
  EXPECT_EQ(players.pGrappler[2], 0);
  EXPECT_EQ(players.pAnim[2], 0);
}

// The powerbomb lift, the press lift and the short drops let go at their release ticks, the
// people in the states the sheets give them.
TEST_F(CarrySheetsTest, PowerbombsAndPressesLetGoOnTheirPass) {
  struct Case {
    int move, passes, moverState;
  };
  for (const Case c :
       {Case{226, 32, 0}, Case{227, 34, 68}, Case{225, 32, 90}, Case{232, 24, 93}, Case{228, 35, 0},
        Case{229, 17, 96}, Case{230, 10, 230}, Case{231, 12, 231}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, 0);
    EXPECT_EQ(PassesUntilLetGo(), c.passes) << c.move;
    EXPECT_EQ(players.pAnim[1], c.moverState) << c.move;
    EXPECT_NE(players.pAnim[2], kMovedByOther) << c.move;
  }
}

// A running victim cuts the lifts short: the powerbomb takes it at tick 9, the press goes from 9
// to 17 at once, the Powerslam starts at 2.
TEST_F(CarrySheetsTest, RunningVictimsAreTakenLater) {
  struct Case {
    int move, start, tickAfter;
  };
  for (const Case c : {Case{226, 0, 10}, Case{228, 9, 18}, Case{229, 0, 3}}) {
    SetUp();
    RollsFail();
    players.pRunUp[2] = 2;
    ExecuteMove(1, 2, c.move, c.start);
    ManageAnimations(1);
    EXPECT_EQ(players.pAnimTim[1], c.tickAfter) << c.move;
  }
}

// The members go on at the top of the lift, in that pass or the next by where the finish stands.
TEST_F(CarrySheetsTest, LiftMembersGoOnAsTheirFinishes) {
  struct Case {
    int move, start, into, tick;
  };
  for (const Case c : {Case{242, 23, 225, 20}, Case{248, 23, 228, 22}, Case{246, 23, 232, 15},
                       Case{251, 26, 229, 7}, Case{243, 100, 229, 7}, Case{238, 19, 231, 4}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, c.start);
    ManageAnimations(1);
    EXPECT_EQ(players.pAnim[1], c.into) << c.move;
    EXPECT_EQ(players.pAnimTim[1], c.tick) << c.move;
    EXPECT_EQ(players.pOldAnim[1], c.move) << c.move;
  }
}

// A victim caught out of a flying attack is slammed the way the mover faced: no turn at tick 5.
TEST_F(CarrySheetsTest, PowerslamTurnsUnlessTheVictimFlewIn) {
  for (const bool flew : {false, true}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, 229, 5);
    if (flew) players.pOldAnim[2] = 1305;
    ManageAnimations(1);
    EXPECT_EQ(players.pDir[1], flew ? 1 : -1) << flew;
  }
}

// A sitting powerbomb against a wall: the victim stays put and the mover comes to it.
TEST_F(CarrySheetsTest, SittingPowerbombVictimHeldBackByAWall) {
  RollsFail();
  ExecuteMove(1, 2, 227, 28);
  players.pFrictionX[2] = 1;
  const double victimX = players.pX[2];
  const double moverX = players.pX[1];
  ManageAnimations(1);
  EXPECT_DOUBLE_EQ(players.pX[2], victimX);
  EXPECT_GT(players.pX[1], moverX + 3) << "more than its own 3 px step";
}

}  // namespace
}  // namespace hallowmere_test
