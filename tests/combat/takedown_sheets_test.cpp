// The takedowns: the backbreaker finish from each way into it, the leg dive handed to the hold
// at the legs, the chains that replace an ending, the presses' slide, the sunset flip against a
// wall, and the endings of the roll-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "move_test_support.h"

namespace hallowmere_test {
namespace {

using TakedownSheetsTest = MoveTest;

// The press family's Press Backbreaker hands on at 26 and the finish runs at 96 in that pass;
// the Side Backbreaker's tick 99 first runs next pass, at 100, turning the mover against the
// victim; a backbreaker entered past its lift and below its finish lets go at once.
TEST_F(TakedownSheetsTest, BackbreakerFinishFromEachWayIn) {
  RollsFail();
  ExecuteMove(1, 2, 336, 26);
  StandingMoves(1);
  EXPECT_EQ(players.pAnim[1], 332);
  EXPECT_EQ(players.pAnimFrame[1], 715);
  EXPECT_EQ(players.pAnimFrame[2], 716);

  for (const int before : {355, 336}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, 332, 100);
    players.pOldAnim[1] = before;
    players.pDir[1] = players.pDir[2] = 1;  // the side slam leaves both facing one way
    StandingMoves(1);
    EXPECT_EQ(players.pDir[1], before == 355 ? -1 : 1) << before;
    EXPECT_EQ(players.pDir[2], -players.pDir[1]) << before;
    EXPECT_EQ(players.pAnimFrame[1], 712);
  }

  SetUp();
  RollsFail();
  ExecuteMove(1, 2, 332, 40);
  StandingMoves(1);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnim[2], 0);
  EXPECT_EQ(players.pGrappler[2], 0);
}

// The Backbreaker as a move of its own: chosen at the clinch it plays the press opening from
// tick 4, and at tick 16 it is at its finish (tick 96) in the same pass, the victim still held;
// caught out of a Flying Crossbody at tick 9 it runs the lift from there. A reversal rolled at
// tick 16 keeps it from restarting.
TEST_F(TakedownSheetsTest, BackbreakerLiftsThenRestartsAtItsFinish) {
  for (const int start : {0, 9}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, 332, start);
    StandingMoves(1);
    EXPECT_EQ(players.pAnimTim[1], start == 0 ? 4 : 9) << start;
    EXPECT_EQ(players.pAnimFrame[1], start == 0 ? 49 : 395) << start;
    for (int k = 0; k < 40 && players.pAnimTim[1] < 16; ++k) {
      ++players.pAnimTim[1];
      StandingMoves(1);
      ASSERT_EQ(players.pGrappler[2], 1) << start << " tick " << players.pAnimTim[1];
    }
    EXPECT_EQ(players.pAnim[1], 332) << start;
    EXPECT_EQ(players.pAnimTim[1], 96) << start;
    EXPECT_EQ(players.pAnimFrame[1], 715) << start;
    EXPECT_EQ(players.pAnimFrame[2], 716) << start;
    EXPECT_EQ(players.pAnim[2], kMovedByOther) << start;
  }

  SetUp();
  answer() = [](MoveRoll roll, int die) { return roll == MoveRoll::kReversal ? 0 : die + 100; };
  ExecuteMove(1, 2, 332, 16);
  StandingMoves(1);
  EXPECT_LT(players.pAnimTim[1], 96);
}

// The backbreaker ends with the mover sitting (tick -5) and the victim face down at tick 2 in
// the covering pose, beside it.
TEST_F(TakedownSheetsTest, BackbreakerRollsTheVictimOffFaceDown) {
  RollsFail();
  ExecuteMove(1, 2, 332, 111);
  StandingMoves(1);
  EXPECT_EQ(players.pAnim[1], 96);
  EXPECT_EQ(players.pAnimTim[1], -5);
  EXPECT_EQ(players.pAnim[2], 91);
  EXPECT_EQ(players.pAnimTim[2], 2);
  EXPECT_EQ(players.pSell[2], 74);
  EXPECT_NEAR(players.pStagger[2], players.pX[2] + 5 * players.pDir[1], 1e-9);
  EXPECT_EQ(players.pGrappler[2], 0);
}

