// The Hero and Villain sides as the wars see them: each team's captain and rival at the latest
// declaration, its fighters in the scene, its territory, and the fight-scene cast lengths.
// Not saved; a war that resumes in a district rebuilds its captains (ResumeWar).
#pragma once

#include <array>

inline constexpr int kNoTeam = 0, kHeroes = 1, kVillains = 2;

struct Teams {
  std::array<int, 3> teamCaptain = {0, 0, 0};    // roster row of the side's captain, 0 none
  std::array<int, 3> teamRival = {0, 0, 0};      // the team the side is at war with
  std::array<int, 3> teamCount = {0, 0, 0};      // present, living members in combat
  std::array<int, 3> teamTerritory = {0, 0, 0};  // districts in play ruled by the side
  std::array<int, 3> teamCastCount = {0, 0, 0};  // [1], [2]: lengths of the fight-scene casts
};
static_assert(sizeof(Teams) < 1 << 20, "reset on the stack: keep it small");

inline Teams teams;
