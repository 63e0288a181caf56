#include "objects/stocks.h"

#include <cstddef>

// Stand-in: no item types exist yet, so the item stock stays empty.
void LayoutItems() {}

// Stand-in: no prop types exist yet, so the prop stock stays empty.
void LayoutWeapons() {}

// Stand-in: with an empty prop stock there is nothing to hand out.
void AssignWeapons(int /*props*/) {}

void ReleaseProp(int prop) {
  if (prop < 1 || prop > weaponStock.weapStock) return;
  const auto row = static_cast<std::size_t>(prop);
  if (row < weaponStock.stock_weapHolder.size()) weaponStock.stock_weapHolder[row] = 0;
}
