// Stand-ins for the standing-move and ground-move catalogues until they exist: a move ends at
// once, its victim is let go, and both stand, so nobody is stuck in a hold.
#pragma once

// States 200 to 399.
void StandingMoves(int person);
// States 400 to 499.
void GroundMoves(int person);
