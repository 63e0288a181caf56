/*
 * Draws at random, with odds bent by place and person, where someone goes and where a character,
 * item or prop stands once there. For a location, RandomLocationFor repeats DrawFor until Refused
 * lets one through. For a point, GetSpawnCords starts from a plain draw over the floor, which the
 * location's own block may overwrite; later steps then adjust the result, so their order matters.
 * Both read the shared roster and location tables, and only GetSpawnCords writes, as its last
 * step.
 */
#include "world/spawn_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

constexpr int kSchoolYard = 7, kElevator = 10, kHospital = 11, kPrisonBlock = 14, kRooftop = 25,
              kArena = 30, kDocks = 39, kBedroom = 40;
constexpr int kCivilianRole = 2;

// Locations whose back corners are out of reach: spawn points near the back wall are pulled in.
constexpr std::array<int, 15> kFunnelled = {1, 2, 6, 9, 10, 12, 17, 20, 25, 27, 36, 37, 38, 39, 40};

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Does no bounds check, so the row must be known good before the call.
int Whole(const std::vector<double>& rows, int c) { return ToWhole(rows[Row(c)]); }

bool IsCharacter(int c) { return c >= 1 && c <= no_chars; }

// A relation's location, or -1 when the link names nobody.
int RelationLocation(const std::vector<double>& links, int c) {
  const int other = Whole(links, c);
  return IsCharacter(other) ? Whole(roster.charLocation, other) : -1;
}

// 0 means no ruler or a boss without a team. Refused compares it with a team above 0, so an
// unruled place counts as another team's.
int RulerTeam(int area) {
  if (area < 0 || area > no_locations) return 0;
  const int boss = ToWhole(locations.mapBoss[Row(area)]);
  return IsCharacter(boss) ? Whole(roster.charTeam, boss) : 0;
}

// One draw of the location rules for a character, before refusals.
int DrawFor(int c) {
  // Later lines override earlier ones, so a tie beats home, home beats the Hospital and that beats
  // the Rooftop. Of the ten values of tie, four (-3 to 0) leave the area alone, 1 to 3 take one
  // link each, and 4 to 6 all take the partner.
  const Roster& r = roster;
  int area = Rnd(kFirstDistrict, kLastDistrict);
  if (Rnd(0, 20) == 0) area = kRooftop;
  if (r.charInjured[Row(c)] > 0 && Rnd(0, 1) == 0) area = kHospital;
  if (r.charHome[Row(c)] > 0 && Rnd(0, 2) == 0) area = Whole(r.charHome, c);
  const int tie = Rnd(-3, 6);
  int at = -1;
  if (tie == 1) at = RelationLocation(r.charFriend, c);
  if (tie == 2) at = RelationLocation(r.charEnemy, c);
  if (tie == 3) at = RelationLocation(r.charLover, c);
  if (tie >= 4) at = RelationLocation(r.charPartner, c);
  if (at >= 0) area = at;
  return area;
}

bool Refused(int c, int area) {
  // A stored home or a relation's place may be any number: only the table's rows are places.
  if (area < 0 || area > no_locations) return true;
  if (area == 0) return true;
  // Parts Unknown skips the crowd and chance refusals but must still be in play, as the last line
  // checks.
  if (area != kPartsUnknown) {
    const Roster& r = roster;
    const auto a = Row(area);
    if (CountPopulation(0, area) > LocationCapacity(area)) return true;
    if (locations.mapWidth[a] < 900 && Rnd(0, 1) == 0) return true;
    if (area == kElevator && Rnd(0, 1) == 0) return true;
    if (area == kHospital && !(r.charInjured[Row(c)] > 0) && r.charHealth[Row(c)] > 1000 &&
        Rnd(0, 1) == 0)
      return true;
    // The roll comes first, so the relationship is looked up only in the three cases of four where
    // it can refuse.
    if (area == kBedroom && Rnd(0, 3) > 0 &&
        GetRelationship(gam.gamChar, c, Whole(r.charCostume, c)) <= 0)
      return true;
    const int team = Whole(r.charTeam, c);
    if (team > 0 && RulerTeam(area) != team && Rnd(0, 2) == 0) return true;
  }
  return ActiveArea(area) == 0;
}

// Filled and unpacked by position, so the member order must match FloorOf and the binding in
// GetSpawnCords.
struct Floor {
  int W = 0, H = 0, Z = 0;  // width, front edge, horizon
};

Floor FloorOf(int area) {
  const auto a = Row(area);
  return {ToWhole(locations.mapWidth[a]), ToWhole(locations.mapHeight[a]),
          ToWhole(locations.mapHorizon[a])};
}

}  // namespace

int RandomLocationFor(int char_) {
  if (!IsCharacter(char_)) return RandomLocation(0);
  int area = 0;
  for (int draw = 0; draw < 100; ++draw) {
    area = DrawFor(char_);
    if (!Refused(char_, area)) return area;
  }
  // The 100th draw stands, unless it is no place in the city at all.
  if (area <= 0 || area > no_locations) area = RandomLocation(0);
  return area;
}

int Outside(int /*area*/) { return 1; }

