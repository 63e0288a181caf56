// Climbing onto an item (and on up a stack), climbing down and the steadying after it.
#pragma once

// The blocks of states 30 to 37 (31 and 35 to 37 belong to the cage, which never runs).
void ClimbStates(int person);
