#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "platform/store.h"
#include "world/locations.h"

namespace {

// One stored column of a stock: an array indexed by stock slot from 1.
struct StockColumn {
  const char* key;
  std::vector<double>* rows;
  StoredRange range = {};  // what each slot may hold
};

constexpr StoredRange kLocation = {0, no_locations};
constexpr StoredRange kFacing = {-1, 1};
constexpr StoredRange kTint = {0, 4, kKeepOutside, false};  // as a costume's tint may be

// The item stock's columns in the order they are read and written. A link to a slot is checked
// again once the stock is whole.
const StockColumn kItemColumns[] = {
    {"iType", &itemStock.stock_iType, {0, no_itemtypes}},
    {"iColour", &itemStock.stock_iColour, {0, 5}},
    {"iLocation", &itemStock.stock_iLocation, kLocation},
    {"iX", &itemStock.stock_iX, kStoredPlace},
    {"iY", &itemStock.stock_iY, kStoredPlace},
    {"iOrigin", &itemStock.stock_iOrigin, kLocation},
    {"iOriginX", &itemStock.stock_iOriginX, kStoredPlace},
    {"iOriginY", &itemStock.stock_iOriginY, kStoredPlace},
    {"iDir", &itemStock.stock_iDir, kFacing},
    {"iStacked", &itemStock.stock_iStacked, {0, kItemStockLimit}},
    {"iBroken", &itemStock.stock_iBroken, {0, 1}},
    {"iFire", &itemStock.stock_iFire, kStoredTimer},
};

const StockColumn kWeaponColumns[] = {
    {"weapType", &weaponStock.stock_weapType, {0, no_weaptypes}},
    {"weapR", &weaponStock.stock_weapR, kTint},
    {"weapG", &weaponStock.stock_weapG, kTint},
    {"weapB", &weaponStock.stock_weapB, kTint},
    {"weapLocation", &weaponStock.stock_weapLocation, kLocation},
    {"weapOrigin", &weaponStock.stock_weapOrigin, kLocation},
    {"weapX", &weaponStock.stock_weapX, kStoredPlace},
    {"weapY", &weaponStock.stock_weapY, kStoredPlace},
    {"weapDir", &weaponStock.stock_weapDir, kFacing},
    {"weapStacked", &weaponStock.stock_weapStacked, {-1, kItemStockLimit}},
    {"weapHolder", &weaponStock.stock_weapHolder, {0, no_chars}},
    {"weapWear", &weaponStock.stock_weapWear, {0, no_limbs}},  // a limb, 0 in the hand
    {"weapBag", &weaponStock.stock_weapBag, {0, kWeaponStockLimit}},
    {"weapFire", &weaponStock.stock_weapFire, kStoredTimer},
};

void ReadColumns(platform::Store& store, const StockColumn* columns, std::size_t count,
                 int lastRow) {
  for (std::size_t k = 0; k < count; ++k) {
    const StockColumn& column = columns[k];
    // An absent array is made here so that a later save can set its elements; one of another
    // kind is left for the next save to replace rather than thrown away on a read.
    if (!store.Has(column.key)) store.EnsureTable(column.key);
    const platform::StoreValue* stored = store.GetTable(column.key);
    if (stored == nullptr) continue;
    std::vector<double>& rows = *column.rows;
    for (int row = 1; row <= lastRow && row < static_cast<int>(rows.size()); ++row) {
      const std::optional<double> element = stored->NumberAt(row);
      if (!element) continue;
      if (StoredInRange(*element, column.range)) {
        rows[static_cast<std::size_t>(row)] = *element;
      } else if (const std::optional<double> held = HoldStoredNumber(
                     store.name(), std::string(column.key) + " " + std::to_string(row), *element,
                     column.range)) {
        rows[static_cast<std::size_t>(row)] = *held;
      }
    }
  }
}

void WriteColumns(platform::Store& store, const StockColumn* columns, std::size_t count,
                  int lastRow) {
  for (std::size_t k = 0; k < count; ++k) {
    const StockColumn& column = columns[k];
    platform::StoreValue& stored = store.EnsureTable(column.key);
    const std::vector<double>& rows = *column.rows;
    for (int row = 1; row <= lastRow && row < static_cast<int>(rows.size()); ++row)
      stored.SetAt(row, platform::StoreValue::Number(rows[static_cast<std::size_t>(row)]));
  }
}

// Takes the stored count into `count` when the store has one; false (logged) when it is out of
// range, and then the stock in memory is kept whole.
bool TakeCount(platform::Store& store, const char* key, int limit, int& count) {
  const std::optional<double> stored = store.GetNumber(key);
  if (!stored) return true;
  const int n = ToWhole(*stored);
  if (n < 0 || n > limit) {
    platform::LogError("Store " + store.name() + ": " + key + " " + std::to_string(n) +
                       " is out of range; the stock in memory is kept");
    return false;
  }
  count = n;
  return true;
}

// A slot whose links name slots that do not exist would send later lookups astray: they are cut.
void ClearBrokenItemLinks() {
  ItemStock& k = itemStock;
  for (int s = 1; s <= k.iStock; ++s) {
    double& stacked = k.stock_iStacked[static_cast<std::size_t>(s)];
    const int base = ToWhole(stacked);
    if (base != 0 && (base < 1 || base > k.iStock || base == s)) stacked = 0;
  }
}

void ClearBrokenPropLinks() {
  WeaponStock& k = weaponStock;
  for (int s = 1; s <= k.weapStock; ++s) {
    const std::size_t r = static_cast<std::size_t>(s);
    const int bag = ToWhole(k.stock_weapBag[r]);
    if (bag != 0 && (bag < 1 || bag > k.weapStock || bag == s)) k.stock_weapBag[r] = 0;
    const int table = ToWhole(k.stock_weapStacked[r]);
    if (table > itemStock.iStock || table < -1) k.stock_weapStacked[r] = 0;
  }
}

// One stock's load: its count (kept whole when out of range), its sizing, its columns.
template <std::size_t N>
bool LoadStock(const char* name, const char* countKey, int limit, int& count, void (*size)(int),
               const StockColumn (&columns)[N]) {
  platform::Store& store = platform::OpenStore(StoreForLoad(name));
  if (!TakeCount(store, countKey, limit, count)) return false;
  size(count);
  ReadColumns(store, columns, N, count);
  return true;
}

template <std::size_t N>
bool SaveStock(const char* name, const char* countKey, int count, const StockColumn (&columns)[N]) {
  platform::Store& store = platform::OpenStore(StoreForSave(name));
  store.SetNumber(countKey, count);
  WriteColumns(store, columns, N, count);
  return store.Flush();
}

}  // namespace

void LoadItemStock() {
  platform::Log("Loading item stock");
  if (LoadStock("Items", "iStock", kItemStockLimit, itemStock.iStock, SizeItemStock, kItemColumns))
    ClearBrokenItemLinks();
}

bool SaveItemStock() {
  platform::Log("Saving item stock");
  return SaveStock("Items", "iStock", itemStock.iStock, kItemColumns);
}

void LoadWeaponStock() {
  platform::Log("Loading weapon stock");
  if (LoadStock("Weapons", "weapStock", kWeaponStockLimit, weaponStock.weapStock, SizeWeaponStock,
                kWeaponColumns))
    ClearBrokenPropLinks();
}

bool SaveWeaponStock() {
  platform::Log("Saving weapon stock");
  return SaveStock("Weapons", "weapStock", weaponStock.weapStock, kWeaponColumns);
}
