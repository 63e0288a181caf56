// The leaps, the takedowns and the choke lifts: later starts for a victim that ran in (and no
// endless jump when it reverses), the entries at the ticks of counters and caught flyers, the
// chains that run in the same pass or the next, and the endings that the moves hand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/impacts.h"
#include "core/random.h"
#include "move_test_support.h"

namespace hallowmere_test {
namespace {

using LeapSheetsTest = MoveTest;

// The moves that open with a jump of the tick for a victim that ran in.
constexpr int kRunUpMoves[] = {281, 282, 283, 284, 294, 295, 299, 334, 337, 343, 345, 346};

// A victim that ran in is met later; one that reverses the move is not sent forward.
TEST_F(LeapSheetsTest, AVictimThatRanInIsMetLater) {
  struct Case {
    int move, tick;
  };
  for (const Case c : {Case{281, 2}, Case{283, 2}, Case{337, 2}, Case{343, 2}, Case{345, 2},
                       Case{346, 2}, Case{294, 7}, Case{295, 5}, Case{301, 5}}) {
    for (const int reverse : {0, 1}) {
      SetUp();
      RollsFail();
      players.pRunUp[2] = 1;
      players.pReverse[2] = reverse;
      ExecuteMove(1, 2, c.move, 0);
      StandingMoves(1);
      if (reverse) {
        EXPECT_EQ(players.pAnim[1], kMovedByOther) << c.move << ": rewound, not moved on";
      } else {
        EXPECT_EQ(players.pAnimTim[1], c.tick) << c.move;
      }
    }
  }
}

// The jump of a victim that ran in must not catch a rewind: reversed at any tick, the move
// still ends with both people in states of their own.
TEST_F(LeapSheetsTest, ReversedByAVictimThatRanInStillEnds) {
  constexpr int kBound = 400;
  for (const int move : kRunUpMoves) {
    for (int start = 0; start <= 14; ++start) {
      SetUp();
      int reversals = 0;
      answer() = [&reversals](MoveRoll roll, int die) {
        if (roll == MoveRoll::kReversal && reversals++ == 0) return 0;
        if (roll == MoveRoll::kKickOut) return 0;
        return die + 100;
      };
      players.pRunUp[2] = 1;
      ExecuteMove(1, 2, move, start);
      int ticks = 0;
      while (ticks < kBound && !(Basic(1) && Basic(2))) {
        Tick();
        players.pRunUp[2] = 1;  // the momentum lasts the whole move
        ++ticks;
      }
      EXPECT_LT(ticks, kBound) << move << " from " << start << ": states " << players.pAnim[1]
                               << ", " << players.pAnim[2];
    }
  }
}

// Entered at 14 (a catch, a counter), the Hurricanranna starts with the swing: no reversal,
// leap counter or first break is rolled; it flips the victim and lands on all fours at 27.
TEST_F(LeapSheetsTest, HurricanrannaFromTheSwing) {
  std::vector<MoveRoll> rolls;
  answer() = [&rolls](MoveRoll roll, int die) {
    rolls.push_back(roll);
    return die + 100;
  };
  ExecuteMove(1, 2, 281, 14);
  for (int k = 0; k < 14; ++k) Tick();
  for (const MoveRoll roll : rolls) EXPECT_NE(roll, MoveRoll::kReversal);
  EXPECT_EQ(players.pAnim[1], 93);
  EXPECT_TRUE(players.pAnim[2] >= 50 && players.pAnim[2] <= 52) << players.pAnim[2];
  EXPECT_EQ(players.pReleaseAnim[1], 93);
  EXPECT_EQ(players.pReleaseAnim[2], 52);
  EXPECT_EQ(players.pGrappler[2], 0);
}

// A spinning heel kick that lands in its flight poses on a victim facing it may turn into the
// Hurricanranna at the top of the leap, which plays through to the flip.
TEST_F(LeapSheetsTest, AHeelKickInFlightLeapsIntoTheHurricanranna) {
  bool leapt = false;
  for (int seed = 1; seed <= 60 && !leapt; ++seed) {
    SetUp();
    RollsFail();
    SeedRandom(static_cast<std::uint64_t>(seed));
    ChangeAnim(1, 1108);
    players.pAnimFrame[1] = 672;
    AttackMoves(1, 2);
    leapt = players.pAnim[1] == 281;
  }
  ASSERT_TRUE(leapt);
  EXPECT_EQ(players.pAnimTim[1], 8);
  EXPECT_EQ(players.pGrappling[1], 2);
  for (int k = 0; k < 20; ++k) Tick();
  EXPECT_EQ(players.pAnim[1], 93);
  EXPECT_EQ(players.pGrappler[2], 0);
}

// The members that leave the leap at its top go on as other moves; a counter won there leaves
// nothing to go on.
TEST_F(LeapSheetsTest, LeapMembersGoOnFromTheTop) {
  struct Case {
    int move, into;
  };
  for (const Case c : {Case{282, 232}, Case{283, 265}, Case{284, 268}}) {
    for (const bool countered : {false, true}) {
      SetUp();
      logLines.clear();
      answer() = [countered](MoveRoll roll, int die) {
        return countered && roll == MoveRoll::kCounter ? 0 : die + 100;
      };
      ExecuteMove(1, 2, c.move, 13);
      StandingMoves(1);
      if (countered) {
        EXPECT_EQ(players.pAnim[1], kMovedByOther) << c.move;
        EXPECT_FALSE(LoggedContaining("goes on from anim")) << c.move;
      } else {
        EXPECT_EQ(players.pAnim[1], c.into) << c.move;
        EXPECT_EQ(players.pOldAnim[1], c.move) << c.move;
      }
    }
  }
}

// The choke lift's members go on from tick 12; three turn round first, and the backbreaker's
// finish runs in the very pass, already at its tick-100 pose.
TEST_F(LeapSheetsTest, ChokeLiftMembersGoOn) {
  struct Case {
    int move, into, tick;
    bool turns;
  };
  for (const Case c :
       {Case{296, 294, 15, false}, Case{297, 226, 17, false}, Case{298, 264, 6, false},
        Case{299, 215, 14, false}, Case{300, 285, 5, false}, Case{301, 228, 19, true},
        Case{302, 229, 6, true}, Case{303, 230, 3, true}, Case{334, 332, 100, false}}) {
    SetUp();
    RollsFail();
    ExecuteMove(1, 2, c.move, 12);
    const int facing = players.pDir[1];
    StandingMoves(1);
    EXPECT_EQ(players.pAnim[1], c.into) << c.move;
    EXPECT_EQ(players.pDir[1], c.turns ? -facing : facing) << c.move;
    if (c.into == 332) {
      EXPECT_EQ(players.pAnimFrame[1], 712);
      EXPECT_EQ(players.pAnimFrame[2], 713);
    }
    EXPECT_EQ(players.pAnimTim[1], c.tick) << c.move;
  }
}

// The Choke Slam's victim falls in pose 53, 25 lower; the mover ends standing or seated.
TEST_F(LeapSheetsTest, ChokeSlamDropsAndEnds) {
  for (const int draw : {0, 1}) {
    SetUp();
    answer() = [draw](MoveRoll roll, int die) {
      return roll == MoveRoll::kSheetChance ? draw : die + 100;
    };
    ExecuteMove(1, 2, 295, 18);
    players.pOffsetY[2] = kHipOffsetY;
    StandingMoves(1);
    EXPECT_EQ(players.pAnimFrame[2], 53);
    EXPECT_DOUBLE_EQ(players.pOffsetY[2], kHipOffsetY + 25);
    players.pAnimTim[1] = 22;
    StandingMoves(1);
    EXPECT_EQ(players.pAnim[1], draw == 0 ? 96 : 0);
    EXPECT_EQ(players.pAnimTim[1], -5);
    EXPECT_TRUE(players.pAnim[2] >= 50 && players.pAnim[2] <= 52) << players.pAnim[2];
    EXPECT_EQ(players.pGrappler[2], 0);
  }
}

}  // namespace
}  // namespace hallowmere_test
