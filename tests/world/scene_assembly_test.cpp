// Building and removing a location's scene: the floor, the starting zoom and camera, and the
// scene clips with their depth keys.
#include "world/scene_assembly.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "animation/state_predicates.h"
#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "core/game_state.h"
#include "core/random.h"
#include "objects/prop_types.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/camera.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

// Builds location scenes through LoadWorld and checks the state it leaves in the camera, arena,
// fixtures, draw list and stage. Tests set gam.gamLocation, the user's roster entry and stored
// zoom or fixture values first, then call LoadWorld, because the build reads them. The results
// live in globals, so tests that build several places clear the stage between rows, and many also
// reset arena so that a leftover clip pointer cannot pass for a new one. RemoveWorld is checked as
// the reverse step: it has to null the pointers as well as empty the stage.
class SceneAssemblyTest : public hallowmere_test::GameTest {
 protected:
  // The stage outlives a single test, so it is emptied here and again in TearDown; otherwise
  // leftover clips would upset the child counts. The fixed seed makes random rolls during a build
  // repeatable. Character 1 becomes the user, and its roster position is what the starting camera
  // centres on.
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    SeedRandom(7);
    gam.gamChar = 1;
    roster.charCostume[1] = 1;
    // A size of 0 takes the lift out of the camera's height, so a test that wants the lift sets
    // its own size.
    roster.charScale[1][1][0] = 0;
    roster.charX[1] = 600;
    roster.charY[1] = 300;
  }
  void TearDown() override { platform::ClearStage(); }

  // The draw list's key of the clip, or NaN when it is not entered.
  static double KeyOf(const platform::Clip* clip) {
    // Removed clips leave entries whose sprite is null, so the null check keeps a missing clip
    // from matching one of those. NaN equals nothing, itself included, so an EXPECT_EQ on the key
    // of a clip that was not entered fails instead of passing by chance.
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
  // The view's middle lies at 300 / zoom across and 200 / zoom down. In the third row 300 - 600
  // gives -300, and 200 - (380 - 0.85 x 100) gives -95. At the left end 300 - 100 would be 200,
  // which is held at 0. In the last row 150 - 1400 gives -1250, while the height stops at -400
  // short of 100 - 550 = -450.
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
    // The floor, once zoomed, has to cover the view's 600 units of width, which is why a stored
    // zoom can be raised. The small allowance absorbs rounding.
    EXPECT_GE(cam.camZoom * arena.arenaWidth, 600 - 1e-6);
    EXPECT_EQ(cam.camX, c.camX) << c.location << " at " << c.x;
    EXPECT_EQ(cam.camY, c.camY) << c.location << " at " << c.y;
    // These must agree with the position just computed. cam is not reset between rows, so a value
    // kept from the row before would show up here.
    EXPECT_EQ(cam.camTX, cam.camX);
    EXPECT_EQ(cam.camOldY, cam.camY);
    ASSERT_NE(arena.gBGClip, nullptr);
    // Camera values are in world units and clip positions in stage units, so the zoom multiplies
    // the offset: the Rooftop row puts the background at -1250 x 2 = -2500.
    EXPECT_EQ(arena.gBGClip->x, cam.camX * cam.camZoom);
    EXPECT_EQ(arena.gBGClip->scaleX, cam.camZoom);
  }
}

TEST_F(SceneAssemblyTest, EachPlaceGetsItsSceneClipsWithTheirDepthKeys) {
  struct Case {
    int location;
    // A pointer to member lets each row name the ArenaState field its clip should land in;
    // arena.*c.clip reads that field after the build.
    platform::Clip* ArenaState::*clip;
    const char* cls;
    int frame;
    double worldX, worldY, key;
  };
  // A key is a depth times 1000, so the net at depth 240 has key 240000. The background's key of 1
  // is below all of these.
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
  // Without this reset the net pointer from the last row could still be set, and the null checks
  // below would not be about this room.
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
  ASSERT_EQ(before, 2 + kCagePieces);  // the background, the net and the hidden cage
  RemoveWorld();
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
  EXPECT_EQ(arena.gBGClip, nullptr);
  EXPECT_EQ(arena.gBasket, nullptr);
  for (const platform::Clip* piece : fixtures.cagePieces) EXPECT_EQ(piece, nullptr);
  // Entries may stay in the list after a removal, but none may still point to a clip. DepthSorting
  // below runs over exactly such a list.
  for (const DrawEntry& e : drawList.unsortedEntities) EXPECT_EQ(e.sprite, nullptr);
  DepthSorting();  // reads no removed clip
  RemoveWorld();   // and a second removal finds nothing to do
}

