// Stand-ins for the scene objects' searches within reach until the scene objects exist. With no
// objects in the scene nothing is ever in reach; the answers are plain values a caller's test
// may set.
#pragma once

#include <vector>

struct PickupSearchStandin {
  int nearestWeapon = 0;               // answer of NearestWeapon, 0 none
  int giveViable = 0;                  // answer of GiveViable
  std::vector<int> weapLuggage = {0};  // scene bag -> the prop packed in it, 0 none
};
static_assert(sizeof(PickupSearchStandin) < 1 << 20, "reset on the stack: keep it small");

inline PickupSearchStandin pickupSearch;

// The best prop to pick up within reach of the point, 0 none or when the person holds one.
int NearestWeapon(int person, double x, double y, int offset);
// 1 when the person may hand its held prop to the other within range.
int GiveViable(int person, int other, int range);
// The prop packed in the bag, 0 none.
int WeapLuggage(int bag);
