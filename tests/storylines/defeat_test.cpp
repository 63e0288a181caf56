#include "storylines/defeat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "animation/lying.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_test_support.h"
#include "story_fixture.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "world/districts.h"
#include "world/fixtures.h"

namespace hallowmere_test {
namespace {

// A Hero ruler (person 1) and a team-mate against a Villain challenger and a team-mate; the
// user's person (2) is the Hero team-mate.
class DefeatTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    gam.gamChar = 11;
    players.matchPlayer = 2;
    Put(1, 10, 1, 2, 300);
    Put(2, 11, 1, 2, 250);
    Put(3, 20, 2, 2, 500, 300, -1);
    Put(4, 21, 2, 2, 560, 300, -1);
    Rules(10);
  }
  void War() {
    DeclareWar(1, 3);
    promo = {};
  }
};

TEST_F(DefeatTest, TheLastFighterOfASideBeatenHandsOverTheDistrict) {
  War();
  ConcedeDefeat(1, 3);
  EXPECT_EQ(players.pActive[3], 1) << "the loser leaves";
  EXPECT_EQ(locations.mapThreat[kPlace], 20) << "one Villain fights on";
  EXPECT_EQ(roster.charAttacker[20], 10);
  EXPECT_EQ(Stored(10, 20), -2) << "war eases to enmity";
  EXPECT_EQ(Stored(20, 10), -2);
  EXPECT_EQ(roster.charHistory[10][20], 2);
  EXPECT_EQ(roster.charHistory[20][10], -2);
  ConcedeDefeat(2, 4);
  EXPECT_EQ(locations.mapBoss[kPlace], 11) << "the deciding winner rules, on the defending side";
  EXPECT_EQ(locations.mapOldBoss[kPlace], 10);
  EXPECT_EQ(locations.mapThreat[kPlace], -20) << "settled during this visit";
  EXPECT_EQ(teams.teamTerritory[1], CountTerritory(1));
  EXPECT_NE(players.pReaction[2], 0) << "the winner celebrates";
  EXPECT_NE(players.pReaction[1], 0) << "and its team-mates";
  EXPECT_NE(promo.matchPromo, 0);
}

// A last fighter who dies of the defeat still ends its side's war.
TEST_F(DefeatTest, ADyingLastFighterEndsTheWar) {
  War();
  players.pActive[4] = 1;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    locations.mapThreat[kPlace] = 20;
    locations.mapBoss[kPlace] = 10;
    Put(3, 20, 2, 1, 500, 300, -1);  // a civilian: no awakening, dies one time in two
    roster.charTransform[20] = 1;
    ChangeRelationship(10, 20, -21);
    players.pAttacker[3] = 1;
    TriggerDeath(3, 100);
    EXPECT_LT(locations.mapThreat[kPlace], 0) << "seed " << seed << ", dead " << players.pDead[3];
  }
}

TEST_F(DefeatTest, TheChallengersWinTakeTheDistrict) {
  War();
  ConcedeDefeat(3, 2);
  EXPECT_EQ(players.pDead[2], 1) << "the user's person is marked beaten";
  EXPECT_EQ(players.pActive[2], 100);
  ConcedeDefeat(4, 1);
  EXPECT_EQ(locations.mapBoss[kPlace], 21);
  EXPECT_EQ(locations.mapOldBoss[kPlace], 10);
}

TEST_F(DefeatTest, OutsideAWarOnlyABeatenRulerLosesItsDistrict) {
  ConcedeDefeat(3, 2);
  EXPECT_EQ(locations.mapBoss[kPlace], 10) << "a loser counted out ends no war";
  ConcedeDefeat(3, 1);
  EXPECT_EQ(locations.mapBoss[kPlace], 20) << "the ruler beaten by another side";
  EXPECT_EQ(locations.mapThreat[kPlace], 0);
  Put(5, 30, 2, 2, 700);
  ConcedeDefeat(5, 3);
  EXPECT_EQ(locations.mapBoss[kPlace], 20) << "beaten by its own side it keeps it";
}

TEST_F(DefeatTest, WithoutAWinnerTheLosersWarsAreLiftedAndTheNearestOpponentWins) {
  War();
  players.pActive[4] = 1;  // the last Villain but one is gone
  teams.teamCount[2] = 1;
  ConcedeDefeat(0, 3);
  EXPECT_EQ(Stored(20, 10), -2);
  EXPECT_EQ(Stored(11, 20), -2);
  EXPECT_LT(locations.mapThreat[kPlace], 0);
  EXPECT_EQ(locations.mapBoss[kPlace], 11) << "the last character whose war was lifted";
}

