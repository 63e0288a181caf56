#include "combat/move_contact_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "core/utilities.h"

namespace {
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
}  // namespace

bool InLine(int person, int other, int rangeY) {
  if (!InRows(person) || !InRows(other)) return false;
  const auto& p = players;
  const size_t a = static_cast<size_t>(person), b = static_cast<size_t>(other);
  if (p.pPlatform[a] > 0 && p.pPlatform[a] == p.pPlatform[b]) return true;
  if (p.pPlatform[a] > 0 && p.pPlatform[b] == 0) return false;
  const int range = p.pPlatform[b] > 0 && p.pPlatform[b] != p.pPlatform[a] ? 25 : rangeY;
  return Reached(p.pGround[a], p.pGround[b], range);
}

void ExecuteMove(int mover, int victim, int move, int startTick) {
  TraceStep("ExecuteMove", mover);
  if (!InRows(mover) || !InRows(victim) || mover == victim) return;
  auto& p = players;
  const size_t m = static_cast<size_t>(mover), v = static_cast<size_t>(victim);
  p.pGrappling[m] = victim;
  p.pGrappler[v] = mover;
  p.pStretched[v] = 0;
  ChangeAnim(mover, move);
  p.pAnimTim[m] = startTick;
  ChangeAnim(victim, -1);
}
