#include "storylines/wars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "story_fixture.h"
#include "storylines/relationships.h"
#include "world/fixtures.h"

namespace hallowmere_test {
namespace {

// The Heroes rule; their captain (person 1, the ruler) and a team-mate face the Villains'
// captain and two of theirs, one of whom walks about as an unknown civilian with powers; an
// independent stands by.
class WarTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    gam.gamChar = 60;  // the user is elsewhere
    Put(1, 10, 1, 2, 300, 300, 1);
    Put(2, 11, 1, 2, 250, 320, 1);
    Put(3, 20, 2, 2, 500, 300, -1);
    Put(4, 21, 2, 2, 560, 280, -1);
    Put(5, 22, 2, 1, 600, 300, -1);
    roster.charTransform[22] = 1;
    Put(6, 30, 0, 1, 420, 250, 1);
    Rules(10);
  }
};

TEST_F(WarTest, DeclareWarSetsTheViablePairsAtWar) {
  DeclareWar(1, 3);
  EXPECT_EQ(locations.mapThreat[kPlace], 20);
  EXPECT_EQ(teams.teamCaptain[1], 10);
  EXPECT_EQ(teams.teamCaptain[2], 20);
  EXPECT_EQ(teams.teamRival[1], 2);
  EXPECT_EQ(teams.teamRival[2], 1);
  EXPECT_EQ(GetRelationship(10, 20, 2), kAtWar);
  EXPECT_EQ(GetRelationship(11, 21, 2), kAtWar);
  EXPECT_EQ(GetRelationship(21, 11, 2), kAtWar);
  EXPECT_EQ(GetRelationship(11, 22, 1), 0) << "an unknown civilian with powers stays out";
  EXPECT_EQ(GetRelationship(30, 10, 2), 0) << "the bystander stays out";
  EXPECT_EQ(teams.teamCount[1], 2);
  EXPECT_EQ(teams.teamCount[2], 2);
  EXPECT_EQ(CombatStatus(6), 0);
  EXPECT_EQ(CombatStatus(5), 0);
  EXPECT_GT(CombatStatus(2), 0);
  EXPECT_TRUE(Logged("War declared by P1"));
}

TEST_F(WarTest, ChallengerNamedByWhicheverCaptainIsTheRulersSide) {
  // The ruler's side answering (promo 1001): the challenger speaks second and is still the threat.
  DeclareWar(3, 1);
  EXPECT_EQ(locations.mapThreat[kPlace], 20);
}

TEST_F(WarTest, SidesLineUpBehindTheirCaptainsAndBystandersLeave) {
  DeclareWar(1, 3);
  players.pTX[2] = 900;  // outside its band
  players.pTX[4] = 540;  // inside its band already
  players.pX[6] = 350;   // left of the middle between the captains
  SplitIntoTeams(3, 1);
  // Person 2 lines up behind captain 1, on the side away from captain 3 (to the left).
  EXPECT_GE(players.pTX[2], 200);
  EXPECT_LE(players.pTX[2], 280);
  // The captains stand at one depth: the band lies in front of the leader.
  EXPECT_GE(players.pTY[2], 310);
  EXPECT_LE(players.pTY[2], 350);
  EXPECT_EQ(players.pTX[4], 540) << "a target inside its band stays";
  EXPECT_EQ(players.pTX[6], -200) << "the bystander left of the middle goes left";
  EXPECT_EQ(players.pTY[6], 650);
  EXPECT_EQ(players.pTX[5], arena.arenaWidth + 200) << "the civilian is a bystander too";
  EXPECT_EQ(players.pAgenda[2], 0);
}

TEST_F(WarTest, CaptainsTargetTooCloseToTheOtherIsPushedOff) {
  players.pTX[3] = 290;
  SplitIntoTeams(3, 1);
  EXPECT_EQ(players.pTX[3], 350) << "50 beside, on its own side";
}

