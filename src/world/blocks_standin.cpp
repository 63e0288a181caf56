/*
 * Traces a collision step and clears the person's one-step excuses, moving nobody; OffGround
 * judges by animation number alone. Both need a valid player row.
 */
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "world/blocks.h"

void EnforceBlocks(int person) {
  TraceStep("EnforceBlocks", person);
  // The collision step clears the one-step excuses it honours.
  players.pExcusedWorld[static_cast<size_t>(person)] = 0;
  players.pExcusedItems[static_cast<size_t>(person)] = 0;
}

bool OffGround(int person) {
  const int a = players.pAnim[static_cast<size_t>(person)];
  return a == 20 || a == 21 || (a >= 30 && a <= 32) || (a >= 80 && a <= 83) ||
         (a >= 1300 && a < 1400);
}
