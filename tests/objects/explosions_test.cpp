/*
 * Sets off explosions in a small arena, steps them by hand and reads back what the blast did to
 * people, items, props, cells and the ground. CreateExplosion takes the next slot and leaves its
 * number in explosions.exRotor, which is how the tests find the explosion they just made. The
 * blast comes on a slot's second tick, hence the many calls of Ticks(2). Positions, stocks and
 * results all live in global state, so a test that loops over cases calls ResetGameState and then
 * SetUp again for each one. Random draws are seeded, which makes the ranges checked here
 * repeatable.
 */
#include "objects/explosions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace hallowmere_test {
namespace {

// Game numbers are signed and mostly count from 1; this only converts one to an index type and
// does not shift it.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr int kBar = 37, kTable = 1, kBomb = 28, kBaseballBat = 13;
constexpr double kX = 600, kGround = 300;

// Lives outside the fixture because the sink is a plain function with no object to write to. SetUp
// empties it.
std::vector<std::string> played;
void Record(const SoundName& sound, double) { played.push_back(sound); }
bool Played(const SoundName& sound) {
  return std::find(played.begin(), played.end(), sound) != played.end();
}

class ExplosionsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    platform::SetDataDir(SourceDir() + "/data");
    // A fixed seed gives the same draws on each run; tests about chance seed again for every draw.
    SeedRandom(11);
    LoadSounds();
    played.clear();
    effectSink = Record;
    scr.screen = ScreenId::kGame;
    gam.gamLocation = kBar;
    arena.arenaWidth = 1200;
    arena.arenaHorizon = 225;
    arena.arenaHeight = 400;
    // Six slots, so a seventh explosion comes round to the first one again.
    sceneObjects.no_explosions = 6;
    sceneObjects.no_spurts = 30;
    sceneObjects.no_pools = 10;
    LoadExplosions();
    LoadSpurts();
    LoadPools();
  }
  void TearDown() override {
    // The sink is global and would otherwise go on recording after the test.
    effectSink = nullptr;
    platform::ClearStage();
  }
  // Scene person p standing at (x, ground), Defence 50, full health, injured already.
  static void Person(int p, double x, double ground) {
    StandScenePerson(p, x, ground);
    // A blast that reaches a person takes this to 0, which is what Hit looks for.
    players.pHP[Row(p)] = 100;
    // Defence is the 50 at index 3; the pain ranges checked below hold for that value only.
    players.pStat[Row(p)] = {0, 100, 100, 50, 100};
    players.pInjured[Row(p)] = 1;  // a fire's injury would halve the health besides the pain
  }
  // An explosion of the style at the centre whose size factors are exactly `size`.
  static int Explode(int style, double size = 1, double y = kGround) {
    CreateExplosion(style, 1, 1, kX, y, kGround);
    const auto s = Row(explosions.exRotor);
    // Replaces the size the explosion was made with, before any tick has used it, so that reaches
    // can be checked to the unit. This relies on CreateExplosion having taken a slot: for a style
    // that is refused, the previous explosion would be resized.
    explosions.exSizeX[s] = explosions.exSizeY[s] = size;
    return explosions.exRotor;
  }
  // Runs the explosions alone. No other cycle moves the people, items or props, so what changed
  // between two checks was done by the blast.
  static void Ticks(int n) {
    for (int k = 0; k < n; ++k) ExplosionCycle();
  }
  static bool Hit(int p) { return players.pHP[Row(p)] == 0; }
};

TEST_F(ExplosionsTest, TheBlastReachesAcrossInDepthAndInHeightByItsSize) {
  // At size 1 the blast reaches 100 across, 30 in depth and 130 upwards, each limit included. Size
  // scales the reach: 2 gives 200 across and 60 in depth, and 1.05 gives a depth of 31.5, so 31 is
  // hit and 32 is not.
  struct Case {
    double size, dx, dGround, dHeight;
    bool hit;
  };
  const Case cases[] = {
      {1, 100, 0, 0, true},   {1, 101, 0, 0, false},   {1, -100, 0, 0, true},
      {1, 0, 30, 0, true},    {1, 0, -31, 0, false},   {1, 0, 0, -130, true},
      {1, 0, 0, -131, false}, {2, 200, 60, 0, true},   {2, 201, 0, 0, false},
      {0.5, 50, 0, 0, true},  {0.5, 51, 0, 0, false},  {1.05, 105, 0, 0, true},
      {1.05, 0, 31, 0, true}, {1.05, 0, 32, 0, false},
  };
  for (const Case& c : cases) {
    ResetGameState();
    SetUp();
    Person(1, kX + c.dx, kGround + c.dGround);
    // pY is an absolute position, so the height is added to the person's own ground; negative is
    // up.
    players.pY[1] = kGround + c.dGround + c.dHeight;
    Explode(kStyleFire, c.size);
    Ticks(1);
    EXPECT_FALSE(Hit(1)) << "nothing on the first tick";
    Ticks(1);
    EXPECT_EQ(Hit(1), c.hit) << c.size << " " << c.dx << " " << c.dGround << " " << c.dHeight;
  }
}

