// Stand-in for the war's elimination dialogue until it exists: the pick of an elimination
// promo's line variant. Meanwhile no variant is picked (0).
#pragma once

// The line variant of an elimination promo (1010, 1011) between winner and loser: 0 for now.
int GetEliminationContext(int winner, int loser);
