#include "objects/scene_objects.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/scene_items.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "test_support.h"
#include "world/platforms.h"

namespace hallowmere_test {
namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr int kBar = 37, kSewer = 3;

class SceneObjectsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    SeedRandom(3);
    gam.gamLocation = kBar;
    scr.screen = ScreenId::kGame;
    scr.gotim = 5;
  }
  void TearDown() override { platform::ClearStage(); }
  // Stock slot s: an item of the type at (x, y) in the location.
  static void StockItem(int s, int type, int location, double x, double y) {
    if (itemStock.iStock < s) itemStock.iStock = s;
    SizeItemStock(s);
    itemStock.stock_iType[Row(s)] = type;
    itemStock.stock_iLocation[Row(s)] = location;
    itemStock.stock_iX[Row(s)] = x;
    itemStock.stock_iY[Row(s)] = y;
    itemStock.stock_iDir[Row(s)] = 1;
  }
  // Scene person p standing at (x, ground), computer-driven, still.
  static void Person(int p, double x, double ground) {
    players.no_plays = std::max(players.no_plays, p);
    players.pChar[Row(p)] = p;
    players.pX[Row(p)] = x;
    players.pY[Row(p)] = players.pGround[Row(p)] = ground;
    players.pAnim[Row(p)] = 0;
  }
};

TEST_F(SceneObjectsTest, ItemsLoadWhereTheirStackIsAndComeBackAsLeft) {
  StockItem(1, kTable, kSewer, 300, 260);  // a base in another location
  StockItem(2, 5, kBar, 300, 210);         // a crate on it: goes with its base
  itemStock.stock_iStacked[2] = 1;
  StockItem(3, kFoldChair, kBar, 500, 280);
  StockItem(4, kFoldChair, kBar, 600, 280);
  itemStock.stock_iBroken[4] = 1;
  StockItem(5, kOfficeChair, kBar, 700, 280);
  LoadItems();
  ASSERT_EQ(sceneObjects.no_items, 3);
  EXPECT_EQ(sceneObjects.no_seats, 2) << "only folding chairs count";
  EXPECT_EQ(itemStock.stock_iLocation[2], kSewer);
  EXPECT_EQ(FindItem(4), 2);
  EXPECT_EQ(items.iFrame[Row(FindItem(4))], kItemBroken);
  EXPECT_EQ(FindItem(2), 0);
  ASSERT_NE(items.iSprite[1], nullptr);
  EXPECT_EQ(items.iSprite[1]->ClassName(), "FoldChair");

  // Moved, knocked into the air and smashed: the next visit shows it so, on the floor.
  const int chair = FindItem(3);
  items.iX[Row(chair)] = 420;
  items.iY[Row(chair)] = 200;  // in mid-air
  items.iBroken[Row(chair)] = 1;
  PreserveSceneObjects();
  EXPECT_EQ(itemStock.stock_iX[3], 420);
  EXPECT_EQ(itemStock.stock_iY[3], 280) << "stored standing on its ground line";
  EXPECT_EQ(itemStock.stock_iBroken[3], 1);
  platform::ClearStage();
  items = {};
  LoadItems();
  EXPECT_EQ(items.iX[Row(FindItem(3))], 420);
  EXPECT_EQ(items.iFrame[Row(FindItem(3))], kItemBroken);
}

TEST_F(SceneObjectsTest, AHundredthItemStaysInTheStock) {
  for (int s = 1; s <= 102; ++s) StockItem(s, 5, kBar, 10 * s, 300);
  LoadItems();
  EXPECT_EQ(sceneObjects.no_items, kMostItems);
  EXPECT_EQ(FindItem(100), 0);
}

