/*
 * Drives the war promos through whole ticks and checks both the talk and the war it starts. A
 * challenge is triggered between two persons, declares the war on its set-up tick, speaks two
 * pages and then sends the fighters off; a joiner's announcement takes one page after
 * JoinWarByChange has brought it into a running war. The topic pickers are also called directly,
 * with rulers, counts and territory written straight into the shared game state. Since that state
 * is global, tests that loop over cases either call SetUp again or overwrite the fields that
 * matter.
 */
#include "storylines/war_promos.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "conversations/promo_scripts.h"
#include "conversations/promo_scripts_war.h"
#include "story_fixture.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"

namespace hallowmere_test {
namespace {

// These are character numbers, which index the roster and the relationships. Persons on the floor
// are numbered separately: character 10 is person 1, so calls such as TriggerPromo(1, 3, ...) take
// persons while GetRelationship(kHero, kVillain, 2) takes characters.
constexpr int kHero = 10, kHeroMate = 11, kVillain = 20, kVillainMate = 21, kLoner = 30;

// Heroes 1 and 2 (the ruler's side), Villains 3 and 4, an independent 5 and a bystander 6.
class WarPromoTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    gam.gamChar = 60;  // the user is elsewhere
    Put(1, kHero, 1, 2, 400, 300, 1);
    Put(2, kHeroMate, 1, 2, 350, 320, 1);
    Put(3, kVillain, 2, 2, 600, 300, -1);
    Put(4, kVillainMate, 2, 2, 660, 280, -1);
    Put(5, kLoner, 0, 2, 500, 250, 1);
    Put(6, 40, 0, 1, 520, 350, 1);
    Rules(kHero);
    // Ruler and former ruler are the same, so the topics about having ruled before stay out until
    // a case sets them apart.
    locations.mapOldBoss[kPlace] = kHero;
    // Level stats keep the far stronger and far faster topics out; a case raises a single stat to
    // bring one in.
    for (int p = 1; p <= 6; ++p)
      for (int s = 2; s <= 4; ++s) players.pStat[Row(p)][Row(s)] = 50;
    for (int c : {kHero, kHeroMate, kVillain, kVillainMate, kLoner, 22, 40})
      roster.charName[Row(c)] = {"", "Civilian " + std::to_string(c), "Super" + std::to_string(c)};
  }
  static void Tick() { ManagePromos(); }
  // Ticks until `done` or the limit; the ticks taken.
  static int TickUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested before each tick, so one that already holds costs no tick and
    // returns 0. A condition that never comes true returns the limit, which an exact count then
    // catches.
    int t = 0;
    for (; t < limit && !done(); ++t) Tick();
    return t;
  }
  // The arguments put the Heroes first, but the array is indexed by team number: 0 independents, 1
  // Heroes, 2 Villains.
  static void Counts(int heroes, int villains, int loners = 0) {
    teams.teamCount = {loners, heroes, villains};
  }
  static void Territory(int loners, int heroes, int villains) {
    teams.teamTerritory = {loners, heroes, villains};
  }
  // How often each thread comes up in many picks.
  static std::map<int, double> Shares(const std::function<int()>& pick) {
    // With 4000 picks the standard deviation of a share is at most about 0.008 (at a true share of
    // one half), so a tolerance of 0.03 leaves more than three deviations on either side.
    constexpr int kPicks = 4000;
    std::map<int, double> shares;
    for (int k = 0; k < kPicks; ++k) shares[pick()] += 1.0 / kPicks;
    return shares;
  }
};

