// Moving characters between locations while they are off screen.
#pragma once

// Sends a character to `destination` with what it holds, wears as a bag and rides: with y above
// 0 it stands at (x, y); y 0 lets the destination's spawn rules choose; y below 0 brings it in
// at an edge (on the Rooftop and the Docks it keeps its point). Anyone but the user's character
// lets go of a carried item and a chair, and is set standing; it always leaves its platform.
// The user's character in story mode takes the game's location along. An unknown destination
// is logged and moves nobody.
void RelocateChar(int char_, int destination, int x, int y);
