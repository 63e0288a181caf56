/*
 * Gives the same entry points a reduced form: thinking leaves just a trace entry and sets no
 * intents, while the search for the nearest opponent does its full scoring over the shared players
 * table. A program can link one definition of AI and NearestOpponent, so this file and
 * computer_behaviour.cpp exclude each other.
 */
#include "control/computer_behaviour.h"

#include <cmath>

#include "animation/state_predicates.h"
#include "bodies/condition_standin.h"  // TeamMates
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "core/whole_number.h"
#include "storylines/storylines_standin.h"

namespace {

size_t Row(int person) { return static_cast<size_t>(person); }

// A positive pDir faces larger x; someone at exactly the same x is not behind.
bool Behind(int person, int v) {
  const auto& p = players;
  return p.pDir[Row(person)] > 0 ? p.pX[Row(v)] < p.pX[Row(person)]
                                 : p.pX[Row(v)] > p.pX[Row(person)];
}

}  // namespace

void AI(int person) { TraceStep("AI", person); }

int NearestOpponent(int person, double checkX, double checkY, int enemy) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return 0;
  const auto& p = players;
  const size_t n = Row(person);
  const int cx = ToWhole(checkX), cy = ToWhole(checkY);
  int best = 999999, found = 0;
  for (int v = 1; v <= p.no_plays && v < kPlayerRows; ++v) {
    const size_t m = Row(v);
    if (v == person || p.pActive[m] <= 0) continue;
    double score;
    if (p.pPlatform[n] > 0) {
      score = (std::abs(p.pX[m] - cx) + 500) / 2 + std::abs(p.pGround[m] - cy) * 3;
      if (Behind(person, v)) score *= 10;
    } else {
      // Depth counts five times as much as width: 100 across and 10 in depth scores 150, and 1500
      // when behind.
      score = std::abs(p.pX[m] - cx) + std::abs(p.pGround[m] - cy) * 5;
      if (AttackViable(v) >= 3) {
        score *= 2;
        if (Behind(person, v)) score *= 4;
      } else if (Behind(person, v) && !(p.pAnim[n] >= 93 && p.pAnim[n] <= 96)) {
        score *= 10;
      }
    }
    if (p.pPlatform[n] > 100 && p.pPlatform[m] == p.pPlatform[n]) score /= 10;
    // Anger toward v, or pMental above 0, lifts the penalty for friends and team-mates.
    if (enemy > 0 && p.pAnger[n] != v && p.pMental[n] <= 0) {
      const int c = p.pChar[n], vc = p.pChar[m];
      if (GetRelationship(c, vc, p.pCostume[m]) > 0 || TeamMates(person, v) == 1) score *= 4;
    }
    if (p.pDead[m] > 0) score *= 4;
    if (p.pAnim[n] == 1300 && p.pPlatform[n] > 100 && p.pPlatform[m] == p.pPlatform[n]) continue;
    // Strictly less, so the lower person number wins a tie.
    if (score < best) {
      best = ToWhole(score);
      found = v;
    }
  }
  return found;
}
