// The location table (rows 0 "Afterlife", 1-40 the city, 41 "Parts Unknown") and the districts'
// rulers. Row tables hold reals, rows numbered as the game numbers them.
#pragma once

#include <string>
#include <vector>

inline constexpr int no_locations = 41;  // the highest row
inline constexpr int kFirstDistrict = 1, kLastDistrict = 40;

struct Locations {
  std::vector<std::string> mapName = std::vector<std::string>(no_locations + 1);
  std::vector<double> mapWidth = std::vector<double>(no_locations + 1, 0);    // floor length
  std::vector<double> mapHeight = std::vector<double>(no_locations + 1, 0);   // front-edge depth
  std::vector<double> mapHorizon = std::vector<double>(no_locations + 1, 0);  // back-wall depth
  std::vector<double> mapAtmos = std::vector<double>(no_locations + 1, 0);    // ambience 0-16
  std::vector<double> mapBoss = std::vector<double>(no_locations + 1, 0);     // ruling character
  std::vector<double> mapOldBoss = std::vector<double>(no_locations + 1, 0);  // previous ruler
  std::vector<double> mapThreat = std::vector<double>(no_locations + 1, 0);   // challenger
};

inline Locations locations;
