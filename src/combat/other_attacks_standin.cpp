#include "combat/other_attacks_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void FlyingAnims(int person) {
  TraceStep("FlyingAnims", person);
  if (!ValidPersonRow(person, "FlyingAnims")) return;
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (a >= 1300 && a <= 1320) {
    players.pSting[static_cast<size_t>(person)] = 0;
    ChangeAnim(person, 0);
  }
}
