/*
 * Lays out the world's furniture and props from a seeded random source and checks the counts,
 * positions and links that result, then saves and reloads both stocks to see what survives whole,
 * cut-off and out-of-range files. The tests work on the global itemStock and weaponStock, whose
 * slots run from 1 to iStock or weapStock. LayoutItems comes before LayoutWeapons wherever both
 * are called, since a prop can lie on an item and holds that item's slot number. Later steps such
 * as ReplenishConsumables and LayoutDinner rework slots already filled, so the tests using them
 * build a layout first.
 */
#include "objects/stocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "characters/character_record.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "platform/store.h"
#include "test_support.h"
#include "world/locations.h"

namespace hallowmere_test {
namespace {

// The number is converted, not shifted: Row(7) is index 7, since slots, characters and type rows
// count from 1. A negative number would wrap to a huge index.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

class StocksTest : public StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    // With the same seed before each test, a layout that fails comes back on the next run.
    SeedRandom(5);
  }
  // Zero matches everything for either argument: Count(2) takes every type in location 2, and
  // Count(0, kLadder) takes ladders in every location. Slots above iStock are not looked at, as
  // they may hold leftovers.
  static int Count(int location, int type = 0) {
    int n = 0;
    for (int s = 1; s <= itemStock.iStock; ++s)
      if ((location == 0 || itemStock.stock_iLocation[Row(s)] == location) &&
          (type == 0 || itemStock.stock_iType[Row(s)] == type))
        ++n;
    return n;
  }
};

TEST_F(StocksTest, TypeTablesHoldEveryRowWithItsArt) {
  // Both sizes include row 0, the blank entry that the loops below skip by starting at 1.
  EXPECT_EQ(itemTypes.iName.size(), 27u);
  EXPECT_EQ(weapTypes.weapName.size(), 76u);
  EXPECT_EQ(itemTypes.iFile[0], "");
  EXPECT_EQ(weapTypes.weapName[0], "None");
  for (int t = 1; t <= no_itemtypes; ++t) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(itemTypes.iFile[Row(t)].empty());
    EXPECT_GT(itemTypes.iWidth[Row(t)], 0);
    EXPECT_EQ(itemTypes.iWeight[Row(t)], 5);
    // Searching backwards from position 0 makes this a prefix test; "Smash" further into the name
    // would not match.
    EXPECT_TRUE(itemTypes.iSound[Row(t)].rfind("Smash", 0) == 0);
  }
  for (int t = 1; t <= no_weaptypes; ++t) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(weapTypes.weapFile[Row(t)].empty());
    EXPECT_GT(weapTypes.weapWeight[Row(t)], 0);
  }
  // Rows other rules name by number.
  EXPECT_EQ(itemTypes.iFile[kFoldChair], "FoldChair");
  EXPECT_EQ(itemTypes.iSeat[kMotorcycle], 2);
  EXPECT_EQ(itemTypes.iSeat[kBed], -1);
  EXPECT_EQ(weapTypes.weapFile[kPropSkateboard], "Skateboard");
  // Rows 64 and 39 are bare numbers here, so a row inserted above them changes which weapon is
  // checked.
  EXPECT_EQ(weapTypes.weapGun[64], 7);
  EXPECT_EQ(weapTypes.weapLiftLimit[39], 60);
  EXPECT_DOUBLE_EQ(weapTypes.weapWeight[kPropCigarette], 1.5);
  EXPECT_EQ(weapTypes.weapDangle[kPropBackpack], 1);
}

TEST_F(StocksTest, NewWorldLaysOutItsFurniture) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    // Clearing the locations keeps one pass from leaking into the next, so that only the seed
    // differs.
    locations = {};
    LayoutItems();
    // The total varies with the seed, so it is held to a range. The spread of 6 between 96 and 102
    // is as wide as the one allowed for location 14 below, while locations 2 and 8 must match
    // exactly.
    EXPECT_GE(itemStock.iStock, 96);
    EXPECT_LE(itemStock.iStock, 102);
    EXPECT_EQ(Count(2), 20);
    EXPECT_EQ(Count(8), 21);
    EXPECT_GE(Count(14), 6);
    EXPECT_LE(Count(14), 12);
    EXPECT_EQ(Count(0, kLadder), 1);
    // LayoutItems must place no item of these four types, in any location and under any of the
    // seeds.
    for (int none : {4, 9, 21, 22}) EXPECT_EQ(Count(0, none), 0) << none;
    for (int s = 1; s <= itemStock.iStock; ++s) {
      // Straight after a layout nothing has been moved, so each item still stands at its origin.
      EXPECT_EQ(itemStock.stock_iOriginX[Row(s)], itemStock.stock_iX[Row(s)]);
      if (itemStock.stock_iType[Row(s)] == kFoldChair &&
          (itemStock.stock_iLocation[Row(s)] == 2 || itemStock.stock_iLocation[Row(s)] == 8)) {
        EXPECT_EQ(itemStock.stock_iColour[Row(s)], 2);
      }
    }
  }
  // The bedroom's office chair: 30 right of and 20 behind its desk, facing like it.
  for (int s = 1; s <= itemStock.iStock; ++s) {
    // The stock still holds the layout of seed 20, the last pass. An x of 685 means a desk at 655
    // plus the 30.
    if (itemStock.stock_iLocation[Row(s)] != 40 || itemStock.stock_iType[Row(s)] != kOfficeChair)
      continue;
    EXPECT_EQ(itemStock.stock_iX[Row(s)], 685);
    EXPECT_EQ(itemStock.stock_iY[Row(s)], 300);
    EXPECT_EQ(itemStock.stock_iDir[Row(s)], -1);
  }
}

