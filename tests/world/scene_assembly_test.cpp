// Building and removing a location's scene: the floor, the starting zoom and camera, and the
// scene clips with their depth keys.
#include "world/scene_assembly.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "platform/display.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

class SceneAssemblyTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    gam.gamChar = 1;
    roster.charCostume[1] = 1;
    roster.charScale[1][1][0] = 0;
    roster.charX[1] = 600;
    roster.charY[1] = 300;
  }
  void TearDown() override { platform::ClearStage(); }

  // The draw list's key of the clip, or NaN when it is not entered.
  static double KeyOf(const platform::Clip* clip) {
    for (const DrawEntry& e : drawList.unsortedEntities)
      if (e.sprite == clip && clip != nullptr) return e.displayZ;
    return std::numeric_limits<double>::quiet_NaN();
  }
};

TEST_F(SceneAssemblyTest, TheStartingCameraCentresTheUserWithinTheFloor) {
  struct Case {
    int location;
    double storedZoom, x, y, size;
    double zoom, camX, camY;
  };
  const Case cases[] = {
      {1, 1, 100, 300, 0, 1, 0, -100},        // the Junction, left end
      {1, 1, 1150, 300, 0, 1, -600, -100},    // its right end
      {1, 1, 600, 380, 100, 1, -300, -95},    // centred, lifted by 0.85 of the size
      {1, 1, 600, 10, 0, 1, -300, 0},         // never above the floor's back
      {10, 0.5, 300, 300, 0, 1, 0, 0},        // the Elevator raises a stored 0.5 to 1
      {25, 2, 1400, 550, 0, 2, -1250, -400},  // the Rooftop, zoomed in
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    drawList = {};
    gam.gamLocation = c.location;
    cam.camOldZoom = c.storedZoom;
    roster.charX[1] = c.x;
    roster.charY[1] = c.y;
    roster.charScale[1][1][0] = c.size;
    LoadWorld();
    EXPECT_NEAR(cam.camZoom, c.zoom, 1e-6) << c.location;
    EXPECT_GE(cam.camZoom * arena.arenaWidth, 600 - 1e-6);
    EXPECT_EQ(cam.camX, c.camX) << c.location << " at " << c.x;
    EXPECT_EQ(cam.camY, c.camY) << c.location << " at " << c.y;
    EXPECT_EQ(cam.camTX, cam.camX);
    EXPECT_EQ(cam.camOldY, cam.camY);
    ASSERT_NE(arena.gBGClip, nullptr);
    EXPECT_EQ(arena.gBGClip->x, cam.camX * cam.camZoom);
    EXPECT_EQ(arena.gBGClip->scaleX, cam.camZoom);
  }
}

TEST_F(SceneAssemblyTest, EachPlaceGetsItsSceneClipsWithTheirDepthKeys) {
  struct Case {
    int location;
    platform::Clip* ArenaState::*clip;
    const char* cls;
    int frame;
    double worldX, worldY, key;
  };
  const Case cases[] = {
      {25, &ArenaState::gFGClip, "FGClip", 25, 0, 0, 490000},
      {39, &ArenaState::gFGClip, "FGClip", 39, 0, 0, 500000},  // the Docks: the front edge
      {14, &ArenaState::gUpperCells, "UpperCells", 1, 0, 0, 260000},
      {5, &ArenaState::gShower, "ShowerWater", 1, 148, 190, 215000},
      {7, &ArenaState::gBasket, "BasketballNet", 1, 624, 60, 240000},  // horizon 235 + 5
      {16, &ArenaState::gBasket, "BasketballNet", 1, 882, 38, 215000},
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    arena = {};
    drawList = {};
    gam.gamLocation = c.location;
    LoadWorld();
    const platform::Clip* clip = arena.*c.clip;
    ASSERT_NE(clip, nullptr) << c.location;
    EXPECT_EQ(clip->ClassName(), c.cls);
    EXPECT_EQ(KeyOf(clip), c.key) << c.location;
    EXPECT_EQ(clip->x, (cam.camX + c.worldX) * cam.camZoom) << c.location;
    EXPECT_EQ(clip->y, (cam.camY + c.worldY) * cam.camZoom) << c.location;
    EXPECT_EQ(KeyOf(arena.gBGClip), 1);
    EXPECT_EQ(arena.gBGClip->ClassName(), "BGClip");
  }

  // A plain room has the background alone.
  platform::ClearStage();
  arena = {};
  gam.gamLocation = 2;
  LoadWorld();
  EXPECT_EQ(arena.gFGClip, nullptr);
  EXPECT_EQ(arena.gShower, nullptr);
  EXPECT_EQ(arena.gBasket, nullptr);
  EXPECT_EQ(arena.gUpperCells, nullptr);
  EXPECT_EQ(arena.arenaWidth, 850);
  EXPECT_EQ(arena.arenaHorizon, 225);
}

TEST_F(SceneAssemblyTest, RemovingTheSceneTakesItsClipsOffTheStageAndTheDrawList) {
  gam.gamLocation = 7;
  LoadWorld();
  const int before = platform::Stage().NumChildren();
  ASSERT_EQ(before, 2);
  RemoveWorld();
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
  EXPECT_EQ(arena.gBGClip, nullptr);
  EXPECT_EQ(arena.gBasket, nullptr);
  for (const DrawEntry& e : drawList.unsortedEntities) EXPECT_EQ(e.sprite, nullptr);
  DepthSorting();  // reads no removed clip
  RemoveWorld();   // and a second removal finds nothing to do
}

TEST_F(SceneAssemblyTest, APlaceWithoutAFloorOrADamagedZoomStillBuildsAScene) {
  struct Case {
    int location;
    double storedZoom;
  };
  const Case cases[] = {
      {0, 1},   // the Afterlife, 0 wide: the zoom raise would never end
      {99, 1},  // no such row
      {1, std::numeric_limits<double>::quiet_NaN()},
      {1, 0},
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    gam.gamLocation = c.location;
    cam.camOldZoom = c.storedZoom;
    LoadWorld();
    EXPECT_GE(arena.arenaWidth * cam.camZoom, 600 - 1e-6) << c.location;
    EXPECT_GE(cam.camZoom, kMinZoom);
    EXPECT_LE(cam.camZoom, kMaxZoom);
    EXPECT_LE(cam.camX, 0);
    EXPECT_GE(cam.camX * cam.camZoom, 600 - arena.arenaWidth * cam.camZoom - 1);
  }
}

}  // namespace
