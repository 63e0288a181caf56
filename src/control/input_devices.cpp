/*
 * Turns platform events into plain state that the rest of the game polls. LoadInputDevices clears
 * that state and installs HandleInput, which sends each event to the touch, pointer, key, tilt or
 * focus handlers, or on to the controller ports. The handlers mostly just store; timing is left to
 * the per-tick calls, where SettleClick lets a held release through before the screen reads
 * cClick, and FindGestures compares the stored touch points.
 */
#include "control/input_devices.h"

#include <array>
#include <cstddef>

#include "control/gamepads.h"
#include "control/typed_text.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text_input.h"
#include "ui/music.h"

namespace {

// Layout 4's Back and Menu keys are buttons of the controller itself.
constexpr int kShieldLayout = 4;
// Once cPinch counts past this size, in either sign, FindGestures sets it back to 0.
constexpr int kPinchRest = 10;

std::size_t At(int n) { return static_cast<std::size_t>(n); }

// Slots store the touch id plus one, so 0 can mark a free slot although touch 0 is a real touch. A
// result of 0 means the touch owns no slot.
int SlotOf(int touch) {
  for (int s = 1; s <= kTouchSlots; ++s) {
    if (ctl.cTouch[At(s)] == touch + 1) return s;
  }
  return 0;
}

bool BothSlotsHeld() { return ctl.cTouch[1] != 0 && ctl.cTouch[2] != 0; }

// The keys whose system action the game stops (it reads them itself): Menu, Back, Search, Enter
// and Escape always, Home while a controller drives the game.
constexpr const char* kSwallowedKeys[] = {"Menu", "AC Back", "AC Search", "Return", "Escape"};
constexpr const char* kHomeKey = "AC Home";

// Runs at start-up and after each key event, so a change of optGamepad takes hold by the next key
// event at the latest.
void SwallowHomeInControllerMode() {
  if (opt.optGamepad == 1)
    platform::SwallowKey(kHomeKey);
  else
    platform::UnswallowKey(kHomeKey);
}

// The pointer position in pads follows moves as well as presses, while MousePress keeps the press
// point in ctl, which moves leave alone.
void HandleInput(const platform::InputEvent& event) {
  using platform::InputKind;
  switch (event.kind) {
    case InputKind::kPointerDown:
      pads.cMouseX = event.x;
      pads.cMouseY = event.y;
      MousePress(event.x, event.y);
      break;
    case InputKind::kPointerUp:
      pads.cMouseX = event.x;
      pads.cMouseY = event.y;
      MouseRelease();
      break;
    case InputKind::kPointerMove:
      pads.cMouseX = event.x;
      pads.cMouseY = event.y;
      break;
    case InputKind::kTouchBegin:
      TouchBegin(event.id, event.x, event.y);
      break;
    case InputKind::kTouchMove:
      TouchMove(event.id, event.x, event.y);
      break;
    case InputKind::kTouchEnd:
      TouchRelease(event.id);
      break;
    case InputKind::kKeyDown:
      // Erasures are counted rather than flagged, so several between two reads all survive. The
      // key still falls through to the key table.
      if (event.name == "Backspace" && platform::IsTextInputActive()) ++typing.cErase;
      [[fallthrough]];
    case InputKind::kKeyUp:
      SetKeyStatus(event.name, event.kind == InputKind::kKeyDown ? 1 : 0);
      SwallowHomeInControllerMode();
      break;
    case InputKind::kControllerAdded:
      ControllerActivated(event.id, event.name);
      break;
    case InputKind::kControllerRemoved:
      ControllerRemoved(event.id);
      break;
    case InputKind::kControllerButton:
    case InputKind::kControllerAxis:
      ControllerControlChanged(event.id, event.name, event.value);
      break;
    case InputKind::kTilt:
      AccelerometerInput(event.x, event.y, event.z);
      break;
    case InputKind::kFocusLost:
      DeactivateDevice();
      break;
    case InputKind::kFocusGained:
      ReactivateDevice();
      break;
    case InputKind::kQuit:
      // A closed window ends the program the way the title screen's back key does.
      scr.screen = ScreenId::kStartUp;
      platform::RequestQuit();
      break;
    case InputKind::kTextInput:
      typing.cTyped += event.name;
      break;
  }
}

}  // namespace