TEST_F(WarTest, WageWarGivesEveryFighterAnEnemy) {
  DeclareWar(1, 3);
  WageWar();
  for (int p : {1, 2, 3, 4}) {
    const int f = players.pFoc[Row(p)];
    EXPECT_LE(GetRelationship(players.pChar[Row(p)], players.pChar[Row(f)], 2), kGrudge) << p;
    EXPECT_EQ(players.pAgenda[Row(p)], 1);
  }
  EXPECT_EQ(players.pAgenda[6], 0);
}

TEST_F(WarTest, CombatStatusIgnoresOwnLevelInTheCivilianIdentity) {
  Rules(10, 20);
  Stored(11, 21) = -22;
  players.pCostume[2] = 1;
  EXPECT_EQ(CombatStatus(2), 0);
  Stored(21, 11) = -21;
  EXPECT_EQ(CombatStatus(2), 4) << "the opponent's level still counts";
  Rules(10, 0);
  EXPECT_EQ(CombatStatus(2), 0) << "no war here";
  gam.gamMode = 0;
  EXPECT_EQ(CombatStatus(2), 4) << "a fight scene is always a war";
}

// The foe FightsAnyone keeps from one question to the next answers as a fresh reading would,
// whatever a tick changes between two questions.
TEST_F(WarTest, TheFoeKeptAnswersAsEveryPersonRead) {
  const std::vector<std::function<void()>> changes = {
      [] { Rules(10, 20); },
      [] { DeclareWar(1, 3); },
      [this] { Put(7, 12, 1, 2, 280, 300, 1); },  // someone arrives
      [] { JoinWar(7); },
      [] { players.pCostume[2] = 1; },
      [] { players.pDead[3] = 1; },
      [] { LeaveWar(7); },
      [] { ChangeRelationship(30, 21, kAtWar); },
      [] { JoinTeam(30, 1); },
      [] { players.pChar[6] = 22; },  // another character takes the row
      [] { gam.gamMode = 0; },
  };
  std::vector<int> read;
  for (const auto& change : changes) {
    change();
    for (int p = 1; p <= players.no_plays; ++p) {
      read.push_back(CombatStatus(p));
      EXPECT_EQ(FightsAnyone(p), read.back() > 0) << "person " << p;
    }
  }
  EXPECT_NE(std::count(read.begin(), read.end(), 0), static_cast<long>(read.size()))
      << "the changes never made a war";
}