TEST_F(WarPromoTest, TheChallengeDeclaresOnItsFirstSetUpTickTradesTwoPagesAndSetsTheFightOff) {
  struct Case {
    int id, firstSpeaker, secondSpeaker;
  };
  // Both promos are triggered with the same two persons in the same order; only who opens the talk
  // differs. The ruler's side is person 1 either way, so the threat must be the Villain in both.
  for (const Case& c : {Case{kPromoChallenge, 1, 3}, Case{kPromoChallengeAnswered, 3, 1}}) {
    SCOPED_TRACE(c.id);
    SetUp();
    TriggerPromo(1, 3, c.id);
    EXPECT_EQ(TickUntil([] { return promo.promoTim == 0; }, 50), 10);
    EXPECT_EQ(locations.mapThreat[kPlace], kVillain) << "declared on the set-up tick";
    EXPECT_EQ(GetRelationship(kHeroMate, kVillainMate, 2), kAtWar);
    EXPECT_EQ(promo.promoFoc, 1) << "the defender holds the eyes through the first lead-in";
    // The captains stand at 400 and 600, so their middle is 500; the bystander at 520 is right of
    // it and leaves by the right edge.
    EXPECT_EQ(players.pTX[6], arena.arenaWidth + 200) << "the bystander leaves the floor";
    for (int speaker : {c.firstSpeaker, c.secondSpeaker}) {
      TickUntil([] { return promo.promoTim == 1; }, 200);
      EXPECT_EQ(promo.promoFoc, speaker);
      EXPECT_EQ(players.pEyes[Row(speaker)], 1) << "challenges are spoken in anger";
      const int listener = speaker == 1 ? kVillain : kHero;
      EXPECT_NE((promo.promoLineA + promo.promoLineB).find("Super" + std::to_string(listener)),
                std::string::npos)
          << "the listener is named: " << promo.promoLineA << " / " << promo.promoLineB;
      // A brace left in a line would be a placeholder that was not filled in.
      EXPECT_EQ(promo.promoLineA.find('{'), std::string::npos) << promo.promoLineA;
      EXPECT_EQ(promo.promoLineB.find('{'), std::string::npos) << promo.promoLineB;
      // Steps off promoTim 1; otherwise the next wait would end at once, still on this speaker's
      // page.
      Tick();
    }
    TickUntil([] { return promo.matchPromo == 0; }, 250);
    EXPECT_EQ(promo.promoPage, 3);
    for (int fighter : {1, 2, 3, 4}) EXPECT_EQ(players.pAgenda[Row(fighter)], 1) << fighter;
    EXPECT_EQ(locations.mapThreat[kPlace], kVillain) << "the war goes on after the talk";
  }
}

TEST_F(WarPromoTest, AnUnskippedChallengeLastsItsTwoPagesAndTheirLeadIns) {
  TriggerPromo(1, 3, kPromoChallenge);
  EXPECT_EQ(TickUntil([] { return promo.matchPromo == 0; }, 400), 233);
}

TEST_F(WarPromoTest, AChallengeCutOffBeforeItsSetUpTickDeclaresNothing) {
  TriggerPromo(1, 3, kPromoChallenge);
  // Five ticks stop short of the set-up tick, which comes on the tenth.
  for (int t = 0; t < 5; ++t) Tick();
  TriggerPromo(2, 4, 1042);  // another promo takes over
  // Long enough to pass the moment when the first challenge would have declared.
  for (int t = 0; t < 20; ++t) Tick();
  EXPECT_EQ(locations.mapThreat[kPlace], 0);
  EXPECT_EQ(GetRelationship(kHero, kVillain, 2), 0);
}

