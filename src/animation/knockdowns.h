// Stand-in until knock-downs and falls exist: a person in one of these states comes down to its
// ground line and stands again at once, so nobody is stuck in a state whose script is not built
// yet.
#pragma once

// The blocks of states 50 to 83.
void FallStates(int person);
// The knock-down of a person whose balance is spent. Stand-in: a knock-down on the spot (which
// the fall stand-in ends at once), its holds let go, off its seat, and its balance given back so
// that it is not knocked down again at the next sub-step.
void TriggerFall(int person);
