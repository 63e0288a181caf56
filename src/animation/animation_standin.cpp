#include "animation/animation_standin.h"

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
