/*
 * Plays the conversations of a district war from trigger to end in one fixed scene of five people,
 * then checks what they changed in the global state: teams, rulers, relationships, health and the
 * way out. Run() starts a promo, fills in its details before the first tick, answers its question
 * if one comes, and gathers the lines shown. The tests of the two pickers skip the talk and ask
 * directly which thread a given outcome leads to. Since the conversations alter shared state,
 * SetUp() is called again between cases to restore the scene.
 */
#include "storylines/war_dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "control/control_state.h"
#include "conversations/promo_scripts.h"
#include "conversations/promo_test_support.h"
#include "core/options.h"
#include "story_fixture.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"

namespace hallowmere_test {
namespace {

// These are character numbers, which index the roster and the relationships, while promos and the
// players arrays use the person numbers 1 to 5. Person 3 is character 20, so a promo spoken by 3
// changes roster.charTeam[20].
constexpr int kUser = 10, kMate = 11, kVillain = 20, kVillainMate = 21, kLoner = 30;

// The user (a Hero, person 1) and a team-mate rule the district; two Villains (3, 4) challenge
// it; an independent (5) stands by.
class WarDialogueTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The awakening test reads its topics from this log, so lines left by an earlier case must not
    // remain in it.
    log_.clear();
    gam.gamChar = kUser;
    players.matchPlayer = 1;
    Put(1, kUser, 1, 2, 400, 300, 1);
    players.pControl[1] = 1;
    Put(2, kMate, 1, 2, 350, 320, 1);
    Put(3, kVillain, 2, 2, 600, 300, -1);
    Put(4, kVillainMate, 2, 2, 660, 280, -1);
    Put(5, kLoner, 0, 2, 500, 250, 1);
    Rules(kUser, kVillain);
    locations.mapOldBoss[kPlace] = kUser;
    // Both arrays are indexed by team: independents 0, Heroes 1, Villains 2. The counts match the
    // people placed above, and the territories add up to 33 districts, with neither side close to
    // losing its last one.
    teams.teamCount = {1, 2, 2};
    teams.teamTerritory = {3, 15, 15};
    for (int p = 1; p <= 5; ++p)
      for (int s = 2; s <= 4; ++s) players.pStat[Row(p)][Row(s)] = 50;
    for (int c : {kUser, kMate, kVillain, kVillainMate, kLoner})
      roster.charName[Row(c)] = {"", "Civilian " + std::to_string(c), "Super" + std::to_string(c)};
  }
  // Clicks and the exit press are cleared after the promos have run, so an input set before a tick
  // lasts for that tick alone and cannot also act on the next page.
  static void Tick() {
    ManagePromos();
    ctl.cClick = 0;
    ctl.cExit = 0;
  }
  // Starts the promo from speaker to addressee (third party `third`, thread `thread`) and runs
  // it to its end, answering 1 or 2 once answers count. The lines shown, in order.
  // A door stored as the exit step stores it is `door`.
  std::vector<std::string> Run(int id, int speaker, int addressee, int third = 0, int thread = 0,
                               int answer = 1, int door = 0) {
    // The trigger has to come first, because the third person, the thread and the door are then
    // written onto the promo it started, before any tick uses them. A thread of 0 leaves the one
    // the trigger set.
    TriggerPromo(speaker, addressee, id);
    if (third > 0) AddActor(kSubject, third);
    if (thread != 0) promo.promoThread = thread;
    promo.promoVariable = door;
    asked_ = false;
    std::vector<std::string> shown;
    for (int t = 0; t < 1500 && promo.matchPromo > 0; ++t) {
      if (promo_test::AnswerIfAsked(answer)) {
        asked_ = true;
        // The two options are copied while the question is open, so that they can still be checked
        // after the promo has ended.
        options_ = {promo.optionA, promo.optionB};
      }
      Tick();
      for (const std::string* line : {&promo.promoLineA, &promo.promoLineB})
        if (!line->empty() && (shown.empty() || shown.back() != *line)) shown.push_back(*line);
    }
    // Tells a promo that finished from one that was stopped by the limit of 1500 ticks.
    ended_ = promo.matchPromo == 0;
    return shown;
  }
  static bool Says(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  bool asked_ = false, ended_ = false;
  std::vector<std::string> options_;
};

TEST_F(WarDialogueTest, EveryConversationRunsToItsEndOnEachAnswer) {
  struct Case {
    int id, speaker, addressee, third, thread;
    bool asks;
  };
  const Case cases[] = {
      {1004, 3, 1, 0, 0, false},  {1005, 3, 4, 0, 0, false},  {1006, 3, 4, 0, 0, false},
      {1010, 3, 1, 0, -1, false}, {1010, 3, 1, 0, 62, false}, {1010, 3, 0, 0, 75, false},
      {1011, 1, 3, 0, 11, false}, {1011, 1, 3, 0, 74, false}, {1011, 1, 3, 0, -96, false},
      {1012, 3, 1, 4, 0, false},  {1013, 1, 3, 4, 0, false},  {1014, 1, 3, 4, 0, false},
      {1015, 1, 3, 2, 0, false},  {1016, 3, 1, 0, 0, true},   {1017, 3, 1, 0, 0, true},
      {1020, 1, 3, 0, 0, false},  {1021, 3, 1, 0, 0, false},  {1022, 1, 3, 0, 0, false},
      {1023, 1, 2, 0, 0, false},  {1024, 2, 1, 0, 0, false},  {1025, 2, 1, 0, 0, true},
      {1030, 2, 1, 0, 0, false},  {1031, 2, 1, 0, 0, false},  {1032, 2, 1, 0, 0, false},
      {1033, 2, 1, 0, 0, false},  {1034, 3, 1, 0, 0, false},  {1035, 3, 1, 0, 0, false},
      {1036, 3, 1, 0, 0, false},  {1040, 3, 1, 0, 0, true},   {1041, 2, 1, 0, 0, true},
      {1042, 3, 1, 0, 0, false},  {1043, 3, 1, 0, 0, false},  {1050, 3, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    // A conversation with a question is run twice, once for each answer; the others run once, and
    // their answer of 1 is never used.
    for (int answer : c.asks ? std::vector<int>{1, 2} : std::vector<int>{1}) {
      SCOPED_TRACE(std::to_string(c.id) + " thread " + std::to_string(c.thread) + " answer " +
                   std::to_string(answer));
      SetUp();
      roster.charPromoVariable[Row(CharacterOfPerson(c.speaker))] = kPlace;
      const std::vector<std::string> lines =
          Run(c.id, c.speaker, c.addressee, c.third, c.thread, answer);
      EXPECT_TRUE(ended_) << "still running at page " << promo.promoPage;
      EXPECT_EQ(asked_, c.asks);
      EXPECT_FALSE(lines.empty()) << "nothing was said";
      for (const std::string& line : lines) EXPECT_EQ(line.find('{'), std::string::npos) << line;
      // options_ is not cleared between runs, so it is looked at only where a question was due,
      // after asked_ has confirmed that one came up in this run.
      if (c.asks) {
        ASSERT_EQ(options_.size(), 2u);
        EXPECT_FALSE(options_[0].empty());
        EXPECT_FALSE(options_[1].empty());
      }
    }
  }
}

TEST_F(WarDialogueTest, ADefectorChangesSidesHandsOverItsRuleAndTheWarResumes) {
  Rules(kVillain, kUser);  // the defector rules; the user's side challenges
  const std::vector<std::string> lines = Run(1005, 3, 4);
  EXPECT_EQ(roster.charTeam[kVillain], 1) << "a Villain defects to the Heroes";
  EXPECT_EQ(locations.mapBoss[kPlace], kVillainMate) << "the ally it addresses takes the rule";
  EXPECT_EQ(GetRelationship(kVillain, kVillainMate, 2), kEnemy);
  EXPECT_TRUE(Says(lines, "injustice")) << "a new hero's words";
  EXPECT_TRUE(Says(lines, "nice people finish last"));

  // The first run moved the Villain to another team and gave away its rule, so the deserter needs
  // the original scene, where it is a Villain again. Deserting leads to team 0 and not to the
  // other side.
  SetUp();
  Run(1006, 3, 4);
  EXPECT_EQ(roster.charTeam[kVillain], 0);
  EXPECT_EQ(players.pActive[3], 1) << "the deserter leaves the scene";
  EXPECT_EQ(GetRelationship(kVillain, kVillainMate, 2), kEnemy);
}

TEST_F(WarDialogueTest, JoinOrDieAndTheMercyQuestionBothWays) {
  // Beaten by a Villain, the user joins the Villains or stays beaten.
  Run(1016, 3, 1, 0, 0, 1);
  EXPECT_EQ(players.pDead[1], 0);
  EXPECT_EQ(players.pActive[1], 100);
  EXPECT_GE(players.pHealth[1], 2500);
  EXPECT_EQ(roster.charTeam[kUser], 2);
  SetUp();
  // Health starts at 0 so that the refusal is tested on a user who is really beaten. In these
  // checks a pActive of 100 means staying in the scene and 1 means leaving it.
  players.pHealth[1] = 0;
  Run(1016, 3, 1, 0, 0, 2);
  EXPECT_EQ(players.pDead[1], 1) << "refused: the user stays beaten and leaving";
  EXPECT_EQ(players.pActive[1], 1);
  EXPECT_EQ(roster.charTeam[kUser], 1);

  // A Villain beaten by the user begs; taken in, it joins the Heroes as the user's partner.
  SetUp();
  Run(1017, 3, 1, 0, 0, 1);
  EXPECT_EQ(players.pDead[3], 0);
  EXPECT_EQ(players.pActive[3], 100);
  EXPECT_EQ(roster.charTeam[kVillain], 1);
  // Mercy does more than change the team: the beaten Villain, character 20, becomes the partner of
  // character 10.
  EXPECT_EQ(roster.charPartner[kUser], kVillain);
  SetUp();
  Run(1017, 3, 1, 0, 0, 2);
  EXPECT_EQ(players.pDead[3], 1) << "refused: it dies";
  EXPECT_EQ(roster.charTeam[kVillain], 2);
}

TEST_F(WarDialogueTest, LeavingAWarThroughTheDoorOrStaying) {
  constexpr int kDoor = 7;
  struct Case {
    int id, confronter, answer;
    int ruler, threat, go;
  };
  // The door travels in the promo's variable and reaches scr.go only if the user leaves. With door
  // 7, answer 2 ends with go at 7, the Villain as ruler and no threat; answer 1 leaves ruler and
  // threat as they were and go at 0.
  const Case cases[] = {
      {1040, 3, 1, kUser, kVillain, 0},  // stays: the door is cleared, the two fight on
      {1040, 3, 2, kVillain, 0, kDoor},  // leaves: the foe takes the district
      {1041, 2, 1, kUser, kVillain, 0},  // stays with the team-mate
      {1041, 2, 2, kVillain, 0, kDoor},  // the user's side rules: the challenger takes it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " answer " + std::to_string(c.answer));
    SetUp();
    scr.go = 0;
    Run(c.id, c.confronter, 1, 0, 0, c.answer, kDoor);
    EXPECT_EQ(ToWhole(locations.mapBoss[kPlace]), c.ruler);
    EXPECT_EQ(ToWhole(locations.mapThreat[kPlace]), c.threat);
    EXPECT_EQ(scr.go, c.go);
    if (c.id == 1040 && c.answer == 1) {
      EXPECT_EQ(players.pAnger[3], 1) << "the two fight on";
    }
    if (c.id == 1040 && c.answer == 2) {
      EXPECT_EQ(GetRelationship(kVillain, kUser, 2), kGrudge);
    }
    // Leaving costs the user the goodwill of whoever confronted them: the foe of 1040 bears a
    // grudge, while the abandoned team-mate of 1041 becomes an enemy.
    if (c.id == 1041 && c.answer == 2) {
      EXPECT_EQ(GetRelationship(kMate, kUser, 2), kEnemy);
    }
  }
}

TEST_F(WarDialogueTest, TheAwakeningSpeaksThePagesThatConcernTheAwakened) {
  struct Case {
    const char* who;
    bool user;
    int power, flight;
    std::vector<int> topics;
  };
  // Topics 1, 12 and 14 are spoken to anyone here. Being the user adds 3 and 7, and having a power
  // and flight adds 4 and 5 to those.
  const Case cases[] = {
      {"a computer person", false, 3, 2, {1, 12, 14}},
      {"the user, powerless and flightless", true, 0, 0, {1, 3, 7, 12, 14}},
      {"the user with a power and flight", true, 3, 1, {1, 3, 4, 5, 7, 12, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    SetUp();
    const int awakened = c.user ? 1 : 5;
    const int ch = CharacterOfPerson(awakened);
    // SetUp() gives person 1 to the user, so the row about a computer person has to take that
    // control away.
    players.pControl[1] = c.user ? 1 : 0;
    roster.charTrigger[Row(ch)] = c.power;
    roster.charFlight[Row(ch)] = c.flight;
    roster.charTransformed[Row(ch)] = 0;
    // Health begins far below the 5000 expected at the end, so the awakening itself must have
    // raised it.
    players.pHealth[Row(awakened)] = 100;
    Run(1050, 3, awakened);
    std::vector<int> topics;
    for (const std::string& l : log_) {
      const auto at = l.find("Promo 1050 page ");
      const auto topic = l.find("(topic ");
      // The text "(topic " is seven characters long, so the number begins at topic + 7, and stoi
      // stops at the first character that is not a digit: "(topic 12)" gives 12.
      if (at != std::string::npos && topic != std::string::npos)
        topics.push_back(std::stoi(l.substr(topic + 7)));
    }
    EXPECT_EQ(topics, c.topics);
    EXPECT_TRUE(ended_);
    EXPECT_GE(players.pHealth[Row(awakened)], 5000);
    EXPECT_EQ(roster.charTransformed[Row(ch)], 1);
    EXPECT_EQ(GetRelationship(ch, kVillain, 2), kEnemy) << "a foe who woke it up";
  }
  // Awakened on the attacker's side: friends, and partners where each has none.
  SetUp();
  roster.charTeam[kLoner] = 2;
  TriggerPromo(3, 5, 1050);
  // The addressee's team on the promo has to be set between the trigger and the first tick. Run()
  // offers no place for that, so the promo is started and ticked by hand here.
  promo.promoTeam[kAddressee] = 2;
  for (int t = 0; t < 1500 && promo.matchPromo > 0; ++t) Tick();
  EXPECT_EQ(roster.charPartner[kVillain], kLoner);
  EXPECT_EQ(roster.charPartner[kLoner], kVillain);
}

TEST_F(WarDialogueTest, AFarewellOfLostPowersTakesThemAndTheGangTurnsOnTheUser) {
  roster.charTransform[kVillain] = 1;
  Run(1010, 3, 1, 0, 75);
  EXPECT_EQ(roster.charTransform[kVillain], 0);
  SetUp();
  Run(1004, 3, 1);
  for (int p : {3, 4}) {
    EXPECT_EQ(players.pAnger[Row(p)], 1);
    EXPECT_EQ(players.pAgenda[Row(p)], 1);
  }
  // Person 2 is the control: without this check, a promo that angered everybody in the scene would
  // pass too.
  EXPECT_EQ(players.pAnger[2], 0) << "the user's own side stays calm";
}

TEST_F(WarDialogueTest, TheEliminationPickerSettlesTheCertainThreads) {
  struct Case {
    const char* what;
    int winner;
    bool dying, tapped;
    int kind;
    std::set<int> allowed;
  };
  const Case cases[] = {
      {"an ordinary end", 1, false, false, 0, {1, 62, 63, 64, 65, 66, 67, 72}},
      {"dying", 1, true, false, 0, {11, 62, 63, 64, 65, 66, 67, 72}},
      {"tapped out", 1, false, true, 0, {21, 62, 63, 64, 65, 66, 67, 72}},
      {"always in costume", 1, false, false, -1, {75}},
      {"nobody beat it", 0, false, false, 1, {1, 72, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::set<int> seen;
    // The picker draws at random, so one call proves little. Over 400 draws no thread outside the
    // allowed set may appear, and the row's own thread must appear at least once.
    for (int k = 0; k < 400; ++k) {
      // The inputs are written again before each draw, so nothing a call might leave behind can
      // influence the next.
      roster.charTransform[kVillain] = c.kind;
      players.pDead[3] = c.dying ? 1 : 0;
      players.pStretched[3] = c.tapped ? 2 : 0;
      seen.insert(GetEliminationContext(c.winner, 3));
    }
    for (int thread : seen) EXPECT_TRUE(c.allowed.count(thread)) << thread;
    // A set is sorted, so its first element is the smallest allowed thread, and the rows are
    // arranged so that this is the telling one: 11 for dying, 21 for tapped out, 75 for always in
    // costume.
    EXPECT_TRUE(seen.count(*c.allowed.begin())) << "its own thread never came up";
  }
  // The last fight between the two, recognised, is remembered often.
  SetUp();
  roster.charTransform[kVillain] = 0;
  players.pDead[3] = 0;
  players.pStretched[3] = 0;
  roster.charHistory[kUser][kVillain] = 2;
  std::map<int, int> counts;
  for (int k = 0; k < 2000; ++k) ++counts[GetEliminationContext(1, 3)];
  // A quarter of 2000 draws is 500, and the tolerance accepts 400 to 600, wide enough for chance
  // but not for a thread that is rare or dominant.
  EXPECT_NEAR(counts[91] / 2000.0, 0.25, 0.05);
}

TEST_F(WarDialogueTest, TheVictoryPickerFollowsTheDistrictAndTheCity) {
  struct Case {
    const char* what;
    int ruler, oldRuler;
    std::array<int, 3> territory;
    int thread;
  };
  // The old ruler decides between kept and taken: a team-mate gives 1, a Villain 21. The last
  // three rows name the beaten person itself as old ruler, yet the city's state comes first. With
  // the Villains at 0 districts it is 84 while independents hold 3, and 87 when the Heroes hold
  // all 33.
  const Case cases[] = {
      {"the Heroes kept it", kUser, kMate, {3, 15, 15}, 1},
      {"the Heroes took it", kUser, kVillain, {3, 15, 15}, 21},
      {"the Villains' last district gone", kUser, kVillainMate, {3, 30, 0}, 84},
      {"all but one", kUser, kVillainMate, {0, 32, 1}, 85},
      {"the whole city", kUser, kVillainMate, {0, 33, 0}, 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Rules(c.ruler);
    locations.mapOldBoss[kPlace] = c.oldRuler;
    teams.teamTerritory = c.territory;
    EXPECT_EQ(GetWinContext(1, 4), c.thread);
  }
  SetUp();
  Rules(kUser);
  locations.mapOldBoss[kPlace] = kVillain;
  teams.teamTerritory = {3, 15, 15};
  // Here the beaten person 3 is the old ruler and both teams still hold districts, so the personal
  // thread 26 replaces the 21 given when person 4 was beaten.
  EXPECT_EQ(GetWinContext(1, 3), 26) << "the loser ruled it before";
  EXPECT_EQ(GetWinContext(3, 1), -36) << "to the new ruler, in the villain voice";
}

}  // namespace
}  // namespace hallowmere_test
