/*
 * Tests the on-screen d-pad and buttons by writing touches into the shared ctl state, running a
 * tick of VirtualInput and reading back which direction and key fields it set. Positions depend on
 * the screen scale, the button size and the screen's shape, so a test that changes one of these
 * calls LoadVirtualControls again before it looks at the controls. Touches are kept by finger
 * slot: slot 1 works the d-pad, slots 2 and 3 the buttons. The person's costume, mental, dead and
 * active values decide what shows and reacts. The mouse test follows an event from the queue to
 * gamepad port 0.
 */
#include "control/virtual_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/gamepads.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "platform/input.h"
#include "test_support.h"

namespace {

namespace in = platform::input;

constexpr int kPerson = 1;

class VirtualControlsTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    in::ResetInput();
    LoadInputDevices();
    scr.screen = ScreenId::kGame;
  }
  void TearDown() override {
    // The stage and the input state are globals that outlive the fixture, so they are emptied here
    // as well as in SetUp, and a later test finds no leftover clips or held keys.
    in::ResetInput();
    platform::ClearStage();
  }
  // One tick of one finger of the right slot at (x, y); what the controls pressed.
  static void Touch(int slot, double x, double y) {
    // Lifts the other fingers first, so the tick sees one touch. The id slot + 10 just has to be
    // nonzero, since 0 means no finger in that slot.
    ctl.cTouch = {};
    ctl.cTouch[static_cast<std::size_t>(slot)] = slot + 10;
    ctl.cTouchX[static_cast<std::size_t>(slot)] = x;
    ctl.cTouchY[static_cast<std::size_t>(slot)] = y;
    VirtualInput(kPerson);
  }
  static std::string Pressed() {
    // The order of the letters is fixed, directions clockwise from up and then the keys, so
    // expected strings must be spelled the same way: down with right is "RD", not "DR".
    std::string s;
    if (ctl.cUp > 0) s += "U";
    if (ctl.cRight > 0) s += "R";
    if (ctl.cDown > 0) s += "D";
    if (ctl.cLeft > 0) s += "L";
    const struct {
      int* key;
      char name;
    } keys[] = {{&ctl.keyA, 'a'}, {&ctl.keyS, 's'},     {&ctl.keyZ, 'z'},
                {&ctl.keyX, 'x'}, {&ctl.keySpace, 't'}, {&ctl.keyShift, 'p'}};
    for (const auto& k : keys) {
      if (*k.key > 0) s += k.name;
    }
    return s;
  }
};

TEST_F(VirtualControlsTest, PlacedByScaleAndButtonSize) {
  scr.resX = 2;
  scr.resY = 1.5;
  LoadVirtualControls();
  // The smaller of the two screen scales serves both axes, min(2, 1.5) = 1.5, so the controls keep
  // their proportions.
  EXPECT_DOUBLE_EQ(ctl.buttonResX, 1.5);
  EXPECT_DOUBLE_EQ(ctl.buttonResY, 1.5);
  ASSERT_NE(VirtualArm(4), nullptr);
  // At scale 1.5 the design offsets grow alike: 110 * 1.5 = 165 from the left and 105 * 1.5 =
  // 157.5 up from the bottom.
  EXPECT_DOUBLE_EQ(VirtualArm(4)->x, 165);
  EXPECT_DOUBLE_EQ(scr.screenHeight - VirtualArm(4)->y, 157.5);
  EXPECT_DOUBLE_EQ(VirtualArm(3)->rotation, 180);
  EXPECT_EQ(VirtualArm(1)->Alpha(), 0) << "the d-pad starts hidden";

  scr.resX = scr.resY = 1;
  // Button 6 would pass the right edge: it turns up about button 2 at its distance of 75.
  const struct {
    // The expected places are fixed offsets from (600, 400) times the size. Button 5 is 55 in from
    // the right: 600 - 55 = 545 at size 1, 600 - 38.5 = 561.5 at 0.7 and 600 - 66 = 534 at 1.2.
    double size;
    double x5, y5, x1, y1, x6;
  } cases[] = {{1, 545, 347, 433, 272, 560},
               {0.7, 561.5, 362.9, 483.1, 310.4, 572},
               {1.2, 534, 336.4, 399.6, 246.4, 552}};
  for (const auto& c : cases) {
    opt.optButtonSize = c.size;
    LoadVirtualControls();
    EXPECT_NEAR(VirtualButton(5)->x, c.x5, 1e-9) << c.size;
    EXPECT_NEAR(VirtualButton(5)->y, c.y5, 1e-9) << c.size;
    EXPECT_NEAR(VirtualButton(1)->x, c.x1, 1e-9) << c.size;
    EXPECT_NEAR(VirtualButton(1)->y, c.y1, 1e-9) << c.size;
    EXPECT_NEAR(VirtualButton(3)->x, VirtualButton(5)->x - 150 * c.size, 1e-9);
    EXPECT_NEAR(VirtualButton(2)->x, VirtualButton(1)->x + 75 * c.size, 1e-9);
    // Button 6 ends with its right edge on 600: 560 + 40, 572 + 28 and 552 + 48. The two checks
    // below keep its distance from button 2 and make sure it turned upwards, not down.
    EXPECT_NEAR(VirtualButton(6)->x, c.x6, 1e-9) << c.size;
    EXPECT_NEAR(std::hypot(VirtualButton(6)->x - VirtualButton(2)->x,
                           VirtualButton(6)->y - VirtualButton(2)->y),
                75 * c.size, 1e-9);
    EXPECT_LT(VirtualButton(6)->y, VirtualButton(2)->y);
    EXPECT_EQ(platform::Stage().NumChildren(), 1) << "a second set-up replaces the first";
  }
  EXPECT_EQ(VirtualButton(6)->Alpha(), 0) << "civilian: no super power button";
  EXPECT_EQ(VirtualButton(1)->Alpha(), 0.5);
}