TEST_F(SceneAssemblyTest, APlaceWithoutAFloorOrADamagedZoomStillBuildsAScene) {
  struct Case {
    int location;
    double storedZoom;
  };
  // NaN makes every ordered comparison false, so a plain range check or a raise-until-wide-enough
  // loop would let it through. The expectations below fail on NaN for the same reason, so they
  // also prove that the zoom became a real number.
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
    // The floor's right edge on the stage, (camX + width) x zoom, must not fall short of 600. One
    // unit is allowed because the camera moves in whole units.
    EXPECT_GE(cam.camX * cam.camZoom, 600 - arena.arenaWidth * cam.camZoom - 1);
  }
}

TEST_F(SceneAssemblyTest, EachBackgroundKeepsOnlyItsOwnLocationsParts) {
  struct Case {
    int location;
    std::vector<std::pair<const char*, const char*>> parts;  // name, class
  };
  const Case cases[] = {
      {1, {}},
      {2, {{"Board", "ClassroomBoard"}}},
      {4, {{"Vehicle", "SubwayTrain"}, {"Platform", "SubwayPlatform"}}},
      {13, {{"Parallax", "TrainScenery"}, {"Carriage", "TrainCarriage"}}},
      {18,
       {{"Vehicle", "TimeCraft"}, {"CreateLog", "TimeLogPanel"}, {"ReturnLog", "TimeLogPanel"}}},
      {25, {{"Parallax", "RooftopSkyline"}, {"Deck", "RooftopDeck"}, {"Phone", "PayPhone25"}}},
      {37, {{"Phone", "PayPhone37"}}},
      {14, {{"Phone", "PayPhone14"}}},
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    arena = {};
    gam.gamLocation = c.location;
    LoadWorld();
    // The count comes first: with it equal and each listed name found, no part of another location
    // can be left on the background.
    ASSERT_EQ(arena.gBGClip->NumChildren(), static_cast<int>(c.parts.size())) << c.location;
    for (const auto& [name, cls] : c.parts) {
      const platform::Clip* part = arena.gBGClip->Child(name);
      ASSERT_NE(part, nullptr) << c.location << " " << name;
      EXPECT_EQ(part->ClassName(), cls);
      EXPECT_TRUE(part->visible);
    }
  }
  // The board shows the location's picture.
  platform::ClearStage();
  // Set before the build, because the board's frame is checked straight after LoadWorld with no
  // further step.
  locations.mapBoard[2] = 2;
  gam.gamLocation = 2;
  LoadWorld();
  EXPECT_EQ(arena.gBGClip->Child("Board")->CurrentFrame(), 2);
}

TEST_F(SceneAssemblyTest, TheClassroomsNoticeBoardIsTheOneItsPeopleRead) {
  struct Case {
    int location;
    bool board;
    double x;  // the board's middle
  };
  for (const Case& c : {Case{2, true, 430}, Case{1, false, 0}, Case{10, false, 0}}) {
    platform::ClearStage();
    arena = {};
    gam.gamLocation = c.location;
    LoadWorld();
    const NoticeBoard board = SceneNoticeBoard();
    EXPECT_EQ(board.present, c.board) << c.location;
    EXPECT_EQ(board.x, c.x) << c.location;
    // Someone at the back wall in front of where the Classroom's board hangs.
    players.no_plays = 1;
    // The same spot is used in all three places, 5 in front of the back wall and at the Classroom
    // board's middle, so only the presence of a board can change the answer.
    players.pX[1] = 430;
    players.pGround[1] = arena.arenaHorizon + 5;
    EXPECT_EQ(BoardViable(1), c.board ? 1 : 0) << c.location;
  }
}

