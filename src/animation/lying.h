// Stand-in until lying, rising and dying exist: a living person in one of these states stands
// again at once, so nobody is stuck on the floor; the dead stay down.
#pragma once

// The blocks of states 90 to 102.
void LyingStates(int person);
