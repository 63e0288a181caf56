// Lying, rising and dying: a person who is down lies on the back or the front, rolls up onto all
// fours, crawls, rises to the knees, kneels, stands up or springs up, or goes into death throes.
#pragma once

// The per-tick scripts of states 90 to 102.
void LyingStates(int person);

// A person whose death throes are over and who did not come through them.
bool HasDied(int person);
