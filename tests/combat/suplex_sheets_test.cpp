// The suplexes and DDTs: the rolls made after a chain in the same tick, counters that leave no
// continuation, later starts for a victim that ran in, and the DDT's falls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "move_test_support.h"

namespace hallowmere_test {
namespace {

using SuplexSheetsTest = MoveTest;

// The German Back Suplex turns into the German Suplex at tick 11, and the reversal roll of that
// tick is still made, on the move it turned into.
TEST_F(SuplexSheetsTest, GermanBackSuplexRollsAfterItsTurn) {
  std::vector<int> rolledIn;
  answer() = [&rolledIn](MoveRoll roll, int die) {
    if (roll == MoveRoll::kReversal || roll == MoveRoll::kBreak)
      rolledIn.push_back(players.pAnim[1]);
    return die + 100;
  };
  ExecuteMove(1, 2, 263, 11);
  ManageAnimations(1);
  EXPECT_TRUE(LoggedContaining("P1 goes on from anim 263 into 223"));
  ASSERT_EQ(rolledIn.size(), 2u) << "the reversal and the break of tick 11";
  EXPECT_EQ(rolledIn[0], 223);
  EXPECT_EQ(rolledIn[1], 223);
}

// A counter won at tick 13 of the Back Suplex Powerbomb or Facebuster leaves no continuation;
// the Spinning Heel Kick (the third counter) also turns the former mover round.
TEST_F(SuplexSheetsTest, CounterAtTickThirteenEndsTheContinuation) {
  for (const int move : {271, 272}) {
    for (const int winner : {1, 3}) {
      SetUp();
      int counters = 0;
      answer() = [&counters, winner](MoveRoll roll, int die) {
        if (roll == MoveRoll::kCounter) return ++counters == winner ? 0 : die + 100;
        return die + 100;
      };
      ExecuteMove(1, 2, move, 13);
      players.pTX[1] = players.pX[1];  // no walk target to turn toward
      const int facing = players.pDir[1];
      ManageAnimations(1);
      const std::string what = std::to_string(move) + " counter " + std::to_string(winner);
      EXPECT_EQ(players.pAnim[1], kMovedByOther) << what;
      EXPECT_EQ(players.pAnim[2], winner == 1 ? 268 : 281) << what;
      EXPECT_EQ(players.pGrappling[2], 1) << what;
      EXPECT_FALSE(LoggedContaining("goes on from anim")) << what;
      if (winner == 3) {
        EXPECT_EQ(players.pDir[1], -facing) << what;
      }
    }
  }
}

// A victim that ran in is taken from a later tick, unless it is reversing the move; the
// Belly-To-Belly always starts at 2 at least.
TEST_F(SuplexSheetsTest, LaterStartsForAVictimThatRanIn) {
  struct Case {
    int move, start;
    double runUp;
    int reverse, tick;
  };
  for (const Case c : {Case{262, 0, 1, 0, 4}, Case{262, 0, 1, 1, 0}, Case{264, 2, 1, 0, 5},
                       Case{265, 0, 1, 0, 6}, Case{285, 0, 1, 0, 3}, Case{286, 0, 0, 0, 2},
                       Case{286, 1, 1, 0, 4}, Case{293, 0, 1, 0, 3}, Case{316, 1, 1, 0, 3}}) {
    SetUp();
    RollsFail();
    players.pRunUp[2] = c.runUp;
    players.pReverse[2] = c.reverse;
    ExecuteMove(1, 2, c.move, c.start);
    StandingMoves(1);
    if (c.reverse) {
      EXPECT_EQ(players.pAnim[1], kMovedByOther) << c.move << ": rewound at once, not moved on";
    } else {
      EXPECT_EQ(players.pAnimTim[1], c.tick) << c.move;
    }
  }
}

// The Tornado DDT taken as a counter at 8 makes no reversal or break roll, makes its leap
// counters at 10 and goes on as the DDT at 11, which then carries the mover back 5 a tick.
TEST_F(SuplexSheetsTest, TornadoDdtAsACounterLeapsStraightIntoTheDdt) {
  int kitRolls = 0;
  answer() = [&kitRolls](MoveRoll roll, int die) {
    if (roll == MoveRoll::kReversal || roll == MoveRoll::kBreak) ++kitRolls;
    return die + 100;
  };
  ChangeAnim(1, kMovedByOther);
  ExecuteMove(1, 2, 265, 8);
  for (int k = 0; k < 4; ++k) ManageAnimations(1);
  EXPECT_EQ(kitRolls, 0);
  EXPECT_EQ(players.pAnim[1], 264);
  EXPECT_EQ(players.pOldAnim[1], 265);
  const double x = players.pX[1];
  ManageAnimations(1);
  EXPECT_DOUBLE_EQ(players.pX[1], x - 5 * players.pDir[1]);
}

// The Cradle DDT goes on as the DDT from tick 9 and never reaches the suplex's throw.
TEST_F(SuplexSheetsTest, CradleDdtBecomesTheDdt) {
  RollsFail();
  ExecuteMove(1, 2, 316, 0);
  for (int k = 0; k < 10 && players.pAnim[1] == 316; ++k) ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], 264);
  EXPECT_EQ(players.pAnimTim[1], 7);
}

// The DDT's fall: one half rolling front (55) 50 ahead, 75 for a victim that ran in; one third
// face down (54) 30 behind; one sixth a fall back (53) 75 behind. Its mover ends on its back.
TEST_F(SuplexSheetsTest, DdtFallsByItsDraw) {
  struct Case {
    int firstDraw, secondDraw;
    double runUp;
    int fall;
    double stagger;
  };
  for (const Case c : {Case{0, 9, 0, 55, 50}, Case{0, 9, 1, 55, 75}, Case{1, 0, 0, 54, -30},
                       Case{1, 2, 0, 53, -75}}) {
    SetUp();
    int draws = 0;
    answer() = [&draws, c](MoveRoll roll, int die) {
      if (roll == MoveRoll::kSheetChance) return draws++ == 0 ? c.firstDraw : c.secondDraw;
      return die + 100;
    };
    players.pRunUp[2] = c.runUp;
    ExecuteMove(1, 2, 264, 15);
    ManageAnimations(1);
    EXPECT_EQ(players.pAnim[2], c.fall) << c.fall;
    EXPECT_NEAR(players.pStagger[2], players.pX[2] + c.stagger * players.pDir[2], 1e-9) << c.fall;
    EXPECT_EQ(players.pAnim[1], 68);
    EXPECT_EQ(players.pGrappler[2], 0);
  }
}

}  // namespace
}  // namespace hallowmere_test