// Grab Legs hands the still-held victim to the hold at the legs at its tick 3, in the same
// pass, with no reversal or break rolled on the way; the hold's set-up (the snapped shoulder,
// the victim's pose) is already done.
TEST_F(TakedownSheetsTest, GrabLegsGoesOnAsTheHoldAtTheLegs) {
  std::vector<MoveRoll> rolls;
  answer() = [&rolls](MoveRoll roll, int die) {
    rolls.push_back(roll);
    return die + 100;
  };
  ExecuteMove(1, 2, 339, 0);
  for (int k = 0; k < 11 && players.pAnim[1] == 339; ++k) ManageAnimations(1);
  for (const MoveRoll roll : rolls) {
    EXPECT_NE(roll, MoveRoll::kReversal);
    EXPECT_NE(roll, MoveRoll::kBreak);
  }
  EXPECT_EQ(players.pAnim[1], 403);
  EXPECT_EQ(players.pAnimTim[1], 4) << "its tick 3 ran in the pass of the change";
  EXPECT_EQ(players.pAnim[2], kMovedByOther);
  EXPECT_EQ(players.pGrappler[2], 1);
  EXPECT_EQ(players.pAnimFrame[2], 107);
}

// A chain into a ground hold at the last tick replaces the ending; without one, the ending
// comes in that same pass.
TEST_F(TakedownSheetsTest, AChainReplacesTheEnding) {
  struct Case {
    int move, tick, hold, moverEnd;
  };
  for (const Case c : {Case{341, 13, 429, 93}, Case{338, 13, 424, 93}, Case{340, 15, 403, 96}}) {
    bool chained = false, ended = false;
    for (int seed = 1; seed <= 40 && !(chained && ended); ++seed) {
      SetUp();
      RollsFail();
      SeedRandom(static_cast<std::uint64_t>(seed));
      ExecuteMove(1, 2, c.move, c.tick);
      // The sheet's last ticks: the chain's, then the ending's.
      for (int k = 0; k < 2 && players.pAnim[1] == c.move; ++k) ManageAnimations(1);
      if (players.pAnim[1] == c.hold) {
        chained = true;
        EXPECT_EQ(players.pAnim[2], kMovedByOther) << c.move;
        EXPECT_EQ(players.pGrappler[2], 1) << c.move;
      } else {
        ended = true;
        EXPECT_EQ(players.pAnim[1], c.moverEnd) << c.move;
        EXPECT_EQ(players.pGrappler[2], 0) << c.move;
        EXPECT_NE(players.pAnim[2], kMovedByOther) << c.move;
      }
    }
    EXPECT_TRUE(chained && ended) << c.move;
  }
}

// The Brannock Press slides both 5 a tick from 5, unless it came out of the sunset flip or a
// strike.
TEST_F(TakedownSheetsTest, BrannockPressSlidesUnlessFromTheFlipOrAStrike) {
  for (const int before : {201, 0, 345, 1105}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, 344, 6);
    players.pOldAnim[1] = before;
    const double victimX = players.pX[2];
    StandingMoves(1);
    const bool slides = before != 345 && before < 1000;
    EXPECT_NEAR(players.pX[2], victimX + (slides ? 5 * players.pDir[1] : 0), 1e-9) << before;
  }
}

// In the sunset flip's pull back, a victim held against a wall stays put and the mover comes to
// 25 behind it; a free victim is drawn 25 ahead of the mover.
TEST_F(TakedownSheetsTest, SunsetFlipAgainstAWall) {
  for (const int friction : {0, 1}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, 345, 21);
    players.pFrictionX[2] = friction;
    const double victimX = players.pX[2];
    // Tick 21 again and again, until the easing has come to rest.
    for (int k = 0; k < 40; ++k) StandingMoves(1);
    const double gap = (players.pX[2] - players.pX[1]) * players.pDir[1];
    if (friction > 0) {
      EXPECT_DOUBLE_EQ(players.pX[2], victimX) << "the held victim stays";
    }
    EXPECT_NEAR(gap, 25, 1) << friction;
  }
}

