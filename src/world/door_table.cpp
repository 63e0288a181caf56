/*
 * Keeps the doors as a compile-time table and turns one location's lines into bounds, destination
 * and arrival values. MeasureDoors takes the rows of gamLocation from LocationDoors and copies
 * them into the shared doors rows. Bounds come from the floor sizes passed in, arrivals from the
 * destination's stored sizes, so both must be set beforehand. DoorArrival then works out from a
 * finished row where the character lands and which way it faces. An arrival coordinate of 0 means
 * throughout that the relative position is kept.
 */
#include "world/door_table.h"

#include <cstddef>

#include "core/game_state.h"
#include "core/whole_number.h"
#include "world/arena.h"
#include "world/locations.h"

namespace {

using enum DoorShape;
using enum DoorSound;

// The value stays 0 in the kinds without a parameter, because Resolve reads it only for kFixed and
// kWidthLess.
constexpr Arrival Keep{ArrivalKind::kKeep, 0};
constexpr Arrival HalfW{ArrivalKind::kHalfWidth, 0};
constexpr Arrival Hz{ArrivalKind::kHorizon, 0};
constexpr Arrival Ht{ArrivalKind::kHeight, 0};
constexpr Arrival Mid{ArrivalKind::kMid, 0};
constexpr Arrival Fix(int v) { return {ArrivalKind::kFixed, v}; }
constexpr Arrival WLess(int v) { return {ArrivalKind::kWidthLess, v}; }

// An edge, front or sky door.
constexpr DoorSpec D(int loc, int n, DoorShape shape, int dest, Arrival x, Arrival y,
                     DoorSound sound, int facing = 0) {
  // The two zeros fill the back-wall band, which Measure reads for kBack alone.
  return {loc, n, shape, 0, 0, dest, x, y, facing, sound};
}
// A door in the back wall between x a and b.
constexpr DoorSpec B(int loc, int n, int a, int b, int dest, Arrival x, Arrival y,
                     DoorSound sound) {
  // Facing is fixed at 0, so a back door leaves it to the arrival rules in DoorArrival.
  return {loc, n, kBack, a, b, dest, x, y, 0, sound};
}

// After location and number, D takes shape, destination, arrival x, arrival y and sound; B puts
// its x band where D has the shape. For example, the first line sends someone leaving location 1
// by the east edge to x 25 of location 33, at the same relative depth.
constexpr DoorSpec kDoorTable[] = {
    // 1 Junction
    D(1, 1, kEast, 33, Fix(25), Keep, kScurry),
    D(1, 2, kFront, 3, Fix(90), Hz, kScurry),
    D(1, 3, kWest, 4, WLess(25), Keep, kScurry),
    B(1, 4, 480, 910, 29, Keep, Ht, kScurry),
    // 2 Classroom
    D(2, 1, kEast, 12, Fix(415), Hz, kDoor),
    D(2, 2, kFront, 12, Fix(415), Hz, kDoor),
    D(2, 3, kWest, 12, Fix(415), Hz, kDoor),
    // 3 Sewer
    D(3, 1, kEast, 33, HalfW, Ht, kScurry),
    D(3, 2, kFront, 4, HalfW, Ht, kScurry),
    D(3, 3, kWest, 4, HalfW, Ht, kScurry),
    B(3, 4, -25, 245, 1, HalfW, Ht, kScurry),
    // 4 Subway
    B(4, 1, 475, 670, 13, HalfW, Ht, kElevator),
    D(4, 2, kEast, 1, Fix(25), Keep, kStairs),
    D(4, 3, kFront, 3, Fix(25), Mid, kStairs),
    D(4, 4, kWest, 36, WLess(25), Keep, kScurry),
    // 5 Bathroom; door 4 is the mirror
    D(5, 1, kEast, 14, Fix(25), Fix(375), kDoor),
    D(5, 2, kFront, 29, Fix(995), Hz, kDoor),
    D(5, 3, kWest, 11, WLess(25), Keep, kDoor),
    B(5, 4, 790, kToWidth, kDoorEditor, Keep, Keep, kDoor),
    // 7 School Yard
    B(7, 1, 805, 980, 12, HalfW, Ht, kDoor),
    D(7, 2, kEast, 29, Fix(25), Keep, kScurry),
    D(7, 3, kFront, 4, WLess(25), Mid, kDoor),
    D(7, 4, kWest, 28, WLess(25), Keep, kScurry),
    // 8 Cafeteria
    D(8, 1, kEast, 12, Fix(25), Keep, kDoor),
    D(8, 2, kFront, 28, Fix(1000), Hz, kDoor),
    D(8, 3, kWest, 40, WLess(25), Keep, kDoor),
    // 10 Elevator
    B(10, 1, 245, 355, 25, Fix(1355), Hz, kElevator),
    D(10, 2, kFront, 11, Fix(555), Hz, kElevator),
    // 11 Hospital
    B(11, 1, 535, 667, 10, HalfW, Ht, kElevator),
    D(11, 2, kEast, 5, Fix(25), Keep, kDoor),
    D(11, 3, kFront, 29, Fix(480), Hz, kDoor),
    D(11, 4, kWest, 12, WLess(25), Keep, kDoor),
    // 12 Hall
    D(12, 1, kEast, 11, Fix(25), Keep, kScurry),
    D(12, 2, kFront, 7, Fix(890), Hz, kDoor),
    D(12, 3, kWest, 8, WLess(25), Keep, kScurry),
    B(12, 4, 370, 460, 2, HalfW, Ht, kDoor),
    B(12, 5, 1120, 1285, 25, Fix(170), Fix(360), kStairs),
    B(12, 6, 1425, 1515, 20, HalfW, Ht, kDoor),
    D(12, 7, kSky, 25, Fix(170), Fix(360), kFlight),
    // 13 Train; the scene end picks the station of doors 2-5
    D(13, 1, kFront, 4, HalfW, Hz, kDoor),
    D(13, 2, kEast, 4, HalfW, Hz, kDoor),
    D(13, 3, kWest, 4, HalfW, Hz, kDoor),
    B(13, 4, 380, 480, 4, HalfW, Hz, kDoor),
    B(13, 5, 1090, 1200, 4, HalfW, Hz, kDoor),
    // 14 Prison Block
    B(14, 1, 1120, 1265, 25, Fix(2555), Fix(345), kStairs),
    D(14, 2, kEastToH, 15, Fix(565), Hz, kDoor),
    D(14, 3, kFront, 15, Fix(565), Hz, kDoor),
    D(14, 4, kWestToH, 5, WLess(25), Keep, kDoor),
    D(14, 5, kSky, 25, Fix(2555), Fix(345), kFlight),
    // 15 Prison Yard
    B(15, 1, 475, 690, 14, HalfW, Ht, kDoor),
    D(15, 2, kEastToH, 23, Fix(25), Keep, kScurry),
    D(15, 3, kFront, 33, Fix(350), Hz, kScurry),
    D(15, 4, kWestToH, 29, WLess(25), Keep, kScurry),
    B(15, 5, 0, 280, 25, Fix(2555), Fix(345), kStairs),
    D(15, 6, kSky, 25, WLess(475), Fix(485), kFlight),
    // 17 Dojo
    D(17, 1, kFront, 31, Fix(330), Hz, kDoor),
    D(17, 2, kEast, 31, Fix(330), Hz, kDoor),
    D(17, 3, kWest, 31, Fix(330), Hz, kDoor),
    // 18 Time Machine; doors 5 and 6 are the time logs
    B(18, 1, 690, 930, 19, HalfW, Ht, kFlight),
    D(18, 2, kEast, 22, Fix(1165), Hz, kElevator),
    D(18, 3, kFront, 22, Fix(1165), Hz, kElevator),
    D(18, 4, kWest, 22, Fix(1165), Hz, kElevator),
    B(18, 5, 150, 335, kDoorRecordTime, Keep, Keep, kDoor),
    B(18, 6, 1275, 1475, kDoorTravelBack, Keep, Keep, kDoor),
    // 19 Spaceship
    D(19, 1, kEast, 18, Fix(810), Hz, kElevator),
    D(19, 2, kFront, 18, Fix(810), Hz, kElevator),
    D(19, 3, kWest, 18, Fix(810), Hz, kElevator),
    // 20 Office
    D(20, 1, kEast, 12, Fix(1470), Hz, kDoor),
    D(20, 2, kFront, 12, Fix(1470), Hz, kDoor),
    D(20, 3, kWest, 12, Fix(1470), Hz, kDoor),
    // 21 Aircraft
    D(21, 1, kEast, 22, Fix(580), Hz, kFlight),
    D(21, 2, kFront, 22, Fix(580), Hz, kFlight),
    D(21, 3, kWest, 22, Fix(580), Hz, kFlight),
    D(21, 4, kSky, 19, HalfW, Ht, kFlight),
    // 22 Hanger
    D(22, 1, kEast, 32, Fix(25), Keep, kDoor),
    D(22, 2, kFront, 23, HalfW, Ht, kDoor),
    D(22, 3, kWest, 23, WLess(25), Keep, kDoor),
    B(22, 4, 1090, 1234, 18, HalfW, Ht, kElevator),
    B(22, 5, 400, 850, 21, HalfW, Ht, kFlight),
    D(22, 6, kSky, 21, HalfW, Ht, kFlight),
    // 23 Desert
    D(23, 1, kEast, 22, Fix(25), Keep, kScurry),
    D(23, 2, kFront, 22, HalfW, Ht, kScurry),
    D(23, 3, kWest, 15, WLess(25), Keep, kScurry),
    D(23, 4, kSky, 21, HalfW, Ht, kFlight),
    // 24 Snow
    D(24, 1, kEast, 31, Fix(25), Keep, kScurry),
    D(24, 2, kFront, 31, HalfW, Ht, kScurry),
    D(24, 3, kWest, 39, WLess(25), Keep, kScurry),
    // 25 Rooftop
    D(25, 1, kEast, 14, HalfW, Hz, kStairs),
    D(25, 2, kWest, 12, Fix(1205), Hz, kStairs),
    B(25, 3, 1275, 1430, 10, HalfW, Hz, kElevator),
    // 26 Gates
    D(26, 1, kEast, 28, Fix(25), Keep, kScurry),
    D(26, 2, kFront, 36, Fix(25), Mid, kStairs),
    D(26, 3, kWest, 31, HalfW, Ht, kScurry, -1),
    B(26, 4, 310, 660, 31, WLess(25), Mid, kScurry),
    // 28 Suburbs
    D(28, 1, kEast, 7, Fix(25), Keep, kScurry),
    D(28, 2, kFront, 36, Fix(25), Mid, kStairs),
    D(28, 3, kWest, 26, WLess(25), Keep, kDoor),
    B(28, 4, 370, 520, 40, HalfW, Ht, kDoor),
    B(28, 5, 955, 1030, 8, HalfW, Ht, kDoor),
    D(28, 6, kSky, 25, Fix(475), Fix(485), kFlight),
    // 29 Street
    D(29, 1, kEast, 15, Fix(25), Keep, kScurry),
    D(29, 2, kFront, 1, Fix(715), Hz, kScurry),
    D(29, 3, kWest, 7, WLess(25), Keep, kScurry),
    B(29, 4, 395, 570, 11, HalfW, Ht, kDoor),
    B(29, 5, 950, 1045, 5, HalfW, Ht, kDoor),
    D(29, 6, kSky, 25, HalfW, Fix(485), kFlight),
    // 31 Forest
    D(31, 1, kEast, 26, HalfW, Hz, kScurry),
    D(31, 2, kFront, 26, Fix(25), Mid, kScurry),
    D(31, 3, kWest, 24, WLess(25), Keep, kScurry),
    B(31, 4, 250, 380, 17, HalfW, Ht, kScurry),
    // 32 Beach
    D(32, 1, kEast, 39, Fix(25), Keep, kScurry),
    D(32, 2, kFront, 23, HalfW, Ht, kScurry),
    D(32, 3, kWest, 22, WLess(25), Keep, kScurry),
    D(32, 4, kSky, 21, HalfW, Ht, kFlight),
    // 33 Chinatown
    D(33, 1, kEast, 23, Fix(25), Keep, kScurry),
    D(33, 2, kFront, 3, WLess(25), Mid, kScurry),
    D(33, 3, kWest, 1, WLess(25), Keep, kScurry),
    B(33, 4, 90, 245, 37, HalfW, Ht, kDoor),
    B(33, 5, 280, 375, 15, HalfW, Ht, kScurry),
    B(33, 6, 765, 895, 38, HalfW, Ht, kDoor),
    // 36 Car Park
    D(36, 1, kEast, 4, Fix(25), Keep, kScurry),
    D(36, 2, kFront, 3, Fix(25), Hz, kStairs),
    D(36, 3, kWest, 28, HalfW, Ht, kStairs),
    // 37 Bar
    D(37, 1, kEast, 33, Fix(155), Hz, kDoor),
    D(37, 2, kFront, 33, Fix(155), Hz, kDoor),
    D(37, 3, kWest, 33, Fix(155), Hz, kDoor),
    // 38 Store
    D(38, 1, kEast, 33, Fix(830), Hz, kDoor),
    D(38, 2, kFrontFloor, 33, Fix(830), Hz, kDoor),
    D(38, 3, kWest, 33, Fix(830), Hz, kDoor),
    // 39 Docks
    D(39, 1, kEast, 24, Fix(25), Keep, kScurry),
    D(39, 2, kWest, 32, WLess(25), Keep, kScurry),
    D(39, 3, kSky, 21, HalfW, Ht, kFlight),
    // 40 Bedroom
    D(40, 1, kEast, 8, Fix(25), Keep, kDoor),
    D(40, 2, kFrontFloor, 28, Fix(450), Hz, kDoor),
    D(40, 3, kWest, 28, Fix(450), Hz, kDoor),
};

// Each location's lines come together, numbered 1, 2, ... in order: the number is the door's
// GoCode, so a line out of place would send the user through the wrong door.
constexpr bool NumberedInOrder() {
  // Starting from location 0 makes the first line of the table count as a new group, which must
  // begin at number 1.
  int previous = 0, number = 0;
  for (const DoorSpec& spec : kDoorTable) {
    // Locations must ascend, which also catches a group split in two: its second part would come
    // after a higher location.
    if (spec.location < previous) return false;
    number = spec.location == previous ? number + 1 : 1;
    // The cap matters to MeasureDoors, which writes row by row into vectors of kMaxDoors + 1
    // entries without a bounds test of its own.
    if (spec.number != number || number > kMaxDoors) return false;
    previous = spec.location;
  }
  return true;
}
static_assert(NumberedInOrder(), "door lines: group by location, number 1.. in order");

// Callers must rule out negative rows first, since the cast would turn one into a huge index.
std::size_t At(int row) { return static_cast<std::size_t>(row); }

// One arrival coordinate in a destination of width w, height h and horizon hz.
double Resolve(Arrival a, double w, double h, double hz) {
  // Only a result above 0 counts as a coordinate in DoorArrival. A destination of width 0 would
  // give -25 for WLess(25), which is then treated like kKeep.
  switch (a.kind) {
    case ArrivalKind::kKeep:
      return 0;
    case ArrivalKind::kFixed:
      return a.value;
    case ArrivalKind::kHalfWidth:
      return w / 2;
    case ArrivalKind::kWidthLess:
      return w - a.value;
    case ArrivalKind::kHorizon:
      return hz;
    case ArrivalKind::kHeight:
      return h;
    case ArrivalKind::kMid:
      return (hz + h) / 2;
  }
  // Reached only by a kind outside the enumerators; it then acts as kKeep.
  return 0;
}

// Works out one table line for a floor of size W by H with horizon Hz. The side, front and sky
// strips lie at or beyond the floor's edge, so a person has to walk off the floor to reach them; a
// back door covers the wall from 0 down to the horizon.
DoorRow Measure(const DoorSpec& spec, double W, double H, double Hz) {
  DoorRow row;
  switch (spec.shape) {
    case kEast:
    case kEastToH:
      row.west = W + 25, row.east = W + 100;
      // With H 600 the plain strip reaches down to 650, where the front strip begins, while the
      // ToH form stops at 600 and leaves the corner between them without a door.
      row.north = 0, row.south = spec.shape == kEast ? H + 50 : H;
      break;
    case kWest:
    case kWestToH:
      row.west = -100, row.east = -25;
      row.north = 0, row.south = spec.shape == kWest ? H + 50 : H;
      break;
    case kFront:
      row.west = -25, row.east = W + 25, row.north = H + 50, row.south = H + 100;
      break;
    case kFrontFloor:
      row.west = 0, row.east = W, row.north = H + 50, row.south = H + 100;
      break;
    case kBack:
      row.west = spec.backWest;
      // kToWidth is a marker, not a coordinate, and has to be replaced by the real width before
      // AtDoor compares against it.
      row.east = spec.backEast == kToWidth ? W : spec.backEast;
      row.north = 0, row.south = Hz;
      break;
    case kSky:
      row.west = -100, row.east = W + 100, row.north = -100, row.south = 0;
      break;
  }
  row.destination = spec.destination;
  // The special codes are negative and have no location row to index, so their arrival coordinates
  // stay 0.
  if (spec.destination >= 0 && spec.destination <= no_locations) {
    const std::size_t d = At(spec.destination);
    const double w = locations.mapWidth[d], h = locations.mapHeight[d],
                 hz = locations.mapHorizon[d];
    row.destinX = Resolve(spec.x, w, h, hz);
    row.destinY = Resolve(spec.y, w, h, hz);
  }
  // Without a facing in the table destinDir stays NaN, which equals neither 1 nor -1 when
  // DoorArrival tests it.
  if (spec.facing != 0) row.destinDir = spec.facing;
  row.sound = spec.sound;
  return row;
}

}  // namespace

