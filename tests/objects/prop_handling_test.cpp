/*
 * Checks how persons reach for, take, drop, hand over and carry props. MakeSceneProps builds a
 * numbered list of props, and the fixture's helpers lay them on the floor or a table, in a hand or
 * in a bag. Each place is a pair of links that must agree, such as pHolding with weapHolder or
 * weapLuggage with weapBag, and the tests read these links back after a call. Chances are tested
 * by repeating a call thousands of times and comparing the count with the expected one.
 */
#include "objects/prop_handling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "world/arena.h"

namespace {

using hallowmere_test::GameTest;
using hallowmere_test::MakeSceneProps;

constexpr int kBat = 13, kChair = kPropSteelChair, kBag = kPropBackpack;

class PropHandlingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SeedRandom(77);
    scr.screen = ScreenId::kGame;
    players.no_plays = 3;
    for (int q = 1; q <= 3; ++q) {
      const auto n = static_cast<std::size_t>(q);
      // Person and character share a number, which lets a test set the tie between persons 1 and 2
      // as charRelationship[1][2].
      players.pChar[n] = q;
      players.pCostume[n] = 1;
      players.pControl[n] = 1;
      players.pX[n] = 100.0 * q;
      players.pY[n] = players.pGround[n] = 300;
      players.pDir[n] = 1;
      players.pScale[n] = 100;
      players.pHP[n] = 500;
      for (int s = 1; s <= 4; ++s) players.pStat[n][static_cast<std::size_t>(s)] = 80;
    }
  }
  // Prop e lies on the floor at (x, ground).
  static void Lay(int e, double x, double ground) {
    weaps.weapX[e] = x;
    weaps.weapY[e] = weaps.weapGround[e] = ground;
  }
  static void Give(int person, int e) {
    players.pHolding[static_cast<std::size_t>(person)] = e;
    weaps.weapHolder[e] = person;
  }
  // Prop e is the bag on the person's back with `content` in it (0 none).
  static void Bag(int person, int e, int content) {
    players.pBag[static_cast<std::size_t>(person)] = e;
    weaps.weapHolder[e] = person;
    weaps.weapLuggage[e] = content;
    // The content points back to its bag. With 0 there is no content, so no such link is made.
    if (content > 0) weaps.weapBag[content] = e;
  }
  // Table item 1 at x 300, its floor line 280; prop e lies on it.
  static void OnTable(int e) {
    sceneObjects.no_items = 1;
    items.iType[1] = 1;
    items.iX[1] = 300;
    items.iGround[1] = 280;
    // The prop names the table item it lies on, and 0 means none. It lies 50 above the table's
    // floor line, so reach in depth has to go by weapGround and not by weapY.
    weaps.weapStacked[e] = 1;
    weaps.weapX[e] = 300;
    weaps.weapY[e] = 230;
    weaps.weapGround[e] = 280;
  }
};