// The state is cleared before the handler goes in, so the reset cannot wipe an event. The options
// must be loaded by then, since optDevice and optGamepad are read here.
void LoadInputDevices() {
  ctl = {};
  pads = {};
  typing = {};
  // Phones and tablets keep the screen lit while the game runs.
  if (opt.optDevice >= 2) platform::KeepScreenAwake(true);
  for (const char* key : kSwallowedKeys) platform::SwallowKey(key);
  SwallowHomeInControllerMode();
  platform::SetInputHandler(HandleInput);
  platform::Log(std::string("Gamepads supported: ") +
                (platform::ControllersSupported() ? "true" : "false"));
}

void TouchBegin(int touch, double x, double y) {
  // Thumbs on the page of a running conversation turn it; they drive nobody.
  if (scr.screen == ScreenId::kGame && promo.matchPromo > 0 && promo.promoTim > 0 &&
      y > 335 * scr.resY) {
    // No slot is taken, so this finger's later moves and lift match nothing.
    return;
  }
  int slot = 1;
  // The right half uses slot 2, or slot 3 while 2 is held. On a width of 800, x = 400 already
  // counts as right.
  if (x >= scr.screenWidth / 2.0) slot = ctl.cTouch[2] == 0 ? 2 : 3;
  const std::size_t s = At(slot);
  ctl.cTouch[s] = touch + 1;
  ctl.cTouchX[s] = ctl.cTouchSX[s] = x;
  ctl.cTouchY[s] = ctl.cTouchSY[s] = y;
  ctl.cTouchCount = slot;
  // A new finger changes the pair being measured, so a pinch under way or fading out is dropped.
  ctl.cPinch = 0;
}

void TouchMove(int touch, double x, double y) {
  const int slot = SlotOf(touch);
  if (slot == 0) return;
  ctl.cTouchX[At(slot)] = x;
  ctl.cTouchY[At(slot)] = y;
}

void TouchRelease(int touch) {
  const int slot = SlotOf(touch);
  if (slot != 0) ctl.cTouch[At(slot)] = 0;
}

void MousePress(double x, double y) {
  // A quick click's held release is over once a new press comes.
  if (ctl.cReleaseHeld) {
    ctl.cReleaseHeld = false;
    // With 0 here the test below sees a new press and records its own starting point.
    ctl.cClick = 0;
  }
  ctl.cPressFresh = true;
  // A press that is already held keeps where it began.
  if (ctl.cClick <= 0) {
    ctl.cMouseSX = x;
    ctl.cMouseSY = y;
  }
  ctl.cMouseX = x;
  ctl.cMouseY = y;
  ctl.cClick = 1;
}

void MouseRelease() {
  // cPressFresh means SettleClick has not run since the press; writing -1 now would hide the click
  // from the screen.
  if (ctl.cPressFresh && ctl.cClick > 0) {
    ctl.cReleaseHeld = true;
    return;
  }
  ctl.cClick = -1;
}

// For a press and release within one tick, the first call only clears cPressFresh and cClick stays
// 1; the second call turns it to -1. The test must come before the clearing, or the press would
// never be seen.
void SettleClick() {
  if (ctl.cReleaseHeld && !ctl.cPressFresh) {
    ctl.cReleaseHeld = false;
    ctl.cClick = -1;
  }
  ctl.cPressFresh = false;
}

// The desktop key table. This build's keyboard gives play only the back and menu keys; the
// developer's pose editor reads the whole table.
void SetDesktopKey(const std::string& key, int state) {
  // Releases are stopped here too, so a key held while the pose editor closes stays down until
  // ReleaseDesktopKeys runs.
  if (opt.optDevice > 1 && scr.screen != ScreenId::kFramer) return;
  struct Key {
    const char* name;
    int ControlState::*field;
  };
  static constexpr Key kKeys[] = {
      {"Space", &ControlState::keySpace},
      {"A", &ControlState::keyA},
      {"S", &ControlState::keyS},
      {"D", &ControlState::keyD},
      {"F", &ControlState::keyF},
      {"P", &ControlState::keyP},
      {"Z", &ControlState::keyZ},
      {"-", &ControlState::keyMinus},
      {"=", &ControlState::keyPlus},
      {"Delete", &ControlState::keyDelete},
      {"Backspace", &ControlState::keyDelete},
  };
  for (const Key& k : kKeys) {
    if (key == k.name) ctl.*k.field = state;
  }
  if (key == "Up") ctl.cUp = state;
  if (key == "Down") ctl.cDown = state;
  if (key == "Left") ctl.cLeft = state;
  if (key == "Right") ctl.cRight = state;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') ctl.keyNum[At(key[0] - '0')] = state;
}

