// Stand-in for the flight of a thrown body until it exists.
#pragma once

// Moves a thrown body one tick (pFlight across, pGravity down, gravity growing); on touching its
// landing line pLandY it sets pAnimTim to 1000. Stand-in: no landing hurt, no spin.
void FlightPhysics(int person);