TEST_F(PropHandlingTest, ReachAcrossInDepthFromATableAndIntoBags) {
  struct Case {
    const char* what;
    double personX, personY;
    int platform;
    bool onTable, inOthersBag, inOwnBag, outOfPlay;
    int expected;
  } const cases[] = {
      // A bat is 35 wide and 10 deep: with offset 10 the reach is 85 across, 20 in depth.
      {"at the feet", 300, 300, 0, false, false, false, false, 1},
      {"just inside across", 384, 300, 0, false, false, false, false, 1},
      {"just outside across", 385, 300, 0, false, false, false, false, 0},
      {"too far behind", 300, 280, 0, false, false, false, false, 0},
      {"too far in front", 300, 320, 0, false, false, false, false, 0},
      {"on a table from the floor, 99 across", 399, 280, 0, true, false, false, false, 1},
      {"on the table from on top, far away", 900, 100, 101, true, false, false, false, 1},
      {"on the floor from a table", 300, 300, 101, false, false, false, false, 0},
      {"in another's bag", 300, 300, 0, false, true, false, false, 0},
      {"in the own bag", 300, 300, 0, false, false, true, false, 1},
      {"out of play", 300, 300, 0, false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Prop 1 is the bat being reached for; bags 2 and 3 are there for the rows that put it on
    // another's back or on the person's own.
    MakeSceneProps({kBat, kBag, kBag});
    Lay(1, 300, 300);
    // The persons' side of a bag is cleared by hand so that one row's bag does not carry over into
    // the next.
    players.pBag[1] = players.pBag[2] = 0;
    players.pPlatform[1] = c.platform;
    if (c.onTable) OnTable(1);
    if (c.inOthersBag) Bag(2, 2, 1);
    if (c.inOwnBag) Bag(1, 3, 1);
    // Has to come after Lay, which would set the height back to the floor.
    if (c.outOfPlay) weaps.weapY[1] = kOutOfPlay;
    EXPECT_EQ(WeaponRange(1, 1, c.personX, c.personY, 10), c.expected);
  }
}

TEST_F(PropHandlingTest, NearestWeaponPrefersTheOwnBagsContentAndTheLowerRowAmongEquals) {
  MakeSceneProps({kBat, kBat, kBat, kBag});
  Lay(1, 120, 300);
  Lay(2, 80, 300);  // the same distance as prop 1
  Lay(3, 100, 300);
  Bag(1, 4, 3);
  // Prop 3 lies at the feet but sits in the bag: it counts 150, so prop 1 (20 away) wins.
  EXPECT_EQ(NearestWeapon(1, 100, 300, 10), 1);
  weaps.weapX[1] = weaps.weapX[2] = 400;  // both out of reach: the content is next
  EXPECT_EQ(NearestWeapon(1, 100, 300, 10), 3);
  // Prop 2 is now in the hand, so even the bag's content, which won a moment ago, is refused.
  Give(1, 2);
  EXPECT_EQ(NearestWeapon(1, 100, 300, 10), 0) << "a full hand reaches for nothing";
}

TEST_F(PropHandlingTest, DropOddsAreOneUnitWhateverTheCaller) {
  struct Case {
    const char* what;
    int type, risk;
    // For the bat the rate is the risk plus one, up to 1000: risk 25 gives 26. The steel chair
    // doubles the risk first, so 25 becomes 51. A risk of 9999 is no surer than 1000.
    double rate;  // chances in 1000
  } const cases[] = {
      {"a move", kBat, 1, 2},
      {"a fall", kBat, 25, 26},
      {"a parried strike", kBat, 200, 201},
      {"a steel chair in a fall", kChair, 25, 51},
      {"a sure drop", kBat, 1000, 1000},
      {"a burning hand", kBat, 9999, 1000},
  };
  constexpr int kTrials = 40000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int drops = 0;
    for (int i = 0; i < kTrials; ++i) {
      // The scene is built anew for each trial, because a drop leaves the hand empty and the prop
      // in motion.
      MakeSceneProps({c.type});
      Give(1, 1);
      DropWeapon(1, c.risk);
      drops += players.pHolding[1] == 0;
    }
    const double expected = c.rate / 1000 * kTrials;
    // The margin is about four standard deviations for the rare drops: a move expects 80 drops in
    // 40000 and may be off by about 37.
    EXPECT_NEAR(drops, expected, 4 * std::sqrt(expected) + 1);
  }
}

TEST_F(PropHandlingTest, ADroppedPropFallsBackwardHurtsNobodyAndAComputerWantsItBack) {
  MakeSceneProps({kBat});
  Give(1, 1);
  players.pControl[1] = 0;
  players.pDir[1] = 1;
  weaps.weapGravity[1] = -5;
  // Marks the prop as able to hurt person 2, so the check below can show that the drop takes this
  // away.
  SetWeapSting(2, 1, 1);
  DropWeapon(1, 1000);
  EXPECT_EQ(players.pHolding[1], 0);
  EXPECT_EQ(weaps.weapHolder[1], 0);
  EXPECT_EQ(weaps.weapGravity[1], 0);
  EXPECT_LE(weaps.weapFlight[1], 0);
  // The person faces +x, so falling backward means a flight of 0 to 4 toward -x.
  EXPECT_GE(weaps.weapFlight[1], -4);
  EXPECT_EQ(WeapSting(2, 1), 0);
  // These two fields together hold a computer person's wish to fetch the prop, which is why
  // pControl was set to 0 above.
  EXPECT_EQ(players.pAgenda[1], 4);
  EXPECT_EQ(players.pPickUp[1], 101);
  // Letting go on purpose (state 45) is not losing it.
  Give(1, 1);
  // The first drop left 101 here, which would hide whether the second one set it again.
  players.pPickUp[1] = 0;
  ChangeAnim(1, 45);
  DropWeapon(1, 1000);
  EXPECT_EQ(players.pPickUp[1], 0);
}

