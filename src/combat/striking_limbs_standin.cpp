/*
 * Gives {0, 0} for any state, so no costume material counts.
 */
#include "combat/striking_limbs_standin.h"

std::array<int, 2> StrikingLimbs(int) { return {0, 0}; }
