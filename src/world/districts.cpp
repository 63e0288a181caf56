/*
 * Draws rulers by trial and error over the roster, and counts territory from the same ruler rows.
 * AssignBosses overwrites those rows from the lowest district up, so the check for a double
 * booking still sees the former rulers of districts it has not reached yet.
 */
#include "world/districts.h"

#include <cstddef>
#include <string>

#include "characters/character_record.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "world/locations.h"

namespace {

std::size_t At(int row) { return static_cast<std::size_t>(row); }

// The district the character already rules, 0 for none.
int RuledDistrict(int char_) {
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    if (ToWhole(locations.mapBoss[At(area)]) == char_) return area;
  }
  return 0;
}

}  // namespace

int AssignBoss(int team) {
  const Roster& r = roster;
  int boss = 0;
  // A refused candidate costs one draw, and the cap ends the search even when nobody on the roster
  // fits.
  for (int draw = 0; draw < 100; ++draw) {
    boss = Rnd(1, no_chars);
    const std::size_t c = At(boss);
    if (ToWhole(r.charLocation[c]) == 0 || r.charDead[c] > 0) continue;
    if (team > 0 && ToWhole(r.charTeam[c]) != team) continue;
    if (ToWhole(r.charTransform[c]) == 0) continue;
    if (const int ruled = RuledDistrict(boss); ruled > 0) {
      platform::Log("Double-booked boss " + std::to_string(boss) + " already rules location " +
                    std::to_string(ruled));
      continue;
    }
    return boss;
  }
  // With every draw refused, boss still holds the last number drawn, who may be dead, unplaced or
  // ruling elsewhere.
  return boss;
}

void AssignBosses() {
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const int boss = AssignBoss(Rnd(0, 2));
    locations.mapBoss[At(area)] = boss;
    locations.mapOldBoss[At(area)] = boss;
  }
}

int CountTerritory(int team) {
  int count = 0;
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    if (ActiveArea(area) == 0) continue;
    const int boss = ToWhole(locations.mapBoss[At(area)]);
    // A stored ruler outside the roster rules for no team.
    if (boss < 1 || boss > no_chars) continue;
    if (ToWhole(roster.charTeam[At(boss)]) == team) ++count;
  }
  return count;
}

int BossTerritory(int char_) {
  int count = 0;
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    // The stored ruler is only compared here, not used as an index, so it needs no roster range
    // test.
    if (ActiveArea(area) == 1 && ToWhole(locations.mapBoss[At(area)]) == char_) ++count;
  }
  return count;
}