TEST_F(ExplosionsTest, ThePeopleCaughtAreHurtKnockedDownAndPushedAwayFromTheCentre) {
  struct Case {
    int style;
    double size;
    int leastPain, mostPain;  // Defence 50: 150 x 5-10, x size, a splash a third of it
  };
  const Case cases[] = {
      {kStyleFire, 1, 750, 1500}, {kStyleAirFire, 1, 750, 1500}, {kStyleFire, 0.5, 375, 750},
      {kStyleWater, 1, 250, 500}, {kStyleFoam, 1, 250, 500},
  };
  for (const Case& c : cases) {
    // Pain, fall and push are drawn at random, so each case is tried with twenty seeds against its
    // limits.
    for (int draw = 0; draw < 20; ++draw) {
      ResetGameState();
      SetUp();
      SeedRandom(static_cast<std::uint64_t>(100 + draw));
      // One person on each side of the centre, so a push in a fixed direction would fail for one
      // of them.
      Person(1, kX + 40, kGround);
      Person(2, kX - 40, kGround);
      Explode(c.style, c.size, c.style == kStyleAirFire ? kGround - 60 : kGround);
      // The air burst goes off 60 above the ground, and the people are lifted to its height.
      if (c.style == kStyleAirFire) players.pY[1] = players.pY[2] = kGround - 60;
      Ticks(2);
      for (int p = 1; p <= 2; ++p) {
        const auto n = Row(p);
        const double pain = 10000 - players.pHealth[n];
        EXPECT_GE(pain, c.leastPain) << c.style;
        EXPECT_LE(pain, c.mostPain) << c.style;
        EXPECT_EQ(players.pHP[n], 0);
        EXPECT_GT(players.pDT[n], 0);
        const int anim = players.pAnim[n];
        EXPECT_TRUE(anim == 60 || (anim >= 80 && anim <= 83)) << anim;
        // pStagger is a position to be pushed to, not a distance. For person 2, on the left, it
        // lies below pX, and the sign is turned so that away from the centre counts as positive
        // for both.
        const double push = (players.pStagger[n] - players.pX[n]) * (p == 1 ? 1 : -1);
        EXPECT_GE(push, 50 * c.size) << "away from the centre";
        EXPECT_LE(push, 150 * c.size);
        EXPECT_EQ(players.pLandX[n], players.pStagger[n]);
        EXPECT_EQ(players.pLandY[n], 0);
      }
    }
  }
}

TEST_F(ExplosionsTest, FireThrowsPeopleMoreOftenThanASplashAndDownedPeopleJoltOnTheGround) {
  int fireThrows = 0, splashThrows = 0;
  // Of 200 draws about 100 should be throws for fire and 50 for a splash. The limits 70, 80 and 20
  // leave room for chance while still keeping the two rates apart.
  for (int draw = 0; draw < 200; ++draw) {
    for (const int style : {kStyleFire, kStyleWater}) {
      ResetGameState();
      SetUp();
      SeedRandom(static_cast<std::uint64_t>(draw));
      Person(1, kX + 10, kGround);
      Explode(style);
      Ticks(2);
      // Animations from 80 up are throws. The conditional picks which of the two counters is
      // raised.
      if (players.pAnim[1] >= 80) (style == kStyleFire ? fireThrows : splashThrows) += 1;
    }
  }
  // Half the time against a quarter.
  EXPECT_GT(fireThrows, 70);
  EXPECT_LT(splashThrows, 80);
  EXPECT_GT(splashThrows, 20);

  ResetGameState();
  SetUp();
  SeedRandom(3);
  Person(1, kX, kGround);
  players.pAnim[1] = 51;  // lying on the back
  players.pSell[1] = 0;
  Explode(kStyleWater);
  Ticks(2);
  // A downed person can still be thrown, and then the ground poses do not apply, so they are
  // checked only otherwise.
  if (players.pAnim[1] < 80) {
    EXPECT_TRUE(players.pAnim[1] == 68 || players.pAnim[1] == 69) << players.pAnim[1];
    EXPECT_EQ(players.pHurtTim[1], 4);
    EXPECT_EQ(players.pSell[1], 0) << "no standing pain pose on the ground";
  }
}

