// Items as obstacles and platforms, jumping down, running into walls, the Train's benches and
// slipping on landing.
#include "world/platforms.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world_test_support.h"

namespace {

using world_test::played;
using world_test::Row;

constexpr int kTable = 1, kChair = 2;

class PlatformsTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeedRandom(7);
    gam.gamLocation = 3;  // the Sewer: no walls
    arena.arenaWidth = 1675;
    arena.arenaHeight = 500;
    arena.arenaHorizon = 320;
    Cast(2);
    for (int v = 1; v <= 2; ++v) {
      players.pX[Row(v)] = players.pOldX[Row(v)] = 1500;
      players.pY[Row(v)] = players.pOldY[Row(v)] = players.pGround[Row(v)] = 450;
    }
    // Type 1 a table, type 2 a chair.
    itemTypes.iWidth[kTable] = 40, itemTypes.iDepth[kTable] = 20, itemTypes.iHeight[kTable] = 60;
    itemTypes.iWidth[kChair] = 15, itemTypes.iDepth[kChair] = 10, itemTypes.iHeight[kChair] = 30;
    itemTypes.iSeat[kChair] = 1;
  }

  // Scene item n of the type, standing at (x, ground): its footprint runs x ± width and from
  // ground - depth to ground + 10.
  static void Item(int n, int type, double x, double ground) {
    sceneObjects.no_items = std::max(sceneObjects.no_items, n);
    const std::size_t i = Row(n);
    items.iType[i] = type;
    items.iX[i] = x;
    items.iY[i] = items.iGround[i] = ground;
    items.iZ[i] = ground;
  }
  // A step of a walker trying to get from (fromX, fromY) to (toX, toY).
  static void Walk(int person, double fromX, double fromY, double toX, double toY) {
    players.pAnim[Row(person)] = 10;
    Step(person, fromX, fromY, toX, toY);
  }
  // Steps that keep walking east into whatever stands at x 460 from x 455, at depth 345.
  static int PushUntilClimb(int person, int most) {
    for (int step = 1; step <= most; ++step) {
      Walk(person, 455, 345, 462, 345);
      if (players.pAnim[Row(person)] != 10) return step;
    }
    return 0;
  }
};

TEST_F(PlatformsTest, AWalkerIsStoppedAtAnItemsEdgeAndClimbsAfterAPush) {
  Item(1, kTable, 500, 350);
  Walk(1, 455, 345, 462, 345);
  EXPECT_DOUBLE_EQ(players.pX[1], 455);  // x back: the old depth lay within the footprint
  EXPECT_EQ(players.pPlatform[1], 0);
  // From the front the depth goes back instead.
  Walk(2, 500, 365, 500, 355);
  EXPECT_DOUBLE_EQ(players.pY[2], 365);

  // Ten steps of pushing climb a table, five a chair someone sits on.
  struct Case {
    int type;
    int rider;
    int steps;
  };
  for (const Case& c : {Case{kTable, 0, 10}, Case{kChair, 2, 5}}) {
    SCOPED_TRACE(c.type);
    SetUp();
    Item(1, c.type, 460 + itemTypes.iWidth[Row(c.type)], 350);
    items.iRider[1] = c.rider;
    if (c.rider > 0) players.pSeat[Row(c.rider)] = 1;
    EXPECT_EQ(PushUntilClimb(1, 20), c.steps);
    EXPECT_EQ(players.pAnim[1], 30);
    EXPECT_EQ(players.pPlatform[1], kItemPlatform + 1);
    EXPECT_DOUBLE_EQ(players.pPlatformX[1], items.iX[1]);
    EXPECT_DOUBLE_EQ(players.pPlatformY[1], 350 - itemTypes.iHeight[Row(c.type)]);
    EXPECT_DOUBLE_EQ(players.pPlatformZ[1], 352);
    EXPECT_EQ(players.pFrictionX[1], 0);
  }
}

TEST_F(PlatformsTest, AFreeChairIsSatOnInsteadOfClimbed) {
  Item(1, kChair, 475, 350);
  EXPECT_EQ(PushUntilClimb(1, 20), 5);
  EXPECT_EQ(players.pAnim[1], 4);
  EXPECT_EQ(players.pSeat[1], 1);
  EXPECT_EQ(items.iRider[1], 1);
  EXPECT_EQ(players.pPlatform[1], 0);
}

TEST_F(PlatformsTest, ACornerApproachAndItemsThatAreNoObstacleStopNobody) {
  Item(1, kTable, 500, 350);
  Walk(1, 455, 325, 462, 332);  // neither old coordinate within the footprint
  EXPECT_DOUBLE_EQ(players.pX[1], 462);
  EXPECT_DOUBLE_EQ(players.pY[1], 332);
  const auto blocked = [&] {
    Walk(1, 455, 345, 462, 345);
    return players.pX[1] == 455;
  };
  items.iBroken[1] = 1;
  EXPECT_FALSE(blocked());
  items.iBroken[1] = 0;
  items.iCarrier[1] = 2;
  EXPECT_FALSE(blocked());
  items.iCarrier[1] = 0;
  items.iStacked[1] = 2;
  EXPECT_FALSE(blocked());
  items.iStacked[1] = 0;
  players.pExcusedItems[1] = 1;
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(blocked());
}

