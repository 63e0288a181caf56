/*
 * Drives person 1 through falls, staggers, guards and throws, then checks the state number in
 * pAnim and the fields that each move leaves behind. A test places the person with Stand, starts a
 * move through TriggerFall, one of the two fall pickers or ChangeAnim, and calls Step to play it
 * tick by tick where the outcome takes time. Many outcomes are drawn at random, so those tests
 * repeat the move and compare the set of states seen, or their counts within a tolerance. The
 * people live in the shared players table, which the loops usually clear before Stand because
 * Stand sets just some of its fields.
 */
#include "animation/knockdowns.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "animation/lying.h"
#include "animation_test_support.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "world/arena.h"

namespace {

using hallowmere_test::DownStatesTest;

class KnockdownsTest : public DownStatesTest {
 protected:
  void SetUp() override {
    DownStatesTest::SetUp();
    // Tests here add items and raise no_items, so both tables are emptied to start each test with
    // no item to stand or sit on.
    items = {};
    sceneObjects = {};
  }
  // A standing person facing right whose stagger point lies `ahead` units in front.
  static void Stand(int person, double ahead) {
    const auto n = static_cast<size_t>(person);
    players.pAnim[n] = players.pOldAnim[n] = 0;
    players.pDir[n] = 1;
    players.pX[n] = 300;
    // With pY equal to pGround the person is on the ground line; tests lift it by making pY
    // smaller, as y grows downward.
    players.pY[n] = players.pGround[n] = 300;
    players.pStagger[n] = 300 + ahead;
    players.pPlatform[n] = 0;
    // A down time of 0 lets a test see whether a fall gives a new one; a positive value set
    // afterwards is expected to be kept.
    players.pDT[n] = 0;
    players.pHealth[n] = 10000;
  }
};

// Each case is drawn 300 times and the set of states must match exactly, so a state that never
// turns up fails as surely as one that should not. The rarest, 83, comes about once in twelve
// throws, so 300 draws practically never miss it.
TEST_F(KnockdownsTest, TriggerFallPicksTheFallByItsConditions) {
  items.iX[1] = 300;
  struct Case {
    std::string what;
    double ahead;
    double raised;  // above the ground line
    int item;       // 0 floor; 1 intact item; 2 smashed item
    int before;     // present state
    std::set<int> allowed;
  };
  // The raised values 10 and 11 pin the limit: at 10 above the line a person still falls as if on
  // the ground, at 11 it is thrown. Ahead and behind follow the facing, and an offset of exactly 0
  // goes with behind.
  const Case cases[] = {
      {"near, ahead", 20, 0, 0, 0, {70, 72, 73}},
      {"near, behind", -20, 0, 0, 0, {70, 71, 73}},
      {"level counts as behind", 0, 0, 0, 0, {70, 71, 73}},
      {"far ahead skids forward", 150, 0, 0, 0, {75}},
      {"far behind skids backward", -150, 0, 0, 0, {74}},
      {"kneeling never sinks to the knees", 20, 0, 0, 96, {72, 73}},
      {"standing up never sinks to the knees", -20, 0, 0, 97, {71, 73}},
      {"in the air is thrown", 20, 11, 0, 0, {80, 81, 82, 83}},
      {"just above the line is not", 20, 10, 0, 0, {70, 72, 73}},
      {"a smashed item throws", 20, 0, 2, 0, {80, 81, 82, 83}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      players = {};
      Stand(1, c.ahead);
      players.pAnim[1] = c.before;
      players.pY[1] -= c.raised;
      if (c.item > 0) {
        // Platform 101 goes with item 1, so no_items has to reach 1 for that item to exist.
        players.pPlatform[1] = 101;
        sceneObjects.no_items = 1;
        items.iBroken[1] = c.item == 2;
      }
      TriggerFall(1);
      const int a = players.pAnim[1];
      seen.insert(a);
      if (a == 74 || a == 75) {
        EXPECT_GE(players.pFlight[1], 10) << c.what;
        EXPECT_LE(players.pFlight[1], 30) << c.what;
      }
      if (a >= 70 && a <= 75) {
        // Read from the fields as the call left them, so the check still holds if the fall moved
        // the stagger point or turned the person. When the two are level the product is 0 and
        // ahead is false, so with the next check pSellA must be -10 or lower.
        const bool ahead = (players.pStagger[1] - players.pX[1]) * players.pDir[1] > 0;
        EXPECT_EQ(players.pSellA[1] > 0, ahead) << c.what;
        EXPECT_GE(std::abs(players.pSellA[1]), 10) << c.what;
      }
    }
    EXPECT_EQ(seen, c.allowed) << c.what;
  }
}

// Each pass makes two separate falls, one from the air and one from an item. Of 2400 air throws a
// quarter should be 80, a sixth 81, half 82 and a twelfth 83, which gives the 600, 400, 1200 and
// 200 below. The tolerances are more than four standard deviations wide, so chance alone rarely
// breaks them.
TEST_F(KnockdownsTest, ThrowsComeAtTheirOddsAndHalfTheFallsOnAnItemAreThrows) {
  std::map<int, int> count;
  int throwsOnItem = 0;
  sceneObjects.no_items = 1;
  for (int i = 0; i < 2400; ++i) {
    players = {};
    Stand(1, 20);
    players.pY[1] = 200;
    TriggerFall(1);
    ++count[players.pAnim[1]];
    players = {};
    Stand(1, 20);
    // The item is intact, as iBroken is still 0 from SetUp; a smashed one would make every fall a
    // throw and the expected half would not hold.
    players.pPlatform[1] = 101;
    TriggerFall(1);
    throwsOnItem += players.pAnim[1] >= 80;
  }
  EXPECT_NEAR(count[80], 600, 90);
  EXPECT_NEAR(count[81], 400, 80);
  EXPECT_NEAR(count[82], 1200, 120);
  EXPECT_NEAR(count[83], 200, 60);
  EXPECT_NEAR(throwsOnItem, 1200, 120);
}

TEST_F(KnockdownsTest, TriggerFallFreesPartnersUnseatsAndRenewsBalance) {
  auto& p = players;
  Stand(1, 20);
  // A hold is stored on both people, pGrappling on the mover and pGrappler on the one held. The
  // fall must clear both ends, or one of them would still point at a partner who is free.
  p.pGrappling[1] = 2;
  p.pGrappler[2] = 1;
  p.pAnim[2] = 400;
  p.pSeat[1] = 1;
  sceneObjects.no_items = 1;
  items.iRider[1] = 1;
  // A tenth of 600 is 60, which is below the minimum, so pHP must come out at 100. The second half
  // uses 5000, where the tenth, 500, applies.
  p.pHealth[1] = 600;
  p.pDT[1] = 0;
  TriggerFall(1);
  EXPECT_EQ(p.pAnim[2], 0);
  EXPECT_EQ(p.pAnimTim[2], -5);
  EXPECT_EQ(p.pGrappling[1], 0);
  EXPECT_EQ(p.pGrappler[2], 0);
  EXPECT_EQ(p.pSeat[1], 0);
  EXPECT_EQ(items.iRider[1], 0);
  EXPECT_EQ(p.pHP[1], 100);  // a tenth of health, at least 100
  EXPECT_GT(p.pDT[1], 0);
  EXPECT_GE(p.pBreatheSpeed[1], 10);
  EXPECT_LT(p.pBreatheSpeed[1], 20);

  // Held by a mover: the mover lets go; a positive down time is kept.
  Stand(2, -20);
  p.pGrappler[2] = 1;
  p.pGrappling[1] = 2;
  p.pAnim[1] = 410;
  p.pDT[2] = 77;
  p.pHealth[2] = 5000;
  TriggerFall(2);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pAnimTim[1], -5);
  EXPECT_EQ(p.pGrappling[1], 0);
  EXPECT_EQ(p.pGrappler[2], 0);
  EXPECT_EQ(p.pDT[2], 77);
  EXPECT_EQ(p.pHP[2], 500);
}

