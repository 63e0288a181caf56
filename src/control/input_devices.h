// The game's side of input: the handlers that keep touch slots, the pointer, the back and pause
// requests, the tilt reading and app focus as plain state (control_state.h), and pass controller
// notices on to the ports. Hooked up at start-up.
#pragma once

#include <string>

#include "control/control_state.h"

// Start-up's hook-up of the input devices: clears their state and installs the game's handler.
void LoadInputDevices();

// A finger (or the mouse, touch 0) down, moved, lifted; points in design units.
void TouchBegin(int touch, double x, double y);
void TouchMove(int touch, double x, double y);
void TouchRelease(int touch);
// The pointer pressed at (x, y), and released. A press released before any screen has run
// (a click quicker than a tick) still shows for one tick: its release waits for the next.
void MousePress(double x, double y);
void MouseRelease();
// Each tick, before the screen runs: lets a release held back from the last tick through.
void SettleClick();
// Keys by the platform's name; state 1 down, 0 up. Escape is always the back key; the Back key
// is one while no controller is in use (or on the layout whose Back is its own); Menu and F1
// ask for the pause menu on the game screen.
void SetKeyStatus(const std::string& key, int state);
// The keys of the desktop key table (arrows, digits, letters, minus, equals, Delete) as SDL names
// them; they count on desktop builds and, on this one, on the developer's pose editor.
void SetDesktopKey(const std::string& key, int state);
// Every key of that table up, for a screen that starts or stops reading it.
void ReleaseDesktopKeys();
void AccelerometerInput(double x, double y, double z);
// The application went to the background, and came back.
void DeactivateDevice();
void ReactivateDevice();

// Once per tick of the game scene: the two-finger pinch of touch slots 1 and 2.
void FindGestures();
// The compass point (1 north .. 8 north-west, 4 or 8 of them) 100 units from the centre that is
// nearest to the point; the first strictly nearer one wins.
int NearestPoint(double cx, double cy, double px, double py, int count);
