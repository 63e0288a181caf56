// Stand-in until knock-downs and falls exist: a person in one of these states comes down to its
// ground line and stands again at once, so nobody is stuck in a state whose script is not built
// yet.
#pragma once

// The blocks of states 50 to 83.
void FallStates(int person);