TEST_F(ExplosionsTest, APersonCaughtInAMoveIsFreedTogetherWithItsPartner) {
  Person(1, kX + 10, kGround);
  Person(2, kX + 30, kGround);
  players.pAnim[1] = 250;  // a standing move
  // A hold is stored on both sides, the holder naming its partner and the partner its holder. Both
  // entries have to be cleared, or one of them would stay tied to someone already thrown clear.
  players.pGrappling[1] = 2;
  players.pAnim[2] = -1;
  players.pGrappler[2] = 1;
  Explode(kStyleFire);
  Ticks(2);
  EXPECT_EQ(players.pGrappling[1], 0);
  EXPECT_EQ(players.pGrappler[2], 0);
  EXPECT_NE(players.pAnim[1], 250);
  EXPECT_NE(players.pAnim[2], -1);
}

TEST_F(ExplosionsTest, TheUsersNeverPoweredCivilianDiesInABlastInStoryModeOnly) {
  for (const int mode : {1, 0}) {
    ResetGameState();
    SetUp();
    gam.gamMode = mode;
    Person(1, kX, kGround);
    // The rule needs all of this together: the person is the user's, plays the career's character,
    // wears costume 1 and has never transformed.
    players.matchPlayer = 1;
    gam.gamChar = 1;
    players.pCostume[1] = 1;
    roster.charTransform[1] = roster.charTransformed[1] = 0;
    Explode(kStyleFire);
    Ticks(2);
    // Fire of size 1 costs at most 1500 of 10000 health at this Defence, so 0 can only come from
    // the special rule.
    EXPECT_EQ(players.pHealth[1] == 0, mode == 1) << mode;
  }
}

TEST_F(ExplosionsTest, TheSeventhExplosionCutsTheOldestShortBeforeItsBlast) {
  Person(1, kX, kGround);
  const int first = Explode(kStyleFire);
  for (int k = 0; k < 5; ++k) {
    // These fill slots 2 to 6 at x 100 to 140, at least 460 from the person, so none of them can
    // be what hits.
    CreateExplosion(kStyleWater, 1, 1, 100 + 10 * k, kGround, kGround);
  }
  EXPECT_EQ(explosions.exRotor, 6);
  // A seventh, far from the person, takes the first slot before its blast comes.
  CreateExplosion(kStyleWater, 1, 1, 100, kGround, kGround);
  EXPECT_EQ(explosions.exRotor, first);
  EXPECT_EQ(explosions.exType[Row(first)], kStyleWater);
  EXPECT_EQ(explosions.exSprite[Row(first)]->ClassName(), "SplashFX");
  // One tick more than the first explosion would have needed for its blast.
  Ticks(3);
  EXPECT_FALSE(Hit(1)) << "the cut-short blast never happened";

  // Blood with gore off takes no slot; the cause of the slot before stays.
  BlameExplosion(4);
  // The cause is written to the slot of the latest explosion. The blood is refused, so the 9 that
  // follows must be dropped too; otherwise it would overwrite the 4 of an explosion it has nothing
  // to do with.
  opt.optGore = 0;
  CreateExplosion(kStyleBlood, 1, 1, kX, kGround, kGround);
  BlameExplosion(9);
  EXPECT_EQ(explosions.exRotor, first);
  EXPECT_EQ(explosions.exCause[Row(first)], 4);
}

