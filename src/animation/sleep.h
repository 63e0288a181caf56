// Sleep, floor rest, digging and tunnels: lying down to sleep on the floor or on an item one
// stands on, sleeping until woken, getting up; resting on the floor; a blow with a shovel or
// trident that digs a tunnel; climbing into a finished tunnel and out of its far end.
#pragma once

// The blocks of states 103 to 113, in ascending order, with the bed intrusion between 103 and
// 104; a change to a higher state of the range runs that block in the same tick.
void SleepStates(int person);
// The bound b of the computer's wake roll, Rnd(0, b) = 0, for a person asleep now.
int WakeBound(int person);
