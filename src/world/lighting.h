// Stand-in for the world's lighting until it exists.
#pragma once

// Sets the light of the current location at once to the state of the current game hour.
void InstantLighting();
