// The peer promos run page by page to their end on each answer, with their consequences; and the
// data check of the promo rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/costume_rules.h"
#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_opportunities.h"
#include "conversations/promo_scripts_peers.h"

namespace peer_test {

// One run of one promo on one answer. A promo that asks a question has a row for each answer, so
// an id can appear twice; one that asks nothing has a single row with answer 0.
struct Case {
  int id;
  About about;
  int answer;  // 0: the promo asks nothing
  // Runs on the fresh scene before the promo starts. Null when the fixture's scene is enough, and
  // the loop tests for that.
  std::function<void()> setUp;
  // Gets the lines shown once the promo has ended. It is called without a null test, so each row
  // must give one.
  std::function<void(const std::vector<std::string>&)> check;
};

// The strongest falling out: -11 between speaker and user, where the milder one is -1, and the
// speaker (2) angry at the user (1). The unnamed parameter lets this and its neighbours stand
// directly as a row's check.
void Hates(const Lines&) {
  FEEL(2, 1, -11);
  EXPECT_EQ(Anger(2), 1);
}
// Says nothing about anger, so a row that depends on it must use FallsOutAngry or read Anger
// itself.
void FallsOut(const Lines&) { FEEL(2, 1, -1); }
void FallsOutAngry(const Lines&) {
  FEEL(2, 1, -1);
  EXPECT_EQ(Anger(2), 1);
}
void Befriends(const Lines&) { FEEL(2, 1, 1); }
void PutsDown(const Lines&) { EXPECT_EQ(Anim(1), 45); }
// The speaker is sent after the prop: agenda 4 with target 101. An item gets agenda 3 and target 1
// instead, so the two errands cannot pass for each other. It takes no lines, so rows call it from
// a lambda.
void FetchesProp() {
  EXPECT_EQ(Agenda(2), 4);
  EXPECT_EQ(PickUp(2), 101);
}
void FetchesItem() {
  EXPECT_EQ(Agenda(2), 3);
  EXPECT_EQ(PickUp(2), 1);
}

// The speaker wears body 5 and the user body 2.
void DressApart() {
  // The two bodies must differ, or the rows about copying clothes could not tell who changed: 5 on
  // the user means he copied the speaker, 2 on the speaker means the reverse.
  SetCostumeVariant(2, 1, kSlotBody, 5);
  SetCostumeVariant(1, 1, kSlotBody, 2);
}

// Built once, on the first call, and shared by the test that plays the rows and the test that
// looks for gaps in them. A new promo needs a row here, or two if it asks a question.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {101, About::kNothing, 0, nullptr, FallsOut},
      {102, About::kSubject, 0, nullptr,
       [](const Lines& l) {
         FEEL(2, 1, -11);
         EXPECT_TRUE(Says(l, "Civil is a friend of mine!") || Says(l, "Name3 is a friend"));
       }},
      {103, About::kProp, 1, nullptr,
       [](const Lines& l) {
         // Giving the prop up still sends the speaker to pick it up, but without anger. The next
         // row has the same errand with the hatred added.
         PutsDown(l);
         FetchesProp();
         EXPECT_EQ(Anger(2), 0);
         EXPECT_TRUE(Says(l, "That baseball bat is mine"));
       }},
      {103, About::kProp, 2, nullptr,
       [](const Lines& l) {
         Hates(l);
         FetchesProp();
       }},
      {104, About::kSubject, 0, nullptr,
       [](const Lines& l) {
         Hates(l);
         FEEL(2, 3, 1);
       }},
      {105, About::kSubject, 0, nullptr, Hates},
      {106, About::kNothing, 0, nullptr, Hates},
      {107, About::kNothing, 0,
       [] {
         // Starts from both a falling out and a fight, so the check can see each of them cleared.
         Set(2, 1, -1);
         players.pAnger[2] = 1;
       },
       [](const Lines&) {
         // The two directions are read separately because they end differently: the speaker's
         // feeling goes from -1 to 0 while the user's stays at -1.
         EXPECT_EQ(roster.charRelationship[2][1], 0);
         EXPECT_EQ(roster.charRelationship[1][2], -1);  // one way only
         EXPECT_EQ(Anger(2), 0);
       }},
      {108, About::kSubject, 1, nullptr,
       [](const Lines& l) {
         // Agreeing joins user and speaker against the subject, so all three pairs move: user and
         // subject to -11, user and speaker to 1, speaker and subject to -1. Each of the three
         // then has a target for his anger.
         FEEL(1, 3, -11);
         FEEL(1, 2, 1);
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(3), 1);
         EXPECT_EQ(Anger(1), 3);
         EXPECT_EQ(Anger(2), 3);
         EXPECT_TRUE(Says(l, "Let's get him together!"));
       }},
      {108, About::kSubject, 2, nullptr,
       [](const Lines&) {
         // Refusing turns the sides round: the user gains the subject and loses the speaker, who
         // is angry at him, while the subject turns on the speaker.
         FEEL(1, 2, -1);
         FEEL(1, 3, 1);
         EXPECT_EQ(Anger(2), 1);
         EXPECT_EQ(Anger(3), 2);
       }},
      {109, About::kNothing, 0, nullptr,
       [](const Lines& l) {
         // The row is who knows and the column is whose secret it is, so this is the user knowing
         // about the speaker.
         EXPECT_EQ(roster.charKnowledge[1][2], 1);
         FEEL(1, 2, 1);
         EXPECT_TRUE(Says(l, "that I'm the one behind 'Masked2'."));
       }},
      {110, About::kNothing, 0, [] { roster.charTeam[1] = 1; },
       [](const Lines& l) {
         Befriends(l);
         EXPECT_TRUE(Says(l, "I hear you're a hero too"));
       }},
      {111, About::kNothing, 0, nullptr, FallsOutAngry},
      {112, About::kSubject, 0, [] { roster.charTeam[2] = 1; },
       [](const Lines& l) {
         FallsOutAngry(l);
         EXPECT_TRUE(Says(l, "So what kind of person does that make you?"));
       }},
      {113, About::kProp, 0, nullptr,
       [](const Lines&) {
         FEEL(2, 1, -11);
         FetchesProp();
       }},
      {114, About::kNothing, 0, [] { roster.charTeam[1] = 2; },
       [](const Lines& l) {
         FallsOutAngry(l);
         EXPECT_TRUE(Says(l, "to become a villain"));
       }},
      {115, About::kNothing, 0, [] { Set(2, 1, 1); },
       [](const Lines& l) {
         // The friendship set up as 1 ends at -1, so it does not merely cool to neutral.
         FallsOut(l);
         EXPECT_TRUE(Says(l, "I thought we were friends"));
       }},
      {117, About::kNothing, 1, [] { roster.charTeam[1] = roster.charTeam[2] = 1; },
       [](const Lines& l) {
         // Standing by the claim keeps team 1. The other answer below drops the user to team 0 and
         // costs him the speaker as well.
         EXPECT_EQ(roster.charTeam[1], 1);
         EXPECT_TRUE(Says(l, "I'm still a hero!"));
       }},
      {117, About::kNothing, 2, [] { roster.charTeam[1] = roster.charTeam[2] = 1; },
       [](const Lines& l) {
         EXPECT_EQ(roster.charTeam[1], 0);
         FallsOutAngry(l);
         EXPECT_TRUE(Says(l, "I doubt you were ever a hero"));
       }},
      {118, About::kNothing, 0, nullptr, FallsOutAngry},
      {119, About::kSubject, 0, nullptr,
       [](const Lines& l) {
         Befriends(l);
         // The speaker's gain is the subject's loss: the user ends at 1 with one and -1 with the
         // other. Promo 121 below gives the opposite result.
         FEEL(3, 1, -1);
       }},
      {120, About::kSubject, 0, nullptr, FallsOut},
      {121, About::kSubject, 0, nullptr,
       [](const Lines& l) {
         FallsOutAngry(l);
         FEEL(3, 1, 1);
       }},
      {122, About::kSubject, 0, nullptr,
       [](const Lines& l) {
         Befriends(l);
         FEEL(3, 1, -1);
         // Adds to the outcome of 119 a break between speaker and subject, and the anger goes to
         // the subject (3), not to the user.
         FEEL(2, 3, -11);
         EXPECT_EQ(Anger(2), 3);
       }},
      {123, About::kProp, 0, nullptr, Befriends},
      {124, About::kProp, 0, nullptr, FallsOutAngry},
      {125, About::kNothing, 0, nullptr,
       [](const Lines& l) {
         FallsOutAngry(l);
         EXPECT_TRUE(Says(l, "piss on me") && Says(l, "beat the piss"));
       }},
      {126, About::kNothing, 0, nullptr,
       [](const Lines& l) {
         FallsOutAngry(l);
         EXPECT_TRUE(Says(l, "crap on me") && Says(l, "beat the crap"));
       }},
      {131, About::kItem, 1, [] { players.pAnim[1] = 104; },
       [](const Lines&) {
         // Giving way moves the user from animation 104 to 105. The refusal row shows him still in
         // 104.
         EXPECT_EQ(Anim(1), 105);
         FetchesItem();
       }},
      {131, About::kItem, 2, [] { players.pAnim[1] = 104; },
       [](const Lines& l) {
         FallsOutAngry(l);
         EXPECT_EQ(Anim(1), 104);
         // Refusing does not call off the errand: the speaker goes for the item on either answer.
         FetchesItem();
       }},
      {132, About::kItem, 1, [] { players.pAnim[1] = 4; },
       [](const Lines&) {
         EXPECT_EQ(Anim(1), 5);
         FetchesItem();
       }},
      {132, About::kItem, 2, [] { players.pAnim[1] = 4; }, FallsOutAngry},
      {133, About::kItem, 1, [] { players.pAnim[1] = 7; },
       [](const Lines&) {
         // Animations 4, 6 and 7 all end in 5 when the user gives way, as the rows around this one
         // show; only 104 has its own end, 105.
         EXPECT_EQ(Anim(1), 5);
         FEEL(2, 1, 0);
       }},
      {133, About::kNothing, 2, [] { players.pAnim[1] = 104; },
       [](const Lines& l) {
         Hates(l);
         EXPECT_EQ(Agenda(2), 0);  // no item to fetch
       }},
      {134, About::kItem, 1, [] { players.pAnim[1] = 6; },
       [](const Lines& l) {
         EXPECT_EQ(Anim(1), 5);
         EXPECT_TRUE(Says(l, "The subway belongs to my side!"));
       }},
      {134, About::kItem, 2, [] { players.pAnim[1] = 4; }, Hates},
      {137, About::kNothing, 1, [] { weaps.weapType[1] = kBook; },
       [](const Lines& l) {
         PutsDown(l);
         Befriends(l);
         EXPECT_EQ(Anger(2), 0);
       }},
      {137, About::kNothing, 2, [] { weaps.weapType[1] = kBook; }, FallsOutAngry},
      {139, About::kNothing, 1,
       [] {
         weaps.weapType[1] = kBroom;
         players.pCarrying[1] = 1;
         items.iCarrier[1] = 1;
       },
       [](const Lines& l) {
         // Carrying is stored on both sides, the person's and the item's. Both must be cleared, or
         // one would still point at the other.
         EXPECT_EQ(players.pCarrying[1], 0);
         EXPECT_EQ(items.iCarrier[1], 0);
         PutsDown(l);
         Befriends(l);
       }},
      {139, About::kNothing, 2, [] { weaps.weapType[1] = kBroom; }, FallsOutAngry},
      {142, About::kNothing, 1,
       [] {
         players.pInjured[1] = 2;
         players.pHealth[1] = 3000;
       },
       [](const Lines& l) {
         // Help restores health from 3000 to 10000 and clears the injury. The other answer must
         // leave both numbers as they were set, with the relationship neutral.
         EXPECT_EQ(players.pHealth[1], 10000);
         EXPECT_EQ(players.pInjured[1], 0);
         Befriends(l);
       }},
      {142, About::kNothing, 2,
       [] {
         players.pInjured[1] = 2;
         players.pHealth[1] = 3000;
       },
       [](const Lines&) {
         EXPECT_EQ(players.pHealth[1], 3000);
         EXPECT_EQ(players.pInjured[1], 2);
         FEEL(2, 1, 0);
       }},
      {143, About::kProp, 1, nullptr,
       [](const Lines& l) {
         PutsDown(l);
         Befriends(l);
         FetchesProp();
         EXPECT_TRUE(Says(l, "Sure, you can have this baseball bat."));
       }},
      {143, About::kProp, 2, nullptr,
       [](const Lines& l) {
         FallsOutAngry(l);
         EXPECT_TRUE(Says(l, "No, get your own baseball bat!"));
       }},
      {144, About::kProp, 1, nullptr,
       [](const Lines& l) {
         PutsDown(l);
         // The same surrender of the prop as in 143, but it earns no friendship: the relationship
         // stays at 0 rather than rising to 1.
         FEEL(2, 1, 0);
         FetchesProp();
       }},
      {144, About::kProp, 2, nullptr,
       [](const Lines& l) {
         FallsOutAngry(l);
         FetchesProp();
       }},
      {145, About::kNothing, 0, nullptr,
       [](const Lines& l) {
         FallsOut(l);
         EXPECT_TRUE(Says(l, "This thing is mine now"));
       }},
      {146, About::kProp, 1, nullptr,
       [](const Lines& l) {
         PutsDown(l);
         FetchesProp();
         EXPECT_TRUE(Says(l, "the subway belongs to my side."));
         // The prop's name is wanted in the plural here and in the singular in the next line, so
         // both forms of the wording are covered.
         EXPECT_TRUE(Says(l, "You can't take our baseball bats!"));
         EXPECT_TRUE(Says(l, "go find a baseball bat somewhere else!"));
       }},
      {146, About::kProp, 2, nullptr, Hates},
      {147, About::kPlace, 0, nullptr,
       [](const Lines& l) {
         FallsOutAngry(l);
         FetchesProp();  // the prop in the user's hand
       }},
      {148, About::kNothing, 0,
       [] {
         Set(2, 1, -11);
         players.pAnger[2] = 1;
       },
       [](const Lines&) {
         FEEL(2, 1, 0);
         // Making up must end the fight as well as the grudge. Promo 149 starts from the same -11
         // without anger.
         EXPECT_EQ(Anger(2), 0);
       }},
      {149, About::kNothing, 0, [] { Set(2, 1, -11); }, [](const Lines&) { FEEL(2, 1, 0); }},
      {150, About::kNothing, 0, nullptr, FallsOut},
      {151, About::kNothing, 1, DressApart,
       [](const Lines& l) {
         // The user now wears the speaker's 5. In promo 152 it is the speaker who takes the user's
         // 2, and a refusal leaves the user in his own.
         EXPECT_EQ(CostumeVariant(1, 1, kSlotBody), 5);
         Befriends(l);
       }},
      {151, About::kNothing, 2, DressApart,
       [](const Lines& l) {
         EXPECT_EQ(CostumeVariant(1, 1, kSlotBody), 2);
         FallsOut(l);
       }},
      {152, About::kNothing, 1, DressApart,
       [](const Lines& l) {
         EXPECT_EQ(CostumeVariant(2, 1, kSlotBody), 2);
         Befriends(l);
       }},
      {152, About::kNothing, 2, nullptr, FallsOut},
      {153, About::kSubject, 0, [] { roster.charGender[3] = 1; },
       [](const Lines& l) {
         Hates(l);
         // Gender 1, set on the subject beforehand, is what makes the line say "She".
         EXPECT_TRUE(Says(l, "She was a good friend of mine,"));
       }},
      {154, About::kSubject, 0, nullptr, Befriends},
      {155, About::kNothing, 0, nullptr, FallsOut},
      {156, About::kNothing, 0, nullptr, Befriends},
  };
  return cases;
}

