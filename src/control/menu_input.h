// What the menus read of the game controllers: per port, the buttons and directions, fed from
// the platform's controller events, and the three services built on them. A thin stand-in for
// the controller subsystem; ports 1..4 are handed to controllers in order of connection.
//
// Buttons by the game's names, from the platform's control names:
//   A "a" (south), S "x" (west), Z "y" (north), X "b" (east, the back button), start "start".
#pragma once

#include <array>

namespace platform {
struct InputEvent;
}

inline constexpr int kPadPorts = 4;  // ports 1..4; index 0 unused

struct PadPort {
  int instance = 0;  // the platform's controller id, 0 when the port is free
  bool buttonA = false, buttonS = false, buttonZ = false, buttonX = false, buttonStart = false;
  double dpadUp = 0, dpadDown = 0, dpadLeft = 0, dpadRight = 0;  // 0 or 1
  double stickX = 0, stickY = 0;                                 // left stick, -1..1, +y down
};

struct MenuInput {
  std::array<PadPort, kPadPorts + 1> port{};
  std::array<int, kPadPorts + 1> padConnected{};  // above 0 while a controller holds the port
  // Direction strengths 0..1 as ReconcileDirectionInput last set them.
  std::array<double, kPadPorts + 1> padUp{}, padDown{}, padLeft{}, padRight{};
  // Where the pointer is now, design units (the press start is ctl.cMouseSX, cMouseSY).
  double cMouseX = 0, cMouseY = 0;
};
static_assert(sizeof(MenuInput) < 1 << 20, "reset on the stack: keep it small");

inline MenuInput pads;

// A stick this far off centre (either axis) replaces the d-pad.
inline constexpr double kStickDeadZone = 0.2;

// Takes controller events (added, removed, button, axis) and pointer moves; ignores the rest.
// A controller's arrival turns controller navigation on (optGamepad 1).
void FeedMenuInput(const platform::InputEvent& event);

// -1 while the port's button A is down, +1 while Z is down (Z wins), else 0. `stick` is unused.
int ButtonBrowse(int port, int stick = 0);
// 1 while A, S or Z is down, X is down with no back request up, or start is down; else 0.
int ButtonPressed(int port);
// Sets padUp/padDown/padLeft/padRight of the port from its d-pad, or from the left stick's
// deflection when the stick is off centre.
void ReconcileDirectionInput(int port);
