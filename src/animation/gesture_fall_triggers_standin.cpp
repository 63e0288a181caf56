/*
 * Starts the wave pose for 30 ticks if the person may gesture, and lets a new command renew it
 * once pTaunt is down to 2.
 */
#include "animation/gesture_fall_triggers_standin.h"

#include "animation/state_predicates.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

namespace {

constexpr int kWave = 1040;

}  // namespace

void TriggerTaunt(int person) {
  TraceStep("TriggerTaunt", person);
  if (!ValidPersonRow(person, "TriggerTaunt")) return;
  const size_t n = static_cast<size_t>(person);
  if (TauntViable(person) == 0 || players.pTaunt[n] > 2) return;
  players.pTaunt[n] = 30;
  players.pTauntFrame[n] = kWave;
}
