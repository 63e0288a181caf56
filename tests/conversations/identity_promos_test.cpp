// The identity and side promos run from their start to their end on each answer: the lines each
// variant takes, the speaker's look, the answers offered and what each answer changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "conversations/peer_promo_fixture.h"
#include "core/game_state.h"
#include "world/locations.h"

namespace peer_test {
namespace {

// What a run showed: every line, the answers, and the speaker's first eyes and gesture.
struct Shown {
  Lines lines;
  // Read from the promo state after the run, so these are the texts of the last question asked.
  std::string optionA, optionB;
  int eyes = 0, gesture = 0;
  int randomGesture = 0;  // the engine's random gesture at that tick
};

// One row of the table: setUp changes a fresh scene, the promo is started and answered, and check
// judges the outcome. A null setUp leaves the scene as the fixture made it.
struct Case {
  const char* what;
  int id;
  // Its sign picks the wording: above 0 is a change into the costume, 0 or below a change back.
  int argument;  // the speaker's argument: the counter of the change seen
  // 1 takes option A and 2 takes option B. A 0 also demands that no question came up.
  int answer;    // 0: the promo asks nothing
  std::function<void()> setUp;
  std::function<void(const Shown&)> check;
};

int Team(int c) { return promo_test::Whole(roster.charTeam[Row(c)]); }
int Partner(int c) { return promo_test::Whole(roster.charPartner[Row(c)]); }
// The speaker's side comes first although he is character 2. Sides are 0 for independent, 1 for
// hero and 2 for villain.
void Teams(int speaker, int user) {
  roster.charTeam[Row(2)] = speaker;
  roster.charTeam[Row(1)] = user;
}
// Links the two both ways; a one-sided link is a case of its own in the split rows.
void Partners() {
  roster.charPartner[Row(1)] = 2;
  roster.charPartner[Row(2)] = 1;
}
// A hero (character 3) rules two districts in play, a villain (2) one.
void HeroesLead() {
  // The first two active districts go to character 3 and the third to character 2, whose side is
  // the one Teams gave him. After Teams(2, 1) the heroes lead 2 to 1; after Teams(1, 2) he is a
  // hero himself and they hold all three.
  roster.charTeam[Row(3)] = 1;
  int ruled = 0;
  for (int area = kFirstDistrict; area <= kLastDistrict && ruled < 3; ++area)
    if (ActiveArea(area) > 0) locations.mapBoss[Row(area)] = ++ruled == 3 ? 2 : 3;
}
void Says(const Shown& s, const std::string& text) {
  // The qualified name reaches the helper that searches bare lines; this one takes a whole run and
  // names the missing text when it fails.
  EXPECT_TRUE(peer_test::Says(s.lines, text)) << "no line says: " << text;
}
// A gesture of 0 is the engine's random one.
void Look(const Shown& s, int eyes, int gesture) {
  EXPECT_EQ(s.eyes, eyes);
  // A row that passes 0 is compared with the gesture drawn in that same run, so the check holds
  // whatever was drawn.
  EXPECT_EQ(s.gesture, gesture != 0 ? gesture : s.randomGesture);
}
void Asks(const Shown& s, const char* a, const char* b) {
  EXPECT_EQ(s.optionA, a);
  EXPECT_EQ(s.optionB, b);
}
// The outcome of becoming a rival: the speaker is angry and has the user, character 1, as his
// focus. The feeling of -11 is an end value and not a step down, since rows starting from -1, 1
// and 11 all use this same check.
void Pursues(const Shown&) {
  FEEL(2, 1, -11);
  EXPECT_EQ(Anger(2), 1);
  EXPECT_EQ(Agenda(2), 1);
  EXPECT_EQ(players.pFoc[Row(2)], 1);
}

const std::vector<Case>& Cases() {
  // Built once and shared. The functions in it touch the game state only when a row is run, so
  // nothing from one scene is stored in the table.
  static const std::vector<Case> cases = {
      {"a friend sees the user put on his costume", 200, 1, 0, nullptr,
       [](const Shown& s) {
         Says(s, "I love the costume, Civil Name1!");
         Says(s, "You look just like Masked1.");
         Look(s, 3, 0);
         FEEL(2, 1, 1);
       }},
      {"a counter of exactly 0 is a change back", 200, 0, 0, nullptr,
       [](const Shown& s) {
         Says(s, "So you're the one behind 'Masked1'!");
         Look(s, 3, -8);
         FEEL(2, 1, 1);
       }},
      {"a hostile witness of the change into the costume", 201, 1, 0, nullptr,
       [](const Shown& s) {
         Says(s, "I just saw you turn into a monster");
         Look(s, 1, -8);
         FEEL(2, 1, -1);
       }},
      {"a hostile witness of the change back", 201, -1, 0, nullptr,
       [](const Shown& s) {
         Says(s, "You need to see a psychiatrist, Civil Name1!");
         FEEL(2, 1, -1);
       }},
      {"a witness who dislikes the user, into the costume", 209, 2, 0, [] { Set(2, 1, -1); },
       [](const Shown& s) {
         Says(s, "I always knew you were a freak, Civil Name1,");
         FEEL(2, 1, -1);
       }},
      {"a witness who dislikes the user, back", 209, 0, 0, [] { Set(2, 1, -1); },
       [](const Shown& s) {
         // Set already put the feeling at -1 and the check after the run is -1 again: a witness
         // who disliked the user ends no lower.
         Says(s, "your secret, 'Masked1'.");
         FEEL(2, 1, -1);
       }},
      {"a witness who likes the user, into the costume", 210, 1, 0, [] { Set(2, 1, 1); },
       [](const Shown& s) {
         Says(s, "but I had no idea you were Masked1!");
         Look(s, 3, -6);
         FEEL(2, 1, 1);
       }},
      {"a witness who likes the user, back", 210, 0, 0, [] { Set(2, 1, 1); },
       [](const Shown& s) {
         Says(s, "So this is who Masked1 really is.");
         Look(s, 3, 0);
       }},
      {"the one the user saw change, kindly, into his costume", 226, 1, 0, nullptr,
       [](const Shown& s) {
         // Here the speaker is the one who changed, so the line carries his own masked name,
         // Masked2, where the witness promos name the user's, Masked1.
         Says(s, "Yes, I'm the one behind 'Masked2'.");
         Look(s, 3, -16);
         FEEL(2, 1, 1);
       }},
      {"the one the user saw change, kindly, back", 226, -1, 0, nullptr,
       [](const Shown& s) {
         Says(s, "You've seen me at my most vulnerable");
         Look(s, 3, -6);
       }},
      {"the one the user saw change, with hostility", 227, 1, 0, nullptr,
       [](const Shown& s) {
         Says(s, "So now you know that I'm 'Masked2'.");
         Look(s, 1, -8);
         FEEL(2, 1, -1);
       }},
      {"suspicion", 230, 0, 0, nullptr,
       [](const Shown& s) {
         Says(s, "Funny how Civil Name1 and Masked1");
         FEEL(2, 1, 0);
       }},
      // The user takes the villain's side as a partner, without the reactions of a change of
      // side: the mission of a client of his old side goes on.
      {"a villain's sidekick offer taken", 204, 0, 1,
       [] {
         Teams(2, 0);
         Set(2, 1, 1);
         // A running mission with character 3 as client, planted so that the check on gamMission
         // can show that taking the offer leaves it alone.
         gam.gamMission = 4;
         mission.missionClient = 3;
       },
       [](const Shown& s) {
         Says(s, "How about we rule this city side by side?");
         Asks(s, "Sure, you can be my sidekick!", "No, I don't need a sidekick.");
         EXPECT_EQ(Team(1), 2);
         EXPECT_EQ(Partner(1), 2);
         // Accepting must write both links, or one of the two would have a partner who does not
         // have him.
         EXPECT_EQ(Partner(2), 1);
         EXPECT_EQ(gam.gamMission, 4);
         FEEL(2, 1, 1);
       }},
      {"a sidekick offer refused", 204, 0, 2, [] { Set(2, 1, 1); },
       [](const Shown& s) {
         Says(s, "How about we clean up this city together?");
         Says(s, "to do you a favour!");
         // The fixture clears the partners before each row, so 0 here means the refusal made no
         // link.
         EXPECT_EQ(Partner(1), 0);
         FEEL(2, 1, -1);
       }},
      {"a split agreed clears only the partner links", 207, 0, 1,
       [] {
         Teams(1, 1);
         Partners();
         Set(2, 1, 1);
       },
       [](const Shown& s) {
         Asks(s, "OK, let's split up.", "No, I need you by my side!");
         EXPECT_EQ(Partner(1), 0);
         EXPECT_EQ(Partner(2), 0);
         // Ending the partnership must not touch the sides: both stay heroes.
         EXPECT_EQ(Team(1), 1);
         EXPECT_EQ(Team(2), 1);
         FEEL(2, 1, 1);
       }},
      {"a split from one whose own partner is another keeps that partnership", 207, 0, 1,
       [] {
         // The user points to 2, but 2 points to 3. The split clears the user's link and may clear
         // the speaker's only if it points back at the user, so 2 keeps 3.
         roster.charPartner[Row(1)] = 2;
         roster.charPartner[Row(2)] = 3;
       },
       [](const Shown&) {
         EXPECT_EQ(Partner(1), 0);
         EXPECT_EQ(Partner(2), 3);
       }},
      {"a split refused", 207, 0, 2, Partners,
       [](const Shown& s) {
         Says(s, "but I'll need some time alone eventually.");
         EXPECT_EQ(Partner(1), 2);
       }},
      {"a hero recruits an independent", 205, 0, 1, [] { Teams(1, 0); },
       [](const Shown& s) {
         Says(s, "You have no direction");
         // Option A names the speaker's side, the one on offer, and option B the side the user has
         // now.
         Asks(s, "Yes, I want to become a hero!", "No, I'd rather remain independent.");
         // No district has a ruler in this row, so the heroes have no lead and the reply speaks of
         // a struggle. The next two rows call HeroesLead to get the other replies.
         Says(s, "It'll be an uphill struggle,");
         EXPECT_EQ(Team(1), 1);
         FEEL(2, 1, 1);
       }},
      {"a villain recruits a hero while the heroes lead", 205, 0, 1,
       [] {
         Teams(2, 1);
         HeroesLead();
       },
       [](const Shown& s) {
         Says(s, "Why be the victim of evil");
         Asks(s, "Yes, I want to become a villain!", "No, I'd rather remain a hero.");
         Says(s, "but they stand no chance against you!");
         EXPECT_EQ(Team(1), 2);
       }},
      {"a hero recruits a villain while the heroes lead", 205, 0, 1,
       [] {
         Teams(1, 2);
         HeroesLead();
       },
       [](const Shown& s) {
         Says(s, "when you could help us liberate it?");
         Says(s, "You're on the right side now");
       }},
      {"a villain's recruiting refused", 205, 0, 2, [] { Teams(2, 1); },
       [](const Shown& s) {
         Says(s, "or live long enough to become a villain!");
         EXPECT_EQ(Team(1), 1);
         FEEL(2, 1, -1);
       }},
      {"teams alike since the queueing take the lines of any other pair", 205, 0, 2,
       [] { Teams(1, 1); },
       [](const Shown& s) {
         Says(s, "on the same side as me");
         // With both sides equal the two options name the same side; the promo must still run and
         // offer them.
         Asks(s, "Yes, I want to become a hero!", "No, I'd rather remain a hero.");
       }},
      {"a villain asks to join the heroes", 206, 0, 1, [] { Teams(2, 1); },
       [](const Shown& s) {
         Says(s, "I don't like the monster I've become");
         // The eyes go with the side being asked, not the speaker's own: 3 for a hero user here, 1
         // for the villain user in the next row.
         Look(s, 3, -16);
         Asks(s, "Sure, you can join us!", "No, we don't want you.");
         Says(s, "I'm in better company already.");
         // The joining goes the other way from promo 205: the speaker changes side and takes the
         // user's, 2 to 1.
         EXPECT_EQ(Team(2), 1);
         FEEL(2, 1, 1);
       }},
      {"an independent turned away by a villain", 206, 0, 2, [] { Teams(0, 2); },
       [](const Shown& s) {
         Says(s, "Can I be part of your gang");
         Look(s, 1, -16);
         Says(s, "they call you people monsters!");
         EXPECT_EQ(Team(2), 0);
         FEEL(2, 1, -1);
       }},
      {"a hero asks an independent user to bring back justice", 221, 0, 1, [] { Teams(1, 0); },
       [](const Shown& s) {
         Says(s, "Was it right to remove good AND evil");
         Says(s, "into restoring justice to this city!");
         Asks(s, "OK, let's bring back justice!", "No, I like the city as it is.");
         Says(s, "then everybody can!");
         EXPECT_EQ(Team(1), 1);
         FEEL(2, 1, 1);
       }},
      {"the whole city kept as it is", 221, 0, 2, [] { Teams(0, 2); },
       [](const Shown& s) {
         Says(s, "Can't you see how bad things are");
         Asks(s, "OK, let's bring back independence!", "No, I like the city as it is.");
         EXPECT_EQ(Team(1), 2);
         // Refusing costs more than the feeling here: the speaker also turns angry, while the user
         // keeps his side.
         EXPECT_EQ(Anger(2), 1);
         FEEL(2, 1, -1);
       }},
      {"a rival of another side with no feeling", 225, 0, 0, [] { Teams(1, 0); },
       [](const Shown& s) {
         Says(s, "as long as you're no longer in it!");
         Pursues(s);
       }},
      {"a rival who dislikes the user", 225, 0, 0,
       [] {
         Teams(1, 0);
         Set(2, 1, -1);
       },
       [](const Shown& s) {
         Says(s, "Let's settle this once and for all!");
         Pursues(s);
       }},
      {"a rival of the same side", 225, 0, 0, nullptr,
       [](const Shown& s) { Says(s, "but we're never on the same page!"); }},
      {"two team-mates who are friends", 225, 0, 0, [] { Set(2, 1, 1); },
       [](const Shown& s) {
         Says(s, "but familiarity breeds CONTEMPT!");
         Pursues(s);
       }},
      {"a lover turned rival", 225, 0, 0,
       [] {
         Teams(1, 0);
         Set(2, 1, 11);
       },
       [](const Shown& s) { Says(s, "but now all I feel is HATE!"); }},
      {"two partners who love each other", 225, 0, 0,
       [] {
         // The same feeling of 11 as the lover above, but with partner links and the sides left as
         // the scene has them, leads to a different line.
         Set(2, 1, 11);
         Partners();
       },
       [](const Shown& s) {
         Says(s, "but I'm tired of living in your shadow!");
         Pursues(s);
       }},
      {"peace made", 234, 0, 1,
       [] {
         Set(2, 1, -1);
         // Anger is set beforehand so that the 0 checked below proves that making peace clears it.
         players.pAnger[Row(2)] = 1;
       },
       [](const Shown& s) {
         Says(s, "but we're supposed to be on the same side.");
         Says(s, "and show a united front against the real enemy?");
         Asks(s, "OK, let's make peace.", "No, it won't end until you die!");
         EXPECT_EQ(Anger(2), 0);
         FEEL(2, 1, 1);
       }},
      {"peace refused", 234, 0, 2, [] { Set(2, 1, -1); },
       [](const Shown& s) {
         Says(s, "to leave here alive");
         // Refusing peace drops the feeling to -11, the same value a new rival ends on.
         FEEL(2, 1, -11);
       }},
  };
  return cases;
}

class IdentityPromoTest : public PeerPromoTest {
 protected:
  void SetUp() override {
    PeerPromoTest::SetUp();
    for (int c = 1; c <= 3; ++c) roster.charPartner[Row(c)] = 0;
    // Clears the ruler of every area, so the districts HeroesLead hands out are the only ones
    // ruled and the lead can be counted exactly.
    for (std::size_t area = 0; area < locations.mapBoss.size(); ++area) locations.mapBoss[area] = 0;
    gam.gamMission = 0;
  }

