// The toilet needs and vomiting: onset, relief at a toilet or with a tissue, the accident in
// public and in the bathroom, and the held prop lost while vomiting.
#include "bodies/bodily_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/condition.h"
#include "bodies/player.h"
#include "conversations/promo_opportunities.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr int kTissue = 50, kBat = 13;
constexpr int kBathroom = 5, kBedroom = 40;

// The list lives as long as the program and is shared by the tests, so SetUp has to empty it.
std::vector<SoundName>& Played() {
  static std::vector<SoundName> list;
  return list;
}
int PlayedCount(const SoundName& s) {
  int k = 0;
  for (const SoundName& p : Played()) k += p == s;
  return k;
}

class BodilyFunctionsTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fixed seed makes the chance counts below come out the same on each run.
    SeedRandom(11);
    scr.screen = ScreenId::kGame;
    gam.gamLocation = kBedroom;
    players.no_plays = 1;
    players.pChar[1] = 1;
    players.pX[1] = 300;
    players.pY[1] = players.pGround[1] = 300;
    sounds.sRelief = "relief";
    sounds.sSplash = "splash";
    sounds.sChoke = "choke";
    Played().clear();
    // The lambda captures nothing and reaches the list through Played(). It replaces a global
    // hook, which TearDown must take out again or later tests would go on recording here.
    effectSink = [](const SoundName& s, double) { Played().push_back(s); };
  }
  void TearDown() override { effectSink = nullptr; }

  // Scene item 1, a toilet, under the person.
  static void SitOnToilet() {
    // The seat is a scene item number, so item 1 has to exist and be a toilet before the person is
    // seated on it.
    sceneObjects.no_items = 1;
    items.iType[1] = kToilet;
    players.pSeat[1] = 1;
    players.pAnim[1] = 4;
  }
  // One sub-step as the animation engine runs it: the call, then the gesture's count.
  static void SubStep() {
    // BodilyFunctions sets the gesture's count but the engine runs it down, so the test has to do
    // that here or a gesture would never end.
    BodilyFunctions(1);
    if (players.pTaunt[1] > 0) --players.pTaunt[1];
  }
};

TEST_F(BodilyFunctionsTest, ANeedBeginsByItselfOnlyWithEffectsAboveOne) {
  for (const int fx : {1, 3}) {
    opt.optFX = fx;
    int bladder = 0, bowels = 0;
    for (int i = 0; i < 3000000; ++i) {
      BodilyFunctions(1);
      if (players.pToiletTim[1] > 0) ++bladder;
      if (players.pToiletTim[1] < 0) ++bowels;
      // The sign tells the two needs apart. Clearing it after each sub-step counts an onset once
      // and leaves room for a new one.
      players.pToiletTim[1] = 0;
      players.pTaunt[1] = 0;
    }
    if (fx == 1) {
      EXPECT_EQ(bladder + bowels, 0);
    } else {
      // 1.5 and 1 in a million per sub-step.
      EXPECT_GE(bladder, 1);
      EXPECT_LE(bladder, 12);
      EXPECT_LE(bowels, 9);
    }
  }
}

// Relief takes 6 off a sub-step towards zero from either side: 250 / 6 is 41.7, so 42 steps, and 7
// goes to 1 and then stops at 0 instead of crossing it. The voice is heard once, however long that
// takes.
TEST_F(BodilyFunctionsTest, AToiletRelievesSixTimesFasterWithOneReliefVoice) {
  struct Case {
    int start, subSteps;
  };
  for (const Case c : {Case{250, 42}, Case{-250, 42}, Case{6, 1}, Case{7, 2}}) {
    SCOPED_TRACE(c.start);
    SitOnToilet();
    players.pToiletTim[1] = c.start;
    Played().clear();
    int steps = 0;
    // The limit of 1000 ends the loop if the need never reaches zero.
    while (players.pToiletTim[1] != 0 && steps < 1000) {
      SubStep();
      ++steps;
      if (players.pToiletTim[1] != 0) {
        EXPECT_EQ(players.pTauntFrame[1], c.start > 0 ? 1074 : 1075);
      }
    }
    EXPECT_EQ(steps, c.subSteps);
    EXPECT_EQ(PlayedCount("relief"), 1);
    EXPECT_EQ(PlayedCount("splash"), 0);
    EXPECT_EQ(PublicUrination(1), 0);
  }
}

