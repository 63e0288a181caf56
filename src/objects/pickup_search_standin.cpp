#include "objects/pickup_search_standin.h"

#include "bodies/player.h"

int NearestWeapon(int person, double, double, int) {
  if (person < 0 || person >= kPlayerRows) return 0;
  if (players.pHolding[static_cast<size_t>(person)] > 0) return 0;
  return pickupSearch.nearestWeapon;
}

int NearestItem(int person, double, double, int) {
  if (person < 0 || person >= kPlayerRows) return 0;
  const size_t n = static_cast<size_t>(person);
  if (players.pPlatform[n] > 0 || players.pCarrying[n] > 0) return 0;
  return pickupSearch.nearestItem;
}

int GiveViable(int, int, int) { return pickupSearch.giveViable; }

int WeapLuggage(int bag) {
  if (bag <= 0 || static_cast<size_t>(bag) >= pickupSearch.weapLuggage.size()) return 0;
  return pickupSearch.weapLuggage[static_cast<size_t>(bag)];
}
