// Stand-ins for the front-end screens until each is built: the screen's label, centred, and the
// way out the screen table gives (the back key, or by itself for a transitional screen).
#pragma once

// The real title and options screens, for callers that still look for them here.
#include "frontend/options_screen.h"
#include "frontend/title_screen.h"

// The shared engine of every stand-in, driven by the screen table's row for `screenId`.
void StandInSetUp(int screenId);
void StandInTick(int screenId);

// One set-up step and one per-tick handler per screen; each real screen replaces its pair.
void SetUpFramer();
void FramerScreen();
void SetUpCrossover();
void CrossoverScreen();
void SetUpControls();
void ControlsScreen();
void SetUpEditor();
void EditScreen();
