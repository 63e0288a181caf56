// The power promos run to their end on each answer: powers thought about, given back, taught,
// handed on with the super identity, and changed by serums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/transformation.h"
#include "conversations/civilian_promo_fixture.h"
#include "conversations/promo_scripts_powers.h"
#include "ui/labels.h"

namespace peer_test {
namespace {

// Two different values, so a power handed from speaker to user cannot be mistaken for one going
// the other way. The refused lesson shows that the user's own trigger starts at 0.
constexpr int kPower = 5, kOtherPower = 9;  // charTrigger values
int Kind(int c) { return promo_test::Whole(roster.charTransform[Row(c)]); }
int Team(int c) { return promo_test::Whole(roster.charTeam[Row(c)]); }
int Trigger(int c) { return promo_test::Whole(roster.charTrigger[Row(c)]); }
int Flight(int c) { return promo_test::Whole(roster.charFlight[Row(c)]); }
// Returns a reference into the live roster, so a check that runs after the promo reads the name as
// the promo left it.
const std::string& SuperName(int c) { return roster.charName[Row(c)][2]; }

// Sets the costume both on the person in the scene and on the roster record. The serum cases 231
// and 233 run with and without it, because what happens to pTransform depends on it.
void InCostume() {
  players.pCostume[1] = 2;
  roster.charCostume[1] = 2;
}
void NoSpeakerSpoke(const Lines&) { EXPECT_EQ(promo.promoActor[kSpeaker], 0); }
// The expected feeling is 0, unlike the 1 or -1 most other answers here leave. It goes with
// refusals that cost the user nothing.
void Unchanged(const Lines&) { FEEL(2, 1, 0); }

// The user lost his powers once awakened.
void Powerless() {
  // charTransformed stays set while charTransform is 0, which tells lost powers from powers never
  // had. A case that gives new powers has to set charTransform after this call.
  roster.charTransformed[1] = 1;
  roster.charTransform[1] = 0;
}
// Fuel is checked as a lower bound, so a fuller tank also passes. The transform code is worked out
// after the promo, from the user's state as the promo left it.
void Restored() {
  EXPECT_EQ(Kind(1), 1);
  EXPECT_GE(players.pFuel[1], 2500);
  EXPECT_EQ(players.pTransform[1], GetTransformCode(1));
  FEEL(2, 1, 1);
}
// Both have powers; the speaker, in costume, a power and flight the user lacks.
void Teacher() {
  roster.charTransform[1] = roster.charTransform[2] = 2;
  roster.charTrigger[2] = kPower;
  // Flight 1 is offered as a jump, while 3 and 4 are offered as flying. Cases wanting the other
  // wording overwrite this after calling Teacher.
  roster.charFlight[2] = 1;
  players.pCostume[2] = 2;
  roster.charCostume[2] = 2;
}
void InCostumeTeacher() {
  Teacher();
  InCostume();
}
// The teams differ from each other and from the 0 the user has under Teacher alone, so a move from
// 2 to 1 can be told from a team left alone.
void TeacherApart() {
  Teacher();
  roster.charTeam[1] = 2;
  roster.charTeam[2] = 1;
}
// The speaker, in costume, has a gendered super name, powers and a kit to hand on.
void Giver() {
  roster.charTransform[2] = 2;
  roster.charTrigger[2] = kPower;
  roster.charFlight[2] = 4;
  roster.charProp[2] = kBat;
  // The name ends in a gendered word, so together with charGender[1] = 1 below it shows both
  // changes at once: the prefix New and Man turned to Woman.
  roster.charName[2][2] = "Iron Man";
  players.pCostume[2] = 2;
  roster.charCostume[2] = 2;
  roster.charGender[1] = 1;
  players.pFuel[2] = 8000;
}
// The user, in costume, has powers and a name to hand on; the speaker is of another side.
void UserGives() {
  roster.charTransform[1] = 3;
  roster.charTrigger[1] = kOtherPower;
  // The name already starts with New. The receiver must get it with a single New, and the giver
  // must end as Old Storm King, not Old New Storm King.
  roster.charName[1][2] = "New Storm King";
  players.pCostume[1] = 2;
  roster.charCostume[1] = 2;
  roster.charTeam[1] = 2;
  roster.charTeam[2] = 1;
}

// Each row holds a promo id, the answer given, a set-up, a check and, for the thoughts, what it is
// about and that nobody speaks. Answer 0 goes with promos that ask nothing, 1 takes the first
// option and 2 the second. The table is built once and shared by the run and the coverage check.
const std::vector<CivilianCase>& Cases() {
  static const std::vector<CivilianCase> cases = {
      {215, 0, nullptr,
       [](const Lines& l) {
         NoSpeakerSpoke(l);
         EXPECT_TRUE(Says(l, "I'll have to learn some of those powers."));
         EXPECT_TRUE(Says(l, "I'll be lucky to survive another day!"));
       },
       About::kNothing, kNoSpeaker},
      {222, 0, nullptr,
       [](const Lines& l) {
         NoSpeakerSpoke(l);
         EXPECT_TRUE(Says(l, "It feels as if my powers are gone..."));
       },
       About::kNothing, kNoSpeaker},
      {219, 1, Powerless,
       [](const Lines& l) {
         Restored();
         EXPECT_TRUE(Says(l, "I remember when you were 'Masked1'."));
         EXPECT_TRUE(Says(l, "to see 'Masked1' again."));
       }},
      // Powers gained since the start keep their kind; the rest still applies.
      {219, 1,
       [] {
         Powerless();
         roster.charTransform[1] = 2;
       },
       [](const Lines&) {
         // Restoring would have given kind 1, so a 2 here proves that the newer powers were not
         // overwritten.
         EXPECT_EQ(Kind(1), 2);
         EXPECT_EQ(players.pTransform[1], GetTransformCode(1));
       }},
      {219, 2, Powerless,
       [](const Lines& l) {
         // Turning down this offer leaves the feeling alone, whereas refusing the same gift in
         // promo 220 lowers it to -1.
         EXPECT_EQ(Kind(1), 0);
         Unchanged(l);
       }},
      {220, 1,
       [] {
         Powerless();
         roster.charTeam[2] = 2;
       },
       [](const Lines& l) {
         Restored();
         // The user takes the speaker's team as the price of the powers. The set-up put the
         // speaker on 2, so the 2 can only have come from there.
         EXPECT_EQ(Team(1), 2);
         EXPECT_TRUE(Says(l, "if you would bow down to me!"));
         EXPECT_TRUE(Says(l, "You were wise to sell your soul"));
       }},
      {220, 2, Powerless,
       [](const Lines& l) {
         EXPECT_EQ(Kind(1), 0);
         FEEL(2, 1, -1);
         EXPECT_TRUE(Says(l, "Maybe one day you'll change your mind."));
       }},
      {223, 1, Teacher,
       [](const Lines& l) {
         EXPECT_EQ(Trigger(1), kPower);
         // Teacher leaves the teams alone, so the pair count as allies and the lesson must not
         // move the user. TeacherApart below covers the other branch.
         EXPECT_EQ(Team(1), 0);
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "We're on the same side"));
         EXPECT_TRUE(Says(l, "No problem! Just press the 'S' button"));
       }},
      // Taught across sides, the user goes over to the teacher's.
      {223, 1, TeacherApart,
       [](const Lines& l) {
         EXPECT_EQ(Trigger(1), kPower);
         EXPECT_EQ(Team(1), 1);
         EXPECT_TRUE(Says(l, "if I could trust you to use it."));
       }},
      {223, 2, TeacherApart,
       [](const Lines&) {
         // A refusal must leave out both halves of the bargain: no trigger learned and no change
         // of side.
         EXPECT_EQ(Trigger(1), 0);
         EXPECT_EQ(Team(1), 2);
         FEEL(2, 1, -1);
       }},
      {224, 1, Teacher,
       [](const Lines& l) {
         EXPECT_EQ(Flight(1), 1);
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "Would you like me to teach you to jump?"));
         EXPECT_TRUE(Says(l, "Simply double-tap 'R' to take off!"));
       }},
      {224, 2,
       [] {
         TeacherApart();
         // This has to follow TeacherApart, which sets the flight to 1 through Teacher. With 4 the
         // question speaks of flying instead of jumping.
         roster.charFlight[2] = 4;
       },
       [](const Lines& l) {
         EXPECT_EQ(Flight(1), 0);
         FEEL(2, 1, -1);
         EXPECT_TRUE(Says(l, "I could teach you how to fly"));
       }},
      // The heir puts the costume on at once and takes the name in her own gender.
      {228, 1, Giver,
       [](const Lines& l) {
         EXPECT_EQ(players.pCostume[1], 2);
         EXPECT_EQ(roster.charCostume[1], 2);
         EXPECT_EQ(SuperName(1), "New Iron Woman");
         EXPECT_EQ(SuperName(2), "Old Iron Man");
         // The powers move and are not copied: the heir gets the giver's kind 2 and the giver
         // drops to 0. The fuel follows the same pattern, with the giver's 8000 going to 0.
         EXPECT_EQ(Kind(1), 2);
         EXPECT_EQ(Kind(2), 0);
         EXPECT_GE(players.pFuel[1], 5000);
         EXPECT_EQ(players.pFuel[2], 0);
         EXPECT_EQ(Trigger(1), kPower);
         EXPECT_EQ(Flight(1), 4);
         EXPECT_EQ(promo_test::Whole(roster.charProp[1]), kBat);
         EXPECT_EQ(players.pCostume[2], 2);       // the giver keeps his costume
         EXPECT_EQ(GetRelationship(2, 1, 2), 1);  // as met in his new costume
         // The reply names the giver's old name from its first shown tick.
         EXPECT_TRUE(Says(l, "You were born to be the next 'Iron Man'!"));
         // Empty quotes would mean that the line was filled in before the old name was known.
         EXPECT_FALSE(Says(l, "the next ''"));
       }},
      {228, 2, Giver,
       [](const Lines&) {
         EXPECT_EQ(SuperName(1), "Masked1");
         EXPECT_EQ(Kind(2), 2);
         // Turning down the identity costs far more than turning down a lesson, -11 against -1.
         // Promo 229 has the same price.
         FEEL(2, 1, -11);
       }},
      // The user hands his name on: the prefixes of an earlier handover do not pile up.
      {229, 1, UserGives,
       [](const Lines& l) {
         EXPECT_EQ(SuperName(1), "Old Storm King");
         EXPECT_EQ(SuperName(2), "New Storm King");
         EXPECT_EQ(Kind(1), 0);
         EXPECT_EQ(Kind(2), 3);
         EXPECT_EQ(Trigger(2), kOtherPower);
         EXPECT_EQ(players.pCostume[1], 2);
         EXPECT_EQ(players.pCostume[2], 2);
         // The speaker began on team 1, so the gift brings him over to the user's side, while the
         // user stays on 2.
         EXPECT_EQ(Team(2), 2);
         EXPECT_EQ(Team(1), 2);
         EXPECT_TRUE(Says(l, "but you can't be 'New Storm King' forever."));
       }},
      {229, 2, UserGives,
       [](const Lines&) {
         EXPECT_EQ(Kind(1), 3);
         EXPECT_EQ(SuperName(1), "New Storm King");
         EXPECT_EQ(GetRelationship(2, 1, 2), -11);
       }},
      // Permanent powers taken out of costume start the change at once; in costume, only
      // the kind changes.
      {231, 1, [] { roster.charTransform[1] = 1; },
       [](const Lines&) {
         EXPECT_EQ(Kind(1), -1);
         // 1 marks a change into costume under way. The next case starts in costume and expects 0,
         // and curing promo 233 in costume expects -1, the change back.
         EXPECT_EQ(players.pTransform[1], 1);
         FEEL(2, 1, 1);
       }},
      {231, 1,
       [] {
         roster.charTransform[1] = 1;
         InCostume();
       },
       [](const Lines&) {
         EXPECT_EQ(Kind(1), -1);
         EXPECT_EQ(players.pTransform[1], 0);
       }},
      {231, 2, [] { roster.charTransform[1] = 1; },
       [](const Lines& l) {
         EXPECT_EQ(Kind(1), 1);
         Unchanged(l);
       }},
      {232, 1, [] { roster.charTransform[1] = 5; },
       [](const Lines& l) {
         // The serum turns the uncontrollable kind 5 into the ordinary kind 1, and does not take
         // the powers away as 233 does.
         EXPECT_EQ(Kind(1), 1);
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "by touching the border around your portrait."));
       }},
      {232, 2, [] { roster.charTransform[1] = -1; },
       [](const Lines&) {
         EXPECT_EQ(Kind(1), -1);
         FEEL(2, 1, -1);
       }},
      // A cure in civilian clothes changes only the kind; in costume the change back starts.
      {233, 1, [] { roster.charTransform[1] = 2; },
       [](const Lines&) {
         EXPECT_EQ(Kind(1), 0);
         EXPECT_EQ(players.pTransform[1], 0);
         FEEL(2, 1, 1);
       }},
      {233, 1,
       [] {
         roster.charTransform[1] = 2;
         InCostume();
       },
       [](const Lines&) {
         EXPECT_EQ(Kind(1), 0);
         EXPECT_EQ(players.pTransform[1], -1);
       }},
      {233, 2, [] { roster.charTransform[1] = 2; },
       [](const Lines&) {
         EXPECT_EQ(Kind(1), 2);
         FEEL(2, 1, -1);
       }},
  };
  return cases;
}