TEST_F(PropHandlingTest, ABagIsShedOrSpillsOnlyUnderSmallRisks) {
  int shed = 0, spilled = 0;
  constexpr int kTrials = 30000;
  for (int i = 0; i < kTrials; ++i) {
    MakeSceneProps({kBag, kBat});
    Bag(1, 1, 2);
    DropWeapon(1, 25);
    shed += players.pBag[1] == 0;
    // A spill counts only while the bag is still on the back, since the roll for it comes after
    // the roll for shedding has failed.
    spilled += players.pBag[1] == 1 && weaps.weapLuggage[1] == 0;
  }
  // Rnd(0, 3000) <= 25 comes up 25.5 times in 3000; the spill 25.5 in 2000 of the rest.
  EXPECT_NEAR(shed, kTrials * 25.5 / 3000, 40);
  EXPECT_NEAR(spilled, kTrials * (1 - 25.5 / 3000) * 25.5 / 2000, 50);
  // If a risk of 1000 were let into the same roll, about one bag in three would be shed, so 2000
  // trials without a single loss show that large risks are kept out.
  for (int i = 0; i < 2000; ++i) {
    MakeSceneProps({kBag, kBat});
    Bag(1, 1, 2);
    DropWeapon(1, 1000);
    ASSERT_EQ(players.pBag[1], 1) << "a sure drop never sheds the bag";
    ASSERT_EQ(weaps.weapLuggage[1], 2);
  }
}

TEST_F(PropHandlingTest, ASpilledBagTossesItsContentUpFromTheBag) {
  MakeSceneProps({kBag, kBat});
  Lay(1, 250, 310);
  weaps.weapY[1] = 240;
  Bag(1, 1, 2);
  LoseLuggage(1);
  EXPECT_EQ(weaps.weapLuggage[1], 0);
  EXPECT_EQ(weaps.weapBag[2], 0);
  EXPECT_EQ(weaps.weapX[2], 250);
  // The content starts at the bag's own height of 240, not at its floor line of 310, and negative
  // gravity sends it upward.
  EXPECT_EQ(weaps.weapY[2], 240);
  EXPECT_LE(weaps.weapGravity[2], -10);
  EXPECT_GE(weaps.weapGravity[2], -20);
  EXPECT_LE(std::abs(weaps.weapFlight[2]), 5);
}

TEST_F(PropHandlingTest, SnatchingTakesFromTheHandTheBackOrTheFloor) {
  // From another's hand: he staggers forward, and as a computer person wants it back.
  MakeSceneProps({kBat, kBag});
  Give(2, 1);
  players.pControl[2] = 0;
  players.pPickUp[1] = 101;
  SnatchWeapon(1, 2, 1);
  EXPECT_EQ(players.pHolding[1], 1);
  EXPECT_EQ(players.pHolding[2], 0);
  EXPECT_EQ(weaps.weapHolder[1], 1);
  EXPECT_EQ(players.pPickUp[1], 0);
  EXPECT_EQ(players.pAnim[2], 60);
  EXPECT_EQ(players.pSell[2], 101);
  // He stood at 200 facing +x, so the stagger takes him to 230.
  EXPECT_EQ(players.pStagger[2], players.pX[2] + 30);
  EXPECT_EQ(players.pAgenda[2], 4);
  EXPECT_EQ(players.pPickUp[2], 101);
  // From another's back.
  Bag(3, 2, 0);
  players.pHolding[1] = 0;
  // The second argument is 0 because no one is named as the victim; the wearer has to be found
  // through the prop's holder.
  SnatchWeapon(1, 0, 2);
  EXPECT_EQ(players.pBag[3], 0);
  EXPECT_EQ(players.pHolding[1], 2);
  // From a table: it leaves the table; a wall phone keeps its mount.
  MakeSceneProps({kBat, kPropPayPhone});
  OnTable(1);
  players.pHolding[1] = 0;
  SnatchWeapon(1, 0, 1);
  EXPECT_EQ(weaps.weapStacked[1], 0);
  // A mount of -1 is not a table number, so the rule that a taken prop leaves its table must pass
  // it by.
  weaps.weapStacked[2] = -1;
  players.pHolding[1] = 0;
  SnatchWeapon(1, 0, 2);
  EXPECT_EQ(weaps.weapStacked[2], -1);
}

