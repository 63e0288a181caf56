// The reverse moves, gutwrench lifts and jumping moves: the Test Of Strength's swap, the catch of
// a flying crossbody, the chains into the falling neckbreaker in the same pass or the next, and
// the Brontax Smash's cycles.
#include <gtest/gtest.h>

#include "move_test_support.h"

namespace hallowmere_test {
namespace {

using ReverseSheetsTest = MoveTest;

constexpr int kTestOfStrength = 361;

// Two grabs that met risk the swap on every tick of the hold, and the new holder (moved before,
// not from the clinch) does too; a contest chosen at the clinch risks it only on a low draw.
TEST_F(ReverseSheetsTest, TestOfStrengthSwapsByWhereItBegan) {
  for (const int before : {200, 201}) {
    SetUp();
    int swapRolls = 0;
    answer() = [&swapRolls](MoveRoll roll, int die) {
      if (roll == MoveRoll::kSheetChance) return 50;  // d above 10: no roll of its own
      if (roll == MoveRoll::kCounter) return swapRolls++ == 0 ? 0 : die + 100;
      return die + 100;
    };
    ChangeAnim(1, before);
    ExecuteMove(1, 2, kTestOfStrength, 0);
    int passes = 0;
    while (players.pAnim[1] == kTestOfStrength && passes < 40) {
      ManageAnimations(1);
      ++passes;
    }
    if (before == 201) {
      EXPECT_EQ(swapRolls, 0) << "a contest from the clinch rolls only on a low draw";
      EXPECT_EQ(players.pAnim[1], kTestOfStrength);
      continue;
    }
    // The opening's passes at ticks 0-5, the jump to the hold at 6, then its first tick swaps.
    EXPECT_EQ(passes, 8);
    EXPECT_EQ(players.pAnim[2], kTestOfStrength) << "the victim takes the contest over";
    EXPECT_EQ(players.pAnimTim[2], 0);
    EXPECT_EQ(players.pGrappling[2], 1);
    EXPECT_EQ(players.pAnim[1], kMovedByOther);
    // The new holder reaches its hold and risks the next swap on its first hold tick.
    const int rolled = swapRolls;
    for (int k = 0; k < 8; ++k) ManageAnimations(2);
    EXPECT_EQ(swapRolls, rolled + 1);
  }
}

// A flyer that lands a crossbody is caught at tick 4: the victim becomes the mover of the press
// from its tick 9, and the flyer is held.
TEST_F(ReverseSheetsTest, CrossbodyCaughtAtTickFour) {
  bool caught = false;
  answer() = [&caught](MoveRoll roll, int die) {
    if (roll == MoveRoll::kCounter && !caught) {
      caught = true;
      return 0;
    }
    return die + 100;
  };
  ExecuteMove(1, 2, 378, 0);
  ManageAnimations(1);
  EXPECT_EQ(players.pAnimTim[1], 2) << "entered at 0, the crossbody starts at 1";
  while (players.pAnim[1] == 378 && players.pAnimTim[1] < 10) ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], kMovedByOther);
  EXPECT_EQ(players.pAnim[2], 228);
  EXPECT_EQ(players.pAnimTim[2], 9);
  EXPECT_EQ(players.pGrappling[2], 1);
}

// The Shoulder Neckbreaker runs the falling neckbreaker's tick 6 in the same pass; the Step
// Through Neckbreaker, whose sheet stands later, first runs it next pass.
TEST_F(ReverseSheetsTest, NeckbreakerChainsRunInTheirPass) {
  struct Case {
    int move, tick, pose;
  };
  for (const Case c : {Case{372, 21, 424}, Case{371, 5, 927}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, c.tick);
    StandingMoves(1);
    EXPECT_EQ(players.pAnim[1], 369) << c.move;
    EXPECT_EQ(players.pAnimTim[1], 6) << c.move;
    EXPECT_EQ(players.pAnimFrame[1], c.pose) << c.move;
  }
}

// The Brontax Smash goes on while its roll draws 1 or 2 and ends on the tick 21 of the cycle
// whose roll does not; each tick burns 25 of the mover's power.
TEST_F(ReverseSheetsTest, BrontaxSmashCyclesUntilItsRollEndsIt) {
  int cycles = 0;
  answer() = [&cycles](MoveRoll roll, int die) {
    if (roll == MoveRoll::kSheetChance) return ++cycles < 3 ? 1 : die + 100;
    return die + 100;
  };
  players.pFuel[1] = 100000;
  ExecuteMove(1, 2, 382, 0);
  int passes = 0;
  while (players.pAnim[1] == 382 && passes < 200) {
    ManageAnimations(1);
    ++passes;
  }
  EXPECT_EQ(cycles, 3);
  EXPECT_EQ(passes, 22 + 21 + 21);
  EXPECT_EQ(players.pAnim[1], 97);
  EXPECT_EQ(players.pGrappling[1], 0);
  EXPECT_GE(players.pAnim[2], 0);
  EXPECT_LT(players.pAnim[2], 200);
  EXPECT_DOUBLE_EQ(players.pFuel[1], 100000 - 25.0 * passes);
}

}  // namespace
}  // namespace hallowmere_test
