// The holds from behind, the nelson throws, the underhooks and the tombstones: the arm holds'
// turns on their one draw, the Skull Crusher's jump, the counter at the top of the underhook
// lift, the tombstone drops' endings, and a Shoulder Snapmare whose victim ran in.
#include <gtest/gtest.h>

#include <string>

#include "move_test_support.h"

namespace hallowmere_test {
namespace {

class NelsonSheetsTest : public MoveTest {
 protected:
  // Plays the hold from its start, every roll failing, until its wrench loop has run a tick.
  static void IntoTheLoop(int move) {
    RollsFail();
    ExecuteMove(1, 2, move, 0);
    for (int k = 0; k < 20 && players.pAnimTim[1] <= 100; ++k) Tick();
    ASSERT_GT(players.pAnimTim[1], 100) << move;
    ASSERT_EQ(players.pAnim[1], move);
  }
  // Runs both until they are in states of their own; the mover's state when the link ended.
  static int RunToTheEnd(int bound) {
    int ticks = 0;
    while (ticks < bound && !(Basic(1) && Basic(2))) {
      Tick();
      ++ticks;
    }
    return ticks;
  }
};

// One draw a hold tick decides the arm holds' turns. A turn from the Arm Bar into the Hammer Lock
// runs the Hammer Lock's set-up in the same pass (arming the wrench again, so its release tries
// start over); the Hammer Lock's turn back runs the Arm Bar from the next pass.
TEST_F(NelsonSheetsTest, ArmHoldsTurnOnTheirDraw) {
  struct Case {
    int move, draw, into, tick;
  };
  for (const Case c : {Case{317, 0, 318, 3}, Case{317, 1, 318, 3}, Case{317, 2, 427, 0},
                       Case{317, 3, 432, 0}, Case{317, 4, 317, -1}, Case{318, 0, 317, 3},
                       Case{318, 1, 317, 3}, Case{318, 2, 432, 0}, Case{318, 3, 318, -1}}) {
    SetUp();
    IntoTheLoop(c.move);
    players.pStretchTim[2] = 15;
    answer() = [c](MoveRoll roll, int die) {
      return roll == MoveRoll::kSheetChance && die == 1000 ? c.draw : die + 100;
    };
    StandingMoves(1);
    const std::string what = std::to_string(c.move) + " draw " + std::to_string(c.draw);
    EXPECT_EQ(players.pAnim[1], c.into) << what;
    EXPECT_EQ(players.pGrappling[1], 2) << what << ": the link is kept";
    if (c.tick >= 0) {
      EXPECT_EQ(players.pAnimTim[1], c.tick) << what;
    }
    if (c.move == 317 && c.into == 318) {
      EXPECT_EQ(players.pAnimFrame[1], 648) << what << ": the hammer lock's set-up ran";
      EXPECT_EQ(players.pStretchTim[2], 0) << what;
      EXPECT_EQ(players.pStretched[2], 1) << what;
    }
    if (c.move == 318 && c.into == 317) {
      EXPECT_NE(players.pAnimFrame[1], 644) << what << ": the arm bar first runs next pass";
    }
  }
}

// The Skull Crusher lifts both bodies 20 at ticks 15 and 18 and 40 at 16 and 17.
TEST_F(NelsonSheetsTest, SkullCrusherJumpsBothBodies) {
  struct Case {
    int tick;
    double lift;
  };
  for (const Case c :
       {Case{14, 0}, Case{15, 20}, Case{16, 40}, Case{17, 40}, Case{18, 20}, Case{19, 0}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, 309, c.tick);
    StandingMoves(1);
    EXPECT_DOUBLE_EQ(kHipOffsetY - players.pOffsetY[1], c.lift) << "tick " << c.tick;
    // The victim's own lift by the scale difference is nothing between equals.
    EXPECT_DOUBLE_EQ(kHipOffsetY - players.pOffsetY[2], c.lift) << "tick " << c.tick;
  }
}

// The counter roll at the top of the underhook lift comes before any member goes on: one won
// leaves none to continue. The Underhook DDT goes on at 11, before it.
TEST_F(NelsonSheetsTest, UnderhookTopCounterComesFirst) {
  for (const int move : {311, 312, 314, 315}) {
    SetUp();
    answer() = [](MoveRoll roll, int die) { return roll == MoveRoll::kCounter ? 0 : die + 100; };
    ExecuteMove(1, 2, move, 16);
    StandingMoves(1);
    EXPECT_EQ(players.pAnim[1], kMovedByOther) << move;
    EXPECT_EQ(players.pAnim[2], 281) << move;
    EXPECT_FALSE(LoggedContaining("goes on from anim")) << move;
  }
  SetUp();
  RollsFail();
  ExecuteMove(1, 2, 313, 11);
  StandingMoves(1);
  EXPECT_EQ(players.pAnim[1], 264);
  EXPECT_EQ(players.pAnimTim[1], 5);
}

// The tombstone drops end as the tombstone: the Shoulder Breaker goes on into it and kneels, the
// Inverted Piledriver ends on the mover's back; the victim lies on its back.
TEST_F(NelsonSheetsTest, TombstoneDropsEnd) {
  struct Case {
    int move, moverEnds;
  };
  for (const Case c : {Case{324, 93}, Case{329, 93}, Case{331, 90}}) {
    SetUp();
    logLines.clear();
    RollsFail();
    ExecuteMove(1, 2, c.move, 23);
    EXPECT_LT(RunToTheEnd(100), 100) << c.move;
    EXPECT_EQ(players.pAnim[1], c.moverEnds) << c.move;
    EXPECT_EQ(players.pAnim[2], 90) << c.move;
    EXPECT_EQ(LoggedContaining("goes on from anim 329 into 324"), c.move == 329) << c.move;
  }
}

// A victim that ran into the tombstone lift is sent from any tick 5-14 to 15, past the tick at
// which the Shoulder Snapmare goes on: it still goes on as the snapmare, in that pass, and ends.
TEST_F(NelsonSheetsTest, ShoulderSnapmareEndsWithAVictimThatRanIn) {
  for (int start = 5; start <= 14; ++start) {
    SetUp();
    RollsFail();
    players.pRunUp[2] = 1;
    ExecuteMove(1, 2, 330, start);
    StandingMoves(1);
    EXPECT_EQ(players.pAnim[1], 319) << "from " << start;
    EXPECT_EQ(players.pAnimTim[1], 6) << "from " << start;
    EXPECT_LT(RunToTheEnd(100), 100) << "from " << start;
    EXPECT_EQ(players.pAnim[1], 96) << "from " << start << ": the mover ends seated";
  }
}

}  // namespace
}  // namespace hallowmere_test
