// Stand-in until seats, vehicles and the skateboard exist: a person in one of these states stands
// again at once, so nobody is stuck in a state whose script is not built yet.
#pragma once

// The blocks of states 4 to 8.
void SeatStates(int person);
