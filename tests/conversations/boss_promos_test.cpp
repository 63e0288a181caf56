// The district and cell promos run to their end on each answer: what the user learns of the
// people around, who changes side, and which cell door opens.
#include <gtest/gtest.h>

#include <vector>

#include "conversations/civilian_promo_fixture.h"
#include "conversations/promo_scripts_boss.h"
#include "world/locations.h"

namespace peer_test {
namespace {

void Rules(int c) { locations.mapBoss[Row(gam.gamLocation)] = c; }
bool Knows(int a, int b) { return roster.charKnowledge[Row(a)][Row(b)] > 0; }
int Team(int c) { return promo_test::Whole(roster.charTeam[Row(c)]); }
int Partner(int c) { return promo_test::Whole(roster.charPartner[Row(c)]); }

// The user is locked in his cell and the speaker stands outside.
void UserCaged() {
  CivilianPromoTest::LockIn(kUser, kUserCell);
  roster.charTeam[2] = 2;
}
// The speaker is locked in his cell and the user, a hero, stands outside.
void SpeakerCaged() {
  CivilianPromoTest::LockIn(kSpeakerP, kSpeakerCell);
  roster.charTeam[1] = 1;
  roster.charTeam[2] = 2;
}

const std::vector<CivilianCase>& Cases() {
  static const std::vector<CivilianCase> cases = {
      {211, 0, [] { Rules(2); },
       [](const Lines& l) {
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "I've got the subway under control"));
       }},
      // A subject in civilian clothes with powers is given away by name.
      {212, 0,
       [] {
         roster.charTransform[3] = 1;
         roster.charTeam[3] = 2;
       },
       [](const Lines& l) {
         FEEL(2, 1, 1);
         EXPECT_TRUE(Knows(1, 3));
         EXPECT_TRUE(Says(l, "villain called '"));
         EXPECT_TRUE(Says(l, "He could turn into 'Masked3' at any moment!"));
       },
       About::kSubject},
      // Without powers, or already in costume, he is only a threat to the district.
      {212, 0, [] { roster.charTeam[3] = 1; },
       [](const Lines& l) {
         EXPECT_FALSE(Knows(1, 3));
         EXPECT_TRUE(Says(l, "hero called '"));
         EXPECT_TRUE(Says(l, "He might try to take the subway from us!"));
       },
       About::kSubject},
      {212, 0,
       [] {
         roster.charTransform[3] = 1;
         roster.charCostume[3] = 2;
         players.pCostume[3] = 2;
       },
       [](const Lines& l) {
         EXPECT_FALSE(Knows(1, 3));
         EXPECT_TRUE(Says(l, "trouble causer, 'Masked3'."));
         EXPECT_TRUE(Says(l, "might try to take the subway"));
       },
       About::kSubject},
      // The ruler is always found out, powers or none.
      {213, 0,
       [] {
         Rules(3);
         roster.charGender[3] = 1;
       },
       [](const Lines& l) {
         FEEL(2, 1, 1);
         EXPECT_TRUE(Knows(1, 3));
         EXPECT_TRUE(Says(l, "is the boss of the subway?"));
         EXPECT_TRUE(Says(l, "we can take it from her!"));
       },
       About::kSubject},
      {214, 0,
       [] {
         Rules(3);
         roster.charTeam[3] = 1;
       },
       [](const Lines& l) {
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "Don't even think about taking the subway"));
         EXPECT_TRUE(Says(l, "too many heroes here!"));
       }},
      {214, 0, [] { Rules(3); }, [](const Lines& l) { EXPECT_TRUE(Says(l, "too many people")); }},
      {216, 1, UserCaged,
       [](const Lines& l) {
         EXPECT_TRUE(CivilianPromoTest::Opening(kUserCell));
         EXPECT_EQ(Team(1), 2);
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "but bow down to me and I'll let you out."));
         EXPECT_TRUE(Says(l, "you must make everyone fear it!"));
       }},
      {216, 2, UserCaged,
       [](const Lines& l) {
         EXPECT_FALSE(CivilianPromoTest::Opening(kUserCell));
         EXPECT_EQ(Team(1), 0);
         FEEL(2, 1, 0);
         EXPECT_TRUE(Says(l, "Now you can rot in there!"));
       }},
      {217, 1, SpeakerCaged,
       [](const Lines&) {
         EXPECT_TRUE(CivilianPromoTest::Opening(kSpeakerCell));
         EXPECT_FALSE(CivilianPromoTest::Opening(kUserCell));
         EXPECT_EQ(Team(2), 1);
         FEEL(2, 1, 1);
         EXPECT_EQ(Partner(1), 2);
         EXPECT_EQ(Partner(2), 1);
       }},
      // A user who has a partner lets the prisoner join his side, not become his sidekick.
      {217, 1,
       [] {
         SpeakerCaged();
         roster.charPartner[1] = 3;
         roster.charPartner[3] = 1;
       },
       [](const Lines&) {
         EXPECT_TRUE(CivilianPromoTest::Opening(kSpeakerCell));
         EXPECT_EQ(Team(2), 1);
         EXPECT_EQ(Partner(1), 3);
         EXPECT_EQ(Partner(2), 0);
       }},
      {217, 2, SpeakerCaged,
       [](const Lines& l) {
         EXPECT_FALSE(CivilianPromoTest::Opening(kSpeakerCell));
         EXPECT_EQ(Team(2), 2);
         FEEL(2, 1, -1);
         EXPECT_TRUE(Says(l, "If I ever get out, I'll make you pay!"));
       }},
      {218, 0, [] { CivilianPromoTest::LockIn(kUser, kUserCell); },
       [](const Lines& l) {
         EXPECT_TRUE(CivilianPromoTest::Opening(kUserCell));
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "I'll help you get out of this prison!"));
       }},
      // An open cell stays as it is.
      {218, 0,
       [] {
         CivilianPromoTest::LockIn(kUser, kUserCell);
         fixtures.cellLocked[kUserCell] = 0;
       },
       [](const Lines&) { EXPECT_EQ(fixtures.cellLockSpeed[kUserCell], 0); }},
  };
  return cases;
}

