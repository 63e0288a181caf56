/*
 * Checks how an attack, a thrown or burning thing, or an alarm at a spot changes the persons
 * around it. The tests write the global players, roster, gam, locations and scene props, call an
 * alert function and read the reaction back from the same globals. Where a table row has a setUp,
 * it runs after a common scene has been rebuilt, so the row states just what differs. Persons and
 * characters share numbers here, so roster entry 3 belongs to person 3. Risked promos and the
 * order of decisions are read from logLines.
 */
#include "control/alerts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "control/control_test_support.h"
#include "core/whole_number.h"
#include "objects/scene_objects.h"
#include "scene_props_support.h"
#include "world/arena.h"
#include "world/locations.h"

namespace hallowmere_test {

// Gives the tests a default arena. The reset comes after the base SetUp so that it has the last
// word, and the limits checked further down, such as the back wall at 225 and the length of 1200,
// rest on those defaults.
class AlertsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    arena = {};
  }
};

namespace {

// What a witness ends with: focus, anger, agenda, and whom the victim's character now blames.
struct Outcome {
  // Except for agenda these are numbers of persons or characters, with 0 for nobody. blamed is
  // read from roster.charAttacker[2], so it shows what the victim learned and not a change in the
  // witness.
  int foc, anger, agenda, blamed;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and prints with it when a
// comparison fails; without it a mismatch would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{foc " << o.foc << ", anger " << o.anger << ", agenda " << o.agenda << ", blamed "
            << o.blamed << "}";
}

}  // namespace

// Person 1 hits person 2; witness 3 stands at x 500 facing them, so it sees the attacker.
TEST_F(AlertsTest, AWitnessTakesASideByWhomItLikes) {
  // A reference to the global itself: players = {} in the loop replaces the contents and not the
  // object, so p stays valid in the lambdas that capture it.
  auto& p = players;
  struct Row {
    std::string name;
    std::function<void()> setUp;
    Outcome expected;
  };
  // The witness looks at and is angry at the same person, so a defender has 1 (the attacker) in
  // both places and a joiner has 2 (the victim). A joiner tells the victim nothing, hence blamed
  // 0.
  const Outcome none{0, 0, 0, 0};
  const Outcome defends{1, 1, 1, 1};
  const Outcome joins{2, 2, 1, 0};
  // Facing away, closed eyes, a standing move or leaving cancel the whole effect, blame included.
  // An anger of its own, a hated focus or a human driver just keep the witness from turning: the
  // victim's character still ends up blaming 1.
  const std::vector<Row> rows = {
      {"a stranger", [] {}, none},
      {"the victim's friend", [] { Tie(3, 2, 1); }, defends},
      {"the victim's lover", [] { Tie(3, 2, 11); }, defends},
      {"the victim's neutral team-mate", [] { roster.charTeam[3] = roster.charTeam[2] = 1; },
       defends},
      {"the victim's friend facing away", [&] { Tie(3, 2, 1), p.pDir[3] = 1; }, none},
      {"the victim's friend with eyes shut", [&] { Tie(3, 2, 1), p.pBlinkTim[3] = 2; }, none},
      {"the victim's friend in a standing move", [&] { Tie(3, 2, 1), p.pAnim[3] = 200; }, none},
      {"the victim's friend while leaving", [&] { Tie(3, 2, 1), p.pActive[3] = 1; }, none},
      {"the victim's friend with an anger of its own", [&] { Tie(3, 2, 1), p.pAnger[3] = 4; },
       Outcome{0, 4, 0, 1}},
      {"the victim's friend looking at one it hates",
       [&] {
         Tie(3, 2, 1);
         Tie(3, 4, -11);
         p.pFoc[3] = 4;
       },
       Outcome{4, 0, 0, 1}},
      {"the victim's friend driven by a human", [&] { Tie(3, 2, 1), GivePort(3, 1); },
       Outcome{0, 0, 0, 1}},
      {"the attacker's friend", [] { Tie(3, 1, 1); }, joins},
      {"the attacker's friend who is also the victim's", [] { Tie(3, 1, 1), Tie(3, 2, 1); },
       defends},
      {"the attacker's friend and the victim's team-mate",
       [] {
         // Links to both sides are settled in the victim's favour, whether the link to the victim
         // is a friendship, as in the row above, or a shared team.
         Tie(3, 1, 1);
         roster.charTeam[3] = roster.charTeam[2] = 1;
       },
       defends},
      {"the attacker's team-mate in costume",
       [&] {
         // A shared team with the attacker is not enough by itself. The witness joins if its
         // costume value is 2 or if the victim's character knows about it (charKnowledge[2][3]);
         // with neither, the plain-clothes row expects no reaction.
         roster.charTeam[3] = roster.charTeam[1] = 2;
         p.pCostume[3] = 2;
       },
       joins},
      {"the attacker's team-mate in plain clothes",
       [] { roster.charTeam[3] = roster.charTeam[1] = 2; }, none},
      {"the attacker's team-mate whose secret the victim knows",
       [] {
         roster.charTeam[3] = roster.charTeam[1] = 2;
         roster.charKnowledge[2][3] = 1;
       },
       joins},
      {"the attacker's friend who hates its focus",
       [&] {
         Tie(3, 1, 1);
         Tie(3, 4, -21);
         p.pFoc[3] = 4;
       },
       Outcome{4, 0, 0, 0}},
  };
  // Both globals are wiped for each row, because a tie, team or knowledge entry left behind would
  // change the next one. setUp comes after the placing so that it can still turn person 3 around.
  for (const auto& r : rows) {
    players = {};
    roster = {};
    MakeVisible(4);
    p.pX[3] = 500;
    p.pDir[3] = -1;
    p.pX[4] = 20;  // behind everybody, out of the way
    r.setUp();
    AlertOthers(1, 2);
    const Outcome got{p.pFoc[3], p.pAnger[3], p.pAgenda[3], ToWhole(roster.charAttacker[2])};
    EXPECT_EQ(got, r.expected) << r.name;
    EXPECT_EQ(p.pAnger[1], 0) << r.name << ": the attacker is no witness";
    EXPECT_EQ(p.pAnger[2], 0) << r.name << ": nor the victim";
  }
}