// Plays the whole table. The promos change feelings, teams, health and props, so nothing of one
// row may reach the next.
TEST_F(PeerPromoTest, EveryPeerPromoRunsToItsEndOnEachAnswerWithItsConsequences) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(testing::Message() << "promo " << c.id << " answer " << c.answer);
    // The framework has already called this once before the test body; calling it again for each
    // row gives each one a fresh scene.
    SetUp();
    if (c.setUp) c.setUp();
    Start(c.id, c.about);
    // Stops here if the promo did not start, since the check would then judge a scene in which
    // nothing was said.
    ASSERT_EQ(promo.matchPromo, c.id);
    c.check(RunToEnd(c.answer));
  }
}

// Goes from the game's scripts to the table, so a script added without a row fails here even
// though the test above still passes.
TEST_F(PeerPromoTest, EveryPeerPromoOfTheGameHasACase) {
  std::vector<int> tested;
  for (const Case& c : Cases()) tested.push_back(c.id);
  for (const PromoScript& s : PeerPromoScripts()) {
    EXPECT_NE(std::find(tested.begin(), tested.end(), s.id), tested.end()) << s.id;
    // Without a first option the promo asks nothing, and any row with its id is enough. With one,
    // answers 1 and 2 each need their own row.
    if (s.optionA == nullptr) continue;
    for (int answer : {1, 2}) {
      bool found = false;
      for (const Case& c : Cases()) found = found || (c.id == s.id && c.answer == answer);
      EXPECT_TRUE(found) << s.id << " answer " << answer;
    }
  }
}

