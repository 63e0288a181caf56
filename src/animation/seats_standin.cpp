/*
 * Sends a person found in states 4 to 8 to state 0 and traces only those calls.
 */
#include "animation/seats_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void SeatStates(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  if (!(a >= 4 && a <= 8)) return;
  TraceStep("SeatStates", person);
  ChangeAnim(person, 0);
}
