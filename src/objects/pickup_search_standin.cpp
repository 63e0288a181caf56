/*
 * NearestWeapon and WeapLuggage check their row before giving the preset answer from pickupSearch;
 * GiveViable ignores its arguments, and a person already holding something finds nothing.
 */
#include "objects/pickup_search_standin.h"

#include "bodies/player.h"

int NearestWeapon(int person, double, double, int) {
  if (person < 0 || person >= kPlayerRows) return 0;
  if (players.pHolding[static_cast<size_t>(person)] > 0) return 0;
  return pickupSearch.nearestWeapon;
}

int GiveViable(int, int, int) { return pickupSearch.giveViable; }

int WeapLuggage(int bag) {
  if (bag <= 0 || static_cast<size_t>(bag) >= pickupSearch.weapLuggage.size()) return 0;
  return pickupSearch.weapLuggage[static_cast<size_t>(bag)];
}