// Whether a person fights anyone answers as CombatStatus does when the foe it found last goes:
// it leaves, makes peace, changes sides or its row is no longer in the scene.
TEST_F(WarTest, FightsAnyoneAnswersAsCombatStatusWhenTheLastFoeGoes) {
  const std::vector<std::function<void()>> changes = {
      [] { DeclareWar(1, 3); },
      [] { players.pActive[4] = 1; },  // the highest foe of 1 and 2 leaves
      [] { players.pActive[4] = 100; },
      [] { LeaveWar(21); },
      [] { JoinTeam(20, 1); },  // the other captain changes sides
      [] { DeclareWar(1, 4); },
      [] { players.no_plays = 3; },  // the foe's row leaves the scene
      [] { players.no_plays = 6; },
      [] { players.pDead[1] = 1; },
  };
  int fighting = 0;
  for (const auto& change : changes) {
    change();
    for (int round = 0; round < 2; ++round) {
      for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(FightsAnyone(p), CombatStatus(p) > 0) << "P" << p;
        fighting += FightsAnyone(p) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(fighting, 0) << "the changes never made a war";
}

TEST_F(WarTest, WarViableAndCells) {
  EXPECT_EQ(WarViable(2, 10), 1);
  EXPECT_EQ(WarViable(3, 10), 0);
  EXPECT_EQ(WarViable(6, 30), 1) << "the independent captain itself";
  Put(7, 31, 0, 2, 100);
  EXPECT_EQ(WarViable(7, 30), 0);
  roster.charPartner[31] = 30;
  EXPECT_EQ(WarViable(7, 30), 1) << "and its partner";
  EXPECT_EQ(WarViable(2, 0), 0) << "the scratch row is no captain";
  fixtures.no_cells = kCells;
  MeasureCells();
  players.pX[2] = fixtures.cellX[2];
  players.pGround[2] = fixtures.cellY[2];
  ASSERT_EQ(InsideCell(static_cast<int>(players.pX[2]), static_cast<int>(players.pGround[2])), 2);
  fixtures.cellLocked[2] = 50;
  EXPECT_EQ(WarViable(2, 10), 1) << "a lock of exactly 50 does not protect";
  fixtures.cellLocked[2] = 51;
  EXPECT_EQ(WarViable(2, 10), 0);
}

TEST_F(WarTest, FindAllyAndFindOpponent) {
  EXPECT_EQ(FindAlly(1, 0), 2);
  EXPECT_EQ(FindAlly(1, 2), 0);
  EXPECT_EQ(FindAlly(6, 0), 0) << "an independent has no ally";
  EXPECT_EQ(FindAlly(3, 0), 4);
  Stored(21, 20) = -2;  // person 4 dislikes its captain: 300 farther than person 5
  EXPECT_EQ(FindAlly(3, 0), 5);
  players.pDead[5] = 1;
  EXPECT_EQ(FindAlly(3, 0), 5) << "alive or not";
  EXPECT_EQ(FindOpponent(1), 3) << "a Hero and a Villain always oppose";
  EXPECT_EQ(FindOpponent(6), 1) << "an independent opposes the ruler's side, not another";
  Rules(30);
  EXPECT_EQ(FindOpponent(6), 0) << "ruling itself, it opposes no side";
}

TEST_F(WarTest, JoinWarAndLeaveWar) {
  DeclareWar(1, 3);
  Put(7, 12, 1, 2, 280, 300, 1);
  EXPECT_EQ(CombatStatus(7), 0);
  EXPECT_EQ(JoinWar(7), 3) << "the nearest new opponent";
  EXPECT_GT(CombatStatus(7), 0);
  EXPECT_EQ(teams.teamCount[1], 3);
  LeaveWar(7);
  EXPECT_EQ(Stored(12, 20), -2);
  EXPECT_EQ(Stored(20, 12), -2);
  EXPECT_EQ(CombatStatus(7), 0);
}

TEST_F(WarTest, ResumedWarTakesItsCaptainsFromTheDistrict) {
  Rules(10, 20);
  ResumeWar();
  EXPECT_EQ(teams.teamCaptain[1], 10);
  EXPECT_EQ(teams.teamCaptain[2], 20);
  EXPECT_EQ(teams.teamRival[2], 1);
  EXPECT_EQ(JoinWar(2), 3);
}

// A war left running goes on between its captains, even when the ties of the last visit were
// eased since; without both captains here nobody could fight or end it.
TEST_F(WarTest, AResumedWarIsFoughtAgainOrLapsesWithoutItsCaptains) {
  struct Case {
    const char* what;
    int challengerPerson;  // who plays the challenger, 0 nobody here
    bool dead;
    int threat;  // afterwards
  };
  const Case cases[] = {
      {"both captains here", 3, false, 20},
      {"the challenger is elsewhere", 0, false, 0},
      {"the challenger is dead", 3, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Rules(10, 20);
    if (c.challengerPerson == 0) players.pChar[3] = 23;
    players.pDead[3] = c.dead ? 1 : 0;
    ResumeWar();
    EXPECT_EQ(locations.mapThreat[kPlace], c.threat);
    EXPECT_EQ(CombatStatus(1) > 0, c.threat > 0);
    EXPECT_EQ(players.pAgenda[2], c.threat > 0 ? 1 : 0) << "each fighter goes for someone";
  }
}

// The challenge's chance number: doubled off screen, settled here and away from the user's
// side; divided by five for the ruler, the user's person and a fight between the two.
TEST_F(WarTest, ChallengeOddsAsTheLogShowsThem) {
  struct Case {
    const char* what;
    int ruler, threat, userChar, anger;
    double x2;
    int want;
  };
  const std::vector<Case> cases = {
      {"plain, the user on the Heroes", 40, 0, 60, 0, 500, 500},
      {"the ruler is one of them", 10, 0, 60, 0, 500, 100},
      {"settled during this visit", 40, -5, 60, 0, 500, 1000},
      {"off screen", 40, 0, 60, 0, 620, 1000},
      {"a fight between the two", 10, 0, 60, 3, 500, 20},
      {"neither on the user's side", 40, 0, 61, 0, 500, 1000},
  };
  roster.charTeam[60] = 1;
  roster.charTeam[61] = 0;
  roster.charTeam[40] = 1;
  for (const Case& c : cases) {
    players.no_plays = 3;
    players.pCostume[2] = 2;
    Put(2, 20, 2, 2, 400, 300, -1);
    players.pActive[3] = 1;  // absent: it only makes the draws one in three
    players.pX[1] = 350;
    players.pX[2] = c.x2;
    Rules(c.ruler, c.threat);
    gam.gamChar = c.userChar;
    players.pAnger[1] = c.anger == 3 ? 2 : 0;
    log_.clear();
    const std::string want = "Risking war with chance of " + std::to_string(c.want);
    bool seen = false;
    for (int k = 0; k < 60 && !seen; ++k) {
      promo.matchPromo = 0;
      TriggerStorylines(1);
      for (const auto& l : log_) seen = seen || l == want;
    }
    EXPECT_TRUE(seen) << c.what;
  }
}

TEST_F(WarTest, ChallengeStartsFromTheRulersSideAndNotFromCells) {
  players.no_plays = 3;
  Put(2, 20, 2, 2, 400, 300, -1);
  players.pActive[3] = 1;
  Rules(10);
  gam.gamChar = 10;
  players.matchPlayer = 1;
  players.pAnger[1] = 2;  // chance number 4: 1 in 6 per attempt
  int started = 0;
  for (int k = 0; k < 3000; ++k) {
    promo.matchPromo = 0;
    TriggerStorylines(2);
    if (promo.matchPromo != 0) {
      EXPECT_EQ(promo.matchPromo, 1001);
      EXPECT_EQ(promo.promoFoc, 1) << "the ruler's side speaks";
      ++started;
    }
  }
  // Person 2 draws person 1 one time in four (Rnd(1, 3)), then 1 in 6.
  EXPECT_NEAR(started, 3000 / 4 / 6, 35);

  fixtures.no_cells = kCells;
  MeasureCells();
  players.pX[1] = fixtures.cellX[1];
  players.pGround[1] = fixtures.cellY[1];
  players.pX[2] = fixtures.cellX[1] + 60;
  players.pGround[2] = fixtures.cellY[1];
  fixtures.cellLocked[1] = 100;
  for (int k = 0; k < 500; ++k) {
    promo.matchPromo = 0;
    TriggerStorylines(2);
    EXPECT_EQ(promo.matchPromo, 0);
  }
}

TEST_F(WarTest, TheUsersOwnPendingPromoStartsOnceTheSceneHasRun) {
  gam.gamChar = 11;
  players.matchPlayer = 2;
  roster.charPromo[11] = 215;
  scr.gotim = 5;
  TriggerStorylines(2);
  EXPECT_EQ(promo.matchPromo, 0);
  scr.gotim = 10;
  TriggerStorylines(2);
  EXPECT_EQ(promo.matchPromo, 215);
  EXPECT_EQ(roster.charPromo[11], 0);
}

}  // namespace
}  // namespace hallowmere_test

namespace hallowmere_test {
namespace {

// A team number outside 0-2 from a damaged roster counts as independent and indexes nothing.
TEST_F(WarTest, ADamagedTeamCountsAsIndependent) {
  roster.charTeam[20] = 7;
  DeclareWar(1, 3);
  EXPECT_EQ(teams.teamCaptain[0], 20);
  EXPECT_EQ(teams.teamRival[1], 0);
  JoinTeam(20, 9);
  EXPECT_EQ(roster.charTeam[20], 7) << "no such team to join";
  EXPECT_EQ(FindAlly(3, 0), 0);
}

}  // namespace
}  // namespace hallowmere_test
