// Stand-in for the strikes' impact checks until they exist.
#pragma once

// Whom the victim's body hits as it goes down (attacker 0: a fall of its own); nothing yet.
void ImpactChecks(int attacker, int victim);
