/*
 * Carries a body along an arc, one tick per call, until it falls to pLandY, after which further
 * calls leave it alone.
 */
#include "combat/flight_physics_standin.h"

#include "bodies/player.h"

namespace {

constexpr double kFallPull = 2;  // vertical speed gained per tick

}  // namespace

void FlightPhysics(int person) {
  if (!ValidPersonRow(person, "FlightPhysics")) return;
  auto& p = players;
  const size_t n = static_cast<size_t>(person);
  if (p.pAnimTim[n] >= 1000) return;  // already down
  p.pX[n] += p.pFlight[n];
  p.pY[n] += p.pGravity[n];
  p.pGravity[n] += kFallPull;
  // Requiring pGravity above 0 keeps a body from landing while it still rises.
  if (p.pGravity[n] > 0 && p.pY[n] >= p.pLandY[n]) {
    p.pY[n] = p.pGround[n] = p.pLandY[n];
    p.pGravity[n] = 0;
    p.pAnimTim[n] = 1000;
  }
}
