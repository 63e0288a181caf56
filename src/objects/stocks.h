// The city's stocks of items and props between scenes: every item and prop of the city, where it
// is, how it faces, whether it is broken, burning, stacked, held or bagged; laying them out for a
// new world, the classroom's and the cafeteria's daily lay-outs, handing props to characters, and
// the stores that keep them.
#pragma once

#include <string>
#include <vector>

// The item stock, slots 1..iStock (slot 0 unused). Slots are never freed during play.
struct ItemStock {
  int iStock = 0;
  std::vector<double> stock_iType = {0};      // item type row
  std::vector<double> stock_iColour = {0};    // 0 none, 1-5 a tint (folding chairs show it)
  std::vector<double> stock_iLocation = {0};  // where it is
  std::vector<double> stock_iX = {0};         // scene units
  std::vector<double> stock_iY = {0};         // ground line; a stacked item's own base height
  std::vector<double> stock_iDir = {0};       // 1 right, -1 left
  std::vector<double> stock_iBroken = {0};    // 1 broken
  std::vector<double> stock_iStacked = {0};   // slot of the item it stands on, 0 none
  std::vector<double> stock_iFire = {0};      // ticks of fire left
  std::vector<double> stock_iOrigin = {0};    // home location
  std::vector<double> stock_iOriginX = {0};   // home spot
  std::vector<double> stock_iOriginY = {0};
};
static_assert(sizeof(ItemStock) < 1 << 20, "reset on the stack: keep it small");

inline ItemStock itemStock;

// The prop stock, slots 1..weapStock (slot 0 unused).
struct WeaponStock {
  int weapStock = 0;
  std::vector<double> stock_weapType = {0};
  std::vector<double> stock_weapR = {0};  // tint multipliers, 1 untinted
  std::vector<double> stock_weapG = {0};
  std::vector<double> stock_weapB = {0};
  std::vector<double> stock_weapLocation = {0};
  std::vector<double> stock_weapOrigin = {0};  // where it was last generated
  std::vector<double> stock_weapX = {0};
  std::vector<double> stock_weapY = {0};  // depth; a height when on an item or a wall; <0 removed
  std::vector<double> stock_weapDir = {0};
  std::vector<double> stock_weapStacked = {0};  // item slot it lies on, -1 on the wall, 0 none
  std::vector<double> stock_weapHolder = {0};   // character holding or carrying it, 0 none
  std::vector<double> stock_weapWear = {0};     // limb it is worn on, 0 in the hand
  std::vector<double> stock_weapBag = {0};      // slot of the bag it lies in, 0 none
  std::vector<double> stock_weapFire = {0};     // ticks of fire left
};
static_assert(sizeof(WeaponStock) < 1 << 20, "reset on the stack: keep it small");

inline WeaponStock weaponStock;

// More slots than any city lays out; a stored count beyond them is damage and is not taken.
inline constexpr int kItemStockLimit = 10000;
inline constexpr int kWeaponStockLimit = 100000;

// Every column holds rows 0..count (new rows 0); rows beyond the count are kept.
void SizeItemStock(int count);
void SizeWeaponStock(int count);
// Both stocks sized to the counts in force.
void SizeStocks();

// Items: a new world's lay-out, one new item, the classroom's rows, a reset to whole and home.
void GenerateItem(int id, int specificType, int area);
void LayoutItems();
void LayoutClassroom(int room);
void ResetItem(int slot);
// The classroom's re-roll: its folding chairs take the seat colour; its desks and computer desks
// become computer desks facing left or right with even odds.
void RefitClassroomStock(int room, double seatColour);

// Props: a new world's lay-out, one new prop, handing out, the lunch-hour refresh and dinner.
void GenerateWeapon(int id, int specificType, int area);
void LayoutWeapons();
void AssignWeapons(int props);
void AssignWeapon(int char_, int specify);
void ReplenishConsumables();
void LayoutDinner();
void StockSnookerCues(int area);
// The stock prop is let go: it stays where it is, without a holder.
void ReleaseProp(int prop);

// The "Items" and "Weapons" stores (their "Time_" copies under the time-machine rule). A load
// keeps what the store lacks; saves answer whether the store reached the disk.
void LoadItemStock();
bool SaveItemStock();
void LoadWeaponStock();
bool SaveWeaponStock();

// Reads of the stocks for the world's rules; unknown slots read as 0 and are never written.
int ItemStockType(int item);
void PlaceItemStock(int item, int location, double x, double y);
void SetItemStockPoint(int item, double x, double y);
int PropStockCount();
int PropStockType(int prop);
int PropStockBag(int prop);
int PropStockHolder(int prop);
bool PropStockMounted(int prop);  // a wall pay phone, which nobody takes along
void SetPropStockHolder(int prop, int char_);
void PlacePropStock(int prop, int location, double x, double y);
void SetPropStockPoint(int prop, double x, double y);
// The type of a prop stock slot, 0 unknown.
int StockPropType(int prop);
// Type columns: an unknown type reads as 0 (or "").
double PropTypeWidth(int type);
double ItemTypeWidth(int type);
int ItemTypeSeat(int type);  // 1 chair, 2 vehicle, -1 to lie on, 0 none
std::string PropTypeName(int type);
