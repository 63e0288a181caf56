/*
 * Puts a person found in states 30 to 33 or 35 to 37 back into state 0; state 34 is left alone.
 */
#include "animation/climbing_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void ClimbStates(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (!((a >= 30 && a <= 33) || (a >= 35 && a <= 37))) return;
  TraceStep("ClimbStates", person);
  ChangeAnim(person, 0);
}
