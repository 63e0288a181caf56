// The camera: following, the floor's edges, the zoom limits and input, parallax, and the
// conversions between screen and world.
#include "world/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "bodies/player.h"
#include "control/control_state.h"
#include "core/game_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "test_support.h"
#include "world/arena.h"

namespace {

class CameraTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    players.no_plays = 1;
    players.matchPlayer = 1;
    arena.camFoc = 1;
  }
  void TearDown() override { platform::ClearStage(); }

  // Runs camera steps until the view rests (or a generous bound passes).
  void Settle() {
    for (int i = 0; i < 2000; ++i) {
      ManageCamera();
      if (cam.camX == cam.camOldX && cam.camY == cam.camOldY) return;
    }
  }
};

TEST_F(CameraTest, FollowingStopsAtTheFloorsEdges) {
  struct Case {
    double width, height, zoom, x, y;
    double camX, camY;
  };
  const Case cases[] = {
      {1200, 400, 1, 100, 300, 0, 0},         // left end: the view cannot pass 0
      {1200, 400, 1, 1150, 300, -600, 0},     // right end: the floor's end at the screen's edge
      {1200, 400, 1, 600, 300, -300, 0},      // middle: centred
      {1200, 500, 1, 600, 480, -300, -100},   // front edge
      {1200, 500, 2, 1150, 480, -900, -300},  // zoomed in: the range grows
  };
  for (const Case& c : cases) {
    cam = {};
    cam.camZoom = cam.camOldZoom = c.zoom;
    arena.arenaWidth = c.width;
    arena.arenaHeight = c.height;
    players.pX[1] = c.x;
    players.pY[1] = c.y;
    players.pScale[1] = 0;
    Settle();
    EXPECT_EQ(cam.camX, c.camX) << c.x << " at zoom " << c.zoom;
    EXPECT_EQ(cam.camY, c.camY) << c.y << " at zoom " << c.zoom;
    EXPECT_EQ(OnScreen(c.x, c.y, 0), 1) << "the followed person is in view";
  }
}

TEST_F(CameraTest, TheZoomStaysWithinItsLimitsAndTheFloorFillsTheScreen) {
  struct Case {
    double width, height, zoom, expected;
  };
  const Case cases[] = {
      {600, 400, 0.5, 1},   // the Elevator: no zooming out past a full screen
      {1200, 400, 0.5, 1},  // 400 deep: the height decides
      {1200, 800, 0.01, 0.5},
      {1200, 800, 5, 2},
      {1200, 800, std::numeric_limits<double>::quiet_NaN(),
       0.5},           // read as the lowest, then filled
      {0, 400, 1, 2},  // a floor without width: the raise ends at the top limit
  };
  for (const Case& c : cases) {
    cam = {};
    arena.arenaWidth = c.width;
    arena.arenaHeight = c.height;
    cam.camZoom = c.zoom;
    ManageCamera();
    EXPECT_NEAR(cam.camZoom, c.expected, 0.011)
        << c.width << " x " << c.height << " from " << c.zoom;
    EXPECT_GE(cam.camZoom, c.expected - 1e-9) << "never below the filling zoom";
  }
}

TEST_F(CameraTest, TriggersZoomOnlyWithAControllerAndNoStickPressed) {
  arena.arenaWidth = 2000;
  arena.arenaHeight = 800;
  opt.optGamepad = 1;
  pads.padRightTrigger[1] = 1;
  ManageCamera();
  EXPECT_NEAR(cam.camZoom, 1.01, 1e-9);
  for (int i = 0; i < 200; ++i) ManageCamera();
  EXPECT_EQ(cam.camZoom, kMaxZoom);

  cam.camZoom = 1;
  pads.padLeftStickPress[1] = 1;
  ManageCamera();
  EXPECT_EQ(cam.camZoom, 1) << "a pressed stick keeps the triggers off the zoom";

  pads.padLeftStickPress[1] = 0;
  opt.optGamepad = 0;
  ManageCamera();
  EXPECT_EQ(cam.camZoom, 1) << "no controller in use";
}

TEST_F(CameraTest, APinchInTheMiddleZoomsAndTheButtonsDoNot) {
  arena.arenaWidth = 2000;
  arena.arenaHeight = 800;
  auto pinch = [](double sx1, double sx2, double x1, double x2) {
    ControlState& in = ctl;
    in.cTouch = {0, 1, 1, 0};
    in.cTouchSX = {0, sx1, sx2, 0};
    in.cTouchSY = {0, 150, 150, 0};
    in.cTouchX = {0, x1, x2, 0};
    in.cTouchY = {0, 150, 150, 0};
  };
  pinch(250, 350, 200, 400);  // 100 apart to 200 apart
  ManageCamera();
  EXPECT_NEAR(cam.camZoom, 1.25, 1e-9);
  EXPECT_EQ(ctl.cTouchSX[1], 200) << "the next tick measures from here";

  cam.camZoom = 1;
  pinch(250, 350, 275, 325);  // 100 apart to 50 apart
  ManageCamera();
  EXPECT_NEAR(cam.camZoom, 0.75, 1e-9);

  cam.camZoom = 1;
  pinch(100, 500, 50, 550);  // starting on the on-screen buttons
  ManageCamera();
  EXPECT_EQ(cam.camZoom, 1);

  cam.camZoom = 1;
  pinch(300, 300, 300, 300);  // two fingers on one point measure nothing
  ManageCamera();
  EXPECT_EQ(cam.camZoom, 1);
}