// Puts five witnesses into one call to show that they are judged one by one and that an early
// reaction does not stop a later one: 6 still defends after 3 and 4 have acted.
TEST_F(AlertsTest, BystandersOfOneAttackReactInNumberOrder) {
  auto& p = players;
  MakeVisible(7);
  // 1 hits 2 at x 100/200; the others watch from the right unless placed otherwise.
  for (int w = 3; w <= 7; ++w) {
    // Runs from x 400 for person 3 to x 600 for person 7, to the right of the pair; direction -1
    // faces back toward it.
    p.pX[PlayerRow(w)] = 250.0 + 50 * w;
    p.pDir[PlayerRow(w)] = -1;
  }
  Tie(3, 2, 1);  // defends
  Tie(4, 1, 1);  // joins
  Tie(5, 2, 1);  // would defend, but looks the other way
  p.pDir[5] = 1;
  Tie(6, 2, 1);  // defends: the one in front of it does not block the view
  Tie(7, 2, 1);  // would defend, but its eyes are shut
  p.pBlinkTim[7] = 5;
  p.pHolding[3] = 1;  // a computer defender lets go of what it carries
  AlertOthers(1, 2);
  EXPECT_EQ(p.pAnger[3], 1);
  EXPECT_EQ(p.pPickUp[3], -1);
  EXPECT_EQ(p.pAnger[4], 2);
  EXPECT_EQ(p.pAnger[5], 0);
  EXPECT_EQ(p.pAnger[6], 1);
  EXPECT_EQ(p.pAnger[7], 0);
  EXPECT_EQ(roster.charAttacker[2], 1);
  // Persons 5 and 7 leave no line. The list is compared whole, so an extra decision or another
  // order fails the test.
  const std::vector<std::string> decisions = {"P3 takes P2's side against P1",
                                              "P4 joins P1's attack on P2",
                                              "P6 takes P2's side against P1"};
  EXPECT_EQ(logLines, decisions);
}

