/*
 * Ends a standing or ground move on its first tick here, both by way of EndMove.
 */
#include "combat/moves_standin.h"

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"

namespace {

void EndMove(int person) {
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const int victim = p.pGrappling[n];
  if (victim > 0 && victim < kPlayerRows) {
    const size_t v = static_cast<size_t>(victim);
    // The victim is released only while it still names this person as its grappler; a hold since
    // taken by somebody else stays intact.
    if (p.pGrappler[v] == person) {
      p.pGrappler[v] = 0;
      p.pStretched[v] = 0;
      if (p.pAnim[v] == -1) ChangeAnim(victim, 0);
    }
  }
  p.pGrappling[n] = 0;
  ChangeAnim(person, 0);
}

}  // namespace

void StandingMoves(int person) {
  TraceStep("StandingMoves", person);
  EndMove(person);
}

void GroundMoves(int person) {
  TraceStep("GroundMoves", person);
  EndMove(person);
}