TEST_F(KnockdownsTest, FallPickersFollowTheStaggerSide) {
  struct Case {
    double ahead;
    std::set<int> back, front;
  };
  const Case cases[] = {
      {0, {51}, {54}},
      {30, {51, 52}, {53, 54, 55}},
      {-30, {50, 51}, {53, 54}},
  };
  for (const Case& c : cases) {
    std::set<int> back, front;
    for (int i = 0; i < 300; ++i) {
      // Placed afresh before each pick, since a pick changes the state and may move the stagger
      // point.
      Stand(1, c.ahead);
      SellBackFall(1);
      back.insert(players.pAnim[1]);
      Stand(1, c.ahead);
      SellFrontFall(1);
      front.insert(players.pAnim[1]);
      // A 53 drawn from a forward fall mirrors the stagger point behind.
      if (c.ahead > 0 && players.pAnim[1] == 53) {
        // The point 30 in front of x 300, at 330, is reflected to 30 behind it.
        EXPECT_EQ(players.pStagger[1], 270);
      }
    }
    EXPECT_EQ(back, c.back) << c.ahead;
    EXPECT_EQ(front, c.front) << c.ahead;
  }
}

TEST_F(KnockdownsTest, EveryFallEndsLyingOnAllFoursOrKneeling) {
  const std::set<int> ends = {90, 91, 93, 96};
  for (int anim :
       {50, 51, 52, 53, 54, 55, 68, 69, 70, 71, 72, 73, 74, 75, 77, 79, 80, 81, 82, 83}) {
    for (int trial = 0; trial < 20; ++trial) {
      players = {};
      Stand(1, 0);
      players.pDT[1] = 500;  // stays down once there
      // Alternates between no friction and some, so each fall is tried both ways.
      players.pFrictionX[1] = trial % 2;
      players.pLandX[1] = 400;
      ChangeAnim(1, anim);
      int ticks = 0;
      // The limit of 200 ticks turns a fall that never ends into a failed check instead of a hang.
      while (!ends.count(players.pAnim[1]) && ticks < 200) {
        Step(1);
        ++ticks;
      }
      EXPECT_TRUE(ends.count(players.pAnim[1])) << anim << " ended in " << players.pAnim[1];
    }
  }
}

