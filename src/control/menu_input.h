// What the menus read of the game controllers: per port, the buttons and directions, fed from
// the platform's controller events, and the three services built on them. A thin stand-in for
// the controller subsystem; ports 1..4 are handed to controllers in order of connection.
//
// Buttons by the game's names, from the platform's control names:
//   A "a" (south), S "x" (west), Z "y" (north), X "b" (east, the back button), start "start".
#pragma once

namespace platform {
struct InputEvent;
}

#include "control/control_state.h"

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
// Copies the key-state fields into port 0, the way every person driven from port 0 reads them.
void MapKeysToGamepad(int port);
