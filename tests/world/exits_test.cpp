// Leaving a location: doors taken and refused, the time machine's questions, war witnesses and
// tunnel mouths.
#include "world/exits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/platforms.h"
#include "world/tunnels.h"
#include "world_test_support.h"

namespace {

using world_test::played;
using world_test::Row;

class ExitsTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scr.gotim = 50;
    // Person 1 is the user's (character 1, a Hero); persons 2 and 3 stand far off.
    Cast(3);
    for (int v = 1; v <= 3; ++v) {
      players.pX[Row(v)] = 3000 + 100 * v;
      players.pY[Row(v)] = players.pGround[Row(v)] = 400;
    }
    roster.charTeam[1] = 1;
  }

  // The user stands at (x, y) on the floor, pushing against the back wall when asked.
  static void StandAt(double x, double y, bool pushing = false) {
    players.pX[1] = x;
    players.pY[1] = players.pGround[1] = y;
    players.pFrictionY[1] = pushing ? 11 : 0;
  }
  // One exit search from where the user stands; the go it gives, the scene's go cleared.
  static int Exit() {
    scr.go = 0;
    FindExits(1);
    return scr.go;
  }
};

TEST_F(ExitsTest, ADoorIsTakenOnlyOnceTheSceneHasRunAndTheUserIsFree) {
  Show(1);
  StandAt(1250, 400);  // in the east door
  struct Case {
    const char* what;
    void (*set)();
    int go;
  };
  const Case cases[] = {
      {"free", [] {}, 1},
      {"scene too young", [] { scr.gotim = 10; }, 0},
      {"a fight scene", [] { gam.gamMode = 0; }, 0},
      {"a promo runs", [] { promo.matchPromo = 3; }, 0},
      {"walked by a forced target", [] { players.pOverrideX[1] = 600; }, 0},
      {"on a table", [] { players.pPlatform[1] = 101; }, 0},
      {"held in a move", [] { players.pGrappler[1] = 2; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Show(1);
    StandAt(1250, 400);
    c.set();
    EXPECT_EQ(Exit(), c.go);
  }
}

TEST_F(ExitsTest, ABackWallDoorNeedsAPushSideFrontAndSkyDoorsDoNot) {
  Show(1);
  StandAt(600, 300);
  EXPECT_EQ(Exit(), 0);  // in front of the back door, not pushing
  StandAt(600, 300, true);
  EXPECT_EQ(Exit(), 4);
  StandAt(600, 560);  // beyond the front edge
  EXPECT_EQ(Exit(), 2);
  StandAt(-50, 400);
  EXPECT_EQ(Exit(), 3);
  Show(12);
  StandAt(800, -40);  // risen above the scene
  EXPECT_EQ(Exit(), 7);
  StandAt(800, 300);  // on the floor, nowhere near a door
  EXPECT_EQ(Exit(), 0);
}

TEST_F(ExitsTest, WalkingIntoTheBackWallAtADoorTakesItOnTheTenthStep) {
  // Through the whole collision step: the limit at the horizon counts the push.
  Show(1);
  auto& p = players;
  p.pAnim[1] = 10;
  p.pX[1] = p.pOldX[1] = 600;
  p.pY[1] = p.pOldY[1] = p.pGround[1] = 300;
  int took = 0;
  for (int step = 1; step <= 12 && took == 0; ++step) {
    p.pY[1] = p.pGround[1] = 297;
    scr.go = 0;
    EnforceBlocks(1);
    if (scr.go != 0) took = step;
  }
  EXPECT_EQ(took, 10);
  EXPECT_EQ(scr.go, 4);
}

TEST_F(ExitsTest, TheTrainAndTheShipDoorsOpenOnlyWhileTheVehicleIsThere) {
  struct Case {
    int location;
    double vehicleX, vehicleY;
    int go;
  };
  const Case cases[] = {
      {4, 800, 0, 1},     {4, 795, 0, 1},     {4, 805, 0, 1},
      {4, 794, 0, 0},     {4, 1500, 0, 0},    {18, 800, -117, 1},
      {18, 800, -120, 1}, {18, 800, -121, 0}, {18, 800, -1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.location << " " << c.vehicleX << " " << c.vehicleY);
    Show(c.location);
    fixtures.mapVehicleX = c.vehicleX;
    fixtures.mapVehicleY = c.vehicleY;
    const double x = c.location == 4 ? 570 : 800;  // door 1's middle
    StandAt(x, arena.arenaHorizon, true);
    EXPECT_EQ(Exit(), c.go);
  }
}

class TimeMachineTest : public ExitsTest {
 protected:
  void SetUp() override {
    ExitsTest::SetUp();
    Show(18);
    locations.mapBoss[18] = 3;  // the ruler, character 3
    players.pX[2] = 1300;       // person 2 stands near the log panels
    players.pY[2] = 300;
  }
  // The user pushes against door 5 (record) or 6 (travel back).
  static int Use(int door) {
    StandAt(door == 5 ? 240 : 1375, 285, true);
    return Exit();
  }
};

TEST_F(TimeMachineTest, TheLogPanelsAskTheirQuestionAtOnce) {
  roster.charTeam[3] = 1;  // the user's own team rules
  EXPECT_EQ(Use(5), 0);
  EXPECT_EQ(promo.matchPromo, kPromoRecordTime);
  EXPECT_EQ(promo.promoTim, 0);
  EXPECT_EQ(promo.promoActor[1], 1);
  EXPECT_EQ(promo.promoActor[2], 0);  // nobody speaks it
  // Travelling back with no snapshot asks to record one instead.
  promo = {};
  EXPECT_EQ(Use(6), 0);
  EXPECT_EQ(promo.matchPromo, kPromoRecordTime);
  promo = {};
  gam.gamTimeLog = "9:30";
  EXPECT_EQ(Use(6), 0);
  EXPECT_EQ(promo.matchPromo, kPromoTravelBack);
}

TEST_F(TimeMachineTest, AnOutsiderIsRefusedOnlyWhenARulerIsThere) {
  roster.charTeam[3] = 2;
  roster.charTeam[2] = 2;  // person 2 is of the ruling team
  EXPECT_EQ(Use(5), 0);
  EXPECT_EQ(promo.matchPromo, kPromoTimeMachineOurs);
  EXPECT_EQ(promo.promoActor[2], 2);
  EXPECT_TRUE(Played(sounds.sBlock));
  // Nobody of the ruling team present (person 3, the ruler, is leaving): the question.
  promo = {};
  played.clear();
  roster.charTeam[2] = 1;
  players.pActive[3] = 1;
  EXPECT_EQ(Use(5), 0);
  EXPECT_EQ(promo.matchPromo, kPromoRecordTime);
  EXPECT_FALSE(Played(sounds.sBlock));
}

TEST_F(ExitsTest, TheMirrorOpensTheEditorOnlyToTheRulersTeam) {
  Show(5);
  locations.mapBoss[5] = 3;
  const auto useMirror = [] {
    promo = {};
    played.clear();
    StandAt(850, 200, true);
    return Exit();
  };
  roster.charTeam[3] = 1;
  EXPECT_EQ(useMirror(), kDoorEditor);
  // An outsider is always refused, and spoken to by a ruler when one is present.
  roster.charTeam[3] = 2;
  players.pX[3] = 700;
  EXPECT_EQ(useMirror(), 0);
  EXPECT_TRUE(Played(sounds.sBlock));
  EXPECT_EQ(promo.matchPromo, kPromoEditorOurs);
  EXPECT_EQ(promo.promoActor[2], 3);
  players.pActive[3] = 1;
  EXPECT_EQ(useMirror(), 0);
  EXPECT_TRUE(Played(sounds.sBlock));
  EXPECT_EQ(promo.matchPromo, 0);
}

TEST_F(ExitsTest, TheNearestRulerSpeaksAndTiesGoToTheLowerNumber) {
  Show(5);
  locations.mapBoss[5] = 3;
  roster.charTeam[2] = roster.charTeam[3] = 2;
  StandAt(850, 200, true);
  players.pX[2] = 700, players.pY[2] = 300;  // 150 away
  players.pX[3] = 750, players.pY[3] = 300;  // 100 away
  EXPECT_EQ(NearestGuard(1, false), 3);
  players.pX[3] = 1000;  // 150 away as well
  EXPECT_EQ(NearestGuard(1, false), 2);
  // The wardrobe's refusal measures whole distances: 150.4 ties with 150.
  players.pX[2] = 699.6;
  EXPECT_EQ(NearestGuard(1, true), 2);
  EXPECT_EQ(NearestGuard(1, false), 3);
}

class WarExitTest : public ExitsTest {
 protected:
  void SetUp() override {
    ExitsTest::SetUp();
    Show(1);
    // Character 3 (a Villain) challenges the Junction, ruled by the user's ally, character 2.
    locations.mapBoss[1] = 2;
    locations.mapThreat[1] = 3;
    roster.charTeam[2] = 1;
    roster.charTeam[3] = 2;
    for (int v = 2; v <= 3; ++v) {
      players.pX[Row(v)] = 600 + 100 * v;
      players.pY[Row(v)] = players.pGround[Row(v)] = 400;
    }
    // The user is at war with character 3.
    roster.charRelationship[3][1] = -21;
    players.pCostume[1] = 1;
    SetCostumeVariant(1, 1, 2, 1);  // a body to be seen by
    StandAt(1250, 400);             // in the east door
  }
};

TEST_F(WarExitTest, AWitnessStopsTheUserAndKeepsTheDoorForLater) {
  players.pX[2] = 3000;  // the ally is out of the running: beyond the floor
  EXPECT_EQ(Exit(), 0);
  EXPECT_EQ(promo.matchPromo, kPromoStayEnemy);
  EXPECT_EQ(promo.promoActor[2], 3);
  EXPECT_EQ(promo.promoVariable, 1);
  // Walked back toward the middle, within 200 across.
  EXPECT_DOUBLE_EQ(players.pOverrideX[1], 1050);
  EXPECT_DOUBLE_EQ(players.pOverrideY[1], 400);
  // A nearer ally asks instead.
  SetUp();
  players.pX[2] = 1150;
  EXPECT_EQ(Exit(), 0);
  EXPECT_EQ(promo.matchPromo, kPromoStayAlly);
  EXPECT_EQ(promo.promoActor[2], 2);
}

TEST_F(WarExitTest, TheUserLeavesFreelyWhenUnseenAtPeaceOrUnwatched) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"invisible", [] { players.pScale[1] = 20; }},
      {"no war on here", [] { locations.mapThreat[1] = 0; }},
      {"nobody at war with the user", [] { roster.charRelationship[3][1] = 0; }},
      {"no witness can take part", [] { players.pActive[2] = players.pActive[3] = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    EXPECT_EQ(Exit(), 1);
    EXPECT_EQ(promo.matchPromo, 0);
  }
}

TEST_F(ExitsTest, PreventExitAimsAtTheMiddleWithinReach) {
  Show(1);  // 1200 wide, horizon 300, front 500
  struct Case {
    double x, y;
    double tx, ty;
  };
  const Case cases[] = {
      {1250, 400, 1050, 400},  // 200 across at most
      {700, 400, 600, 400},    // the middle when within reach
      {600, 650, 600, 400},    // no deeper than 100 before the front edge
      {600, 150, 600, 350},    // ...but at least 50 behind the horizon
  };
  for (const Case& c : cases) {
    StandAt(c.x, c.y);
    PreventExit(1);
    EXPECT_DOUBLE_EQ(players.pOverrideX[1], c.tx) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(players.pOverrideY[1], c.ty) << c.x << "," << c.y;
  }
}

class TunnelExitTest : public ExitsTest {
 protected:
  void SetUp() override {
    ExitsTest::SetUp();
    Show(29);  // the Street: horizon 240
    TunnelStock& t = tunnels;
    t = {};
    // Two pairs: stock 1 (a hole in the Street's floor at (400, 420)) with 2 in the Hall, and
    // stock 3 (in the Street's back wall at x 900) with 4 in the Prison Block.
    t.tunnelStock = 4;
    t.stock_tunnelLocation = {0, 29, 12, 29, 14};
    t.stock_tunnelType = {0, 0, 0, 1, 0};
    t.stock_tunnelX = {0, 400, 700, 900, 1500};
    t.stock_tunnelY = {0, 420, 300, 240, 300};
    t.stock_tunnelStage = {0, 7, 7, 7, 7};
    t.stock_tunnelDestination = {0, 2, 1, 4, 3};
    t.no_tunnels = 2;
    t.tunnelStockID = {0, 1, 3};
    t.tunnelSprite = {nullptr, nullptr, nullptr};
    t.tunnelX = {0, 400, 900};
    t.tunnelY = {0, 420, 240};
    t.tunnelStage = {0, 7, 7};
    t.tunnelDestination = {0, 2, 4};
    players.pAnim[1] = 10;
  }
  static bool ClimbsIn() {
    tunnels.tunnelGo = 0;
    players.pAnim[1] = players.pAnim[1] == 112 ? 10 : players.pAnim[1];
    FindExits(1);
    return players.pAnim[1] == 112;
  }
};

TEST_F(TunnelExitTest, AGroundHoleIsEnteredFacingItAndARearMouthByPushing) {
  StandAt(385, 425);
  players.pDir[1] = 1;
  EXPECT_TRUE(ClimbsIn());
  EXPECT_EQ(tunnels.tunnelGo, 102);
  players.pDir[1] = -1;  // the back turned
  EXPECT_FALSE(ClimbsIn());
  StandAt(400, 420);  // exactly on its x: not facing it
  players.pDir[1] = 1;
  EXPECT_FALSE(ClimbsIn());
  StandAt(380, 425);  // 20 across is within reach, 26 is not
  EXPECT_TRUE(ClimbsIn());
  StandAt(374, 425);
  EXPECT_FALSE(ClimbsIn());
  // The rear mouth: at the back wall, pushing.
  StandAt(920, 240, true);
  EXPECT_TRUE(ClimbsIn());
  EXPECT_EQ(tunnels.tunnelGo, 104);
  StandAt(920, 240, false);
  EXPECT_FALSE(ClimbsIn());
}

TEST_F(TunnelExitTest, UnfinishedEndsYoungScenesAndOtherStatesKeepTheUserOut) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"far end decayed", [] { tunnels.stock_tunnelStage[2] = 6; }},
      {"near end unfinished", [] { tunnels.tunnelStage[1] = 6; }},
      {"scene too young", [] { scr.gotim = 20; }},
      {"standing still", [] { players.pAnim[1] = 0; }},
      {"a promo runs", [] { promo.matchPromo = 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    StandAt(385, 425);
    c.set();
    EXPECT_FALSE(ClimbsIn());
    EXPECT_EQ(tunnels.tunnelGo, 0);
  }
  // Carrying or crawling may climb in.
  for (const int anim : {41, 94}) {
    SetUp();
    StandAt(385, 425);
    players.pAnim[1] = anim;
    EXPECT_TRUE(ClimbsIn()) << anim;
  }
}

}  // namespace