// The coverage check compares the script table with these same cases, so a new power promo needs a
// row in Cases.
TEST_F(CivilianPromoTest, EveryPowerPromoRunsToItsEndOnEachAnswer) {
  RunCases(Cases());
  ExpectEveryRowCovered(PowerPromoScripts(), Cases());
}

// Each loop ticks until the question is on screen and also stops if the promo ends first, so a
// broken script fails the comparison and does not hang the test. Neither question is answered, so
// the set-up from Teacher still holds for the second promo.
TEST_F(CivilianPromoTest, TheAnswersNameThePowerAndTheWayOfFlightOnOffer) {
  Teacher();
  Start(223, About::kNothing);
  while (promo.matchPromo > 0 && promo.negStage != kStageQuestion) Tick();
  EXPECT_EQ(promo.optionA, "Sure, I'd like to learn '" + std::string(textTrigger[kPower]) + "'!");
  roster.charFlight[2] = 3;
  Start(224, About::kNothing);
  while (promo.matchPromo > 0 && promo.negStage != kStageQuestion) Tick();
  EXPECT_EQ(promo.optionA, "Sure, I'd like to fly!");
}

// Each situation gives a set-up and the promos it should bring. The number some rows end with is
// the near twin that must not be asked for, such as 220 when 219 fits.
TEST_F(CivilianPromoTest, TheSpeakersRulesAskForThePowerPromosThatFit) {
  const Situation cases[] = {
      {"a team-mate who knows the user lost his powers",
       [] {
         Powerless();
         roster.charTeam[1] = roster.charTeam[2] = 1;
         // The speaker's knowledge of the user is what opens the promos about lost powers. The
         // teams then decide between 219 for the same side and 220 for different ones.
         roster.charKnowledge[2][1] = 1;
       },
       {{219, 0}},
       220},
      {"someone of another side who knows it",
       [] {
         Powerless();
         roster.charTeam[2] = 2;
         roster.charKnowledge[2][1] = 1;
       },
       {{220, 0}},
       219},
      {"a teacher of a power and of jumping", InCostumeTeacher, {{223, 0}, {224, 0}}},
      {"a teacher whose power the user has",
       [] {
         InCostumeTeacher();
         // With equal triggers there is no power left to teach, but the flight still differs, so
         // 224 remains.
         roster.charTrigger[1] = kPower;
       },
       {{224, 0}},
       223},
      {"a giver in costume before a user in civilian clothes",
       [] {
         Giver();
         roster.charTransform[1] = 1;
       },
       {{228, 0}},
       229},
      {"a user in costume before an heir in civilian clothes",
       [] {
         roster.charTransform[1] = roster.charTransform[2] = 1;
         // Being in costume makes the user the giver, so 229 fits and 228 does not. His kind 1
         // also makes him a candidate for the permanent serum, 231.
         InCostume();
       },
       {{229, 0}, {231, 0}},
       228},
      {"a user with uncontrollable powers",
       [] {
         roster.charTransform[1] = 5;
         InCostume();
       },
       {{231, 0}, {232, 0}, {233, 0}}},
  };
  CheckSituations(cases);
}

}  // namespace
}  // namespace peer_test