TEST_F(WarPromoTest, TheIntroPickerSettlesTheCertainTopics) {
  struct Case {
    const char* what;
    int speaker, listener, ruler, oldRuler;
    std::array<int, 3> territory;  // independents, Heroes, Villains
    int thread;
  };
  // The city has 33 districts, so 32 means all but one and 33 means all. The threads here are
  // negative when a Villain speaks, or an independent speaks to a Hero, and positive otherwise.
  const Case cases[] = {
      {"the listener rules", 3, 1, kHero, kHero, {0, 5, 5}, -21},
      {"the speaker rules", 1, 3, kHero, kHero, {0, 5, 5}, 11},
      {"the speaker ruled before", 1, 3, kHeroMate, kHero, {0, 5, 5}, 16},
      {"the listener ruled before", 1, 3, kHero, kVillain, {0, 5, 5}, 26},
      {"an independent to a Hero", 5, 1, kHeroMate, kHeroMate, {5, 5, 5}, -101},
      {"an independent to a Villain", 5, 3, kHeroMate, kHeroMate, {5, 5, 5}, 101},
      {"a Hero to an independent", 1, 5, kHeroMate, kHeroMate, {0, 5, 5}, 111},
      {"an independent's only district", 5, 1, kLoner, kLoner, {1, 5, 5}, -83},
      {"an independent's last stand", 5, 1, kLoner, kLoner, {1, 32, 0}, -86},
      {"the listener's last district", 3, 1, kHero, kHero, {0, 1, 9}, -84},
      {"all but this one", 3, 1, kHero, kHero, {0, 1, 32}, -85},
      {"the speaker's side holds all", 1, 3, kHero, kHero, {0, 33, 0}, 87},
      {"the listener's side holds all", 3, 1, kHero, kHero, {0, 33, 0}, -88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules(c.ruler);
    locations.mapOldBoss[kPlace] = c.oldRuler;
    teams.teamTerritory = c.territory;
    Counts(0, 0);  // no count topic and no ally can come up
    // Repeating the pick shows that the topic is certain and not just likely: one stray draw in 50
    // fails the case.
    for (int k = 0; k < 50; ++k) ASSERT_EQ(GetIntroContext(c.speaker, c.listener), c.thread);
  }
  EXPECT_TRUE(Logged("Returning promoThread=-88"));
  EXPECT_TRUE(Logged("Territory = 0 vs 33"));
}

TEST_F(WarPromoTest, TheIntroPickersChancesComeUpAsOftenAsTheyShould) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int speaker, listener, thread;
    double share;
  };
  // Shares are absolute, over all picks. A product such as 0.25 * 0.75 = 0.1875 is a topic drawn
  // one time in four that keeps its place three times in four.
  const Case cases[] = {
      {"one on each side", [] { Counts(1, 1); }, 1, 3, 31, 0.25},
      {"the speaker's side is bigger", [] { Counts(3, 1); }, 1, 3, 41, 0.25 * 0.75},
      {"the speaker's side is smaller", [] { Counts(1, 3); }, 1, 3, 51, 0.25 * 0.75},
      {"the speaker's ally, two on its side", [] { Counts(2, 0); }, 1, 3, 46, 0.5},
      {"the speaker's ally, three a side", [] { Counts(3, 3); }, 1, 3, 46, 0.25},
      {"the listener's ally, two on its side", [] { Counts(0, 2); }, 1, 3, 56, 0.375},
      {"the listener's ally, three a side", [] { Counts(3, 3); }, 1, 3, 56, 0.25},
      {"a won fight, recognised", [] { roster.charHistory[kHero][kVillain] = 2; }, 1, 3, 91, 0.25},
      {"a won fight in the other identity", [] { roster.charHistory[kHero][kVillain] = 1; }, 1, 3,
       91, 0},
      {"a lost fight, the secret known",
       [] {
         roster.charHistory[kHero][kVillain] = -1;
         roster.charKnowledge[kHero][kVillain] = 1;
         roster.charTransform[kVillain] = 0;
       },
       1, 3, 96, 0.25},
      {"a god to a mortal", [] { players.pCostume[3] = 1; }, 1, 3, 71, 0.25},
      {"the secret known, unmasked",
       [] {
         roster.charKnowledge[kHero][kVillain] = 1;
         roster.charTransform[kVillain] = 1;
       },
       1, 3, 74, 0.25},
      {"far stronger", [] { players.pStat[1][2] = 70; }, 1, 3, 62, 1.0 / 11},
      {"far faster", [] { players.pStat[1][4] = 61; }, 1, 3, 64, 1.0 / 11},
      {"most of the city", [] { Territory(0, 17, 16); }, 1, 3, 81, 1.0 / 6},
      {"less of the city", [] { Territory(0, 16, 17); }, 1, 3, 82, 1.0 / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The level base must come before the case's own set-up, which would otherwise be overwritten.
    Counts(0, 0);
    Territory(0, 5, 5);
    c.setUp();
    const std::map<int, double> shares =
        Shares([&] { return GetIntroContext(c.speaker, c.listener); });
    // A thread that was never picked has no entry, which counts as a share of 0; the case of the
    // other identity expects just that.
    const auto found = shares.find(c.thread);
    EXPECT_NEAR(found == shares.end() ? 0 : found->second, c.share, 0.03);
  }
}

TEST_F(WarPromoTest, AnAllyTopicCastsTheAllyAsTheThirdParty) {
  TriggerPromo(1, 3, kPromoChallenge);
  Counts(2, 0);
  int thread = 0;
  // The loop stops right on the pick that gave 46, because a further pick would recast the third
  // party. At one chance in two, 200 picks are ample.
  for (int k = 0; k < 200 && thread != 46; ++k) thread = GetIntroContext(1, 3);
  ASSERT_EQ(thread, 46);
  EXPECT_EQ(promo.promoVariable, 2);
  EXPECT_EQ(promo.promoActor[kSubject], 2);
  EXPECT_EQ(promo.promoChar[kSubject], kHeroMate);
  Counts(0, 0);
  GetIntroContext(3, 1);
  EXPECT_EQ(promo.promoVariable, 0) << "each pick starts afresh";
}

