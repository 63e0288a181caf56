// Stand-in until sleep, floor rest, digging and tunnels exist: a person in one of these states
// stands again at once, so nobody is stuck in a state whose script is not built yet.
#pragma once

// The blocks of states 103 to 113.
void SleepStates(int person);
