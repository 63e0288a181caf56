/*
 * Turns item numbers into table rows that are in range, with type 0 as the fallback, and lets
 * FindSeat make every check before it links person and item, so a refusal leaves both untouched.
 */
#include "objects/item_platforms_standin.h"

#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "objects/scene_items_standin.h"

bool SceneItemRow(int item) {
  return item >= 1 && item <= sceneObjects.no_items && item <= kMostItems;
}

int ItemTypeRow(int item) {
  if (!SceneItemRow(item)) return 0;
  const int type = items.iType[static_cast<std::size_t>(item)];
  return type >= 1 && type < kItemTypeRows ? type : 0;
}

void FindSeat(int person, int item) {
  if (person < 1 || person > kMaxPlays || !SceneItemRow(item)) return;
  const auto n = static_cast<std::size_t>(person), i = static_cast<std::size_t>(item);
  const int anim = players.pAnim[n];
  if (anim != 0 && anim != 10) return;
  // Also refuses -1, so nobody sits down on an item meant for lying.
  if (items.iSeat[static_cast<std::size_t>(ItemTypeRow(item))] <= 0) return;
  if (items.iBroken[i] != 0 || items.iCarrier[i] != 0 || items.iRider[i] != 0) return;
  ChangeAnim(person, 4);
  players.pSeat[n] = item;
  items.iRider[i] = person;
  players.pPlatform[n] = 0;
}