// Only a person the computer drives turns; a human witness is left alone and nothing is said.
TEST_F(AlertsTest, AHumanWitnessIsNotTurned) {
  auto& p = players;
  MakeVisible(4);
  // Person 3 gets port 1 and person 4 port 2. One is tied to the victim and the other to the
  // attacker, so both defending and joining are tried with a human driver.
  for (int w : {3, 4}) {
    p.pX[PlayerRow(w)] = 300.0 + 50 * w;
    p.pDir[PlayerRow(w)] = -1;
    GivePort(w, w - 2);
  }
  Tie(3, 2, 1);
  Tie(4, 1, 1);
  AlertOthers(1, 2);
  EXPECT_EQ(p.pAnger[3], 0);
  EXPECT_EQ(p.pAnger[4], 0);
  EXPECT_EQ(roster.charAttacker[2], 1) << "the victim still knows who hit it";
  EXPECT_TRUE(logLines.empty());
}

// The promos the witness rule risks, as logged: person 1 hits person 2 and witness 3 stands at x
// 500 facing them; person 4, at x 20 behind everybody, is the user's unless a case says otherwise.
TEST_F(AlertsTest, WitnessesOfTheUsersFightsRiskTheirPromos) {
  auto& p = players;
  struct Row {
    std::string name;
    // The person the user plays: 1 is the attacker, 2 the victim, 4 a bystander. 0 skips that part
    // of the setup, for a fight the user has no share in.
    int user;
    std::function<void()> setUp;
    std::vector<std::string> expected;
  };
  // At war with person 4: in a fight scene, 4's character is the witness's sworn enemy.
  const auto atWar = [&] {
    gam.gamMode = 0;
    roster.charTeam[4] = 2;
    Tie(4, 3, -21);
  };
  // With the user as attacker, a friend of the victim risks promo 102 while its tie to the user is
  // 0 or -1. At -11 it is too hostile and at 1 too friendly, and the list is empty.
  const std::vector<Row> rows = {
      {"the victim's friend, neutral to the user",
       1,
       [] { Tie(3, 2, 1); },
       {"P3 may raise promo 102 about 2, chance 10"}},
      {"the victim's friend, cool to the user",
       1,
       [] { Tie(3, 2, 1), Tie(3, 1, -1); },
       {"P3 may raise promo 102 about 2, chance 10"}},
      {"the victim's friend who hates the user", 1, [] { Tie(3, 2, 1), Tie(3, 1, -11); }, {}},
      {"the victim's friend who is the user's too", 1, [] { Tie(3, 2, 1), Tie(3, 1, 1); }, {}},
      {"the victim's friend at war", 1, [&] { Tie(3, 2, 1), atWar(); }, {}},
      {"the victim's friend facing away", 1, [&] { Tie(3, 2, 1), p.pDir[3] = 1; }, {}},
      {"the victim's team-mate",
       1,
       [] { roster.charTeam[3] = roster.charTeam[2] = 2; },
       {"P3 may raise promo 112 about 2, chance 10"}},
      {"a team-mate of the victim and the user",
       1,
       [] { roster.charTeam[3] = roster.charTeam[2] = roster.charTeam[1] = 2; },
       {}},
      {"a hero without powers, the victim's friend, sees the user's move",
       1,
       [&] {
         // Pose 200 on the user adds promo 301 after 102. The next row differs by charTransform[3]
         // = 1 with no costume on, and there the 301 is gone.
         Tie(3, 2, 1);
         roster.charTeam[3] = 1;
         p.pAnim[1] = 200;
       },
       {"P3 may raise promo 102 about 2, chance 10", "P3 may raise promo 301 about 0, chance 10"}},
      {"a hero with powers in plain clothes sees the user's move",
       1,
       [&] {
         Tie(3, 2, 1);
         roster.charTeam[3] = 1;
         roster.charTransform[3] = 1;
         p.pAnim[1] = 200;
       },
       {"P3 may raise promo 102 about 2, chance 10"}},
      {"the victim's friend sees the user take a prop",
       1,
       [&] {
         // The expected subject 1007 is 1000 plus the stock ID 7 set here, whereas the prop's
         // number in the scene is 1.
         Tie(3, 2, 1);
         hallowmere_test::MakeSceneProps({kPropBook});
         weaps.weapStockID[1] = 7;
         p.pHolding[1] = 1;
         p.pAnim[1] = 47;
       },
       {"P3 may raise promo 102 about 2, chance 10",
        "P3 may raise promo 305 about 1007, chance 5"}},
      {"the victim's friend sees it in death throes",
       1,
       [&] { Tie(3, 2, 1), Tie(3, 1, 1), p.pAnim[2] = 100; },
       {"P3 may raise promo 104 about 2, chance 1"}},
      {"the victim's friend sees it dead",
       1,
       [&] { Tie(3, 2, 1), Tie(3, 1, 1), p.pAnim[2] = 101, p.pDead[2] = 1; },
       {"P3 may raise promo 105 about 2, chance 1"}},
      {"the user's friend joins the user's attack",
       1,
       [] { Tie(3, 1, 1); },
       {"P3 may raise promo 122 about 2, chance 10"}},
      {"the user's friend at war joins without a word", 1, [&] { Tie(3, 1, 1), atWar(); }, {}},
      {"the user's friend sees the user hit",
       2,
       [] { Tie(3, 2, 1); },
       {"P3 may raise promo 122 about 1, chance 10"}},
      {"the user's friend who likes the attacker too", 2, [] { Tie(3, 2, 1), Tie(3, 1, 1); }, {}},
      {"the user's plain-clothes team-mate whom nobody knows",
       2,
       [] { roster.charTeam[3] = roster.charTeam[2] = 2; },
       {}},
      {"the user's team-mate in costume",
       2,
       [&] { roster.charTeam[3] = roster.charTeam[2] = 2, p.pCostume[3] = 2; },
       {"P3 may raise promo 122 about 1, chance 10"}},
      {"the user's team-mate whose secret the user knows",
       2,
       [] {
         roster.charTeam[3] = roster.charTeam[2] = 2;
         roster.charKnowledge[2][3] = 1;
       },
       {"P3 may raise promo 122 about 1, chance 10"}},
      // The victim once hit the witness, who is angry at it: whatever the witness sees.
      {"one the victim hurt, neutral to the user, looking away",
       1,
       [&] {
         // Direction 1 turns the witness away, yet both promos are expected: this rule rests on
         // pAttacker and pAnger naming the victim, not on sight. With a tie of 0 to the user, 119
         // has chance 5 and 120 has chance 10.
         p.pAnim[1] = 200;
         p.pAttacker[3] = p.pAnger[3] = 2;
         p.pDir[3] = 1;
       },
       {"P3 may raise promo 119 about 2, chance 5", "P3 may raise promo 120 about 2, chance 10"}},
      {"one the victim hurt, fond of the user",
       1,
       [&] {
         // The tie to the user picks the promo: 1 leaves just 119 at chance 5, and -1 in the next
         // row leaves just 120, its chance down from 10 to 5.
         Tie(3, 1, 1);
         p.pAnim[1] = 200;
         p.pAttacker[3] = p.pAnger[3] = 2;
       },
       {"P3 may raise promo 119 about 2, chance 5"}},
      {"one the victim hurt, cool to the user",
       1,
       [&] {
         Tie(3, 1, -1);
         p.pAnim[1] = 200;
         p.pAttacker[3] = p.pAnger[3] = 2;
       },
       {"P3 may raise promo 120 about 2, chance 5"}},
      {"one the victim hurt, by a plain blow of the user",
       1,
       [&] { p.pAttacker[3] = p.pAnger[3] = 2; },
       {}},
      {"one the victim hurt and no longer angry at",
       1,
       [&] {
         // The anger stays 0 here, and the old pAttacker entry does not count without it. The row
         // above lacks pose 200 instead, and gives nothing either.
         p.pAnim[1] = 200;
         p.pAttacker[3] = 2;
       },
       {}},
      // Person 4 is the user and stays out of it.
      {"the victim fond of the user, hit by another",
       4,
       [] { Tie(2, 4, 1); },
       {"P2 may raise promo 108 about 1, chance 10"}},
      {"the victim, the user's team-mate, hit by another",
       4,
       [] { roster.charTeam[2] = roster.charTeam[4] = 2; },
       {"P2 may raise promo 108 about 1, chance 10"}},
      {"the victim fond of the user, who is angry at the attacker",
       4,
       [&] { Tie(2, 4, 1), p.pAnger[4] = 1; },
       {}},
      {"the victim fond of the user, who hit it", 1, [] { Tie(2, 1, 1); }, {}},
      {"a fight without the user", 0, [] { Tie(3, 2, 1), Tie(2, 4, 1); }, {}},
  };
  for (const auto& r : rows) {
    players = {};
    roster = {};
    // Set for each row because atWar changes it to 0, and gam is not wiped as players and roster
    // are.
    gam.gamMode = 1;
    MakeVisible(4);
    p.pX[3] = 500;
    p.pDir[3] = -1;
    p.pX[4] = 20;
    if (r.user > 0) {
      p.matchPlayer = r.user;
      gam.gamChar = r.user;
      GivePort(r.user, 1);
    }
    r.setUp();
    logLines.clear();
    AlertOthers(1, 2);
    std::vector<std::string> risked;
    // AlertOthers also logs who takes whose side. The filter drops those lines and keeps the
    // promos in the order they came.
    for (const auto& l : logLines)
      if (l.find(" may raise promo ") != std::string::npos) risked.push_back(l);
    EXPECT_EQ(risked, r.expected) << r.name;
  }
}