TEST_F(SceneObjectsTest, SeatsAreTakenFromTheRightSideAndHeldOne) {
  StockItem(1, kFoldChair, kBar, 500, 300);
  StockItem(2, kMotorcycle, kBar, 800, 300);
  LoadItems();
  struct Case {
    const char* what;
    int seat;
    double x, ground;
    bool sits;
  } const cases[] = {
      {"from in front", 1, 505, 310, true},
      {"from the side", 1, 520, 300, true},
      {"from right behind", 1, 505, 295, false},
      {"a motorcycle from anywhere", 2, 800, 295, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    players = {};
    items.iRider[1] = items.iRider[2] = 0;
    Person(1, c.x, c.ground);
    players.pControl[1] = 1;
    FindSeat(1, c.seat);
    EXPECT_EQ(players.pSeat[1], c.sits ? c.seat : 0);
    EXPECT_EQ(players.pAnim[1], c.sits ? 4 : 0);
  }
  // A seat another person's pSeat names is refused, its rider field notwithstanding.
  players = {};
  Person(1, 520, 300);
  Person(2, 480, 300);
  players.pControl[1] = 1;
  players.pSeat[2] = 1;
  items.iRider[1] = 0;
  FindSeat(1, 1);
  EXPECT_EQ(players.pSeat[1], 0);
}

TEST_F(SceneObjectsTest, SittingBindsUntilTheSeatBreaksOrTheStateEnds) {
  StockItem(1, kFoldChair, kBar, 500, 300);
  LoadItems();
  Person(1, 520, 300);
  FindSeat(1, 1);
  ASSERT_EQ(players.pSeat[1], 1);
  for (int t = 0; t < 30; ++t) ManageAnimations(1);
  EXPECT_NEAR(players.pX[1], 500, 2) << "pulled onto the seat";
  EXPECT_EQ(items.iRider[1], 1);
  items.iBroken[1] = 1;
  ManageAnimations(1);
  EXPECT_EQ(players.pSeat[1], 0);
  EXPECT_EQ(items.iRider[1], 0);
  EXPECT_EQ(players.pAnim[1], 5) << "thrown off its broken seat";

  // A fall out of the seat lets it go at the person's next state switch.
  items.iBroken[1] = 0;
  players = {};
  Person(1, 520, 300);
  FindSeat(1, 1);
  ChangeAnim(1, 60);
  ManageAnimations(1);
  EXPECT_EQ(players.pSeat[1], 0);
  EXPECT_EQ(items.iRider[1], 0);
}

TEST_F(SceneObjectsTest, ARiderTakesItsVehicleAlong) {
  StockItem(1, kMotorcycle, kBar, 500, 300);
  LoadItems();
  Person(1, 500, 300);
  FindSeat(1, 1);
  players.pAnimTim[1] = 5;
  players.pTX[1] = 700;
  players.pTY[1] = 300;
  players.pFollowX[1] = players.pFollowY[1] = 5;
  for (int t = 0; t < 40 && players.pAnim[1] != 6; ++t) ManageAnimations(1);
  ASSERT_EQ(players.pAnim[1], 6);
  for (int t = 0; t < 10; ++t) {
    ManageAnimations(1);
    BindToVehicle(1, players.pSeat[1]);
  }
  EXPECT_GT(players.pX[1], 520);
  EXPECT_EQ(items.iX[1], players.pX[1]);
  EXPECT_EQ(items.iGround[1], players.pY[1]);
}

TEST_F(SceneObjectsTest, ClimbingReachesEachTopAndComesDownToTheFloor) {
  StockItem(1, kTable, kBar, 500, 300);
  StockItem(2, 5, kBar, 500, 250);  // a crate stacked on the table
  itemStock.stock_iStacked[2] = 1;
  LoadItems();
  ItemCycle();
  Person(1, 420, 300);
  const double tableTop = 300 - itemTypes.iHeight[kTable];
  MountPlatform(1, kItemPlatform + 1, 500, static_cast<int>(tableTop), 302);
  ASSERT_EQ(players.pAnim[1], 30);
  for (int t = 0; t < 10; ++t) ManageAnimations(1);
  EXPECT_DOUBLE_EQ(players.pY[1], tableTop);
  // On the table with a crate on it, the climb goes on up to the crate's top, and no higher.
  ManageAnimations(1);
  ASSERT_EQ(players.pPlatform[1], kItemPlatform + 2);
  const double crateTop = items.iY[2] - itemTypes.iHeight[5];
  for (int t = 0; t < 12 && players.pAnim[1] == 30; ++t) {
    ManageAnimations(1);
    EXPECT_GE(players.pY[1], crateTop);
  }
  EXPECT_DOUBLE_EQ(players.pY[1], crateTop);

  // Down again: ten ticks to the floor, two steadying, then standing.
  players.pHP[1] = 100;
  DismountPlatform(1, 0, 600, 300, 300);
  ASSERT_EQ(players.pAnim[1], 32);
  for (int t = 0; t < 11; ++t) ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], 33);
  EXPECT_DOUBLE_EQ(players.pY[1], 300);
  EXPECT_DOUBLE_EQ(players.pX[1], 600);
}

TEST_F(SceneObjectsTest, HeldPropsComeFirstAndRemovedOnesDoNotCount) {
  weaponStock.weapStock = 0;
  for (int s = 1; s <= 110; ++s) {
    GenerateWeapon(s, 13, kBar);
    weaponStock.stock_weapStacked[Row(s)] = 0;
  }
  for (int s = 1; s <= 5; ++s) weaponStock.stock_weapY[Row(s)] = -1000;  // used up
  // Slot 110 is held by character 4, who is here.
  weaponStock.stock_weapHolder[110] = 4;
  roster.charLocation[4] = kBar;
  roster.charHolding[4] = 110;
  roster.charX[4] = 50;
  roster.charY[4] = 300;
  Person(1, 50, 300);
  players.pChar[1] = 4;
  LoadWeapons();
  RestoreItemInteraction();
  EXPECT_EQ(sceneObjects.no_weaps, 105) << "100 live props and the 5 used-up ones";
  const int held = FindWeapon(110);
  ASSERT_GT(held, 0);
  EXPECT_EQ(players.pHolding[1], held);
  EXPECT_EQ(weaps.weapHolder[Row(held)], 1);
  // Removed in the scene, it goes back to the stock as removed, and the hand is empty.
  RemoveWeapon(held);
  EXPECT_EQ(players.pHolding[1], 0);
  PreserveSceneObjects();
  EXPECT_LT(weaponStock.stock_weapY[110], 0);
  EXPECT_EQ(weaponStock.stock_weapHolder[110], 0);
  EXPECT_EQ(NewWeaponSlot(), 110);
}

}  // namespace
}  // namespace hallowmere_test