TEST_F(PropHandlingTest, ReachingIntoABagSometimesTakesWhatIsInside) {
  int inside = 0;
  constexpr int kTrials = 4000;
  for (int i = 0; i < kTrials; ++i) {
    MakeSceneProps({kBag, kBat});
    Lay(1, 100, 300);
    // The bag lies on the floor with both links to its content set by hand, since the helper Bag
    // would put it on a back.
    weaps.weapLuggage[1] = 2;
    weaps.weapBag[2] = 1;
    players.pHolding[1] = 0;
    ChangeAnim(1, 44);
    SnatchWeapon(1, 0, 1);
    inside += players.pHolding[1] == 2;
    // When the content is taken, the bag must forget it, or one prop would be in the hand and in
    // the bag at once.
    if (players.pHolding[1] == 2) {
      ASSERT_EQ(weaps.weapLuggage[1], 0);
    }
  }
  // Rnd(0, 4) is 0 one time in 8.
  EXPECT_NEAR(inside, kTrials / 8.0, 60);
}

TEST_F(PropHandlingTest, HandingOverNeedsFacingLevelAndGoodWillUnlessTalking) {
  struct Case {
    const char* what;
    double receiverX, receiverY;
    int receiverDir, tie, promo;
    int expected;
  } const cases[] = {
      {"face to face within reach", 170, 300, -1, 0, 0, 1},
      {"too far", 185, 300, -1, 0, 0, 0},
      {"too high", 170, 311, -1, 0, 0, 0},
      {"turned away", 170, 300, 1, 0, 0, 0},
      {"an enemy", 170, 300, -1, -1, 0, 0},
      {"talking: far, high and turned away", 220, 325, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSceneProps({kBat});
    Give(1, 1);
    players.pX[2] = c.receiverX;
    players.pY[2] = c.receiverY;
    players.pDir[2] = c.receiverDir;
    roster.charRelationship[1][2] = c.tie;
    promo.matchPromo = c.promo;
    EXPECT_EQ(GiveViable(1, 2, c.promo ? 125 : 80), c.expected);
  }
  promo.matchPromo = 0;
  players.pHolding[1] = 0;
  EXPECT_EQ(GiveViable(1, 2, 80), 0) << "nothing in hand";
}

TEST_F(PropHandlingTest, TheBasketStandIsInFrontOfTheHoopFacingIt) {
  struct Case {
    const char* what;
    int location;
    double x, ground;
    int dir, expected;
  } const cases[] = {
      {"below, facing it", 7, 500, 280, 1, 1}, {"300 off, bounds included", 7, 324, 280, 1, 1},
      {"301 off", 7, 323, 280, 1, 0},          {"turned away", 7, 500, 280, -1, 0},
      {"too far forward", 7, 500, 300, 1, 0},  {"no hoop", 8, 500, 280, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Location 7 has the hoop and 8 has none, though basketX is set for both, so the place itself
    // must be checked.
    gam.gamLocation = c.location;
    // With the hoop at 624, a person at 324 is exactly 300 off and still counts, while 323 is one
    // too far.
    arena.basketX = 624;
    arena.arenaHorizon = 225;
    players.pX[1] = c.x;
    players.pGround[1] = c.ground;
    players.pDir[1] = c.dir;
    EXPECT_EQ(BasketViable(1), c.expected);
  }
}

}  // namespace