// Person 1 throws prop 1 (or sets item 1 alight); witness 2 stands at x 500 facing it.
TEST_F(AlertsTest, AnOfficerOrTheKeeperTurnsOnTheUserOrGoesForTheThing) {
  auto& p = players;
  constexpr int kLawOfficer = 3, kPlace = 10;
  struct Reaction {
    int foc, anger, agenda, pickUp;
    bool operator==(const Reaction&) const = default;
  };
  struct Row {
    std::string name;
    std::function<void()> setUp;
    // code names the thing: 1 is item 1, and 101 is prop 1, that is 100 plus the prop's number.
    // other is a second person the deed concerns; an officer with that number does not react.
    int code, other;
    Reaction expected;
  };
  const Reaction none{0, 0, 0, 0};
  const Reaction turnsOn{1, 1, 1, -1};
  const auto officer = [&] { p.pRole[2] = kLawOfficer; };
  const auto notTheUser = [&] { p.matchPlayer = 3; };
  // Against the user, an officer, a Hero or the keeper turns on person 1. Against someone else,
  // the officer and the keeper go for the thing instead: agenda 4 with code 101 for the prop,
  // agenda 3 with code 1 for the item. Full hands rule that out.
  const std::vector<Row> rows = {
      {"a passer-by", [] {}, 101, 0, none},
      {"an officer, the user thrown at", officer, 101, 0, turnsOn},
      {"an officer, someone else thrown at", [&] { officer(), notTheUser(); }, 101, 0,
       Reaction{0, 0, 4, 101}},
      {"an officer, someone else set an item alight", [&] { officer(), notTheUser(); }, 1, 0,
       Reaction{0, 0, 3, 1}},
      {"an officer, the user's friend", [&] { officer(), Tie(2, 1, 1); }, 101, 0, none},
      {"an officer, the user's enemy", [&] { officer(), Tie(2, 1, -1); }, 101, 0, turnsOn},
      {"an officer facing away", [&] { officer(), p.pDir[2] = 1; }, 101, 0, none},
      {"an officer with eyes shut", [&] { officer(), p.pBlinkTim[2] = 2; }, 101, 0, none},
      {"an officer dizzy", [&] { officer(), p.pDizzy[2] = 5; }, 101, 0, none},
      {"an officer in a standing move", [&] { officer(), p.pAnim[2] = 200; }, 101, 0, none},
      {"an officer leaving", [&] { officer(), p.pActive[2] = 1; }, 101, 0, none},
      {"an officer driven by a human", [&] { officer(), GivePort(2, 1); }, 101, 0, none},
      {"an officer with his hands full", [&] { officer(), notTheUser(), p.pHolding[2] = 2; }, 101,
       0, none},
      {"an officer the deed concerns", officer, 101, 2, none},
      {"a Hero without powers", [] { roster.charTeam[2] = 1; }, 101, 0, turnsOn},
      // Only the user is stopped by Heroes; nobody holds the officer's role for anyone else.
      {"a Hero without powers, someone else thrown at",
       [&] { roster.charTeam[2] = 1, notTheUser(); }, 101, 0, none},
      {"a Hero in costume, someone else set an item alight",
       [&] {
         roster.charTeam[2] = 1;
         roster.charTransform[2] = 1;
         p.pCostume[2] = 2;
         notTheUser();
       },
       1, 0, none},
      {"a Hero in costume",
       [&] {
         roster.charTeam[2] = 1;
         roster.charTransform[2] = 1;
         p.pCostume[2] = 2;
       },
       101, 0, turnsOn},
      {"a Hero in plain clothes with powers",
       [] { roster.charTeam[2] = 1, roster.charTransform[2] = 1; }, 101, 0, none},
      {"a Hero the user's team-mate", [] { roster.charTeam[2] = roster.charTeam[1] = 1; }, 101, 0,
       none},
      {"a Hero the user's friend", [] { roster.charTeam[2] = 1, Tie(2, 1, 1); }, 101, 0, none},
      {"the location's keeper", [] { locations.mapKeeper[kPlace] = 2; }, 101, 0, turnsOn},
      {"the location's keeper, someone else thrown at",
       [&] { locations.mapKeeper[kPlace] = 2, notTheUser(); }, 101, 0, Reaction{0, 0, 4, 101}},
      {"the keeper of another place", [] { locations.mapKeeper[kPlace + 1] = 2; }, 101, 0, none},
  };
  for (const auto& r : rows) {
    players = {};
    roster = {};
    // Wiped as well, since a keeper entry for kPlace left by one row would make person 2 react in
    // the next.
    locations = {};
    MakeVisible(3);
    hallowmere_test::MakeSceneProps({13, 13});
    sceneObjects.no_items = 1;
    gam.gamLocation = kPlace;
    p.matchPlayer = 1;
    p.pX[2] = 500;
    p.pDir[2] = -1;
    p.pX[3] = 20;  // behind everybody, out of the way
    r.setUp();
    AlertToItem(1, r.other, r.code);
    const Reaction got{p.pFoc[2], p.pAnger[2], p.pAgenda[2], p.pPickUp[2]};
    EXPECT_EQ(got, r.expected) << r.name;
    EXPECT_EQ(p.pAgenda[1] + p.pAgenda[3], 0) << r.name << ": the thrower and one out of sight";
  }
  // A thing the scene does not hold is logged and alerts nobody.
  logLines.clear();
  // The last row's scene still stands, with two props and one item, so prop 3 (code 103) and item
  // 2 both lie one past the end.
  AlertToItem(1, 0, 103);
  AlertToItem(1, 0, 2);
  EXPECT_TRUE(Logged("AlertToItem: no item or prop 103 in the scene"));
  EXPECT_TRUE(Logged("AlertToItem: no item or prop 2 in the scene"));
}