// Nobody is seated here, so the tissue is the only thing that can serve as a toilet.
TEST_F(BodilyFunctionsTest, ATissueInHandIsAToiletWhileAGestureIsPossible) {
  hallowmere_test::MakeSceneProps({kTissue});
  weaps.weapHolder[1] = 1;
  players.pHolding[1] = 1;
  EXPECT_EQ(ToiletViable(1), 1);
  players.pAnim[1] = 90;  // lying: no gesture
  EXPECT_EQ(ToiletViable(1), 0);
  players.pAnim[1] = 0;
  weaps.weapType[1] = kBat;
  EXPECT_EQ(ToiletViable(1), 0);
}

TEST_F(BodilyFunctionsTest, ANeedThatRunsOutInPublicIsAnAccidentThatShows) {
  for (const int start : {40, -40}) {
    SCOPED_TRACE(start);
    players.pToiletTim[1] = start;
    // The first round ends with a gesture still running, which would otherwise reach into the
    // second.
    players.pTaunt[1] = 0;
    Played().clear();
    int publicTicks = 0;
    while (players.pToiletTim[1] != 0) {
      SubStep();
      // Without a toilet the need shrinks by 1 a sub-step. It is asked about after the step, so
      // the values 10 down to 1 count and the final 0 does not.
      publicTicks += PublicUrination(1);
    }
    EXPECT_EQ(publicTicks, 10) << "the last ten ticks, not the one that ends it";
    EXPECT_EQ(players.pTauntFrame[1], 95) << "embarrassed";
    // The embarrassed gesture starts at 30 in the last call, and SubStep has already taken one
    // off.
    EXPECT_EQ(players.pTaunt[1], 30 - 1);
    EXPECT_EQ(PlayedCount("relief"), 0);
    if (start > 0) {
      EXPECT_GT(PlayedCount("splash"), 0);
    }
  }
}

TEST_F(BodilyFunctionsTest, InTheBathroomTheAccidentIsNotEmbarrassing) {
  gam.gamLocation = kBathroom;
  players.pToiletTim[1] = 20;
  while (players.pToiletTim[1] != 0) SubStep();
  EXPECT_EQ(players.pTauntFrame[1], 1074);
  EXPECT_LE(players.pTaunt[1], 5);
}

TEST_F(BodilyFunctionsTest, VomitingHalvesHealthAndShakesAboutTwoPropsInThreeLoose) {
  players.pHealth[1] = 8000;
  players.pFuel[1] = 4000;
  Puke(1, 10);
  EXPECT_EQ(PlayedCount("choke"), 1);
  EXPECT_EQ(players.pHealth[1], 4000);
  EXPECT_EQ(players.pFuel[1], 2000);
  int dropped = 0;
  const int trials = 400;
  for (int trial = 0; trial < trials; ++trial) {
    // A fresh prop is made and put in the hand for each trial, with the link set on both sides,
    // because the trial before may have shaken it loose.
    hallowmere_test::MakeSceneProps({kBat});
    weaps.weapHolder[1] = 1;
    players.pHolding[1] = 1;
    // Set directly and not through Puke, which would halve health and play its sound again in all
    // 400 trials.
    players.pPukeTim[1] = 10;
    for (int i = 0; i < 10; ++i) {
      SubStep();
      EXPECT_EQ(players.pTauntFrame[1], 1076);
    }
    EXPECT_EQ(players.pPukeTim[1], 0);
    dropped += players.pHolding[1] == 0;
  }
  // 1 - (1 - 101/1000)^10 = 0.655.
  EXPECT_GT(dropped, trials * 55 / 100);
  EXPECT_LT(dropped, trials * 76 / 100);
}

}  // namespace
