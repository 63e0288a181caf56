// The collision step: floor limits, the locations' walls, their doors and the cell bars.
#include "world/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "objects/scene_items.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/door_table.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world_test_support.h"

namespace {

using world_test::Row;

class BlocksTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scr.gotim = 50;
    // Person 1 is the user's (character 1); person 2 (character 2) stands far off.
    Cast(2);
    for (int v = 1; v <= 2; ++v) players.pX[Row(v)] = players.pOldX[Row(v)] = -5000;
  }

  // A step that tries to go on from where the last step left the person.
  static void Push(int person, double dx, double dy) {
    auto& p = players;
    const std::size_t n = Row(person);
    p.pX[n] += dx;
    p.pY[n] += dy;
    p.pGround[n] = p.pY[n];
    EnforceBlocks(person);
  }
  static double X(int person) { return players.pX[Row(person)]; }
  static double Y(int person) { return players.pY[Row(person)]; }
};

TEST_F(BlocksTest, PeopleStayInsideTheFloorAndOutOfTheWalls) {
  struct Case {
    const char* what;
    int location;
    double fromX, fromY, toX, toY;
    double x, y;  // where the step leaves the person
  };
  const Case cases[] = {
      {"Junction floor", 1, 600, 400, 610, 380, 610, 380},
      {"Junction back wall", 1, 600, 305, 600, 295, 600, 300},
      {"Junction front margin", 1, 600, 695, 600, 705, 600, 700},
      {"Junction west margin", 1, -95, 400, -105, 400, -100, 400},
      {"Junction east margin", 1, 1295, 420, 1305, 420, 1300, 420},
      {"placed beyond the west margin walks in", 1, -150, 400, -140, 400, -140, 400},
      {"Junction west wall's slanted front line", 1, 100, 400, 100, 320, 100, 326},
      {"Junction east wall's face", 1, 1090, 250, 1100, 250, 1095, 250},
      {"Elevator's slanted west wall", 10, 100, 400, 90, 400, 94, 400},
      {"Elevator floor beside the wall", 10, 120, 400, 100, 400, 100, 400},
      {"Prison Block wall west of cell 1", 14, 120, 200, 80, 200, 87, 200},
      {"Rooftop front strip", 25, 1000, 480, 1000, 490, 1000, 485},
      {"placed inside the Rooftop strip walks out", 25, 1000, 520, 1000, 510, 1000, 510},
      {"Bedroom wardrobe's front", 40, 540, 260, 540, 235, 540, 237},
      {"Docks front strip", 39, 800, 495, 800, 505, 800, 499},
      {"Sewer has no walls", 3, 800, 400, 820, 330, 820, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.location);
    players.pAnim[1] = 10;
    Step(1, c.fromX, c.fromY, c.toX, c.toY);
    EXPECT_DOUBLE_EQ(X(1), c.x);
    EXPECT_DOUBLE_EQ(Y(1), c.y);
    EXPECT_DOUBLE_EQ(players.pOldX[1], c.x);
    EXPECT_DOUBLE_EQ(players.pOldY[1], c.y);
  }
}

TEST_F(BlocksTest, WalkingAlongASlantedLineKeepsThePersonOnIt) {
  Show(1);
  players.pAnim[1] = 10;
  Step(1, 100, 400, 100, 320);
  ASSERT_DOUBLE_EQ(Y(1), 326);
  // West along the Junction's front line, which falls toward the west end.
  Push(1, -50, 0);
  EXPECT_DOUBLE_EQ(X(1), 50);
  EXPECT_DOUBLE_EQ(Y(1), 335);
  // Once inside the margin it cannot walk back out west.
  Step(1, -90, 400, -110, 400);
  EXPECT_DOUBLE_EQ(X(1), -100);
}