TEST_F(CameraTest, AZoomChangeDoublesTheFollowStep) {
  arena.arenaWidth = 3000;
  arena.arenaHeight = 800;
  players.pX[1] = 2000;
  ManageCamera();
  const int plain = cam.camSpeedX;

  cam = {};
  opt.optGamepad = 1;
  pads.padRightTrigger[1] = 1;  // zoom 1.01: the doubled step is then scaled by it
  ManageCamera();
  EXPECT_EQ(plain, 85);  // 1700 away / (600 / 30)
  // At zoom 1.01 the target is 1702 away: the same base step, doubled, then scaled.
  EXPECT_EQ(cam.camSpeedX, ToWhole(2 * plain * 1.01));
}

TEST_F(CameraTest, TheSceneClipsFollowTheCamera) {
  arena.arenaWidth = 2000;
  arena.arenaHeight = 500;
  arena.gBGClip = platform::Stage().AddChild(platform::CreateContainer());
  arena.gBasket = platform::Stage().AddChild(platform::CreateContainer());
  arena.basketX = 624;
  arena.basketY = 60;
  players.pX[1] = 1000;
  players.pY[1] = 450;
  opt.optGamepad = 1;
  pads.padRightTrigger[1] = 1;
  ManageCamera();
  EXPECT_EQ(arena.gBGClip->x, cam.camX * cam.camZoom);
  EXPECT_EQ(arena.gBGClip->y, cam.camY * cam.camZoom);
  EXPECT_EQ(arena.gBGClip->scaleX, cam.camZoom);
  EXPECT_EQ(arena.gBasket->x, (cam.camX + 624) * cam.camZoom);
  EXPECT_EQ(arena.gBasket->y, (cam.camY + 60) * cam.camZoom);
}

TEST_F(CameraTest, TheParallaxLayerSpansTheScrollRange) {
  struct Case {
    int location;
    double width, camX, layerX;
  };
  const Case cases[] = {
      {1, 1200, 0, -50},      {1, 1200, -600, 50}, {1, 1200, -300, 0}, {25, 2723, 0, -100},
      {25, 2723, -2123, 100}, {10, 600, 0, 0},  // no scroll range at all: centred, not a division
                                                // by zero
  };
  for (const Case& c : cases) {
    platform::ClearStage();
    arena.gBGClip = platform::Stage().AddChild(platform::CreateContainer());
    auto layerOwner = platform::CreateContainer();
    layerOwner->name = "Parallax";
    platform::Clip* layer = arena.gBGClip->AddChild(std::move(layerOwner));
    gam.gamLocation = c.location;
    arena.arenaWidth = c.width;
    cam.camZoom = 1;
    cam.camX = c.camX;
    UpdateParallaxScrolling(1);
    EXPECT_NEAR(layer->x, c.layerX, 1e-9) << c.location << " at " << c.camX;
    UpdateParallaxScrolling(4);
    EXPECT_NEAR(layer->x, c.layerX, 1e-9) << "at its target it rests";
  }
}

TEST_F(CameraTest, OnScreenAndTheConversionsBetweenScreenAndWorld) {
  struct Case {
    double zoom, camX, camY, x, y, offset;
    int on;
  };
  const Case cases[] = {
      {1, -300, 0, 300, 200, 0, 1}, {1, -300, 0, 900, 200, 0, 1},  {1, -300, 0, 901, 200, 0, 0},
      {1, -300, 0, 299, 200, 0, 0}, {1, -300, 0, 910, 200, 10, 1}, {1, -300, 0, 600, 401, 0, 0},
      {2, -100, 0, 250, 100, 0, 1}, {2, -100, 0, 401, 100, 0, 0},  {0.5, 0, 0, 1200, 800, 0, 1},
  };
  for (const Case& c : cases) {
    cam.camZoom = c.zoom;
    cam.camX = c.camX;
    cam.camY = c.camY;
    EXPECT_EQ(OnScreen(c.x, c.y, c.offset), c.on) << c.x << "," << c.y << " zoom " << c.zoom;
  }

  cam.camZoom = 2;
  cam.camX = -100;
  cam.camY = -40;
  EXPECT_EQ(ZoomedX(300), 250);
  EXPECT_EQ(ZoomedY(100), 90);
  // Round trip: the drawing mapping and the conversions undo each other.
  EXPECT_EQ(ZoomedX((777 + cam.camX) * cam.camZoom), 777);
  EXPECT_EQ(ZoomedY((333 + cam.camY) * cam.camZoom), 333);
}

}  // namespace
