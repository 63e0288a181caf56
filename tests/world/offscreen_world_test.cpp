// The off-screen world: where characters, items and props appear, moving one character with
// what it carries, and the step that moves the roster on at each story scene entry.
#include "world/offscreen_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "test_support.h"
#include "world/districts.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/relocation.h"
#include "world/spawn_rules.h"

namespace {

constexpr int kUser = 1;
constexpr int kJunction = 1, kSewer = 3, kSchoolYard = 7, kPrisonBlock = 14, kRooftop = 25,
              kBar = 37, kDocks = 39, kBedroom = 40;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

class OffscreenTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    itemStock = {};
    items = {};
    SeedRandom(2024);
    scr.screen = 50;
    gam.gamMode = 1;
    gam.gamChar = kUser;
    gam.gamLocation = kBar;
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log.push_back(l); });
  }
  void TearDown() override { platform::SetLogSink(nullptr); }

  // A living, powered independent at the point, with nothing in hand and no ties.
  static void Put(int c, int location, double x = 300, double y = 300) {
    Roster& r = roster;
    const auto i = Row(c);
    r.charLocation[i] = location;
    r.charX[i] = x;
    r.charY[i] = y;
    r.charDead[i] = 0;
    r.charTransform[i] = 1;
    r.charTeam[i] = 0;
    r.charCostume[i] = 1;
    r.charHealth[i] = 5000;
    r.charFuel[i] = 5000;
    r.charInjured[i] = 0;
    r.charBlood[i] = 0;
    r.charHome[i] = 0;
    r.charRole[i] = 2;
    r.charGender[i] = 0;
    for (std::vector<double>* link :
         {&r.charFriend, &r.charEnemy, &r.charLover, &r.charPartner, &r.charHolding, &r.charBag,
          &r.charCarrying, &r.charSeat, &r.charPlatform, &r.charProp, &r.charPromo})
      (*link)[i] = 0;
    for (int s = 1; s <= kStatCount; ++s) r.charStat[i][Row(s)] = 80;
  }
  // Everyone placed in the Junction, alive, with every district ruled by a character there.
  static void City() {
    for (int c = 1; c <= no_chars; ++c) Put(c, kJunction);
    AssignBosses();
  }
  static void Props(int count) {
    weaponStock.weapStock = count;
    SizeStocks();
  }
  static void ItemsOfTypes(const std::vector<int>& types) {
    itemStock.iStock = static_cast<int>(types.size());
    SizeStocks();
    for (std::size_t k = 0; k < types.size(); ++k) itemStock.stock_iType[k + 1] = types[k];
  }
  bool Logged(const std::string& part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> log;
};

double W(int a) { return locations.mapWidth[Row(a)]; }
double H(int a) { return locations.mapHeight[Row(a)]; }
double Z(int a) { return locations.mapHorizon[Row(a)]; }

// --- Where a character is sent ---

TEST_F(OffscreenTest, NobodyAliveIsSentToTheAfterlifeAndPartsUnknownAlwaysTakes) {
  City();
  const int c = 9;
  for (const int relationsAt : {0, kPartsUnknown}) {
    SCOPED_TRACE("relations in " + std::to_string(relationsAt));
    Put(20, relationsAt);
    for (std::vector<double>* link :
         {&roster.charFriend, &roster.charEnemy, &roster.charLover, &roster.charPartner})
      (*link)[Row(c)] = 20;
    int toPartsUnknown = 0;
    for (int draw = 0; draw < 2000; ++draw) {
      const int area = RandomLocationFor(c);
      ASSERT_GE(area, 1);
      ASSERT_LE(area, kPartsUnknown);
      EXPECT_EQ(ActiveArea(area), 1);
      toPartsUnknown += area == kPartsUnknown;
    }
    // A tie wins about 11 draws in 18 and Parts Unknown refuses nobody.
    if (relationsAt == kPartsUnknown) {
      EXPECT_GT(toPartsUnknown, 1000);
    }
  }
}