TEST_F(BlocksTest, AnAirbornePersonOverAWallHasOnlyItsGroundLineMoved) {
  Show(25);
  players.pAnim[1] = 20;  // a jump
  players.pOldX[1] = 1000;
  players.pOldY[1] = 480;  // the ground line at the last step
  players.pX[1] = 1000;
  players.pY[1] = 300;
  players.pGround[1] = 490;
  EnforceBlocks(1);
  EXPECT_DOUBLE_EQ(players.pGround[1], 485);
  EXPECT_DOUBLE_EQ(Y(1), 300);
  EXPECT_EQ(players.pFrictionY[1], 0);
  EXPECT_DOUBLE_EQ(players.pOldY[1], 485);  // the ground line, not the height
  // A ground line north of the horizon goes back on it, with a push.
  players.pGround[1] = 200;
  EnforceBlocks(1);
  EXPECT_DOUBLE_EQ(players.pGround[1], 265);
  EXPECT_EQ(players.pFrictionY[1], 1);
}

TEST_F(BlocksTest, ABodyThatIsDownIsHeldOutOfTheWallsByItsEnds) {
  Show(10);  // the Elevator: both side walls slant out toward the front
  auto edgeAt = [](double fromX, double toX) {
    players.pAnim[1] = 10;
    players.pReachLeft[1] = players.pReachRight[1] = 0;
    Step(1, fromX, 400, toX, 400);
    players.pFrictionX[1] = 0;
    return X(1);
  };
  const double east = edgeAt(450, 560), west = edgeAt(150, 40);
  ASSERT_LT(east, 560);
  ASSERT_GT(west, 40);
  struct Case {
    const char* what;
    int anim, excused;
    double reachLeft, reachRight, fromX, toX;
    double x;  // where the step leaves the feet
  };
  // A body may reach 20 past its feet into a wall, as far as a standing body does.
  const Case cases[] = {
      {"lying, the head toward the east wall", 90, 0, 30, 110, 450, 450, east - 90},
      {"lying face down toward the west wall", 91, 0, 110, 30, 150, 150, west + 90},
      {"skidding into the east wall", 74, 0, 20, 90, 420, 450, east - 70},
      {"knocked flying at the west wall", 81, 0, 100, 30, 160, 150, west + 80},
      {"getting up", 95, 0, 10, 60, 470, 470, east - 40},
      {"lying clear of the wall", 90, 0, 30, 40, 450, 450, 450},
      {"standing with an arm out is held by its feet only", 10, 0, 20, 110, 450, 450, 450},
      {"sent through by a move", 90, 1, 30, 110, 450, 450, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    players.pAnim[1] = c.anim;
    players.pExcusedWorld[1] = c.excused;
    players.pReachLeft[1] = c.reachLeft;
    players.pReachRight[1] = c.reachRight;
    Step(1, c.fromX, 400, c.toX, 400);
    EXPECT_DOUBLE_EQ(X(1), c.x);
    EXPECT_EQ(players.pFrictionX[1], 0) << "a body that is down does not push";
    EXPECT_EQ(blocks.runBlock, 0);
  }
}

TEST_F(BlocksTest, ExcusedOrSinkingPeopleSkipTheFloorForOneStep) {
  Show(1);
  for (const bool excused : {true, false}) {
    SCOPED_TRACE(excused);
    players.pExcusedWorld[1] = excused ? 1 : 0;
    players.pSink[1] = excused ? 0 : 1;
    Step(1, 600, 305, 600, 295);
    EXPECT_DOUBLE_EQ(Y(1), 295);
    EXPECT_EQ(players.pExcusedWorld[1], 0);
  }
  players.pSink[1] = 0;
  Step(1, 600, 305, 600, 295);
  EXPECT_DOUBLE_EQ(Y(1), 300);
}

TEST_F(BlocksTest, ASecondPlayerOrAFightScenesUserStaysOnTheFloorAwayFromTheDoors) {
  Show(1);
  players.pControl[2] = 2;
  Step(2, 10, 400, -30, 400);
  EXPECT_DOUBLE_EQ(X(2), 0);
  Step(2, 1190, 540, 1230, 620);
  EXPECT_DOUBLE_EQ(X(2), 1200);
  EXPECT_DOUBLE_EQ(Y(2), 550);
  EXPECT_DOUBLE_EQ(players.pGround[2], 550);
  // The user's own person may walk out into the margins, where the doors are; in a fight scene
  // no door works, and it is held on the floor too.
  Step(1, 10, 400, -30, 400);
  EXPECT_DOUBLE_EQ(X(1), -30);
  gam.gamMode = 0;
  Step(1, 10, 400, -30, 400);
  EXPECT_DOUBLE_EQ(X(1), 0);
  Step(1, 1190, 400, 1260, 400);
  EXPECT_DOUBLE_EQ(X(1), 1200);
}

TEST_F(BlocksTest, PushCountersAndTheStuckCounterCountSteadyPushing) {
  Show(1);
  players.pAnim[1] = 10;
  Step(1, 600, 300, 600, 300);
  for (int step = 1; step <= 11; ++step) {
    players.pY[1] = players.pGround[1] = 295;  // walking into the back wall
    EnforceBlocks(1);
  }
  EXPECT_EQ(players.pFrictionY[1], 11);  // k + 1 during the k-th, less the step's 1
  EXPECT_EQ(players.pNowhere[1], 11 + 1);
  // Moving again lets both run down.
  Push(1, 10, 20);
  EXPECT_EQ(players.pFrictionY[1], 10);
  EXPECT_EQ(players.pNowhere[1], 11);
}

class BlockDoorTest : public BlocksTest {
 protected:
  void SetUp() override {
    BlocksTest::SetUp();
    Show(40);
    players.pAnim[1] = 10;
    locations.mapBoss[40] = 2;
    roster.charTeam[2] = 1;
    players.pX[2] = 300;
    players.pY[2] = 300;
    Step(1, 540, 260, 540, 235);  // onto the wardrobe's front, 237
  }
  // Steps of walking north into the wardrobe.
  void PushWardrobe(int steps) {
    for (int s = 0; s < steps; ++s) Push(1, 0, -5);
  }
};

TEST_F(BlockDoorTest, TheWardrobeOpensTheEditorOnTheTenthStepOfPushing) {
  roster.charTeam[1] = 1;
  PushWardrobe(8);  // with the first step, nine
  EXPECT_EQ(scr.go, 0);
  PushWardrobe(1);
  EXPECT_EQ(scr.go, kDoorEditor);
  EXPECT_EQ(players.pFrictionY[1], 0);
}

TEST_F(BlockDoorTest, AnOutsiderIsRefusedAndSpokenToByTheNearestOfTheRulers) {
  roster.charTeam[1] = 2;
  PushWardrobe(9);
  EXPECT_EQ(scr.go, 0);
  EXPECT_TRUE(Played(sounds.sBlock));
  EXPECT_EQ(promo.matchPromo, 1043);
  EXPECT_EQ(promo.promoActor[2], 2);
  EXPECT_EQ(promo.promoTim, 0);
}

TEST_F(BlockDoorTest, NobodySpeaksWhenNoRulerIsPresent) {
  roster.charTeam[1] = 2;
  players.pActive[2] = 1;  // leaving
  PushWardrobe(9);
  EXPECT_EQ(scr.go, 0);
  EXPECT_EQ(promo.matchPromo, 0);
  EXPECT_TRUE(Played(sounds.sBlock));
}

TEST_F(BlockDoorTest, BlockDoorsWaitForTheSceneAndAConversationAndTakeOnlyTheUser) {
  roster.charTeam[1] = 1;
  const auto attempt = [&] {
    players.pFrictionY[1] = 0;
    PushWardrobe(10);
    const int go = scr.go;
    scr.go = 0;
    return go;
  };
  scr.gotim = 10;
  EXPECT_EQ(attempt(), 0);
  scr.gotim = 50;
  promo.matchPromo = 5;
  EXPECT_EQ(attempt(), 0);
  promo.matchPromo = 0;
  players.matchPlayer = 2;
  EXPECT_EQ(attempt(), 0);
  players.matchPlayer = 1;
  EXPECT_EQ(attempt(), kDoorEditor);
}

TEST_F(BlocksTest, TheRooftopWallsLeadDownOnlyFromTheStairs) {
  Show(25);
  players.pAnim[1] = 10;
  struct Case {
    double depth, wallX;
    int go;
  };
  // The west wall's face slants: x 163 at depth 350, 204 at depth 300.
  for (const Case& c : {Case{350, 163, 2}, Case{300, 204, 0}}) {
    SCOPED_TRACE(c.depth);
    scr.go = 0;
    players.pFrictionX[1] = 0;
    Step(1, c.wallX + 10, c.depth, c.wallX - 5, c.depth);
    ASSERT_DOUBLE_EQ(X(1), c.wallX);
    for (int s = 0; s < 9; ++s) Push(1, -5, 0);
    EXPECT_EQ(scr.go, c.go);
  }
  // Someone else pushing there never leaves.
  scr.go = 0;
  players.pAnim[2] = 10;
  Step(2, 173, 350, 158, 350);
  for (int s = 0; s < 20; ++s) Push(2, -5, 0);
  EXPECT_EQ(scr.go, 0);
}

TEST_F(BlocksTest, ShutCellBarsHoldPeopleOfNormalSize) {
  Show(14);
  fixtures.no_cells = 6;
  players.pAnim[1] = 10;
  Step(1, 504, 280, 504, 260);  // north into cell 2's bars from the corridor
  EXPECT_DOUBLE_EQ(Y(1), 265);
  Step(1, 504, 240, 504, 258);  // south out of the cell
  EXPECT_DOUBLE_EQ(Y(1), 255);
  Step(1, 504, 260, 504, 250);  // caught in the band by a closing door: free to leave
  EXPECT_DOUBLE_EQ(Y(1), 250);
  Step(1, 1200, 280, 1200, 240);  // the corridor between the rows has no bars
  EXPECT_DOUBLE_EQ(Y(1), 240);
  players.pScale[1] = 20;  // small enough to pass between the bars
  Step(1, 504, 280, 504, 240);
  EXPECT_DOUBLE_EQ(Y(1), 240);
  players.pScale[1] = 100;
  fixtures.cellLocked[2] = 25;  // open enough
  Step(1, 504, 280, 504, 240);
  EXPECT_DOUBLE_EQ(Y(1), 240);
}

TEST_F(BlocksTest, MeasureBlocksWritesTheLocationShownAndSwitchesEveryBlockOn) {
  Show(14);
  EXPECT_EQ(blocks.no_blocks, 8);
  Show(40);
  ASSERT_EQ(blocks.no_blocks, 3);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(blocks.blockActive[Row(b)], 1);
  EXPECT_EQ(blocks.blockDoor[3], kDoorEditor);
  EXPECT_EQ(blocks.blockDoor[1], 0);
  Show(3);
  EXPECT_EQ(blocks.no_blocks, 0);
  // A switched-off block stops nobody.
  Show(40);
  blocks.blockActive[3] = 0;
  players.pAnim[1] = 10;
  Step(1, 540, 260, 540, 235);
  EXPECT_DOUBLE_EQ(Y(1), 235);
}

TEST_F(BlocksTest, OffGroundStates) {
  const std::vector<std::pair<int, bool>> cases = {
      {0, false},  {10, false},   {20, true},   {21, true},   {22, false},
      {30, true},  {32, true},    {33, false},  {80, true},   {83, true},
      {84, false}, {1299, false}, {1300, true}, {1399, true}, {1400, false}};
  for (const auto& [anim, off] : cases) {
    players.pAnim[1] = anim;
    EXPECT_EQ(OffGround(1), off) << anim;
  }
  EXPECT_FALSE(OffGround(-1));
}

}  // namespace
