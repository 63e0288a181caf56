// Stand-ins for the promos and the arrest a blow may start until the storylines exist.
#pragma once

// Makes `promo` about `about` the pending promo of character char_ on Rnd(0, chance) = 0.
// Stand-in: no promo is queued.
void RiskPromo(int char_, int promo, int about, int chance);
// An officer's arrest of the person: it does nothing.
void RiskArrest(int officer, int person);