// --- Spawn points ---

TEST_F(OffscreenTest, SpawnPointsKeepToEachKindsBounds) {
  City();
  struct Case {
    int area, who;
    double minX, maxX, minY, maxY;  // offsets from 0, W, Z and H
  };
  // Others may start 100 beyond either end and 200 beyond the front; the user always on it.
  const Case cases[] = {
      {kSewer, 9, -100, 100, 0, 200},   {kSewer, kUser, 0, 0, 0, 0},
      {kSchoolYard, kUser, 0, 0, 0, 0}, {kRooftop, kUser, 0, 0, 0, 0},
      {kDocks, 9, -100, 100, 0, -10},   {kPrisonBlock, kUser, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " char " + std::to_string(c.who));
    for (int draw = 0; draw < 500; ++draw) {
      GetSpawnCords(c.who, kSpawnCharacter, c.area);
      const double x = roster.charX[Row(c.who)], y = roster.charY[Row(c.who)];
      ASSERT_GE(x, c.minX);
      ASSERT_LE(x, W(c.area) + c.maxX);
      ASSERT_GE(y, Z(c.area) + c.minY);
      ASSERT_LE(y, H(c.area) + c.maxY);
      EXPECT_EQ(x, static_cast<int>(x)) << "spawn points are whole";
    }
  }
}

