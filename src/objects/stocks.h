// The city's stocks of items and props between scenes: laying them out afresh and handing props
// to characters.
#pragma once

#include <vector>

// The prop stock, rows 1..weapStock (row 0 unused).
struct WeaponStock {
  int weapStock = 0;                           // props in the stock
  std::vector<double> stock_weapHolder = {0};  // character holding the prop, 0 none
};
static_assert(sizeof(WeaponStock) < 1 << 20, "reset on the stack: keep it small");

inline WeaponStock weaponStock;

// Lays out the city's item stock afresh, location by location.
void LayoutItems();
// Lays out the city's prop stock afresh.
void LayoutWeapons();
// Hands free props to characters with empty hands: props above 0 their signature type (to those
// in their super identity), 0 any prop at random.
void AssignWeapons(int props);
// The stock prop is let go: it stays where it is, without a holder.
void ReleaseProp(int prop);

// The "Items" and "Weapons" stores (their "Time_" copies under the time-machine rule). A load
// keeps what the store lacks; saves answer whether the store reached the disk.
void LoadItemStock();
bool SaveItemStock();
void LoadWeaponStock();
bool SaveWeaponStock();

// More props than any city lays out; a stored count beyond it is damage and is not taken.
inline constexpr int kWeaponStockLimit = 100000;
