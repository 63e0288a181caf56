#include "animation/knockdowns.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void FallStates(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (!((a >= 50 && a <= 55) || a == 60 || a == 61 || (a >= 66 && a <= 75) || (a >= 77 && a <= 83)))
    return;
  TraceStep("FallStates", person);
  // A body knocked down in the air, or thrown, comes to the floor with it.
  const size_t n = static_cast<size_t>(person);
  const int o = players.pOldAnim[n];
  const bool airborne = o == 20 || o == 21 || (o >= 30 && o <= 32) || (o >= 80 && o <= 83) ||
                        (o >= 1300 && o < 1400) || (a >= 80 && a <= 83);
  if (airborne && players.pY[n] < players.pGround[n]) players.pY[n] = players.pGround[n];
  // Standing again with some balance, or command resolution knocks the person down at once.
  if (players.pHP[n] <= 0 && players.pHealth[n] > 0) players.pHP[n] = 1;
  ChangeAnim(person, 0);
}