TEST_F(StocksTest, ClassroomRowsFollowTheFormation) {
  struct Case {
    double formation;
    double firstX, teacherX;
    int chairDir;
  };
  // Formation 1 puts the teacher left of the desks (140 against columns at 320, 510 and 700);
  // formation 3 puts the teacher on the right (710 against 130, 320 and 510). The chair's
  // direction flips with the side.
  for (const Case c : {Case{1, 320, 140, 1}, Case{3, 130, 710, -1}}) {
    SCOPED_TRACE(c.formation);
    LayoutItems();
    // LayoutItems has to supply the desks and chairs first, and the formation must be set before
    // LayoutClassroom reads it to place them.
    locations.mapFormation[2] = c.formation;
    LayoutClassroom(2);
    std::map<double, int> desksAtX;
    for (int s = 1; s <= itemStock.iStock; ++s) {
      const double type = itemStock.stock_iType[Row(s)];
      if (itemStock.stock_iLocation[Row(s)] != 2) continue;
      if (type == kStudentDesk) {
        // Desks are tallied by exact x, which works because the positions are whole numbers. A
        // column with no desks reads as 0 below and fails the check for 3.
        ++desksAtX[itemStock.stock_iX[Row(s)]];
        const double y = itemStock.stock_iY[Row(s)];
        EXPECT_TRUE(y == 265 || y == 320 || y == 375) << y;
      }
      if (type == kComputerDesk) {
        EXPECT_EQ(itemStock.stock_iX[Row(s)], c.teacherX);
        EXPECT_EQ(itemStock.stock_iY[Row(s)], 270);
        // The chair belonging to a desk sits in the very next slot. Stopping here keeps s + 1 from
        // reaching beyond the stock.
        ASSERT_LT(s, itemStock.iStock);
        EXPECT_EQ(itemStock.stock_iDir[Row(s + 1)], c.chairDir);
      }
    }
    EXPECT_EQ(desksAtX[c.firstX], 3);
    EXPECT_EQ(desksAtX[c.firstX + 190], 3);
    EXPECT_EQ(desksAtX[c.firstX + 380], 3);
  }
  // A desk in the last slot has no chair after it: nothing past the stock is read or written.
  itemStock.stock_iLocation[Row(itemStock.iStock)] = 2;
  itemStock.stock_iType[Row(itemStock.iStock)] = kStudentDesk;
  const int before = itemStock.iStock;
  // LayoutClassroom rearranges what is already in stock, so the count must come out unchanged.
  LayoutClassroom(2);
  EXPECT_EQ(itemStock.iStock, before);
}

TEST_F(StocksTest, PropLayoutCountsAndPlaces) {
  // The number of wall phones must be 8 at both population settings.
  for (int population : {25, 100}) {
    opt.optPopulation = population;
    LayoutItems();
    LayoutWeapons();
    int walls = 0, onSnooker = 0, cues = 0;
    for (int s = 1; s <= weaponStock.weapStock; ++s) {
      const std::size_t r = Row(s);
      // A negative weapStacked marks a prop fixed to a wall; a value above zero is the item slot
      // the prop lies on.
      if (weaponStock.stock_weapStacked[r] < 0) {
        ++walls;
        EXPECT_EQ(weaponStock.stock_weapType[r], kPropPayPhone);
      }
      if (weaponStock.stock_weapType[r] == kPropSnookerCue) {
        ++cues;
        const int table = static_cast<int>(weaponStock.stock_weapStacked[r]);
        if (table > 0 && itemStock.stock_iType[Row(table)] == kSnookerTable) ++onSnooker;
      }
    }
    EXPECT_EQ(walls, 8);
    EXPECT_GE(cues, 4);
    EXPECT_GE(onSnooker, 4) << "the office's and the bar's cues lie on their tables";
  }
}