  // Runs the started promo to its end; the speaker's look is taken on its first shown tick, when
  // the random gesture it wears is the one just drawn.
  Shown Run(int speaker, int answer) {
    Shown s;
    players.pTaunt[Row(speaker)] = 0;
    // Stops on the first tick of the promo's own timer, or when the promo ends. The limit of 40
    // keeps a promo that never gets going from hanging the test.
    for (int t = 0; t < 40 && promo.matchPromo > 0 && promo.promoTim < 1; ++t) Tick();
    s.eyes = players.pEyes[Row(speaker)];
    s.gesture = players.pTauntFrame[Row(speaker)];
    s.randomGesture = promo.promoGesture;
    // Must come after the look is taken: running on to the end can change the eyes and gesture and
    // draw a new random one.
    s.lines = RunOut(answer);
    s.optionA = promo.optionA;
    s.optionB = promo.optionB;
    return s;
  }
};

TEST_F(IdentityPromoTest, EveryPromoRunsToItsEndOnEachAnswer) {
  for (const Case& c : Cases()) {
    // The test framework sets the scene up once per test, so the loop does it again for each row;
    // otherwise sides, partners and feelings would carry over from the row before.
    SetUp();
    SCOPED_TRACE(std::to_string(c.id) + ": " + c.what);
    if (c.setUp) c.setUp();
    Start(c.id, About::kNothing);
    // Written between Start and the first tick that Run makes, so the promo has the row's counter
    // when it picks its lines.
    roster.charPromoVariable[Row(2)] = c.argument;
    ASSERT_EQ(promo.matchPromo, c.id);
    const Shown shown = Run(kSpeakerP, c.answer);
    EXPECT_EQ(promo.matchPromo, 0) << "still running";
    // Works both ways: a row with answer 0 fails if a question was asked, and a row with an answer
    // fails if none was.
    EXPECT_EQ(asked_ > 0, c.answer != 0) << "a question asked or not";
    c.check(shown);
  }
}

// A side changed while the promo runs: the lines keep the sides at the start, the joining takes
// the side of the moment of the answer.
TEST_F(IdentityPromoTest, AJoinerTakesTheSideTheUserHasWhenHeAnswers) {
  Teams(2, 1);
  Start(206, About::kNothing);
  Tick();
  // The user leaves the heroes after the promo has begun. The lines below are still those for a
  // hero, but the speaker, once accepted, gets side 0 and not the 1 the user had at the start.
  roster.charTeam[Row(1)] = 0;
  const Shown shown = Run(kSpeakerP, 1);
  EXPECT_TRUE(peer_test::Says(shown.lines, "I don't like the monster I've become"));
  EXPECT_TRUE(peer_test::Says(shown.lines, "I'm in better company already."));
  EXPECT_EQ(Team(2), 0);
}

// Seeing the target of an unmasking mission change, the user's own person speaks to the target:
// the lines name the target, and the target's counter chooses them.
TEST_F(IdentityPromoTest, TheUserSpeaksAboutTheTargetHeSawChange) {
  for (const int id : {200, 201}) {
    SetUp();
    SCOPED_TRACE(id);
    // The roles are swapped here: the user speaks and character 2 is spoken to. That is why Run is
    // given kUser and the expected name is Masked2.
    TriggerPromo(kUser, kSpeakerP, id);
    roster.charPromoVariable[Row(kUser)] = -1;
    const Shown shown = Run(kUser, 0);
    EXPECT_TRUE(peer_test::Says(shown.lines, "the one behind 'Masked2'")) << shown.lines.front();
    EXPECT_EQ(promo.matchPromo, 0);
  }
}

}  // namespace
}  // namespace peer_test
