// The fixtures that live in a location's background and work by rules of their own: the Prison
// Block's cells, the Subway's train and the Time Machine's craft, the time-log panels, the Train's
// passing scenery, the Bar's jukebox, the Bathroom's shower, the Classroom's layout and the School
// Yard's cage (kept out of play).
#pragma once

#include <array>

namespace platform {
class Clip;
}

inline constexpr int kCells = 6;       // cells of the Prison Block, rows 1..6
inline constexpr int kCagePieces = 3;  // the School Yard cage's walls
inline constexpr double kCellShut = 100;
inline constexpr double kCellBarLine = 265;  // depth of the cells' bar line
inline constexpr double kDoorOpenY = -143;   // a cell door's y when open; shut it hangs at 49
inline constexpr double kDoorTravel = 1.92;  // door units per lock unit

struct Fixtures {
  // The cage of the School Yard: its clips exist while the yard is shown and stay hidden.
  int no_cages = 0;
  int cageActive = 0;
  std::array<platform::Clip*, kCagePieces> cagePieces{};

  // Prison cells; row 0 is a sentinel that reads as open, so that cell 0 (no cell) never holds.
  int no_cells = 0;  // 6 while the Prison Block is shown, else 0
  std::array<double, kCells + 1> cellX{0, 184, 504, 824, 1576, 1896, 2216};  // centre x
  std::array<double, kCells + 1> cellY{0, 210, 210, 210, 210, 210, 210};  // depth inside the cell
  int cellWidth = 150;                                   // half the width of a cell
  int cellHeight = 55;                                   // depth from cellY to the bar line
  std::array<platform::Clip*, kCells + 1> cellSprite{};  // the door clips; null while not shown
  std::array<double, kCells + 1> cellLocked{0, 100, 100, 100, 100, 100, 100};  // 0 open, 100 shut
  std::array<double, kCells + 1> cellLockSpeed{};   // -20 opening, +20 closing, 0 still
  std::array<double, kCells + 1> cellShakeY{};      // the door's rattle offset, door units
  std::array<double, kCells + 1> cellShakeTY{};     // where the rattle swings to
  std::array<double, kCells + 1> cellShakeSpeed{};  // rattle step per tick

  // The one vehicle of the location, in background units (the background hangs at the origin).
  double mapVehicleX = 800, mapVehicleTX = 800;
  double mapVehicleY = 0, mapVehicleTY = 0;  // depth
  int mapVehicleSpeed = 1;                   // units per tick
  int mapAlphaTim = 0;                       // time-log cross-fade, -10 to 10

  bool sceneryRunning = true;  // the Train's view out of the windows moves
};
static_assert(sizeof(Fixtures) < 1 << 20, "reset on the stack: keep it small");

inline Fixtures fixtures;

// Sets the cells' centres and depths: three 320 apart from 184, three 320 apart from 1576.
void MeasureCells();
// The cell whose inside holds the floor point, else 0; 0 while the scene has no cells.
int InsideCell(int checkX, int checkY);
// Sets a locked cell's door opening; an open door, or cell 0, is left as it is.
void OpenCell(int cell);
// The cells' tick: doors opening and shutting at random, their motion and rattle.
void ManageCells();
// Starts a rattle of the cell's door swinging to `level`.
void ShakeCellDoor(int cyc, int level);
// The vehicle's tick (the Subway's train, the Time Machine's craft) and the Train's scenery.
void ManageVehicles();
// The Time Machine's two time-log panels: their texts and their cross-fade.
void UpdateTimeLogs();
// 1 when the person stands at the Bar's jukebox (x 520, against the back wall), else 0.
int JukeBoxVicinity(int cyc);
// 1 when the floor point lies under the Bathroom's shower, else 0.
int ShowerViable(double x, double y);
// Re-rolls the Classroom: its formation, seat colour, board, desks and chairs.
void RandomizeClassrooms();
// The School Yard's cage: kept inactive and hidden.
void CageCycle();

// The Train's scenery step per tick while it runs, and the length after which it repeats.
inline constexpr double kSceneryStep = 14, kSceneryPeriod = 800;
