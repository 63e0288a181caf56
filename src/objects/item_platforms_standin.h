// Stand-in for the scene items as the world sees them until the scene objects exist: each
// item's place and state, the footprint columns of its type, and taking a seat on one.
#pragma once

#include <vector>

inline constexpr int kMostItems = 99;     // scene items 1..99
inline constexpr int kItemTypeRows = 60;  // item types 1..59

struct SceneItems {
  template <class T>
  static std::vector<T> Rows(T value = T{}) {
    return std::vector<T>(kMostItems + 1, value);
  }
  template <class T>
  static std::vector<T> Types(T value = T{}) {
    return std::vector<T>(kItemTypeRows, value);
  }
  // Per scene item; the count is sceneObjects.no_items.
  std::vector<double> iX = Rows(0.0);        // world units along the floor
  std::vector<double> iY = Rows(0.0);        // depth drawn at; above iGround while lifted
  std::vector<double> iZ = Rows(0.0);        // drawing depth
  std::vector<double> iGround = Rows(0.0);   // floor depth it stands on
  std::vector<double> iTravelX = Rows(0.0);  // its x movement in the last tick
  std::vector<int> iType = Rows(0);          // row of the type columns
  std::vector<int> iBroken = Rows(0);        // 1 smashed
  std::vector<int> iStacked = Rows(0);       // the item it stands on, 0 none
  std::vector<int> iCarrier = Rows(0);       // the person carrying it, 0 none
  std::vector<int> iRider = Rows(0);         // the person seated on it, 0 none
  std::vector<int> iAnim = Rows(0);          // 1 with iAnimTim 0 starts the wobble
  std::vector<int> iAnimTim = Rows(0);
  // Per item type.
  std::vector<double> iWidth = Types(0.0);   // half the width
  std::vector<double> iDepth = Types(0.0);   // footprint behind the ground line
  std::vector<double> iHeight = Types(0.0);  // top above the base
  std::vector<int> iSeat = Types(0);         // 1 chair, 2 vehicle, -1 to lie on, 0 none
};
static_assert(sizeof(SceneItems) < 1 << 20, "reset on the stack: keep it small");

inline SceneItems items;

// 1 for a scene item 1..no_items the tables hold.
bool SceneItemRow(int item);
// The type row of a scene item, 0 (all columns 0) for an unknown type.
int ItemTypeRow(int item);

// A standing or walking person sits on the given intact, uncarried, free seat-kind item:
// state 4, pSeat and the item's rider linked, off any platform. Anything else: nothing.
void FindSeat(int person, int item);
