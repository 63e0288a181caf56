// The doors of every location: where they lie, where they lead, and where the user lands.
#include "world/door_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

#include "core/game_state.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/locations.h"

namespace {

class DoorTableTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    doors = {};
    sounds.sDoor = "DoorSound";
    sounds.sScurry = "ScurrySound";
    sounds.sStairs = "StairsSound";
    sounds.sElevator = "ElevatorSound";
    sounds.sFlight = "FlightSound";
  }

  static double Width(int l) { return locations.mapWidth[static_cast<std::size_t>(l)]; }
  static double Height(int l) { return locations.mapHeight[static_cast<std::size_t>(l)]; }
  static double Horizon(int l) { return locations.mapHorizon[static_cast<std::size_t>(l)]; }
  static std::vector<DoorRow> DoorsOf(int l) {
    return LocationDoors(l, Width(l), Height(l), Horizon(l));
  }
  static void Show(int l) {
    gam.gamLocation = l;
    arena.arenaWidth = Width(l);
    arena.arenaHeight = Height(l);
    arena.arenaHorizon = Horizon(l);
  }
};

TEST_F(DoorTableTest, EveryDoorLeadsIntoPlayOrToASpecialCodeAndLandsOnTheFloor) {
  const std::set<int> special = {kDoorEditor, kDoorRecordTime, kDoorTravelBack};
  std::set<int> entered;
  for (int from = 0; from <= no_locations; ++from) {
    const std::vector<DoorRow> rows = DoorsOf(from);
    const bool city = from >= kFirstDistrict && from <= kLastDistrict;
    // Every city row in play has doors; the others have none.
    EXPECT_EQ(!rows.empty(), city && ActiveArea(from) == 1) << from;
    EXPECT_LE(rows.size(), static_cast<std::size_t>(kMaxDoors)) << from;
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const DoorRow& door = rows[n];
      const int to = static_cast<int>(door.destination);
      SCOPED_TRACE(testing::Message() << "location " << from << " door " << n + 1);
      EXPECT_LE(door.west, door.east);
      EXPECT_LE(door.north, door.south);
      if (special.count(to) == 1) {
        EXPECT_EQ(door.destinX, 0);
        EXPECT_EQ(door.destinY, 0);
        continue;
      }
      ASSERT_GE(to, kFirstDistrict);
      ASSERT_LE(to, kLastDistrict);
      EXPECT_EQ(ActiveArea(to), 1);
      EXPECT_NE(to, from);
      entered.insert(to);
      // 0 keeps the relative position; anything else is a point of the destination's floor.
      if (door.destinX != 0) {
        EXPECT_GE(door.destinX, 0);
        EXPECT_LE(door.destinX, Width(to));
      }
      if (door.destinY != 0) {
        EXPECT_GE(door.destinY, Horizon(to));
        EXPECT_LE(door.destinY, Height(to));
      }
      EXPECT_TRUE(door.destinX != 0 || door.destinY != 0) << "a door that keeps both";
    }
  }
  // Some door leads into every location in play.
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    if (ActiveArea(area) == 1) {
      EXPECT_EQ(entered.count(area), 1u) << area;
    }
  }
}

TEST_F(DoorTableTest, ShapesFollowTheFloorTheyAreMeasuredOn) {
  struct Case {
    int location, door;
    double W, H, Hz;
    double west, east, north, south;
  };
  const Case cases[] = {
      {1, 1, 1200, 500, 300, 1225, 1300, 0, 550},    // east
      {1, 2, 1200, 500, 300, -25, 1225, 550, 600},   // front
      {1, 3, 1200, 500, 300, -100, -25, 0, 550},     // west
      {1, 4, 1200, 500, 300, 480, 910, 0, 300},      // back
      {5, 4, 925, 400, 200, 790, 925, 0, 200},       // back to the floor's end: the mirror
      {14, 2, 2400, 500, 165, 2425, 2500, 0, 500},   // east to H
      {14, 4, 2400, 500, 165, -100, -25, 0, 500},    // west to H
      {38, 2, 790, 400, 245, 0, 790, 450, 500},      // front within the floor
      {12, 7, 1600, 400, 220, -100, 1700, -100, 0},  // sky
      {12, 7, 1000, 600, 220, -100, 1100, -100, 0},  // the bounds follow the arena, not the row
  };
  for (const Case& c : cases) {
    const std::vector<DoorRow> rows = LocationDoors(c.location, c.W, c.H, c.Hz);
    ASSERT_GE(rows.size(), static_cast<std::size_t>(c.door)) << c.location;
    const DoorRow& d = rows[static_cast<std::size_t>(c.door - 1)];
    SCOPED_TRACE(testing::Message() << "location " << c.location << " door " << c.door);
    EXPECT_EQ(d.west, c.west);
    EXPECT_EQ(d.east, c.east);
    EXPECT_EQ(d.north, c.north);
    EXPECT_EQ(d.south, c.south);
  }
}

