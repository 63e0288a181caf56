// What follows when a fighter is beaten: the death throes and whether it dies, the awakening of
// powers near death, the defeat's effects on ties, missions, stats, the fight history and the
// district's war, the words that comment on it, and the end of a war with the change of ruler.
#pragma once

#include "animation/gesture_tables.h"  // libCelebrate, which the winners draw from

// A lying person without health enters the death throes (anim 100 face up, 101 face down); it
// may awaken powers, else may die, and concedes to its last attacker.
void TriggerDeath(int cyc, int newAnim);
// After an explosion, bullet or ray: the user's never-powered civilian collapses at once.
void InstantDeath(int cyc);
// A powerless civilian near death may awaken super powers: revived, a kind and a team drawn,
// promo 1050. 1 when it awakened.
int ActivateSuperhuman(int cyc);
// Loser v leaves the fight (the user's person is marked beaten); winner cyc (0 none) settles
// grudges and war, the fight history and stats; the district's war may end.
void ConcedeDefeat(int cyc, int v);
// The words after an elimination: the winner's or the loser's promo, with an ally or opponent.
void GetEliminationPromo(int cyc, int v);
// The war here ends: the winner (or the loser's nearest opponent) rules the district, the
// threat is settled, the winners celebrate and the prison opens to them. reason 0 the last
// fighter of a side beaten, -1 a ruler beaten outside a war, 1 the last vanished by a change.
void EndWar(int cyc, int v, int reason);