void GetSpawnCords(int cyc, int entity, int area) {
  if (area < 0 || area > no_locations) {
    platform::LogError("GetSpawnCords: no location " + std::to_string(area));
    return;
  }
  const bool character = entity == kSpawnCharacter;
  if (character && !ValidCharacterRow(cyc, "GetSpawnCords")) return;
  const auto [W, H, Z] = FloorOf(area);
  const Roster& r = roster;

  int x = 0, y = 0;
  if (character) {
    x = Rnd(-100, W + 100);
    y = Rnd(Z, H + 200);
  } else {
    x = Rnd(0, W);
    y = Rnd(Z, H);
  }

  if (area == kSchoolYard) {
    if (character) {
      if (Whole(r.charRole, cyc) == kCivilianRole) {
        const int edge = Rnd(1, 3);
        if (edge == 1) x = Rnd(-100, 250), y = Rnd(Z, H + 200);
        // Subtracting a range that starts below zero mirrors the west edge: x runs from W - 250 to
        // W + 100.
        if (edge == 2) x = W - Rnd(-100, 250), y = Rnd(Z, H + 200);
        if (edge == 3) x = Rnd(-100, W + 100), y = H + Rnd(15, 200);
      } else {
        x = Rnd(380, 1300), y = Rnd(Z, 485);
      }
    } else {
      // An item lands mid-yard in three cases of six and at an edge in the rest. A prop has
      // eighteen cases, and the twelve from 4 up keep the plain draw.
      const int spot = entity == kSpawnItem ? Rnd(-2, 3) : Rnd(-2, 15);
      if (spot <= 0) x = Rnd(380, 1300), y = Rnd(Z, 485);
      if (spot == 1) x = Rnd(0, 250), y = Rnd(Z, H);
      if (spot == 2) x = W - Rnd(0, 250), y = Rnd(Z, H);
      if (spot == 3) x = Rnd(0, W), y = H + 15;
    }
  }

  if (area == kElevator) x = Rnd(80, W - 80);

  if (area == kPrisonBlock) {
    const int spot = Rnd(1, 5);
    const bool dead = character && r.charDead[Row(cyc)] > 0;
    // Three spots in five lead to a cell, and a dead character always gets one. Teams 1 and 2 have
    // their own three cells each; the rest draw from them all.
    if (spot >= 3 || dead) {
      const int team = character ? Whole(r.charTeam, cyc) : 0;
      int cell = Rnd(1, kCells);
      if (team == 1) cell = Rnd(1, 3);
      if (team == 2) cell = Rnd(4, 6);
      int half = 85;
      // The object's width narrows the spread around the cell's middle: a width of 20 leaves 65
      // either way.
      if (entity == kSpawnItem) half = ToWhole(85 - ItemTypeWidth(ItemStockType(cyc)));
      if (entity == kSpawnProp) half = ToWhole(85 - PropTypeWidth(PropStockType(cyc)));
      x = ToWhole(fixtures.cellX[Row(cell)]) + Rnd(-half, half);
      y = ToWhole(fixtures.cellY[Row(cell)]) + Rnd(-35, 35);
    } else if (spot == 1) {
      if (y < 265) y = Rnd(265, 500);
    } else {
      x = W / 2 + Rnd(-150, 150), y = Rnd(Z, H);
    }
  }

  if (area == kRooftop) x = Rnd(100, W - 100);

  if (area == kArena) {
    // The three strips leave out the middle, x 296 to 954 at depths under 425.
    const int spot = Rnd(1, 3);
    const int wide = character ? 100 : 0;
    if (spot == 1) x = Rnd(-wide, 295), y = Rnd(Z, H);
    if (spot == 2) x = Rnd(-wide, W + wide), y = Rnd(425, H);
    if (spot == 3) x = Rnd(955, W + wide), y = Rnd(Z, H);
  }

  if (std::find(kFunnelled.begin(), kFunnelled.end(), area) != kFunnelled.end()) {
    // The pull is full at the horizon and gone 100 units in front of it. At y = Z + 40, f is 0.6,
    // so a character at x = 50 moves 90 to 140, and an item moves 150 to 200.
    const double f = std::clamp(1 - (y - Z) / 100.0, 0.0, 1.0);
    const double shift = (entity == kSpawnItem ? 250 : 150) * f;
    x = ToWhole(2 * x < W ? x + shift : x - shift);
  }

  if (area == kRooftop && y > 485) y = Rnd(Z, 485);
  if (area == kDocks && y > H - 10) y = Rnd(Z, H - 10);

  // Runs last because the steps above may leave a character beyond the floor. Each coordinate is
  // redrawn only if it is off, so a good one is kept.
  if (character && cyc == gam.gamChar) {
    if (x < 0 || x > W) x = Rnd(0, W);
    if (y < Z || y > H) y = Rnd(Z, H);
  }

  const auto c = Row(cyc);
  if (character) {
    roster.charX[c] = x;
    roster.charY[c] = y;
  } else if (entity == kSpawnItem) {
    SetItemStockPoint(cyc, x, y);
  } else if (entity == kSpawnProp) {
    SetPropStockPoint(cyc, x, y);
  }
}