TEST_F(DoorTableTest, MeasureDoorsWritesTheRowsOfTheLocationShown) {
  // The Hall's seven doors first, then the Classroom's three over them.
  Show(12);
  MeasureDoors();
  EXPECT_EQ(doors.no_doors, 7);
  EXPECT_EQ(doors.doorSound[5], "StairsSound");
  EXPECT_EQ(doors.doorSound[7], "FlightSound");
  EXPECT_EQ(doors.doorDestination[7], 25);
  EXPECT_EQ(doors.doorDestinX[7], 170);
  EXPECT_EQ(doors.doorDestinY[7], 360);

  Show(2);
  MeasureDoors();
  EXPECT_EQ(doors.no_doors, 3);
  for (int n = 1; n <= 3; ++n) {
    const auto i = static_cast<std::size_t>(n);
    EXPECT_EQ(doors.doorSound[i], "DoorSound") << n;  // no sound of its own: the door's
    EXPECT_EQ(doors.doorDestination[i], 12) << n;
    EXPECT_EQ(doors.doorDestinX[i], 415) << n;
    EXPECT_EQ(doors.doorDestinY[i], Horizon(12)) << n;
    EXPECT_TRUE(std::isnan(doors.doorDestinDir[i])) << n;
  }
  const double east = doors.doorEast[1];
  MeasureDoors();  // read twice, the same rows
  EXPECT_EQ(doors.no_doors, 3);
  EXPECT_EQ(doors.doorEast[1], east);

  // The Gates' west exit sets a facing; a place without doors ends with none.
  Show(26);
  MeasureDoors();
  EXPECT_EQ(doors.doorDestinDir[3], -1);
  for (int none : {0, 6, 30, 41, 99, -4}) {
    Show(none >= 0 && none <= no_locations ? none : 1);
    gam.gamLocation = none;
    MeasureDoors();
    EXPECT_EQ(doors.no_doors, 0) << none;
  }
}

TEST_F(DoorTableTest, ArrivalsKeepRelativePositionsAndSetTheFacing) {
  struct Case {
    int from, door;
    double charX, charY;
    int facing;
    double x, y;
    int arrivalFacing;
  };
  const Case cases[] = {
      // The Junction's back door keeps the relative x: 600 of 1200 is 674 of the Street's 1348.
      {1, 4, 600, 300, 1, 674, 500, 1},
      // The Sewer's west exit: the middle of the Subway's front edge, whatever the depth.
      {3, 3, -60, 350, -1, 576, 500, -1},
      // The Junction's east exit halfway down the floor arrives halfway down Chinatown's,
      // near its west end and so facing right.
      {1, 1, 1250, 400, -1, 25, 305, 1},
      // A side exit in front of the floor arrives beyond the destination's front edge.
      {1, 1, 1250, 550, -1, 25, 447.5, 1},
      // The Junction's west exit lands at the Subway's east end, facing left.
      {1, 3, -60, 300, 1, 1127, 325, -1},
      // The Gates' west exit: the Forest's (w/2, h), facing left whatever the x.
      {26, 3, -60, 400, 1, 1049, 500, -1},
  };
  for (const Case& c : cases) {
    const DoorRow door = DoorsOf(c.from)[static_cast<std::size_t>(c.door - 1)];
    const DoorArrivalPoint at = DoorArrival(door, c.from, c.charX, c.charY, c.facing);
    SCOPED_TRACE(testing::Message() << "location " << c.from << " door " << c.door);
    EXPECT_DOUBLE_EQ(at.x, c.x);
    EXPECT_DOUBLE_EQ(at.y, c.y);
    EXPECT_EQ(at.facing, c.arrivalFacing);
  }
}

TEST_F(DoorTableTest, ArrivalNeverDividesByAnEmptyFloorNorLeavesTheCity) {
  // Leaving a row of zero width and depth (the Afterlife, or a number outside the table).
  DoorRow keepX;
  keepX.destination = 29;
  keepX.destinY = 500;
  DoorRow keepY;
  keepY.destination = 33;
  keepY.destinX = 25;
  for (int left : {0, -7, 99}) {
    const DoorArrivalPoint a = DoorArrival(keepX, left, 600, 300, 1);
    EXPECT_DOUBLE_EQ(a.x, Width(29) / 2) << left;
    EXPECT_DOUBLE_EQ(a.y, 500) << left;
    const DoorArrivalPoint b = DoorArrival(keepY, left, 600, 300, -1);
    EXPECT_DOUBLE_EQ(b.x, 25) << left;
    EXPECT_DOUBLE_EQ(b.y, (Horizon(33) + Height(33)) / 2) << left;
  }
  // A special door, or a row that names no city location (the Afterlife included), moves
  // nobody: the scene end handles the special codes itself.
  for (double to : {double(kDoorEditor), double(kDoorTravelBack), 0.0, 41.0, 77.0}) {
    DoorRow door = keepX;
    door.destination = to;
    const DoorArrivalPoint a = DoorArrival(door, 12, 640, 300, -1);
    EXPECT_EQ(a.x, 640) << to;
    EXPECT_EQ(a.y, 300) << to;
    EXPECT_EQ(a.facing, -1) << to;
  }
}

}  // namespace