TEST_F(PeerPromoTest, ASubjectAwayFromTheSceneStillHasHisPhotoNameAndRelationships) {
  Start(108, About::kNothing);
  // The promo was started about nobody, so the subject is filled in by hand: his number, his name
  // and the speaker's promo variable have to agree.
  roster.charPromoVariable[2] = 3;
  promo.promoChar[kSubject] = 3;  // not in the scene
  promo.promoName[kSubject] = "Masked3";
  const Lines shown = RunOut(1);
  EXPECT_TRUE(Says(shown, "OK, I'll deal with Masked3."));
  // Feelings are kept in the roster for people outside the scene too, so they change as they would
  // with the subject present.
  FEEL(1, 3, -11);
  FEEL(1, 2, 1);
  EXPECT_EQ(Anger(1), 0);  // an order at someone not here names nobody
  EXPECT_EQ(Anger(2), 0);
}

TEST_F(PeerPromoTest, TheSecretIsToldByTheIdentityTheSpeakerWears) {
  // The costume is held both by the person in the scene and by the roster, and the two are set
  // alike.
  players.pCostume[2] = 2;
  roster.charCostume[2] = 2;
  // Friendship is what brings the "such good friends" opening.
  Set(2, 1, 1);
  Start(109, About::kNothing);
  const Lines shown = RunOut(0);
  EXPECT_TRUE(Says(shown, "Since we're such good friends, you should know"));
  // The secret is the identity not being worn. In the table's row for 109 the speaker gives away
  // 'Masked2'; dressed as identity 2, he gives away 'Civil Name2'.
  EXPECT_TRUE(Says(shown, "that my real identity is 'Civil Name2'."));
  EXPECT_EQ(roster.charCostume[2], 2);  // the photo's switch is undone
}

