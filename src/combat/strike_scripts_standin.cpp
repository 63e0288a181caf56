/*
 * Ends a strike, crush attack or flying attack the first time its script runs: each entry point
 * leaves a trace, reads the person's state and, for a number in the known ranges, clears pSting
 * and returns the person to state 0. Other numbers pass through with nothing changed.
 */
#include "combat/strike_scripts.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

namespace {

// The catalogues' numbers; anything else in the range has no script and keeps its pose.
bool KnownStrike(int anim) {
  return (anim >= 1001 && anim <= 1020) || (anim >= 1101 && anim <= 1119) ||
         (anim >= 1170 && anim <= 1195);
}

void EndAttack(int person) {
  players.pSting[static_cast<size_t>(person)] = 0;
  ChangeAnim(person, 0);
}

}  // namespace

void AttackAnims(int person) {
  TraceStep("AttackAnims", person);
  if (KnownStrike(players.pAnim[static_cast<size_t>(person)])) EndAttack(person);
}

void CrushAnims(int person) {
  TraceStep("CrushAnims", person);
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (a >= 1201 && a <= 1214) EndAttack(person);
}

void FlyingAnims(int person) {
  TraceStep("FlyingAnims", person);
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (a >= 1300 && a <= 1320) EndAttack(person);
}
