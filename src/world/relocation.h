// Moving characters between locations while they are off screen.
#pragma once

// Sends a character to `destination`: with y above 0 it stands at (x, y), otherwise at a spawn
// point of the destination. Leaves any platform; anyone but the user's character is set
// standing; the user's character in story mode takes the game's location along.
void RelocateChar(int char_, int destination, int x, int y);
