/*
 * Checks how a person's condition changes in one sub-step of MonitorStatus: healing, bleeding,
 * burning, down time, balance, energy, mind control and anger, together with the helpers for
 * stats, sleep, injury and consciousness. Fixed effects are tested with a single call and an exact
 * result. Effects of chance go through Rate, which repeats one sub-step from the same starting
 * state, and ExpectRate, which compares the share of hits with the expected chance. Everything is
 * read from and written to global records, so SetUp clears the main ones and seeds the random
 * numbers.
 */
#include "bodies/condition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bodies/overhead_messages.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "world/arena.h"

namespace {

// Person 1 is the one under test and person 2 the other party. They are size_t because they index
// arrays, and are cast where a function takes an int.
constexpr size_t kP = 1, kQ = 2;

class ConditionTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    players = {};
    promo = {};
    arena = {};
    SeedRandom(2024);
    gam.gamMode = 1;
    scr.screen = ScreenId::kGame;
    scr.gotim = 5;
    players.no_plays = 2;
    for (size_t n : {kP, kQ}) {
      players.pChar[n] = static_cast<int>(n);
      players.pX[n] = 600;
      players.pGround[n] = 300;
      // Kinds 0 and -1 pin the energy at empty or full, so kind 1 leaves it free to move in tests
      // that watch it.
      roster.charTransform[n] = 1;
      // Entries 1 to 4 are the civilian stats and 5 to 8 the same four in the super identity.
      for (size_t s = 1; s <= 8; ++s) roster.charStat[n][s] = 80;
    }
  }
  // Fraction of `trials` sub-steps in which `won` holds, each from the state `prepare` sets.
  template <class Prepare, class Won>
  static double Rate(int trials, Prepare prepare, Won won) {
    int wins = 0;
    for (int t = 0; t < trials; ++t) {
      // The state is set again before each sub-step, so the trials do not build on each other and
      // the share of wins estimates the chance of a single sub-step.
      prepare();
      MonitorStatus(static_cast<int>(kP));
      wins += won() ? 1 : 0;
    }
    return static_cast<double>(wins) / trials;
  }
};

// Within four standard deviations of the chance over the trials.
void ExpectRate(double seen, double chance, int trials, const char* what) {
  // For a chance of 1 in 200 over 40000 trials sigma is about 0.00035, so the measured rate may be
  // off by about 0.0014.
  const double sigma = std::sqrt(chance * (1 - chance) / trials);
  EXPECT_NEAR(seen, chance, 4 * sigma) << what;
}

// Clock speed-up makes healing four times as likely and the super identity twice. Together that is
// close to 5000 / 8 = 625, and the expected figure is 1 in 624.
TEST_F(ConditionTest, InjuriesHealFasterAtClockSpeedUpAndInTheSuperIdentity) {
  struct Case {
    int speedUp, costume;
    double chance;
  } cases[] = {{0, kCivilian, 1.0 / 5000},
               {1, kCivilian, 1.0 / 1250},
               {0, kSuper, 1.0 / 2500},
               {1, kSuper, 1.0 / 624}};
  constexpr int kTrials = 200000;
  for (const Case& c : cases) {
    gam.gamSpeedUp = c.speedUp;
    players.pCostume[kP] = c.costume;
    const double seen = Rate(
        kTrials,
        [] {
          players.pInjured[kP] = 2;
          // Seated, because an injured person on its feet may also collapse in the same sub-step.
          players.pSeat[kP] = 1;
        },
        [] { return players.pInjured[kP] == 0; });
    ExpectRate(seen, c.chance, kTrials, c.costume == kSuper ? "super" : "civilian");
  }
}

// Bleeding drops by one level at a time, here from 3 to 2. The second case joins speed-up and
// super identity, which makes it eight times as likely: about 240 hits in 200000 against 30.
TEST_F(ConditionTest, BleedingStopsByDegrees) {
  struct Case {
    int speedUp, costume;
    double chance;
  } cases[] = {{0, kCivilian, 3.0 / 20000}, {1, kSuper, 3.0 / 2500}};
  constexpr int kTrials = 200000;
  for (const Case& c : cases) {
    gam.gamSpeedUp = c.speedUp;
    players.pCostume[kP] = c.costume;
    const double seen = Rate(
        kTrials, [] { players.pBlood[kP] = 3; }, [] { return players.pBlood[kP] == 2; });
    ExpectRate(seen, c.chance, kTrials, "bleeding");
  }
}

