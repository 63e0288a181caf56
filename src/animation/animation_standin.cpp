/*
 * Switches a person's animation state for real, but for the per-tick run only records a trace
 * step; the grimace answer is no for the dead and for a fixed list of states.
 */
#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void ManageAnimations(int person) { TraceStep("ManageAnimations", person); }

int GrimaceViable(int person) {
  const size_t n = static_cast<size_t>(person);
  if (players.pDead[n] > 0) return 0;
  switch (players.pAnim[n]) {
    case 0:
    case 4:
    case 6:
    case 7:
    case 10:
    case 41:
    case 104:
      return 0;
    default:
      return 1;
  }
}

void ChangeAnim(int person, int anim) {
  if (!ValidPersonRow(person, "ChangeAnim")) return;
  const size_t n = static_cast<size_t>(person);
  players.pOldAnim[n] = players.pAnim[n];
  players.pAnim[n] = anim;
  players.pAnimTim[n] = 0;
}
