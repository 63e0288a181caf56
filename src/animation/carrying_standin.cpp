/*
 * Puts a person found in states 40 to 49 or 120 to 123 back into state 0, tracing only those
 * cases.
 */
#include "animation/carrying_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void CarryStates(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (!((a >= 40 && a <= 49) || (a >= 120 && a <= 123))) return;
  TraceStep("CarryStates", person);
  ChangeAnim(person, 0);
}
