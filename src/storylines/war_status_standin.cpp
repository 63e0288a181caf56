/*
 * Finds whom a scene person is at war with by checking it against the others in the scene, reading
 * shared state and changing none of it.
 */
#include "storylines/war_status_standin.h"

#include <cstddef>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/whole_number.h"
#include "storylines/storylines_standin.h"
#include "world/locations.h"

namespace {

int TeamOf(int char_) {
  // An out-of-range character counts as team 0 and never becomes an index.
  return char_ >= 0 && char_ <= no_chars ? ToWhole(roster.charTeam[static_cast<std::size_t>(char_)])
                                         : 0;
}

}  // namespace

int CombatStatus(int person) {
  if (person < 1 || person > kMaxPlays) return 0;
  const auto& p = players;
  const auto n = static_cast<std::size_t>(person);
  if (p.pActive[n] <= 1 || p.pDead[n] != 0) return 0;
  const int here = gam.gamLocation;
  const bool war =
      here >= 0 && here <= no_locations && locations.mapThreat[static_cast<std::size_t>(here)] > 0;
  if (!war && gam.gamMode != 0) return 0;
  const int c = p.pChar[n];
  int foe = 0;
  for (int v = 1; v <= p.no_plays && v <= kMaxPlays; ++v) {
    const auto m = static_cast<std::size_t>(v);
    if (v == person || p.pActive[m] <= 1 || TeamOf(p.pChar[m]) == TeamOf(c)) continue;
    // The person's own -21 counts only in costume 2; the other's counts toward whatever costume
    // the person wears. Either one is enough.
    const bool mine = p.pCostume[n] == 2 && GetRelationship(c, p.pChar[m], p.pCostume[m]) == -21;
    const bool theirs = GetRelationship(p.pChar[m], c, p.pCostume[n]) == -21;
    // No early exit: with foes 2 and 5, 5 overwrites 2.
    if (mine || theirs) foe = v;
  }
  return foe;
}