// The Sunset Piledriver turns into the Piledriver's drop at 18 unless a counter is won there.
TEST_F(TakedownSheetsTest, SunsetPiledriverCounteredDoesNotGoOn) {
  for (const bool countered : {false, true}) {
    SetUp();
    answer() = [countered](MoveRoll roll, int die) {
      return countered && roll == MoveRoll::kCounter ? 0 : die + 100;
    };
    ExecuteMove(1, 2, 346, 18);
    StandingMoves(1);
    if (countered) {
      EXPECT_EQ(players.pAnim[1], kMovedByOther);
      EXPECT_EQ(players.pGrappling[2], 1);
    } else {
      EXPECT_EQ(players.pAnim[1], 225);
      EXPECT_EQ(players.pAnimTim[1], 19);
    }
  }
}

// The presses and roll-ups end in pin positions with no pin hold: both people take their states
// (and release states) at the last tick.
TEST_F(TakedownSheetsTest, PressesAndRollUpsEndWithoutAPin) {
  struct Case {
    int move, last, mover, victim;
    double stagger;  // the victim's stagger from its x, in its own facing
  };
  for (const Case c : {Case{343, 22, 96, 51, -20}, Case{344, 13, 93, 51, 0},
                       Case{347, 13, 96, 50, -30}, Case{348, 15, 68, 51, 20}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, c.last);
    StandingMoves(1);
    EXPECT_EQ(players.pAnim[1], c.mover) << c.move;
    EXPECT_EQ(players.pAnim[2], c.victim) << c.move;
    EXPECT_EQ(players.pReleaseAnim[1], c.mover) << c.move;
    EXPECT_EQ(players.pReleaseAnim[2], c.victim) << c.move;
    EXPECT_NEAR(players.pStagger[2], players.pX[2] + c.stagger * players.pDir[2], 1e-9) << c.move;
    EXPECT_EQ(players.pGrappler[2], 0) << c.move;
    EXPECT_EQ(players.pGrappling[1], 0) << c.move;
  }
}

// The roll-ups and the sunset flip land the victim with the heavy fall only: no impact sound.
TEST_F(TakedownSheetsTest, RollUpsLandWithTheHeavyFallOnly) {
  struct Case {
    int move, impactTick;
  };
  for (const Case c : {Case{345, 20}, Case{347, 11}, Case{348, 8}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, c.impactTick);
    const double health = players.pHealth[2];
    StandingMoves(1);
    EXPECT_GE(PlayedCount("hardfall"), 1) << c.move;
    EXPECT_EQ(PlayedCount("high"), 0) << c.move;
    EXPECT_EQ(PlayedCount("low"), 0) << c.move;
    EXPECT_LT(players.pHealth[2], health) << c.move << ": the landing still hurts";
  }
}

// A flyer caught out of the air and taken into the Code Breaker is offered no chain into the
// face lock; one met on its feet may be.
TEST_F(TakedownSheetsTest, CodeBreakerOffersNoChainToACaughtFlyer) {
  for (const int before : {201, 1305}) {
    bool chained = false;
    for (int seed = 1; seed <= 30; ++seed) {
      SetUp();
      RollsFail();
      SeedRandom(static_cast<std::uint64_t>(seed));
      ExecuteMove(1, 2, 337, 17);
      players.pOldAnim[2] = before;
      StandingMoves(1);
      chained = chained || players.pAnim[1] == 428;
    }
    EXPECT_EQ(chained, before < 1300) << before;
  }
}

}  // namespace
}  // namespace hallowmere_test
