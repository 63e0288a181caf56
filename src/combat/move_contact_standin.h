// Stand-ins for the contact test of the strikes and the start of a two-person move until the
// strikes and the move catalogues exist.
#pragma once

// True when the two are level for contact: both on the same platform, or their ground lines
// within rangeY (25 when the other stands on another platform); never from a platform to the
// floor.
bool InLine(int person, int other, int rangeY);
// Links mover and victim and starts the move at the given tick; the victim is moved by the mover
// (state -1).
void ExecuteMove(int mover, int victim, int move, int startTick);
