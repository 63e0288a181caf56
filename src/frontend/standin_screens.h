// The stand-in of the one front-end screen not built yet, the character editor: its label,
// centred, and the way out the real one takes.
#pragma once

// The real title and options screens, for callers that still look for them here.
#include "frontend/options_screen.h"
#include "frontend/title_screen.h"

void SetUpEditor();
void EditScreen();
