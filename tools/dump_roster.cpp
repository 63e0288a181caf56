// Prints characters of a roster file readably: names, team, gender, stats, powers, home and a
// short description of both costumes. Usage: dump_roster [FILE [COUNT [FIRST]]]
// (default data/Characters.txt of the working folder, 10 characters from the first).
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "ui/labels.h"
#include "world/locations.h"

namespace {

// Turns a number into an array index. A negative one would wrap to a huge index, so Label and
// LocationName test the sign before they call this.
std::size_t Row(int i) { return static_cast<std::size_t>(i); }

// Looks up the name for a number the roster keeps as a double. A number outside the table is
// printed raw instead of read: with three entries, 2 gives the last name and 3 gives "#3".
template <class Table>
std::string Label(const Table& table, double value) {
  const int i = ToWhole(value);
  if (i < 0 || static_cast<std::size_t>(i) >= table.size()) return "#" + std::to_string(i);
  return std::string(table[Row(i)]);
}

// The nearest of a few plain colour words to a tint.
std::string ColourName(double r, double g, double b) {
  struct Named {
    const char* name;
    double r, g, b;
  };
  // Components are not limited to 0..1: gold has red 1.2, and sky blue has blue 1.2.
  static constexpr Named kNames[] = {
      {"white", 1, 1, 1},         {"grey", 0.6, 0.6, 0.6},     {"black", 0.2, 0.2, 0.2},
      {"red", 1.1, 0.2, 0.15},    {"maroon", 0.55, 0.2, 0.2},  {"orange", 1.1, 0.55, 0.15},
      {"gold", 1.2, 0.95, 0.3},   {"yellow", 1.1, 1.1, 0.3},   {"brown", 0.55, 0.4, 0.28},
      {"tan", 0.85, 0.7, 0.5},    {"green", 0.2, 0.85, 0.4},   {"olive", 0.5, 0.55, 0.3},
      {"teal", 0.15, 0.75, 0.75}, {"sky blue", 0.5, 0.8, 1.2}, {"blue", 0.2, 0.35, 1},
      {"navy", 0.25, 0.3, 0.55},  {"purple", 0.6, 0.25, 0.9},  {"pink", 1, 0.25, 0.7},
  };
  const Named* best = &kNames[0];
  // Starting at infinity lets the first finite distance win. If a component is NaN, no comparison
  // holds and the answer stays "white".
  double bestDistance = INFINITY;
  for (const Named& n : kNames) {
    // Squared distance ranks the colours just as the true distance would, so no root is taken. A
    // tint of (0.9, 0.3, 0.2) is 0.0525 from red, 0.105 from orange and 0.1325 from maroon, so it
    // reads as red.
    const double d = (n.r - r) * (n.r - r) + (n.g - g) * (n.g - g) + (n.b - b) * (n.b - b);
    if (d < bestDistance) {
      bestDistance = d;
      best = &n;
    }
  }
  return best->name;
}

// The upper bound is inclusive because places are numbered from 1 to no_locations; 0 means no home
// and never reaches the table.
std::string LocationName(double value) {
  const int i = ToWhole(value);
  if (i < 0 || i > no_locations) return "#" + std::to_string(i);
  return i == 0 ? "none" : kLocationTable[Row(i)].name;
}

std::string Piece(std::size_t c, int id, int slot) {
  const auto i = Row(id);
  const auto k = Row(slot);
  return ColourName(roster.charR[c][i][k], roster.charG[c][i][k], roster.charB[c][i][k]);
}

std::string Costume(std::size_t c, int id) {
  std::ostringstream out;
  const auto& limb = roster.charLimb[c][Row(id)];
  // A shirt number above 0 decides the top's colour; without one the body's own colour is used.
  out << Piece(c, id, limb[kSlotShirt] > 0 ? kSlotShirt : kSlotBody) << " top";
  out << " (body " << ToWhole(limb[kSlotBody]) << ", shirt " << ToWhole(limb[kSlotShirt]) << ")";
  // Legs, gloves and shoes are judged by the right side alone, so a differing left side does not
  // show here.
  out << ", " << Piece(c, id, kSlotRightThigh) << " legs";
  if (limb[kSlotRightGlove] > 0) out << ", " << Piece(c, id, kSlotRightGlove) << " gloves";
  if (limb[kSlotRightFootwear] > 0) out << ", " << Piece(c, id, kSlotRightFootwear) << " shoes";
  if (limb[kSlotBodyAccessoryA] > 0) out << ", accessory " << ToWhole(limb[kSlotBodyAccessoryA]);
  if (limb[kSlotHeadwear] > 0) out << ", headwear " << ToWhole(limb[kSlotHeadwear]);
  out << "; face " << ToWhole(limb[kSlotHead]) << ", hair " << ToWhole(limb[kSlotHairstyle]);
  if (limb[kSlotBeard] > 0) out << ", beard " << ToWhole(limb[kSlotBeard]);
  return out.str();
}

void Dump(int c) {
  const std::size_t i = Row(c);
  const Roster& r = roster;
  std::cout << "#" << c << " " << r.charName[i][kCivilian] << " / " << r.charName[i][kSuper]
            << "\n  " << Label(textTeam, r.charTeam[i]) << ", "
            << Label(textGender, r.charGender[i]) << ", home " << LocationName(r.charHome[i])
            << ", size " << ToWhole(r.charScale[i][kCivilian][0]) << "% body "
            << ToWhole(r.charScale[i][kCivilian][kSlotBody]) << "%\n  stats";
  // Stats are numbered from 1, so index 0 is skipped. The bar before the fifth splits the row into
  // two groups.
  for (int k = 1; k <= kStatCount; ++k) {
    std::cout << (k == 5 ? " | " : " ") << ToWhole(r.charStat[i][Row(k)]);
  }
  std::cout << "\n  powers: " << Label(textTransformation, r.charTransform[i]) << ", "
            << Label(textTrigger, r.charTrigger[i]) << ", flight "
            << Label(textFlight, r.charFlight[i]) << ", prop " << ToWhole(r.charProp[i])
            << "\n  civilian: " << Costume(i, kCivilian) << "\n  super: " << Costume(i, kSuper)
            << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "data/Characters.txt";
  // atoi gives 0 for text that is not a number, and a count of 0 prints no characters.
  const int count = argc > 2 ? std::atoi(argv[2]) : 10;
  const int first = argc > 3 ? std::atoi(argv[3]) : 1;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "dump_roster: cannot read " << path << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Set before the parse so that log messages stay out of the output; the parser's findings come
  // back through the report instead.
  platform::SetLogSink([](platform::LogLevel, const std::string&) {});
  RosterReport report;
  const int n = ParseDefaultChars(text.str(), MoveArsenalLists(), report);
  for (const std::string& line : report) std::cerr << path << ": " << line << "\n";
  // Stops at whichever comes first, the count or the last character read: first 5 and count 10
  // with 12 characters print 5 to 12.
  for (int c = first; c < first + count && c <= n; ++c) Dump(c);
  return 0;
}
