// Stand-in for the game scene's pause menu until it exists.
#pragma once

// The pause key and the pause menu: may open or close it (matchPaused) or choose to leave (go).
void PauseProcess();
