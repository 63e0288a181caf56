/*
 * Moves items between the lasting stock and the rows of the current scene. LoadItems settles
 * stacks and locations, gives each matching stock slot a scene row from 1 up, has ShowItem build
 * its sprite and state, and links stacked rows last. PreserveItem copies a row back to the slot
 * named by iStockID. Stock slots and scene rows are different numbers, with 0 meaning none in
 * both, so stack links are translated in each direction.
 */
#include "objects/scene_items.h"

#include <cstddef>
#include <string>

#include "bodies/draw_list.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/scene_objects.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "platform/log.h"

namespace {

// Indexed by colour number. ShowItem takes 1 to 5 only, so row 0 just keeps the numbering aligned.
constexpr double kColourTints[6][3] = {{1, 1, 1},     {0.5, 0.5, 0.5}, {0.7, 0.85, 1},
                                       {0.9, 1, 0.8}, {1, 0.85, 0.7},  {1.25, 1.25, 1.25}};
// Bases followed down a stack before the stack is taken as damaged.
constexpr int kStackDepth = 16;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

int StockSlot(double value) {
  const int s = ToWhole(value);
  return s >= 1 && s <= itemStock.iStock ? s : 0;
}

// The slot at the foot of a stack, or 0 when the chain loops or runs away (damage).
int StackFoot(int s) {
  int foot = s;
  // With 3 on 2 on 1, foot goes 3, 2, 1 and 1 is returned. A loop through s is caught when s comes
  // round again; one further down that misses s is stopped by the step limit. Fifteen bases below
  // s still resolve, sixteen do not.
  for (int step = 0; step < kStackDepth; ++step) {
    const int below = StockSlot(itemStock.stock_iStacked[Row(foot)]);
    if (below == 0) return foot;
    if (below == s) return 0;
    foot = below;
  }
  return 0;
}

void ShowItem(int n) {
  const std::size_t i = Row(n);
  const int s = items.iStockID[i];
  const int type = ItemTypeOf(itemStock.stock_iType[Row(s)]);
  items.iType[i] = type;
  platform::Clip* sprite =
      platform::Stage().AddChild(platform::CreateClip(itemTypes.iFile[Row(type)]));
  items.iSprite[i] = sprite;
  const int colour = ToWhole(itemStock.stock_iColour[Row(s)]);
  items.iColour[i] = colour;
  if (type == kFoldChair) {
    // Adds to a running count, so LoadItems must zero it first.
    ++sceneObjects.no_seats;
    if (colour >= 1 && colour <= 5)
      ChangeColour(sprite, kColourTints[colour][0], kColourTints[colour][1],
                   kColourTints[colour][2]);
  }
  if (type == kGlassPane) sprite->SetAlpha(0.4);
  items.iX[i] = itemStock.stock_iX[Row(s)];
  items.iY[i] = itemStock.stock_iY[Row(s)];
  items.iDir[i] = itemStock.stock_iDir[Row(s)] < 0 ? -1 : 1;
  // Set opposite to iDir, so a first comparison of the two finds a difference.
  items.iOldDir[i] = -items.iDir[i];
  items.iOldX[i] = items.iX[i];
  items.iOldY[i] = items.iY[i];
  items.iTravelX[i] = items.iTravelY[i] = 0;
  items.iGround[i] = items.iY[i];
  items.iZ[i] = items.iGround[i];
  items.iFilterZ[i] = items.iZ[i];
  LogEntity(sprite, items.iZ[i] * 1000);
  // Reads the count right after LogEntity; registering another entity in between would give this
  // item the wrong draw entry.
  items.iLogID[i] = drawList.no_entities;
  items.iAnim[i] = items.iAnimTim[i] = items.iOldFrame[i] = 0;
  items.iBroken[i] = itemStock.stock_iBroken[Row(s)] > 0 ? 1 : 0;
  items.iCarrier[i] = items.iRider[i] = 0;
  items.iFrame[i] = items.iBroken[i] != 0 ? kItemBroken : kItemWhole;
  items.iAngle[i] = items.iOldAngle[i] = items.iTargetAngle[i] = 0;
  items.iPushX[i] = items.iPushY[i] = 0;
  items.iPushTim[i] = 0;
  items.iRoll[i] = items.iGravity[i] = items.iFlight[i] = 0;
  items.iWheelSpin[i] = items.iWheelAngle[i] = 0;
  items.iWatchTim[i] = 0;
  items.iFire[i] = 0;
  items.iStacked[i] = 0;
  if (platform::Clip* flame = sprite->Child("Flame")) {
    items.iFire[i] = ToWhole(itemStock.stock_iFire[Row(s)]);
    flame->visible = items.iFire[i] > 0;
    // Must follow the chair tint above, since it sets a burning item's colour back to plain.
    if (items.iFire[i] > 0) ChangeColour(sprite, 1, 1, 1);
  } else {
    // Clears the flag for the whole type, not only for this item.
    itemTypes.iFlammable[Row(type)] = 0;
  }
}

}  // namespace

