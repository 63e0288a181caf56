// Game controllers: accepting and removing devices, the layouts that turn a device's control ids
// into the fields of its port, and the services the menus and play read of the ports.
//
// Ports. Each accepted device takes the lowest free port 1..4 (a port last held by a device of
// the same name first, so a pad that reconnects returns to its port). A fifth or later device
// holds no port: its controls drive port 1 through port 1's layout. A device whose name begins
// with "uinput", or is exactly "S8", is not a controller and is refused.
//
// Control ids. The platform reports the standard controls of its game-controller service by
// name; each name stands for one slot of a layout, and becomes the id string that the device's
// built-in layout (the one its name chooses) holds in that slot:
//
//   slot  1 dpup         2 dpdown        3 dpleft        4 dpright
//   slot  5 a (south)    6 b (east)      7 x (west)      8 y (north)
//   slot  9 leftshoulder 10 rightshoulder 11 lefttrigger 12 righttrigger
//   slot 13 leftx        14 lefty        15 leftstick
//   slot 16 rightx       17 righty       18 rightstick
//   slot 19 back         20 start        (guide: no slot; it only shows in testInput)
//
// So south reads as button Z (run, confirm), east as X (pick up, back), west as A (attack) and
// north as S (grapple), on every layout. Where the built-in layout carries both vertical (or
// horizontal) d-pad directions on one axis, the d-pad buttons report that axis: up -1, down +1,
// 0 on release. Where the built-in layout reads a stick axis inverted, the reported value is
// negated first, so the platform's sense (negative is left and up) is what play sees. A custom
// layout captured on the calibration screen stores ids of the same kind, so it reads the same.
#pragma once

#include <array>
#include <string>

#include "control/control_state.h"

// Values strictly inside this magnitude (other than 0) read as 0.
inline constexpr double kPadDeadZone = 0.3;

inline constexpr std::array<const char*, kPadLayouts + 1> padMapName = {"Custom",
                                                                        "Xbox (PC)",
                                                                        "Playstation 3",
                                                                        "MOGA",
                                                                        "NVidea Shield",
                                                                        "Playstation (PC)",
                                                                        "Playstation (Mac)",
                                                                        "Xbox (Android 10+)",
                                                                        "Playstation (Android)",
                                                                        "Xbox (Android 7)",
                                                                        "Xbox (iOS)"};

// The built-in layout a device of this name is read through; 0 when such a device is refused.
int LayoutForDevice(const std::string& name);

// The platform's notices: a device added (its id and name) and removed.
void ControllerActivated(int instance, const std::string& name);
void ControllerRemoved(int instance);
// The user's person, driven by hand, takes controller 1 when one is connected: at a scene's
// set-up, and when controller 1 arrives during the scene.
void UserTakesFirstController();

// One control of a device changed: `control` is the platform's control name.
void ControllerControlChanged(int instance, const std::string& control, double value);

// Applies one change of control `id` to the port through the port's layout, and captures it
// while the calibration screen runs.
void MapGamepad(int port, const std::string& id, double value);
// The id string and value a platform control name gives on a layout (for the capture and tests);
// an empty id when the name stands for no slot there.
struct PadControl {
  std::string id;
  double value = 0;
};
PadControl TranslateControl(int layout, const std::string& control, double value);

// padUp/padDown/padLeft/padRight of the port from its d-pad; a stick deflection replaces the
// d-pad value of its own direction.
void ReconcileDirectionInput(int port);
// Copies the key-state fields into the port, the way every person driven from port 0 reads them.
void MapKeysToGamepad(int port);
// 1 while A, S, Z or start is down, or X with no back request up; else 0.
int ButtonPressed(int port);
// -1 while A is down, +1 while Z is down (Z wins), else 0. `stick` does not change the result.
int ButtonBrowse(int port, int stick = 0);
// 2 for the PlayStation layouts (2, 5, 6, 8), else 1.
int ControllerBrand(int port);

// Every value field of the port back to rest (connection, layout and name stay).
void ReleasePort(int port);
// The key-state fields the on-screen controls write, and port 0, back to rest.
void ReleaseKeyStates();
