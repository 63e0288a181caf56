#include "animation/gesture_fall_triggers_standin.h"

#include <algorithm>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "objects/item_platforms_standin.h"

namespace {

constexpr int kWave = 1040;
constexpr int kKnockDown = 71;

bool InRows(int person) { return person >= 1 && person < kPlayerRows; }

// The other end of a hold stands again, its commands held off for 5 ticks.
void LetGo(int other) {
  if (!InRows(other)) return;
  ChangeAnim(other, 0);
  players.pAnimTim[static_cast<size_t>(other)] = -5;
}

}  // namespace

void TriggerTaunt(int person) {
  TraceStep("TriggerTaunt", person);
  if (!ValidPersonRow(person, "TriggerTaunt")) return;
  const size_t n = static_cast<size_t>(person);
  if (TauntViable(person) == 0 || players.pTaunt[n] > 2) return;
  players.pTaunt[n] = 30;
  players.pTauntFrame[n] = kWave;
}

void TriggerFall(int person) {
  TraceStep("TriggerFall", person);
  if (!InRows(person)) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  ChangeAnim(person, kKnockDown);
  if (p.pGrappling[n] > 0) {
    LetGo(p.pGrappling[n]);
    if (InRows(p.pGrappling[n])) p.pGrappler[static_cast<size_t>(p.pGrappling[n])] = 0;
    p.pGrappling[n] = 0;
  }
  if (p.pGrappler[n] > 0) {
    LetGo(p.pGrappler[n]);
    if (InRows(p.pGrappler[n])) p.pGrappling[static_cast<size_t>(p.pGrappler[n])] = 0;
    p.pGrappler[n] = 0;
  }
  if (SceneItemRow(p.pSeat[n]) && items.iRider[static_cast<size_t>(p.pSeat[n])] == person)
    items.iRider[static_cast<size_t>(p.pSeat[n])] = 0;
  p.pSeat[n] = 0;
  p.pHP[n] = std::max(p.pHealth[n] / 10, 100.0);
}
