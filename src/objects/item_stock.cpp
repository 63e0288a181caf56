/*
 * Builds and edits the stock of furniture for all locations, held as parallel columns with slots
 * counted from 1. LayoutItems empties the stock and appends items in a set order; each append
 * grows the columns, fills the slot with random values and may then be given a fixed point. The
 * classroom code depends on that order, because it finds a desk's chair in the next slot. The
 * columns hold doubles, so types and locations are turned into whole numbers before they are
 * compared.
 */
#include <cstddef>
#include <string>

#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kSewer = 3, kBathroom = 5, kSchoolYard = 7, kHospital = 11, kHall = 12,
              kPrisonBlock = 14, kOffice = 20, kRooftop = 25, kSuburbs = 28, kStreet = 29,
              kCarPark = 36, kBar = 37, kDocks = 39, kBedroom = 40;

// Locations whose new folding chairs take the location's seat colour.
constexpr int kSeatColoured[] = {1, 2, 3, 4, 8, 10, 18};

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Slots past the count are refused even when the columns are longer, since the columns do not
// shrink.
bool Slot(int s) { return s >= 1 && s <= itemStock.iStock; }

double& Field(std::vector<double>& column, int s) { return column[Row(s)]; }

// An unused slot answers 0, which matches no real type, so callers can compare without checking
// the slot first.
int TypeAt(int s) { return Slot(s) ? ItemTypeOf(itemStock.stock_iType[Row(s)]) : 0; }

double Width(int room) {
  return room >= 0 && room <= no_locations ? locations.mapWidth[Row(room)] : 0;
}

void Place(int s, double x, double y) {
  itemStock.stock_iX[Row(s)] = x;
  itemStock.stock_iY[Row(s)] = y;
}

void PlaceFacing(int s, double x, double y, int dir) {
  Place(s, x, y);
  itemStock.stock_iDir[Row(s)] = dir;
}

// Appends one item of the type to the location and answers its slot.
int Append(int type, int area) {
  const int s = itemStock.iStock + 1;
  // The columns must grow before the slot is written. GenerateItem also picks a spot, which the
  // caller may overwrite through the returned slot.
  SizeItemStock(s);
  itemStock.iStock = s;
  GenerateItem(s, type, area);
  return s;
}

// The prison block's cell rule: the item stands inside cell c, against its side by its width.
void PlaceInCell(int s, int cell) {
  const double w = itemTypes.iWidth[Row(TypeAt(s))];
  const double d = itemStock.stock_iDir[Row(s)];
  const double cy = fixtures.cellY[Row(cell)];
  const double y = cy - Rnd(0, 35);
  // The side follows the direction, which must be set beforehand, and a smaller draw shifts the
  // item further out. With cell x 500, width 30, direction 1 and a draw of 20, x is 500 - 50 - 15
  // = 435; direction -1 mirrors it to 565.
  const double x = fixtures.cellX[Row(cell)] - (80 - w) * d - (35 - (cy - y)) * d;
  Place(s, x, y);
}

}  // namespace

void SizeItemStock(int count) {
  // One row more than the count, because row 0 is not a slot. A negative count is treated as 0,
  // and longer columns keep their size and contents.
  const std::size_t size = Row(count > 0 ? count : 0) + 1;
  ItemStock& k = itemStock;
  for (std::vector<double>* column :
       {&k.stock_iType, &k.stock_iColour, &k.stock_iLocation, &k.stock_iX, &k.stock_iY,
        &k.stock_iDir, &k.stock_iBroken, &k.stock_iStacked, &k.stock_iFire, &k.stock_iOrigin,
        &k.stock_iOriginX, &k.stock_iOriginY})
    if (column->size() < size) column->resize(size, 0);
}

void SizeStocks() {
  SizeItemStock(itemStock.iStock);
  SizeWeaponStock(weaponStock.weapStock);
}

void GenerateItem(int id, int specificType, int area) {
  if (id < 1 || id > kItemStockLimit) return;
  SizeItemStock(id);
  // The count is raised before anything else is filled in, because the slot checks in this code
  // ignore a slot beyond it.
  if (itemStock.iStock < id) itemStock.iStock = id;
  ItemStock& k = itemStock;
  const int location = area > 0 ? area : RandomLocation(0);
  const int type = specificType > 0 ? specificType : Rnd(1, no_itemtypes);
  Field(k.stock_iLocation, id) = location;
  Field(k.stock_iType, id) = type;
  GetSpawnCords(id, kSpawnItem, location);
  // The origin copies the point as it stands after the spawn lookup; items moved later need it
  // renewed, as LayoutItems and ResetItem do.
  Field(k.stock_iOrigin, id) = location;
  Field(k.stock_iOriginX, id) = k.stock_iX[Row(id)];
  Field(k.stock_iOriginY, id) = k.stock_iY[Row(id)];
  // Gives 1 or -1 with equal chance.
  Field(k.stock_iDir, id) = 1 - 2 * Rnd(0, 1);
  Field(k.stock_iStacked, id) = 0;
  Field(k.stock_iBroken, id) = 0;
  Field(k.stock_iFire, id) = 0;
  // Half of the items get colour 0 and the rest 1 to 4. A folding chair in a listed location then
  // loses this draw to the seat colour.
  Field(k.stock_iColour, id) = Rnd(0, 1) == 0 ? Rnd(1, 4) : 0;
  if (type == kFoldChair)
    for (int l : kSeatColoured)
      if (l == location) Field(k.stock_iColour, id) = locations.mapSeatColour[Row(l)];
}

