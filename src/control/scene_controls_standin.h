// Stand-ins for the scene's touch controls until they exist.
#pragma once

// Adds the on-screen direction pad and six buttons.
void LoadVirtualControls();
// Turns this tick's touches into the scene's gestures.
void FindGestures();
