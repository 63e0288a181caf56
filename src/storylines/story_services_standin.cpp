/*
 * Records each mission result and clears the mission, remembering its kind.
 */
#include "storylines/story_services_standin.h"

#include "core/game_state.h"

void EndMission(int result) {
  storyServices.endedMissions.push_back(result);
  gam.gamOldMission = gam.gamMission;
  gam.gamMission = 0;
}
