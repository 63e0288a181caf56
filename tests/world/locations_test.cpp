// The location table, the start-up's draws into it, and the random destinations.
#include "world/locations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_record.h"
#include "core/options.h"
#include "core/random.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

// Checks the location table and what is worked out from it: the fixed rows, the values
// LoadLocations draws at start-up, capacities, names for use in a sentence, head counts and random
// destinations. The columns are indexed by location number, and the tests set the shared globals
// they depend on, such as opt and roster, before calling. Random results are seeded and then
// tested by range or by rate, not by exact value.
class LocationsTest : public hallowmere_test::GameTest {};

TEST_F(LocationsTest, TheTableHoldsItsRowsWithThirtyThreeDistrictsInPlay) {
  struct Case {
    int row;
    const char* name;
    double width, height, horizon, atmos;
  };
  const Case cases[] = {
      {0, "Afterlife", 0, 0, 0, 0},
      {2, "Classroom", 850, 400, 225, 1},
      {14, "Prison Block", 2400, 500, 165, 1},
      {25, "Rooftop", 2723, 600, 265, 2},
      {39, "Docks", 1686, 500, 255, 16},
      {41, "Parts Unknown", 1000, 500, 220, 1},
  };
  for (const Case& c : cases) {
    const auto r = static_cast<std::size_t>(c.row);
    EXPECT_EQ(locations.mapName[r], c.name);
    EXPECT_EQ(locations.mapWidth[r], c.width) << c.name;
    EXPECT_EQ(locations.mapHeight[r], c.height) << c.name;
    EXPECT_EQ(locations.mapHorizon[r], c.horizon) << c.name;
    EXPECT_EQ(locations.mapAtmos[r], c.atmos) << c.name;
  }
  int inPlay = 0;
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) inPlay += ActiveArea(area);
  EXPECT_EQ(inPlay, no_areas);
  // These seven numbers have rows in the table but are out of play, so they must be missing from
  // the count above.
  for (int out : {6, 9, 16, 27, 30, 34, 35}) EXPECT_EQ(ActiveArea(out), 0) << out;
  EXPECT_EQ(ActiveArea(0), 1);
  EXPECT_EQ(ActiveArea(41), 1);
}

TEST_F(LocationsTest, StartUpDrawsTheFormationAndAPlaceholderRulerForEveryDistrict) {
  SeedRandom(7);
  // A leftover threat is planted so that the check for 0 below proves LoadLocations clears it.
  locations.mapThreat[5] = 12;
  LoadLocations();
  const double formation = locations.mapFormation[kClassroom];
  EXPECT_TRUE(formation == 1 || formation == 3) << formation;
  EXPECT_TRUE(std::isnan(locations.mapFormation[1]));
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const auto a = static_cast<std::size_t>(area);
    EXPECT_GE(locations.mapBoss[a], 1) << area;
    EXPECT_LE(locations.mapBoss[a], no_chars) << area;
    EXPECT_EQ(locations.mapOldBoss[a], locations.mapBoss[a]) << area;
    EXPECT_EQ(locations.mapThreat[a], 0) << area;
  }
}

TEST_F(LocationsTest, StartUpDrawsBoardsAndKeepsTheFixedColumns) {
  SeedRandom(13);
  LoadLocations();
  int boards2 = 0;
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const auto a = static_cast<std::size_t>(area);
    const double board = locations.mapBoard[a];
    EXPECT_TRUE(board == 1 || board == 2) << area;
    boards2 += board == 2 ? 1 : 0;
    // The conditional covers the whole "or": districts 2 and 8 expect 2, the others 0.
    EXPECT_EQ(locations.mapSeatColour[a], area == 2 || area == 8 ? 2 : 0) << area;
    EXPECT_EQ(locations.mapKeeper[a], 0) << area;
  }
  // One chance in four each: some districts show the second board, most the first.
  EXPECT_GT(boards2, 0);
  // About ten are expected at that chance, so the limit leaves wide room for luck.
  EXPECT_LT(boards2, 20);
}

