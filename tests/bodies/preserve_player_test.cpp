/*
 * Drives PreservePlayer, which copies one person of the running scene from players back into its
 * character's row in roster, and checks that row afterwards. The fixture puts the user and one
 * other person into a story scene at location 5; the tests then change fields of players, roster,
 * mission or gam, call PreservePlayer and read the result. Scene numbers for props and items have
 * to come out as stock numbers, so some tests fill those tables first. Where the destination is
 * drawn at random, many departures are run and the set of places reached is compared.
 */
#include "bodies/preserve_player.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "scene_props_support.h"
#include "test_support.h"

namespace {

// SetUp gives person 1 character 1 and person 2 character 2, so one number indexes both players
// and roster.
constexpr int kUser = 1, kOther = 2;

// The scene's items 1..N, in the stock slots given.
void SceneItemsInSlots(std::initializer_list<int> slots) {
  // The count goes up before it is used, so {8, 9} fills rows 1 and 2 and leaves row 0 alone.
  int n = 0;
  for (const int slot : slots) items.iStockID[static_cast<size_t>(++n)] = slot;
  sceneObjects.no_items = n;
}

class PreservePlayerTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    players = {};
    // Departures draw their destination at random; a fixed seed makes the collected sets
    // repeatable.
    SeedRandom(77);
    gam.gamMode = 1;
    gam.gamLocation = 5;
    gam.gamChar = kUser;
    players.no_plays = 2;
    players.pChar[kUser] = kUser;
    players.pChar[kOther] = kOther;
  }
  // Person 2 leaves (or dies) and is written back; returns where its character went.
  int Depart(bool dead) {
    // Put back before each call, since an earlier one may have moved, revived or injured the
    // character. A result of 5 then means it stayed where it was.
    roster.charLocation[kOther] = 5;
    roster.charDead[kOther] = 0;
    roster.charInjured[kOther] = 0;
    players.pActive[kOther] = dead ? 100 : 1;
    players.pDead[kOther] = dead ? 1 : 0;
    PreservePlayer(kOther);
    return static_cast<int>(roster.charLocation[kOther]);
  }
};

TEST_F(PreservePlayerTest, WritesEveryFieldOfThePersonBack) {
  auto& p = players;
  const size_t n = kOther;
  hallowmere_test::MakeSceneProps({kPropBook, kPropBook});
  weaps.weapStockID = {0, 31, 32};
  // Carried item 1 is stored as 41 and seat 2 as 42. Platform 103 means 100 plus item 3, so it is
  // stored as 100 + 57 = 157.
  SceneItemsInSlots({41, 42, 57});
  p.pX[n] = 321;
  p.pY[n] = 250;  // airborne: the floor line is what is stored
  p.pGround[n] = 300;
  p.pDir[n] = -1;
  // Not a resting state, so it is stored as 0, although its frame 18 is kept.
  p.pAnim[n] = 10;
  p.pAnimFrame[n] = 18;
  p.pHolding[n] = 1;
  p.pBag[n] = 2;
  p.pCarrying[n] = 1;
  p.pSeat[n] = 2;
  p.pPlatform[n] = 103;
  p.pCostume[n] = kSuper;
  p.pHealth[n] = 4321;
  p.pHP[n] = 77;
  p.pDT[n] = 12;
  p.pBlind[n] = 3;
  p.pDizzy[n] = 4;
  p.pBlood[n] = 2;
  p.pInjured[n] = 3;
  p.pFuel[n] = 999;
  p.pMental[n] = 6;
  p.pToiletTim[n] = 40;
  PreservePlayer(kOther);

  // A reference, so the last check sees what the second call writes.
  const auto& r = roster;
  EXPECT_EQ(r.charLocation[n], 5);
  EXPECT_EQ(r.charX[n], 321);
  EXPECT_EQ(r.charY[n], 300);
  EXPECT_EQ(r.charDir[n], -1);
  EXPECT_EQ(r.charAnim[n], 0);
  EXPECT_EQ(r.charAnimFrame[n], 18);
  EXPECT_EQ(r.charHolding[n], 31);
  EXPECT_EQ(r.charBag[n], 32);
  EXPECT_EQ(r.charCarrying[n], 41);
  EXPECT_EQ(r.charSeat[n], 42);
  EXPECT_EQ(r.charPlatform[n], 157);
  EXPECT_EQ(r.charCostume[n], kSuper);
  EXPECT_EQ(r.charHealth[n], 4321);
  EXPECT_EQ(r.charHP[n], 77);
  EXPECT_EQ(r.charDT[n], 12);
  EXPECT_EQ(r.charBlind[n], 3);
  EXPECT_EQ(r.charDizzy[n], 4);
  EXPECT_EQ(r.charBlood[n], 2);
  EXPECT_EQ(r.charInjured[n], 3);
  EXPECT_EQ(r.charDead[n], 0);
  EXPECT_EQ(r.charFuel[n], 999);
  EXPECT_EQ(r.charMental[n], 6);
  EXPECT_EQ(r.charToiletTim[n], 0) << "only the user's character keeps a need";

  p.pToiletTim[kUser] = 40;
  PreservePlayer(kUser);
  EXPECT_EQ(r.charToiletTim[kUser], 40);
}