TEST_F(PlatformsTest, AWalkerOnATableIsHeldInsideAndJumpsDownOnTheFifthStepOfPushing) {
  Item(1, kTable, 500, 350);
  auto& p = players;
  p.pPlatform[1] = kItemPlatform + 1;
  p.pX[1] = p.pOldX[1] = 480;
  p.pY[1] = p.pOldY[1] = 290;  // on the top
  p.pGround[1] = 350;
  p.pTX[1] = 400;  // well west of the footprint
  p.pTY[1] = 290;
  p.pAnim[1] = 10;
  int jumped = 0;
  for (int step = 1; step <= 10 && jumped == 0; ++step) {
    p.pX[1] -= 15;  // the walk's stride
    EnforceBlocks(1);
    if (p.pAnim[1] == 32) {
      jumped = step;
    } else {
      EXPECT_DOUBLE_EQ(p.pX[1], 470) << step;  // 10 inside the west end
      EXPECT_DOUBLE_EQ(p.pY[1], 290) << step;
    }
  }
  EXPECT_EQ(jumped, 5);
  EXPECT_EQ(p.pPlatform[1], 0);
  EXPECT_EQ(p.pOldPlatform[1], kItemPlatform + 1);
  EXPECT_DOUBLE_EQ(p.pPlatformX[1], 440);  // 20 west of the footprint
  EXPECT_DOUBLE_EQ(p.pGround[1], 350);     // its own ground line
  EXPECT_DOUBLE_EQ(p.pPlatformZ[1], 351);
  EXPECT_EQ(items.iAnim[1], 1);  // the table wobbles
  EXPECT_EQ(played.back(), sounds.sItem);
  // The next step starts from the table, so that its footprint does not stop the landing.
  EXPECT_DOUBLE_EQ(p.pOldX[1], 500);
  EXPECT_DOUBLE_EQ(p.pOldY[1], 350);
}

TEST_F(PlatformsTest, LeavingByTheBackOrFrontLandsWithinTheItemsDepthBand) {
  struct Case {
    double personX, targetX, targetY;
    double x, ground;  // the landing
  };
  const Case cases[] = {
      {515, 510, 100, 510, 325},  // the back: 5 behind the footprint
      {515, 510, 480, 510, 365},  // the front: 15 in front of the ground line
      {480, 300, 480, 440, 365},  // far west in front: 20 west of the footprint
      {515, 300, 480, 515, 365},  // never across the item's centre: its own x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.personX << " to " << c.targetX << "," << c.targetY);
    SetUp();
    Item(1, kTable, 500, 350);
    auto& p = players;
    p.pPlatform[1] = kItemPlatform + 1;
    p.pX[1] = p.pOldX[1] = c.personX;
    p.pGround[1] = 350;
    p.pOldY[1] = 280;
    p.pTX[1] = c.targetX;
    p.pTY[1] = c.targetY;
    int steps = 0;
    while (steps < 10 && p.pAnim[1] != 32) {
      ++steps;
      p.pAnim[1] = 10;
      p.pY[1] = p.pOldY[1] + (c.targetY < 300 ? -3 : 3);  // walking in depth
      EnforceBlocks(1);
    }
    ASSERT_EQ(p.pAnim[1], 32);
    EXPECT_EQ(steps, 5);
    EXPECT_DOUBLE_EQ(p.pPlatformX[1], c.x);
    EXPECT_DOUBLE_EQ(p.pGround[1], c.ground);
  }
}

