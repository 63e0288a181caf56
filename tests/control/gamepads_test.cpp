/*
 * Checks the path from a controller event to the per-port fields in pads. A device's name gives
 * its port a layout, TranslateControl turns a standard control into that layout's own id and
 * value, and MapGamepad looks the id up and writes the field. ReconcileDirectionInput then merges
 * d-pad and stick into directions. Further tests plug controllers in and out, which also affects
 * the user's person and the on-screen controls. The calibration tests build a custom layout in
 * padMap[0], store it and load it back.
 */
#include "control/gamepads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/player.h"
#include "control/calibration.h"
#include "control/calibration_screen.h"
#include "control/input_devices.h"
#include "control/virtual_controls.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screens.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/store.h"
#include "test_support.h"
#include "ui/menu_boxes.h"

namespace {

namespace in = platform::input;

// Controllers arrive through the platform's queue, as they do in play.
class GamepadsTest : public hallowmere_test::StoresFolderTest {
 protected:
  // The tests begin on the titles screen, outside a scene; those that need the game or calibration
  // screen switch to it themselves. The screen matters because it changes what a button or a new
  // controller does.
  void SetUp() override {
    StoresFolderTest::SetUp();
    in::ResetInput();
    LoadInputDevices();
    scr.screen = ScreenId::kTitles;
  }
  void TearDown() override {
    in::ResetInput();
    // Some tests put on-screen controls on the stage; clearing it keeps them from reaching the
    // next test.
    platform::ClearStage();
    StoresFolderTest::TearDown();
  }
  static void Dispatch() {
    in::DispatchQueued([] {});
  }
  // The id names the device in later events and is not its port. A failed ASSERT here leaves this
  // helper but not the calling test.
  static void Add(int id, const std::string& name) {
    ASSERT_TRUE(in::AddController(id, name));
    Dispatch();
  }
  // Sends one event and delivers it at once, so the port's state can be read after each press or
  // release.
  static void Button(int id, const char* control, bool down) {
    in::QueueControllerButton(id, control, down);
    Dispatch();
  }
  static void Axis(int id, const char* control, double value) {
    in::QueueControllerAxis(id, control, value);
    Dispatch();
  }
  // Matches any part of a line, and searches everything gathered in log_ so far, so a hit does not
  // tell when the line was written.
  bool Logged(const std::string& text) const {
    for (const std::string& line : log_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// The rows also pin the order of the rules and how names are matched. "S8" is refused as a whole
// name, so "S8 Pad" still gets 7, and "Wireless Controller" gives 8 on device 2 but 5 on device 0.
TEST_F(GamepadsTest, LayoutByDeviceName) {
  const struct {
    int device;
    const char* name;
    int layout;  // -1 refused
  } cases[] = {
      {2, "Moga Pro 2 HID", 3},
      {2, "mystery pad", 3},
      {2, "Nintendo Switch Pro Controller", 4},
      {2, "PS4 Controller", 8},  // not 2: the Android rule turns it
      {2, "DualSense Wireless Controller", 8},
      {2, "Wireless Controller", 8},
      {2, "Xbox Wireless Controller", 7},
      {2, "Steam Virtual Gamepad", 7},
      {2, "", 7},
      {2, "Xbox 360 Controller (XInput STANDARD GAMEPAD)", 1},
      {2, "PLAYSTATION(R)3 Controller", 2},  // the exact name comes after the Android rule
      {2, "MotioninJoy Virtual Game Controller", 2},
      {2, "uinput-fpc", -1},
      {2, "uinput-goodix", -1},
      {2, "S8", -1},
      {2, "S8 Pad", 7},
      {0, "Wireless Controller", 5},
      {0, "PS4 Controller", 2},
      {0, "Xbox Wireless Controller", 1},
      {3, "Xbox Wireless Controller", 10},
  };
  for (const auto& c : cases) {
    opt.optDevice = c.device;
    EXPECT_EQ(LayoutForDevice(c.name), c.layout) << c.name << " on device " << c.device;
  }
}

// Every built-in layout reads the platform's standard controls into the same fields, so a
// device family's layout changes nothing for the player.
TEST_F(GamepadsTest, EveryLayoutFeedsTheSameFields) {
  // The member pointer names the array a control should land in, so one loop can check every row.
  // The platform's "a" arrives as button Z, "b" as X, "x" as A and "y" as S.
  const struct {
    const char* control;
    double value;
    std::array<double, kPadPorts + 1> GamepadPorts::*field;
    double reads;
  } controls[] = {
      {"a", 1, &GamepadPorts::padButtonZ, 1},
      {"b", 1, &GamepadPorts::padButtonX, 1},
      {"x", 1, &GamepadPorts::padButtonA, 1},
      {"y", 1, &GamepadPorts::padButtonS, 1},
      {"leftshoulder", 1, &GamepadPorts::padLeftShoulder, 1},
      {"rightshoulder", 1, &GamepadPorts::padRightShoulder, 1},
      {"lefttrigger", 0.8, &GamepadPorts::padLeftTrigger, 0.8},
      {"righttrigger", 1, &GamepadPorts::padRightTrigger, 1},
      {"leftx", -0.5, &GamepadPorts::padLeftStickX, -0.5},
      {"lefty", -0.7, &GamepadPorts::padLeftStickY, -0.7},
      {"rightx", 0.6, &GamepadPorts::padRightStickX, 0.6},
      {"righty", 0.9, &GamepadPorts::padRightStickY, 0.9},
      {"start", 1, &GamepadPorts::padStart, 1},
      {"dpup", 1, &GamepadPorts::padCursorUp, 1},
      {"dpdown", 1, &GamepadPorts::padCursorDown, 1},
      {"dpleft", 1, &GamepadPorts::padCursorLeft, 1},
      {"dpright", 1, &GamepadPorts::padCursorRight, 1},
  };
  for (int layout = 1; layout <= kPadLayouts; ++layout) {
    for (const auto& c : controls) {
      // Clears what the previous control left on the port, so that the value read below can only
      // come from this one.
      ReleasePort(2);
      pads.padType[2] = layout;
      // Translating and mapping have to agree on the layout: the id and value made here are in
      // that layout's own terms, including any flipped axis.
      const PadControl t = TranslateControl(layout, c.control, c.value);
      ASSERT_FALSE(t.id.empty()) << c.control << " on layout " << layout;
      MapGamepad(2, t.id, t.value);
      EXPECT_DOUBLE_EQ((pads.*c.field)[2], c.reads) << c.control << " on layout " << layout;
    }
  }
  // Stick presses: layout 10 has none.
  for (int layout = 1; layout <= 9; ++layout) {
    ReleasePort(2);
    pads.padType[2] = layout;
    const PadControl t = TranslateControl(layout, "rightstick", 1);
    MapGamepad(2, t.id, t.value);
    EXPECT_EQ(pads.padRightStickPress[2], 1) << layout;
    EXPECT_EQ(pads.padLeftStickPress[2], 0) << layout;
  }
  // An empty id means the layout has no such control, as with the stick presses on layout 10 and
  // "guide" on layout 7.
  EXPECT_TRUE(TranslateControl(10, "leftstick", 1).id.empty());
  EXPECT_TRUE(TranslateControl(7, "guide", 1).id.empty());
}

// Values nearer zero than 0.3 read as 0, and 0.3 itself passes. testInput shows the last input
// that counted, even one that no slot uses.
TEST_F(GamepadsTest, DeadZoneAndTestInput) {
  pads.padType[1] = 7;
  const struct {
    double value, reads;
  } cases[] = {{0.29, 0}, {-0.29, 0}, {-0.3, -0.3}, {0.3, 0.3}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    MapGamepad(1, "AXIS_0", c.value);
    EXPECT_DOUBLE_EQ(pads.padLeftStickX[1], c.reads) << c.value;
  }
  MapGamepad(1, "AXIS_0", -0.3);
  EXPECT_EQ(pads.testInput, "AXIS_0 (-0.3)");
  MapGamepad(1, "AXIS_0", 0.1);  // inside the dead zone: no change shows
  // A button reporting 0 is a release, so the text still shows the axis from before.
  MapGamepad(1, "BUTTON_55", 0);
  EXPECT_EQ(pads.testInput, "AXIS_0 (-0.3)");
  MapGamepad(1, "BUTTON_55", 1);  // in no slot: only testInput
  EXPECT_EQ(pads.testInput, "BUTTON_55 (1)");
  MapGamepad(7, "AXIS_0", 1);  // no such port: logged, nothing written
  EXPECT_TRUE(Logged("no port 7"));
}

// On layout 7 one axis carries both up and down. Jumping from -1 to 1 without a 0 between leaves
// both held, and the 0 then clears the two together.
TEST_F(GamepadsTest, OneAxisDpadReadsTheSign) {
  pads.padType[1] = 7;
  MapGamepad(1, "AXIS_16", -1);
  EXPECT_EQ(pads.padCursorUp[1], 1);
  MapGamepad(1, "AXIS_16", 1);
  EXPECT_EQ(pads.padCursorDown[1], 1);
  EXPECT_EQ(pads.padCursorUp[1], 1) << "up stays until the axis reports 0";
  MapGamepad(1, "AXIS_16", 0);
  EXPECT_EQ(pads.padCursorUp[1], 0);
  EXPECT_EQ(pads.padCursorDown[1], 0);
  // Layout 3 has a button for each direction.
  pads.padType[1] = 3;
  MapGamepad(1, "BUTTON_21", 1);
  MapGamepad(1, "BUTTON_22", 1);
  EXPECT_EQ(pads.padCursorLeft[1], 1);
  EXPECT_EQ(pads.padCursorRight[1], 1);
  MapGamepad(1, "BUTTON_21", 0);
  EXPECT_EQ(pads.padCursorLeft[1], 0);
  EXPECT_EQ(pads.padCursorRight[1], 1);
}

// Layout 1 flips the left stick's Y when it is read, so a raw 0.5 gives -0.5. TranslateControl
// flips it beforehand: pushed up, -0.5 becomes 0.5 and is read back as -0.5.
TEST_F(GamepadsTest, InvertedLayoutKeepsThePlatformsSense) {
  pads.padType[1] = 1;
  MapGamepad(1, "AXIS_1", 0.5);
  EXPECT_DOUBLE_EQ(pads.padLeftStickY[1], -0.5) << "layout 1 reads Y upside down";
  const PadControl t = TranslateControl(1, "lefty", -0.5);  // pushed up
  MapGamepad(1, t.id, t.value);
  EXPECT_DOUBLE_EQ(pads.padLeftStickY[1], -0.5) << "up still reads as up";
  // The up direction is a positive amount, so a stick at -0.5 gives padUp 0.5.
  ReconcileDirectionInput(1);
  EXPECT_DOUBLE_EQ(pads.padUp[1], 0.5);
}

// The stick's 0.6 points down and replaces the d-pad's 1 in padDown, while padUp keeps its 1 from
// the d-pad. The -0.4 to the left becomes a positive 0.4 in padLeft, and padRight stays 0.
TEST_F(GamepadsTest, DirectionsMergeDpadAndStick) {
  pads.padCursorUp[2] = 1;
  pads.padCursorDown[2] = 1;
  pads.padLeftStickY[2] = 0.6;
  pads.padLeftStickX[2] = -0.4;
  ReconcileDirectionInput(2);
  EXPECT_EQ(pads.padUp[2], 1) << "the opposite direction keeps the d-pad";
  EXPECT_DOUBLE_EQ(pads.padDown[2], 0.6);
  EXPECT_DOUBLE_EQ(pads.padLeft[2], 0.4);
  EXPECT_EQ(pads.padRight[2], 0);
  ReconcileDirectionInput(9);  // ignored
}

TEST_F(GamepadsTest, BackRequestPressesAndBrand) {
  // Device 3 is the first to arrive, so it takes port 1, which the checks below read.
  Add(3, "Xbox Wireless Controller");
  Button(3, "b", true);  // east: button X
  EXPECT_EQ(ctl.cExit, 1) << "X is Back outside the game";
  EXPECT_EQ(ButtonPressed(1), 0) << "and then not a press";
  Button(3, "b", false);
  EXPECT_EQ(ctl.cExit, 0);
  // In the game the same button is an ordinary press and raises no back request.
  scr.screen = ScreenId::kGame;
  Button(3, "b", true);
  EXPECT_EQ(ctl.cExit, 0);
  EXPECT_EQ(ButtonPressed(1), 1);
  Button(3, "b", false);

  Button(3, "x", true);  // west: A
  EXPECT_EQ(ButtonBrowse(1), -1);
  Button(3, "a", true);  // south: Z
  EXPECT_EQ(ButtonBrowse(1, 1), 1) << "A and Z both held";
  Button(3, "x", false);
  Button(3, "a", false);
  EXPECT_EQ(ButtonPressed(1), 0);
  // Start and back both set keyP while held and clear it on release; start also counts as a press.
  Button(3, "start", true);
  EXPECT_EQ(ButtonPressed(1), 1);
  EXPECT_EQ(ctl.keyP, 1);
  Button(3, "start", false);
  EXPECT_EQ(ctl.keyP, 0);
  Button(3, "back", true);
  EXPECT_EQ(pads.padSelect[1], 1);
  EXPECT_EQ(ctl.keyP, 1);
  Button(3, "back", false);

  EXPECT_EQ(ControllerBrand(1), 1);
  // Layouts 2, 5, 6 and 8 report brand 2. Layout 7 above and the custom slot below report 1.
  for (int layout : {2, 5, 6, 8}) {
    pads.padType[1] = layout;
    EXPECT_EQ(ControllerBrand(1), 2) << layout;
  }
  pads.padType[1] = kPadCustomSlot;
  EXPECT_EQ(ControllerBrand(1), 1);
}

// Port 0 stands for the keys, so code that reads ports can treat them like a controller. Shift
// becomes the right shoulder, and with A and Z both down browsing gives 1.
TEST_F(GamepadsTest, PortZeroCopiesTheKeyStates) {
  ctl.cUp = ctl.cLeft = 1;
  ctl.keyA = ctl.keyZ = ctl.keySpace = ctl.keyShift = 1;
  MapKeysToGamepad(0);
  EXPECT_EQ(pads.padUp[0], 1);
  EXPECT_EQ(pads.padLeft[0], 1);
  EXPECT_EQ(pads.padDown[0], 0);
  EXPECT_EQ(pads.padButtonA[0], 1);
  EXPECT_EQ(pads.padButtonZ[0], 1);
  EXPECT_EQ(pads.padButtonS[0], 0);
  EXPECT_EQ(pads.padRightStickX[0], 1) << "taunt reads as the right stick";
  EXPECT_EQ(pads.padRightShoulder[0], 1);
  EXPECT_EQ(ButtonPressed(0), 1);
  EXPECT_EQ(ButtonBrowse(0), 1);
}

TEST_F(GamepadsTest, HotPlugReleasesAndReturnsToItsPort) {
  Add(10, "Xbox Wireless Controller");
  Add(11, "PS4 Controller");
  EXPECT_EQ(pads.padConnected[1], 1);
  EXPECT_EQ(pads.padType[1], 7);
  EXPECT_EQ(pads.padConnected[2], 1);
  EXPECT_EQ(pads.padType[2], 8);
  EXPECT_EQ(opt.optGamepad, 1);
  EXPECT_TRUE(Logged("Device added at Port 2 out of 2 devices type=8"));

  // These three are still held when the controller is pulled out, and no release event will
  // follow, so the removal itself has to clear them.
  Button(11, "a", true);
  Axis(11, "leftx", 0.9);
  Button(11, "start", true);
  EXPECT_EQ(pads.padButtonZ[2], 1);
  EXPECT_EQ(pads.padButtonZ[1], 0);
  in::RemoveController(11);
  Dispatch();
  EXPECT_TRUE(Logged("Device removed!"));
  EXPECT_EQ(pads.padConnected[2], 0);
  EXPECT_EQ(pads.padButtonZ[2], 0) << "a pad that goes holds nothing down";
  EXPECT_EQ(pads.padLeftStickX[2], 0);
  EXPECT_EQ(pads.padStart[2], 0);
  EXPECT_EQ(pads.padConnected[1], 1);

  // Port 2 was last held by a PS4 controller, but a newcomer with another name may take it while
  // it is free. The PS4 controller that follows therefore lands on port 3.
  Add(12, "Nintendo Switch Pro Controller");
  EXPECT_EQ(pads.padConnected[2], 1) << "the lowest free port";
  Add(13, "PS4 Controller");
  EXPECT_EQ(pads.padConnected[3], 1);
  in::RemoveController(12);
  // Both removals wait in the queue and are handled in one dispatch.
  in::RemoveController(13);
  Dispatch();
  // Ports 2 and 3 are both free. The lowest would be 2, but this name last held 3 and goes back
  // there.
  Add(14, "PS4 Controller");
  EXPECT_EQ(pads.padInstance[3], 14) << "back to the port its name held last";
  EXPECT_EQ(pads.padConnected[2], 0);
}

TEST_F(GamepadsTest, AFifthControllerDrivesPortOne) {
  Add(1, "Xbox Wireless Controller");
  for (int id = 2; id <= 4; ++id) Add(id, "Moga Pro");
  // Together with the first controller this fills the four ports, so the next one finds none free.
  const GamepadPorts before = pads;
  // A copy of the whole state, to show that the fifth controller alters no port's layout, name or
  // instance.
  Add(5, "Nintendo Switch Pro Controller");
  EXPECT_TRUE(Logged("Device added at Port 5 out of 5 devices type=4"));
  EXPECT_EQ(pads.padType, before.padType) << "no port's layout changes";
  EXPECT_EQ(pads.padDeviceName, before.padDeviceName);
  EXPECT_EQ(pads.padInstance, before.padInstance);

  Button(5, "a", true);
  EXPECT_EQ(pads.padButtonZ[1], 1) << "read through port 1's layout";
  Axis(5, "lefty", -1);
  EXPECT_EQ(pads.padLeftStickY[1], -1);
  // Removing the fifth controller must let go of what it held on port 1, yet port 1's own
  // controller stays connected.
  in::RemoveController(5);
  Dispatch();
  EXPECT_EQ(pads.padButtonZ[1], 0);
  EXPECT_EQ(pads.padLeftStickY[1], 0);
  for (int p = 1; p <= kPadPorts; ++p) EXPECT_EQ(pads.padConnected[p], 1) << p;
  EXPECT_TRUE(pads.padExtraInstances.empty());
}

TEST_F(GamepadsTest, RefusedDeviceTakesNoPort) {
  Add(20, "uinput-fpc");
  EXPECT_EQ(pads.padConnected[1], 0);
  EXPECT_EQ(opt.optGamepad, 0);
  // A refused device is not heard at all: its press reaches neither a port nor testInput.
  Button(20, "a", true);
  EXPECT_EQ(pads.padButtonZ[1], 0);
  EXPECT_TRUE(pads.testInput.empty());
  Add(21, "Xbox Wireless Controller");
  EXPECT_EQ(pads.padInstance[1], 21) << "a real controller is not kept off port 1";
}

// Connecting a controller hides the on-screen controls, so a finger resting on them could no
// longer release its keys. The held keys are therefore cleared in ctl and in port 0's copy of
// them.
TEST_F(GamepadsTest, ConnectingMidSceneReleasesTheOnScreenKeys) {
  scr.screen = ScreenId::kGame;
  LoadVirtualControls();
  ctl.cUp = 1;
  ctl.keyA = ctl.keyShift = 1;
  MapKeysToGamepad(0);
  Add(1, "Xbox Wireless Controller");
  EXPECT_EQ(ctl.cUp, 0);
  EXPECT_EQ(ctl.keyA, 0);
  EXPECT_EQ(ctl.keyShift, 0);
  EXPECT_EQ(pads.padUp[0], 0);
  EXPECT_EQ(pads.padButtonA[0], 0);
  ASSERT_NE(VirtualArm(1), nullptr);
  EXPECT_FALSE(VirtualArm(1)->Parent()->visible) << "the controls hide";
}

// A controller plugged in mid-scene drives the user's person; unplugged, the keys do again.
TEST_F(GamepadsTest, TheUsersPersonTakesAControllerPluggedInMidScene) {
  scr.screen = ScreenId::kGame;
  players.no_plays = 2;
  // Person 2 is the user's, and port 0 means the keys. Person 1 keeps the default pControl and so
  // gets no port.
  players.matchPlayer = 2;
  players.pControl[2] = 1;
  players.pGamepad[2] = 0;
  Add(1, "Xbox Wireless Controller");
  EXPECT_EQ(players.pGamepad[2], 1);
  EXPECT_EQ(players.pGamepad[1], 0) << "a computer person takes no controller";
  Add(2, "PS4 Controller");
  EXPECT_EQ(players.pGamepad[2], 1) << "a second controller leaves the user on the first";
  // Port 2 is still connected, yet the person goes back to the keys instead of moving to that
  // controller.
  in::RemoveController(1);
  Dispatch();
  EXPECT_EQ(players.pGamepad[2], 0);
  // Outside a scene nothing is handed out: the next scene's set-up does that.
  scr.screen = ScreenId::kTitles;
  Add(3, "Xbox Wireless Controller");
  EXPECT_EQ(players.pGamepad[2], 0);
}

// The last controller going must not leave the user with nothing to play with.
TEST_F(GamepadsTest, UnpluggingTheLastControllerBringsBackTheOnScreenControls) {
  scr.screen = ScreenId::kGame;
  opt.optControl = 1;
  opt.optDevice = 2;
  opt.optGamepad = 0;
  // The controls are made first, so the first half of the test is about hiding and showing
  // controls that already exist.
  LoadVirtualControls();
  Add(1, "Xbox Wireless Controller");
  Add(2, "PS4 Controller");
  in::RemoveController(1);
  Dispatch();
  EXPECT_EQ(opt.optGamepad, 1) << "one controller is still there";
  EXPECT_FALSE(VirtualArm(1)->Parent()->visible);
  in::RemoveController(2);
  Dispatch();
  EXPECT_EQ(opt.optGamepad, 0);
  EXPECT_TRUE(VirtualArm(1)->Parent()->visible);

  // A scene that began with a controller has no controls yet: they are made.
  platform::ClearStage();
  Add(3, "Xbox Wireless Controller");
  ASSERT_EQ(VirtualArm(1), nullptr);
  in::RemoveController(3);
  Dispatch();
  ASSERT_NE(VirtualArm(1), nullptr);
  EXPECT_TRUE(VirtualArm(1)->Parent()->visible);

  // Outside a scene only the option changes; the next scene's set-up makes the controls.
  platform::ClearStage();
  scr.screen = ScreenId::kTitles;
  Add(4, "Xbox Wireless Controller");
  in::RemoveController(4);
  Dispatch();
  EXPECT_EQ(opt.optGamepad, 0);
  EXPECT_EQ(VirtualArm(1), nullptr);
}

// Starts on the calibration screen with port 1 on layout 7. There a strong input is also written
// to padMap[0], in the slot menu.foc points at.
class CalibrationTest : public GamepadsTest {
 protected:
  void SetUp() override {
    GamepadsTest::SetUp();
    scr.screen = ScreenId::kCalibration;
    pads.padType[1] = 7;
  }
  // One strong input with the lock-out run down.
  static void Capture(const char* id, double value) {
    // Each capture sets keytim to 5 and inputs are refused while it runs, so without this a second
    // capture in the same test would be ignored.
    scr.keytim = 0;
    MapGamepad(1, id, value);
  }
};

// menu.foc is the slot being asked for, and moves on after each capture. An input of 0.5 is too
// weak and changes nothing.
TEST_F(CalibrationTest, CaptureWalksTheSlots) {
  menu.foc = 5;
  MapGamepad(1, "BUTTON_96", 0.5);  // too weak
  EXPECT_EQ(menu.foc, 5);
  Capture("BUTTON_96", 1);
  EXPECT_EQ(menu.foc, 6);
  EXPECT_EQ(pads.padMap[0][5], "BUTTON_96");
  EXPECT_EQ(scr.keytim, 5);
  MapGamepad(1, "BUTTON_97", 1);  // locked out
  EXPECT_EQ(menu.foc, 6);

  menu.foc = 13;
  // The sign tells whether the axis is reversed. Slot 13 asks for left, so 0.95 marks it inverted;
  // slot 16 gets -1, the expected sign, and its flag stays 0.
  Capture("AXIS_0", 0.95);  // pushed right when asked for left
  EXPECT_EQ(pads.padInvertLeftX[0], 1);
  menu.foc = 16;
  Capture("AXIS_11", -1);
  EXPECT_EQ(pads.padInvertRightX[0], 0);
  menu.foc = 18;
  Capture("BUTTON_107", 1);
  EXPECT_EQ(menu.foc, 20) << "select is never captured";
  EXPECT_EQ(pads.padMap[0][19], "???");
  Capture("BUTTON_108", 1);
  EXPECT_EQ(menu.foc, 22);
  EXPECT_EQ(pads.padMap[0][21], "???");
  // Strength is judged without the sign, so -1 is accepted here too.
  Capture("BUTTON_96", -1);
  EXPECT_EQ(menu.foc, 23) << "the closing page ends it";

  scr.screen = ScreenId::kTitles;
  menu.foc = 5;
  Capture("BUTTON_99", 1);
  EXPECT_EQ(menu.foc, 5) << "only on the calibration screen";
}

TEST_F(CalibrationTest, SavedLayoutAppliesOnlyToItsDevice) {
  pads.padDeviceName[1] = "Moga Pro";
  pads.padCalibrated = "Moga Pro";
  // The saved layout is layout 7 with one slot changed. The BUTTON_97 checked below comes from
  // this copy, and BUTTON_100 from the change.
  pads.padMap[0] = pads.padMap[7];
  pads.padMap[0][5] = "BUTTON_100";  // north runs
  pads.padInvertLeftY[0] = 1;
  SaveCalibration();
  EXPECT_TRUE(Logged("Saving calibration for Moga Pro"));

  const struct {
    const char* device;
    bool applies;
  } cases[] = {{"Moga Pro", true}, {"Moga Pro 2", false}, {"", false}};
  // "Moga Pro 2" begins with the saved name but must not match, and neither may an empty name.
  for (const auto& c : cases) {
    // Memory is wiped and the stores are closed, so the layout can only come back from what was
    // saved.
    pads = {};
    pads.padDeviceName[1] = c.device;
    // Port 2 shares port 1's layout and changes along with it; port 3 is on another layout and
    // must keep it.
    pads.padType[1] = pads.padType[2] = 3;
    pads.padType[3] = 7;
    platform::CloseAllStores();
    LoadCalibration();
    EXPECT_EQ(pads.padType[1], c.applies ? 0 : 3) << c.device;
    EXPECT_EQ(pads.padType[2], c.applies ? 0 : 3) << "port 2 follows port 1's layout";
    EXPECT_EQ(pads.padType[3], 7);
    if (c.applies) {
      EXPECT_EQ(pads.padMap[0][5], "BUTTON_100");
      EXPECT_EQ(pads.padMap[0][6], "BUTTON_97");
      EXPECT_EQ(pads.padInvertLeftY[0], 1);
      EXPECT_EQ(pads.padCalibrated, "Moga Pro");
    } else {
      EXPECT_EQ(pads.padMap[0][5], "BUTTON_96") << "the built-in custom layout stays";
    }
  }
}

// A damaged store is read entry by entry: the good text in slot 1 is kept, while the number in
// slot 2 and the missing slots end up empty. The layout is still applied, because the device name
// matches.
TEST_F(CalibrationTest, DamagedStoreLeavesSlotsEmpty) {
  platform::Store& store = platform::OpenStore("Calibration");
  store.SetText("padCalibrated", "Pad");
  platform::StoreValue ids = platform::StoreValue::Table();
  ids.SetAt(1, platform::StoreValue::Text("BUTTON_1"));
  ids.SetAt(2, platform::StoreValue::Number(5));  // not a text
  platform::StoreValue map = platform::StoreValue::Table();
  map.SetAt(0, ids);
  store.SetTable("padMap", map);
  store.SetText("padInvertLeftX", "yes");  // not a table
  platform::StoreValue flags = platform::StoreValue::Table();
  // This is 2 to the power 32, plus 1. Cut to 32 bits it would look like a valid 1, so the range
  // has to be checked on the full number.
  flags.SetAt(0, platform::StoreValue::Number(4294967297));  // no flag, though it wraps to 1
  store.SetTable("padInvertRightY", flags);
  pads.padDeviceName[1] = "Pad";
  LoadCalibration();
  EXPECT_EQ(pads.padType[1], 0);
  EXPECT_EQ(pads.padMap[0][1], "BUTTON_1");
  EXPECT_EQ(pads.padMap[0][2], "") << "matches no control";
  EXPECT_EQ(pads.padMap[0][21], "");
  EXPECT_EQ(pads.padInvertLeftX[0], 0);
  EXPECT_EQ(pads.padInvertRightY[0], 0);
  EXPECT_TRUE(Logged(
      "Store Calibration: padInvertRightY 0 holds 4294967297, outside 0 to 1; kept as it was"));
  // Most slots are now empty texts, so an empty id compared without care would match them and
  // press several controls at once.
  MapGamepad(1, "", 1);
  EXPECT_EQ(pads.padCursorDown[1], 0) << "an empty slot matches no control";
  EXPECT_EQ(pads.padButtonZ[1], 0);
}

// The store holds just the device name and no map, which is enough for port 1 to get the custom
// layout when the controller arrives during start-up.
TEST_F(CalibrationTest, StartUpAppliesTheSavedLayoutToPortOne) {
  platform::Store& store = platform::OpenStore("Calibration");
  store.SetText("padCalibrated", "Moga Pro");
  scr.screen = ScreenId::kStartUp;
  Add(1, "Moga Pro");
  EXPECT_TRUE(Logged("Loading calibration"));
  EXPECT_EQ(pads.padType[1], 0);
  // Back again later in the run: the name's layout.
  in::RemoveController(1);
  Dispatch();
  scr.screen = ScreenId::kTitles;
  Add(2, "Moga Pro");
  EXPECT_EQ(pads.padType[1], 3);
}

// The screen: only the pad being calibrated is heard, a held pointer skips a control every 10
// ticks, the back request does nothing, and the end gives the layout to the pads of its model.
TEST_F(CalibrationTest, TheScreenBuildsTheLayoutForPortOnesModelAndStoresIt) {
  platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
  scr.screen = ScreenId::kTitles;
  Add(1, "Moga Pro");
  Add(2, "Moga Pro");
  Add(3, "Other Pad");
  const int otherLayout = pads.padType[3];
  scr.screen = ScreenId::kCalibration;
  // Installs the tick handler for the current screen, which ScreenTick then runs.
  Redirect();
  ASSERT_EQ(CurrentTickHandler(), &CalibrationScreen);
  for (int t = 0; t < 10; ++t) ScreenTick();

  Button(2, "dpup", true);
  EXPECT_EQ(menu.foc, 1) << "another pad's press";
  // Port 1 is on the Moga layout, so this press arrives as BUTTON_19 and fills slot 1.
  Button(1, "dpup", true);
  Button(1, "dpup", false);
  EXPECT_EQ(menu.foc, 2);
  // Both stay set for the whole loop: the held pointer does the skipping, and the back request
  // must not leave the screen early. The limit of 400 ticks stops the loop if the screen never
  // ends.
  ctl.cClick = 1;
  ctl.cExit = 1;
  int ticks = 0;
  while (scr.screen == ScreenId::kCalibration && ticks < 400) {
    ScreenTick();
    ++ticks;
  }
  EXPECT_EQ(scr.screen, ScreenId::kOptions);
  // Slots 2 to 22 are 21 in number; without 19 and 21 that leaves 19 skips of about 10 ticks.
  // Asking for more than 180 leaves room for a first skip that comes early.
  EXPECT_GT(ticks, 18 * 10) << "one skip every 10 ticks, 19 and 21 passed over";
  EXPECT_EQ(pads.padMap[0][1], "BUTTON_19");
  for (int slot = 2; slot <= kPadSlots; ++slot) EXPECT_EQ(pads.padMap[0][slot], "???") << slot;
  EXPECT_EQ(pads.padType[1], 0);
  EXPECT_EQ(pads.padType[2], 0) << "the same model";
  // Port 3 holds a different model, so it keeps the layout its name gave it.
  EXPECT_EQ(pads.padType[3], otherLayout);
  EXPECT_EQ(platform::OpenStore("Calibration").GetText("padCalibrated"), "Moga Pro");
  // Takes the calibration screen's handler out again, so that it does not stay installed for the
  // tests that follow.
  InstallTickHandler(nullptr);
}

}  // namespace