std::vector<DoorRow> LocationDoors(int location, double W, double H, double Hz) {
  std::vector<DoorRow> rows;
  // Table order is kept, so the first row returned is door 1, the second door 2 and so on.
  for (const DoorSpec& spec : kDoorTable) {
    if (spec.location == location) rows.push_back(Measure(spec, W, H, Hz));
  }
  return rows;
}

// The reference points into the shared sound table; MeasureDoors stores its own copy of the name
// in the door row.
const SoundName& DoorSoundName(DoorSound sound) {
  switch (sound) {
    case kDoor:
      return sounds.sDoor;
    case kScurry:
      return sounds.sScurry;
    case kStairs:
      return sounds.sStairs;
    case kElevator:
      return sounds.sElevator;
    case kFlight:
      return sounds.sFlight;
  }
  return sounds.sDoor;
}

// Run this again whenever gamLocation or the arena's sizes change, because the rows hold finished
// numbers, not formulas.
void MeasureDoors() {
  Doors& d = doors;
  // The count stays 0 until the new rows are complete, and is set as the last step.
  d.no_doors = 0;
  // Facing and sound are cleared in the rows above the new count too; the other columns keep their
  // old values there, so readers must stop at no_doors.
  for (std::size_t n = 0; n < d.doorSound.size(); ++n) {
    d.doorDestinDir[n] = std::numeric_limits<double>::quiet_NaN();
    d.doorSound[n].clear();
  }
  const std::vector<DoorRow> rows =
      LocationDoors(gam.gamLocation, arena.arenaWidth, arena.arenaHeight, arena.arenaHorizon);
  int n = 0;
  for (const DoorRow& row : rows) {
    // Counting up before the index is taken leaves row 0 unused and puts door 1 in row 1, so that
    // a row index is also the door's number.
    const std::size_t i = At(++n);
    d.doorNorth[i] = row.north;
    d.doorSouth[i] = row.south;
    d.doorWest[i] = row.west;
    d.doorEast[i] = row.east;
    d.doorDestination[i] = row.destination;
    d.doorDestinX[i] = row.destinX;
    d.doorDestinY[i] = row.destinY;
    d.doorDestinDir[i] = row.destinDir;
    d.doorSound[i] = DoorSoundName(row.sound);
  }
  d.no_doors = n;
}