TEST_F(CivilianPromoTest, EveryDistrictAndCellPromoRunsToItsEndOnEachAnswer) {
  RunCases(Cases());
  ExpectEveryRowCovered(BossPromoScripts(), Cases());
}

// The prisoner looks at the user as the user's side would like to see him.
TEST_F(CivilianPromoTest, ThePrisonerPleadsWithTheLookOfTheUsersSide) {
  struct Look {
    int team, eyes;
  };
  for (const Look look : {Look{0, 2}, Look{1, 3}, Look{2, 1}}) {
    SetUp();
    SpeakerCaged();
    roster.charTeam[1] = look.team;
    Start(217, About::kNothing);
    for (int t = 0; t < 30; ++t) Tick();
    EXPECT_EQ(players.pEyes[Row(kSpeakerP)], look.eyes) << "team " << look.team;
  }
}

// The ruler's kind is named as the line shows: a change of ruler changes the word.
TEST_F(CivilianPromoTest, TooManyOpponentsNamesTheKindOfTheRulerOfTheMoment) {
  Rules(3);
  roster.charTeam[3] = 2;
  Start(214, About::kNothing);
  for (int t = 0; t < 30; ++t) Tick();
  EXPECT_EQ(promo.promoLineB, "By my calculations, there are too many villains here!");
  Rules(2);
  roster.charTeam[2] = 1;
  Tick();
  EXPECT_EQ(promo.promoLineB, "By my calculations, there are too many heroes here!");
}

// The user, a hero in costume, with a team-mate (the speaker); person 3 is a villain in costume.
void HeroesAndAVillain() {
  roster.charTeam[1] = roster.charTeam[2] = 1;
  roster.charTeam[3] = 2;
  players.pCostume[1] = players.pCostume[3] = 2;
  roster.charCostume[1] = roster.charCostume[3] = 2;
}

TEST_F(CivilianPromoTest, TheSpeakersRulesAskForTheDistrictAndCellPromosThatFit) {
  const Situation cases[] = {
      {"the speaker rules and no opponent is here",
       [] {
         HeroesAndAVillain();
         roster.charTeam[3] = 1;
         Rules(2);
       },
       {{211, 0}},
       212},
      {"an opponent in the speaker's side's district",
       [] {
         HeroesAndAVillain();
         Rules(2);
       },
       {{212, 3}},
       211},
      {"the opponent rules here",
       [] {
         HeroesAndAVillain();
         Rules(3);
       },
       {{213, 3}},
       214},
      {"nobody can tell the user is a hero",
       [] {
         HeroesAndAVillain();
         players.pCostume[1] = 1;
         roster.charCostume[1] = 1;
         Rules(3);
       },
       {},
       213},
      {"the user locked up by someone of another side",
       [] {
         UserCaged();
         Set(2, 1, 1);
       },
       {{216, 0}, {218, 0}}},
      {"the user's cell is open",
       [] {
         UserCaged();
         Set(2, 1, 1);
         fixtures.cellLocked[kUserCell] = 0;
       },
       {},
       218},
      {"a prisoner of another side", SpeakerCaged, {{217, 0}}, 216},
  };
  CheckSituations(cases);
}

}  // namespace
}  // namespace peer_test
