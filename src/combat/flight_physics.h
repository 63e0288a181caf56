// The ballistic step of a body on a path of its own through the air: a flying attack or a
// thrown or falling person. The launcher sets pFlight, pGravity, pSpinner and pLandY, arms
// pSting and takes the body off any item; the step carries it to its landing line.
#pragma once

// The tick a flight's state has once the body is down; the step never lowers it again.
inline constexpr int kFlightLanded = 1000;

// One step for the person: the body slides on by pFlight in every tick (also once down); while
// airborne it spins, eases its ground line toward pLandY, falls and, on touching down, lands:
// the hard-fall sound, the speed halved, a bounce, panting, a small injury risk, the held prop
// perhaps dropped, and pAnimTim set to kFlightLanded, which the caller reads for the rest of
// its tick. A flight that struck nobody (pSting still set) hurts the body as it lands. In the
// character editor's preview nobody falls: the flight is cut to its landing after tick 10.
void FlightPhysics(int person);
