// Leaving the location shown: through its doors (with the gates, guards and war witnesses that
// may refuse a door) or into the mouth of a finished tunnel.
#pragma once

// Promos the exits start.
inline constexpr int kPromoRecordTime = 127;        // record the time-machine snapshot?
inline constexpr int kPromoTravelBack = 128;        // travel back to it?
inline constexpr int kPromoStayEnemy = 1040;        // an enemy mocks the user for leaving a war
inline constexpr int kPromoStayAlly = 1041;         // an ally asks the user to stay and fight
inline constexpr int kPromoTimeMachineOurs = 1042;  // the ruling team claims the time machine
inline constexpr int kPromoEditorOurs = 1043;       // the mirror or wardrobe is the rulers'

// Doors and tunnels lead anywhere only in story mode; a fight scene keeps its people.
bool ExitsWork();
// Called by the collision step for the user's person in story mode: sets go to the door taken,
// starts the question or refusal of a special door, or starts the climb into a tunnel.
void FindExits(int cyc);
// Walks the person back from the edge toward the middle of the floor (a forced walk target).
void PreventExit(int cyc);

// The nearest other present person of the ruling team (by GetDistance, the lower number on
// ties), 0 none. With wholeDistances a distance counts with its fraction dropped, as the
// wardrobe's refusal has always measured it.
int NearestGuard(int cyc, bool wholeDistances);