TEST_F(AlertsTest, AlertOthersIgnoresPersonsOutsideTheScene) {
  MakeVisible(3);
  // A friend of the victim who faces the pair would defend it if either call went through, so
  // unchanged anger and blame show that both stopped early.
  Tie(3, 2, 1);
  players.pDir[3] = -1;
  players.pX[3] = 500;
  AlertOthers(0, 2);
  AlertOthers(1, 9);
  EXPECT_EQ(players.pAnger[3], 0);
  EXPECT_EQ(ToWhole(roster.charAttacker[2]), 0);
  EXPECT_TRUE(Logged("AlertOthers: no person 9 in the scene"));
}

// The turn needs no tie and no line of sight: person 1 takes on 2 as focus and anger at once. For
// person 3 the human driver outweighs pMental, and the four values stay 0.
TEST_F(AlertsTest, AlertPlayerTurnsOnlyComputerPersons) {
  auto& p = players;
  MakeVisible(3);
  AlertPlayer(1, 2);
  EXPECT_EQ(p.pFoc[1], 2);
  EXPECT_EQ(p.pAnger[1], 2);
  EXPECT_EQ(p.pAgenda[1], 1);
  EXPECT_EQ(p.pPickUp[1], -1);
  GivePort(3, 1);
  p.pMental[3] = 100;  // mind-controlled, but a human drives it
  AlertPlayer(3, 2);
  EXPECT_EQ(p.pFoc[3], 0);
  EXPECT_EQ(p.pAnger[3], 0);
  EXPECT_EQ(p.pAgenda[3], 0);
  EXPECT_EQ(p.pPickUp[3], 0);
}