void ReleaseDesktopKeys() {
  ctl.cUp = ctl.cDown = ctl.cLeft = ctl.cRight = 0;
  ctl.keySpace = ctl.keyA = ctl.keyS = ctl.keyD = ctl.keyF = ctl.keyP = ctl.keyZ = 0;
  ctl.keyMinus = ctl.keyPlus = ctl.keyDelete = 0;
  ctl.keyNum.fill(0);
}

void SetKeyStatus(const std::string& key, int state) {
  SetDesktopKey(key, state);
  const bool shieldPad = pads.padType[1] == kShieldLayout;
  if (key == "Escape") ctl.cExit = state;
  if (key == "AC Back" && (opt.optGamepad == 0 || shieldPad)) ctl.cExit = state;
  // Only the press counts: letting the key go leaves cPause at 1, so whoever acts on the request
  // has to clear it.
  if ((key == "Menu" || key == "F1") && state == 1 && scr.screen == ScreenId::kGame && !shieldPad) {
    ctl.cPause = 1;
  }
}

void AccelerometerInput(double x, double y, double /*z*/) {
  ctl.cAccelX = -x;
  ctl.cAccelY = y;
}

// The guard lets only the first of repeated focus losses stop the sounds, which pairs each stop
// with one restore in ReactivateDevice.
void DeactivateDevice() {
  if (scr.screenPaused != 0) return;
  StopSounds();
  scr.screenPaused = 1;
}

void ReactivateDevice() {
  if (scr.screenPaused <= 0) return;
  RestoreSounds();
  scr.screenPaused = 0;
}

// cPinch becomes 1 when the fingers close to under 60% of their starting distance and -1 when they
// spread past double: from 100 apart, 59 gives 1 and 201 gives -1. It holds there while both
// fingers stay down, then fades through 2 to 10, or the negatives, after one lifts.
void FindGestures() {
  if (ctl.cPinch >= -1 && ctl.cPinch <= 1 && BothSlotsHeld()) {
    const double start =
        GetDistance(ctl.cTouchSX[1], ctl.cTouchSY[1], ctl.cTouchSX[2], ctl.cTouchSY[2]);
    const double now = GetDistance(ctl.cTouchX[1], ctl.cTouchY[1], ctl.cTouchX[2], ctl.cTouchY[2]);
    if (now < start * 0.6) ctl.cPinch = 1;
    if (now > start * 2) ctl.cPinch = -1;
    // Measuring restarts from the present points, so a held pinch reverses only if the distance
    // more than doubles, or falls under 60%, between two ticks.
    if (ctl.cPinch != 0) {
      for (std::size_t s : {At(1), At(2)}) {
        ctl.cTouchSX[s] = ctl.cTouchX[s];
        ctl.cTouchSY[s] = ctl.cTouchY[s];
      }
    }
  }
  // Counting comes before the lift test below, so a pinch that has just ended shows as 2 for a
  // whole tick. Nine ticks later it would reach 11 and returns to 0.
  if (ctl.cPinch > 1) ++ctl.cPinch;
  if (ctl.cPinch < -1) --ctl.cPinch;
  if (ctl.cPinch > kPinchRest || ctl.cPinch < -kPinchRest) ctl.cPinch = 0;
  if (!BothSlotsHeld()) {
    if (ctl.cPinch == 1) ctl.cPinch = 2;
    if (ctl.cPinch == -1) ctl.cPinch = -2;
  }
}

int NearestPoint(double cx, double cy, double px, double py, int count) {
  // Tested in this order; offsets of 100 units along the compass.
  struct Point {
    int number;
    double dx, dy;
  };
  constexpr std::array<Point, 8> kPoints = {{{1, 0, -100},
                                             {3, 100, 0},
                                             {5, 0, 100},
                                             {7, -100, 0},
                                             {2, 100, -100},
                                             {4, 100, 100},
                                             {6, -100, 100},
                                             {8, -100, -100}}};
  // The four main points lead the table so that a smaller count can simply stop early. For (60,
  // -60) from a centre at 0, north and east tie at about 72 and north wins by coming first; with
  // eight points, north-east wins at about 57.
  const std::size_t n = count >= 8 ? 8 : 4;
  int best = 0;
  double bestDistance = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double d = GetDistance(cx + kPoints[i].dx, cy + kPoints[i].dy, px, py);
    if (best == 0 || d < bestDistance) {
      best = kPoints[i].number;
      bestDistance = d;
    }
  }
  return best;
}
