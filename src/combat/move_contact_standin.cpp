/*
 * Links two people for a move and works out the odds and stat nudges around a counter, through the
 * shared players rows. ExecuteMove and GetReversalChance turn away rows outside 1 to kPlayerRows -
 * 1 before indexing with them.
 */
#include "combat/move_contact_standin.h"

#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"

namespace {
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }

int WholeAverage(int person) {
  const auto& s = players.pStat[static_cast<size_t>(person)];
  return ToWhole((s[2] + s[3] + s[4]) / 3);
}
}  // namespace

void ExecuteMove(int mover, int victim, int move, int startTick) {
  TraceStep("ExecuteMove", mover);
  if (!InRows(mover) || !InRows(victim) || mover == victim) return;
  auto& p = players;
  const size_t m = static_cast<size_t>(mover), v = static_cast<size_t>(victim);
  p.pGrappling[m] = victim;
  p.pGrappler[v] = mover;
  p.pStretched[v] = 0;
  ChangeAnim(mover, move);
  // Written after ChangeAnim, so the start tick stands whatever the state change does to the
  // timer.
  p.pAnimTim[m] = startTick;
  ChangeAnim(victim, -1);
}

int GetReversalChance(int a, int b) {
  if (!InRows(a) || !InRows(b)) return 10;
  const int mine = WholeAverage(a), theirs = WholeAverage(b);
  // With 80 against 60 the value is 80 - 30 = 50; 40 against 90 gives -5, which is raised to 10.
  int chance = mine - ToWhole(theirs / 2.0);
  if (chance < 10) chance = 10;
  platform::Log("Reversal chance of " + std::to_string(mine) + " vs " + std::to_string(theirs) +
                " = " + std::to_string(chance));
  return chance;
}

void CounterStatEffects(int a, int b) {
  const int r = Rnd(1, 100);
  if (r == 2) ChangeStat(a, 3, -1);
  if (r == 4) ChangeStat(b, 3, 1);
}

int FindAssistance(int, int) { return 0; }
int FindDoubleVictim(int, int) { return 0; }