bool SceneItemRow(int item) {
  return item >= 1 && item <= sceneObjects.no_items && item <= kMostItems;
}

int ItemTypeRow(int item) {
  if (!SceneItemRow(item)) return 0;
  const int type = items.iType[Row(item)];
  return type >= 1 && type <= no_itemtypes ? type : 0;
}

int ItemStockID(int item) { return SceneItemRow(item) ? items.iStockID[Row(item)] : 0; }

int ItemFire(int item) { return SceneItemRow(item) ? items.iFire[Row(item)] : 0; }

void LoadItems() {
  platform::Log("Loading items");
  sceneObjects.no_items = 0;
  sceneObjects.no_seats = 0;
  ItemStock& k = itemStock;
  SizeItemStock(k.iStock);
  bool full = false;
  for (int s = 1; s <= k.iStock; ++s) {
    if (StockSlot(k.stock_iStacked[Row(s)]) > 0) {
      // A stacked item goes where the foot of its stack is, however many levels down.
      const int foot = StackFoot(s);
      // Only one link of a loop is cut: with 1 on 2 and 2 on 1, slot 1 is unstacked and slot 2
      // then rests on it.
      if (foot == 0) {
        platform::LogError("Item " + std::to_string(s) + " stands on a looped stack; unstacked");
        k.stock_iStacked[Row(s)] = 0;
      } else {
        // Taken from the foot and not the next base, so slot order does not matter: if slot 1 is
        // in location 7, slot 3 on 2 on 1 gets 7 at once.
        k.stock_iLocation[Row(s)] = k.stock_iLocation[Row(foot)];
      }
    }
    if (ToWhole(k.stock_iLocation[Row(s)]) != gam.gamLocation) continue;
    if (ItemTypeOf(k.stock_iType[Row(s)]) == 0) {
      platform::LogError("Item " + std::to_string(s) + " has no known type; left in the stock");
      continue;
    }
    if (sceneObjects.no_items >= kMostItems) {
      // The flag limits this to one message however many items are left over.
      if (!full) platform::LogError("More than 99 items here; the rest stay in the stock");
      full = true;
      continue;
    }
    items.iStockID[Row(++sceneObjects.no_items)] = s;
  }
  items.iCarrier[0] = items.iRider[0] = 0;
  for (int n = 1; n <= sceneObjects.no_items; ++n) ShowItem(n);
  // Needs its own pass: ShowItem zeroes iStacked, and a base may have a later row than the item on
  // it.
  for (int n = 1; n <= sceneObjects.no_items && n <= kMostItems; ++n) {
    const int s = items.iStockID[Row(n)];
    const int base = StockSlot(k.stock_iStacked[Row(s)]);
    if (base == 0) continue;
    items.iStacked[Row(n)] = FindItem(base);
    // The base may have been left out, for example for an unknown type, so the stock link is
    // dropped too.
    if (items.iStacked[Row(n)] == 0) k.stock_iStacked[Row(s)] = 0;
  }
}

int FindItem(int stockID) {
  for (int n = 1; n <= sceneObjects.no_items && n <= kMostItems; ++n)
    if (items.iStockID[Row(n)] == stockID) return n;
  return 0;
}

void PreserveItem(int n) {
  if (!SceneItemRow(n)) return;
  const std::size_t i = Row(n);
  const int s = items.iStockID[i];
  if (s < 1 || s > itemStock.iStock) return;
  ItemStock& k = itemStock;
  const std::size_t r = Row(s);
  k.stock_iType[r] = items.iType[i];
  k.stock_iX[r] = items.iX[i];
  k.stock_iY[r] = items.iY[i];
  const int base = items.iStacked[i];
  // Turns the scene row of the base back into its stock slot. Without a base in the scene the link
  // is 0, and iGround then replaces the iY written above.
  k.stock_iStacked[r] = SceneItemRow(base) ? items.iStockID[Row(base)] : 0;
  if (!SceneItemRow(base)) k.stock_iY[r] = items.iGround[i];
  k.stock_iDir[r] = items.iDir[i];
  k.stock_iBroken[r] = items.iBroken[i];
  k.stock_iFire[r] = items.iFire[i];
}

void RemoveItemSprites() {
  for (int n = 1; n <= sceneObjects.no_items && n <= kMostItems; ++n) {
    // A reference to the stored pointer, so setting it to null clears the row itself. It is
    // detached from its parent first, while the pointer is still known.
    platform::Clip*& sprite = items.iSprite[Row(n)];
    if (sprite != nullptr && sprite->Parent() != nullptr) sprite->Parent()->RemoveChild(sprite);
    sprite = nullptr;
    // The draw entry stays but loses its sprite. no_items is untouched, so the rows can still be
    // looked up.
    SetEntitySprite(items.iLogID[Row(n)], nullptr);
  }
}