TEST_F(WarPromoTest, TheLinesNameTheSidesSharesAndTheAlly) {
  struct Case {
    int thread;
    std::function<void()> setUp;
    const char* says;
  };
  // Percentages are of the whole city and are rounded: 17 of 33 is 51.5, said as 52%, and 1 of 33
  // is 3%, although only 17 districts are held in that case.
  const Case cases[] = {
      {81, [] { Territory(0, 17, 16); }, "52%"},
      {81, [] { Territory(0, 1, 16); }, "3%"},
      {41, [] { Counts(3, 1); }, "We are 3 and you are 1, Super20."},
      {-46,
       [] {
         AddActor(kSubject, 2);
         roster.charGender[kHeroMate] = 1;
       },
       "set her on you"},
      {-11, [] {}, "The " /* the district's name opens the line with a capital */},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    SetUp();
    TriggerPromo(1, 3, kPromoChallenge);
    TickUntil([] { return promo.promoTim == 1; }, 20);  // declared, counted, the thread picked
    // Changes the state only after the set-up tick, which counts the sides and picks a thread
    // itself and would undo these values. The next tick then words the lines from the forced
    // thread.
    c.setUp();
    promo.promoThread = c.thread;
    Tick();
    // The two lines are joined with a space so that a phrase broken across them is still found.
    const std::string said = promo.promoLineA + " " + promo.promoLineB;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

TEST_F(WarPromoTest, TheJoinPickerWeighsTheSidesAndTheTerritory) {
  struct Case {
    const char* what;
    int joiner, ruler;
    std::array<int, 3> counts, territory;
    int thread;
  };
  // Counts of 3 to 1 are neither level nor one ahead, which leaves the count topics out where the
  // territory is under test. An independent ruler likewise leaves out the topic of keeping the
  // district.
  const Case cases[] = {
      {"nothing applies", 2, kLoner, {0, 3, 1}, {1, 5, 5}, 1},
      {"level sides", 2, kLoner, {0, 2, 2}, {1, 5, 5}, 11},
      {"one ahead", 4, kLoner, {0, 2, 3}, {1, 5, 5}, -12},
      {"the joiner's last district", 4, kVillain, {0, 3, 1}, {0, 5, 1}, -83},
      {"the rival's last district", 2, kVillain, {0, 3, 1}, {0, 5, 1}, 84},
      {"all but this one", 2, kVillain, {0, 3, 1}, {0, 32, 1}, 85},
      {"the rival holds every other", 4, kVillain, {0, 3, 1}, {0, 32, 1}, -86},
      {"the joiner's side holds all", 2, kHero, {0, 3, 1}, {0, 33, 0}, 87},
      {"the rival's side holds all", 4, kHero, {0, 3, 1}, {0, 33, 0}, -88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules(c.ruler);
    // No war is declared in this test, so the rivals are paired by hand: 1 against 2 and 2 against
    // 1.
    teams.teamRival = {0, 2, 1};
    teams.teamCount = c.counts;
    teams.teamTerritory = c.territory;
    for (int k = 0; k < 50; ++k) ASSERT_EQ(GetJoinContext(c.joiner), c.thread);
  }
  // The ruler's side speaks of keeping the district half the time.
  Rules(kHero);
  // These are the values of the case where nothing applies, so the ruler's topic has only the
  // plain thread to share the picks with.
  teams.teamCount = {0, 3, 1};
  teams.teamTerritory = {1, 5, 5};
  const auto shares = Shares([] { return GetJoinContext(2); });
  EXPECT_NEAR(shares.at(81), 0.5, 0.03);
}

// A Villain with powers walks about as a civilian while the Heroes' war runs, then changes.
class JoinTest : public WarPromoTest {
 protected:
  void SetUp() override {
    WarPromoTest::SetUp();
    Put(7, 22, 2, 1, 800, 300, -1);
    roster.charTransform[22] = 1;
    // War has to be declared while person 7 is still in the civilian identity. Changed beforehand,
    // it would be drawn in at once and have nothing left to join.
    DeclareWar(1, 3);
    ASSERT_EQ(GetRelationship(22, kHero, 2), 0) << "an unknown civilian stays out";
    players.pCostume[7] = 2;
  }
};

TEST_F(JoinTest, AJoinerAnnouncesItselfToAnEnemyOrAnAllyAndBefriendsTheAlly) {
  bool toEnemy = false, toAlly = false;
  // Which announcement comes is random, so seeds are tried until both kinds have been seen. The
  // seed is set after SetUp, just before the draw it governs.
  for (std::uint64_t seed = 1; seed < 40 && !(toEnemy && toAlly); ++seed) {
    SetUp();
    SeedRandom(seed);
    JoinWarByChange(7);
    ASSERT_EQ(GetRelationship(22, kHero, 2), kAtWar);
    ASSERT_GT(CombatStatus(7), 0);
    ASSERT_EQ(promo.promoActor[kSpeaker], 7);
    const int id = promo.matchPromo, other = promo.promoActor[kAddressee];
    ASSERT_TRUE(id == kPromoJoinEnemy || id == kPromoJoinAlly) << id;
    // From 800, person 1 at 400 is nearer than person 2 at 350, and person 4 at 660 is nearer than
    // person 3 at 600.
    EXPECT_EQ(other, id == kPromoJoinEnemy ? 1 : 4) << "the nearest enemy, or the nearest ally";
    (id == kPromoJoinEnemy ? toEnemy : toAlly) = true;
    EXPECT_EQ(TickUntil([] { return promo.matchPromo == 0; }, 300), 122);
    EXPECT_EQ(players.pAgenda[7], 1);
    EXPECT_EQ(players.pFoc[7], other) << "the joiner walks up to whom it spoke to";
    // Only the announcement to an ally makes a friend; one made to an enemy leaves the joiner's
    // tie with that Villain no better than neutral.
    EXPECT_EQ(GetRelationship(22, kVillainMate, 2) > 0, id == kPromoJoinAlly);
  }
  EXPECT_TRUE(toEnemy);
  EXPECT_TRUE(toAlly);
}

TEST_F(JoinTest, TheUserStandsInForAnEnemyOrAllyOfTheUsersTeam) {
  struct Case {
    int userTeam, promo;  // the user's team, and the announcement that then goes to the user
  };
  for (const Case& c : {Case{1, kPromoJoinEnemy}, Case{2, kPromoJoinAlly}}) {
    SCOPED_TRACE(c.userTeam);
    int id = 0;
    for (std::uint64_t seed = 1; seed < 40 && id != c.promo; ++seed) {
      SetUp();
      SeedRandom(seed);
      // At 100 the user's person is 700 from the joiner, farther than the fighters on either side,
      // so distance alone would never choose it.
      Put(5, kLoner, c.userTeam, 2, 100, 250, 1);  // far from the joiner
      gam.gamChar = kLoner;
      players.matchPlayer = 5;
      JoinWarByChange(7);
      id = promo.matchPromo;
    }
    ASSERT_EQ(id, c.promo);
    EXPECT_EQ(promo.promoActor[kAddressee], 5) << "the user's person, not the nearest";
  }
}

TEST_F(JoinTest, NobodyJoinsOrSpeaksWhenTheRulesSayNo) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    bool joins;
  };
  // Joining and speaking are separate: the last two cases still enter the war but stay silent,
  // while the others do neither.
  const Case cases[] = {
      {"still a civilian", [] { players.pCostume[7] = 1; }, false},
      {"mind-controlled", [] { players.pController[7] = 1; }, false},
      {"no war here", [] { locations.mapThreat[kPlace] = 0; }, false},
      {"a side outside the war", [] { roster.charTeam[22] = 0; }, false},
      {"the user's own person", [] { players.matchPlayer = 7; }, true},
      {"another promo runs", [] { TriggerPromo(5, 6, 1042); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.setUp();
    // Compared with what ran before and not with 0, since in the last case the promo already under
    // way must be left in place.
    const int running = promo.matchPromo;
    JoinWarByChange(7);
    EXPECT_EQ(GetRelationship(22, kHero, 2) == kAtWar, c.joins);
    EXPECT_EQ(promo.matchPromo, running) << "no announcement";
  }
}

}  // namespace
}  // namespace hallowmere_test
