// The location table (rows 0 "Afterlife", 1-40 the city, 41 "Parts Unknown") and the districts'
// rulers. Row tables hold reals, rows numbered as the game numbers them.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

inline constexpr int no_locations = 41;  // the highest row
inline constexpr int kFirstDistrict = 1, kLastDistrict = 40;
inline constexpr int no_areas = 33;  // districts in play, the territory the teams fight over

inline constexpr int kClassroom = 2;  // the one row with a desk formation
inline constexpr int kCafeteria = 8;
inline constexpr int kChinatown = 33, kPartsUnknown = 41;  // keep their capitals in sentences

// One fixed row of the table.
struct LocationRow {
  const char* name;
  int width;    // floor length, world units
  int height;   // depth of the front edge of the floor
  int horizon;  // depth of the back-wall line
  int atmos;    // ambience loop 1-16, 0 none
  bool inPlay;  // false for the seven city rows no door leads to
};

inline constexpr std::array<LocationRow, no_locations + 1> kLocationTable = {{
    {"Afterlife", 0, 0, 0, 0, true},
    {"Junction", 1200, 500, 300, 2, true},
    {"Classroom", 850, 400, 225, 1, true},
    {"Sewer", 1675, 500, 320, 15, true},
    {"Subway", 1152, 500, 325, 7, true},
    {"Bathroom", 925, 400, 200, 6, true},
    {"Library", 1026, 400, 215, 1, false},
    {"School Yard", 1688, 500, 235, 2, true},
    {"Cafeteria", 980, 400, 210, 5, true},
    {"Chapel", 940, 400, 225, 1, false},
    {"Elevator", 600, 400, 310, 7, true},
    {"Hospital", 1069, 400, 205, 4, true},
    {"Hall", 1600, 400, 220, 4, true},
    {"Train", 1584, 500, 345, 7, true},
    {"Prison Block", 2400, 500, 165, 1, true},
    {"Prison Yard", 1130, 500, 270, 2, true},
    {"Gym", 1200, 450, 210, 1, false},
    {"Dojo", 960, 500, 300, 1, true},
    {"Time Machine", 1615, 500, 285, 9, true},
    {"Spaceship", 1600, 500, 290, 10, true},
    {"Office", 800, 400, 236, 1, true},
    {"Aircraft", 1154, 500, 370, 8, true},
    {"Hanger", 1296, 500, 335, 4, true},
    {"Desert", 1306, 500, 280, 13, true},
    {"Snow", 1552, 500, 240, 11, true},
    {"Rooftop", 2723, 600, 265, 2, true},
    {"Gates", 1010, 500, 300, 12, true},
    {"Furniture Store", 850, 400, 220, 5, false},
    {"Suburbs", 1500, 500, 275, 2, true},
    {"Street", 1348, 500, 240, 2, true},
    {"Arena", 1200, 550, 215, 4, false},
    {"Forest", 2098, 500, 285, 12, true},
    {"Beach", 1200, 400, 205, 3, true},
    {"Chinatown", 1193, 400, 210, 2, true},
    {"Electronics Store", 790, 400, 225, 4, false},
    {"Sports Store", 790, 400, 260, 5, false},
    {"Car Park", 1200, 500, 210, 4, true},
    {"Bar", 948, 400, 215, 5, true},
    {"Store", 790, 400, 245, 5, true},
    {"Docks", 1686, 500, 255, 16, true},
    {"Bedroom", 730, 400, 220, 1, true},
    {"Parts Unknown", 1000, 500, 220, 1, true},
}};

namespace locations_detail {
std::vector<std::string> Names();
std::vector<double> Column(int LocationRow::*field);
std::vector<double> Capacities();
std::vector<double> SeatColours();
}  // namespace locations_detail

struct Locations {
  std::vector<std::string> mapName = locations_detail::Names();
  std::vector<double> mapWidth = locations_detail::Column(&LocationRow::width);
  std::vector<double> mapHeight = locations_detail::Column(&LocationRow::height);
  std::vector<double> mapHorizon = locations_detail::Column(&LocationRow::horizon);
  std::vector<double> mapAtmos = locations_detail::Column(&LocationRow::atmos);
  // Head count of the city rows at full population: width / 100, halves upward; 0 in the two
  // rows that have no capacity (see LocationCapacity).
  std::vector<double> mapPopulation = locations_detail::Capacities();
  std::vector<double> mapBoard = std::vector<double>(no_locations + 1, 1);  // Board frame, 1-2
  std::vector<double> mapSeatColour = locations_detail::SeatColours();      // tint of new chairs
  std::vector<double> mapKeeper = std::vector<double>(no_locations + 1, 0);
  // The Classroom's desk layout, 1 or 3, drawn at start-up; absent (NaN) in every other row.
  std::vector<double> mapFormation =
      std::vector<double>(no_locations + 1, std::numeric_limits<double>::quiet_NaN());
  std::vector<double> mapBoss = std::vector<double>(no_locations + 1, 0);     // ruling character
  std::vector<double> mapOldBoss = std::vector<double>(no_locations + 1, 0);  // previous ruler
  std::vector<double> mapThreat = std::vector<double>(no_locations + 1, 0);   // challenger
};
static_assert(sizeof(Locations) < 1 << 20, "reset on the stack: keep it small");

inline Locations locations;

// Start-up's fill of what is drawn afresh every run: the Classroom's formation, and per district
// its board picture (2 one time in four) and a placeholder ruler (one random character, also
// the previous ruler, no challenger) until the roster has loaded and AssignBosses replaces them.
void LoadLocations();

// 0 for the seven city rows out of play, 1 for every other number (0 and 41 included).
int ActiveArea(int area);

// How many characters the location holds at the chosen population (optPopulation percent of
// mapPopulation). Infinite for the rows without a capacity (0, 41 and unknown numbers), so that
// no capacity test ever refuses them.
double LocationCapacity(int area);

// The location's name inside a sentence: "the " and the name in small letters, except Chinatown
// and Parts Unknown, which keep theirs. An unknown number gives "" and a log line.
std::string DescribeLocation(int room);

// Characters in `area` (0 counts the dead and the absent); -1 counts everyone in the world
// (location above 0); any other negative area 0. The role is not used.
int CountPopulation(int role, int area);

// A location in play for a character sent somewhere at random. Drawn among 1-40 until in play,
// at most 100 draws (the last one stands).
int RandomLocation(int char_);

// Where a far door of the Train leads this time: one of the 15 places the train serves, the
// Junction half as often as each of the others.
int GetTrainDestination();
