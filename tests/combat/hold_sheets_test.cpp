// The standing holds and the bulldog: the wrench loop and its release, the turn of the headlock
// into the Crossface Clutch with the counter rolls of the same tick, the bulldog's landing, and
// the bear hug's size rule.
#include <gtest/gtest.h>

#include <string>

#include "move_test_support.h"

namespace hallowmere_test {
namespace {

class HoldSheetsTest : public MoveTest {
 protected:
  // Runs both persons until the hold is let go or the bound is reached; the ticks run.
  static int RunUntilUnlinked(int bound) {
    int ticks = 0;
    while (ticks < bound && players.pGrappling[1] == 2) {
      Tick();
      ++ticks;
    }
    return ticks;
  }
};

// Each hold from the clinch: the set-up resets the ticks held, the loop wrenches in the phase the
// sheet poses, and the first release roll (kicked out of) comes on the victim's 21st tick held.
TEST_F(HoldSheetsTest, HoldsWrenchUntilTheFirstReleaseRoll) {
  struct Case {
    int move, negativeMover, negativeVictim, positiveMover, positiveVictim;
  };
  for (const Case c :
       {Case{267, 461, 462, 463, 464}, Case{269, 472, 473, 470, 471}, Case{270, 474, 475, 476, 477},
        Case{306, 611, 612, 609, 610}, Case{308, 623, 624, 621, 622}, Case{317, 647, 646, 644, 645},
        Case{318, 651, 650, 648, 649}}) {
    SetUp();
    int kickOuts = 0;
    answer() = [&kickOuts](MoveRoll roll, int die) {
      if (roll == MoveRoll::kKickOut) return kickOuts++ == 0 ? 0 : die + 100;
      return die + 100;
    };
    ChangeAnim(1, kClinch);
    ExecuteMove(1, 2, c.move, 0);
    int held = 0;
    bool sawNegative = false, sawPositive = false;
    for (int k = 0; k < 200 && players.pGrappling[1] == 2; ++k) {
      const int t = players.pAnimTim[1];
      Tick();
      if (t < 100 || players.pGrappling[1] != 2) continue;
      ++held;
      const int phase = players.pStretched[2];
      if (phase < 0) {
        sawNegative = true;
        EXPECT_EQ(players.pAnimFrame[1], c.negativeMover) << c.move;
        EXPECT_EQ(players.pAnimFrame[2], c.negativeVictim) << c.move;
      } else {
        sawPositive = true;
        EXPECT_EQ(players.pAnimFrame[1], c.positiveMover) << c.move;
        EXPECT_EQ(players.pAnimFrame[2], c.positiveVictim) << c.move;
      }
    }
    EXPECT_TRUE(sawNegative && sawPositive) << c.move;
    EXPECT_EQ(held, 20) << c.move << ": released on the 21st held tick";
    EXPECT_EQ(kickOuts, 1) << c.move;
    EXPECT_EQ(players.pAnim[1], 0) << c.move;
    EXPECT_EQ(players.pAnim[2], 0) << c.move;
    EXPECT_EQ(players.pHP[2], 0) << c.move << ": the victim is left with no balance";
  }
}

// A hold that no release roll ends still stops once the victim has been held too long.
TEST_F(HoldSheetsTest, UnreleasedHoldEndsAtTheBound) {
  RollsFail();
  ExecuteMove(1, 2, 269, 0);
  const int ticks = RunUntilUnlinked(10100);
  EXPECT_LT(ticks, 10100);
  EXPECT_TRUE(LoggedContaining("Aborting hold because pStretchTim="));
  EXPECT_TRUE(Basic(1) && Basic(2));
}

// The headlock turns into the Crossface Clutch on its own draw; in the same tick its counter
// draw still comes, and a counter won then leaves the mover moved by the other (so the clutch
// never runs).
TEST_F(HoldSheetsTest, HeadlockTurnsIntoTheClutchAndCountersInTheSameTick) {
  for (const bool counter : {false, true}) {
    SetUp();
    logLines.clear();
    answer() = [counter](MoveRoll roll, int die) {
      if (roll == MoveRoll::kSheetChance) return die == 1000 || counter ? 0 : die + 100;
      if (roll == MoveRoll::kCounter) return counter ? 0 : die + 100;
      return die + 100;
    };
    ExecuteMove(1, 2, 267, 110);
    ManageAnimations(1);
    if (!counter) {
      EXPECT_EQ(players.pAnim[1], 417);
      EXPECT_GT(players.pAnimTim[1], 4) << "the clutch runs in that tick";
    } else {
      EXPECT_EQ(players.pAnim[1], kMovedByOther);
      EXPECT_EQ(players.pGrappling[2], 1) << "the victim now moves the mover";
      EXPECT_NE(players.pAnim[1], 417);
    }
  }
}

// Entered from the clutch the headlock blends at 5, as a counter at 3 showing pose 29 first.
TEST_F(HoldSheetsTest, HeadlockBlendsByWhereItCameFrom) {
  RollsFail();
  ChangeAnim(1, 417);
  ExecuteMove(1, 2, 267, 2);
  ManageAnimations(1);
  EXPECT_EQ(players.pTransition[1], 5);
  EXPECT_EQ(players.pAnimFrame[1], 461);
  SetUp();
  RollsFail();
  ChangeAnim(1, kMovedByOther);
  ExecuteMove(1, 2, 267, -1);
  ManageAnimations(1);
  EXPECT_EQ(players.pTransition[1], 3);
  EXPECT_EQ(players.pAnimFrame[1], 29);
}

// The bulldog after the Leaping Bulldog blends at 2 and takes its right arm from the rear
// approach; taken as a counter it blends at 3 with its own arm.
TEST_F(HoldSheetsTest, BulldogBlendsByWhereItCameFrom) {
  for (const int before : {284, kMovedByOther}) {
    SetUp();
    RollsFail();
    ChangeAnim(1, before);
    ExecuteMove(1, 2, 268, 4);
    ManageAnimations(1);
    const bool leap = before == 284;
    EXPECT_EQ(players.pTransition[1], leap ? 2 : 3) << before;
    EXPECT_EQ(players.pLimbFrame[1][9], leap ? 137 : 0) << before;
    EXPECT_EQ(players.pAnimFrame[1], 466) << before;
  }
}

// The bulldog ends at tick 14: the mover on its back (52 from its tick 6), the victim face first
// and never into the face-down fall 54, which becomes lying face down.
TEST_F(HoldSheetsTest, BulldogDrivesTheVictimDownFaceFirst) {
  for (int seed = 1; seed <= 12; ++seed) {
    SetUp();
    RollsFail();
    SeedRandom(static_cast<unsigned>(seed));
    players.pControl[1] = 1;  // a user's mover, who does not take the chained hold
    ChangeAnim(1, kClinch);
    ExecuteMove(1, 2, 268, 0);
    for (int k = 0; k < 15 && players.pAnim[1] == 268; ++k) Tick();
    EXPECT_EQ(players.pAnim[1], 52) << seed;
    EXPECT_EQ(players.pOldAnim[1], 268) << seed;
    EXPECT_EQ(players.pGrappler[2], 0) << seed;
    EXPECT_NE(players.pAnim[2], 54) << seed;
    EXPECT_TRUE(players.pAnim[2] == 53 || players.pAnim[2] == 55 || players.pAnim[2] == 91)
        << seed << ": " << players.pAnim[2];
  }
}

// A smaller mover's bear hug brings the larger victim closer and lowers it.
TEST_F(HoldSheetsTest, BearHugFollowsTheSizes) {
  RollsFail();
  players.pScale[1] = 100;
  players.pScale[2] = 120;
  players.pX[2] = players.pX[1] + 5;
  ExecuteMove(1, 2, 270, 0);
  const double before = players.pOffsetY[2];
  ManageAnimations(1);
  EXPECT_DOUBLE_EQ(players.pOffsetY[2] - before, 20) << "lowered by the difference";
  for (int k = 0; k < 4; ++k) ManageAnimations(1);
  EXPECT_NEAR(players.pX[2], players.pX[1], 1.0) << "20 less the difference of 20";
}

}  // namespace
}  // namespace hallowmere_test
