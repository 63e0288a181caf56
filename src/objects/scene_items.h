// The items of the scene shown: one entry per stock item in the location, built at the scene's
// set-up, written back to the stock at its end. Positions are the item's base (iX the middle, iY
// the base line, iGround the floor line under it); y grows toward the viewer.
#pragma once

#include <vector>

namespace platform {
class Clip;
}

inline constexpr int kMostItems = 99;  // codes from 100 up name props, so a scene holds 1..99

// The values of iAnim.
inline constexpr int kItemStill = 0, kItemWobble = 1, kItemSmash = 10, kItemKnocked = 11,
                     kItemRepair = 20, kItemThrown = 30, kItemBounced = 31;

struct SceneItems {
  template <class T>
  static std::vector<T> Rows(T value = T{}) {
    return std::vector<T>(kMostItems + 1, value);
  }
  // Per scene item 1..no_items; entry 0 is no item.
  std::vector<int> iStockID = Rows(0);  // its item stock slot
  std::vector<int> iType = Rows(0);     // its type row
  std::vector<platform::Clip*> iSprite = Rows<platform::Clip*>(nullptr);
  std::vector<int> iColour = Rows(0);                        // colour code from the stock
  std::vector<double> iX = Rows(0.0);                        // world units along the floor
  std::vector<double> iY = Rows(0.0);                        // base line; above iGround lifted
  std::vector<double> iOldX = Rows(0.0), iOldY = Rows(0.0);  // drawn on the last tick
  std::vector<double> iTravelX = Rows(0.0);                  // movement in the last tick
  std::vector<double> iTravelY = Rows(0.0);
  std::vector<double> iGround = Rows(0.0);   // floor line it stands on
  std::vector<double> iZ = Rows(0.0);        // sorting depth
  std::vector<double> iFilterZ = Rows(0.0);  // depth handed to the draw list
  std::vector<int> iLogID = Rows(-1);        // its draw-list entry
  std::vector<double> iAngle = Rows(0.0), iOldAngle = Rows(0.0), iTargetAngle = Rows(0.0);
  std::vector<int> iDir = Rows(1), iOldDir = Rows(0);  // 1 right, -1 left
  std::vector<int> iAnim = Rows(0);                    // the item's state
  std::vector<int> iAnimTim = Rows(0);                 // ticks in it
  std::vector<int> iFrame = Rows(1), iOldFrame = Rows(0);
  std::vector<int> iBroken = Rows(0);                          // 1 smashed
  std::vector<int> iStacked = Rows(0);                         // the item it stands on, 0 none
  std::vector<int> iCarrier = Rows(0);                         // the person carrying it, 0 none
  std::vector<int> iRider = Rows(0);                           // the person seated on it, 0 none
  std::vector<double> iPushX = Rows(0.0), iPushY = Rows(0.0);  // where a push takes it
  std::vector<int> iPushTim = Rows(0);                         // ticks the push lasts
  std::vector<int> iFire = Rows(0);                            // ticks of fire left
  std::vector<double> iWheelSpin = Rows(0.0);                  // degrees per tick
  std::vector<double> iWheelAngle = Rows(0.0);
  std::vector<int> iWatchTim = Rows(0);  // ticks a television keeps playing
  std::vector<double> iRoll = Rows(0.0), iFlight = Rows(0.0), iGravity = Rows(0.0);  // thrown
  std::vector<int> iLastHit = Rows(0);  // the person this flight hit last, 0 none
};
static_assert(sizeof(SceneItems) < 1 << 20, "reset on the stack: keep it small");

inline SceneItems items;

// 1 for a scene item 1..no_items.
bool SceneItemRow(int item);
// The type row of a scene item, 0 (all columns 0) outside the scene or for an unknown type.
int ItemTypeRow(int item);
// A scene item's stock slot and ticks of fire left, read live; 0 for a row outside the scene.
int ItemStockID(int item);
int ItemFire(int item);

// Builds the scene's items from the stock for the location shown.
void LoadItems();
// The scene index of the item in the stock slot, 0 when it is not in the scene.
int FindItem(int stockID);
// Writes scene item n back to its stock slot.
void PreserveItem(int n);
// Takes every item's sprite off the display (scene end, after the write-back).
void RemoveItemSprites();