TEST_F(KnockdownsTest, ToppleAndSkidForwardEndFaceDownInPose69) {
  for (const auto& [anim, lastTick] : {std::pair{72, 15}, std::pair{75, 19}}) {
    int full = 0;
    for (int trial = 0; trial < 60; ++trial) {
      players = {};
      Stand(1, 0);
      players.pDT[1] = 500;
      players.pFrictionX[1] = 1;
      ChangeAnim(1, anim);
      // Holds the tick that the last step in this state began from, which tells a fall played to
      // its end from one that changed into another fall on the way.
      int last = -1;
      while (players.pAnim[1] == anim && players.pAnimTim[1] < 50) {
        last = players.pAnimTim[1];
        Step(1);
      }
      if (last != lastTick) continue;  // left early for another fall
      ++full;
      EXPECT_EQ(players.pAnim[1], 91) << anim;
      EXPECT_EQ(players.pSell[1], 69) << anim;
      EXPECT_EQ(players.pAnimFrame[1], 69) << anim;
    }
    // Without this the test would pass even if every trial had been skipped as an early exit.
    EXPECT_GT(full, 0) << anim;
  }
}

TEST_F(KnockdownsTest, SlungBodyLosesHealthAndNeverLandsFaceDownAtTick9) {
  for (int trial = 0; trial < 40; ++trial) {
    players = {};
    Stand(1, 0);
    players.pHealth[1] = 300;  // less than the loss: health stops at 0
    // Passing through 433 first makes the topple start from that state, which is what marks the
    // body as slung.
    ChangeAnim(1, 433);
    ChangeAnim(1, 72);
    players.pAnimTim[1] = 3;
    for (int t = 3; t <= 9; ++t) Step(1);
    EXPECT_NE(players.pAnim[1], 91);
    EXPECT_EQ(players.pHealth[1], 0);
    EXPECT_EQ(players.pHP[1], 0);
  }
}