TEST_F(VirtualControlsTest, EveryButtonLiesWholeOnTheStage) {
  // Adding 0.05 over and over gathers rounding error; without the slack in the limit the last
  // size, 1.2, could be skipped.
  for (double size = 0.7; size <= 1.2 + 1e-9; size += 0.05) {
    for (int flat : {0, 1}) {
      opt.optButtonSize = size;
      scr.screenSize = flat ? 7 : 0;  // a large squarish screen flattens the controls
      scr.screenDeviceWidth = 1024;
      scr.screenDeviceHeight = 768;
      LoadVirtualControls();
      // Its art (80 units across) and its touch zone alike.
      const double halfX = 40 * ctl.buttonResX, halfY = 40 * ctl.buttonResY;
      for (int n = 1; n <= 6; ++n) {
        const platform::Clip* button = VirtualButton(n);
        EXPECT_GE(button->x - halfX, -1e-9) << "button " << n << " size " << size;
        EXPECT_LE(button->x + halfX, scr.screenWidth + 1e-9) << "button " << n << " size " << size;
        EXPECT_GE(button->y - halfY, -1e-9) << "button " << n << " size " << size;
        EXPECT_LE(button->y + halfY, scr.screenHeight + 1e-9) << "button " << n << " size " << size;
        // And no nearer another than the layout's spacing of 75 (in the controls' own scale).
        for (int m = n + 1; m <= 6; ++m) {
          // Dividing by the scale of its own axis undoes both the button size and the flattening,
          // so one limit of 75 fits all the layouts tried here.
          const double dx = (VirtualButton(m)->x - button->x) / ctl.buttonResX;
          const double dy = (VirtualButton(m)->y - button->y) / ctl.buttonResY;
          EXPECT_GE(std::hypot(dx, dy), 75 - 1e-9) << n << " and " << m << " size " << size;
        }
      }
    }
  }
}

TEST_F(VirtualControlsTest, LargeSquarishScreenFlattensTheControls) {
  scr.screenSize = 7;
  scr.screenDeviceWidth = 1024;
  scr.screenDeviceHeight = 768;
  LoadVirtualControls();
  EXPECT_DOUBLE_EQ(ctl.buttonResX, 1);
  EXPECT_DOUBLE_EQ(ctl.buttonResY, 0.9);
  scr.screenDeviceWidth = 1920;  // as wide as the stage
  scr.screenDeviceHeight = 1080;
  LoadVirtualControls();
  EXPECT_DOUBLE_EQ(ctl.buttonResY, 1);
}

