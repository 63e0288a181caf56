// Stand-ins for what the promo queue asks of the missions until they exist: the choice of a
// mission and of its reward.
#pragma once

// Picks the user's new mission from a client (a scene person, 0 none). Stand-in: no mission
// is given, so gamMission stays as it is.
void AssignMission(int client);
// The reward code of the client's thanks. Stand-in: 0, thanks alone.
int GetReward(int client);
