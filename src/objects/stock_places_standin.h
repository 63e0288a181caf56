// Stand-in for where the city's stock items and props lie until the stocks keep their places:
// each stock row's location and floor point, a prop's bag and wall mounting, and the type
// columns the world's spawn rules read. Every table is empty until a test or the stocks fill it.
#pragma once

#include <vector>

struct StockPlacesStandin {
  int iStock = 0;                             // item stock rows 1..iStock
  std::vector<double> stock_iLocation = {0};  // per item stock row
  std::vector<double> stock_iX = {0};
  std::vector<double> stock_iY = {0};
  std::vector<double> stock_iType = {0};
  // Per prop stock row 1..weaponStock.weapStock (the holder column is the stock's own).
  std::vector<double> stock_weapLocation = {0};
  std::vector<double> stock_weapX = {0};
  std::vector<double> stock_weapY = {0};
  std::vector<double> stock_weapBag = {0};      // the bag prop it lies in, 0 none
  std::vector<double> stock_weapStacked = {0};  // -1 a mounted wall pay phone
  std::vector<double> stock_weapType = {0};
  std::vector<double> weapWidth = {0};  // per prop type: half the width
};
static_assert(sizeof(StockPlacesStandin) < 1 << 20, "reset on the stack: keep it small");

inline StockPlacesStandin stockPlaces;

// Sizes every row table to the stock counts in force (new rows 0), the prop rows to weapStock.
void SizeStockPlaces();

// Item stock rows. Unknown rows read as 0 and are never written.
int ItemStockType(int item);
void PlaceItemStock(int item, int location, double x, double y);
void SetItemStockPoint(int item, double x, double y);

// Prop stock rows, likewise.
int PropStockCount();
int PropStockType(int prop);
int PropStockBag(int prop);
int PropStockHolder(int prop);
bool PropStockMounted(int prop);  // a wall pay phone, which nobody takes along
void SetPropStockHolder(int prop, int char_);
void PlacePropStock(int prop, int location, double x, double y);
void SetPropStockPoint(int prop, double x, double y);

// Type columns: an unknown type reads as 0.
double PropTypeWidth(int type);
double ItemTypeWidth(int type);
int ItemTypeSeat(int type);  // 1 chair, 2 vehicle, -1 to lie on, 0 none
