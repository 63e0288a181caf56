// The game's side of input: the handlers that turn platform input events into the fields the
// screens read (a press, a back request), hooked up at start-up.
#pragma once

struct ControlState {
  int cClick = 0;                      // a pointer press waiting for the screen; the redirect drops it
  double cMouseSX = 0, cMouseSY = 0;   // where it was, design units
  int cExit = 0;                       // a back request (the back key)
  int cPause = 0;                      // a menu request (the menu key)
};

inline ControlState ctl;

// Start-up's hook-up of the input devices: installs the game's input handler.
void LoadInputDevices();