// Starts from the character's present place and replaces only what the door decides. Facing is
// settled last, because it depends on the x just worked out.
DoorArrivalPoint DoorArrival(const DoorRow& door, int left, double charX, double charY,
                             int facing) {
  DoorArrivalPoint at{charX, charY, facing};
  const int dest = ToWhole(door.destination);
  // A special door moves nobody, and no door leads out of the city.
  if (dest < kFirstDistrict || dest > kLastDistrict) return at;
  const std::size_t d = At(dest);
  const double w = locations.mapWidth[d], h = locations.mapHeight[d], hz = locations.mapHorizon[d];
  const bool knownLeft = left >= 0 && left <= no_locations;
  // An unknown location left borrows row 0, which keeps the index in range.
  const std::size_t l = At(knownLeft ? left : 0);
  const double W0 = locations.mapWidth[l], H0 = locations.mapHeight[l],
               Hz0 = locations.mapHorizon[l];
  // With both coordinates given, the place the character left from has no effect.
  if (door.destinX > 0 && door.destinY > 0) {
    at.x = door.destinX, at.y = door.destinY;
  } else if (door.destinX > 0) {
    at.x = door.destinX;
    // A floor without depth (or an unknown location left) gives no proportion: the middle.
    at.y = H0 - Hz0 > 0 ? hz + (h - hz) * (charY - Hz0) / (H0 - Hz0) : (hz + h) / 2;
  } else if (door.destinY > 0) {
    at.y = door.destinY;
    // The same proportion across the width: x 480 on a floor 1600 wide becomes 300 on one 1000
    // wide. A width of 0 gives no proportion, hence the middle.
    at.x = W0 > 0 ? w * charX / W0 : w / 2;
  }
  // In the outer quarters the character turns toward the middle. On a floor 1000 wide, arriving at
  // 25 faces right and at 975 faces left; from 250 to 750 the old facing stays.
  if (at.x < w / 4) {
    at.facing = 1;
  } else if (at.x > w * 3 / 4) {
    at.facing = -1;
  }
  // The door's own facing overrides the quarter rule. The west door of location 26 needs this: it
  // lands at half width, where the old facing would otherwise stay.
  if (door.destinDir == 1 || door.destinDir == -1) at.facing = ToWhole(door.destinDir);
  return at;
}