// One touch and the letters it should give, in the order Pressed writes them. Positive dy is
// downwards.
struct HitCase {
  double dx, dy;  // from the d-pad centre, design units at size 1
  const char* pressed;
};

// The edges of the zones, where the whole-pixel cut decides: at size 1 only.
constexpr HitCase kPadEdges[] = {{0, 0, ""},      {12, -12, ""},   {0, -101, ""},  {0, -100, "U"},
                                 {0, -15, "U"},   {0, 15, "D"},    {0, 14, ""},    {29, 90, "D"},
                                 {90, 29, "R"},   {90, 31, ""},    {-100, 0, "L"}, {-101, 0, ""},
                                 {20, -20, "UR"}, {77, -45, "UR"}, {78, -45, ""}};
// Well inside the zones: at every size.
constexpr HitCase kPadInside[] = {{0, 0, ""},      {0, -50, "U"},   {70, 0, "R"},    {0, 80, "D"},
                                  {-70, 0, "L"},   {20, -20, "UR"}, {40, -40, "UR"}, {60, 60, "RD"},
                                  {-60, 50, "DL"}, {-50, -60, "UL"}};

TEST_F(VirtualControlsTest, HitAreasFollowTheButtonSize) {
  for (double size : {1.0, 0.7, 1.2}) {
    opt.optButtonSize = size;
    LoadVirtualControls();
    // Centre and offset are cut to whole pixels separately. That is why the edge table runs at
    // size 1 only: at 0.7 both -100 and -101 become -70, and the points just inside and just
    // outside would be the same touch.
    const double cx = std::trunc(VirtualArm(1)->x), cy = std::trunc(VirtualArm(1)->y);
    auto check = [&](const HitCase& c) {
      Touch(1, cx + std::trunc(c.dx * size), cy + std::trunc(c.dy * size));
      EXPECT_EQ(Pressed(), c.pressed) << "size " << size << " at " << c.dx << "," << c.dy;
    };
    if (size == 1) {
      for (const HitCase& c : kPadEdges) check(c);
    }
    for (const HitCase& c : kPadInside) check(c);

    // Each button's corner away from its neighbours presses it; one pixel beyond does not.
    players.pCostume[kPerson] = 2;
    const int w = static_cast<int>(std::trunc(40 * size));
    // Which way to go from the centre, -1 being left or up. A 0 in sideX takes the middle of the
    // top or bottom edge, where a corner would reach into a neighbour's zone and press two keys.
    const struct {
      int sideX, sideY;
    } corners[] = {{-1, -1}, {0, -1}, {-1, 1}, {0, 1}, {1, 1}, {1, -1}};
    for (int n = 1; n <= 6; ++n) {
      const double bx = std::trunc(VirtualButton(n)->x), by = std::trunc(VirtualButton(n)->y);
      const auto& k = corners[n - 1];
      const std::string key(1, "aszxtp"[n - 1]);
      // Dims the button first, so that the full alpha checked below must come from this touch and
      // not from the one before.
      VirtualButton(n)->SetAlpha(0.5);
      Touch(2, bx + k.sideX * w, by + k.sideY * w);
      EXPECT_EQ(Pressed(), key) << "button " << n << " size " << size;
      EXPECT_EQ(VirtualButton(n)->Alpha(), 1);
      Touch(3, bx, by);
      EXPECT_EQ(Pressed(), key) << "slot 3, button " << n << " size " << size;
      Touch(2, bx, by + k.sideY * (w + 1));
      EXPECT_EQ(Pressed(), "") << "beyond button " << n << " size " << size;
    }
  }
}

