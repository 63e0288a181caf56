/*
 * Fills and maintains the world's stock of props, kept as parallel columns in which a prop's id is
 * its row and row 0 means none. LayoutWeapons restarts the count and appends each location's props
 * through GenerateWeapon, which settles type, place, tint and table. AssignWeapons gives unclaimed
 * props to characters, and ReplenishConsumables remakes used-up ones in their own rows. Items must
 * be stocked before props, because the table searches run over the item stock. The small functions
 * at the end guard single slots: a bad id reads as 0 or empty and is not written.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "world/locations.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kSchoolYard = 7, kHospital = 11, kOffice = 20, kForest = 31, kBeach = 32, kBar = 37,
              kStore = 38;
constexpr int kPayPhonePlaces[] = {10, 11, 12, 14, 20, 25, 37, 40};
// Redraws of a random type before the first unbanned one is taken as it is.
constexpr int kTypeDraws = 1000;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool Slot(int s) { return s >= 1 && s <= weaponStock.weapStock; }

double At(const std::vector<double>& column, int s) {
  return s >= 0 && Row(s) < column.size() ? column[Row(s)] : 0;
}

int TypeOf(int s) { return Slot(s) ? WeaponTypeOf(weaponStock.stock_weapType[Row(s)]) : 0; }

// Takes the next free row and returns its id, so callers can adjust the new prop. A type of 0 asks
// for a random type and an area of 0 for a random location.
int Append(int type, int area) {
  const int s = weaponStock.weapStock + 1;
  GenerateWeapon(s, type, area);
  return s;
}

void AppendAll(std::initializer_list<int> types, int area) {
  for (int type : types) Append(type, area);
}

void AppendRandom(int count, int area) {
  for (int k = 0; k < count; ++k) Append(0, area);
}

void AppendRange(int first, int last, int area) {
  for (int type = first; type <= last; ++type) Append(type, area);
}

void SetTint(int s, double r, double g, double b) {
  weaponStock.stock_weapR[Row(s)] = r;
  weaponStock.stock_weapG[Row(s)] = g;
  weaponStock.stock_weapB[Row(s)] = b;
}

void TintByType(int s, int type) {
  // Plain white goes in first, so a row that is remade does not keep the tint of the prop it held
  // before.
  SetTint(s, 1, 1, 1);
  if (type == kPropSteelChair && Rnd(0, 2) == 0) SetTint(s, 0.35, 0.3, 0.25);
  if (type == kPropBook) {
    static constexpr double kBooks[8][3] = {{0.5, 0.5, 0.5},   {1, 1.25, 1.5},   {1.25, 1, 1.5},
                                            {1.8, 1.6, 0.3},   {0.5, 1.5, 1.25}, {0.7, 1.2, 0.7},
                                            {1.5, 0.25, 0.25}, {2, 1, 0.5}};
    const double* t = kBooks[Rnd(0, 7)];
    SetTint(s, t[0], t[1], t[2]);
  }
  if (type == kPropBackpack) {
    double r = RndDec(0.5, 1.5), g = RndDec(0.5, 1.5), b = RndDec(0.5, 1.5);
    // The draws run in order and later ones override: the second also lowers green, and the last,
    // one in four, replaces all three values.
    if (Rnd(0, 2) == 0) b = 0.5;
    if (Rnd(0, 2) == 0) g = b = 0.5;
    if (Rnd(0, 3) == 0) r = 0.5, g = 0.4, b = 0.3;
    SetTint(s, r, g, b);
  }
  if (type == kPropLaserSword) {
    const int k = Rnd(1, 3);
    if (k == 1) SetTint(s, 1.25, 0.25, 0.25);
    if (k == 2) SetTint(s, 0.5, 1.25, 0.5);
    if (k == 3) SetTint(s, 0.5, 0.75, 1.25);
  }
  if (type == kPropSkateboard && Rnd(0, 1) == 0) {
    const double r = RndOr(1, RndDec(0.5, 1.5));
    const double g = RndOr(1, RndDec(0.5, 1.5));
    const double b = RndOr(1, RndDec(0.5, 1.5));
    SetTint(s, r, g, b);
  }
}

// The prop lies on the last item of the type in the location; with none it stays where it is.
void LayOnLastTable(int s, int area, int itemType) {
  // Searches from the end, so the first match is the last such item. The value stored is the
  // item's stock id, which must therefore stay the same.
  for (int i = itemStock.iStock; i >= 1; --i) {
    if (ToWhole(itemStock.stock_iLocation[Row(i)]) == area &&
        ItemTypeOf(itemStock.stock_iType[Row(i)]) == itemType) {
      weaponStock.stock_weapStacked[Row(s)] = i;
      return;
    }
  }
}

bool Dinnerware(int type) {
  return type == kPropWater || type == kPropBeer || type == kPropFork || type == kPropKnife ||
         (type >= kPropFirstFood && type <= kPropLastSnack) ||
         (type >= kPropFirstFruit && type <= kPropLastFruit);
}

}  // namespace

void SizeWeaponStock(int count) {
  // One more than the count, for the unused row 0: 5 props need 6 entries. Columns only grow, so
  // existing rows keep their values and new ones start at 0.
  const std::size_t size = Row(count > 0 ? count : 0) + 1;
  WeaponStock& k = weaponStock;
  for (std::vector<double>* column :
       {&k.stock_weapType, &k.stock_weapR, &k.stock_weapG, &k.stock_weapB, &k.stock_weapLocation,
        &k.stock_weapOrigin, &k.stock_weapX, &k.stock_weapY, &k.stock_weapDir, &k.stock_weapStacked,
        &k.stock_weapHolder, &k.stock_weapWear, &k.stock_weapBag, &k.stock_weapFire})
    if (column->size() < size) column->resize(size, 0);
}

// Makes or remakes the prop in one row. An id out of range changes nothing, and one beyond the
// count raises the count to it. Holder, bag and table links are cleared on the prop's side only,
// so a character still pointing at the row is not updated.
void GenerateWeapon(int id, int specificType, int area) {
  if (id < 1 || id > kWeaponStockLimit) return;
  SizeWeaponStock(id);
  if (weaponStock.weapStock < id) weaponStock.weapStock = id;
  WeaponStock& k = weaponStock;
  const std::size_t r = Row(id);
  const int location = area > 0 ? area : RandomLocation(0);
  k.stock_weapLocation[r] = location;
  // The origin remembers where the prop was made; ReplenishConsumables reads it to decide where a
  // used-up one comes back.
  k.stock_weapOrigin[r] = location;
  int type = specificType;
  if (type <= 0) {
    // A bound on the redraw: the table bans no type, but a banned-out table must still end.
    for (int draw = 0; draw < kTypeDraws; ++draw) {
      type = Rnd(1, no_weaptypes);
      if (weapTypes.weapBanned[Row(type)] <= 0) break;
    }
    // A random draw never leaves a pay phone, which needs a mounting that only LayoutWeapons gives
    // it.
    if (type == kPropPayPhone) type = kPropMobilePhone;
  }
  k.stock_weapType[r] = type;
  GetSpawnCords(id, kSpawnProp, location);
  k.stock_weapDir[r] = RndOr(1, -1);
  k.stock_weapStacked[r] = 0;
  k.stock_weapFire[r] = 0;
  k.stock_weapHolder[r] = 0;
  k.stock_weapWear[r] = 0;
  k.stock_weapBag[r] = 0;
  TintByType(id, WeaponTypeOf(type));
  // Table tops in the location may take it; a later one that succeeds wins.
  for (int i = 1; i <= itemStock.iStock; ++i) {
    if (ToWhole(itemStock.stock_iLocation[Row(i)]) != location) continue;
    const int itemType = ItemTypeOf(itemStock.stock_iType[Row(i)]);
    const int top = itemTypes.iTableTop[Row(itemType)];
    if (top <= 0) continue;
    // A cue on a snooker table gets a bound of 0 and always lies there. Otherwise a table top
    // value of 1 gives one chance in six and a value of 2 one in eleven.
    const int chance = type == kPropSnookerCue && itemType == kSnookerTable ? 0 : 5;
    if (Rnd(0, chance * top) == 0) k.stock_weapStacked[r] = i;
  }
}

void StockSnookerCues(int area) {
  // GenerateWeapon may already have put the cue on an earlier snooker table; this moves both cues
  // to the location's last one.
  for (int k = 0; k < 2; ++k) LayOnLastTable(Append(kPropSnookerCue, area), area, kSnookerTable);
}

void LayoutWeapons() {
  // Resetting the count is enough: GenerateWeapon rewrites each row as it is used again.
  weaponStock.weapStock = 0;
  for (int l = 1; l <= 40; ++l) {
    bool payPhone = false;
    for (int p : kPayPhonePlaces) payPhone = payPhone || p == l;
    // An active location without a pay phone gets a mobile phone in one draw of five.
    if (ActiveArea(l) > 0 && !payPhone && Rnd(0, 4) == 0) Append(kPropMobilePhone, l);
  }
  // A table link of -1 marks a prop mounted on the wall: PropStockMounted reports it and
  // AssignWeapon passes it over. Append may grow the column, and the index is applied only after
  // it has returned.
  for (int l : kPayPhonePlaces) weaponStock.stock_weapStacked[Row(Append(kPropPayPhone, l))] = -1;

  Append(62, 1), AppendRandom(3, 1);
  AppendAll({21, 21, 21, 21, 31, 34, 51, 51}, 2);
  AppendAll({50, 50, 36, 30, 37, 49, 28, 24, 25}, 3);
  AppendAll({30, 37}, 4), AppendRandom(3, 4);
  AppendAll({50, 50, 50, 50}, 5), AppendRandom(3, 5);
  const double yardHorizon = locations.mapHorizon[Row(kSchoolYard)];
  for (int type : {1, 2, 7, 9, 10, 12, 13, 14, 15}) {
    const int s = Append(type, kSchoolYard);
    // These replace the spawn point GenerateWeapon chose and scatter the props over the yard, from
    // its horizon down to 485.
    weaponStock.stock_weapX[Row(s)] = Rnd(380, 1300);
    weaponStock.stock_weapY[Row(s)] = Rnd(yardHorizon, 485);
  }
  AppendAll({49, 62}, kSchoolYard);
  for (int type = 41; type <= 47; ++type)
    if (Rnd(0, 2) > 0) Append(type, kCafeteria);
  for (int type = 66; type <= 75; ++type)
    if (Rnd(0, 2) > 0) Append(type, kCafeteria);
  AppendAll({8, 8, 48, 16, 17, 17, 17, 18, 18, 32}, kCafeteria);
  // Must follow the cafeteria's own props, since it lays out those already in stock. Random props
  // added further down are not put on the dinner tables by it.
  LayoutDinner();
  AppendRandom(3, 10);
  AppendAll({29, 29, 43, 44, 45, 70, 8, 22, 27, 50, 54}, kHospital);
  Append(23, 12), AppendRandom(3, 12);
  AppendRandom(4, 13);
  AppendRange(41, 50, 14);
  AppendAll({3, 3, 3, 3, 15, 23, 49, 26, 21}, 14);
  AppendAll({26, 36, 30, 37, 49, 28, 27, 24, 25}, 15);
  AppendAll({8, 15, 18, 22, 23, 36, 38, 38, 55, 56}, 17);
  AppendAll({34, 58, 59, 60, 61, 54, 65}, 18);
  AppendAll({34, 58, 59, 60, 61, 54, 65}, 19);
  StockSnookerCues(kOffice);
  AppendAll({31, 34, 21, 30, 37}, kOffice);
  AppendAll({57, 58, 28, 39, 55, 63, 63}, 21);
  AppendAll({28, 33, 39, 64, 57, 58, 55, 63, 63}, 22);
  AppendAll({49, 24, 25, 66, 74}, 23), AppendRandom(2, 23);
  AppendAll({49, 24, 25, 52, 53}, 24), AppendRandom(2, 24);
  AppendRandom(8, 25);
  Append(62, 26), AppendRandom(3, 26);
  // The two locations have neighbouring numbers, so the draw sends each prop to one or the other.
  for (int type : {1, 2, 7, 9, 10, 12, 13, 14}) Append(type, Rnd(kForest, kBeach));
  Append(15, kBeach);
  Append(62, 28), AppendRandom(3, 28);
  Append(62, 29), AppendRandom(3, 29);
  Append(53, kForest);
  Append(52, kBeach);
  StockSnookerCues(kBar);
  for (int k = 0; k < 4; ++k) AppendAll({3, 16}, kBar);
  AppendAll({8, 8, 48, 48, 30, 37, 4, 6}, kBar);
  AppendAll({3, 16, 8}, kStore), AppendRange(41, 48, kStore), AppendAll({50, 30, 37}, kStore);
  AppendAll({24, 25, 52, 69}, 39), AppendRandom(3, 39);
  AppendAll({21, 34, 30, 37, 50}, 40);
  // Half as many props as the population setting, rounded down, with both type and location left
  // to chance: 75 gives 37.
  for (int k = 0; k < opt.optPopulation / 2; ++k) Append(0, 0);
  platform::Log("Stocked " + std::to_string(weaponStock.weapStock) + " props");
}

void AssignWeapons(int props) {
  platform::Log("Assigning weapons to characters...");
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t r = Row(c);
    if (roster.charHolding[r] != 0 || roster.charLocation[r] <= 0 || roster.charDead[r] != 0)
      continue;
    // With props set, only characters in costume 2 who have a prop of their own are served, and
    // with exactly that type. Otherwise every character passing the test above may get anything.
    if (props > 0) {
      if (ToWhole(roster.charCostume[r]) == 2 && roster.charProp[r] > 0)
        AssignWeapon(c, ToWhole(roster.charProp[r]));
    } else {
      AssignWeapon(c, 0);
    }
  }
}

void AssignWeapon(int char_, int specify) {
  if (char_ < 1 || char_ > no_chars) return;
  const std::size_t c = Row(char_);
  WeaponStock& k = weaponStock;
  // The search ends once the hand is full. A prop worn as a bag leaves the hand empty, so the same
  // call can go on to find a second one.
  for (int s = 1; s <= k.weapStock && roster.charHolding[c] == 0; ++s) {
    const std::size_t r = Row(s);
    if (k.stock_weapHolder[r] != 0 || k.stock_weapBag[r] != 0 || k.stock_weapStacked[r] < 0)
      continue;
    const int type = TypeOf(s);
    // The bound grows with the stock, so a larger stock does not arm everybody. With 100 free
    // props each has one chance in 201, and about two characters in five end up with something in
    // hand.
    int chance = 2 * k.weapStock;
    if (specify > 0) {
      if (type != specify) continue;
      // For a wanted type the costume sets the bound: costume 2 gives 0 and a certain match, 1
      // gives one chance in two and 0 one in three.
      chance = 2 - ToWhole(roster.charCostume[c]);
    }
    if (Rnd(0, chance) != 0) continue;
    platform::Log("Weapon '" + weapTypes.weapName[Row(type)] + "' assigned to " +
                  roster.charName[c][2]);
    if ((type == kPropBackpack || type == kPropJetpack) && roster.charBag[c] == 0 && Rnd(0, 1) == 0)
      roster.charBag[c] = s;
    else
      roster.charHolding[c] = s;
    k.stock_weapHolder[r] = char_;
  }
}

void ReplenishConsumables() {
  WeaponStock& k = weaponStock;
  for (int s = 1; s <= k.weapStock; ++s) {
    const std::size_t r = Row(s);
    // A height below 0 marks a prop that is used up; all others are left alone.
    if (k.stock_weapY[r] >= 0) continue;
    const int origin = ToWhole(k.stock_weapOrigin[r]);
    const bool home =
        origin == kCafeteria || origin == kHospital || origin == kBar || origin == kStore;
    // The type stays. Props from the four places named return there, while the others get a random
    // location, which also becomes their new origin.
    GenerateWeapon(s, TypeOf(s), home ? origin : 0);
  }
}

void LayoutDinner() {
  platform::Log("Laying out dinner tables");
  std::vector<int> tables;
  ItemStock& items = itemStock;
  for (int s = 1; s <= items.iStock && tables.size() < 9; ++s) {
    if (ToWhole(items.stock_iLocation[Row(s)]) != kCafeteria) continue;
    if (ItemTypeOf(items.stock_iType[Row(s)]) != kTable) continue;
    const int n = static_cast<int>(tables.size());
    // Up to nine tables fill three rows of three. The fifth has n = 4 and goes to x 400, y 310.
    const double x = 200 + 200 * (n % 3), y = 255 + 55 * (n / 3);
    items.stock_iX[Row(s)] = x;
    items.stock_iY[Row(s)] = y;
    ResetItem(s);
    tables.push_back(s);
    // The chair of a table is the next slot; the last slot has none.
    if (s < items.iStock && ItemTypeOf(items.stock_iType[Row(s + 1)]) == kFoldChair) {
      const double cx = x + Rnd(-50, 50);
      items.stock_iX[Row(s + 1)] = cx;
      items.stock_iY[Row(s + 1)] = y - Rnd(15, 25);
      // The chair faces its table: one placed to the right of it looks left.
      items.stock_iDir[Row(s + 1)] = cx > x ? -1 : 1;
      ResetItem(s + 1);
    }
  }
  platform::Log("Placing food on tables");
  if (tables.empty()) return;
  WeaponStock& k = weaponStock;
  for (int s = 1; s <= k.weapStock; ++s) {
    const std::size_t r = Row(s);
    if (ToWhole(k.stock_weapLocation[r]) != kCafeteria || k.stock_weapHolder[r] != 0) continue;
    // Three in four of the loose food, drink and cutlery props go on a dinner table; the rest keep
    // the place GenerateWeapon gave them.
    if (!Dinnerware(TypeOf(s)) || Rnd(0, 3) <= 0) continue;
    // The draw runs from 1 to the number of tables, hence the 1 taken off for the index. Several
    // props may share a table.
    k.stock_weapStacked[r] = tables[Row(Rnd(1, static_cast<double>(tables.size())) - 1)];
  }
}

// Clears only the prop's side of the link; the character's charHolding or charBag has to be
// cleared by the caller.
void ReleaseProp(int prop) {
  if (Slot(prop)) weaponStock.stock_weapHolder[Row(prop)] = 0;
}

// Reads and writes of single slots for the world's rules.

int PropStockCount() { return weaponStock.weapStock; }
int PropStockType(int prop) { return TypeOf(prop); }
int StockPropType(int prop) { return TypeOf(prop); }
int PropStockBag(int prop) { return Slot(prop) ? ToWhole(At(weaponStock.stock_weapBag, prop)) : 0; }

int PropStockHolder(int prop) {
  return Slot(prop) ? ToWhole(At(weaponStock.stock_weapHolder, prop)) : 0;
}

bool PropStockMounted(int prop) {
  return Slot(prop) && At(weaponStock.stock_weapStacked, prop) < 0;
}

void SetPropStockHolder(int prop, int char_) {
  if (Slot(prop)) weaponStock.stock_weapHolder[Row(prop)] = char_;
}

void PlacePropStock(int prop, int location, double x, double y) {
  if (!Slot(prop)) return;
  weaponStock.stock_weapLocation[Row(prop)] = location;
  SetPropStockPoint(prop, x, y);
}

void SetPropStockPoint(int prop, double x, double y) {
  if (!Slot(prop)) return;
  weaponStock.stock_weapX[Row(prop)] = x;
  weaponStock.stock_weapY[Row(prop)] = y;
}

double PropTypeWidth(int type) {
  return type >= 1 && type <= no_weaptypes ? weapTypes.weapWidth[Row(type)] : 0;
}

std::string PropTypeName(int type) {
  return type >= 1 && type <= no_weaptypes ? weapTypes.weapName[Row(type)] : "";
}