TEST_F(PlatformsTest, ABrokenPlatformPassesThePersonOnOrDropsIt) {
  Item(1, kTable, 500, 350);
  Item(2, kTable, 500, 350);
  auto& p = players;
  const auto standOn = [&](int item) {
    p.pPlatform[1] = kItemPlatform + item;
    p.pAnim[1] = 0;
    p.pX[1] = p.pOldX[1] = 500;
    p.pY[1] = p.pOldY[1] = 290;
    p.pSink[1] = 0;
  };
  // Stacked on an intact item: now on that one, which wobbles.
  items.iStacked[1] = 2;
  items.iBroken[1] = 1;
  standOn(1);
  EnforceBlocks(1);
  EXPECT_EQ(p.pPlatform[1], kItemPlatform + 2);
  EXPECT_EQ(items.iAnim[2], 1);
  // Nothing intact below: a fall or a sink to the item's ground, even odds.
  items.iStacked[1] = 0;
  int falls = 0, sinks = 0;
  for (int trial = 0; trial < 400; ++trial) {
    standOn(1);
    p.pHP[1] = 100;
    EnforceBlocks(1);
    if (p.pSink[1] == 1) {
      ++sinks;
      EXPECT_EQ(p.pPlatform[1], 0);
      EXPECT_DOUBLE_EQ(p.pGround[1], 350);
    } else {
      ++falls;
      EXPECT_DOUBLE_EQ(p.pHP[1], 0);
    }
  }
  EXPECT_NEAR(falls, 200, 45);
  EXPECT_EQ(falls + sinks, 400);
  // A sleeper on a bed that breaks gets up.
  standOn(1);
  p.pAnim[1] = 104;
  EnforceBlocks(1);
  EXPECT_EQ(p.pAnim[1], 105);
  EXPECT_EQ(p.pSink[1], 1);  // a sleeper cannot be knocked down, so it sinks
}

TEST_F(PlatformsTest, SomeoneOnACarriedItemRidesOnUntilAOneIn25Draw) {
  Item(1, kTable, 500, 350);
  items.iCarrier[1] = 2;
  auto& p = players;
  int knocked = 0;
  constexpr int kTrials = 5000;
  for (int trial = 0; trial < kTrials; ++trial) {
    p.pPlatform[1] = kItemPlatform + 1;
    p.pAnim[1] = 0;
    p.pHP[1] = 100;
    p.pX[1] = p.pOldX[1] = 500;
    p.pY[1] = p.pOldY[1] = 290;
    EnforceBlocks(1);
    knocked += p.pHP[1] == 0;
    EXPECT_EQ(p.pPlatform[1], kItemPlatform + 1);
  }
  EXPECT_NEAR(knocked, kTrials / 25, 60);
}

TEST_F(PlatformsTest, AComputerPersonChoosesWhatToDoAboutAnItem) {
  // Person 2 follows person 1, who stands on a crate; person 2 walks into it from the west.
  Item(1, kTable, 500, 350);
  auto& p = players;
  p.pPlatform[1] = kItemPlatform + 1;
  p.pAnim[1] = 0;
  struct Case {
    double power;
    double climbs, fetches;  // shares of qualifying pushes
  };
  for (const Case& c : {Case{100, 0.3, 0.4}, Case{50, 0.3, 0.2}}) {
    SCOPED_TRACE(c.power);
    int climbs = 0, fetches = 0;
    constexpr int kTrials = 3000;
    for (int trial = 0; trial < kTrials; ++trial) {
      p.pAgenda[2] = 1;
      p.pFoc[2] = 1;
      p.pPickUp[2] = 0;
      p.pPlatform[2] = 0;
      p.pStat[2][2] = c.power;
      p.pFrictionX[2] = 10;  // one more push qualifies
      Walk(2, 455, 345, 462, 345);
      climbs += p.pAnim[2] == 30;
      fetches += p.pPickUp[2] == 1 && p.pAgenda[2] == 3;
      EXPECT_EQ(p.pFrictionX[2], 0);
    }
    EXPECT_NEAR(climbs, c.climbs * kTrials, 100);
    EXPECT_NEAR(fetches, c.fetches * kTrials, 100);
  }
}

TEST_F(PlatformsTest, NobodyClimbsOntoAnItemBehindShutBars) {
  gam.gamLocation = 14;
  fixtures.no_cells = 6;
  arena.arenaHorizon = 165;
  // A table in cell 2's bar band; a walker inside the cell pushes against it from the west.
  Item(1, kTable, 504, 260);
  const auto push = [] {
    players.pFrictionX[1] = 10;
    players.pAnim[1] = 10;
    players.pOldX[1] = 455;
    players.pOldY[1] = players.pY[1] = players.pGround[1] = 250;
    players.pX[1] = 466;
    EnforceBlocks(1);
  };
  push();
  EXPECT_EQ(players.pAnim[1], 10);
  EXPECT_EQ(players.pFrictionX[1], 0);
  // Open, the same push climbs.
  fixtures.cellLocked[2] = 0;
  push();
  EXPECT_EQ(players.pAnim[1], 30);
}

