/*
 * Neither call reads or changes any state, so their order is free.
 */
#include "storylines/mission_promos_standin.h"

void AssignMission(int) {}

int GetReward(int) { return 0; }
