// Stand-ins for what the promo queue asks of the missions and tutorials until they exist: the
// choice of a mission and of its reward, and which lesson may be given next.
#pragma once

// Picks the user's new mission from a client (a scene person, 0 none). Stand-in: no mission
// is given, so gamMission stays as it is.
void AssignMission(int client);
// The reward code of the client's thanks. Stand-in: 0, thanks alone.
int GetReward(int client);
// 1 when lesson n has not been given yet and its earlier lessons have.
int TutorialViable(int n);