TEST_F(LocationsTest, CapacityRoundsHalvesUpAndFollowsThePopulationOption) {
  struct Case {
    int area;
    int population;  // optPopulation, percent
    double capacity;
  };
  // Capacity is one person per 100 of width, scaled by the option and then rounded: 850 gives 8.5
  // and so 9, 2723 gives 27, and 2400 at 150 percent gives 36.
  const Case cases[] = {
      {2, 100, 9},    // 850 wide: the half goes upward
      {27, 100, 9},   // the Furniture Store, likewise
      {20, 100, 8},   // 800
      {25, 100, 27},  // 2723
      {10, 50, 3},    // 600 at half the population
      {14, 150, 36},  // 2400 at one and a half
      {12, 0, 0},
  };
  for (const Case& c : cases) {
    opt.optPopulation = c.population;
    EXPECT_DOUBLE_EQ(LocationCapacity(c.area), c.capacity) << c.area << " at " << c.population;
  }
  // The rows without a capacity (and unknown numbers) never refuse anyone, whatever the count.
  opt.optPopulation = 100;
  for (int area : {0, 41, -1, 42}) {
    // Both comparisons are needed: a NaN capacity would pass this one but fail the next, so the
    // result has to be a real value above 1000.
    EXPECT_FALSE(1000 > LocationCapacity(area)) << area;
    EXPECT_TRUE(1000 < LocationCapacity(area)) << area;
  }
}

TEST_F(LocationsTest, DescribeLocationLowersAllButTwoNames) {
  // The usual form is "the" plus the name in lower case; 33 and 41 keep their capitals and take no
  // article.
  const std::pair<int, const char*> cases[] = {
      {14, "the prison block"}, {0, "the afterlife"},  {7, "the school yard"},
      {33, "Chinatown"},        {41, "Parts Unknown"}, {34, "the electronics store"},
  };
  for (const auto& [room, text] : cases) EXPECT_EQ(DescribeLocation(room), text) << room;

  std::vector<std::string> lines;
  platform::SetLogSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(DescribeLocation(42), "");
  EXPECT_EQ(DescribeLocation(-5), "");
  // The sink refers to the local list, so it has to be removed before the test returns.
  platform::SetLogSink(nullptr);
  // One line for each unknown number, and none for the valid ones before, which ran without this
  // sink.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(LocationsTest, CountPopulationCountsByLocationOrTheWholeWorld) {
  // Everyone starts in location 1, then four are moved out, which leaves no_chars - 4 there.
  for (int c = 1; c <= no_chars; ++c) roster.charLocation[static_cast<std::size_t>(c)] = 1;
  roster.charLocation[1] = 0;
  roster.charLocation[2] = 0;
  roster.charLocation[3] = 41;
  roster.charLocation[4] = 12;
  struct Case {
    int area, count;
  };
  // Area -1 counts the whole world except location 0, so the two placed there are left out:
  // no_chars - 2. Another negative number counts nobody.
  const Case cases[] = {
      {0, 2}, {41, 1}, {12, 1}, {1, no_chars - 4}, {-1, no_chars - 2}, {-2, 0}, {5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CountPopulation(7, c.area), c.count) << c.area;
}

TEST_F(LocationsTest, RandomDestinationsStayInPlayAndOnTheLine) {
  SeedRandom(11);
  const std::set<int> stops = {1, 3, 7, 15, 22, 23, 24, 26, 28, 29, 31, 32, 33, 36, 39};
  std::map<int, int> seen;
  // Fourteen stops of full weight and the Junction at half make 14.5 shares, and 29000 / 14.5 =
  // 2000 draws for a full share.
  for (int i = 0; i < 29000; ++i) {
    const int area = RandomLocation(0);
    ASSERT_GE(area, kFirstDistrict);
    ASSERT_LE(area, kLastDistrict);
    // Needed besides the range checks, since some numbers within the range are out of play.
    ASSERT_EQ(ActiveArea(area), 1) << area;
    const int stop = GetTrainDestination();
    ASSERT_EQ(stops.count(stop), 1u) << stop;
    ++seen[stop];
  }
  // Every stop comes up; the Junction about half as often as each other stop (1000 vs 2000).
  EXPECT_EQ(seen.size(), stops.size());
  // The margins are several times the usual random spread, about 31 for a count of 1000, so they
  // catch a wrong weight and not mere chance.
  EXPECT_NEAR(seen[1], 1000, 150);
  EXPECT_NEAR(seen[39], 2000, 250);
}

}  // namespace
