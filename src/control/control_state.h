// The plain state of every input device, written by the input handlers and the controller
// events and read by the per-tick code: touch slots, pointer, requests, key states, tilt and the
// five controller ports (0 the keyboard or on-screen controls, 1..4 game controllers).
#pragma once

#include <array>
#include <string>

inline constexpr int kPadPorts = 4;    // ports 1..4; port 0 is the keyboard or on-screen controls
inline constexpr int kTouchSlots = 3;  // slots 1..3; 0 unused

struct ControlState {
  // Touch slots 1..3: the platform's touch id plus 1 (0 free), the current and start points.
  std::array<int, kTouchSlots + 1> cTouch{};
  std::array<double, kTouchSlots + 1> cTouchX{}, cTouchY{};
  std::array<double, kTouchSlots + 1> cTouchSX{}, cTouchSY{};
  int cTouchCount = 0;  // the slot chosen for the latest touch
  int cPinch = 0;       // 0 idle; 1 closed in, -1 spread; 2..10 / -2..-10 a lock-out

  // Pointer.
  int cClick = 0;                     // 1 pressed (counted up while held), -1 released, 0 idle
  double cMouseX = 0, cMouseY = 0;    // at the last press, design units
  double cMouseSX = 0, cMouseSY = 0;  // where the current press began

  // Requests.
  int cExit = 0;   // the back request
  int cPause = 0;  // the menu request
  int keyP = 0;    // the held pause key (port 1's select and start)

  // Key states, written by the on-screen controls and copied into port 0.
  double cUp = 0, cDown = 0, cLeft = 0, cRight = 0;
  int keyA = 0, keyS = 0, keyZ = 0, keyX = 0, keyB = 0, keySpace = 0, keyShift = 0, keyCtrl = 0;

  // Tilt.
  double cAccelX = 0, cAccelY = 0;
};
static_assert(sizeof(ControlState) < 1 << 20, "reset on the stack: keep it small");

inline ControlState ctl;

// The buttons the menus read, by platform control name; replaced by the layout-mapped fields.
struct PadPort {
  bool buttonA = false, buttonS = false, buttonZ = false, buttonX = false, buttonStart = false;
  double dpadUp = 0, dpadDown = 0, dpadLeft = 0, dpadRight = 0;  // 0 or 1
  double stickX = 0, stickY = 0;                                 // left stick, -1..1, +y down
};

// The controller ports, in parallel tables indexed by port 0..4. Values are levels: the last one
// the device reported for the control (a value above 0 counts as pressed).
struct GamepadPorts {
  template <class T>
  using PerPort = std::array<T, kPadPorts + 1>;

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

  PerPort<PadPort> port{};

  // Where the pointer is now, design units (the press start is ctl.cMouseSX, cMouseSY).
  double cMouseX = 0, cMouseY = 0;
};
static_assert(sizeof(GamepadPorts) < 1 << 20, "reset on the stack: keep it small");

inline GamepadPorts pads;
