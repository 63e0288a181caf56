// The game's side of input: the handlers that turn platform input events into the fields the
// screens read (a press, a back request), hooked up at start-up.
#pragma once

#include "control/control_state.h"

// Start-up's hook-up of the input devices: installs the game's input handler.
void LoadInputDevices();
