// The plain state of every input device, written by the input handlers and the controller
// events and read by the per-tick code: touch slots, pointer, requests, key states, tilt and the
// five controller ports (0 the keyboard or on-screen controls, 1..4 game controllers) with the
// controller layouts they are read through.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr int kPadPorts = 4;     // ports 1..4; port 0 is the keyboard or on-screen controls
inline constexpr int kTouchSlots = 3;   // slots 1..3; 0 unused
inline constexpr int kPadLayouts = 10;  // layouts 0..10; 0 is the custom one
inline constexpr int kPadSlots = 21;    // controls of a layout, 1..21
inline constexpr int kPadCustomSlot = 0;

struct ControlState {
  // Touch slots 1..3: the platform's touch id plus 1 (0 free), the current and start points.
  // Slot 1 holds a touch that began on the left half, slots 2 and 3 the right half.
  std::array<int, kTouchSlots + 1> cTouch{};
  std::array<double, kTouchSlots + 1> cTouchX{}, cTouchY{};    // design units
  std::array<double, kTouchSlots + 1> cTouchSX{}, cTouchSY{};  // where the pinch last rested
  int cTouchCount = 0;  // the slot chosen for the latest touch
  int cPinch = 0;       // 0 idle; 1 closed in, -1 spread; 2..10 / -2..-10 a lock-out

  // Pointer.
  int cClick = 0;                     // 1 pressed (counted up while held), -1 released, 0 idle
  double cMouseX = 0, cMouseY = 0;    // at the last press, design units
  double cMouseSX = 0, cMouseSY = 0;  // where the current press began
  bool cPressFresh = false;           // pressed since the screens last ran
  bool cReleaseHeld = false;          // that press's release, kept for the next tick

  // Requests.
  int cExit = 0;   // the back request, 1 while Back or Escape is held
  int cPause = 0;  // the menu request, cleared by the pause handling when it takes it
  int keyP = 0;    // the held pause key (port 1's select and start)

  // Key states, written by the on-screen controls and copied into port 0.
  double cUp = 0, cDown = 0, cLeft = 0, cRight = 0;
  int keyA = 0, keyS = 0, keyZ = 0, keyX = 0, keyB = 0, keySpace = 0, keyShift = 0, keyCtrl = 0;
  // Keys of the desktop key table: on this build only the pose editor has them written.
  int keyEnter = 0, keyD = 0, keyF = 0, keyL = 0, keyC = 0, keyW = 0, keyI = 0, keyT = 0, keyY = 0;
  int keyAngleLeft = 0, keyAngleRight = 0, keyMinus = 0, keyPlus = 0, keyDelete = 0;
  std::array<int, 10> keyNum{};

  // Tilt: the accelerometer's last reading (x negated), as the platform reports it.
  double cAccelX = 0, cAccelY = 0;

  // The on-screen controls' scale (design units to screen pixels) and inward shift.
  double buttonResX = 1, buttonResY = 1;
  double buttonIndent = 0;
  int virtualShown = 0;  // what the controls pressed last (headless runs log its changes)
};
static_assert(sizeof(ControlState) < 1 << 20, "reset on the stack: keep it small");

inline ControlState ctl;

// The control id strings of one layout, slots 1..21 (0 unused). "???" matches no control.
using PadLayoutIds = std::array<std::string, kPadSlots + 1>;

// The built-in layouts, filled from the table in gamepads.cpp.
std::array<PadLayoutIds, kPadLayouts + 1> DefaultPadMap();

// The controller ports, in parallel tables indexed by port 0..4. Values are levels: the last one
// the device reported for the control (a value above 0 counts as pressed).
struct GamepadPorts {
  template <class T>
  using PerPort = std::array<T, kPadPorts + 1>;
  template <class T>
  using PerLayout = std::array<T, kPadLayouts + 1>;

  PerPort<int> padConnected{};  // 1 while an accepted controller occupies the port
  PerPort<int> padType{};       // the layout through which the port is read
  PerPort<std::string> padDeviceName{};
  PerPort<int> padInstance{};  // the platform's controller id, 0 when the port is free
  PerPort<double> padCursorUp{}, padCursorDown{}, padCursorLeft{}, padCursorRight{};
  PerPort<double> padLeftStickX{}, padLeftStickY{};    // -1..1, negative left and up
  PerPort<double> padRightStickX{}, padRightStickY{};  // -1..1
  PerPort<double> padLeftStickPress{}, padRightStickPress{};
  PerPort<double> padButtonZ{}, padButtonX{}, padButtonA{}, padButtonS{};
  PerPort<double> padLeftShoulder{}, padRightShoulder{};
  PerPort<double> padLeftTrigger{}, padRightTrigger{};
  PerPort<double> padSelect{}, padStart{};
  // What play reads: the d-pad merged with the left stick (ports 1..4) or the key states (0).
  PerPort<double> padUp{}, padDown{}, padLeft{}, padRight{};
  PerPort<int> padTaunt{};  // 1 while the right stick is pushed beyond 0.25

  // Accepted controllers beyond the fourth: they drive port 1 and hold no port of their own.
  std::vector<int> padExtraInstances;

  // Layouts 0..10 by slot, their names, and the per-layout stick inversions (above 0 negates).
  PerLayout<PadLayoutIds> padMap = DefaultPadMap();
  PerLayout<int> padInvertLeftX{}, padInvertRightX{};
  PerLayout<int> padInvertLeftY{0, 1}, padInvertRightY{0, 1};  // layout 1 reads Y upside down
  std::string padCalibrated;  // the device the custom layout was made for
  std::string testInput;      // the last non-zero control change: "ID (VALUE)"

  // Where the pointer is now, design units (the press start is ctl.cMouseSX, cMouseSY).
  double cMouseX = 0, cMouseY = 0;
};
static_assert(sizeof(GamepadPorts) < 1 << 20, "reset on the stack: keep it small");

inline GamepadPorts pads;
