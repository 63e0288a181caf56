// The world records against a seeded roster, told by a person and by phone, and the reading
// page: what it finds, the words of each item, and what it leaves as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/roster_queries.h"
#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_scripts_trivia.h"
#include "core/options.h"
#include "core/random.h"
#include "storylines/lesson_test_support.h"
#include "storylines/tutorials.h"
#include "world/locations.h"

namespace {

using lesson_test::HoldType;
using lesson_test::PhoneInHand;
using peer_test::Lines;
using peer_test::Row;
using peer_test::Says;

// Super power, defence, speed, then civilian power, defence, speed.
struct Seeded {
  // Team 1 is the heroes and 2 the villains; transform 0 means no powers, and location 0 is the
  // Afterlife, so a row with either zero can't hold a superhuman record.
  int team, transform, location;
  int s6, s7, s8, s2, s3, s4;
};
// Characters 1..6; the user is 1, the teller 2; everyone else is in the Afterlife.
constexpr Seeded kRoster[] = {
    {1, 1, 4, 150, 150, 120, 70, 60, 99},   // the user: the fastest civilian
    {2, 2, 4, 190, 100, 100, 60, 60, 60},   // the teller: the strongest superhuman and villain
    {1, 3, 4, 180, 200, 199, 99, 50, 50},   // a hero of records, first of a tie
    {0, 0, 9, 200, 200, 200, 99, 99, 50},   // no powers: civilian records only
    {1, 1, 0, 200, 200, 200, 99, 99, 99},   // in the Afterlife: nothing
    {2, 1, 12, 120, 120, 200, 50, 50, 50},  // the fastest villain
};

// Every test starts from the same six-character world. Tests that loop over records or seeds call
// SetUp again themselves, so changes to the roster have to be made after that call to last.
class TriviaTest : public peer_test::PeerPromoTest {
 protected:
  void SetUp() override {
    PeerPromoTest::SetUp();
    // All characters are sent to the Afterlife without powers first, so that only the six seeded
    // below can hold a record or have a mask to lift.
    for (int c = 1; c <= no_chars; ++c) {
      roster.charLocation[Row(c)] = 0;
      roster.charTransform[Row(c)] = 0;
    }
    for (int c = 1; c <= 6; ++c) {
      const Seeded& s = kRoster[c - 1];
      const std::size_t n = Row(c);
      roster.charTeam[n] = s.team;
      roster.charTransform[n] = s.transform;
      roster.charLocation[n] = s.location;
      roster.charCostume[n] = 1;
      // Moves the super-first order of the table to the stat numbers: places 2 to 4 are civilian
      // power, defence and speed, 6 to 8 the super ones. Places 0 and 1 are padding that the loop
      // skips, and stat 5 is written as 0.
      const int stats[] = {0, 0, s.s2, s.s3, s.s4, 0, s.s6, s.s7, s.s8};
      for (int k = 2; k <= 8; ++k) roster.charStat[n][Row(k)] = stats[k];
      // The number at the end of both names is the character's, so a wrong holder shows in the
      // failing line: Masked3 is character 3 in the second identity.
      roster.charName[n][1] = "Civil Name" + std::to_string(c);
      roster.charName[n][2] = "Masked" + std::to_string(c);
    }
  }
  // The reading page as the prop effects start it.
  static void StartReading() {
    TriggerPromo(0, peer_test::kUser, kReadingPromo);
    promo.promoTim = -1;
  }
  // Runs the reading page to its set-up moment, then puts the item in place of the one drawn.
  static void ForceReading(int thread, int subject) {
    // The item is replaced only after the Tick that brings promoTim from -1 to 0, since the page
    // draws its own item by then and would overwrite an earlier choice. A failed ASSERT leaves
    // just this helper, not the calling test.
    StartReading();
    Tick();
    ASSERT_EQ(promo.promoTim, 0);
    promo.promoThread = thread;
    promo.promoVariable = subject;
  }
};

struct Record {
  int id;
  int holder;
  int value;
  // Kept without an end mark because the teller's question adds "?" while the reading page closes
  // the same words with a full stop.
  const char* lineTwo;
};
// Worked out by hand from kRoster. For 681, characters 4 and 5 have 200 but no powers or no life,
// so the 190 of character 2 wins. For 690, characters 3 and 4 both have 99 and the lower number is
// taken.
const Record kRecordsHeld[] = {
    {681, 2, 190, "strongest superhuman in the whole world, at 190%"},
    {682, 3, 200, "toughest superhuman in the whole world, at 200%"},
    {683, 6, 200, "fastest superhuman in the whole world, at 200%"},
    {684, 3, 180, "strongest superhero in the whole world, at 180%"},
    {685, 3, 200, "toughest superhero in the whole world, at 200%"},
    {686, 3, 199, "fastest superhero in the whole world, at 199%"},
    {687, 2, 190, "strongest villain in the whole world, at 190%"},
    {688, 6, 120, "toughest villain in the whole world, at 120%"},
    {689, 6, 200, "fastest villain in the whole world, at 200%"},
    {690, 3, 99, "strongest civilian in the whole world, at 99%"},
    {691, 4, 99, "toughest civilian in the whole world, at 99%"},
    {692, 1, 99, "fastest civilian in the whole world, at 99%"},
};

TEST_F(TriviaTest, EveryRecordGoesToTheBestLivingCharacterOfItsKind) {
  // The sizes must agree first, or a record added to the game without a row here would go
  // untested.
  ASSERT_EQ(WorldRecords().size(), std::size(kRecordsHeld));
  for (const Record& r : kRecordsHeld) {
    SCOPED_TRACE(r.id);
    const WorldRecord* record = FindWorldRecord(r.id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(FindBestChar(record->stat, record->team), r.holder);
  }
  // With no villain left, their records have no holder.
  for (int c : {2, 6}) roster.charLocation[Row(c)] = 0;
  // Characters 2 and 6 are the only living members of team 2, so the search must answer 0 rather
  // than fall back on a hero or on someone in the Afterlife.
  for (int id : {687, 688, 689})
    EXPECT_EQ(FindBestChar(FindWorldRecord(id)->stat, FindWorldRecord(id)->team), 0) << id;
}

TEST_F(TriviaTest, EveryRecordToldInPersonAsksTheUserAndMakesFriends) {
  for (const Record& r : kRecordsHeld) {
    SCOPED_TRACE(r.id);
    // Google Test runs SetUp once per test, so it is called here for each record to seed the
    // roster again.
    SetUp();
    Start(r.id, peer_test::About::kNothing);
    const std::string user = promo.promoName[kAddressee];
    const Lines shown = RunOut(0);
    EXPECT_EQ(promo.matchPromo, 0);
    ASSERT_EQ(shown.size(), 2u);
    // The record decides which of the holder's two names is spoken: 692 is a civilian record, so
    // its holder is Civil Name1 and not Masked1.
    const int identity = FindWorldRecord(r.id)->identity;
    const std::string name = roster.charName[Row(r.holder)][Row(identity)];
    // Character 2 is the teller, so records 681 and 687 are told in the first person. The others
    // name their holder, even 692, which the user holds.
    EXPECT_EQ(shown[0], r.holder == 2 ? "Did you know, " + user + ", that I am the"
                                      : "Did you know that " + name + " is the");
    EXPECT_EQ(shown[1], std::string(r.lineTwo) + "?");
    EXPECT_EQ(GetRelationship(2, 1, 1), 1) << "the teller is a friend";
    EXPECT_EQ(roster.charCostume[Row(r.holder)], 1) << "the holder wears what it wore";
    EXPECT_EQ(gam.gamTutorial[28], 0) << "trivia counts no lesson";
  }
}

TEST_F(TriviaTest, ARecordByPhoneNamesEveryHolderAndMakesNoFriend) {
  for (const Record& r : kRecordsHeld) {
    SCOPED_TRACE(r.id);
    SetUp();
    // The phone has to be in hand before the promo is triggered. The 0 passed below stands where
    // the number of a speaking person would, so even the records of character 2 are told by name.
    PhoneInHand();
    TriggerPromo(0, peer_test::kUser, r.id);
    const Lines shown = RunOut(0);
    EXPECT_EQ(promo.matchPromo, 0);
    ASSERT_EQ(shown.size(), 2u);
    const std::string name = roster.charName[Row(r.holder)][Row(FindWorldRecord(r.id)->identity)];
    EXPECT_EQ(shown[0], "Did you know that " + name + " is the");
    EXPECT_EQ(GetRelationship(2, 1, 1), 0);
  }
}

TEST_F(TriviaTest, ARecordWithoutAHolderSaysSoAndATriviaCutShortMakesNoFriend) {
  for (int c : {2, 6}) roster.charLocation[Row(c)] = 0;
  Start(687, peer_test::About::kNothing);
  const Lines shown = RunOut(0);
  EXPECT_TRUE(Says(shown, "There isn't a single villain")) << shown[0];

  // SetUp brings the villains back. The same record is then broken off twice, by phone and in
  // person.
  SetUp();
  PhoneInHand();
  TriggerPromo(0, peer_test::kUser, 682);
  for (int t = 0; t < 40; ++t) Tick();
  // Swapping the phone for a bat after 40 ticks must end the call on the next tick.
  HoldType(peer_test::kBat);
  Tick();
  EXPECT_EQ(promo.matchPromo, 0);
  Start(682, peer_test::About::kNothing);
  for (int t = 0; t < 40; ++t) Tick();
  // Another promo takes the place of the one told in person. Friendship belongs to a trivia told
  // to its end, so the relationship must still be 0 after both interruptions.
  TriggerPromo(2, 1, 156);
  EXPECT_EQ(GetRelationship(2, 1, 1), 0);
}

TEST_F(TriviaTest, AWaitingTriviaIsKeptWhateverLessonsAreGiven) {
  // With every lesson marked as given, RevisePromos has a reason to drop a waiting lesson. Promo
  // 628 is one and is cleared to 0, which shows that the clearing works, while the first and last
  // records stay.
  for (int n = 1; n <= no_tutorials; ++n) gam.gamTutorial[Row(n)] = 1;
  for (int id : {681, 692, 628}) {
    SCOPED_TRACE(id);
    roster.charPromo[2] = id;
    RevisePromos(2, 1);
    EXPECT_EQ(roster.charPromo[2], id == 628 ? 0 : id);
  }
}

TEST_F(TriviaTest, TheReadingPageWordsEachItemAndEndsAfterOnePage) {
  locations.mapBoss[4] = 1;  // the user rules the subway
  locations.mapBoss[9] = 0;
  struct Case {
    const char* name;
    int thread, subject;
    int gamepad;
    std::string lineA, lineB;
  };
  const std::string subway = DescribeLocation(4);
  // The thread selects the kind of item and the subject completes it: -1 takes a location, 1 and 2
  // a character, with the civilian or the mask named first, 3 to 16 are tips, and a record id
  // takes its holder.
  const Case cases[] = {
      {"the user as boss", -1, 4, 0, "According to this, Masked1 is",
       "the boss of " + subway + "."},
      {"nobody rules", -1, 9, 0, "According to this, " + DescribeLocation(9),
       "has no boss at the moment."},
      {"the civilian behind the mask", 1, 3, 0, "It says here that Civil Name3 is secretly",
       "none other than Masked3!"},
      {"the mask over the civilian", 2, 3, 0, "It says here that Masked3 is secretly",
       "none other than Civil Name3!"},
      {"the user's record", 692, 1, 0, "It says here that Civil Name1 is the",
       "fastest civilian in the whole world, at 99%."},
      {"a tip", 3, 0, 0, "Information can be found by using the taunt",
       "command near books, computers or tablets."},
      {"a tip on the screen", 15, 0, 0, "Touch the bottom of the screen", "to pause the action."},
      {"a tip on a controller", 15, 0, 1, "Press START or SELECT", "to pause the action."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    locations.mapBoss[4] = 1;
    roster.charCostume[1] = 2;  // the user wears his mask: the boss is named by it
    players.pCostume[1] = 2;
    // Set before the page runs, because tip 15 is worded by it: touch the screen with 0, press a
    // button with 1.
    opt.optGamepad = c.gamepad;
    ForceReading(c.thread, c.subject);
    const Lines shown = RunOut(0);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_EQ(shown, (Lines{c.lineA, c.lineB}));
    EXPECT_EQ(roster.charCostume[3], 1) << "the subject wears what it wore";
  }
}

TEST_F(TriviaTest, TheReadingPageFindsEveryKindOfItemAndLiftsOnlyRealMasks) {
  std::set<int> kinds;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    SetUp();
    // Seeded after SetUp, so that the item drawn depends on this seed whatever SetUp does.
    SeedRandom(seed);
    const double tutorial = gam.gamTutorial[3];
    StartReading();
    int ticks = 0;
    // The cap of 300 stops a page that never ends from hanging the test; a proper page is done
    // within 120.
    for (; ticks < 300 && promo.matchPromo > 0; ++ticks) Tick();
    ASSERT_EQ(promo.matchPromo, 0) << "one page";
    EXPECT_LE(ticks, 120);
    const int thread = promo.promoThread, subject = promo.promoVariable;
    // Reduces each thread to one value per kind, so 2 becomes 1, 15 becomes 3 and 687 becomes 681.
    // The set compared at the end then shows that each kind was drawn at least once.
    kinds.insert(thread == -1 ? -1 : thread <= 2 ? 1 : thread <= 16 ? 3 : 681);
    if (thread == 1 || thread == 2) {
      // Only the teller, the hero of records and the fastest villain wear masks outside the
      // Afterlife, besides the user.
      EXPECT_TRUE(subject == 2 || subject == 3 || subject == 6) << subject;
      EXPECT_EQ(roster.charKnowledge[1][Row(subject)], 1) << "the user now knows";
    }
    if (thread >= 681) {
      const WorldRecord* record = FindWorldRecord(thread);
      EXPECT_EQ(subject, FindBestChar(record->stat, record->team));
    }
    EXPECT_EQ(gam.gamTutorial[3], tutorial);
    EXPECT_EQ(GetRelationship(2, 1, 1), 0);
  }
  EXPECT_EQ(kinds, (std::set<int>{-1, 1, 3, 681})) << "boss, identity, tip and record";
}

TEST_F(TriviaTest, WithNoMaskToLiftTheReadingPageGivesATip) {
  for (int c : {2, 3, 6}) roster.charTransform[Row(c)] = 0;
  for (std::uint64_t seed = 1; seed <= 80; ++seed) {
    SetUp();
    // Repeated in each round because SetUp gives the powers back from kRoster.
    for (int c : {2, 3, 6}) roster.charTransform[Row(c)] = 0;
    SeedRandom(seed);
    StartReading();
    for (int t = 0; t < 300 && promo.matchPromo > 0; ++t) Tick();
    // Character 1 still has a mask here, so these checks also show that the page never offers the
    // user's own identity as news.
    EXPECT_NE(promo.promoThread, 1);
    EXPECT_NE(promo.promoThread, 2);
  }
}

}  // namespace
