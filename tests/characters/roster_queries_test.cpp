/*
 * Checks the roster functions against a city whose rows are set by hand, so an expected count, tie
 * or pick can be worked out from the few rows a test changes. The state is global: the fixture
 * rebuilds it before each test, and the tests write straight into the tables, call the functions
 * and compare what comes back. Random functions run repeatedly from a fixed seed and are judged by
 * rates or by sets of allowed results. The career tests reuse the same city with a fixed clock and
 * character 10 as the user's.
 */
#include "characters/roster_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/career.h"
#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "platform/clock.h"
#include "storylines/teams.h"
#include "test_support.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {

// Tables are indexed by an unsigned type, so a negative number would wrap to a huge index; pass 0
// or more.
std::size_t Row(int c) { return static_cast<std::size_t>(c); }

// A small, fully known city: everyone alive in location 1, powered (kind 1), male, no links;
// teams by `team` (default: Heroes on odd rows, Villains on even rows), every stat 70.
class RosterQueriesTest : public hallowmere_test::GameTest {
 protected:
  // A cast or tunnel left by an earlier test is wiped here, and the fixed seed makes the random
  // tests repeat their draws.
  void SetUp() override {
    GameTest::SetUp();
    SeedRandom(5);
    fightCasts = {};
    teams = {};
    tunnels = {};
    City([](int c) { return c % 2 ? 1 : 2; });
  }

  // Fills row 0 as well, although people count from 1. Each row is reset before its fields are
  // set, so a test can call this again halfway through to start the next case afresh.
  static void City(const std::function<int(int)>& team) {
    for (int c = 0; c <= no_chars; ++c) {
      const std::size_t i = Row(c);
      ResetCharacter(c);
      roster.charLocation[i] = 1;
      roster.charTeam[i] = team(c);
      roster.charTransform[i] = 1;
      roster.charGender[i] = 0;
      roster.charPartner[i] = roster.charLover[i] = roster.charFriend[i] = roster.charEnemy[i] = 0;
      for (int k = 1; k <= kStatCount; ++k) roster.charStat[i][Row(k)] = 70;
    }
  }

  // A tie has a direction: this reads the entry of row a towards b, and the tests check both
  // orders where both sides must agree.
  static double Rel(int a, int b) { return roster.charRelationship[Row(a)][Row(b)]; }
  static double Knows(int a, int b) { return roster.charKnowledge[Row(a)][Row(b)]; }
};

