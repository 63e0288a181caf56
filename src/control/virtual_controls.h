// The on-screen controls of the game scene.
#pragma once

// Adds the on-screen direction pad and six buttons.
void LoadVirtualControls();
// Turns this tick's touches into the scene's gestures.
void FindGestures();