TEST_F(ExplosionsTest, BetweenScenesNothingIsMadeAndTheNextSceneGoesOnFromTheLastSlot) {
  Explode(kStyleFire);
  Explode(kStyleWater);
  const int spurt = spurts.spurtRotor, pool = spurts.poolRotor;
  RemoveExplosions();
  RemoveSpurts();
  RemovePools();
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
  // With the clips removed, making and stepping effects must do nothing, and must not move the
  // cursors either.
  CreateExplosion(kStyleFire, 1, 1, kX, kGround, kGround);
  CreateSpurt(kStyleWater, 0.5, 1, 0, kX, kGround, kGround);
  CreatePool(kStyleWater, 0.5, kX, kGround);
  ExplosionCycle();
  SpurtCycle();
  PoolCycle();
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
  EXPECT_EQ(explosions.exRotor, 2);
  EXPECT_EQ(spurts.spurtRotor, spurt);
  EXPECT_EQ(spurts.poolRotor, pool);

  LoadExplosions();
  Explode(kStyleFire);
  // Two explosions came before the change of scene, and the refused one did not count, so the next
  // slot is 3.
  EXPECT_EQ(explosions.exRotor, 3) << "the cursor is kept from scene to scene";
}

TEST_F(ExplosionsTest, FireHighAboveTheGroundIsAnAirBurstThatDigsNoCrater) {
  tunnels = {};
  struct Case {
    double above;
    int style;
    const char* clip;
    bool crater;
  };
  // Fire is asked for in every case, and the height alone turns it into an air burst: 25 is still
  // a ground burst, 26 is not. A crater is dug at 0 but no longer at 25.
  const Case cases[] = {
      {0, kStyleFire, "GroundExplosion", true},
      {25, kStyleFire, "GroundExplosion", false},  // too high to dig, still a ground burst
      {26, kStyleAirFire, "HighExplosion", false},
  };
  for (const Case& c : cases) {
    ResetGameState();
    SetUp();
    Person(1, kX, kGround);
    players.pY[1] = kGround - c.above;
    // Called directly because Explode would set both sizes to the same value, and the check for a
    // round burst would then prove nothing.
    CreateExplosion(kStyleFire, 1, 1, kX, kGround - c.above, kGround);
    const auto s = Row(explosions.exRotor);
    EXPECT_EQ(explosions.exType[s], c.style) << c.above;
    EXPECT_EQ(explosions.exSprite[s]->ClassName(), c.clip);
    if (c.style == kStyleAirFire) {
      EXPECT_EQ(explosions.exSizeX[s], explosions.exSizeY[s]) << "an air burst is round";
    }
    Ticks(2);
    EXPECT_TRUE(Hit(1)) << "the blast is the same in the air";
    EXPECT_EQ(tunnels.no_tunnels > 0, c.crater) << c.above;
  }
}

TEST_F(ExplosionsTest, APotionSplashIsOpaqueSpraysPurpleLeavesTwoPuddlesAndHurtsNobody) {
  Person(1, kX, kGround);
  const int s = Explode(kStylePotion);
  platform::Clip* clip = explosions.exSprite[Row(s)];
  EXPECT_DOUBLE_EQ(clip->Alpha(), 1);
  EXPECT_DOUBLE_EQ(clip->GetColourTransform().blueMultiplier, 1);
  // Halving green while blue stays full is what tints the splash purple.
  EXPECT_DOUBLE_EQ(clip->GetColourTransform().greenMultiplier, 0.5);
  EXPECT_EQ(spurts.spurtType[Row(spurts.spurtRotor)], kStylePotion);
  EXPECT_TRUE(Played(sounds.sGlass));
  EXPECT_TRUE(Played(sounds.sSplash));
  Ticks(7);
  const int poolsBefore = spurts.poolRotor;
  Ticks(1);
  EXPECT_EQ(spurts.poolRotor, poolsBefore + 2) << "two puddles at the eighth tick";
  // Eight ticks have passed, well beyond the second one, on which other styles strike.
  EXPECT_FALSE(Hit(1));
  Ticks(5);
  // After thirteen ticks the slot is free again, and its clip is hidden.
  EXPECT_EQ(explosions.exState[Row(s)], 0);
  EXPECT_FALSE(clip->visible);
}

class ExplosionSceneryTest : public ExplosionsTest {
 protected:
  // The scene's items: one of the type at each x, on the floor.
  static void Items(std::initializer_list<double> xs) {
    // Builds the stock from nothing and lets LoadItems place it. The rows are sized before they
    // are written, and the location is the one SetUp plays in. Item n stands at the nth x, which
    // the tests rely on.
    itemStock = {};
    SizeItemStock(static_cast<int>(xs.size()));
    itemStock.iStock = static_cast<int>(xs.size());
    int s = 1;
    for (const double x : xs) {
      itemStock.stock_iType[Row(s)] = kTable;
      itemStock.stock_iLocation[Row(s)] = kBar;
      itemStock.stock_iX[Row(s)] = x;
      itemStock.stock_iY[Row(s)] = kGround;
      itemStock.stock_iDir[Row(s)] = 1;
      ++s;
    }
    LoadItems();
  }
};

