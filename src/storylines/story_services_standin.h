// Stand-ins for the storylines' scene services until they exist: the fighters still standing
// per team and the mission's end.
#pragma once

#include <array>
#include <string>
#include <vector>

struct StoryServices {
  std::array<int, 3> teamCount = {0, 0, 0};      // [1], [2]: members of the side still fighting
  std::array<int, 3> teamTerritory = {0, 0, 0};  // [0..2]: districts ruled by each team
  std::vector<int> endedMissions;                // results EndMission was given, in order
};
static_assert(sizeof(StoryServices) < 1 << 20, "reset on the stack: keep it small");

inline StoryServices storyServices;

// Ends the running mission: 1 success, -1 failure. The stand-in records the result and clears
// the mission.
void EndMission(int result);
