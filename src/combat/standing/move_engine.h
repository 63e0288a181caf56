// The engine of two-person moves: one pass of the mover's script, run by the animation frame
// for a person in a standing move (200-399) and then for one in a ground move (400-499). Only
// the mover's script runs; it poses both bodies and calls the kit at fixed ticks.
#pragma once

// States 200 to 399.
void StandingMoves(int person);
// States 400 to 499: the ground scripts (combat/grapple/ground_moves.h).
void GroundMoves(int person);

// True when the move has a script of its own (a sheet or an engagement script); any other id
// from 200 to 499 ends at once with both people released and standing.
bool MoveHasScript(int move);
