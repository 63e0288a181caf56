// Stand-in for the missions' end until the missions exist.
#pragma once

#include <vector>

struct StoryServices {
  std::vector<int> endedMissions;  // results EndMission was given, in order
};
static_assert(sizeof(StoryServices) < 1 << 20, "reset on the stack: keep it small");

inline StoryServices storyServices;

// Ends the running mission: 1 success, -1 failure. The stand-in records the result and clears
// the mission.
void EndMission(int result);