// State 4 lasts only with a seat, 36 and 37 fold into 35, and states such as 10 or 1100 fall back
// to 0.
TEST_F(PreservePlayerTest, OnlyRestingStatesAreKept) {
  struct Case {
    int anim, seat, stored;
  } cases[] = {{4, 3, 4},   {4, 0, 0},   {6, 0, 6},   {7, 0, 7},     {20, 0, 20}, {31, 0, 31},
               {41, 0, 41}, {90, 0, 90}, {98, 0, 98}, {104, 0, 104}, {35, 0, 35}, {36, 0, 35},
               {37, 0, 35}, {10, 0, 0},  {99, 0, 0},  {60, 0, 0},    {1100, 0, 0}};
  for (const Case& c : cases) {
    players.pAnim[kUser] = c.anim;
    players.pSeat[kUser] = c.seat;
    SceneItemsInSlots({0, 0, 12});
    PreservePlayer(kUser);
    EXPECT_EQ(roster.charAnim[kUser], c.stored) << "AnimId " << c.anim << " seat " << c.seat;
  }
}

// Platform 101 is item 1, in stock slot 8, hence 108. Platform 150 names item 50 in a scene of
// two, which has no slot, so the bare 100 remains.
TEST_F(PreservePlayerTest, ThingsBecomeStockNumbersAndUnknownOnesNone) {
  SceneItemsInSlots({8, 9});
  struct Case {
    int platform, stored;
  } cases[] = {{0, 0}, {100, 100}, {101, 108}, {102, 109}, {150, 100}};
  for (const Case& c : cases) {
    players.pPlatform[kUser] = c.platform;
    PreservePlayer(kUser);
    EXPECT_EQ(roster.charPlatform[kUser], c.stored) << "platform " << c.platform;
  }
  players.pHolding[kUser] = 7;  // a prop the scene's table never saw
  players.pCarrying[kUser] = -3;
  PreservePlayer(kUser);
  EXPECT_EQ(roster.charHolding[kUser], 0);
  EXPECT_EQ(roster.charCarrying[kUser], 0);
}

TEST_F(PreservePlayerTest, APersonWalkedBackFromAnExitKeepsItsStoredPlace) {
  roster.charX[kUser] = 40;
  roster.charY[kUser] = 330;
  players.pX[kUser] = -60;
  players.pGround[kUser] = 300;
  // A nonzero override keeps both coordinates from being written: neither -60 nor 20 replaces the
  // stored 40, and the floor 300 does not replace 330.
  players.pOverrideX[kUser] = 20;
  PreservePlayer(kUser);
  EXPECT_EQ(roster.charX[kUser], 40);
  EXPECT_EQ(roster.charY[kUser], 330);
}

