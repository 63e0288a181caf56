// Stand-ins for the move kit until the move catalogues exist: starting a two-person move, the
// reversal odds, the stat nudges of a counter, and the search for a grab partner or a second
// victim.
#pragma once

// Links mover and victim and starts the move at the given tick; the victim is moved by the mover
// (state -1).
void ExecuteMove(int mover, int victim, int move, int startTick);
// The odds value of a reversal or catch by b of a's move: a's whole average of Power, Defence
// and Speed minus half of b's, at least 10; logged.
int GetReversalChance(int a, int b);
// After b counters or catches a's move: one Rnd(1, 100); 2 lowers a's Defence, 4 raises b's.
void CounterStatEffects(int a, int b);
// A second grabber reaching for the same victim. Stand-in: none (0).
int FindAssistance(int grabber, int victim);
// An enemy next to the victim taken as a second victim. Stand-in: none (0).
int FindDoubleVictim(int grabber, int victim);
