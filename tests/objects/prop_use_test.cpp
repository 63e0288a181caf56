/*
 * Calls PropEffects directly for one person in the bar scene, a gesture tick at a time, and checks
 * what using a prop does to the user, the prop and the gesture. The pose number and the held
 * prop's type together choose the effect, and pTauntTim is the clock that says how far the gesture
 * has come. Hold must come after the scene is opened, because it stocks a prop in it. Tests with
 * several cases reset the game and call SetUp again between them.
 */
#include "objects/prop_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "object_scene_support.h"
#include "objects/prop_types.h"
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

constexpr int kEater = 1;
constexpr int kSandwich = 41, kApple = 43, kChocolate = 47, kSoda = 48, kPotion = 54, kBroom = 23,
              kDumbbell = 15, kGuitar = 6;

std::vector<std::string> heard;
void Hear(const SoundName& sound, double) { heard.push_back(sound); }

class PropUseTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenBarScene(Hear);
    SeedRandom(11);
    heard.clear();
    players.no_plays = 1;
    players.pChar[Row(kEater)] = kEater;
    players.pX[Row(kEater)] = 500;
    players.pY[Row(kEater)] = players.pGround[Row(kEater)] = 300;
    // Health and energy start at 5000, in the middle of the scale, so both gains and losses show
    // in full.
    players.pHealth[Row(kEater)] = 5000;
    players.pFuel[Row(kEater)] = 5000;
    players.pTaunt[Row(kEater)] = 30;
  }
  void TearDown() override { CloseBarScene(); }
  static int Hold(int type) {
    const int prop = StockProp(type, 500, 300);
    // The prop and the person point at each other, and both links are needed for the prop to count
    // as held.
    weaps.weapHolder[Row(prop)] = kEater;
    players.pHolding[Row(kEater)] = prop;
    return prop;
  }
  // One tick of the gesture at its clock `tick`.
  static void Tick(int pose, int tick) {
    players.pTauntTim[Row(kEater)] = tick;
    // The held prop is read anew on each call, so once it is used up the next tick passes 0.
    PropEffects(kEater, pose, players.pHolding[Row(kEater)]);
  }
};

TEST_F(PropUseTest, EachUseGivesItsGainsFromTheFourthTick) {
  struct Case {
    const char* what;
    int type, pose;
    double health, balance, energy;
  };
  const Case cases[] = {
      {"a sandwich", kSandwich, 1070, 25, 5, 25},
      {"an apple", kApple, 1071, 25, 5, 10},
      {"chocolate", kChocolate, 1070, 10, 1, 25},
      {"water", kPropWater, 979, 25, 10, 10},
      {"beer", kPropBeer, 979, -5, -1, 15},
      {"soda", kSoda, 979, 10, 5, 15},
      {"the potion", kPotion, 979, -10, 5, 40},
      {"a cigarette", kPropCigarette, 1023, -5, 0, 15},
      {"sweeping", kBroom, 1060, -1, 0, -1},
      {"lifting", kDumbbell, 1062, -5, 0, 5},
      {"the greeting wave, no prop", 0, 1040, 0, 0, 1},
      {"a sandwich in the reading pose", kSandwich, 1055, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is set up only once for the whole test, so this keeps one case's gains and used
    // prop out of the next. The balance is checked as a plain value because it starts from 0.
    ResetGameState();
    SetUp();
    if (c.type > 0) Hold(c.type);
    // The last row holds food in the reading pose and gains nothing, which shows that the prop
    // alone isn't enough.
    Tick(c.pose, 3);
    EXPECT_EQ(players.pHealth[Row(kEater)], 5000) << "nothing before the fourth tick";
    Tick(c.pose, 4);
    EXPECT_EQ(players.pHealth[Row(kEater)], 5000 + c.health);
    EXPECT_EQ(players.pHP[Row(kEater)], c.balance);
    EXPECT_EQ(players.pFuel[Row(kEater)], 5000 + c.energy);
  }
}

TEST_F(PropUseTest, OvereatingMakesTheEaterSick) {
  Hold(kSandwich);
  // The meal adds 25 and would make 10015. Being sick then halves the sums, health to 5007.5 and
  // energy from 5025 to 2512.5.
  players.pHealth[Row(kEater)] = 9990;
  Tick(1070, 4);
  EXPECT_EQ(players.pPukeTim[Row(kEater)], 10);
  EXPECT_EQ(players.pHealth[Row(kEater)], (9990 + 25) / 2.0);
  EXPECT_EQ(players.pFuel[Row(kEater)], (5000 + 25) / 2.0);
}

TEST_F(PropUseTest, AUsedUpPropLeavesTheHandAndEndsTheGesture) {
  struct Case {
    const char* what;
    int type, pose;
  };
  const Case cases[] = {
      {"food", kSandwich, 1070},
      {"a drink", kPropWater, 979},
      {"a cigarette", kPropCigarette, 1023},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    SetUp();
    const int prop = Hold(c.type);
    // A very long gesture keeps it from running out first, so its end at 1 can only come from the
    // prop being used up.
    players.pTaunt[Row(kEater)] = 100000;
    int tick = 4;
    while (players.pHolding[Row(kEater)] != 0 && tick < 100000) Tick(c.pose, tick++);
    EXPECT_EQ(players.pHolding[Row(kEater)], 0);
    EXPECT_LT(weaps.weapY[Row(prop)], 0) << "taken out of play";
    EXPECT_EQ(players.pTaunt[Row(kEater)], 1) << "the gesture ends on the next tick";
  }
}

TEST_F(PropUseTest, OnlyTheUsersReaderStartsTheReadingPromo) {
  for (const bool user : {true, false}) {
    SCOPED_TRACE(user ? "the user's person" : "another person");
    ResetGameState();
    SetUp();
    players.matchPlayer = user ? kEater : 0;
    Hold(kPropBook);
    // The promo doesn't start at a fixed tick, so the loop waits for it; for the other person it
    // runs all 1996 ticks without one.
    for (int tick = 4; tick < 2000 && promo.matchPromo == 0; ++tick) Tick(1055, tick);
    EXPECT_EQ(promo.matchPromo, user ? 600 : 0);
    if (user) {
      EXPECT_EQ(promo.promoTim, -1) << "its first page shows on the next tick";
    }
  }
}

TEST_F(PropUseTest, TypingWithNoComputerEndsTheGesture) {
  // The hand is empty and no computer was placed, so the gesture length drops from the 30 of SetUp
  // to 1.
  Tick(1105, 4);
  EXPECT_EQ(players.pTaunt[Row(kEater)], 1);
}

TEST_F(PropUseTest, TheGuitarPlaysNowAndThen) {
  Hold(kGuitar);
  // Notes come irregularly, so 196 ticks are played and one note among them is enough; the name is
  // compared by its beginning, whichever note it was.
  for (int tick = 4; tick < 200; ++tick) Tick(494, tick);
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(),
                          [](const std::string& s) { return s.rfind("GuitarNote", 0) == 0; }));
  EXPECT_EQ(players.pHealth[Row(kEater)], 5000) << "music costs nothing";
}

}  // namespace
}  // namespace hallowmere_test
