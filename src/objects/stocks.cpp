#include "objects/stocks.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/stores.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "platform/store.h"
#include "world/fixtures.h"

namespace {

// One stored column of a stock: an array indexed by stock row from 1.
struct StockColumn {
  const char* key;
  std::vector<double>* rows;
};

// The prop stock's columns that the game keeps so far, in the order they are written.
const StockColumn kWeaponColumns[] = {
    {"weapHolder", &weaponStock.stock_weapHolder},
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
      if (const std::optional<double> element = stored->NumberAt(row))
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

// Every column holds rows 0..weapStock.
void SizeWeaponColumns() {
  const auto size = static_cast<std::size_t>(weaponStock.weapStock) + 1;
  for (const StockColumn& column : kWeaponColumns) column.rows->resize(size, 0);
}

}  // namespace

// Stand-in: no item types exist yet, so the item stock stays empty; a new world still gets its
// classroom layout.
void LayoutItems() { RandomizeClassrooms(); }

// Stand-in: no prop types exist yet, so the prop stock stays empty.
void LayoutWeapons() {}

// Stand-in: with an empty prop stock there is nothing to hand out.
void AssignWeapons(int /*props*/) {}

void ReleaseProp(int prop) {
  if (prop < 1 || prop > weaponStock.weapStock) return;
  const auto row = static_cast<std::size_t>(prop);
  if (row < weaponStock.stock_weapHolder.size()) weaponStock.stock_weapHolder[row] = 0;
}

// The item stock keeps no fields yet: the store is opened (a damaged one is set aside) and
// written empty, so that its copy and its place in every save order already exist.
void LoadItemStock() {
  platform::Log("Loading item stock");
  platform::OpenStore(StoreForLoad("Items"));
}

bool SaveItemStock() {
  platform::Log("Saving item stock");
  return platform::OpenStore(StoreForSave("Items")).Flush();
}

void LoadWeaponStock() {
  platform::Log("Loading weapon stock");
  platform::Store& store = platform::OpenStore(StoreForLoad("Weapons"));
  if (const std::optional<double> count = store.GetNumber("weapStock")) {
    const int n = ToWhole(*count);
    if (n < 0 || n > kWeaponStockLimit) {
      platform::LogError("Store " + store.name() + ": weapStock " + std::to_string(n) +
                         " is out of range; the prop stock in memory is kept");
      return;
    }
    weaponStock.weapStock = n;
  }
  SizeWeaponColumns();
  ReadColumns(store, kWeaponColumns, std::size(kWeaponColumns), weaponStock.weapStock);
}

bool SaveWeaponStock() {
  platform::Log("Saving weapon stock");
  platform::Store& store = platform::OpenStore(StoreForSave("Weapons"));
  store.SetNumber("weapStock", weaponStock.weapStock);
  WriteColumns(store, kWeaponColumns, std::size(kWeaponColumns), weaponStock.weapStock);
  return store.Flush();
}