// Person 1 gets a port on purpose, because this call applies to human-driven persons too. Stopping
// means making the current position the target and dropping the run destination, which would
// otherwise be followed again.
TEST_F(AlertsTest, StayStillStopsAnyone) {
  auto& p = players;
  MakeVisible(1);
  GivePort(1, 1);
  p.pX[1] = 240;
  p.pY[1] = 280;
  p.pTX[1] = 900;
  p.pAgenda[1] = 3;
  p.pOldAgenda[1] = 3;
  p.pRunX[1] = 900;
  p.pRunY[1] = 310;
  StayStill(1);
  EXPECT_EQ(p.pTX[1], 240);
  EXPECT_EQ(p.pTY[1], 280);
  EXPECT_EQ(p.pAgenda[1], 0);
  EXPECT_EQ(p.pOldAgenda[1], 0);
  EXPECT_EQ(p.pRunX[1], 0);
  EXPECT_EQ(p.pRunY[1], 0);
}

// The floor is 1200 long, its back wall at 225 and its front edge at 400.
TEST_F(AlertsTest, LeaveAreaHeadsOffTheNearerSide) {
  auto& p = players;
  struct Row {
    std::string name;
    double x, tx, ty;
    bool human;
    double expectedTX;  // 0: the target stays
  };
  // The goal lies 200 beyond the edge: 0 - 200 = -200 on the left, 1200 + 200 = 1400 on the right.
  // x 600 is exactly the middle and counts as the right half. A target already on or past a side
  // edge, or at the front edge, is left alone.
  const std::vector<Row> rows = {
      {"left half", 100, 500, 300, false, -200},
      {"right half", 700, 500, 300, false, 1400},
      {"at the middle", 600, 500, 300, false, 1400},
      {"target at the left edge", 100, 0, 300, false, 0},
      {"target beyond the left edge", 100, -50, 300, false, 0},
      {"target at the right edge", 100, 1200, 300, false, 0},
      {"target at the front edge", 100, 500, 400, false, 0},
      {"driven by a human", 100, 500, 300, true, 0},
  };
  for (const auto& r : rows) {
    players = {};
    MakeVisible(1);
    if (r.human) GivePort(1, 1);
    p.pX[1] = r.x;
    p.pTX[1] = r.tx;
    p.pTY[1] = r.ty;
    LeaveArea(1);
    // 0 is a marker here and not a coordinate, so these rows are compared with their own starting
    // target.
    if (r.expectedTX == 0) {
      EXPECT_EQ(p.pTX[1], r.tx) << r.name;
      EXPECT_EQ(p.pTY[1], r.ty) << r.name;
      continue;
    }
    EXPECT_EQ(p.pTX[1], r.expectedTX) << r.name;
    EXPECT_GE(p.pTY[1], 225) << r.name;
    EXPECT_LE(p.pTY[1], 650) << r.name;
  }
}