TEST_F(StocksTest, SignaturePropsFindTheirCharacter) {
  LayoutItems();
  LayoutWeapons();
  roster = {};
  // Everyone starts alive, empty-handed and in costume 1, so the results for characters 7 and 8
  // come only from the lines that follow.
  for (int c = 1; c <= no_chars; ++c) {
    roster.charLocation[Row(c)] = 1;
    roster.charHolding[Row(c)] = roster.charBag[Row(c)] = roster.charDead[Row(c)] = 0;
    roster.charCostume[Row(c)] = 1;
  }
  roster.charCostume[7] = 2;
  roster.charProp[7] = kPropSkateboard;
  roster.charCostume[8] = 1;  // the civilian identity does not bring the signature prop
  roster.charProp[8] = 38;
  AssignWeapons(1);
  // The link runs both ways: charHolding gives the prop's slot, and that slot's weapHolder must
  // name character 7 again. Zero means empty hands, hence the stop before it is used as an index.
  const int held = static_cast<int>(roster.charHolding[7]);
  ASSERT_GT(held, 0);
  EXPECT_EQ(weaponStock.stock_weapType[Row(held)], kPropSkateboard);
  EXPECT_EQ(weaponStock.stock_weapHolder[Row(held)], 7);
  EXPECT_EQ(roster.charHolding[8], 0);
  // A wall phone is never handed out.
  AssignWeapons(0);
  for (int c = 1; c <= no_chars; ++c) {
    const int s = static_cast<int>(roster.charHolding[Row(c)]);
    if (s > 0) {
      EXPECT_GE(weaponStock.stock_weapStacked[Row(s)], 0);
    }
  }
}

TEST_F(StocksTest, LunchRefreshAndDinner) {
  LayoutItems();
  LayoutWeapons();
  // Two props used up: a cafeteria sandwich comes back home, a sewer pipe somewhere in play.
  int sandwich = 0, pipe = 0;
  for (int s = 1; s <= weaponStock.weapStock; ++s) {
    const double type = weaponStock.stock_weapType[Row(s)];
    // The test against zero keeps the first match. A sandwich in location 8 is not required, so
    // later checks on it are conditional, whereas the pipe must exist.
    if (type == 41 && weaponStock.stock_weapOrigin[Row(s)] == 8 && sandwich == 0) sandwich = s;
    if (type == 25 && weaponStock.stock_weapOrigin[Row(s)] == 3 && pipe == 0) pipe = s;
  }
  ASSERT_GT(pipe, 0);
  // A position of -1000 on both axes stands for a used-up prop; a y of 0 or more afterwards shows
  // that it was brought back.
  for (int s : {sandwich, pipe})
    if (s > 0) weaponStock.stock_weapX[Row(s)] = weaponStock.stock_weapY[Row(s)] = -1000;
  ReplenishConsumables();
  for (int s : {sandwich, pipe}) {
    if (s > 0) {
      EXPECT_GE(weaponStock.stock_weapY[Row(s)], 0);
    }
  }
  if (sandwich > 0) {
    EXPECT_EQ(weaponStock.stock_weapLocation[Row(sandwich)], 8);
  }
  // The pipe returns in its old slot with its old type, though its location may differ.
  EXPECT_EQ(weaponStock.stock_weapType[Row(pipe)], 25);
  EXPECT_GT(ActiveArea(static_cast<int>(weaponStock.stock_weapLocation[Row(pipe)])), 0);

  LayoutDinner();
  int tables = 0;
  for (int s = 1; s <= itemStock.iStock; ++s) {
    if (itemStock.stock_iLocation[Row(s)] != 8 || itemStock.stock_iType[Row(s)] != kTable) continue;
    const int n = tables++;
    // Tables fill a grid of three columns in slot order. The fifth has n = 4, giving x = 200 + 200
    // * 1 = 400 and y = 255 + 55 * 1 = 310.
    EXPECT_EQ(itemStock.stock_iX[Row(s)], 200 + 200 * (n % 3));
    EXPECT_EQ(itemStock.stock_iY[Row(s)], 255 + 55 * (n / 3));
  }
  EXPECT_EQ(tables, 9);
}

