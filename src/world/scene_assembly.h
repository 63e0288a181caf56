// Builds and removes the scene of the location shown: background, foreground, the fixed extra
// clips of a few places, the floor's size, the starting zoom and camera.
#pragma once

// Builds the scene of gam.gamLocation around the user's character's roster position.
void LoadWorld();
// Removes what LoadWorld made (the light overlay is the scene end's to remove).
void RemoveWorld();
