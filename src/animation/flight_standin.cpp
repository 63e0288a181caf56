/*
 * Ends states 20, 21 and 29 at once, setting pY to the ground line before the person returns to
 * state 0.
 */
#include "animation/flight_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

void FlightStates(int person) {
  const size_t n = static_cast<size_t>(person);
  const int a = players.pAnim[n];
  if (a != 20 && a != 21 && a != 29) return;
  TraceStep("FlightStates", person);
  players.pY[n] = players.pGround[n];
  ChangeAnim(person, 0);
}