TEST_F(SceneAssemblyTest, AMountedPropHangsOnTheBackgroundsPayPhone) {
  struct Case {
    int location;
    int phoneX, phoneY;  // 0, 0: no pay phone in the background
  };
  const Case cases[] = {{10, 465, 214}, {25, 1453, 169}, {40, 435, 114}, {1, 0, 0}};
  for (const Case& c : cases) {
    platform::ClearStage();
    arena = {};
    weaps = {};
    weaponStock = {};
    gam.gamLocation = c.location;
    LoadWorld();
    EXPECT_EQ(GetPhoneX(), c.phoneX) << c.location;
    EXPECT_EQ(GetPhoneY(), c.phoneY) << c.location;
    SizeWeaponStock(1);
    weaponStock.weapStock = 1;
    weaponStock.stock_weapType[1] = kPropPayPhone;
    weaponStock.stock_weapLocation[1] = c.location;
    // The stored place and direction differ from every pay phone's position and from the direction
    // 1 expected there, so the checks can tell a prop moved to the phone from one left where it
    // was stored.
    weaponStock.stock_weapX[1] = 300;
    weaponStock.stock_weapY[1] = 320;
    weaponStock.stock_weapDir[1] = -1;
    weaponStock.stock_weapStacked[1] = -1;
    LoadWeapon(1, 1, 0);
    EXPECT_EQ(weaps.weapStacked[1], -1) << c.location;
    if (c.phoneX == 0) {  // it keeps its stored place
      EXPECT_EQ(weaps.weapX[1], 300) << c.location;
      EXPECT_EQ(weaps.weapY[1], 320) << c.location;
      EXPECT_EQ(weaps.weapDir[1], -1) << c.location;
      continue;
    }
    EXPECT_EQ(weaps.weapX[1], c.phoneX) << c.location;
    EXPECT_EQ(weaps.weapY[1], c.phoneY) << c.location;
    // A prop on the phone takes the back wall's line as its ground, and its depth is 5 behind that
    // line.
    EXPECT_EQ(weaps.weapGround[1], arena.arenaHorizon) << c.location;
    EXPECT_EQ(weaps.weapZ[1], arena.arenaHorizon - 5) << c.location;
    EXPECT_EQ(weaps.weapDir[1], 1) << c.location;
  }
}

TEST_F(SceneAssemblyTest, ThePrisonBlockStartsWithEveryCellShutAndOtherPlacesHaveNone) {
  // These are deliberately wrong leftovers: an open cell, a door in motion and a misplaced cell.
  // The checks after LoadWorld show that entry overwrites them.
  fixtures.cellLocked[3] = 0;
  fixtures.cellLockSpeed[3] = -20;
  fixtures.cellX[2] = 0;
  gam.gamLocation = 14;
  LoadWorld();
  EXPECT_EQ(fixtures.no_cells, 6);
  EXPECT_GT(blocks.no_blocks, 0) << "its walls are measured with it";
  EXPECT_EQ(fixtures.cellX[2], 504);
  // Cells are numbered from 1, so row 0 stays unlocked and the loop below starts at 1.
  EXPECT_EQ(fixtures.cellLocked[0], 0);
  for (int c = 1; c <= kCells; ++c) {
    const size_t row = static_cast<size_t>(c);
    const platform::Clip* door = fixtures.cellSprite[row];
    ASSERT_NE(door, nullptr) << c;
    // The doors are children of the upper cells clip, found by name. The name is "Door0" plus the
    // number, which fits single-digit cells only.
    EXPECT_EQ(door, arena.gUpperCells->Child("Door0" + std::to_string(c)));
    EXPECT_EQ(door->y, 49) << "shut";
    EXPECT_EQ(door->x, fixtures.cellX[row]);
    EXPECT_EQ(fixtures.cellLocked[row], 100);
    EXPECT_EQ(fixtures.cellLockSpeed[row], 0);
  }
  RemoveWorld();
  for (const platform::Clip* door : fixtures.cellSprite) EXPECT_EQ(door, nullptr);
  ManageCells();  // a stray step after the removal touches no clip

  gam.gamLocation = 12;
  LoadWorld();
  // The six cells of the prison block must not carry over, or people here would be tested against
  // cells that do not exist.
  EXPECT_EQ(fixtures.no_cells, 0);
  EXPECT_EQ(InsideCell(184, 210), 0);
}