TEST_F(ConditionTest, AnInjuredPersonOnItsFeetWeakensAndFallsUnlessSeatedOrOnACrutch) {
  // Prop 1 is the crutch (type 29) and prop 2 something else, so the holding numbers 1 and 2 in
  // the table tell a crutch from any other thing in the hand.
  hallowmere_test::MakeSceneProps({29, 5});
  struct Case {
    int seat, holding;
    bool weakens;
  } cases[] = {{0, 0, true}, {0, 2, true}, {1, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    players.pSeat[kP] = c.seat;
    players.pHolding[kP] = c.holding;
    int falls = 0;
    constexpr int kTrials = 40000;
    for (int t = 0; t < kTrials; ++t) {
      // Injury, balance and energy are put back for each trial, so one fall or loss does not carry
      // over into the next.
      players.pInjured[kP] = 1;
      players.pHealth[kP] = 8000;
      players.pFuel[kP] = 5000;
      players.pHP[kP] = 50;
      players.pFreezeFrame[kP] = 7;  // frozen: no drift but a known 0-1 loss
      MonitorStatus(static_cast<int>(kP));
      if (players.pInjured[kP] == 0) break;  // healed before the collapse step: the case is over
      // The collapse step costs one point of energy on top of the one lost while frozen, so 4998
      // shows that it ran and 4999 that it was skipped, even in trials without a fall.
      if (c.weakens) {
        EXPECT_EQ(players.pFuel[kP], 5000 - 1 - 1) << "collapse step and frozen";
      } else {
        EXPECT_EQ(players.pFuel[kP], 5000 - 1);
      }
      falls += players.pHP[kP] == 0 ? 1 : 0;
    }
    if (c.weakens) {
      EXPECT_GT(falls, 0);
    } else {
      EXPECT_EQ(falls, 0) << "seat " << c.seat << " holding " << c.holding;
    }
  }
}

TEST_F(ConditionTest, AThingOnFireBurnsWhoeverCarriesOrHoldsItOneSubStepIn200) {
  constexpr int kTrials = 40000;
  constexpr int kCarrying = 41, kSeated = 4, kBat = 13;
  struct Case {
    const char* what;
    int itemFire, propFire, anim;
    double chance;
  } cases[] = {
      {"an item set alight in the scene, carried", 300, 0, kCarrying, 1.0 / 200},
      {"a burning prop in the hand, walking", 0, 300, 10, 1.0 / 200},
      {"the carried item's fire gone out", 0, 0, kCarrying, 0},
      {"a burning prop held seated", 0, 300, kSeated, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from cleared records and the same seed, so nothing from an earlier burn is
    // left. The props and the item have to be made after it.
    SetUp();
    hallowmere_test::MakeSceneProps({kBat});
    sceneObjects.no_items = 1;
    items.iStockID[1] = 5;
    auto& p = players;
    const double seen = Rate(
        kTrials,
        [&] {
          items.iFire[1] = c.itemFire;
          weaps.weapFire[1] = c.propFire;
          weaps.weapHolder[1] = c.propFire > 0 ? 1 : 0;
          // The carrying state keeps its item even when the fire is out, so the third case tests
          // the fire and not empty hands.
          p.pCarrying[kP] = c.itemFire > 0 || c.anim == kCarrying ? 1 : 0;
          p.pHolding[kP] = c.propFire > 0 ? 1 : 0;
          // A burn leaves the person in state 60 with health lost, so state, reaction and health
          // are all restored before the next trial.
          p.pAnim[kP] = c.anim;
          p.pSell[kP] = 0;
          p.pHealth[kP] = 10000;
        },
        [&] { return p.pAnim[kP] == 60 && p.pSell[kP] == 28 && p.pHealth[kP] <= 9900; });
    if (c.chance == 0) {
      EXPECT_EQ(seen, 0);
    } else {
      ExpectRate(seen, c.chance, kTrials, c.what);
    }
  }
}

// One point passes in any case, crouching adds one and the super identity another, so 100 goes to
// 97 when both hold.
TEST_F(ConditionTest, DownTimePassesFasterCrouchedAndInTheSuperIdentity) {
  struct Case {
    int anim, costume;
    double left;
  } cases[] = {{0, kCivilian, 99}, {96, kCivilian, 98}, {0, kSuper, 98}, {96, kSuper, 97}};
  for (const Case& c : cases) {
    players.pAnim[kP] = c.anim;
    players.pCostume[kP] = c.costume;
    players.pHealth[kP] = 0;  // no early waking without health
    players.pDT[kP] = 100;
    MonitorStatus(static_cast<int>(kP));
    EXPECT_EQ(players.pDT[kP], c.left) << "AnimId " << c.anim << " identity " << c.costume;
  }
}

TEST_F(ConditionTest, EarlyWakingCutsDownTimeOnTheRungsOfItsRoll) {
  // Defence 80 live at full health: chance variable 145; a cut lands in about 8.5 of 145.
  roster.charStat[kP][3] = 80;
  int cut = 0, awake = 0;
  constexpr int kTrials = 20000;
  for (int t = 0; t < kTrials; ++t) {
    players.pHealth[kP] = 10000;
    players.pHP[kP] = 100;
    // The normal passing of one point leaves exactly 1000, so anything lower must be a cut.
    players.pDT[kP] = 1001;
    players.pSeat[kP] = 1;
    players.pStat[kP][3] = 80;
    MonitorStatus(static_cast<int>(kP));
    // Zero is asked about first, because it is also below 1000 and would otherwise count as a cut.
    if (players.pDT[kP] == 0)
      ++awake;
    else if (players.pDT[kP] < 1000)
      ++cut;
  }
  // Of the 8.5 parts in 145 one is full waking and 7.5 are cuts: about 138 and 1034 of the 20000
  // trials.
  ExpectRate(static_cast<double>(awake) / kTrials, 1.0 / 145, kTrials, "awake at once");
  ExpectRate(static_cast<double>(cut) / kTrials, 7.5 / 145, kTrials, "cut");
}

// Balance climbs by one up to a tenth of health, but the cap does not sink below 100 while there
// is health: 505 still allows 100, and 5005 brings 499 up and 900 down to 500. The odd 5 keeps a
// small loss of health in the same sub-step from shifting the cap. Balance of 0 stays 0.
TEST_F(ConditionTest, BalanceIsCappedByHealthAndZeroWhenDead) {
  struct Case {
    double health, hp;
    int dead;
    double want;
  } cases[] = {{505, 100, 0, 100}, {505, 99, 0, 100}, {5005, 499, 0, 500}, {5005, 900, 0, 500},
               {5005, 0, 0, 0},    {5005, 300, 1, 0}, {0, 40, 0, 0}};
  for (const Case& c : cases) {
    players.pHealth[kP] = c.health;
    players.pHP[kP] = c.hp;
    players.pDead[kP] = c.dead;
    MonitorStatus(static_cast<int>(kP));
    EXPECT_EQ(players.pHP[kP], c.want) << "health " << c.health << " balance " << c.hp;
  }
}

// With gotim at 0 only the usual small loss is allowed; from 1 on the same call halves what is
// left.
TEST_F(ConditionTest, ADeadPersonsHealthHalvesOnceTheSceneRuns) {
  players.pDead[kP] = 1;
  players.pHealth[kP] = 8000;
  scr.gotim = 0;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_GE(players.pHealth[kP], 7999);
  scr.gotim = 1;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_NEAR(players.pHealth[kP], 4000, 1);
}

// Kind 0 is held at 0 and kind -1 at 10000, whatever the energy was. Kind 2 gains 1 or 2 a
// sub-step. When leaving, 1000 becomes 900 and the gain comes on top, hence 901 to 902.
TEST_F(ConditionTest, PowerEnergyFollowsTheTransformationKind) {
  struct Case {
    double kind, fuel, want;
  } cases[] = {{0, 5000, 0}, {-1, 10, 10000}, {0, 10000, 0}, {-1, 0, 10000}};
  for (const Case& c : cases) {
    roster.charTransform[kP] = c.kind;
    players.pFuel[kP] = c.fuel;
    MonitorStatus(static_cast<int>(kP));
    EXPECT_EQ(players.pFuel[kP], c.want) << "kind " << c.kind;
  }
  roster.charTransform[kP] = 2;
  players.pFuel[kP] = 100;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_GE(players.pFuel[kP], 101);
  EXPECT_LE(players.pFuel[kP], 102);
  players.pActive[kP] = 1;  // leaving: keeps nine tenths
  players.pFuel[kP] = 1000;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_GE(players.pFuel[kP], 901);
  EXPECT_LE(players.pFuel[kP], 902);
}

TEST_F(ConditionTest, ASuperPersonOutOfEnergyStartsChangingBackOnce) {
  roster.charTransform[kP] = 3;  // limb by limb, head first on the way back
  players.pCostume[kP] = kSuper;
  roster.charCostume[kP] = kSuper;
  players.pFuel[kP] = 1;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_EQ(players.pFuel[kP], 0);
  EXPECT_EQ(players.pTransform[kP], -31);
  // A value that differs from the starting -31 shows whether the change is begun again; with
  // energy still at 0 the condition for starting it holds in this sub-step too.
  players.pTransform[kP] = -2;  // under way: not restarted
  MonitorStatus(static_cast<int>(kP));
  EXPECT_EQ(players.pTransform[kP], -2);
}

// The last point of control runs out in this sub-step. The link is kept on both sides, so the
// controller's pControlling must be cleared along with the victim's pController, or person 2 would
// still point at someone it no longer controls.
TEST_F(ConditionTest, MindControlWearsOffWithAStumbleAndEndsTheControl) {
  players.pMental[kP] = 1;
  players.pController[kP] = 2;
  players.pControlling[kQ] = 1;
  players.pHP[kP] = 80;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_EQ(players.pHP[kP], 0);
  EXPECT_EQ(players.pReaction[kP], 92);
  EXPECT_GT(players.pDT[kP], 0);
  EXPECT_EQ(players.pController[kP], 0);
  EXPECT_EQ(players.pControlling[kQ], 0);
  EXPECT_NEAR(players.pStagger[kP], 600, 50);
}

// Anger holds the number of the person it is aimed at, here 2. Its chance of ending is 1 in 200,
// and being a team mate, in the super identity and down halves that figure in turn: 200, 100, 50,
// then about 25, tested as 1 in 24.
TEST_F(ConditionTest, AngerTowardADownedSuperTeamMateCoolsQuickest) {
  roster.charTeam[kP] = 1;
  roster.charTeam[kQ] = 1;
  players.pCostume[kQ] = kSuper;
  players.pDT[kQ] = 100;
  players.pAnim[kQ] = 90;  // lying: down
  constexpr int kTrials = 40000;
  const double seen = Rate(
      kTrials, [] { players.pAnger[kP] = 2; }, [] { return players.pAnger[kP] == 0; });
  ExpectRate(seen, 1.0 / 24, kTrials, "all three halvings");
  // Team, down time, state and identity are all undone, since any one left in place would still
  // shorten the anger.
  roster.charTeam[kQ] = 2;
  players.pDT[kQ] = 0;
  players.pAnim[kQ] = 0;
  players.pCostume[kQ] = kCivilian;
  players.pHP[kQ] = 100;  // up again
  const double plain = Rate(
      kTrials, [] { players.pAnger[kP] = 2; }, [] { return players.pAnger[kP] == 0; });
  ExpectRate(plain, 1.0 / 200, kTrials, "no halving");
}

TEST_F(ConditionTest, AngerAtSomeoneGoneFromTheSceneEndsAtOnce) {
  players.pActive[kQ] = 1;  // beaten or leaving, still there: the anger may last
  players.pAnger[kP] = 2;
  MonitorStatus(static_cast<int>(kP));
  // Even lasting anger ends by chance 1 time in 200, so two sub-steps are tried and one that keeps
  // it is enough; both ending it would happen about once in 40000.
  const bool keptOnce = players.pAnger[kP] == 2;
  players.pAnger[kP] = 2;
  MonitorStatus(static_cast<int>(kP));
  EXPECT_TRUE(keptOnce || players.pAnger[kP] == 2) << "1 in 200 a sub-step, not at once";
  // From here on the target is no longer in the scene, and the anger must go in the very next
  // sub-step and not by chance.
  players.pActive[kQ] = 0;  // taken out
  MonitorStatus(static_cast<int>(kP));
  EXPECT_EQ(players.pAnger[kP], 0);
  players.pAnger[kP] = 9;  // no such person in the scene
  MonitorStatus(static_cast<int>(kP));
  EXPECT_EQ(players.pAnger[kP], 0);
}

TEST_F(ConditionTest, TheFriendToSaveLiesWoundedUntilBroughtToAnEdge) {
  gam.gamMission = 18;
  mission.missionTarget = static_cast<int>(kP);
  MonitorStatus(static_cast<int>(kP));
  EXPECT_EQ(players.pBlood[kP], 4);
  EXPECT_NEAR(players.pHealth[kP], 1000, 2);  // held at 1000 before this sub-step's losses
  EXPECT_GT(players.pDT[kP], 0);
  EXPECT_GT(players.pInjured[kP], 0);
  players.pX[kP] = 30;  // carried to the side edge
  players.pHealth[kP] = 1000;
  // This call starts from the down time and wounds the first one left, with only the position and
  // health changed.
  MonitorStatus(static_cast<int>(kP));
  EXPECT_LT(players.pDT[kP], 1000);
  EXPECT_LE(players.pHealth[kP], 1000) << "no longer held at 1000";
}

// The live stat comes from entry 2 or, in the super identity, from entry 6, and lands in the same
// place. Empty health takes a tenth off the civilian 90, giving 81; half health already takes a
// tenth off the super 200, giving 180.
TEST_F(ConditionTest, LiveStatsScaleWithHealth) {
  roster.charStat[kP][2] = 90;
  roster.charStat[kP][6] = 200;
  players.pHealth[kP] = 0;
  ExhaustStats(static_cast<int>(kP));
  EXPECT_DOUBLE_EQ(players.pStat[kP][2], 81);
  players.pCostume[kP] = kSuper;
  players.pHealth[kP] = 5000;
  ExhaustStats(static_cast<int>(kP));
  EXPECT_DOUBLE_EQ(players.pStat[kP][2], 180);
}

// Energy gains half of what health does, rounded down: 17 gives 8. A seat or bed doubles the plain
// 6 and 3, and during promo 133 nothing is restored.
TEST_F(ConditionTest, SleepRestoresMoreInABedOrSeatAndAtFrameRateSpeedUp) {
  struct Case {
    int seat, speedUp, promo;
    double health, fuel;
  } cases[] = {{0, 0, 0, 6, 3}, {4, 0, 0, 12, 6}, {4, 2, 0, 17, 8}, {0, 0, 133, 0, 0}};
  for (const Case& c : cases) {
    players.pSeat[kP] = c.seat;
    gam.gamSpeedUp = c.speedUp;
    promo.matchPromo = c.promo;
    players.pHealth[kP] = 1000;
    players.pFuel[kP] = 1000;
    SleepEffects(static_cast<int>(kP));
    EXPECT_EQ(players.pHealth[kP], 1000 + c.health) << "seat " << c.seat << " speed " << c.speedUp;
    EXPECT_EQ(players.pFuel[kP], 1000 + c.fuel);
  }
}

// A new injury halves health and energy once. The second call, just as sure to hit, changes
// neither the injury nor the health, so repeated blows cannot halve them again and again.
TEST_F(ConditionTest, HardBlowsHurtAsTheirRiskSaysAndNeverStack) {
  players.pStat[kP][3] = 50;
  players.pHealth[kP] = 8000;
  players.pFuel[kP] = 4000;
  RiskInjury(static_cast<int>(kP), 3, 100);  // risk beyond the roll: sure
  EXPECT_EQ(players.pInjured[kP], 3);
  EXPECT_EQ(players.pHealth[kP], 4000);
  EXPECT_EQ(players.pFuel[kP], 2000);
  RiskInjury(static_cast<int>(kP), 1, 100);
  EXPECT_EQ(players.pInjured[kP], 3) << "injuries do not stack";
  EXPECT_EQ(players.pHealth[kP], 4000);

  // Gore decides only about the blood; blindness and dizziness of at least 50 follow the blow
  // either way.
  opt.optGore = 0;
  RiskHeadDamage(static_cast<int>(kP), 100);
  EXPECT_EQ(players.pBlood[kP], 0) << "no blood with gore off";
  EXPECT_GT(players.pBlind[kP], 49);
  EXPECT_GT(players.pDizzy[kP], 49);
  opt.optGore = 1;
  RiskHeadDamage(static_cast<int>(kP), 100);
  EXPECT_EQ(players.pBlood[kP], 1);

  // Row 0 exists in the arrays but stands for nobody, so even a sure hit must leave it untouched.
  RiskInjury(0, 0, 100);
  RiskHeadDamage(0, 100);
  EXPECT_EQ(players.pInjured[0], 0) << "person 0 is nobody";
  EXPECT_EQ(players.pBlood[0], 0);
}

// Each failing row breaks one condition. Lying in state 90 still counts as conscious with down
// time 149 but not with 150.
TEST_F(ConditionTest, ConsciousAsksAwakeSeeingSteadyAndAlive) {
  struct Case {
    int anim;
    double dt;
    int dizzy, blind, dead, want;
  } cases[] = {{0, 0, 0, 0, 0, 1},    {7, 0, 0, 0, 0, 0},    {104, 0, 0, 0, 0, 0},
               {90, 149, 0, 0, 0, 1}, {90, 150, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0},
               {0, 0, 0, 3, 0, 0},    {0, 0, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    players.pAnim[kP] = c.anim;
    players.pDT[kP] = c.dt;
    players.pDizzy[kP] = c.dizzy;
    players.pBlind[kP] = c.blind;
    players.pDead[kP] = c.dead;
    EXPECT_EQ(Conscious(static_cast<int>(kP)), c.want) << "AnimId " << c.anim << " DT " << c.dt;
  }
}

// In the civilian identity both versions of the stat change, each with its own bound: 98 + 5 stops
// at 99 while 150 + 5 gives 155. In the super identity only the upper one moves, and 198 + 5 stops
// at 200. Going down, 52 - 5 is held at 50 for both.
TEST_F(ConditionTest, ChangeStatActsOnlyForTheUsersCharacterInStoryPlay) {
  struct Case {
    int screen, mode, stat, user, costume;
    double civ, super_;
    int change;
    double wantCiv, wantSuper;
  } cases[] = {
      {50, 1, 2, 1, kCivilian, 98, 150, 5, 99, 155},  // civilian stops at 99
      {50, 1, 3, 1, kSuper, 98, 198, 5, 98, 200},     // only the super stat in that identity
      {50, 1, 4, 1, kCivilian, 52, 52, -5, 50, 50},   // never below 50
      {50, 1, 1, 1, kCivilian, 70, 70, 5, 70, 70},    // Reputation never this way
      {50, 0, 2, 1, kCivilian, 70, 70, 5, 70, 70},    // fight scene
      {50, 1, 2, 2, kCivilian, 70, 70, 5, 70, 70},    // someone else's character
      {60, 1, 2, 1, kCivilian, 70, 70, 5, 70, 70},    // not the game screen
  };
  for (const Case& c : cases) {
    scr.screen = c.screen;
    gam.gamMode = c.mode;
    gam.gamChar = c.user;
    players.pCostume[kP] = c.costume;
    roster.charStat[kP][static_cast<size_t>(c.stat)] = c.civ;
    // The super version of a stat sits four entries above the civilian one.
    roster.charStat[kP][static_cast<size_t>(c.stat + 4)] = c.super_;
    ChangeStat(static_cast<int>(kP), c.stat, c.change);
    EXPECT_EQ(roster.charStat[kP][static_cast<size_t>(c.stat)], c.wantCiv) << "stat " << c.stat;
    EXPECT_EQ(roster.charStat[kP][static_cast<size_t>(c.stat + 4)], c.wantSuper)
        << "stat " << c.stat;
  }
}

}  // namespace
