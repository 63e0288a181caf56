// Stand-ins for the end of a fight until the storylines exist: the death throes' start and the
// loser leaving the fight.
#pragma once

// The first death cry and the throes (anim 100 or 101); then death is settled by chance (1 in 2,
// 1 in 4 in the super identity) and the person concedes to its last attacker. Stand-in: no
// powers ever awaken.
void TriggerDeath(int person, int anim);
// The loser leaves the fight: the user's person is marked beaten, anyone else leaves the scene.
// Stand-in: no grudges, wars, missions or stats are settled.
void ConcedeDefeat(int winner, int loser);
