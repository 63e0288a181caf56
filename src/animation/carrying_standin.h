// Stand-in until lifting, carrying and throwing exist: a person in one of these states stands again
// at once, so nobody is stuck in a state whose script is not built yet.
#pragma once

// The blocks of states 40 to 49 and 120 to 123.
void CarryStates(int person);