// An alert at (600, 300): person 1 caused it, person 2 is the user's; 3-12 are computer
// persons to both sides of it, in front of and behind its depth.
class AlertToLocationTest : public AlertsTest {
 protected:
  static constexpr int kCount = 12;
  static constexpr int kX = 600, kY = 300;
  void SetUp() override {
    AlertsTest::SetUp();
    Place();
  }
  // Rebuilds the whole crowd, and the tests call it again each round because an alert leaves
  // persons with new targets.
  static void Place() {
    players = {};
    MakeVisible(kCount);
    GivePort(2, 1);
    for (int q = 1; q <= kCount; ++q) {
      // Person 6 stands exactly at the alert's x of 600. Target equals position, so a person who
      // did not react can be told by an unchanged target.
      players.pX[PlayerRow(q)] = players.pTX[PlayerRow(q)] = 100.0 * q;
      players.pGround[PlayerRow(q)] = players.pY[PlayerRow(q)] = players.pTY[PlayerRow(q)] =
          q % 2 ? 250 : 350;
      players.pAgenda[PlayerRow(q)] = 1;
    }
  }
  static bool Reacted(int q) { return players.pPickUp[PlayerRow(q)] == -1; }
};

TEST_F(AlertToLocationTest, TheScaredFleeAndTheBraveComeNear) {
  auto& p = players;
  int reacted = 0, ran = 0, rounds = 400;
  for (int round = 0; round < rounds; ++round) {
    Place();
    for (int q = 3; q <= kCount; q += 3) p.pCostume[PlayerRow(q)] = 2;  // 3, 6, 9, 12 are brave
    AlertToLocation(1, kX, kY, 1);
    for (int q : {1, 2}) {
      ASSERT_EQ(p.pTX[PlayerRow(q)], 100.0 * q) << "person " << q << " was not to move";
      ASSERT_EQ(p.pAgenda[PlayerRow(q)], 1);
      ASSERT_EQ(p.pPickUp[PlayerRow(q)], 0);
    }
    for (int q = 3; q <= kCount; ++q) {
      const size_t k = PlayerRow(q);
      if (!Reacted(q)) {
        ASSERT_EQ(p.pTX[k], p.pX[k]);
        continue;
      }
      ++reacted;
      ASSERT_EQ(p.pAgenda[k], 0);
      ASSERT_EQ(p.pOldAgenda[k], 0);
      // The comparison is strict, so person 6, level with the alert, counts as standing on the
      // right.
      const bool left = p.pX[k] < kX, behind = p.pGround[k] < kY;
      if (p.pCostume[k] == 2) {
        // The brave stop on their own side of the spot: from the left the target lies in 500 to
        // 600, from the right in 600 to 700. Depth works the same way within 50.
        ASSERT_GE(p.pTX[k], left ? kX - 100 : kX) << q;
        ASSERT_LE(p.pTX[k], left ? kX : kX + 100) << q;
        ASSERT_GE(p.pTY[k], behind ? kY - 50 : kY) << q;
        ASSERT_LE(p.pTY[k], behind ? kY : kY + 50) << q;
      } else {
        // The scared get a target 300 to 600 away from where they stand: person 4 at 400 gets -200
        // to 100, person 8 at 800 gets 1100 to 1400.
        const double lo = left ? p.pX[k] - 600 : p.pX[k] + 300;
        ASSERT_GE(p.pTX[k], lo) << q;
        ASSERT_LE(p.pTX[k], lo + 300) << q;
        ASSERT_GE(p.pTY[k], behind ? 225 : p.pGround[k]) << q;
        ASSERT_LE(p.pTY[k], behind ? p.pGround[k] : 600) << q;
      }
      if (p.pRunX[k] != 0 || p.pRunY[k] != 0) {
        ++ran;
        ASSERT_EQ(p.pRunX[k], p.pTX[k]);
        ASSERT_EQ(p.pRunY[k], p.pTY[k]);
      }
    }
  }
  // 400 rounds with 10 persons give 4000 chances, so the count must lie between 1800 and 2200. At
  // even odds the standard deviation is about 32, which puts the limits more than six deviations
  // away.
  const int asked = rounds * (kCount - 2);
  EXPECT_GT(reacted, asked * 45 / 100);
  EXPECT_LT(reacted, asked * 55 / 100);
  EXPECT_GT(ran, reacted * 40 / 100);
  EXPECT_LT(ran, reacted * 60 / 100);
}

// With scare 0 no costume is needed to come near: whoever reacts ends within 100 by 50 of the
// spot. The cause is person 0, so person 1 is no longer exempt and is checked with the others.
TEST_F(AlertToLocationTest, WithoutScareEveryoneComesNear) {
  auto& p = players;
  for (int round = 0; round < 50; ++round) {
    Place();
    AlertToLocation(0, kX, kY, 0);
    ASSERT_EQ(p.pPickUp[2], 0) << "the user's person is never moved";
    for (int q = 1; q <= kCount; ++q) {
      if (q == 2 || !Reacted(q)) continue;
      ASSERT_LE(std::abs(p.pTX[PlayerRow(q)] - kX), 100) << q;
      ASSERT_LE(std::abs(p.pTY[PlayerRow(q)] - kY), 50) << q;
    }
  }
}

}  // namespace hallowmere_test