TEST_F(ExplosionSceneryTest, ItemsAreSmashedACarriedOneFallsAndABurningOneIsNotPushed) {
  // An item's own width extends the reach, so the fourth item stands exactly one unit too far
  // away.
  const double reach = 80 + itemTypes.iWidth[kTable];
  Items({kX + 50, kX - 50, kX + 20, kX + reach + 1});
  Person(1, kX + 20, kGround);
  // Carrying is recorded on the item and on the person, and the blast has to undo both.
  items.iCarrier[3] = 1;
  players.pCarrying[1] = 3;
  items.iFire[2] = 100;
  Explode(kStyleFire);
  Ticks(2);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(items.iBroken[Row(n)], 1) << n;
    EXPECT_TRUE(items.iAnim[Row(n)] == kItemSmash) << n;
  }
  EXPECT_GE(items.iPushX[1], items.iX[1]) << "pushed away to the right";
  EXPECT_EQ(items.iPushTim[1], 5);
  EXPECT_EQ(items.iPushTim[2], 0) << "a burning item is not pushed";
  EXPECT_EQ(items.iCarrier[3], 0);
  EXPECT_EQ(players.pCarrying[1], 0);
  EXPECT_EQ(items.iBroken[4], 0) << "out of reach";

  // Water puts a fire out to its last tick; a smashed item is knocked again.
  items.iFire[2] = 100;
  SeedRandom(2);
  // A splash knocks an item only by chance, so it gets up to ten tries. Each try puts the item
  // back to still, so that kItemKnocked can only come from the latest splash.
  for (int k = 0; k < 10 && items.iAnim[2] != kItemKnocked; ++k) {
    items.iAnim[2] = kItemStill;
    Explode(kStyleWater);
    Ticks(2);
  }
  EXPECT_EQ(items.iFire[2], 1);
  EXPECT_EQ(items.iAnim[2], kItemKnocked);
}

TEST_F(ExplosionSceneryTest, ALooseablePropIsTossedAwayHarmlessAndAHeldOneStaysInTheHand) {
  MakeSceneProps({kBaseballBat, kBaseballBat, kBomb});
  for (int e = 1; e <= 3; ++e) {
    // Props 1 and 3 lie 30 to the right of the centre and prop 2 lies 30 to the left.
    weaps.weapX[Row(e)] = kX + (e == 2 ? -30 : 30);
    weaps.weapY[Row(e)] = weaps.weapGround[Row(e)] = kGround;
  }
  Person(1, kX + 30, kGround);
  weaps.weapHolder[3] = 1;
  // Planted so that the 0 checked afterwards shows the sting was taken away, not that it was never
  // there.
  SetWeapSting(1, 1, 1);
  Explode(kStyleFire);
  Ticks(2);
  // Negative is upwards, as with heights.
  EXPECT_LT(weaps.weapGravity[1], -9);
  EXPECT_GE(weaps.weapFlight[1], 5) << "away to the right";
  EXPECT_LE(weaps.weapFlight[2], -5) << "away to the left";
  EXPECT_EQ(WeapSting(1, 1), 0) << "the tossed prop hurts nobody";
  EXPECT_EQ(weaps.weapGravity[3], 0) << "a held prop is never tossed";
  EXPECT_EQ(weaps.weapFlight[3], 0);
}

TEST_F(ExplosionSceneryTest, FireNearALockedCellOpensItsDoor) {
  fixtures.no_cells = kCells;
  const double front = fixtures.cellY[2] + fixtures.cellHeight;
  // Fire goes off 10 in front of cell 2, and water right at the front of cell 3, so only the style
  // can explain why one door opens and the other does not. Cell 1 has no explosion of its own.
  CreateExplosion(kStyleFire, 1, 1, fixtures.cellX[2] + 100, front + 10, front + 10);
  CreateExplosion(kStyleWater, 1, 1, fixtures.cellX[3], front, front);
  Ticks(2);
  EXPECT_EQ(fixtures.cellLockSpeed[2], -20);
  EXPECT_EQ(fixtures.cellLockSpeed[3], 0) << "only fire opens a cell";
  EXPECT_EQ(fixtures.cellLockSpeed[1], 0);
}

}  // namespace
}  // namespace hallowmere_test
