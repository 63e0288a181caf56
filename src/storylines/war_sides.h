// What the war and defeat rules ask about persons and the district shown: whose character a
// person plays, its team, and the ruler and challenger here. Shared by wars.cpp and defeat.cpp.
#pragma once

#include <cstddef>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/whole_number.h"
#include "world/locations.h"

namespace war_sides {

inline std::size_t Row(int n) { return static_cast<std::size_t>(n); }
inline bool IsChar(int c) { return c >= 1 && c <= no_chars; }
inline bool Person(int p) { return PersonInScene(p); }
inline int CharOf(int p) { return Person(p) ? CharacterOfPerson(p) : 0; }
// A team outside 0-2 (a damaged roster) counts as independent, so it never indexes the tables.
inline int TeamOfChar(int c) {
  const int team = IsChar(c) ? ToWhole(roster.charTeam[Row(c)]) : 0;
  return team >= 0 && team <= 2 ? team : 0;
}
inline int TeamOf(int p) { return TeamOfChar(CharOf(p)); }
inline bool HereIsPlace() { return gam.gamLocation >= 0 && gam.gamLocation <= no_locations; }
inline int Ruler() { return HereIsPlace() ? ToWhole(locations.mapBoss[Row(gam.gamLocation)]) : 0; }
inline int Threat() {
  return HereIsPlace() ? ToWhole(locations.mapThreat[Row(gam.gamLocation)]) : 0;
}
inline bool WarHere() { return Threat() > 0; }

}  // namespace war_sides
