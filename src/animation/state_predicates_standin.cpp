#include "animation/state_predicates.h"
#include "bodies/player.h"

// Stand-ins until the state predicates are built: standing, walking or carrying may collapse;
// a dead, down or unbalanced person counts as down.
int CollapseViable(int person) {
  if (!ValidPersonRow(person, "CollapseViable")) return 0;
  const int a = players.pAnim[static_cast<size_t>(person)];
  return a == 0 || a == 10 || a == 41 ? 1 : 0;
}

int AttackViable(int person) {
  if (!ValidPersonRow(person, "AttackViable")) return 0;
  const size_t n = static_cast<size_t>(person);
  if (players.pDead[n] > 0 || players.pDT[n] > 0 || players.pHP[n] <= 0) return 3;
  return 1;
}
