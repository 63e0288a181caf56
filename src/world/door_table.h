// The doors of every location: where each lies on the floor plan, where it leads, where and
// facing which way the user arrives, and what it sounds like. Only the user's person takes them.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "ui/sound_table.h"

// Special destinations: not a location but a code for the scene end.
inline constexpr int kDoorEditor = -3;        // the character editor on the user's character
inline constexpr int kDoorRecordTime = -100;  // record the time-machine snapshot
inline constexpr int kDoorTravelBack = -101;  // travel back to it

inline constexpr int kMaxDoors = 7;  // the most doors any location has

// Where a door lies, relative to the floor it belongs to (W, H, Hz: width, height, horizon).
enum class DoorShape {
  kEast,        // W+25..W+100 across, 0..H+50 deep
  kEastToH,     // the same, front bound at H
  kWest,        // -100..-25, 0..H+50
  kWestToH,     // the same, front bound at H
  kFront,       // -25..W+25, H+50..H+100
  kFrontFloor,  // 0..W, H+50..H+100
  kBack,        // a..b across the back wall, 0..Hz
  kSky,         // -100..W+100, -100..0
};

// One arrival coordinate, taken from the destination's sizes (w, h, hz) when the door is read.
enum class ArrivalKind {
  kKeep,       // 0: the scene end keeps the user's relative position on that axis
  kFixed,      // value
  kHalfWidth,  // w / 2
  kWidthLess,  // w - value
  kHorizon,    // hz
  kHeight,     // h
  kMid,        // (hz + h) / 2
};
struct Arrival {
  ArrivalKind kind = ArrivalKind::kKeep;
  int value = 0;
};

enum class DoorSound { kDoor, kScurry, kStairs, kElevator, kFlight };

inline constexpr int kToWidth = std::numeric_limits<int>::max();  // a back door's b that is W

// One line of the door table.
struct DoorSpec {
  int location;
  int number;  // 1.. in the location's order
  DoorShape shape;
  int backWest, backEast;  // kBack only: the x band a..b (b may be kToWidth)
  int destination;         // a location, or one of the special codes
  Arrival x, y;
  int facing;  // on arrival: 1 right, -1 left, 0 left to the arrival rules
  DoorSound sound;
};

// One door with its bounds and arrival worked out.
struct DoorRow {
  double north = 0, south = 0, west = 0, east = 0;  // inclusive bounds, floor units
  double destination = 0;
  double destinX = 0, destinY = 0;  // 0 keeps the relative position on that axis
  double destinDir = std::numeric_limits<double>::quiet_NaN();  // 1, -1, or NaN: not set
  DoorSound sound = DoorSound::kDoor;
};

// The doors of `location` on a floor of width W, height H and horizon Hz, in number order;
// arrivals use the destinations' present Location sizes. Empty for a location without doors.
// Pure: the rows of the location shown are not touched.
std::vector<DoorRow> LocationDoors(int location, double W, double H, double Hz);

// The sound effect a door plays.
const SoundName& DoorSoundName(DoorSound sound);

// Door rows of the location shown, 1..no_doors; rows above no_doors are stale and never read.
struct Doors {
  std::vector<double> doorNorth = std::vector<double>(kMaxDoors + 1, 0);
  std::vector<double> doorSouth = std::vector<double>(kMaxDoors + 1, 0);
  std::vector<double> doorWest = std::vector<double>(kMaxDoors + 1, 0);
  std::vector<double> doorEast = std::vector<double>(kMaxDoors + 1, 0);
  std::vector<double> doorDestination = std::vector<double>(kMaxDoors + 1, 0);
  std::vector<double> doorDestinX = std::vector<double>(kMaxDoors + 1, 0);
  std::vector<double> doorDestinY = std::vector<double>(kMaxDoors + 1, 0);
  // 1 right, -1 left; NaN leaves the facing to the arrival rules.
  std::vector<double> doorDestinDir =
      std::vector<double>(kMaxDoors + 1, std::numeric_limits<double>::quiet_NaN());
  std::vector<SoundName> doorSound = std::vector<SoundName>(kMaxDoors + 1);
  int no_doors = 0;
};
static_assert(sizeof(Doors) < 1 << 20, "reset on the stack: keep it small");

inline Doors doors;

// Writes the door rows of gamLocation on the arena shown. Called by the scene assembly after
// the collision blocks.
void MeasureDoors();

// Where the user's character lands after a door, from the door's arrival fields, the sizes of
// the location left and of the destination, and its own x, floor depth and facing when it left.
struct DoorArrivalPoint {
  double x = 0, y = 0;
  int facing = 1;
};
DoorArrivalPoint DoorArrival(const DoorRow& door, int left, double charX, double charY, int facing);