TEST_F(VirtualControlsTest, ChordsAndSlotsKeepToTheirSide) {
  LoadVirtualControls();
  const double x1 = VirtualButton(1)->x, y1 = VirtualButton(1)->y;
  const double x2 = VirtualButton(2)->x, x3 = VirtualButton(3)->x, y3 = VirtualButton(3)->y;
  // Neighbours' zones overlap. Buttons 1 and 2 are 75 apart and reach 40 each way, so a finger
  // halfway, 37.5 from both centres, presses the two together.
  Touch(2, (x1 + x3) / 2, (y1 + y3) / 2);
  EXPECT_EQ(Pressed(), "az") << "between attack and run";
  EXPECT_EQ(VirtualButton(3)->Alpha(), 1);
  Touch(2, (x1 + x2) / 2, y1);
  EXPECT_EQ(Pressed(), "as") << "between attack and grapple";

  // Two fingers of the right hand.
  ctl.cTouch = {0, 0, 5, 6};
  ctl.cTouchX = {0, 0, x1, x3};
  ctl.cTouchY = {0, 0, y1, y3};
  VirtualInput(kPerson);
  EXPECT_EQ(Pressed(), "az");

  const double cx = VirtualArm(1)->x, cy = VirtualArm(1)->y;
  Touch(2, cx, cy - 50);
  EXPECT_EQ(Pressed(), "") << "a right-hand touch on the d-pad";
  Touch(1, x1, y1);
  EXPECT_EQ(Pressed(), "") << "a left-hand touch on a button";
}

TEST_F(VirtualControlsTest, SuperButtonFadesInAndInactivePersonsPressNothing) {
  LoadVirtualControls();
  const double x6 = VirtualButton(6)->x, y6 = VirtualButton(6)->y;
  Touch(2, x6, y6);
  EXPECT_EQ(Pressed(), "") << "hidden in the civilian identity";
  players.pCostume[kPerson] = 2;
  Touch(2, x6, y6);
  EXPECT_EQ(Pressed(), "p") << "reacts while it fades in";
  // With no finger down, twelve ticks are enough for the button to settle at its resting alpha of
  // 0.5.
  ctl.cTouch = {};
  for (int tick = 0; tick < 12; ++tick) VirtualInput(kPerson);
  EXPECT_NEAR(VirtualButton(6)->Alpha(), 0.5, 1e-9);

  // Each row spoils one value and leaves the other two as for a person able to act, so each
  // condition must silence and hide the controls by itself.
  const struct { int mental, dead, active; } cases[] = {{5, 0, 100}, {0, 1, 100}, {0, 0, 1}};
  for (const auto& c : cases) {
    players.pMental[kPerson] = c.mental;
    players.pDead[kPerson] = c.dead;
    players.pActive[kPerson] = c.active;
    Touch(2, VirtualButton(1)->x, VirtualButton(1)->y);
    EXPECT_EQ(Pressed(), "");
    Touch(1, VirtualArm(1)->x, VirtualArm(1)->y - 50);
    EXPECT_EQ(Pressed(), "");
    EXPECT_EQ(VirtualArm(1)->Alpha(), 0);
    EXPECT_EQ(VirtualButton(1)->Alpha(), 0);
  }
  VirtualInput(999999);  // no such person: nothing, no crash
  EXPECT_EQ(Pressed(), "");
}

TEST_F(VirtualControlsTest, MouseDrivesTheControlsIntoPortZero) {
  LoadVirtualControls();
  const double cx = VirtualArm(1)->x, cy = VirtualArm(1)->y;
  in::QueueMouseButton(true, cx - 50, cy, true);
  // Queued events reach the input state only on dispatch, so the order is dispatch, then
  // VirtualInput to turn the pointer into keys, then MapKeysToGamepad to carry the keys to the
  // port.
  in::DispatchQueued([] {});
  VirtualInput(kPerson);
  MapKeysToGamepad(0);
  EXPECT_EQ(pads.padLeft[0], 1);
  EXPECT_EQ(VirtualArm(4)->Alpha(), 1);
  EXPECT_EQ(VirtualArm(2)->Alpha(), 0.5);
  in::QueueMouseButton(false, cx - 50, cy, true);
  // Release and new press go out in one batch with no tick between them; the pad must still let go
  // of left as button 4 goes down.
  in::QueueMouseButton(true, VirtualButton(4)->x, VirtualButton(4)->y, true);
  in::DispatchQueued([] {});
  VirtualInput(kPerson);
  MapKeysToGamepad(0);
  EXPECT_EQ(pads.padLeft[0], 0);
  EXPECT_EQ(pads.padButtonX[0], 1);
}

TEST_F(VirtualControlsTest, NoControlsNoKeys) {
  // A key left over from an earlier tick must be cleared even though no controls were loaded.
  ctl.keyA = 1;
  Touch(1, 110, 295);
  EXPECT_EQ(Pressed(), "");
  EXPECT_EQ(VirtualArm(1), nullptr);
}

}  // namespace
