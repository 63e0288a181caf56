// The on-screen controls of the game scene: a d-pad of four arms at the bottom left and six
// buttons at the bottom right, worked by touch (the mouse is touch 0). The d-pad reads only
// touch slot 1, the buttons only slots 2 and 3; they set the key-state fields that
// MapKeysToGamepad copies into port 0.
//
// Buttons and the key each presses: 1 keyA (A, attack), 2 keyS (G, grapple, or block in the
// blocking setting), 3 keyZ (R, run), 4 keyX (P, pick up), 5 keySpace (T, taunt), 6 keyShift
// (S, super power; shown only in the super identity).
#pragma once

#include "control/input_devices.h"

namespace platform {
class Clip;
}

// Creates and places the controls on the stage, sized by the button-size option.
void LoadVirtualControls();
// Once per tick for a person driven by the controls: lights what is touched and sets the
// key-state fields (all released when the person cannot act).
void VirtualInput(int person);
// Hides the controls at once (a controller took over); the scene's end removes them.
void HideVirtualControls();
// True when the options and devices call for the on-screen controls: a touch build with no
// controller in use.
bool VirtualControlsWanted();
// The last controller went mid-scene: the controls come back, or are made when the scene began
// without them.
void RestoreVirtualControls();

// The arms 1..4 (up, right, down, left) and buttons 1..6 of the scene's controls; null when the
// scene has none.
platform::Clip* VirtualArm(int arm);
platform::Clip* VirtualButton(int button);
