/*
 * Sets bodies against tables, panes, props and bystanders, and checks the harm done, the state
 * left behind and that one contact counts once. Items fills the stock and has LoadItems turn it
 * into live items, Person places a body and arms its contact flags, and FindSmashes or
 * ShakePlatform spends them. Many outcomes are drawn at random, so tests walk through seeds until
 * the wanted outcome turns up, or to see that each possible one occurs. Those loops reset the game
 * state for each seed, because spent flags, broken items and lost health would otherwise carry
 * over.
 */
#include "objects/smashes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "object_scene_support.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace hallowmere_test {
namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr int kCrate = 5, kBagOfCoins = 30;
constexpr int kBody = 1, kBystander = 2;
constexpr double kFloor = 300;

std::vector<std::string> played;
void Record(const SoundName& sound, double) { played.push_back(sound); }

struct Placed {
  int type;
  double x;
  int broken = 0;
};

class SmashesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenBarScene(Record);
    played.clear();
  }
  void TearDown() override { CloseBarScene(); }
  // The scene's items, in this order, standing on the floor line kFloor.
  static void Items(std::initializer_list<Placed> list) {
    // The old stock is dropped first, and the arrays are sized before the loop writes their rows
    // by index.
    itemStock = {};
    SizeItemStock(static_cast<int>(list.size()));
    itemStock.iStock = static_cast<int>(list.size());
    // Rows start at 1, so the n-th entry of the list is stock slot n and, as they all stand in the
    // bar, also live item n.
    std::size_t s = 1;
    for (const Placed& p : list) {
      itemStock.stock_iType[s] = p.type;
      itemStock.stock_iLocation[s] = kSceneBar;
      itemStock.stock_iX[s] = p.x;
      itemStock.stock_iY[s] = kFloor;
      itemStock.stock_iDir[s] = 1;
      itemStock.stock_iBroken[s] = p.broken;
      ++s;
    }
    LoadItems();
  }
  // Person p with its feet at height y over (x, kFloor), in state anim, flags armed.
  static void Person(int p, double x, double y, int anim) {
    // The count only grows, so people can be placed in any order.
    players.no_plays = std::max(players.no_plays, p);
    players.pChar[Row(p)] = p;
    players.pX[Row(p)] = x;
    players.pY[Row(p)] = y;
    players.pGround[Row(p)] = kFloor;
    players.pDir[Row(p)] = 1;
    players.pAnim[Row(p)] = anim;
    // Defence high enough that no injury roll halves the health.
    players.pStat[Row(p)] = {0, 100, 100, 5000, 100};
    ResetStings(p);
  }
  // Person does not set pHealth, so this relies on the 10000 of a freshly reset game state.
  static double Lost(int p) { return 10000 - players.pHealth[Row(p)]; }
};

// A body thrown through the air onto a table lands on it, bumps it or smashes it; every seed
// gives one of the three, each with its own pain.
TEST_F(SmashesTest, AThrownBodyLandsOnBumpsOrSmashesATable) {
  bool landed = false, bumped = false, smashed = false;
  for (int seed = 1; seed <= 40; ++seed) {
    ResetGameState();
    SetUp();
    // Seeding comes after SetUp, so nothing that SetUp does with the random numbers can shift the
    // sequence of this round.
    SeedRandom(static_cast<std::uint64_t>(seed));
    Items({{kTable, 600}});
    Person(kBody, 600, 250, 80);  // feet at the table top
    FindSmashes(kBody, 0, 1);
    const std::size_t i = 1;
    // Platform 101 is the table, item 1. Landing is tested first and the broken flag second, so a
    // table that is neither lain on nor broken counts as bumped.
    if (players.pPlatform[Row(kBody)] == 101) {
      landed = true;
      EXPECT_EQ(Lost(kBody), 100 * opt.optPain);
      EXPECT_EQ(players.pY[Row(kBody)], kFloor - 50) << "he lies on the top";
      EXPECT_TRUE(players.pAnim[Row(kBody)] >= 50 && players.pAnim[Row(kBody)] <= 52);
    } else if (items.iBroken[i] != 0) {
      smashed = true;
      EXPECT_EQ(items.iAnim[i], kItemSmash);
      // A smash costs twice what a landing or a bump does.
      EXPECT_EQ(Lost(kBody), 200 * opt.optPain);
      EXPECT_EQ(items.iGround[i], kFloor - 10) << "the wreck is shoved back";
    } else {
      bumped = true;
      EXPECT_EQ(items.iAnim[i], kItemWobble);
      EXPECT_EQ(items.iPushTim[i], 5);
      EXPECT_EQ(Lost(kBody), 100 * opt.optPain);
    }
    EXPECT_EQ(players.pHP[Row(kBody)], 0);
    const double before = players.pHealth[Row(kBody)];
    // The first call spent the body's flag for item 1, so a second pass finds nothing to hit.
    // Without that, a body would be hurt again on each tick it overlaps the table.
    FindSmashes(kBody, 0, 0);
    EXPECT_EQ(players.pHealth[Row(kBody)], before) << "the table counts once per move";
  }
  EXPECT_TRUE(landed && bumped && smashed);
}