void LayoutItems() {
  platform::Log("Laying out furniture...");
  itemStock.iStock = 0;
  // Each chair is appended right after its desk, and LayoutClassroom relies on that. The nine
  // pairs also fill its nine desk places.
  for (int pair = 0; pair < 9; ++pair) {
    Append(kStudentDesk, kClassroom);
    Append(kFoldChair, kClassroom);
  }
  // Must come after the student desks: LayoutClassroom places this desk only once nine others are
  // counted, with its chair in the slot behind it.
  Append(kComputerDesk, kClassroom);
  Append(kOfficeChair, kClassroom);

  for (int type : {6, 5, 7}) Append(type, kSewer);

  PlaceFacing(Append(kToilet, kBathroom), 655, 200, 1);
  for (int type : {17, 17, 6, 20}) Append(type, kBathroom);

  Place(Append(kBicycle, kSchoolYard), 170, 255);
  Place(Append(kMotorcycle, kSchoolYard), 1520, 255);

  // Each of these streets gets one vehicle, either a motorcycle or a bicycle.
  for (int area : {kSuburbs, kStreet, kChinatown})
    Append(ToWhole(RndOr(kMotorcycle, kBicycle)), area);

  for (int pair = 0; pair < 9; ++pair) {
    Append(kTable, kCafeteria);
    Append(kFoldChair, kCafeteria);
  }
  PlaceFacing(Append(kVendingMachine, kCafeteria), 40, 210, 1);
  Place(Append(6, kCafeteria), 220, 210);
  Place(Append(20, kCafeteria), 955, 250);

  const double hospitalWidth = Width(kHospital);
  PlaceFacing(Append(kBed, kHospital), 85, 255, 1);
  PlaceFacing(Append(kBed, kHospital), 85, 355, 1);
  // Measured from the right edge of the location, so the stretchers keep their distance of 80 from
  // it if the width changes.
  PlaceFacing(Append(kStretcher, kHospital), hospitalWidth - 80, 255, -1);
  PlaceFacing(Append(kStretcher, kHospital), hospitalWidth - 80, 355, -1);
  for (int type : {15, 8, 13}) Append(type, kHospital);

  PlaceFacing(Append(kVendingMachine, kHall), 1745, 220, -1);
  Place(Append(6, kHall), 100, 220);
  for (int type : {5, 7}) Append(type, kHall);

  for (int cell = 1; cell <= kCells; ++cell) {
    const int bed = Append(kBed, kPrisonBlock);
    PlaceInCell(bed, cell);
    if (Rnd(0, 1) == 0) {
      const int toilet = Append(kToilet, kPrisonBlock);
      // Turned against the bed before it is placed, because PlaceInCell picks the side by
      // direction; the toilet so ends up on the opposite side of the cell.
      itemStock.stock_iDir[Row(toilet)] = -itemStock.stock_iDir[Row(bed)];
      PlaceInCell(toilet, cell);
    }
  }

  PlaceFacing(Append(kComputerDesk, kOffice), 230, 290, -1);
  PlaceFacing(Append(kOfficeChair, kOffice), 265, 270, -1);
  Place(Append(kSnookerTable, kOffice), 660, 325);
  PlaceFacing(Append(kTelevision, kOffice), 460, 255, 1);
  PlaceFacing(Append(kFoldChair, kOffice), 545, 280, -1);

  for (int type : {5, 6, 7, 11, 20}) Append(type, kRooftop);
  for (int type : {14, 25}) Append(type, kCarPark);
  Append(kSnookerTable, kBar);
  PlaceFacing(Append(26, kBar), 840, 230, 1);
  for (int type : {3, 5, 7, 11, 14, 20}) Append(type, kDocks);

  PlaceFacing(Append(kBed, kBedroom), 365, 230, -1);
  PlaceFacing(Append(kComputerDesk, kBedroom), 655, 320, -1);
  PlaceFacing(Append(kOfficeChair, kBedroom), 685, 300, -1);
  PlaceFacing(Append(kTelevision, kBedroom), 170, 230, 1);
  PlaceFacing(Append(kToilet, kBedroom), 20, 325, 1);

  ItemStock& k = itemStock;
  // GenerateItem recorded the random spots as origins, so they are taken again now that the fixed
  // points are in.
  for (int s = 1; s <= k.iStock; ++s) {
    Field(k.stock_iOrigin, s) = k.stock_iLocation[Row(s)];
    Field(k.stock_iOriginX, s) = k.stock_iX[Row(s)];
    Field(k.stock_iOriginY, s) = k.stock_iY[Row(s)];
  }
  RandomizeClassrooms();
}