TEST_F(DefeatTest, AWarLevelFromElsewhereSettlesNothingHere) {
  Stored(20, 50) = -22;  // at war with someone absent, no war here
  ConcedeDefeat(0, 3);
  EXPECT_EQ(Stored(20, 50), -2);
  EXPECT_EQ(locations.mapBoss[kPlace], 10);
  EXPECT_EQ(locations.mapThreat[kPlace], 0);
}

TEST_F(DefeatTest, GrudgesEaseAndTheDefeatMissionSucceeds) {
  Stored(20, 11) = -12;
  Stored(11, 20) = -11;
  gam.gamMission = 6;
  mission.missionTarget = 20;
  ConcedeDefeat(2, 3);
  EXPECT_EQ(Stored(20, 11), -2);
  EXPECT_EQ(Stored(11, 20), -1);
  EXPECT_EQ(gam.gamMission, 0);
  EXPECT_EQ(mission.missionDisplay, 25);
}

// The loser's better stats pass a point to the user's winner; ChangeStat acts on the user only.
TEST_F(DefeatTest, StatsMoveTowardTheBetterLoser) {
  players.pStat[3] = {0, 60, 70, 80, 120};
  players.pStat[2] = {0, 60, 90, 80, 100};
  roster.charStat[11] = {0, 60, 70, 80, 90, 60, 90, 80, 100};
  ConcedeDefeat(2, 3);
  EXPECT_EQ(roster.charStat[11][8], 101) << "speed: the loser was faster";
  EXPECT_EQ(roster.charStat[11][7], 80) << "defence: equal, no change";
  EXPECT_EQ(roster.charStat[11][6], 90) << "power: the loser was weaker";
}

TEST_F(DefeatTest, ThePrisonOpensToTheWinnersSide) {
  struct Case {
    int team;
    std::vector<int> opened;
  };
  const std::vector<Case> cases = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, 3}}, {2, {4, 5, 6}}};
  for (const Case& c : cases) {
    fixtures = {};
    fixtures.no_cells = kCells;
    fixtures.cellLocked[5] = 0;  // open already: left alone
    roster.charTeam[11] = c.team;
    Put(6, 40, 0, 2, 800);  // an independent loser: the winner stands
    EndWar(2, 6, 0);
    std::vector<int> opened;
    for (int cell = 1; cell <= kCells; ++cell)
      if (fixtures.cellLockSpeed[Row(cell)] == -20) opened.push_back(cell);
    std::vector<int> want;
    for (int cell : c.opened)
      if (cell != 5) want.push_back(cell);
    EXPECT_EQ(opened, want) << "team " << c.team;
  }
}

// Death and awakening by chance, with a seeded source: many lying people counted.
TEST_F(DefeatTest, DeathAndAwakeningOdds) {
  struct Case {
    const char* what;
    int identity, powers, promoActor;
    double dead, awake;
  };
  const std::vector<Case> cases = {
      {"a powered civilian", 1, 1, 0, 0.5, 0},
      {"in the super identity", 2, 1, 0, 0.25, 0},
      {"a powerless civilian", 1, 0, 0, 0.375, 0.25},
      {"acting in the promo", 2, 1, 1, 0, 0},
  };
  constexpr int kTrials = 4000;
  for (const Case& c : cases) {
    int dead = 0, awake = 0;
    for (int k = 0; k < kTrials; ++k) {
      Put(3, 20, 2, c.identity, 500);
      roster.charTransform[20] = c.powers;
      players.pAttacker[3] = 1;
      promo.matchPromo = c.promoActor ? 900 : 0;
      promo.promoFoc = c.promoActor ? 3 : 0;
      TriggerDeath(3, 100);
      if (players.pDead[3] > 0) ++dead;
      if (ToWhole(roster.charTransform[20]) != 0 && c.powers == 0) ++awake;
    }
    EXPECT_NEAR(dead / double(kTrials), c.dead, 0.03) << c.what;
    EXPECT_NEAR(awake / double(kTrials), c.awake, 0.03) << c.what;
    EXPECT_EQ(players.pAnim[3], 100);
  }
}

