/*
 * Reads and writes single cells of the stock tables by row, checking the row first against the
 * stock's count and then against the table's real length. A count raised before SizeStockPlaces
 * has run therefore gives reads of 0 and dropped writes, not an access past the end. The holder
 * column lives in weaponStock, while the other stock columns used here are in stockPlaces. Cells
 * are doubles, which the integer getters pass through ToWhole.
 */
#include "objects/stock_places_standin.h"

#include <cstddef>

#include "core/whole_number.h"
#include "objects/item_platforms_standin.h"
#include "objects/stocks.h"

namespace {

bool Holds(const std::vector<double>& rows, int row) {
  // Row 0 is the unused first cell, so a table of one element holds no row at all.
  return row >= 1 && static_cast<std::size_t>(row) < rows.size();
}

double At(const std::vector<double>& rows, int row) {
  return Holds(rows, row) ? rows[static_cast<std::size_t>(row)] : 0;
}

void Set(std::vector<double>& rows, int row, double value) {
  if (Holds(rows, row)) rows[static_cast<std::size_t>(row)] = value;
}

bool ItemRow(int item) { return item >= 1 && item <= stockPlaces.iStock; }
bool PropRow(int prop) { return prop >= 1 && prop <= weaponStock.weapStock; }

// Tables only grow here: rows a store or a test filled beyond the count are kept.
void Grow(std::vector<double>& rows, std::size_t size) {
  if (rows.size() < size) rows.resize(size, 0);
}

}  // namespace

void SizeStockPlaces() {
  StockPlacesStandin& s = stockPlaces;
  // A negative count is taken as 0, and one cell is added for the unused row 0: 5 items need 6
  // cells.
  const auto items = static_cast<std::size_t>(s.iStock > 0 ? s.iStock : 0) + 1;
  for (std::vector<double>* rows : {&s.stock_iLocation, &s.stock_iX, &s.stock_iY, &s.stock_iType})
    Grow(*rows, items);
  const int count = weaponStock.weapStock;
  const auto props = static_cast<std::size_t>(count > 0 ? count : 0) + 1;
  for (std::vector<double>* rows : {&s.stock_weapLocation, &s.stock_weapX, &s.stock_weapY,
                                    &s.stock_weapBag, &s.stock_weapStacked, &s.stock_weapType})
    Grow(*rows, props);
  // Grown along with the others, or SetPropStockHolder would silently drop its writes for new
  // rows.
  Grow(weaponStock.stock_weapHolder, props);
}

int ItemStockType(int item) {
  return ItemRow(item) ? ToWhole(At(stockPlaces.stock_iType, item)) : 0;
}

void PlaceItemStock(int item, int location, double x, double y) {
  if (!ItemRow(item)) return;
  Set(stockPlaces.stock_iLocation, item, location);
  SetItemStockPoint(item, x, y);
}

void SetItemStockPoint(int item, double x, double y) {
  if (!ItemRow(item)) return;
  Set(stockPlaces.stock_iX, item, x);
  Set(stockPlaces.stock_iY, item, y);
}

int PropStockCount() { return weaponStock.weapStock; }

int PropStockType(int prop) {
  return PropRow(prop) ? ToWhole(At(stockPlaces.stock_weapType, prop)) : 0;
}

int PropStockBag(int prop) {
  return PropRow(prop) ? ToWhole(At(stockPlaces.stock_weapBag, prop)) : 0;
}

int PropStockHolder(int prop) {
  return PropRow(prop) ? ToWhole(At(weaponStock.stock_weapHolder, prop)) : 0;
}

bool PropStockMounted(int prop) {
  // Any negative value counts as mounted; an unknown prop does not.
  return PropRow(prop) && At(stockPlaces.stock_weapStacked, prop) < 0;
}

void SetPropStockHolder(int prop, int char_) {
  if (PropRow(prop)) Set(weaponStock.stock_weapHolder, prop, char_);
}

void PlacePropStock(int prop, int location, double x, double y) {
  if (!PropRow(prop)) return;
  Set(stockPlaces.stock_weapLocation, prop, location);
  SetPropStockPoint(prop, x, y);
}

void SetPropStockPoint(int prop, double x, double y) {
  if (!PropRow(prop)) return;
  Set(stockPlaces.stock_weapX, prop, x);
  Set(stockPlaces.stock_weapY, prop, y);
}

// Types have no count to check against, so the table's length is the only limit.
double PropTypeWidth(int type) { return At(stockPlaces.weapWidth, type); }

double ItemTypeWidth(int type) {
  // The table belongs to the scene items and is not sized here, so its length is tested on each
  // read.
  if (type < 1 || static_cast<std::size_t>(type) >= items.iWidth.size()) return 0;
  return items.iWidth[static_cast<std::size_t>(type)];
}

int ItemTypeSeat(int type) {
  if (type < 1 || static_cast<std::size_t>(type) >= items.iSeat.size()) return 0;
  return items.iSeat[static_cast<std::size_t>(type)];
}
