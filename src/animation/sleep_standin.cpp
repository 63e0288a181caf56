/*
 * Sends a person in states 103 to 110, 112 or 113 to state 0; state 111 is left alone.
 */
#include "animation/sleep_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void SleepStates(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (!((a >= 103 && a <= 110) || a == 112 || a == 113)) return;
  TraceStep("SleepStates", person);
  ChangeAnim(person, 0);
}
