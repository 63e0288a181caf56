/*
 * Checks how touches, pointer presses, keys, tilt and focus changes become the shared state in
 * ctl, pads and scr. Some tests call handlers such as TouchBegin or MousePress directly; others
 * queue platform events, which take effect when Dispatch runs. Touches sit in numbered slots
 * picked by where they began, and FindGestures compares two of them for a pinch. SettleClick has
 * to run once per tick, because it decides when a press and its release come into view.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "control/gamepads.h"
#include "control/input_devices.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "platform/device_internal.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "test_support.h"

namespace {

namespace in = platform::input;

class DevicesTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    in::ResetInput();
    LoadInputDevices();
  }
  void TearDown() override {
    platform::ClearInputScript();
    in::ResetInput();
  }
  // Delivers the queued events at once, with an empty callback, so a test can read the resulting
  // state on its next line.
  static void Dispatch() {
    in::DispatchQueued([] {});
  }
  // cTouch holds the touch number plus one, which keeps touch 0 (the mouse) apart from an empty
  // slot. Returns 0 when the touch holds no slot.
  static int Slot(int touch) {
    for (int s = 1; s <= kTouchSlots; ++s) {
      if (ctl.cTouch[s] == touch + 1) return s;
    }
    return 0;
  }
};

TEST_F(DevicesTest, TouchesTakeSlotsByTheHalfTheyBeganOn) {
  TouchBegin(1, 100, 300);  // left
  TouchBegin(2, 450, 300);  // right
  TouchBegin(3, 500, 300);  // right again
  EXPECT_EQ(Slot(1), 1);
  EXPECT_EQ(Slot(2), 2);
  EXPECT_EQ(Slot(3), 3);
  EXPECT_EQ(ctl.cTouchCount, 3);
  TouchRelease(2);
  // Touch 2 has just freed slot 2, so this right-hand touch goes there although slot 3 is still
  // held.
  TouchBegin(4, 550, 200);
  EXPECT_EQ(Slot(4), 2);

  TouchMove(1, 420, 250);  // slides across the middle
  EXPECT_EQ(Slot(1), 1) << "the start point chose the slot";
  EXPECT_EQ(ctl.cTouchX[1], 420);
  EXPECT_EQ(ctl.cTouchSX[1], 100);

  TouchBegin(5, 310, 100);  // a third right-hand touch replaces slot 3
  EXPECT_EQ(Slot(5), 3);
  TouchMove(3, 10, 10);  // the replaced finger moves nothing...
  TouchRelease(3);       // ...and frees nothing
  EXPECT_EQ(Slot(5), 3);
  EXPECT_EQ(ctl.cTouchX[3], 310);
  TouchBegin(6, 299, 100);  // left half: replaces slot 1
  EXPECT_EQ(Slot(6), 1);
  EXPECT_EQ(Slot(1), 0);
}

// While a page is up (promoTim 5), a touch at y 340 gets no slot but one at y 330 does. With
// promoTim at 0 even y 390 is an ordinary touch.
TEST_F(DevicesTest, ConversationPageTakesTheLowTouches) {
  scr.screen = ScreenId::kGame;
  promo.matchPromo = 3;
  promo.promoTim = 5;
  TouchBegin(1, 100, 340);
  EXPECT_EQ(Slot(1), 0);
  // A touch that was refused a slot must not gain one by moving up the screen, nor disturb one on
  // release.
  TouchMove(1, 100, 200);
  TouchRelease(1);
  EXPECT_EQ(ctl.cTouch[1], 0);
  TouchBegin(2, 100, 330);
  EXPECT_EQ(Slot(2), 1);
  promo.promoTim = 0;  // between pages
  TouchBegin(3, 400, 390);
  EXPECT_EQ(Slot(3), 2);
}

// The fingers start 200 apart. Closing to 119 is a pinch of 1 and spreading to 401 is -1, while
// 120 and 400 themselves still count as none.
TEST_F(DevicesTest, PinchRegistersRestsAndReturns) {
  const struct {
    double apart;
    int pinch;
  } cases[] = {{119, 1}, {120, 0}, {400, 0}, {401, -1}};
  for (const auto& c : cases) {
    ctl = {};
    TouchBegin(1, 100, 200);
    TouchBegin(2, 300, 200);  // 200 apart
    TouchMove(2, 100 + c.apart, 200);
    FindGestures();
    EXPECT_EQ(ctl.cPinch, c.pinch) << c.apart;
    // After a pinch the start moves to where the finger is now, so the next pinch is measured from
    // there; otherwise it stays at 300.
    EXPECT_EQ(ctl.cTouchSX[2], c.pinch != 0 ? 100 + c.apart : 300) << "start follows a pinch";
  }
  // The last case left cPinch at -1. With both fingers lifted it counts down one per tick to -10,
  // then returns to 0.
  TouchRelease(1);
  TouchRelease(2);
  std::vector<int> seen;
  for (int tick = 0; tick < 11; ++tick) {
    FindGestures();
    seen.push_back(ctl.cPinch);
  }
  EXPECT_EQ(seen, (std::vector<int>{-2, -3, -4, -5, -6, -7, -8, -9, -10, 0, 0}));
  TouchBegin(1, 100, 200);
  EXPECT_EQ(ctl.cPinch, 0);
}

TEST_F(DevicesTest, PointerPressKeepsItsStart) {
  MousePress(10, 20);
  MousePress(30, 40);  // no release between: the start stays
  EXPECT_EQ(ctl.cClick, 1);
  EXPECT_EQ(ctl.cMouseSX, 10);
  EXPECT_EQ(ctl.cMouseX, 30);
  // Without this the release would be held back for a tick and cClick would not read -1 straight
  // away.
  SettleClick();  // a tick passes
  MouseRelease();
  EXPECT_EQ(ctl.cClick, -1);
  MousePress(50, 60);
  EXPECT_EQ(ctl.cMouseSY, 60);
}

// A click quicker than a tick: pressed and released before any screen ran.
TEST_F(DevicesTest, AClickWithinOneTickIsSeenForATick) {
  MousePress(300, 300);
  MouseRelease();
  std::vector<int> seen;
  for (int tick = 0; tick < 3; ++tick) {
    // Tick 1 shows the press (1) and holds the release back; tick 2 lets it through (-1); tick 3
    // is idle (0).
    SettleClick();
    seen.push_back(ctl.cClick);
    if (ctl.cClick > 0) ++ctl.cClick;  // as the screens count a held press
    if (ctl.cClick < 0) ctl.cClick = 0;
  }
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 0}));
  // A new press before the held release came through starts afresh where it is.
  MousePress(10, 20);
  MouseRelease();
  MousePress(30, 40);
  SettleClick();
  EXPECT_EQ(ctl.cClick, 1);
  // The held release belonged to the first press, so it is dropped and the start is 30, not 10.
  EXPECT_EQ(ctl.cMouseSX, 30);
  EXPECT_FALSE(ctl.cReleaseHeld);
}

// The keys the game reads itself have their system action stopped, and still reach the game;
// Home only while a controller drives it.
TEST_F(DevicesTest, SystemKeysAreSwallowedAndStillRead) {
  for (const char* key : {"Menu", "AC Back", "AC Search", "Return", "Escape"})
    EXPECT_TRUE(platform::KeySwallowed(key)) << key;
  EXPECT_FALSE(platform::KeySwallowed("A"));
  EXPECT_FALSE(platform::KeySwallowed("AC Home"));
  opt.optGamepad = 1;
  in::QueueKey("AC Home", true);
  Dispatch();
  EXPECT_TRUE(platform::KeySwallowed("AC Home"));
  opt.optGamepad = 0;
  in::QueueKey("AC Home", false);
  Dispatch();
  EXPECT_FALSE(platform::KeySwallowed("AC Home"));

  // Escape is among the swallowed keys above, yet it still raises the back request.
  scr.screen = ScreenId::kTitles;
  in::QueueKey("Escape", true);
  Dispatch();
  EXPECT_EQ(ctl.cExit, 1);
}

// Phones and tablets ask the platform to keep the screen awake as input starts; desktops do not.
TEST_F(DevicesTest, PhonesAskToKeepTheScreenAwake) {
  for (const int device : {2, 0}) {
    std::vector<bool> asked;
    platform::SetKeepAwakeHook([&asked](bool awake) { asked.push_back(awake); });
    opt.optDevice = device;
    LoadInputDevices();
    // The hook captures asked by reference, so it must be removed before asked goes out of scope
    // at the end of this pass.
    platform::SetKeepAwakeHook(nullptr);
    EXPECT_EQ(asked, device == 2 ? std::vector<bool>{true} : std::vector<bool>{}) << device;
  }
}

// The last two columns are the expected requests. AC Back is ignored with a controller on layout 7
// but heard on layout 4; Menu pauses in the game screen, though not with a controller on layout 4.
TEST_F(DevicesTest, KeysSetTheRequests) {
  const struct {
    const char* key;
    int screen, gamepad, layout;
    int exit, pause;
  } cases[] = {
      {"Escape", ScreenId::kTitles, 0, 7, 1, 0},  {"Escape", ScreenId::kGame, 1, 7, 1, 0},
      {"AC Back", ScreenId::kTitles, 0, 7, 1, 0}, {"AC Back", ScreenId::kTitles, 1, 7, 0, 0},
      {"AC Back", ScreenId::kTitles, 1, 4, 1, 0}, {"Menu", ScreenId::kGame, 0, 7, 0, 1},
      {"F1", ScreenId::kGame, 1, 7, 0, 1},        {"Menu", ScreenId::kTitles, 0, 7, 0, 0},
      {"Menu", ScreenId::kGame, 1, 4, 0, 0},      {"Return", ScreenId::kGame, 0, 7, 0, 0},
  };
  for (const auto& c : cases) {
    // cPause outlasts the key, so without this reset one row's pause would show up in the next.
    ctl = {};
    scr.screen = c.screen;
    opt.optGamepad = c.gamepad;
    pads.padType[1] = c.layout;
    in::QueueKey(c.key, true);
    Dispatch();
    EXPECT_EQ(ctl.cExit, c.exit) << c.key << " screen " << c.screen << " pad " << c.gamepad;
    EXPECT_EQ(ctl.cPause, c.pause) << c.key << " screen " << c.screen << " pad " << c.gamepad;
    in::QueueKey(c.key, false);
    Dispatch();
    EXPECT_EQ(ctl.cExit, 0) << "the back request follows the key";
    EXPECT_EQ(ctl.cPause, c.pause) << "releasing Menu changes nothing";
  }
}

// Tilt X arrives negated and Y unchanged. The pause is a flag, not a count: repeating either
// notice leaves it as it was.
TEST_F(DevicesTest, TiltAndFocus) {
  in::QueueTilt(0.25, -0.5, 9.8);
  Dispatch();
  EXPECT_EQ(ctl.cAccelX, -0.25);
  EXPECT_EQ(ctl.cAccelY, -0.5);

  in::QueueFocus(false);
  Dispatch();
  EXPECT_EQ(scr.screenPaused, 1);
  DeactivateDevice();  // a second notice changes nothing
  EXPECT_EQ(scr.screenPaused, 1);
  in::QueueFocus(true);
  Dispatch();
  EXPECT_EQ(scr.screenPaused, 0);
  ReactivateDevice();
  EXPECT_EQ(scr.screenPaused, 0);
}

// One mouse button feeds three places: touch 0 in a slot, the click state in ctl, and the pointer
// in pads. pads.cMouseX follows the move, while ctl.cMouseX keeps the press point.
TEST_F(DevicesTest, MouseIsTouchZeroAndThePointer) {
  in::QueueMouseButton(true, 120, 300, true);
  Dispatch();
  EXPECT_EQ(ctl.cTouch[1], 1) << "touch 0 in slot 1";
  EXPECT_EQ(ctl.cClick, 1);
  EXPECT_EQ(pads.cMouseX, 120);
  SettleClick();  // the screens run: the press has been seen
  in::QueueMouseMove(130, 310, true);
  Dispatch();
  EXPECT_EQ(ctl.cTouchX[1], 130);
  EXPECT_EQ(pads.cMouseY, 310);
  EXPECT_EQ(ctl.cMouseX, 120) << "the press point stays";
  in::QueueMouseButton(false, 130, 310, true);
  Dispatch();
  EXPECT_EQ(ctl.cTouch[1], 0);
  EXPECT_EQ(ctl.cClick, -1);
}

TEST_F(DevicesTest, ScriptedFingers) {
  hallowmere_test::TempDir dir("touch-script");
  ASSERT_TRUE(dir.ok());
  const std::string path = dir / "input.txt";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is loaded. The two bad lines at tick 3 do not make the load fail.
  std::ofstream(path) << "1 touch begin 1 100 300\n"
                         "1 touch begin 2 500 300\n"
                         "2 touch move 2 510 320\n"
                         "3 touch end 1 0 0\n"
                         "3 touch begin 0 1 1\n"  // 0 is the mouse: refused
                         "3 touch lift 3 1 1\n";
  ASSERT_TRUE(platform::LoadInputScript(path));
  in::QueueScriptedEvents(1);
  Dispatch();
  EXPECT_EQ(Slot(1), 1);
  EXPECT_EQ(Slot(2), 2);
  in::QueueScriptedEvents(2);
  Dispatch();
  EXPECT_EQ(ctl.cTouchY[2], 320);
  in::QueueScriptedEvents(3);
  Dispatch();
  EXPECT_EQ(Slot(1), 0);
  // Finger 1 has just left slot 1. Had the mouse line been taken, its x of 1 would have put touch
  // 0 there.
  EXPECT_EQ(ctl.cTouch[1], 0) << "the mouse line was skipped";
}

// Points are numbered clockwise from 1 at the top, with y growing downwards. A count of 4 keeps
// the eight-point numbers, so right is 3 either way.
TEST_F(DevicesTest, NearestCompassPoint) {
  const struct {
    double x, y;
    int count, point;
  } cases[] = {{0, -90, 4, 1},   {90, 0, 4, 3},   {0, 100, 8, 5}, {-100, 0, 8, 7},
               {90, -90, 8, 2},  {90, -90, 4, 1},  // a tie goes to the first tested
               {-80, -95, 8, 8}, {70, 80, 8, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(NearestPoint(0, 0, c.x, c.y, c.count), c.point) << c.x << "," << c.y;
  }
}

}  // namespace