TEST_F(DefeatTest, TheUsersAwakening) {
  struct Case {
    const char* what;
    int transformed, stretched, promoRuns;
    double odds;
  };
  const std::vector<Case> cases = {
      {"never powered: always", 0, 0, 0, 1},
      {"once powered", 1, 0, 0, 7.0 / 16},
      {"once powered, in a hold", 1, 1, 0, 0.25},
      {"once powered, in a promo", 1, 0, 1, 0.25},
  };
  for (const Case& c : cases) {
    int awake = 0;
    for (int k = 0; k < 4000; ++k) {
      Put(2, 11, 1, 1, 250);
      roster.charTransformed[11] = c.transformed;
      players.pStretched[2] = c.stretched;
      promo.matchPromo = c.promoRuns ? 900 : 0;
      players.pAttacker[2] = 3;
      players.pDead[2] = 1;
      awake += ActivateSuperhuman(2);
    }
    EXPECT_NEAR(awake / 4000.0, c.odds, 0.03) << c.what;
  }
  // An awakening: revived, strong, on a team, and the attacker learns the secret.
  Put(2, 11, 1, 1, 250);
  roster.charTransformed[11] = 0;
  players.pHealth[2] = 0;
  players.pDead[2] = 1;
  players.pAttacker[2] = 3;
  ASSERT_EQ(ActivateSuperhuman(2), 1);
  EXPECT_EQ(players.pDead[2], 0);
  EXPECT_EQ(players.pHealth[2], 5000);
  EXPECT_GE(players.pFuel[2], 5000);
  EXPECT_EQ(roster.charKnowledge[20][11], 1);
  EXPECT_EQ(promo.matchPromo, 1050);
  EXPECT_EQ(promo.promoFoc, 3);
  const int kind = ToWhole(roster.charTransform[11]);
  EXPECT_TRUE(kind == 1 || kind == -1 || kind == 5) << kind;
  // In a fight scene or with powers nobody awakens.
  gam.gamMode = 0;
  roster.charTransform[11] = 0;
  EXPECT_EQ(ActivateSuperhuman(2), 0);
}

TEST_F(DefeatTest, AwakenedTeamsFollowTheDraws) {
  std::vector<int> teamsSeen(3, 0);
  int withAttacker = 0;
  for (int k = 0; k < 4000; ++k) {
    Put(5, 30, 0, 1, 400);
    roster.charTransform[30] = 0;
    players.pAttacker[5] = 3;  // a Villain
    promo.matchPromo = 0;
    if (ActivateSuperhuman(5) == 0) continue;
    const int t = ToWhole(roster.charTeam[30]);
    ++teamsSeen[Row(t)];
    ++withAttacker;
  }
  // Villain drawn 1 in 4, half of those turned to the Heroes.
  EXPECT_NEAR(teamsSeen[2] / double(withAttacker), 0.125, 0.04);
  EXPECT_NEAR(teamsSeen[1] / double(withAttacker), 0.625, 0.05);
  EXPECT_NEAR(teamsSeen[0] / double(withAttacker), 0.25, 0.05);
}

TEST_F(DefeatTest, InstantDeathStrikesOnlyTheNeverPoweredUser) {
  struct Case {
    const char* what;
    int person, identity, powers, transformed, mode;
    bool collapses;
  };
  const std::vector<Case> cases = {
      {"the never-powered user", 2, 1, 0, 0, 1, true}, {"once powered", 2, 1, 0, 1, 1, false},
      {"with powers", 2, 1, 1, 0, 1, false},           {"in a fight scene", 2, 1, 0, 0, 0, false},
      {"someone else", 1, 1, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    const int ch = players.pChar[Row(c.person)];
    players.pCostume[Row(c.person)] = c.identity;
    roster.charTransform[Row(ch)] = c.powers;
    roster.charTransformed[Row(ch)] = c.transformed;
    gam.gamMode = c.mode;
    players.pHealth[Row(c.person)] = 8000;
    players.pHP[Row(c.person)] = 50;
    InstantDeath(c.person);
    EXPECT_EQ(players.pHealth[Row(c.person)] == 0, c.collapses) << c.what;
  }
}

// A fighter who dies of its defeat is marked dying before the words about it are chosen: the
// farewell or the taunt speaks of its dying (nothing else sets this civilian's line apart).
TEST_F(DefeatTest, TheWordsAfterADyingDefeatSpeakOfDying) {
  War();
  int dying = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    promo = {};
    Put(3, 20, 2, 1, 500, 300, -1);  // a civilian: no awakening, no costume threads
    roster.charTransform[20] = 1;
    ChangeRelationship(10, 20, -21);
    roster.charHistory[10][20] = 0;  // no earlier fight to remember
    players.pAttacker[3] = 1;
    TriggerDeath(3, 100);
    const int id = promo.matchPromo;
    if (id != 1010 && id != 1011) continue;
    const int thread = std::abs(promo.promoThread);
    EXPECT_EQ(thread, players.pDead[3] > 0 ? 11 : 1) << "promo " << id;
    if (players.pDead[3] > 0) ++dying;
  }
  EXPECT_GT(dying, 5);
}