TEST_F(RosterQueriesTest, CountsAndBestCharactersFollowTheirFilters) {
  roster.charTransform[3] = -1;  // always super: not counted as powered
  roster.charTransform[5] = 0;
  roster.charLocation[7] = 0;
  roster.charStat[9][2] = 95;
  roster.charStat[11][2] = 95;  // a tie: the lower number wins
  // For stat 6, row 7 has 199 and row 13 has 190, yet both are ruled out, which leaves row 15 with
  // 180. Each higher value puts one filter to the test.
  roster.charStat[13][6] = 190;
  roster.charTransform[13] = 0;  // a powerless Hero's super stat does not count
  roster.charStat[15][6] = 180;
  roster.charStat[7][6] = 199;  // in the Afterlife
  roster.charTeam[17] = 0;
  roster.charStat[17][1] = 80;
  struct Case {
    const char* what;
    int got, expected;
  };
  // Rows 3, 5 and 13 are not at transform 1, hence no_chars - 3; row 7 still counts as powered
  // despite location 0. Only rows 5 and 13 are powerless, since -1 is not 0. Team 3 takes in
  // everyone when counting, while FindBestChar uses -1 for that.
  const Case cases[] = {
      {"powered, any team", CountCharacters(3, 1), no_chars - 2 - 1},
      {"powerless Heroes", CountCharacters(1, 0), 2},
      {"Villains in the Afterlife", CountCharacters(2, -1), 0},
      {"Heroes in the Afterlife", CountCharacters(1, -1), 1},
      {"an unknown activity", CountCharacters(3, 4), 0},
      {"best Power anywhere", FindBestChar(2, -1), 9},
      {"best super Power of the Heroes", FindBestChar(6, 1), 15},
      {"best Reputation of the independents", FindBestChar(1, 0), 17},
      {"no Villain independents", FindBestChar(3, 5), 0},
      {"no such stat", FindBestChar(9, -1), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(RosterQueriesTest, RelationshipCountsSkipTheAfterlifeAndOneself) {
  roster.charRelationship[2][1] = 1;
  roster.charRelationship[3][1] = 11;
  roster.charRelationship[4][1] = -1;
  roster.charRelationship[5][1] = 1;
  roster.charLocation[5] = 0;
  roster.charRelationship[1][1] = 1;
  // The match is by sign, not by exact level: row 2 at 1 and row 3 at 11 make two. Asking for sign
  // 0 gives 0, although plenty of rows are neutral.
  EXPECT_EQ(CountRelationships(1, 1), 2);
  EXPECT_EQ(CountRelationships(1, -1), 1);
  EXPECT_EQ(CountRelationships(1, 0), 0);
}

TEST_F(RosterQueriesTest, LinksBecomeTiesAndRemovalClearsTheNamedSide) {
  roster.charPartner[1] = 2;
  roster.charLover[1] = 3;
  roster.charFriend[1] = 4;
  roster.charEnemy[1] = 4;  // friend and enemy: the enemy is tested last
  // The links sit on row 1 alone, yet the ties must show in both directions, with knowledge of
  // each other set along with them.
  AssumeRelationships(1);
  EXPECT_EQ(Rel(1, 2), 1);
  EXPECT_EQ(Rel(3, 1), 11);
  EXPECT_EQ(Rel(1, 4), -1);
  EXPECT_EQ(Rel(4, 1), -1);
  EXPECT_EQ(Knows(2, 1), 1);

  roster.charFriend[4] = 9;  // 4's friend is someone else: still cleared
  roster.charPartner[2] = 1;
  // Row 6 has a tie but no link, so removal has to go through the relationship table and not just
  // follow the four link fields.
  roster.charRelationship[6][1] = 1;
  roster.charKnowledge[6][1] = 1;
  RemoveRelationships(1);
  for (int v : {2, 3, 4, 6}) {
    EXPECT_EQ(Rel(1, v), 0) << v;
    EXPECT_EQ(Rel(v, 1), 0) << v;
  }
  EXPECT_EQ(Knows(6, 1), 1) << "knowledge stays";
  EXPECT_EQ(roster.charFriend[4], 0);
  EXPECT_EQ(roster.charPartner[2], 0);
  EXPECT_EQ(roster.charPartner[1], 0);
  EXPECT_EQ(roster.charEnemy[1], 0);
}

// Rates over a large seeded sample: friends 1/32 within a team, lovers 1/160 between genders
// within a team, enemies 1/64 across teams.
TEST_F(RosterQueriesTest, SeededTiesComeAtTheirRates) {
  // Team follows c % 2, so gender must vary separately: rows 1, 3, 5, 7 get 0, 1, 0, 1 and rows 2,
  // 4, 6, 8 get 1, 0, 1, 0. Both genders then occur in each team, and all three groups below have
  // members.
  for (int c = 1; c <= no_chars; ++c) roster.charGender[Row(c)] = (c / 2) % 2;
  gam.gamChar = 100;
  constexpr int kRuns = 1500;
  int friends = 0, sameGender = 0, lovers = 0, mixed = 0, enemies = 0, rivals = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Clearing first makes each run a fresh draw; ties kept from earlier runs would push the rates
    // up.
    RemoveRelationships(1);
    GenerateRelationships(1);
    ASSERT_EQ(Rel(1, 1), 0) << "never one's own friend";
    ASSERT_EQ(Rel(100, 1), 0) << "the user's character is left alone";
    ASSERT_EQ(Rel(1, 100), 0);
    for (int v = 2; v <= no_chars; ++v) {
      // Character 100 can get no tie, so counting it would add 1500 chances that cannot hit and
      // lower the measured rate.
      if (v == 100) continue;
      const bool sameTeam = roster.charTeam[Row(v)] == roster.charTeam[1];
      const bool sameSex = roster.charGender[Row(v)] == roster.charGender[1];
      if (sameTeam && sameSex) {
        ++sameGender;
        friends += Rel(1, v) == 1;
      } else if (sameTeam) {
        ++mixed;
        lovers += Rel(1, v) == 11;
      } else {
        ++rivals;
        enemies += Rel(1, v) == -1;
      }
      if (Rel(1, v) != 0) {
        ASSERT_EQ(Rel(v, 1), Rel(1, v));
        ASSERT_EQ(Knows(1, v), 1);
        ASSERT_EQ(Knows(v, 1), 1);
      }
    }
  }
  struct Share {
    const char* what;
    int count, total;
    double expected;
  };
  for (const Share& s :
       {Share{"friends", friends, sameGender, 1.0 / 32}, Share{"lovers", lovers, mixed, 1.0 / 160},
        Share{"enemies", enemies, rivals, 1.0 / 64}}) {
    // The standard deviation of a share over `total` draws, so the tolerance of four of them
    // narrows as the sample grows.
    const double sd = std::sqrt(s.expected * (1 - s.expected) / s.total);
    EXPECT_NEAR(static_cast<double>(s.count) / s.total, s.expected, 4 * sd) << s.what;
  }
}

TEST_F(RosterQueriesTest, FindCharacterTakesTheHighestPerson) {
  players.no_plays = 4;
  // Person 2 keeps the default entry, 0, yet looking for character 0 must not report person 2: the
  // answer 0 stands for nobody.
  players.pChar = Players::Rows<int>();
  players.pChar[1] = 7;
  players.pChar[3] = 7;
  players.pChar[4] = 8;
  EXPECT_EQ(FindCharacter(7), 3);
  EXPECT_EQ(FindCharacter(8), 4);
  EXPECT_EQ(FindCharacter(9), 0);
  EXPECT_EQ(FindCharacter(0), 0);
}

TEST_F(RosterQueriesTest, IncludeHumanPicksByTheMultiplayerMode) {
  // Persons 1-4: the user (a Hero), a Hero, a Villain, a Hero.
  players.no_plays = 4;
  players.matchPlayer = 1;
  // Index 0 is padding, as persons count from 1. Characters 1, 3 and 5 are odd and so Heroes; 2 is
  // the Villain.
  const int chars[] = {0, 1, 3, 2, 5};
  for (int p = 1; p <= 4; ++p) players.pChar[Row(p)] = chars[p];
  players.pControl[1] = 1;
  struct Case {
    int mode;
    std::vector<int> humans;  // persons under human control besides the user
    std::set<int> allowed;
  };
  const Case cases[] = {
      {1, {}, {3}},         // versus: the first of the other side
      {2, {}, {2}},         // co-op: the first team-mate
      {1, {3}, {2, 3, 4}},  // versus, only team-mates left: the random start
      {3, {}, {2, 3, 4}},   // mystery
      {2, {2, 3, 4}, {0}},  // nobody left under computer control
  };
  for (const Case& c : cases) {
    opt.optMultiplayer = c.mode;
    // Control is set anew for persons 2 to 4, or the humans of the previous case would carry over.
    // Person 1 stays human throughout.
    for (int p = 2; p <= 4; ++p) players.pControl[Row(p)] = 0;
    for (int p : c.humans) players.pControl[Row(p)] = 1;
    for (int run = 0; run < 30; ++run) {
      const int got = IncludeHuman();
      // A set of one must be met exactly. A larger set marks a random pick, where 0 for nobody is
      // accepted too, and the repeats give a wrong person the chance to turn up.
      EXPECT_TRUE(c.allowed.count(got) == 1 || (c.allowed.size() > 1 && got == 0))
          << "mode " << c.mode << " gave " << got;
      EXPECT_NE(got, 1);
    }
  }
}

TEST_F(RosterQueriesTest, FightScenesCastByPopulationAndOnlyTheLiving) {
  roster.charDead[3] = 1;
  roster.charLocation[5] = 0;
  // The sizes per side match population / 25 rounded to the nearest: 35 gives 1.4 and so 1, 40
  // gives 1.6 and so 2, 85 gives 3.4 and so 3, 90 gives 3.6 and so 4.
  const struct {
    int population, size;
  } cases[] = {{25, 1}, {30, 1}, {35, 1}, {40, 2}, {60, 2}, {65, 3}, {85, 3}, {90, 4}, {100, 4}};
  for (const auto& c : cases) {
    opt.optPopulation = c.population;
    for (int run = 0; run < 20; ++run) {
      GenerateFightScene();
      // One set serves both sides, so a character cast once on each side is caught as well.
      std::set<int> cast;
      for (int side = 1; side <= 2; ++side) {
        ASSERT_EQ(teams.teamCastCount[Row(side)], c.size) << c.population;
        for (int k = 1; k <= c.size; ++k) {
          const int m = fightCasts.teamCast[Row(side)][Row(k)];
          ASSERT_TRUE(m >= 1 && m <= no_chars);
          EXPECT_TRUE(cast.insert(m).second) << m << " cast twice";
          const double team = roster.charTeam[Row(m)];
          EXPECT_TRUE(team == 0 || team == side) << m;
          EXPECT_NE(m, 3) << "the dead are not cast";
          EXPECT_NE(m, 5) << "the departed are not cast";
        }
      }
    }
  }
}

TEST_F(RosterQueriesTest, AFightSceneEndsWhenTooFewCanFight) {
  opt.optPopulation = 100;
  for (int c = 1; c <= no_chars; ++c) roster.charDead[Row(c)] = c != 4;  // one living Villain
  // Each side wants four at this population, but only row 4 is alive. Casting has to stop short
  // with sides of 0 and 1 instead of searching for ever.
  GenerateFightScene();
  EXPECT_EQ(teams.teamCastCount[1], 0);
  EXPECT_EQ(teams.teamCastCount[2], 1);
  EXPECT_EQ(fightCasts.teamCast[2][1], 4);
}

class CareerTest : public RosterQueriesTest {
 protected:
  void SetUp() override {
    RosterQueriesTest::SetUp();
    // A fatal failure here skips the test body, so no career starts on the real time.
    ASSERT_TRUE(platform::FixClock("2021-03-04 17:42"));
    gam.gamChar = 10;
  }
  // Runs even after a failed set-up, so the fixed time does not reach later tests.
  void TearDown() override { platform::UnfixClock(); }
};

TEST_F(CareerTest, TheUsersCharacterStartsFreshWithOnlyItsFourLinks) {
  const std::size_t g = 10;
  roster.charPartner[g] = 20;
  roster.charLover[g] = 21;
  roster.charFriend[g] = 22;
  roster.charEnemy[g] = 23;
  roster.charFriend[30] = 10;
  // Everyone starts with a tie to the user, so the ties that remain afterwards must come from the
  // four links.
  for (int v = 1; v <= no_chars; ++v) {
    roster.charRelationship[g][Row(v)] = roster.charRelationship[Row(v)][g] = 1;
    roster.charKnowledge[Row(v)][g] = 1;
    roster.charHistory[g][Row(v)] = roster.charHistory[Row(v)][g] = -2;
    roster.charPromo[Row(v)] = 215;
    roster.charTransformed[Row(v)] = 1;
  }
  // Three districts start under rulers who cannot stay: the user's own character, a dead one and a
  // powerless one.
  locations.mapBoss[4] = 10;
  locations.mapThreat[4] = 12;
  locations.mapBoss[5] = 7;
  roster.charDead[7] = 1;
  locations.mapBoss[6] = 9;
  roster.charTransform[9] = 0;
  gam.gamTutorial[2] = 3;
  tunnels.tunnelStock = 6;
  gam.gamBank = 5;

  GenerateCareer();

  EXPECT_EQ(gam.gamActive, 1);
  EXPECT_EQ(gam.gamBank, 100);
  // The date is the career's own start, not the clock's 4 March; only the hour and minute below
  // come from the clock.
  EXPECT_EQ(gam.gamMonth, 10);
  EXPECT_EQ(gam.gamWeek, 1);
  EXPECT_EQ(gam.gamDay, 1);
  EXPECT_EQ(gam.gamHours, 17);
  EXPECT_EQ(gam.gamMins, 42);
  EXPECT_EQ(tunnels.tunnelStock, 0);
  EXPECT_TRUE(roster.charHealth[g] >= 5000 && roster.charFuel[g] >= 5000);
  EXPECT_EQ(roster.charInjured[g], 0);
  EXPECT_EQ(roster.charFriend[30], 0) << "a friend link to the user is cleared";
  EXPECT_TRUE(roster.charLocation[g] >= 1 && roster.charLocation[g] <= 40);
  // Character 30 is absent: its friend link pointed at the user from the other side, so its tie
  // must drop to 0.
  const std::map<int, double> links = {{20, 1}, {21, 11}, {22, 1}, {23, -1}};
  for (int v = 1; v <= no_chars; ++v) {
    const std::size_t i = Row(v);
    const auto link = links.find(v);
    const double level = link == links.end() ? 0 : link->second;
    EXPECT_EQ(Rel(10, v), level) << v;
    EXPECT_EQ(Rel(v, 10), level) << v;
    EXPECT_EQ(Knows(v, 10), level != 0 ? 1 : 0) << v;
    EXPECT_EQ(roster.charHistory[g][i], 0);
    EXPECT_EQ(roster.charHistory[i][g], 0);
    EXPECT_EQ(roster.charPromo[i], 0);
    EXPECT_EQ(roster.charTransformed[i], 0);
  }
  for (int area = 1; area <= 40; ++area) {
    const int boss = ToWhole(locations.mapBoss[Row(area)]);
    EXPECT_NE(boss, 10) << area;
    EXPECT_NE(roster.charTransform[Row(boss)], 0) << area;
    EXPECT_FALSE(roster.charDead[Row(boss)] > 0) << area;
    EXPECT_EQ(locations.mapThreat[Row(area)], 0);
  }
  // The stored old boss must follow the replacement and not keep 10.
  EXPECT_EQ(locations.mapOldBoss[4], locations.mapBoss[4]);
}

// Powers are taken only while more than 120 characters hold them.
TEST_F(CareerTest, TheCareerThinsAnOverpoweredCityDownTo120) {
  const struct {
    int powered;
    bool shrinks;
  } cases[] = {{140, true}, {121, true}, {120, false}, {90, false}};
  for (const auto& c : cases) {
    City([](int v) { return v % 3; });  // a third each: independents, Heroes, Villains
    // Rows 1 to `powered` keep their powers. With 121 exactly one is lost, with 120 none, and 90
    // shows that powers are not handed out to reach 120.
    for (int v = c.powered + 1; v <= no_chars; ++v) roster.charTransform[Row(v)] = 0;
    GenerateCareer();
    const int after = CountCharacters(3, 1);
    if (c.shrinks) {
      EXPECT_EQ(after, 120) << c.powered;
    } else {
      EXPECT_EQ(after, c.powered) << c.powered;
    }
  }
}

// Nobody fit to rule (all powerless, all dead): the career start still ends, and no district is
// left to the user's character.
TEST_F(CareerTest, RulersAreFoundOrTheSearchEndsWhenNobodyFits) {
  const struct {
    std::function<void(int)> make;
    int onlyRuler;  // the one fit character, 0 none
  } cases[] = {
      {[](int v) { roster.charTransform[Row(v)] = 0; }, 0},
      {[](int v) { roster.charDead[Row(v)] = 1; }, 0},
      {[](int v) { roster.charTransform[Row(v)] = v == 33 ? 1 : 0; }, 33},
  };
  for (const auto& c : cases) {
    for (int v = 1; v <= no_chars; ++v) c.make(v);
    // Done after `make`, so the user's character is fit in each case, and the only fit one in the
    // first two. It must still be passed over.
    roster.charTransform[10] = 1;
    roster.charDead[10] = 0;
    for (int area = 1; area <= 40; ++area) locations.mapBoss[Row(area)] = 10;
    GenerateCareer();
    for (int area = 1; area <= 40; ++area) {
      const int boss = ToWhole(locations.mapBoss[Row(area)]);
      // With nobody fit, an unfit ruler is accepted as long as the number is a real character
      // other than 10.
      EXPECT_TRUE(boss >= 1 && boss <= no_chars && boss != 10) << area << " " << boss;
    }
    // One character may hold several districts: 33 ends up with all 40.
    if (c.onlyRuler > 0) {
      for (int area = 1; area <= 40; ++area) EXPECT_EQ(locations.mapBoss[Row(area)], 33);
    }
    City([](int v) { return v % 2 ? 1 : 2; });
  }
}

}  // namespace