TEST_F(PeerPromoTest, AShotBetweenTheUserAndATeamMateRisksItsWordsOnTheRightPerson) {
  struct Risked {
    int char_, id, chance;
  };
  std::vector<Risked> risked;
  // Records each risk instead of leaving it to chance. The lambda holds a reference to the local
  // list, so it must not stay installed after this test returns.
  riskPromoWatch = [&](int c, int id, int, int chance) { risked.push_back({c, id, chance}); };
  // The watch goes with the test, however it ends.
  struct Unwatch {
    // Declared after the list, so it is destroyed before it, and a failed ASSERT that leaves the
    // test early still removes the watch.
    ~Unwatch() { riskPromoWatch = nullptr; }
  } unwatch;
  struct Case {
    int shooter, victim;
    bool mates, angry;
    int speaker;  // who is risked a word, 0 nobody
  };
  const Case cases[] = {
      {1, 2, true, false, 2},   // the user's shot: the one hit
      {2, 1, true, false, 2},   // a team-mate's shot at the user: the shooter
      {1, 2, false, false, 0},  // not team-mates
      {2, 1, true, true, 0},    // a fight already
      {2, 3, true, false, 0},   // the user is not in it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shooter << " hits " << c.victim);
    SetUp();
    // Cleared after the scene is rebuilt, so only what the shot itself causes is counted.
    risked.clear();
    // Team-mates all get team 1. Otherwise each person's team is his own number, 1, 2 or 3, so no
    // two match.
    for (int v = 1; v <= 3; ++v) roster.charTeam[Row(v)] = c.mates ? 1 : v;
    if (c.angry) players.pAnger[Row(c.shooter)] = c.victim;
    RiskShotPromos(c.shooter, c.victim);
    if (c.speaker == 0) {
      EXPECT_TRUE(risked.empty());
      continue;
    }
    // An assertion that stops the test, because the lines below read the first entry.
    ASSERT_EQ(risked.size(), 1u);
    EXPECT_EQ(risked[0].char_, c.speaker);
    EXPECT_EQ(risked[0].chance, 1);
    if (c.shooter == 1) {
      EXPECT_EQ(risked[0].id, 150);
    } else {
      // A team-mate who hits the user may say either of two promos, so both ids pass; the user's
      // own shot has just the one, 150.
      EXPECT_TRUE(risked[0].id == 155 || risked[0].id == 156) << risked[0].id;
    }
  }
}

}  // namespace peer_test