// Beaten by nobody in a war, the loser still hears from its ally, who has nobody else to speak
// to: only the words to the loser, never the threat to a winner.
TEST_F(DefeatTest, WithoutAWinnerTheLosersAllySpeaksToTheLoser) {
  War();
  int heard = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    promo = {};
    GetEliminationPromo(0, 3);
    if (promo.matchPromo != 1014) continue;
    SCOPED_TRACE(seed);
    ++heard;
    EXPECT_EQ(promo.promoActor[kSpeaker], 0);
    EXPECT_EQ(promo.promoActor[kSubject], 4) << "the loser's ally";
    bool said = false;
    for (int t = 0; t < 300 && promo.matchPromo > 0; ++t) {
      ManagePromos();
      if (!promo.promoLineA.empty()) {
        said = true;
        EXPECT_EQ(promo.promoThread, 1);
        EXPECT_EQ(players.pFoc[4], 3) << "to the loser";
      }
    }
    EXPECT_TRUE(said);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_EQ(players.pAnger[4], 0);
  }
  EXPECT_GT(heard, 3);
}

// The loser's ally answers an elimination on a draw of Rnd(0, 2) = 0, one time in four (the
// ends have half weight), after the loser's own words, which come one time in two when there
// is a winner to speak instead.
TEST_F(DefeatTest, TheLosersAllyAnswersOneEliminationInFour) {
  War();
  struct Case {
    int winner;
    double chance;
  };
  for (const Case c : {Case{0, 1.0 / 4}, Case{1, 1.0 / 8}}) {
    SCOPED_TRACE(c.winner);
    constexpr int kRuns = 4000;
    int heard = 0;
    for (int seed = 1; seed <= kRuns; ++seed) {
      SeedRandom(static_cast<std::uint64_t>(seed));
      promo = {};
      GetEliminationPromo(c.winner, 3);
      heard += promo.matchPromo == 1014;
    }
    const double expected = kRuns * c.chance;
    const double spread = 4 * std::sqrt(kRuns * c.chance * (1 - c.chance));
    EXPECT_NEAR(heard, expected, spread);
  }
}

// A crash landing records the faller as its own attacker: nobody beat it, so nobody wins.
TEST_F(DefeatTest, APersonBeatenByItselfHasNoWinner) {
  War();
  Put(3, 20, 2, 1, 500, 300, -1);
  roster.charAttacker[20] = 0;
  roster.charHistory[20][20] = 0;
  roster.charTransform[20] = 1;  // no awakening
  players.pAttacker[3] = 3;
  TriggerDeath(3, 100);
  EXPECT_TRUE(Logged("P3 concedes"));
  EXPECT_FALSE(Logged("P3 concedes to P3"));
  EXPECT_EQ(roster.charAttacker[20], 0);
  EXPECT_EQ(roster.charHistory[20][20], 0);
  EXPECT_EQ(players.pActive[3], 1) << "it still leaves the fight";
  EXPECT_NE(locations.mapBoss[kPlace], 20) << "a loser never takes the district from itself";
}

// The user's person asked to join or die in the tick it concedes writhes on until it answers,
// and dies only once the conversation is over.
TEST_F(DefeatTest, APersonAskedAQuestionWhileDyingLivesToAnswerIt) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    Put(2, 11, 1, 2, 250);
    players.pHealth[2] = 0;
    players.pAttacker[2] = 3;
    TriggerDeath(2, 100);
    ASSERT_EQ(players.pAnim[2], 100);
    EXPECT_EQ(players.pDead[2], 1) << "the user's person is marked beaten";
    TriggerPromo(3, 2, 1016);
    ASSERT_EQ(FindActor(2), 1);
    // The state's script, with the animation clock the frame step would advance.
    const auto writhe = [] {
      LyingStates(2);
      ++players.pAnimTim[2];
    };
    for (int tick = 0; tick < 2000; ++tick) writhe();
    EXPECT_FALSE(HasDied(2));
    EXPECT_EQ(players.pAnim[2], 100) << "still in the throes";
    promo.matchPromo = 0;
    for (int tick = 0; tick < 2000 && !HasDied(2); ++tick) writhe();
    EXPECT_TRUE(HasDied(2)) << "the beaten user dies once the talk is over";
  }
}