TEST_F(SceneAssemblyTest, TheVehiclesStartInTheirDocks) {
  // Position and target both start far from the dock, so ending near 800 shows that the build
  // reset them.
  fixtures.mapVehicleX = fixtures.mapVehicleTX = -500;
  gam.gamLocation = 4;
  LoadWorld();
  const platform::Clip* train = arena.gBGClip->Child("Vehicle");
  ASSERT_NE(train, nullptr);
  EXPECT_NEAR(fixtures.mapVehicleX, 800, 2);  // one step taken: a roll may have sent it off
  EXPECT_EQ(train->x, fixtures.mapVehicleX);
  EXPECT_EQ(train->y, 222);

  platform::ClearStage();
  arena = {};
  fixtures.mapVehicleY = fixtures.mapVehicleTY = -1000;
  gam.gamLocation = 18;
  LoadWorld();
  const platform::Clip* craft = arena.gBGClip->Child("Vehicle");
  ASSERT_NE(craft, nullptr);
  EXPECT_EQ(craft->x, 806);
  // The craft too may have taken one step by now, so a range around -118 is accepted; the stored
  // -1000 must be gone.
  EXPECT_GE(craft->y, -119);
  EXPECT_LE(craft->y, -117);
}

TEST_F(SceneAssemblyTest, TheTimeMachinesPanelsAreLetteredOnEntry) {
  gam.gamLocation = 18;
  LoadWorld();
  for (const char* name : {"CreateLog", "ReturnLog"}) {
    platform::Clip* panel = arena.gBGClip->Child(name);
    ASSERT_NE(panel, nullptr);
    for (const char* part : {"TitleText", "TitleOutline", "TimeText", "TimeOutline", "DateText",
                             "DateOutline", "YearText", "YearOutline"}) {
      platform::Clip* field = panel->Child(part);
      ASSERT_NE(field, nullptr) << name << " " << part;
      // Asserted rather than expected, because the next line dereferences the result.
      ASSERT_NE(field->AsTextField(), nullptr) << name << " " << part;
      EXPECT_EQ(field->AsTextField()->Text().empty(), false);
    }
    EXPECT_EQ(panel->Child("TitleText")->AsTextField()->Text(), "Create");
    // The outline lies under its text.
    EXPECT_LT(panel->GetChildIndex(panel->Child("TimeOutline")),
              panel->GetChildIndex(panel->Child("TimeText")));
  }
}

TEST_F(SceneAssemblyTest, TheParallaxLayersFollowTheCameraAcrossTheFloor) {
  struct Case {
    int location;
    double userX;
    double layerX;
  };
  // The layer goes from minus its reach at the left end to plus its reach at the right: 50 each
  // way in the Train, 100 on the Rooftop, so a full crossing shifts it by 100 or 200.
  const Case cases[] = {
      {13, 0, -50},  {13, 1584, 50},  {13, 792, 0},  // the Train: centred in the middle
      {25, 0, -100}, {25, 2723, 100},                // the Rooftop moves twice as far
      {25, 1361, 0},
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    arena = {};
    gam.gamLocation = c.location;
    roster.charX[1] = c.userX;
    LoadWorld();
    const platform::Clip* layer = arena.gBGClip->Child("Parallax");
    ASSERT_NE(layer, nullptr);
    // In the middle the camera's whole-unit steps leave the layer a little off centre.
    EXPECT_NEAR(layer->x, c.layerX, c.layerX == 0 ? 0.1 : 1e-9) << c.location << " at " << c.userX;
    EXPECT_EQ(layer->y, 0);
  }
  // On a tilting device the tilt lifts the layer.
  platform::ClearStage();
  // Both values are set before LoadWorld because the layer is already placed when it returns. A
  // tilt of 0.4 gives 20, where the rows above expect a height of 0.
  opt.optDevice = 2;
  ctl.cAccelY = 0.4;
  gam.gamLocation = 25;
  LoadWorld();
  EXPECT_NEAR(arena.gBGClip->Child("Parallax")->y, 20, 1e-9);
}

TEST_F(SceneAssemblyTest, TheSchoolYardsCageIsBuiltHidden) {
  gam.gamLocation = 7;
  LoadWorld();
  EXPECT_EQ(fixtures.no_cages, 1);
  for (const platform::Clip* piece : fixtures.cagePieces) {
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->visible);
    EXPECT_EQ(piece->ClassName(), "CagePiece");
  }
  RemoveWorld();
  gam.gamLocation = 1;
  LoadWorld();
  // The count must drop to 0 in a place without a cage, even though the School Yard was built just
  // before.
  EXPECT_EQ(fixtures.no_cages, 0);
}

}  // namespace
