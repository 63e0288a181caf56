// The move kit: starting a move, the choice at the clinch, the rolls at their edges, holds and
// their release, double teams, and a hit that ends a move.
#include <gtest/gtest.h>

#include "combat/impacts.h"
#include "move_test_support.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "world/platforms.h"

namespace hallowmere_test {
namespace {

using MoveKitTest = MoveTest;

void SetStats(int person, double power, double defence, double speed) {
  auto& s = players.pStat[static_cast<size_t>(person)];
  s[2] = power;
  s[3] = defence;
  s[4] = speed;
}

TEST_F(MoveKitTest, ExecuteMoveLinksThePairAndLetsAnEarlierPartnerStand) {
  players.no_plays = 3;
  players.pChar[3] = 1;
  ExecuteMove(1, 3, 211, 4);
  ExecuteMove(1, 2, 210, 2);
  EXPECT_EQ(players.pGrappling[1], 2);
  EXPECT_EQ(players.pGrappler[2], 1);
  EXPECT_EQ(players.pAnim[1], 210);
  EXPECT_EQ(players.pAnimTim[1], 2);
  EXPECT_EQ(players.pAnim[2], kMovedByOther);
  EXPECT_EQ(players.pGrappler[3], 0);
  EXPECT_EQ(players.pAnim[3], 0) << "the first victim is not left in -1";
}

TEST_F(MoveKitTest, ReversalChanceIsTheAveragesEdgeAtLeastTen) {
  struct Case {
    double mover, victim;
    int die;
  };
  for (const Case& c : {Case{60, 60, 30}, Case{80, 80, 40}, Case{50, 99, 10}, Case{61, 61, 31},
                        Case{200, 50, 175}}) {
    SetStats(1, c.mover, c.mover, c.mover);
    SetStats(2, c.victim, c.victim, c.victim);
    EXPECT_EQ(GetReversalChance(1, 2), c.die) << c.mover << " vs " << c.victim;
  }
}

// Each roll at its edge: the largest draw that succeeds and the first that fails.
TEST_F(MoveKitTest, RollsSucceedUpToTheirRiskAndNoFurther) {
  for (const int risk : {0, 1, 2}) {
    for (const int over : {0, 1}) {
      ResetGameState();
      SetUp();
      answer() = [risk, over](MoveRoll, int) { return risk + over; };
      ExecuteMove(1, 2, 211, 12);
      RiskCounter(1, 2, risk, 281, 14);
      EXPECT_EQ(players.pAnim[2] == 281, over == 0) << "counter risk " << risk;
      if (over == 0) {
        EXPECT_EQ(players.pGrappling[2], 1) << "the roles turn round";
        EXPECT_EQ(players.pAnim[1], kMovedByOther);
        EXPECT_EQ(players.pAnimTim[2], 14);
      }
      ResetGameState();
      SetUp();
      answer() = [risk, over](MoveRoll, int) { return risk + over; };
      ExecuteMove(1, 2, 211, 12);
      RiskReversal(1, 2, risk);
      EXPECT_EQ(players.pReverse[2], over == 0 ? 1 : 0) << "reversal risk " << risk;
      EXPECT_EQ(players.pAnimTim[1], over == 0 ? 10 : 12);
      ResetGameState();
      SetUp();
      answer() = [risk, over](MoveRoll, int) { return risk + over; };
      ExecuteMove(1, 2, 211, 10);
      BreakMove(1, 2, 1, risk);
      EXPECT_EQ(players.pGrappling[1] == 0, over == 0) << "break risk " << risk;
      if (over == 0) {
        EXPECT_TRUE(Basic(1) && Basic(2));
      }
    }
  }
}

// With a seeded source and equal stats of 60 the counter's die is 60: a risk-0 counter lands
// about once in 60 tries, a risk-2 one three times as often.
TEST_F(MoveKitTest, SeededCounterOddsFollowTheDie) {
  for (const auto& [risk, expected] : {std::pair{0, 1.0 / 60}, std::pair{2, 3.0 / 60}}) {
    SeedRandom(99);
    int landed = 0;
    const int tries = 6000;
    for (int k = 0; k < tries; ++k) {
      players = {};
      players.no_plays = 2;
      SetStats(1, 60, 60, 60);
      SetStats(2, 60, 60, 60);
      ExecuteMove(1, 2, 211, 12);
      RiskCounter(1, 2, risk, 281, 14);
      landed += players.pAnim[2] == 281;
    }
    EXPECT_NEAR(landed / static_cast<double>(tries), expected, expected * 0.3) << risk;
  }
}

TEST_F(MoveKitTest, NoTurnsForTheDeadTheFrozenTheTappedOrOffTheGameScreen) {
  answer() = [](MoveRoll, int) { return 0; };
  const std::function<void()> blocks[] = {
      [] { players.pDead[2] = 1; },          [] { players.pFreezeFrame[2] = 54; },
      [] { players.pStretched[2] = -2; },    [] { scr.screen = ScreenId::kEditor; },
      [] { players.pGrappleAssist[1] = 3; },
  };
  for (const auto& block : blocks) {
    ExecuteMove(1, 2, 211, 12);
    block();
    EXPECT_EQ(RiskCounter(1, 2, 1, 281, 14), -1);
    RiskReversal(1, 2, 1);
    EXPECT_EQ(players.pReverse[2], 0);
    EXPECT_EQ(players.pAnim[1], 211);
    SetUp();
  }
}

TEST_F(MoveKitTest, KitCallsWithoutAVictimDoNothing) {
  answer() = [](MoveRoll, int) { return 0; };
  ChangeAnim(1, 211);
  const double health = players.pHealth[2];
  RiskReversal(1, 2, 5);
  EXPECT_EQ(RiskCounter(1, 2, 5, 281, 14), -1);
  BreakMove(1, 2, 0, 5);
  MoveImpact(1, 2, 1, 5, 2);
  MoveThrowOuts(1, 2, 1, 80);
  HoldEffects(1, 2, 0.2, 5, 2, 1, 0);
  ReleaseHold(1, 2, 5);
  EXPECT_EQ(players.pAnim[1], 211);
  EXPECT_EQ(players.pAnim[2], 0);
  EXPECT_EQ(players.pHealth[2], health);
}

// The escape at the clinch: the victim breaks free and strikes at once; an empty strike slot
// gives the shove instead of a strike of nothing.
TEST_F(MoveKitTest, EscapeCounterStrikesFromARealSlot) {
  struct Case {
    int draw, slot1, slot2, strike;
  };
  for (const Case& c : {Case{2, 1001, 1002, 1002}, Case{2, 1001, 0, 1116}}) {
    SetUp();
    roster.charAttack[2][1] = c.slot1;
    roster.charAttack[2][2] = c.slot2;
    answer() = [c](MoveRoll roll, int) { return roll == MoveRoll::kEscape ? c.draw : 999; };
    ExecuteMove(1, 2, kClinch, 0);
    TriggerMoves(1, 2);
    EXPECT_EQ(players.pAnim[2], c.strike);
    EXPECT_EQ(players.pOldAnim[2], -1);
    EXPECT_EQ(players.pFoc[2], 1);
    EXPECT_EQ(players.pSting[2], 1);
    EXPECT_EQ(players.pAnim[1], kStaggerState);
    EXPECT_EQ(players.pGrappling[1], 0);
    EXPECT_EQ(players.pGrappler[2], 0);
  }
  // Escape -2 draws between the shove and slot 1, never an empty slot 0.
  roster.charAttack[2][1] = 1001;
  for (int k = 0; k < 40; ++k) {
    SetUp();
    answer() = [](MoveRoll roll, int) { return roll == MoveRoll::kEscape ? 0 : 999; };
    ExecuteMove(1, 2, kClinch, 0);
    TriggerMoves(1, 2);
    EXPECT_TRUE(players.pAnim[2] == 1001 || players.pAnim[2] == 1116) << players.pAnim[2];
  }
}

TEST_F(MoveKitTest, ClinchChoiceByButtonsFromTickFiveAndMomentumAtOnce) {
  RollsFail();
  players.pControl[1] = 1;
  roster.charMove[1][1] = 211;
  roster.charMove[1][9] = 210;
  ExecuteMove(1, 2, kClinch, 4);
  players.pAttack[1] = 1;
  TriggerMoves(1, 2);
  EXPECT_EQ(players.pAnim[1], kClinch) << "buttons count from tick 5";
  players.pAnimTim[1] = 5;
  TriggerMoves(1, 2);
  EXPECT_EQ(players.pAnim[1], 211);
  EXPECT_EQ(players.pAnimTim[1], 0);

  SetUp();
  RollsFail();
  roster.charMove[1][9] = 210;
  ExecuteMove(1, 2, kClinch, 0);
  players.pRunUp[2] = 1;
  answer() = [](MoveRoll, int) { return 0; };  // even an escape that came up
  TriggerMoves(1, 2);
  EXPECT_EQ(players.pAnim[1], 210);
}

// Two held at once: the redraw of a move that suits both always ends, and with no such slot
// the mover lets go of both rather than searching for ever.
TEST_F(MoveKitTest, SecondVictimRedrawIsBounded) {
  RollsFail();
  players.no_plays = 3;
  for (int s = 1; s <= 10; ++s) roster.charMove[1][static_cast<size_t>(s)] = s % 2 ? 210 : 339;
  ExecuteMove(1, 2, kClinch, 0);
  players.pGrappleAssist[2] = 3;
  TriggerMoves(1, 2);
  EXPECT_EQ(players.pAnim[1], kStaggerState);
  EXPECT_EQ(players.pGrappling[1], 0);

  SetUp();
  RollsFail();
  players.no_plays = 3;
  for (int s = 1; s <= 10; ++s) roster.charMove[1][static_cast<size_t>(s)] = s == 6 ? 211 : 210;
  ExecuteMove(1, 2, kClinch, 0);
  players.pGrappleAssist[2] = 3;
  TriggerMoves(1, 2);
  EXPECT_EQ(players.pAnim[1], 211);
}

TEST_F(MoveKitTest, ThrowDownFromAPlatformOverridesTheChoice) {
  answer() = [](MoveRoll, int) { return 0; };
  ExecuteMove(1, 2, kClinch, 0);
  players.pPlatform[2] = 101;
  TriggerMoves(1, 2);
  EXPECT_EQ(players.pAnim[1], 216);
}

class HoldTest : public MoveTest {
 protected:
  void SetUp() override {
    MoveTest::SetUp();
    ExecuteMove(1, 2, 224, 100);
    players.pStretched[2] = 1;
    players.pReleaseAnim[1] = 0;
    players.pReleaseAnim[2] = 90;
  }
};

// The wrench turns negative in its first 2T ticks, positive in the next 2T, and comes round.
TEST_F(HoldTest, WrenchCycleAndPower) {
  answer() = [](MoveRoll roll, int die) {
    return roll == MoveRoll::kSubmission || roll == MoveRoll::kKickOut ? die + 100 : -1;
  };
  std::vector<int> phases;
  for (int k = 0; k < 22; ++k) {
    players.pAnimTim[1] += 1;
    HoldEffects(1, 2, 0.2, 5, 2, 1, 0);
    phases.push_back(players.pStretched[2]);
  }
  // Ticks 101-110 negative, 111-120 positive, 121 back to 100 and then negative again.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(phases[static_cast<size_t>(k)], -1) << k;
  for (int k = 10; k < 21; ++k) EXPECT_EQ(phases[static_cast<size_t>(k)], 1) << k;
  EXPECT_EQ(phases[21], -1);
  EXPECT_LT(players.pHealth[2], 10000);
  EXPECT_EQ(players.pAttacker[2], 1);
  EXPECT_EQ(players.pStretchTim[2], 22);
}

TEST_F(HoldTest, TapOutOnceOnlyFromAWrenchPhase) {
  answer() = [](MoveRoll roll, int die) { return roll == MoveRoll::kKickOut ? die + 100 : 0; };
  players.pAnimTim[1] = 101;
  HoldEffects(1, 2, 0.2, 5, 2, 1, 0);
  EXPECT_EQ(players.pStretched[2], -2);
  const double health = players.pHealth[2];
  EXPECT_LT(health, 5000);
  for (int k = 0; k < 30; ++k) {
    players.pAnimTim[1] += 1;
    HoldEffects(1, 2, 0.2, 5, 2, 1, 0);
  }
  EXPECT_EQ(std::abs(players.pStretched[2]), 2) << "tapped out and still held";
  EXPECT_GT(players.pHealth[2], health / 2 - 200) << "no second tap-out halves it again";
  EXPECT_EQ(players.pGrappling[1], 2);

  // Phase 0 (a hold never set up) is no wrench: no tap-out, however the roll falls.
  SetUp();
  answer() = [](MoveRoll roll, int die) { return roll == MoveRoll::kKickOut ? die + 100 : 0; };
  players.pStretched[2] = 0;
  for (int k = 0; k < 5; ++k) HoldEffects(1, 2, 0.2, 5, 2, 1, 0);
  EXPECT_EQ(players.pStretched[2], 0);
  EXPECT_GT(players.pHealth[2], 9900);
}

TEST_F(HoldTest, KickOutReleasesBothIntoTheirStates) {
  answer() = [](MoveRoll, int) { return 0; };
  ReleaseHold(1, 2, 1);
  EXPECT_EQ(players.pAnim[2], 90);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnimTim[1], -5);
  EXPECT_EQ(players.pHP[1], 0) << "the mover is thrown off balance";
  EXPECT_EQ(players.pHP[2], 0);
  EXPECT_EQ(players.pGrappling[1], 0);
}

// A tapped-out victim in a war kicks out against a die five times larger.
TEST_F(HoldTest, WarMakesTheKickOutHarder) {
  std::vector<int> dice;
  answer() = [&dice](MoveRoll roll, int die) {
    if (roll == MoveRoll::kKickOut) dice.push_back(die);
    return die + 100;
  };
  players.pStretched[2] = 2;
  ReleaseHold(1, 2, 1);
  promo.matchPromo = 1000;
  ReleaseHold(1, 2, 1);
  promo.matchPromo = 0;
  players.pStretched[2] = 1;
  ReleaseHold(1, 2, 1);
  ASSERT_EQ(dice.size(), 3u);
  EXPECT_EQ(dice[1], dice[0] * 5);
  EXPECT_EQ(dice[2], dice[0]);
}

TEST_F(MoveKitTest, PartnerRidesWithTheMoverAndLeavesWithIt) {
  RollsFail();
  ExecuteMove(1, 2, 211, 1);
  AddPartner(60);
  Tick();
  EXPECT_EQ(players.pAnimFrame[3], players.pAnimFrame[1]);
  EXPECT_EQ(players.pDir[3], players.pDir[1]);
  EXPECT_DOUBLE_EQ(players.pOverrideZ[3], players.pZ[1] - 1);
  for (int k = 0; k < 40 && players.pAnim[1] != 0; ++k) Tick();
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_TRUE(Basic(3)) << "the partner left with its model";
  EXPECT_EQ(players.pGrappleAssist[1], 0);
}

// A third person's hit on the mover of a throw frees the victim into a fall of its own.
TEST_F(MoveKitTest, HitOnTheMoverNeverStrandsItsVictim) {
  players.no_plays = 3;
  for (const int move : {210, 211, 250}) {
    ExecuteMove(1, 2, move, 8);
    ImpactChecks(3, 1);
    EXPECT_NE(players.pAnim[2], kMovedByOther) << move;
    EXPECT_EQ(players.pGrappler[2], 0);
    SetUp();
    players.no_plays = 3;
  }
}

TEST_F(MoveKitTest, MoveImpactPainFromPowerAndDefence) {
  SetStats(1, 80, 80, 80);
  SetStats(2, 80, 61, 80);
  ExecuteMove(1, 2, 211, 19);
  players.pHealth[2] = 10000;
  MoveImpact(1, 2, 1, 5, 0);
  // (100 + 80 - 30) / 2 = 75; x 5 = 375; x 1.5 = 562.
  EXPECT_DOUBLE_EQ(players.pHealth[2], 10000 - 562);
  EXPECT_GT(players.pDT[2], 0);
  EXPECT_TRUE(LoggedContaining("Pain=562"));
  // The mover's "Super" move hits at level 10, also from the move it came out of.
  roster.charMove[1][10] = 211;
  players.pHealth[2] = 10000;
  MoveImpact(1, 2, 1, 5, 0);
  EXPECT_DOUBLE_EQ(players.pHealth[2], 10000 - 1125);
}

// From up on an item the victim also takes the item type's damage: times the pain option in
// health, as it stands in down time; both people's hit flags for the item clear.
TEST_F(MoveKitTest, MoveImpactFromAnItemAddsItsDamage) {
  struct Outcome {
    double health, downTime;
  };
  const auto impact = [this](bool onItem) {
    SetUp();
    SeedRandom(3);
    sceneObjects.no_items = 1;
    items.iType[1] = kLadder;  // damage 200
    if (onItem) players.pPlatform[1] = kItemPlatform + 1;
    SetItemSting(1, 1, 1);
    SetItemSting(2, 1, -1);
    ExecuteMove(1, 2, 211, 19);
    players.pHealth[2] = 10000;
    players.pDT[2] = 0;
    MoveImpact(1, 2, 1, 5, 0);
    EXPECT_EQ(ItemSting(1, 1), onItem ? 0 : 1);
    EXPECT_EQ(ItemSting(2, 1), onItem ? 0 : -1);
    return Outcome{players.pHealth[2], players.pDT[2]};
  };
  const Outcome floor = impact(false);
  const Outcome item = impact(true);
  EXPECT_DOUBLE_EQ(floor.health - item.health, 200 * opt.optPain);
  EXPECT_DOUBLE_EQ(item.downTime - floor.downTime, 200);
}

}  // namespace
}  // namespace hallowmere_test
