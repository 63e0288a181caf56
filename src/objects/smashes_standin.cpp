/*
 * Starts the wobble of the item underfoot and zeroes a person's hit-once flags, each after a check
 * of the person row.
 */
#include "objects/smashes_standin.h"

#include <algorithm>

#include "bodies/player.h"
#include "objects/scene_items.h"

void FindSmashes(int /*person*/, int /*level*/, int /*land*/) {}

void ShakePlatform(int person, int /*hurt*/) {
  if (!ValidPersonRow(person, "ShakePlatform")) return;
  // An item is stored as its number plus 100, so 103 names item 3.
  const int item = players.pPlatform[static_cast<size_t>(person)] - 100;
  if (!SceneItemRow(item)) return;
  const size_t i = static_cast<size_t>(item);
  if (items.iAnimTim[i] == 0) items.iAnim[i] = 1;
}

void ResetStings(int person) {
  if (!ValidPersonRow(person, "ResetStings")) return;
  const size_t n = static_cast<size_t>(person);
  players.pMultiSting[n].fill(0);
  std::fill(players.pItemSting[n].begin(), players.pItemSting[n].end(), 0);
  std::fill(players.pWeapSting[n].begin(), players.pWeapSting[n].end(), 0);
}