TEST_F(PlatformsTest, InTheTrainAWalkerPushingTheBackWallSitsOnABench) {
  gam.gamLocation = 13;
  arena.arenaWidth = 1584;
  arena.arenaHorizon = 345;
  struct Case {
    double x;
    bool sits;
  };
  for (const Case& c : {Case{100, true}, Case{400, false}}) {
    SCOPED_TRACE(c.x);
    players.pAnim[1] = 10;
    players.pFrictionY[1] = 0;
    players.pX[1] = players.pOldX[1] = c.x;
    players.pY[1] = players.pOldY[1] = players.pGround[1] = 345;
    int sat = 0;
    for (int step = 1; step <= 20 && sat == 0; ++step) {
      players.pAnim[1] = 10;
      players.pY[1] = players.pGround[1] = 340;
      EnforceBlocks(1);
      if (players.pAnim[1] == 4) sat = step;
    }
    EXPECT_EQ(sat, c.sits ? 9 : 0);  // the push counter reads 10 in the ninth step
    if (c.sits) {
      EXPECT_EQ(players.pDir[1], -1);
      EXPECT_DOUBLE_EQ(players.pPlatformX[1], c.x);
      EXPECT_DOUBLE_EQ(players.pPlatformY[1], 345);
      EXPECT_EQ(players.pSeat[1], 0);
    }
  }
  // Taken: someone already sits less than 40 away.
  players.pAnim[2] = 4;
  players.pX[2] = 130;
  players.pGround[2] = 345;
  players.pAnim[1] = 10;
  players.pX[1] = 100;
  players.pFrictionY[1] = 12;
  FindScenerySeat(1);
  EXPECT_EQ(players.pAnim[1], 10);
}

TEST_F(PlatformsTest, AnImposedRunIntoTheArenasEndHurtsAHeldRunDoesNot) {
  for (const int run : {5, 1}) {
    SCOPED_TRACE(run);
    players.pHealth[1] = 10000;
    players.pHP[1] = 100;
    players.pRun[1] = run;
    played.clear();
    Walk(1, 1770, 450, 1780, 450);  // past W + 100
    EXPECT_DOUBLE_EQ(players.pX[1], 1775);
    EXPECT_DOUBLE_EQ(players.pHealth[1], run > 1 ? 9900 : 10000);
    EXPECT_DOUBLE_EQ(players.pHP[1], run > 1 ? 0 : 100);
    if (run > 1) {
      ASSERT_GE(played.size(), 2u);
      EXPECT_TRUE(played[0] == sounds.sHighImpact[3] || played[0] == sounds.sHighImpact[4]);
      EXPECT_EQ(played[1], sounds.sThud);
      EXPECT_DOUBLE_EQ(std::abs(players.pStagger[1] - 1775), 100);
    }
  }
}

TEST_F(PlatformsTest, MountingTakesAVictimAlongAtItsSpacing) {
  auto& p = players;
  p.pGrappling[1] = 2;
  p.pX[1] = 480, p.pX[2] = 520;
  p.pY[1] = 350, p.pY[2] = 352;
  MountPlatform(1, 101, 500, 290, 352);
  for (int v = 1; v <= 2; ++v) {
    EXPECT_EQ(p.pAnim[Row(v)], 30);
    EXPECT_EQ(p.pPlatform[Row(v)], 101);
    EXPECT_DOUBLE_EQ(p.pPlatformY[Row(v)], 290);
  }
  EXPECT_DOUBLE_EQ(p.pPlatformX[1], 480);
  EXPECT_DOUBLE_EQ(p.pPlatformX[2], 520);
  EXPECT_DOUBLE_EQ(p.pGround[2], 352);
  DismountPlatform(1, 0, 440, 350, 351);
  EXPECT_EQ(p.pAnim[1], 32);
  EXPECT_EQ(p.pOldPlatform[1], 101);
  EXPECT_DOUBLE_EQ(p.pGround[1], 350);
  EXPECT_EQ(OpenSpace(0, 0), 1);
}

TEST_F(PlatformsTest, SlippingDependsOnDefenceAndWalking) {
  auto& p = players;
  struct Case {
    double defence;
    int anim;
    double share;  // 2 chances in defence x 2 (x 5 walking)
  };
  for (const Case& c : {Case{0, 0, 1.0}, Case{10, 0, 0.1}, Case{10, 10, 0.02}}) {
    SCOPED_TRACE(testing::Message() << c.defence << " " << c.anim);
    int slips = 0;
    constexpr int kTrials = 4000;
    for (int trial = 0; trial < kTrials; ++trial) {
      p.pStat[1][3] = c.defence;
      p.pAnim[1] = c.anim;
      p.pHP[1] = 100;
      RiskSlip(1);
      slips += p.pHP[1] == 0;
    }
    EXPECT_NEAR(slips, c.share * kTrials, 0.02 * kTrials + 20);
  }
  p.pAnim[1] = 10;
  p.pDir[1] = -1;
  p.pX[1] = 300;
  p.pStat[1][3] = 0;
  RiskSlip(1);
  EXPECT_DOUBLE_EQ(p.pStagger[1], 250);
}

TEST_F(PlatformsTest, APlatformItemMissingFromTheSceneLeavesThePersonOnTheFloor) {
  players.pPlatform[1] = kItemPlatform + 40;  // no such item
  players.pAnim[1] = 0;
  EnforceBlocks(1);
  EXPECT_EQ(players.pPlatform[1], 0);
}

}  // namespace