// The size of the number decides, not its sign: 140 to 142 are cleared at location 11, while 143
// and -139 lie just outside and stay.
TEST_F(PreservePlayerTest, HospitalCancelsInjuryOffersWhicheverIdentityTheyAddress) {
  struct Case {
    int location;
    double promo, left;
  } cases[] = {{11, 140, 0},   {11, 141, 0},     {11, -142, 0}, {11, -140, 0},
               {11, 143, 143}, {11, -139, -139}, {5, 140, 140}, {5, -141, -141}};
  for (const Case& c : cases) {
    gam.gamLocation = c.location;
    roster.charPromo[kUser] = c.promo;
    PreservePlayer(kUser);
    EXPECT_EQ(roster.charPromo[kUser], c.left) << "location " << c.location << " promo " << c.promo;
  }
}

TEST_F(PreservePlayerTest, ADepartingCharacterIsAlwaysSentOnAndRevivedOutsideTheAfterlife) {
  std::set<int> living, dead;
  for (int run = 0; run < 300; ++run) {
    const int to = Depart(false);
    // Which ordinary place was drawn does not matter, so they all count as 1. A 0 would be folded
    // in too, hence the separate check below.
    living.insert(to == 11 || to == 14 ? to : 1);
    EXPECT_GT(to, 0) << "a living character never goes to the Afterlife";
    const int where = Depart(true);
    dead.insert(where);
    if (where == 11 || where == 14) {
      EXPECT_EQ(roster.charDead[kOther], 0) << "revived in " << where;
    } else {
      EXPECT_EQ(where, 0);
      EXPECT_EQ(roster.charDead[kOther], 1);
    }
    // Depart cleared the injury beforehand, so a value found here was given by this departure.
    if (where == 11) {
      EXPECT_GE(roster.charInjured[kOther], 0);
      EXPECT_LE(roster.charInjured[kOther], 4);
    }
  }
  EXPECT_EQ(living, (std::set<int>{1, 11, 14}));
  EXPECT_EQ(dead, (std::set<int>{0, 11, 14}));
}

TEST_F(PreservePlayerTest, TheMissionTargetTakesTheFirstBranchOnlyWhenTheMissionIsAboutACharacter) {
  roster.charRelationship[kOther][3] = 1;
  gam.gamMission = 18;
  // The number stays 2 throughout; the mission decides whether it means a character or a place.
  // Under mission 18 death leads to 0 on every run, with no revival.
  mission.missionTarget = kOther;
  for (int run = 0; run < 50; ++run) {
    EXPECT_EQ(Depart(true), 0);
    EXPECT_GT(Depart(false), 0);
  }
  EXPECT_EQ(roster.charRelationship[kOther][3], 0) << "the dead lose their relationships";

  gam.gamMission = 14;  // dig a tunnel in location 2: the target is a place
  std::set<int> dead;
  for (int run = 0; run < 100; ++run) dead.insert(Depart(true));
  EXPECT_EQ(dead, (std::set<int>{0, 11, 14}));
}

TEST_F(PreservePlayerTest, NeitherTheUserNorAFightSceneMovesAnybody) {
  players.pActive[kUser] = 1;
  players.pDead[kUser] = 1;
  PreservePlayer(kUser);
  EXPECT_EQ(roster.charLocation[kUser], 5);
  EXPECT_EQ(roster.charDead[kUser], 1);

  gam.gamMode = 0;
  // A story death resets relationships to 0, as the mission test shows; here the -21 has to
  // survive.
  roster.charRelationship[kOther][3] = -21;
  for (int run = 0; run < 20; ++run) {
    EXPECT_EQ(Depart(true), 5);
    EXPECT_EQ(roster.charDead[kOther], 0) << "a fight-scene death does not kill in the city";
  }
  EXPECT_EQ(roster.charRelationship[kOther][3], -21) << "no war is left in a fight scene";
}

TEST_F(PreservePlayerTest, NoPersonOrNoCharacterWritesNothing) {
  // Differs from the current location 5, so a stray write to this row would show.
  roster.charLocation[kOther] = 9;
  PreservePlayer(0);
  PreservePlayer(3);
  PreservePlayer(-1);
  players.pChar[kOther] = 0;
  PreservePlayer(kOther);
  EXPECT_EQ(roster.charLocation[kOther], 9);
}

}  // namespace
