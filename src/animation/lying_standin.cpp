#include "animation/lying.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void LyingStates(int person) {
  const size_t n = static_cast<size_t>(person);
  const int a = players.pAnim[n];
  if (a < 90 || a > 102) return;
  TraceStep("LyingStates", person);
  if (players.pDead[n] > 0 && a <= 101) return;
  // Standing again with some balance, or command resolution knocks the person down at once.
  if (players.pHP[n] <= 0 && players.pHealth[n] > 0) players.pHP[n] = 1;
  ChangeAnim(person, 0);
}
