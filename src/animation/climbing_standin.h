// Stand-in until climbing onto and off items exist: a person in one of these states stands again at
// once, so nobody is stuck in a state whose script is not built yet.
#pragma once

// The blocks of states 30 to 37.
void ClimbStates(int person);
