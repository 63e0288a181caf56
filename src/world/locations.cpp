/*
 * Turns the constant location table into the columns of `locations` that can change during play,
 * and answers questions about places from them. The column builders run while `locations` is
 * constructed; LoadLocations then adds the random draws and puts the seat colours and populations
 * back to their table values. The queries check the row number first, since the columns are
 * indexed without a bounds check.
 */
#include "world/locations.h"

#include <cctype>
#include <cstddef>

#include "characters/character_record.h"
#include "core/options.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "world/spawn_rules.h"

namespace locations_detail {

// This and the other column builders run as member initialisers of a global object, so they may
// read constants such as kLocationTable but not other globals that are set up at run time.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const LocationRow& row : kLocationTable) names.emplace_back(row.name);
  return names;
}

std::vector<double> Column(int LocationRow::*field) {
  std::vector<double> column;
  for (const LocationRow& row : kLocationTable) column.push_back(row.*field);
  return column;
}

std::vector<double> Capacities() {
  std::vector<double> column(kLocationTable.size(), 0);
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const auto a = static_cast<std::size_t>(area);
    // For example, a width of 850 gives 8.5 and so 9 people, and 1584 gives 16.
    column[a] = RoundHalfUp(kLocationTable[a].width / 100.0);
  }
  return column;
}

std::vector<double> SeatColours() {
  std::vector<double> column(kLocationTable.size(), 0);
  column[kClassroom] = 2;
  column[kCafeteria] = 2;
  return column;
}

}  // namespace locations_detail

namespace {

bool KnownRow(int area) { return area >= 0 && area <= no_locations; }

std::size_t Row(int area) { return static_cast<std::size_t>(area); }

// The stations the train serves, the Junction first: the repeated draw among 1-40 that the
// train's rule describes gives the Junction (an end value of the draw) half the weight.
constexpr std::array<int, 15> kTrainStops = {1,  3,  7,  15, 22, 23, 24, 26,
                                             28, 29, 31, 32, 33, 36, 39};

}  // namespace

void LoadLocations() {
  locations.mapFormation[Row(kClassroom)] = RndOr(1, 3);
  locations.mapSeatColour = locations_detail::SeatColours();
  locations.mapPopulation = locations_detail::Capacities();
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    // Rnd gives the two end values of its range half the weight of those inside, so 0 comes up one
    // time in four here, not one in three.
    locations.mapBoard[Row(area)] = Rnd(0, 2) == 0 ? 2 : 1;
    locations.mapKeeper[Row(area)] = 0;
    const int boss = Rnd(1, no_chars);
    locations.mapBoss[Row(area)] = boss;
    locations.mapOldBoss[Row(area)] = boss;
    locations.mapThreat[Row(area)] = 0;
  }
}

int ActiveArea(int area) {
  if (!KnownRow(area)) return 1;
  return kLocationTable[Row(area)].inPlay ? 1 : 0;
}

double LocationCapacity(int area) {
  if (area < kFirstDistrict || area > kLastDistrict) return std::numeric_limits<double>::infinity();
  return PercentOf(locations.mapPopulation[Row(area)], opt.optPopulation);
}

std::string DescribeLocation(int room) {
  if (!KnownRow(room)) {
    platform::LogError("DescribeLocation: no location " + std::to_string(room));
    return "";
  }
  const std::string& name = locations.mapName[Row(room)];
  if (room == kChinatown || room == kPartsUnknown) return name;
  std::string lowered = "the ";
  for (const char c : name) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lowered;
}

int CountPopulation(int /*role*/, int area) {
  if (area < -1) return 0;
  int count = 0;
  // Walks the whole roster on every call, so the count includes moves made a moment ago in the
  // same pass.
  for (int c = 1; c <= no_chars; ++c) {
    const int at = ToWhole(roster.charLocation[Row(c)]);
    if (area == -1 ? at > 0 : at == area) ++count;
  }
  return count;
}

// A character goes by its own ties and habits; char 0 (the roster's own operations) anywhere in
// play.
int RandomLocation(int char_) {
  if (char_ > 0) return RandomLocationFor(char_);
  int area = 0;
  for (int draw = 0; draw < 100; ++draw) {
    area = Rnd(kFirstDistrict, kLastDistrict);
    if (ActiveArea(area) == 1) break;
  }
  return area;
}

int GetTrainDestination() {
  // 29 equal shares: one for the Junction, two for each other stop. Drawn directly, no loop.
  const int share = ToWhole(RandomUnit() * 29);
  if (share <= 0) return kTrainStops[0];
  // Shares 1 and 2 give stop 1, and 27 and 28 give stop 14, the last. A share of 29 would give 15,
  // which the next line brings back to 14.
  const int stop = 1 + (share - 1) / 2;
  return kTrainStops[Row(stop < 15 ? stop : 14)];
}
