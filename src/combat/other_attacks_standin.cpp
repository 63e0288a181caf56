/*
 * Ends a strike in states 1101 to 1119 or 1170 to 1195 on its first tick here; other numbers, such
 * as 1150, pass through untouched.
 */
#include "combat/other_attacks_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "combat/strike_scripts.h"

namespace {

int AnimOf(int person) { return players.pAnim[static_cast<size_t>(person)]; }

void EndAttack(int person) {
  players.pSting[static_cast<size_t>(person)] = 0;
  ChangeAnim(person, 0);
}

}  // namespace

void OtherAttackAnims(int person) {
  if (!ValidPersonRow(person, "OtherAttackAnims")) return;
  const int a = AnimOf(person);
  if ((a >= 1101 && a <= 1119) || (a >= 1170 && a <= 1195)) EndAttack(person);
}