// A question whose answerer has died ends, instead of holding the scene for ever; one put to a
// beaten person still alive (a tap-out) waits for the answer, and so does one put to the user's
// person, who is only ever beaten in the scene.
TEST_F(DefeatTest, AQuestionToTheDeadEnds) {
  struct Case {
    const char* what;
    int answerer;
    double health;
    int anim;
    bool ends;
  };
  const std::vector<Case> cases = {
      {"a computer person dead, lying", 4, 0, 90, true},
      {"a computer person still in the throes", 4, 0, 100, false},
      {"a computer person beaten by a tap-out, alive", 4, 2500, 90, false},
      {"the user's person beaten, lying still", 2, 0, 90, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TriggerPromo(3, 2, 1016);
    promo.negStage = kStageQuestion;
    promo.promoFoc = c.answerer;
    promo.promoTim = 30;
    const std::size_t n = Row(c.answerer);
    players.pDead[n] = 1;
    players.pHealth[n] = c.health;
    players.pAnim[n] = c.anim;
    ManagePromos();
    EXPECT_EQ(promo.matchPromo == 0, c.ends);
  }
}

// Beaten at 0 health and lying still, the user is asked to join or die: the question waits as
// long as it takes, and the first answer brings the user back.
TEST_F(DefeatTest, JoinOrDieWaitsForTheBeatenUserWhoseYesRevivesIt) {
  players.pHealth[2] = 0;
  players.pDead[2] = 1;
  players.pAnim[2] = 90;
  TriggerPromo(3, 2, 1016);
  for (int t = 0; t < 3000 && promo.matchPromo > 0; ++t) ManagePromos();
  ASSERT_EQ(promo.matchPromo, 1016) << "the question holds without an answer";
  ASSERT_EQ(promo.negStage, kStageQuestion);
  EXPECT_EQ(promo.promoFoc, 2) << "asked of the user's person";
  for (int t = 0; t < 400 && promo.matchPromo > 0; ++t) {
    promo_test::AnswerIfAsked(1);
    ManagePromos();
    ctl.cClick = 0;
  }
  EXPECT_EQ(promo.matchPromo, 0);
  EXPECT_TRUE(Logged("Promo 1016 answered 1"));
  EXPECT_EQ(players.pDead[2], 0) << "revived";
  EXPECT_EQ(players.pActive[2], 100);
  EXPECT_GE(players.pHealth[2], 2500);
  EXPECT_EQ(ToWhole(roster.charTeam[11]), 2) << "on the winner's side";
}

// A loser other than the user's person leaves the scene as it concedes; what it says after the
// defeat is said to the end all the same, and does what its words say.
TEST_F(DefeatTest, ALeavingLoserSpeaksToTheEnd) {
  struct Case {
    const char* what;
    int id;
    void (*arrange)();
    bool (*done)();  // what its words did; none for words that change nothing
  };
  const std::vector<Case> cases = {
      {"the farewell of lost powers", 1010,
       [] {
         DeclareWar(1, 3);
         promo = {};
         players.pActive[4] = 1;  // the loser is the Villains' last: no ally speaks after it
         roster.charTransform[20] = -1;
       },
       [] { return ToWhole(roster.charTransform[20]) == 0; }},
      {"the grudge given up", 148, [] { roster.charRelationship[20][11] = -12; },
       [] { return GetRelationship(20, 11, 2) == 0; }},
      {"the war's end conceded", 1021,
       [] {
         DeclareWar(1, 3);
         promo = {};
         players.pActive[4] = 1;
         players.pActive[1] = 1;  // the winner has no ally to speak to
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool ran = false;
    for (std::uint64_t seed = 1; seed <= 200 && !ran; ++seed) {
      SetUp();
      SeedRandom(seed);
      c.arrange();
      ConcedeDefeat(2, 3);
      if (promo.matchPromo != c.id) continue;
      ran = true;
      ASSERT_EQ(players.pActive[3], 1) << "the loser leaves";
      ASSERT_EQ(promo.promoActor[kSpeaker], 3) << "and speaks";
      std::vector<std::string> shown;
      for (int t = 0; t < 400 && promo.matchPromo > 0; ++t) {
        ManagePromos();
        if (!promo.promoLineA.empty() && (shown.empty() || shown.back() != promo.promoLineA))
          shown.push_back(promo.promoLineA);
      }
      EXPECT_EQ(promo.matchPromo, 0);
      EXPECT_EQ(shown.size(), 1u) << "its one page is said";
      EXPECT_FALSE(Logged("speaker left"));
      if (c.done != nullptr) {
        EXPECT_TRUE(c.done()) << "its words take effect";
      }
    }
    EXPECT_TRUE(ran) << "no seed brought it";
  }
}

}  // namespace
}  // namespace hallowmere_test
