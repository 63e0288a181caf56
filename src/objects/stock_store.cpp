#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/stores.h"
#include "core/whole_number.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "platform/store.h"

namespace {

// One stored column of a stock: an array indexed by stock slot from 1.
struct StockColumn {
  const char* key;
  std::vector<double>* rows;
};

// The item stock's columns in the order they are read and written.
const StockColumn kItemColumns[] = {
    {"iType", &itemStock.stock_iType},
    {"iColour", &itemStock.stock_iColour},
    {"iLocation", &itemStock.stock_iLocation},
    {"iX", &itemStock.stock_iX},
    {"iY", &itemStock.stock_iY},
    {"iOrigin", &itemStock.stock_iOrigin},
    {"iOriginX", &itemStock.stock_iOriginX},
    {"iOriginY", &itemStock.stock_iOriginY},
    {"iDir", &itemStock.stock_iDir},
    {"iStacked", &itemStock.stock_iStacked},
    {"iBroken", &itemStock.stock_iBroken},
    {"iFire", &itemStock.stock_iFire},
};

const StockColumn kWeaponColumns[] = {
    {"weapType", &weaponStock.stock_weapType},
    {"weapR", &weaponStock.stock_weapR},
    {"weapG", &weaponStock.stock_weapG},
    {"weapB", &weaponStock.stock_weapB},
    {"weapLocation", &weaponStock.stock_weapLocation},
    {"weapOrigin", &weaponStock.stock_weapOrigin},
    {"weapX", &weaponStock.stock_weapX},
    {"weapY", &weaponStock.stock_weapY},
    {"weapDir", &weaponStock.stock_weapDir},
    {"weapStacked", &weaponStock.stock_weapStacked},
    {"weapHolder", &weaponStock.stock_weapHolder},
    {"weapWear", &weaponStock.stock_weapWear},
    {"weapBag", &weaponStock.stock_weapBag},
    {"weapFire", &weaponStock.stock_weapFire},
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
      // A value that is no finite number is damage: the one in memory stays.
      if (const std::optional<double> element = stored->NumberAt(row);
          element && std::isfinite(*element))
        rows[static_cast<std::size_t>(row)] = *element;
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