TEST_F(StocksTest, StoresRoundTripAndDamageIsSetAside) {
  LayoutItems();
  LayoutWeapons();
  const ItemStock items = itemStock;
  const WeaponStock props = weaponStock;
  ASSERT_TRUE(SaveItemStock());
  ASSERT_TRUE(SaveWeaponStock());
  // Emptying memory and closing the stores means the values compared below can only have come from
  // the files.
  itemStock = {};
  weaponStock = {};
  platform::CloseAllStores();
  LoadItemStock();
  LoadWeaponStock();
  EXPECT_EQ(itemStock.iStock, items.iStock);
  EXPECT_EQ(itemStock.stock_iX, items.stock_iX);
  EXPECT_EQ(itemStock.stock_iOriginY, items.stock_iOriginY);
  EXPECT_EQ(itemStock.stock_iColour, items.stock_iColour);
  EXPECT_EQ(weaponStock.weapStock, props.weapStock);
  EXPECT_EQ(weaponStock.stock_weapR, props.stock_weapR);
  EXPECT_EQ(weaponStock.stock_weapStacked, props.stock_weapStacked);

  // A damaged Items store is moved aside; the layout in memory stays whole.
  platform::CloseAllStores();
  // The text breaks off inside a key, so it cannot be parsed. The temporary stream closes at the
  // end of the statement, before the load reads the file.
  std::ofstream(temp_.path() / "Items.json") << "{\"iStock\": 4, \"iX";
  LoadItemStock();
  EXPECT_EQ(itemStock.iStock, items.iStock);
  EXPECT_EQ(itemStock.stock_iX, items.stock_iX);
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
    setAside = setAside || entry.path().filename().string().rfind("Items.json.corrupt", 0) == 0;
  EXPECT_TRUE(setAside);

  // Shorter arrays leave the higher slots as they were; links to missing slots are cut.
  platform::CloseAllStores();
  // The leading null fills index 0, so 11 and 22 belong to slots 1 and 2. Slot 3 gets no iX, and
  // its iStacked of 500 points past a stock of 3, so it becomes 0.
  std::ofstream(temp_.path() / "Items.json")
      << "{\"iStock\": 3, \"iX\": [null, 11, 22], \"iStacked\": [null, 0, 0, 500]}";
  LoadItemStock();
  EXPECT_EQ(itemStock.iStock, 3);
  EXPECT_EQ(itemStock.stock_iX[1], 11);
  EXPECT_EQ(itemStock.stock_iX[3], items.stock_iX[3]);
  EXPECT_EQ(itemStock.stock_iStacked[3], 0);
}

TEST_F(StocksTest, StoredSlotsOutsideTheirRangesAreHeldAndLogged) {
  LayoutItems();
  LayoutWeapons();
  const ItemStock items = itemStock;
  const WeaponStock props = weaponStock;
  // Values such as 1e300 fit no integer type, and converting them would be undefined, so the range
  // has to be tested on the double itself.
  std::ofstream(temp_.path() / "Items.json")
      << "{\"iLocation\": [null, 1e9, -3], \"iX\": [null, 1e300], \"iStacked\": [null, 1e308],"
         " \"iFire\": [null, -5, 3e9], \"iType\": [null, 99]}";
  std::ofstream(temp_.path() / "Weapons.json")
      << "{\"weapR\": [null, 7.5], \"weapHolder\": [null, 161], \"weapWear\": [null, 14],"
         " \"weapStacked\": [null, -2], \"weapLocation\": [null, 12]}";
  platform::CloseAllStores();
  LoadItemStock();
  LoadWeaponStock();
  // References and looks keep what memory held; fire is held to its ends.
  EXPECT_EQ(itemStock.stock_iLocation[1], items.stock_iLocation[1]);
  EXPECT_EQ(itemStock.stock_iLocation[2], items.stock_iLocation[2]);
  EXPECT_EQ(itemStock.stock_iX[1], items.stock_iX[1]);
  EXPECT_EQ(itemStock.stock_iStacked[1], items.stock_iStacked[1]);
  EXPECT_EQ(itemStock.stock_iType[1], items.stock_iType[1]);
  // Fire is clamped rather than refused: -5 becomes 0 and 3e9 becomes 1000000.
  EXPECT_EQ(itemStock.stock_iFire[1], 0);
  EXPECT_EQ(itemStock.stock_iFire[2], 1000000);
  EXPECT_EQ(weaponStock.stock_weapR[1], props.stock_weapR[1]);
  EXPECT_EQ(weaponStock.stock_weapHolder[1], props.stock_weapHolder[1]);
  EXPECT_EQ(weaponStock.stock_weapWear[1], props.stock_weapWear[1]);
  EXPECT_EQ(weaponStock.stock_weapStacked[1], props.stock_weapStacked[1]);
  EXPECT_EQ(weaponStock.stock_weapLocation[1], 12);  // in range: taken
  // Whole lines are compared, so the wording, the range and the plain form of 1e9 must all match.
  for (const char* line :
       {"Store Items: iLocation 1 holds 1000000000, outside 0 to 41; kept as it was",
        "Store Items: iFire 1 holds -5, outside 0 to 1000000; read as 0",
        "Store Weapons: weapR 1 holds 7.5, outside 0 to 4; kept as it was"})
    EXPECT_NE(std::find(log_.begin(), log_.end(), line), log_.end()) << line;
}

}  // namespace
}  // namespace hallowmere_test