// The recovery step, counted from 0, must fall between hurt + 1 and the larger of 6 and hurt + 1.
// That is 1 to 6 with no hurt time, 4 to 6 with 3, and exactly 9 with 8, so a long hurt time
// delays recovery past the usual window.
TEST_F(KnockdownsTest, StaggerRecoversInItsWindowUnlessHeld) {
  for (int hurt : {0, 3, 8}) {
    for (int trial = 0; trial < 50; ++trial) {
      players = {};
      Stand(1, 0);
      players.pStat[1][1] = 50;
      players.pSell[1] = 29;
      players.pHurtTim[1] = hurt;
      ChangeAnim(1, 60);
      int recovered = -1;
      for (int t = 0; t < 120 && players.pAnim[1] == 60; ++t) {
        Step(1);
        // A tick counter of 101 marks the recovery; just the first such step is kept.
        if (recovered < 0 && players.pAnimTim[1] == 101) recovered = t;
      }
      EXPECT_EQ(players.pAnim[1], 0);
      EXPECT_GE(recovered, hurt + 1) << hurt;
      EXPECT_LE(recovered, std::max(6, hurt + 1)) << hurt;
    }
  }
  players = {};
  Stand(1, 0);
  Stand(2, 0);
  // The mover stands 50 to the right, so being pulled toward it shows as x growing past 300.
  players.pX[2] = 350;
  players.pGrappler[1] = 2;
  players.pGrappling[2] = 1;
  players.pSell[1] = 29;
  ChangeAnim(1, 60);
  for (int t = 0; t < 300; ++t) Step(1);
  EXPECT_EQ(players.pAnim[1], 60);
  EXPECT_EQ(players.pAnimFrame[1], 37);
  EXPECT_GT(players.pX[1], 300);  // pulled toward the mover
}

TEST_F(KnockdownsTest, GuardReturnsToWhereItWasRaised) {
  for (int from : {0, 96}) {
    players = {};
    Stand(1, 0);
    // Set directly so that ChangeAnim finds this as the state being left, which is where the guard
    // must return.
    players.pAnim[1] = from;
    ChangeAnim(1, 61);
    players.pSell[1] = 1154;
    // Two ticks of hurt time cover both steps: the first still shows the blocked hit, pose 1154 +
    // 1, and the second lowers the guard and clears pSell.
    players.pHurtTim[1] = 2;
    players.pBlock[1] = 0;
    Step(1);
    EXPECT_EQ(players.pAnimFrame[1], 1155);  // the blocked hit
    EXPECT_EQ(players.pAnim[1], 61);
    Step(1);
    EXPECT_EQ(players.pAnim[1], from);
    EXPECT_EQ(players.pSell[1], 0);
  }
  // Held while the block is held.
  players = {};
  Stand(1, 0);
  ChangeAnim(1, 61);
  players.pSell[1] = 1156;
  players.pHurtTim[1] = 0;
  players.pBlock[1] = 5;
  players.pControl[1] = 1;
  for (int t = 0; t < 10; ++t) Step(1);
  EXPECT_EQ(players.pAnim[1], 61);
  EXPECT_EQ(players.pAnimFrame[1], 1156);
}

TEST_F(KnockdownsTest, ThrowKeepsTheCallersLandingDepthWithinTheFloor) {
  arena.arenaHeight = 400;
  // With the height at 400 the deepest landing allowed is 425. So 350 must be kept as given, while
  // 0 and 900 must come out between the horizon and 425.
  for (double landY : {0.0, 350.0, 900.0}) {
    players = {};
    Stand(1, 0);
    players.pLandX[1] = 500;
    players.pLandY[1] = landY;
    ChangeAnim(1, 80);
    Step(1);
    if (landY == 350) {
      EXPECT_EQ(players.pLandY[1], 350);
    }
    EXPECT_LE(players.pLandY[1], arena.arenaHeight + 25);
    EXPECT_GE(players.pLandY[1], arena.arenaHorizon);
    EXPECT_GT(players.pFlight[1], 0);  // toward the landing point
    EXPECT_TRUE(LoggedContaining("LandX: "));
  }
}

}  // namespace