// Call it after placing the item: the current point becomes the new origin, and damage and
// stacking are cleared.
void ResetItem(int slot) {
  if (!Slot(slot)) return;
  ItemStock& k = itemStock;
  Field(k.stock_iBroken, slot) = 0;
  Field(k.stock_iStacked, slot) = 0;
  Field(k.stock_iOriginX, slot) = k.stock_iX[Row(slot)];
  Field(k.stock_iOriginY, slot) = k.stock_iY[Row(slot)];
}

void RefitClassroomStock(int room, double seatColour) {
  ItemStock& k = itemStock;
  for (int s = 1; s <= k.iStock; ++s) {
    if (ToWhole(k.stock_iLocation[Row(s)]) != room) continue;
    const int type = TypeAt(s);
    if (type == kFoldChair) Field(k.stock_iColour, s) = seatColour;
    if (type == kDesk || type == kComputerDesk) {
      // Both desk kinds end up as the computer desk, so a refit can be repeated without changing
      // the type again.
      Field(k.stock_iType, s) = kComputerDesk;
      Field(k.stock_iDir, s) = RndOr(-1, 1);
    }
  }
}

// Walks the slots in order and gives the first nine student desks a grid place, then one teacher's
// desk its own. A chair is moved with the desk before it, so its own turn in the loop does
// nothing.
void LayoutClassroom(int room) {
  ItemStock& k = itemStock;
  const double width = Width(room);
  const double formation =
      room >= 0 && room <= no_locations ? locations.mapFormation[Row(room)] : 0;
  double startX = 225;
  if (formation == 1) startX = 320;
  if (formation == 3) startX = 130;
  double spotX = startX, spotY = 265;
  int desks = 0;
  for (int s = 1; s <= k.iStock; ++s) {
    if (ToWhole(k.stock_iLocation[Row(s)]) != room) continue;
    const int type = TypeAt(s);
    // The chair that belongs to a desk is the next slot; the last slot has none.
    const int next = s < k.iStock ? TypeAt(s + 1) : 0;
    // Counting this desk makes the total 10, so neither a second one nor a further student desk is
    // placed.
    if ((type == kDesk || type == kComputerDesk) && desks == 9) {
      ++desks;
      double x = width / 2, y = 250;
      if (formation == 1) x = 140, y = 270;
      if (formation == 3) x = width - 140, y = 270;
      Place(s, x, y);
      ResetItem(s);
      if (next == kOfficeChair) {
        // The chair faces the middle of the room: -1 from the right half, otherwise 1.
        PlaceFacing(s + 1, x, y - Rnd(10, 20), x > width / 2 ? -1 : 1);
        ResetItem(s + 1);
      }
    } else if (type == kStudentDesk && desks < 9) {
      ++desks;
      const double x = spotX, y = spotY;
      Place(s, x, y);
      ResetItem(s);
      spotX += 190;
      // Three desks to a row: from 225 they stand at 225, 415 and 605, and 795 passes the limit of
      // 605, so the next row starts at 225, 55 further down.
      if (spotX > startX + 380) spotX = startX, spotY += 55;
      if (next == kFoldChair) {
        double cx = x + Rnd(-40, 40);
        // The two side formations keep the chair on one side of its desk, while the default allows
        // both.
        if (formation == 1) cx = x + Rnd(1, 40);
        if (formation == 3) cx = x - Rnd(1, 40);
        // The chair is turned toward its desk: at 440 beside a desk at 415 it gets -1.
        PlaceFacing(s + 1, cx, y - Rnd(15, 25), cx > x ? -1 : 1);
        ResetItem(s + 1);
      }
    }
  }
}

// Reads and writes of single slots for the world's rules.

int ItemStockType(int item) { return TypeAt(item); }

void PlaceItemStock(int item, int location, double x, double y) {
  // Ignores a slot outside the stock, so location and point change together or not at all.
  if (!Slot(item)) return;
  itemStock.stock_iLocation[Row(item)] = location;
  Place(item, x, y);
}

void SetItemStockPoint(int item, double x, double y) {
  if (Slot(item)) Place(item, x, y);
}

double ItemTypeWidth(int type) {
  // An unknown type has width 0, so callers may pass the 0 that ItemStockType gives for an unused
  // slot.
  return type >= 1 && type <= no_itemtypes ? itemTypes.iWidth[Row(type)] : 0;
}

int ItemTypeSeat(int type) {
  return type >= 1 && type <= no_itemtypes ? itemTypes.iSeat[Row(type)] : 0;
}
