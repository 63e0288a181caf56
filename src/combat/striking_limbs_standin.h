// Stand-in for the striking-limb column of the strike catalogue until the catalogue provides it.
#pragma once

#include <array>

// The limbs whose costume material counts for a strike state, 0 for none; the second counts
// only when the first has no material. Stand-in: no strike names a limb.
std::array<int, 2> StrikingLimbs(int anim);
