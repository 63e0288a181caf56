/*
 * Finds a person's nearest ally in one pass over the persons in play, keeping the closest so far.
 */
#include "storylines/allies_standin.h"

#include <cmath>

#include "bodies/condition_standin.h"
#include "bodies/player.h"

int FindAlly(int person, int exclude) {
  // An invalid person gets 0, before its number is used as an index.
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return 0;
  const size_t me = static_cast<size_t>(person);
  int best = 0;
  double bestDistance = 0;
  for (int v = 1; v <= players.no_plays && v < kPlayerRows; ++v) {
    const size_t n = static_cast<size_t>(v);
    if (v == person || v == exclude || players.pActive[n] <= 1 || players.pDead[n] != 0) continue;
    if (TeamMates(person, v) == 0) continue;
    const double d = std::hypot(players.pX[n] - players.pX[me], players.pY[n] - players.pY[me]);
    // On equal distances the lower person number stays chosen.
    if (best == 0 || d < bestDistance) {
      best = v;
      bestDistance = d;
    }
  }
  return best;
}