TEST_F(OffscreenTest, PrisonCellsHoldTheDeadAndKeepTheSidesApart) {
  City();
  ItemsOfTypes({3});
  itemTypes.iWidth[3] = 30;
  struct Case {
    int entity, row, team;
    double dead;
    int firstCell, lastCell;
    double halfWidth;
  };
  const Case cases[] = {
      {kSpawnCharacter, 9, 1, 1, 1, 3, 85},  // a dead Hero: always in cells 1-3
      {kSpawnCharacter, 9, 2, 1, 4, 6, 85},  // a dead Villain: always in cells 4-6
      {kSpawnCharacter, 9, 0, 1, 1, 6, 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("team " + std::to_string(c.team));
    roster.charTeam[Row(c.row)] = c.team;
    roster.charDead[Row(c.row)] = c.dead;
    for (int draw = 0; draw < 300; ++draw) {
      GetSpawnCords(c.row, c.entity, kPrisonBlock);
      const double x = roster.charX[Row(c.row)], y = roster.charY[Row(c.row)];
      bool inside = false;
      for (int cell = c.firstCell; cell <= c.lastCell; ++cell)
        inside =
            inside || (x >= fixtures.cellX[Row(cell)] - c.halfWidth &&
                       x <= fixtures.cellX[Row(cell)] + c.halfWidth &&
                       y >= fixtures.cellY[Row(cell)] - 35 && y <= fixtures.cellY[Row(cell)] + 35);
      ASSERT_TRUE(inside) << x << "," << y;
    }
  }
  // An item spawned in a cell keeps its whole width inside (the only spawns this near a cell's
  // middle at its depth are cell spawns); the stock point is what moves.
  roster.charX[9] = -1;
  int inCell = 0;
  for (int draw = 0; draw < 300; ++draw) {
    GetSpawnCords(1, kSpawnItem, kPrisonBlock);
    const double x = itemStock.stock_iX[1], y = itemStock.stock_iY[1];
    for (int cell = 1; cell <= kCells; ++cell)
      if (y >= 175 && y <= 245 && std::abs(x - fixtures.cellX[Row(cell)]) <= 120) {
        EXPECT_LE(std::abs(x - fixtures.cellX[Row(cell)]), 55) << x;
        ++inCell;
      }
  }
  EXPECT_GT(inCell, 100);
  EXPECT_EQ(roster.charX[9], -1);
}

TEST_F(OffscreenTest, BackWallSpawnsArePulledTowardTheMiddle) {
  City();
  ItemsOfTypes({1});
  const double w = W(kBedroom), z = Z(kBedroom);
  int atWall = 0;
  for (int draw = 0; draw < 40000; ++draw) {
    GetSpawnCords(9, kSpawnCharacter, kBedroom);
    GetSpawnCords(1, kSpawnItem, kBedroom);
    if (roster.charY[9] == z) {
      ++atWall;  // drawn from -100..w+100, then 150 toward the middle
      EXPECT_GE(roster.charX[9], 50);
      EXPECT_LE(roster.charX[9], w - 50);
    }
    if (itemStock.stock_iY[1] == z) {
      ++atWall;  // drawn from 0..w, then 250 toward the middle
      EXPECT_GE(itemStock.stock_iX[1], 115);
      EXPECT_LE(itemStock.stock_iX[1], w - 115);
    }
  }
  EXPECT_GT(atWall, 20);
}

// --- Moving one character ---

TEST_F(OffscreenTest, RelocationPlacesByTheSpawnRowAndEdges) {
  City();
  Put(9, kBar, 123, 345);
  RelocateChar(9, kSewer, 400, 420);
  EXPECT_EQ(roster.charLocation[9], kSewer);
  EXPECT_EQ(roster.charX[9], 400);
  EXPECT_EQ(roster.charY[9], 420);
  EXPECT_TRUE(Logged("Relocating char9 to 3"));

  // Entering at an edge: the Rooftop and the Docks keep the old point.
  for (const int area : {kRooftop, kDocks}) {
    Put(9, kBar, 123, 345);
    RelocateChar(9, area, -1, -1);
    EXPECT_EQ(roster.charX[9], 123);
    EXPECT_EQ(roster.charY[9], 345);
  }
  for (int draw = 0; draw < 200; ++draw) {
    RelocateChar(9, kSewer, -1, -1);
    const double x = roster.charX[9], y = roster.charY[9];
    EXPECT_TRUE(x <= 0 || x >= W(kSewer) || y >= H(kSewer)) << x << "," << y;
  }

  // A destination beyond the table moves nobody.
  log.clear();
  Put(9, kBar, 123, 345);
  RelocateChar(9, 77, 10, 10);
  EXPECT_EQ(roster.charLocation[9], kBar);
  EXPECT_EQ(roster.charX[9], 123);
  EXPECT_TRUE(Logged("no location 77"));
}

TEST_F(OffscreenTest, RelocationTakesPropsAndRidesButLeavesChairsAndLoads) {
  City();
  Props(4);
  weaponStock.stock_weapBag[3] = 2;  // prop 3 lies in bag 2
  ItemsOfTypes({12, 14, 22});        // a chair, a motorcycle, a desk
  itemTypes.iSeat[12] = 1;
  itemTypes.iSeat[14] = 2;
  struct Case {
    int who, seat;
    bool seatGoes, loadGoes;
  };
  const Case cases[] = {
      {9, 1, false, false},    // anyone else leaves a chair and its load behind
      {9, 2, true, false},     // and rides off on a motorcycle
      {kUser, 1, true, true},  // the user takes everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("char " + std::to_string(c.who) + " seat " + std::to_string(c.seat));
    Put(c.who, kBar);
    const auto i = Row(c.who);
    roster.charHolding[i] = 1;
    roster.charBag[i] = 2;
    roster.charSeat[i] = c.seat;
    roster.charCarrying[i] = 3;
    roster.charPlatform[i] = 103;
    roster.charAnim[i] = 7;
    roster.charAnimFrame[i] = 55;
    for (int item = 1; item <= 3; ++item) itemStock.stock_iLocation[Row(item)] = kBar;
    for (int prop = 1; prop <= 4; ++prop) weaponStock.stock_weapLocation[Row(prop)] = kBar;

    RelocateChar(c.who, kSewer, 500, 450);
    for (const int prop : {1, 2, 3}) {
      EXPECT_EQ(weaponStock.stock_weapLocation[Row(prop)], kSewer) << prop;
      EXPECT_EQ(weaponStock.stock_weapX[Row(prop)], 500) << prop;
    }
    EXPECT_EQ(weaponStock.stock_weapLocation[4], kBar) << "a prop in no bag stays";
    EXPECT_EQ(itemStock.stock_iLocation[Row(c.seat)], c.seatGoes ? kSewer : kBar);
    EXPECT_EQ(roster.charSeat[i], c.seatGoes ? c.seat : 0);
    EXPECT_EQ(itemStock.stock_iLocation[3], c.loadGoes ? kSewer : kBar);
    EXPECT_EQ(roster.charCarrying[i], c.loadGoes ? 3 : 0);
    EXPECT_EQ(roster.charPlatform[i], 0);
    const bool user = c.who == kUser;
    EXPECT_EQ(roster.charAnim[i], user ? 7 : 0);
    EXPECT_EQ(roster.charAnimFrame[i], user ? 55 : 1);
  }
  EXPECT_EQ(gam.gamLocation, kSewer) << "the user takes the story's location along";
  scr.screen = 0;  // during start-up the location shown is not touched
  RelocateChar(kUser, kBar, 100, 300);
  EXPECT_EQ(gam.gamLocation, kSewer);
}

// --- The off-screen step ---

TEST_F(OffscreenTest, RulersAndChallengersComeAndADeadRulerIsReplacedFirst) {
  for (int seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    roster = {};
    locations = {};
    SeedRandom(static_cast<std::uint64_t>(seed));
    City();
    Put(kUser, kBar);
    const int ruler = ToWhole(locations.mapBoss[kBar]);
    Put(150, kSewer);
    locations.mapThreat[kBar] = 150;
    roster.charDead[Row(ruler)] = 1;
    RelocateChars();
    const int newRuler = ToWhole(locations.mapBoss[kBar]);
    EXPECT_NE(newRuler, ruler);
    EXPECT_EQ(locations.mapOldBoss[kBar], ruler);
    EXPECT_FALSE(roster.charDead[Row(newRuler)] > 0);
    EXPECT_EQ(roster.charLocation[Row(newRuler)], kBar);
    EXPECT_EQ(roster.charLocation[150], kBar);
  }
}

TEST_F(OffscreenTest, HalfTheDeadLeaveTheCityWithoutTies) {
  City();
  Put(kUser, kBar);
  for (int c = 100; c < 140; ++c) {
    roster.charDead[Row(c)] = 1;
    roster.charFriend[Row(c)] = 2;
    roster.charFriend[2] = c;
  }
  RelocateChars();
  int gone = 0;
  for (int c = 100; c < 140; ++c) {
    if (roster.charLocation[Row(c)] != 0) continue;
    ++gone;
    EXPECT_EQ(roster.charFriend[Row(c)], 0);
  }
  EXPECT_GT(gone, 8);
  EXPECT_LT(gone, 32);
  for (int c = 1; c <= no_chars; ++c)
    if (!(roster.charDead[Row(c)] > 0) && c != kUser) {
      EXPECT_GT(roster.charLocation[Row(c)], 0) << c;
    }
}

TEST_F(OffscreenTest, ThePartnerJoinsTheUserOnTheFloor) {
  struct Case {
    double userX, userY;
    double wantX, wantY;
  };
  const double w = W(kBar), h = H(kBar), z = Z(kBar);
  const Case cases[] = {
      {300, 300, 250, 275},   // left of the middle: 50 left, and 25 back
      {800, z, 850, z + 25},  // at the back wall: forward
      {800, h, 850, h - 25},  // at the front edge: back onto the floor, never beyond it
      {20, 350, 0, 325},      // near the left end: no further than the end
      {w - 10, 350, w, 325},  // near the right end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.userX) + "," + std::to_string(c.userY));
    roster = {};
    City();
    Put(kUser, kBar, c.userX, c.userY);
    Put(9, kSewer);
    roster.charPartner[kUser] = 9;
    RelocateChars();
    EXPECT_EQ(roster.charLocation[9], kBar);
    EXPECT_EQ(roster.charX[9], c.wantX);
    EXPECT_EQ(roster.charY[9], c.wantY);
  }
}

TEST_F(OffscreenTest, RivalsGangUpOnlyWhileThereIsRoomEachHatingTheUser) {
  for (const int population : {100, 1}) {
    SCOPED_TRACE("population " + std::to_string(population));
    opt.optPopulation = population;  // at 1 the Bar holds nobody more
    int gangs = 0;
    for (int seed = 0; seed < 120; ++seed) {
      roster = {};
      locations = {};
      SeedRandom(static_cast<std::uint64_t>(seed));
      City();
      // The user's Heroes hold every district; the user holds them all himself.
      for (int c = 1; c <= no_chars; ++c) roster.charTeam[Row(c)] = c % 2 == 1 ? 1 : 2;
      for (int a = kFirstDistrict; a <= kLastDistrict; ++a) locations.mapBoss[Row(a)] = kUser;
      Put(kUser, kBar);
      roster.charTeam[kUser] = 1;
      roster.charCostume[kUser] = 2;
      RelocateChars();
      for (int c = 2; c <= no_chars; ++c) {
        if (roster.charPromo[Row(c)] != 1004) continue;
        ++gangs;
        EXPECT_EQ(roster.charTeam[Row(c)], 2);
        EXPECT_EQ(roster.charLocation[Row(c)], kBar);
        // A grudge against the super identity the user wears.
        EXPECT_EQ(roster.charRelationship[Row(c)][kUser], -12);
      }
    }
    if (population == 100) {
      EXPECT_GT(gangs, 0);
    } else {
      EXPECT_EQ(gangs, 0);
    }
  }
}

TEST_F(OffscreenTest, SuperIdentitiesPickUpTheirFirstFreeSignatureProp) {
  City();
  Put(kUser, kBar);
  Props(5);
  for (int prop = 1; prop <= 5; ++prop) weaponStock.stock_weapType[Row(prop)] = 6;
  weaponStock.stock_weapHolder[1] = 30;   // held
  weaponStock.stock_weapBag[2] = 4;       // in a bag
  weaponStock.stock_weapStacked[3] = -1;  // a wall phone
  for (const int c : {9, 10}) {
    roster.charProp[Row(c)] = 6;
    roster.charFuel[Row(c)] = 5000;
  }
  roster.charTransform[9] = roster.charTransform[10] = 0;  // no identity drift
  roster.charCostume[9] = 2;
  RelocateChars();
  EXPECT_EQ(roster.charHolding[9], 4);
  EXPECT_EQ(weaponStock.stock_weapHolder[4], 9);
  EXPECT_EQ(roster.charHolding[10], 0) << "the civilian identity takes nothing";
  EXPECT_EQ(weaponStock.stock_weapHolder[5], 0);
}

TEST_F(OffscreenTest, RelationshipDriftNeverTiesACharacterToItself) {
  // Everyone on one team: a self-pick comes once in 160 drifts, then a friendship once in 2000,
  // so these drifts would make about ten.
  Put(9, kBar);
  int ties = 0;
  for (int drift = 0; drift < 3200000; ++drift) {
    DriftRelationship(9);
    if (drift % 4000 == 0) {
      for (int v = 1; v <= no_chars; ++v) ties += roster.charRelationship[9][Row(v)] == 1;
    }
  }
  EXPECT_TRUE(std::isnan(roster.charRelationship[9][9]));
  EXPECT_TRUE(std::isnan(roster.charRelationship[9][kUser]));
  EXPECT_GT(ties, 0) << "friendships with others still form";
}

}  // namespace