TEST_F(SmashesTest, PainByItemStateAndLanding) {
  struct Case {
    const char* what;
    int type, broken, landing;
    bool wantSmash;  // the seed must give the smash
    double pain;     // before the pain option
    int anim = 90;   // lying
  };
  // Pressing down, landing -2, halves the pain of a broken pane from 300 to 150, while smashing a
  // whole one doubles it to 600. A rider, state 6, takes nothing from a wreck but the full 200
  // from a table it smashes.
  const Case cases[] = {
      {"through a broken pane", kGlassPane, 1, 0, false, 300},
      {"pressed down on a broken pane", kGlassPane, 1, -2, false, 150},
      {"smashing a whole pane", kGlassPane, 0, 0, true, 600},
      {"pressed down on a wrecked table", kTable, 1, -2, false, 50},
      {"pressed down beside a whole table", kTable, 0, -2, false, 0},
      {"riding into a wrecked table", kTable, 1, 0, false, 0, 6},
      {"riding into a whole table and smashing it", kTable, 0, 0, true, 200, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool seen = false;
    // Rows that need no smash are settled by the first seed; the others go on until the item
    // breaks. If none of the forty seeds does it, seen stays false and the row fails.
    for (int seed = 1; seed <= 40 && !seen; ++seed) {
      ResetGameState();
      SetUp();
      SeedRandom(static_cast<std::uint64_t>(seed));
      Items({{c.type, 600, c.broken}});
      Person(kBody, 600, kFloor, c.anim);
      SetItemSting(kBody, 1, 0);  // a pressed-down body needs no flag
      // The flag stays off in the pressed-down rows, so pain there shows that pressing works
      // without it. The other rows need it armed to make contact at all.
      if (c.landing != -2) SetItemSting(kBody, 1, 1);
      FindSmashes(kBody, 0, c.landing);
      // This draw left the item whole, so it says nothing about the pain of a smash.
      if (c.wantSmash && !(c.broken == 0 && items.iBroken[1] != 0)) continue;
      seen = true;
      EXPECT_EQ(Lost(kBody), c.pain * opt.optPain);
      // Pressing down must not break a whole table, even though the body lies right at it.
      if (c.landing == -2 && c.broken == 0) {
        EXPECT_EQ(items.iBroken[1], 0);
      }
    }
    EXPECT_TRUE(seen);
  }
}

TEST_F(SmashesTest, AHardBlowOnATableTopBreaksItOrWobblesIt) {
  bool broke = false, wobbled = false;
  for (int seed = 1; seed <= 20; ++seed) {
    // Both risks are tried with each seed on a newly built table, so the risk alone makes the
    // difference within a pair.
    for (const int risk : {1, 0}) {
      ResetGameState();
      SetUp();
      SeedRandom(static_cast<std::uint64_t>(seed));
      Items({{kTable, 600}});
      Person(kBody, 600, kFloor - 50, 60);
      players.pPlatform[Row(kBody)] = 101;
      ShakePlatform(kBody, risk);
      // The blow spends the flag whether or not the table gives way, so the same contact is not
      // charged a second time.
      EXPECT_EQ(ItemSting(kBody, 1), 0);
      if (items.iBroken[1] == 0) {
        wobbled = true;
        EXPECT_EQ(Lost(kBody), 100 * opt.optPain);
        continue;
      }
      EXPECT_EQ(risk, 1) << "his own stumble only ever wobbles it";
      broke = true;
      EXPECT_EQ(Lost(kBody), 200 * opt.optPain);
      // The whole table held him at 250 and the wreck holds him at 260, so he must come down by 10
      // or he would hang above it.
      EXPECT_EQ(players.pY[Row(kBody)], kFloor - 40) << "he sinks with it";
    }
  }
  EXPECT_TRUE(broke && wobbled);
}

TEST_F(SmashesTest, StackingTakesLikeOnLikeOnALowFreeBase) {
  struct Case {
    const char* what;
    int placed, base;
    bool ridden, stacks;
  };
  // The base is item 1 at 600 and the placed one is item 2, only 10 to the side, so type and rider
  // decide and not distance. The last row repeats the chair on a chair with a rider added, which
  // alone must turn the result.
  const Case cases[] = {
      {"a crate on a table", kCrate, kTable, false, true},
      {"a chair on a chair", kFoldChair, kFoldChair, false, true},
      {"a chair on a table", kFoldChair, kTable, false, false},
      {"a crate on a chair", kCrate, kFoldChair, false, false},
      {"anything on a tall base", kCrate, kTree, false, false},
      {"a chair on a chair someone sits on", kFoldChair, kFoldChair, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    SetUp();
    Items({{c.base, 600}, {c.placed, 610}});
    if (c.ridden) items.iRider[1] = 1;
    StackItem(2, 610, kFloor);
    EXPECT_EQ(items.iStacked[2], c.stacks ? 1 : 0);
  }
}

TEST_F(SmashesTest, ALyingPropIsKnockedAtItsOwnLevel) {
  struct Case {
    const char* what;
    bool onTable;
    double bodyY;
    bool hit;
  };
  // A prop on the table has weapY 240, but the body is matched against the floor line below it. A
  // body at 245, close to the prop's own height, misses, while one at 300 hits.
  const Case cases[] = {
      {"a bag of coins on the floor", false, kFloor, true},
      {"on a table, at the table top", true, kFloor - 55, false},
      {"on a table, at the table's floor line", true, kFloor, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    SetUp();
    SeedRandom(5);
    Items({{kTable, 900}});
    StockProp(kBagOfCoins, c.onTable ? 900 : 300, c.onTable ? kFloor - 60 : kFloor,
              c.onTable ? 1 : 0);
    weaps.weapStacked[1] = c.onTable ? 1 : 0;
    Person(kBody, weaps.weapX[1], c.bodyY, 90);
    // With the item flags already spent the table can add no pain, so the loss measured below
    // comes from the prop alone.
    for (int item = 1; item <= sceneObjects.no_items; ++item) SetItemSting(kBody, item, 0);
    FindSmashes(kBody, 0, 0);
    // A flag of 0 is the sign of a hit; a miss leaves it at 1, ready for a later pass.
    EXPECT_EQ(WeapSting(kBody, 1), c.hit ? 0 : 1);
    if (c.hit) {
      EXPECT_EQ(Lost(kBody), 2 * 100 * opt.optPain) << "coins hurt double";
    }
  }
}

TEST_F(SmashesTest, AKnockedPropInFlightFallsOn) {
  Items({});
  StockProp(kPropFootball, 400, kFloor);
  // Only the height changes, to 290. If the knock took that height for the floor line, the prop
  // would come to rest 10 above the floor.
  weaps.weapY[1] = kFloor - 10;  // just above the floor, still falling
  Person(kBody, 400, kFloor, 90);
  FindSmashes(kBody, 0, 0);
  ASSERT_EQ(WeapSting(kBody, 1), 0);
  EXPECT_EQ(weaps.weapGround[1], kFloor) << "its floor line stays on the floor";
}

TEST_F(SmashesTest, AFlyingBodyKnocksABystanderOverOnce) {
  bool knocked = false;
  for (int seed = 1; seed <= 20 && !knocked; ++seed) {
    ResetGameState();
    SetUp();
    SeedRandom(static_cast<std::uint64_t>(seed));
    Items({});
    Person(kBystander, 420, kFloor, 0);
    Person(kBody, 400, kFloor - 60, 80);
    FindSmashes(kBody, 0, 0);
    // The flag kept for this pair tells whether there was contact at all. Once it is spent, a
    // state other than 60 means the bystander was met but kept its feet, and such a seed is passed
    // over too.
    if (players.pMultiSting[Row(kBody)][Row(kBystander)] != 0) continue;  // not yet spent
    if (players.pAnim[Row(kBystander)] != 60) continue;                   // spared
    knocked = true;
    EXPECT_EQ(players.pHP[Row(kBystander)], 0);
    EXPECT_EQ(Lost(kBystander), 100 * opt.optPain);
    EXPECT_EQ(Lost(kBody), 100 * opt.optPain);
    // Both bodies have paid 100 by now and the pair's flag is spent, so a second pass must leave
    // the bystander's health alone.
    const double before = players.pHealth[Row(kBystander)];
    FindSmashes(kBody, 0, 0);
    EXPECT_EQ(players.pHealth[Row(kBystander)], before);
  }
  EXPECT_TRUE(knocked);
}

}  // namespace
}  // namespace hallowmere_test
