// The love and friendship talks run page by page to their end on each answer (and on each of
// the two replies a refusal may draw), with their consequences; and the rules that bring them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_opportunities.h"
#include "conversations/promo_scripts_love.h"
#include "core/random.h"

namespace peer_test {
namespace {

// Each love talk is driven from a table: a case arranges the scene, the talk is started from
// person 2 to the user and ticked to its end on a fixed answer, and the case then checks the
// feelings, anger and lines left behind. A refusal may draw one of two replies at random, so a
// case is retried on new seeds until its reply comes up. A second test holds the table against the
// scripts, and a few talks are watched tick by tick. The last tests call the rules that bring the
// talks and record every risk taken for person 2. All of them share the global scene state, so a
// fresh setup must come before each run.
struct Case {
  int id;
  About about;
  int answer;   // 0: the talk asks nothing
  int verdict;  // of the second answer, where a refusal draws one of two replies; else 0
  // May be null. It runs after the fresh scene is built and before the talk starts, so it can
  // override anything the fixture set.
  std::function<void()> setUp;
  // Gets each distinct line once, in the order it was first shown.
  std::function<void(const Lines&)> check;
};

// The fixture gives all three characters gender 0, so a case changes gender only where wording or
// love depends on it.
constexpr int kFemale = 1;
void SubjectFemale() { roster.charGender[3] = kFemale; }
// Writes one direction only, unlike the fixture's Set, which writes both. Cases use it where only
// one side has the feeling.
void Stored(int a, int b, int level) { roster.charRelationship[Row(a)][Row(b)] = level; }
// Reads the raw table entry, while FEEL asks GetRelationship about the civilian identity. The
// one-way checks need the raw entry for each direction.
int StoredOf(int a, int b) { return promo_test::Whole(roster.charRelationship[Row(a)][Row(b)]); }
// Level 11 both ways is not enough for talks that break a couple: the charLover links must also
// exist, since cases check that they are cleared.
void Lovers(int a, int b) {
  Set(a, b, 11);
  roster.charLover[Row(a)] = b;
  roster.charLover[Row(b)] = a;
}
// The speaker speaks to the subject rather than to the user.
void SpokeToSubject() { EXPECT_EQ(players.pFoc[2], 3); }

// Built once on first use and shared by the run test and the coverage test. The lambdas capture
// nothing and read the globals when called, so they see the scene of the current run.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {157, About::kNothing, 1, 0, nullptr,
       [](const Lines& l) {
         FEEL(2, 1, 11);
         EXPECT_EQ(roster.charLover[1], 2);
         EXPECT_TRUE(Says(l, "I've seen you around"));
         EXPECT_TRUE(Says(l, "I love you too, "));
       }},
      {157, About::kNothing, 2, -1, [] { Stored(2, 1, 1); },
       [](const Lines& l) {
         FEEL(2, 1, -1);
         EXPECT_EQ(Anger(2), 1);
         EXPECT_TRUE(Says(l, "We've been such good friends"));
       }},
      {157, About::kNothing, 2, -2, nullptr,
       [](const Lines& l) {
         EXPECT_EQ(StoredOf(2, 1), 2);  // one way only
         EXPECT_EQ(StoredOf(1, 2), 0);
         EXPECT_EQ(Anger(2), 0);
         EXPECT_TRUE(Says(l, "stop loving you"));
       }},
      {158, About::kNothing, 1, 0, SubjectFemale,
       [](const Lines& l) {
         // The talk is started without a subject, so person 3 here proves that the talk drew the
         // subject itself.
         EXPECT_EQ(promo.promoChar[kSubject], 3);
         FEEL(1, 2, 1);
         FEEL(1, 3, 11);
         FEEL(2, 3, 1);
         EXPECT_TRUE(Says(l, "get to know her better!"));
       }},
      {158, About::kNothing, 2, -1, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, -1);
         FEEL(3, 1, -1);
         FEEL(2, 3, 1);  // a friendship made in the scene calms both: the threat ends with it
         EXPECT_TRUE(Says(l, "treat a man like you"));
       }},
      {158, About::kNothing, 2, -2, SubjectFemale,
       [](const Lines&) {
         EXPECT_EQ(StoredOf(3, 1), 2);
         EXPECT_EQ(StoredOf(1, 3), 0);
         FEEL(2, 3, 1);
       }},
      {159, About::kSubject, 1, 0, [] { Set(2, 3, 1); },
       [](const Lines&) {
         // The speaker and the subject began as friends at level 1. Agreeing costs the user both
         // of them, so both feelings end at -1.
         FEEL(1, 3, -1);
         FEEL(1, 2, -1);
       }},
      {159, About::kSubject, 2, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, -1);
         EXPECT_EQ(Anger(2), 1);
         EXPECT_TRUE(Says(l, "when she hears I beat you up!"));
       }},
      {160, About::kSubject, 0, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, 1);
         EXPECT_TRUE(Says(l, "Any friend of her is a friend of mine!"));
       }},
      {161, About::kSubject, 0, 0, nullptr, [](const Lines&) { FEEL(2, 1, 1); }},
      {162, About::kSubject, 1, 0, nullptr,
       [](const Lines&) {
         FEEL(1, 3, -1);
         FEEL(1, 2, 1);
       }},
      {162, About::kSubject, 2, 0, nullptr, [](const Lines&) { FEEL(2, 1, -1); }},
      {163, About::kSubject, 1, 0, [] { Set(1, 3, 1); }, [](const Lines&) { FEEL(1, 3, -1); }},
      {163, About::kSubject, 2, 0, nullptr, [](const Lines&) { FEEL(2, 1, -1); }},
      {164, About::kSubject, 0, 0, nullptr,
       [](const Lines&) {
         FEEL(2, 1, -11);
         EXPECT_EQ(Anger(2), 1);
       }},
      {176, About::kSubject, 0, 0, [] { Lovers(1, 2); },
       [](const Lines&) {
         FEEL(2, 1, -11);
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(2), 1);
         // The link that Lovers made must be gone; a lowered feeling alone would not show this.
         EXPECT_EQ(roster.charLover[1], 0);
       }},
      {177, About::kSubject, 0, 0, [] { Set(1, 3, 11); },
       [](const Lines& l) {
         FEEL(2, 1, -11);
         FEEL(1, 3, -1);
         EXPECT_EQ(Anger(2), 1);
         EXPECT_TRUE(Says(l, "Wait until "));
       }},
      {178, About::kSubject, 0, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, -11);
         EXPECT_EQ(Anger(2), 1);
         EXPECT_TRUE(Says(l, " is my Girlfriend, "));
         EXPECT_TRUE(Says(l, "for kissing her!"));
       }},
      {179, About::kSubject, 0, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, -1);
         EXPECT_EQ(Anger(2), 3);
         EXPECT_TRUE(Says(l, "That girl is a real piece of work..."));
       }},
      {179, About::kSubject, 0, 0, nullptr,
       [](const Lines& l) { EXPECT_TRUE(Says(l, "That guy is a real piece of work...")); }},
      {180, About::kSubject, 0, 0, nullptr, [](const Lines&) { FEEL(2, 1, 1); }},
      {185, About::kSubject, 0, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 3, 1);
         EXPECT_TRUE(Says(l, "seems like a great girl!"));
       }},
      {185, About::kSubject, 0, 0, nullptr,
       [](const Lines& l) { EXPECT_TRUE(Says(l, "seems like a great guy!")); }},
      {186, About::kSubject, 0, 0, nullptr,
       [](const Lines&) {
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(2), 1);
         SpokeToSubject();
       }},
      {187, About::kSubject, 0, 0, nullptr,
       [](const Lines&) {
         FEEL(2, 1, -11);
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(2), 3);
         SpokeToSubject();
       }},
      {188, About::kSubject, 0, 0, nullptr,
       [](const Lines& l) {
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(2), 3);
         SpokeToSubject();
         EXPECT_TRUE(Says(l, " is my Boyfriend, "));
         EXPECT_TRUE(Says(l, "for kissing him!"));
       }},
      {189, About::kSubject, 1, 0, SubjectFemale, [](const Lines&) { FEEL(2, 3, 11); }},
      {189, About::kSubject, 2, 0, nullptr,
       [](const Lines&) {
         FEEL(1, 2, -1);
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(2), 1);
       }},
      {194, About::kSubject, 0, 0, [] { Set(1, 3, 11); },
       [](const Lines&) {
         FEEL(2, 1, -1);
         // The subject's feeling drops from 11 to -1 in the table while the entry the other way
         // keeps its 11, so the change is one way.
         EXPECT_EQ(StoredOf(3, 1), -1);
         EXPECT_EQ(StoredOf(1, 3), 11);  // the user's own feeling stays
       }},
      {195, About::kSubject, 0, 0, SubjectFemale,
       [](const Lines& l) {
         EXPECT_EQ(StoredOf(2, 1), -1);
         EXPECT_EQ(StoredOf(1, 2), 0);
         FEEL(3, 1, -1);
         EXPECT_TRUE(Says(l, "more of a woman than you ever were!"));
       }},
      // Lovers of two genders part as friends, never lovers again: the link is cleared first.
      {196, About::kNothing, 1, 0,
       [] {
         roster.charGender[2] = kFemale;
         Lovers(1, 2);
       },
       [](const Lines&) {
         FEEL(2, 1, 1);
         FEEL(1, 2, 1);
         EXPECT_EQ(roster.charLover[1], 0);
         EXPECT_EQ(roster.charFriend[1], 2);
       }},
      {196, About::kNothing, 2, 0, [] { Lovers(1, 2); },
       [](const Lines&) {
         // Only the speaker's side falls, from 11 to -1. The user refused the parting, so his own
         // entry stays at 11.
         EXPECT_EQ(StoredOf(2, 1), -1);
         EXPECT_EQ(StoredOf(1, 2), 11);
       }},
      {197, About::kSubject, 1, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, 1);
         FEEL(2, 3, 11);
         EXPECT_TRUE(Says(l, "Sure, she's all yours."));
       }},
      {197, About::kSubject, 2, 0, SubjectFemale,
       [](const Lines& l) {
         FEEL(2, 1, -1);
         // Two outcomes are accepted here, -1 or 11, so the level is read once and printed if it
         // is neither.
         const int toSubject = GetRelationship(2, 3, 1);
         EXPECT_TRUE(toSubject == -1 || toSubject == 11) << toSubject;
         EXPECT_TRUE(Says(l, "No, find your own girlfriend!"));
       }},
      {198, About::kSubject, 1, 0, nullptr, [](const Lines&) { FEEL(2, 1, 11); }},
      {198, About::kSubject, 2, 0, nullptr,
       [](const Lines&) {
         FEEL(2, 1, -1);
         FEEL(2, 3, -1);
         EXPECT_EQ(Anger(2), 1);
       }},
  };
  return cases;
}

class LovePromoTest : public PeerPromoTest {
 public:
  // Runs a case from a fresh scene; false when the refusal drew the other reply than the
  // case's, so that the caller tries again on another seed.
  bool Run(const Case& c, std::uint64_t seed) {
    // The framework sets up once per test, but many cases run inside one test. Without this call a
    // case would inherit the feelings, anger and links of the one before.
    SetUp();
    // Seeded after the setup, so the draws from here on depend on the seed alone and not on what
    // the setup used.
    SeedRandom(seed);
    // Everyone else in the city is away: only the subject can be drawn for a talk.
    roster.charLocation[3] = 4;
    // Comes after the move above, so a case may place the subject elsewhere, and before the start,
    // because the talk reads the scene from then on.
    if (c.setUp) c.setUp();
    Start(c.id, c.about);
    // The matchmaker's draw of a subject is bounded: with one candidate in the whole city a
    // seed may miss him, and the talk does not start.
    if (c.id == 158 && promo.matchPromo == 0) return false;
    EXPECT_EQ(promo.matchPromo, c.id);
    // The failure is already recorded, so true is returned to stop the caller from trying the same
    // case on more seeds.
    if (promo.matchPromo != c.id) return true;
    const Lines shown = RunOut(c.answer);
    // Leaves before the checks below, so a run that drew the other reply records no failure. For
    // example, a case wanting -2 that draws -1 returns false and the next seed is tried.
    if (c.verdict != 0 && promo.negVerdict != c.verdict) return false;
    EXPECT_EQ(promo.matchPromo, 0) << "still running";
    // asked_ counts the ticks on which an answer was given, so only zero or more than zero
    // matters.
    EXPECT_EQ(asked_ > 0, c.answer > 0) << "asked or not";
    if (c.answer == 1) {
      EXPECT_EQ(promo.negVerdict, 1);
    }
    // A refusal with a single reply must end on -1. Cases with two replies were already matched
    // against their verdict above.
    if (c.answer == 2 && c.verdict == 0) {
      EXPECT_EQ(promo.negVerdict, -1);
    }
    EXPECT_FALSE(shown.empty());
    // A brace left in a shown line means that a name or word of the script was not filled in.
    for (const std::string& line : shown)
      EXPECT_EQ(line.find('{'), std::string::npos) << "unfilled: " << line;
    c.check(shown);
    return true;
  }
};

TEST_F(LovePromoTest, EveryLoveTalkRunsToItsEndOnEachAnswerWithItsConsequences) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(testing::Message()
                 << "promo " << c.id << " answer " << c.answer << " verdict " << c.verdict);
    bool ran = false;
    // Stops at the first seed that gives the wanted reply. Twenty tries must be enough for each
    // reply, otherwise the expectation below fails.
    for (std::uint64_t seed = 1; seed <= 20 && !ran; ++seed) ran = Run(c, seed);
    EXPECT_TRUE(ran) << "never ran as the case wants";
  }
}

// Guards the table against the scripts: a talk added to LovePromoScripts without its cases fails
// here, though the run test would still pass.
TEST_F(LovePromoTest, EveryLoveTalkOfTheGameHasACaseForEachAnswerAndReply) {
  auto has = [](int id, int answer, int verdict) {
    return std::any_of(Cases().begin(), Cases().end(), [&](const Case& c) {
      return c.id == id && c.answer == answer && c.verdict == verdict;
    });
  };
  for (const PromoScript& s : LovePromoScripts()) {
    SCOPED_TRACE(s.id);
    // A script without a first option asks nothing, so it needs just the case with answer 0.
    if (s.optionA == nullptr) {
      EXPECT_TRUE(has(s.id, 0, 0));
      continue;
    }
    EXPECT_TRUE(has(s.id, 1, 0));
    // An empty noOther means a single refusal, listed with verdict 0. Otherwise both replies, -1
    // and -2, need a case of their own.
    if (s.noOther.empty()) {
      EXPECT_TRUE(has(s.id, 2, 0));
    } else {
      EXPECT_TRUE(has(s.id, 2, -1));
      EXPECT_TRUE(has(s.id, 2, -2));
    }
  }
}

// Ticks the running talk until its first page's clock reads `tim`.
void TickTo(int tim) {
  // Stops only on an exact match, so the clock must not be past tim already. After 200 ticks it
  // gives up silently and leaves the caller's checks to fail.
  for (int t = 0; t < 200 && !(promo.promoPage == 1 && promo.promoTim == tim); ++t)
    PeerPromoTest::Tick();
}

TEST_F(LovePromoTest, TheConfessionWordsItselfByTheStoredFeelingOnEveryTick) {
  Start(157, About::kNothing);
  TickTo(20);
  EXPECT_EQ(promo.promoLineA.find("I've seen you around"), 0u) << promo.promoLineA;
  Stored(2, 1, 2);  // a friend of the user's other identity still counts
  // One tick is enough for the new wording, which shows that the line is chosen again on each tick
  // and not fixed at the start.
  Tick();
  EXPECT_EQ(promo.promoLineA.find("We've been such good friends"), 0u) << promo.promoLineA;
}

TEST_F(LovePromoTest, TheOfferToShareLooksAngryFirstAndHappyLater) {
  Start(189, About::kSubject);
  TickTo(30);
  EXPECT_EQ(players.pEyes[2], 1);
  // A single tick later, so the two checks pin the change of face between 30 and 31.
  TickTo(31);
  EXPECT_EQ(players.pEyes[2], 3);
}

TEST_F(LovePromoTest, AMatchmakerWithNobodyToMatchSaysNothing) {
  roster.charLocation[3] = 0;  // the only candidate is in the Afterlife
  // With no candidate the seed should not matter; it is fixed so that the run is repeatable.
  SeedRandom(3);
  Start(158, About::kNothing);
  EXPECT_EQ(promo.matchPromo, 0);
}

TEST_F(LovePromoTest, TheFirstAnswerNeverSplitsAndTheSecondDrawsBothReplies) {
  std::set<int> verdicts;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // Both answers run on the same seed, each from a fresh scene, so a difference between them
    // comes from the answer.
    for (int answer : {1, 2}) {
      SetUp();
      SeedRandom(seed);
      Start(157, About::kNothing);
      RunOut(answer);
      if (answer == 1) {
        EXPECT_EQ(promo.negVerdict, 1);
      } else {
        verdicts.insert(promo.negVerdict);
      }
    }
  }
  // Compares the whole set: both replies must turn up within the twelve seeds, and no other
  // verdict may.
  EXPECT_EQ(verdicts, (std::set<int>{-1, -2}));
}

// A friendship of a talk that turns into love tells the user through the subject, never through
// the speaker, who is in the talk.
TEST_F(LovePromoTest, ACoupleMadeInATalkIsNewsOnlyFromTheSubject) {
  bool couple = false, news = false;
  // Becoming a couple and sending the news both depend on draws, so seeds are tried until one run
  // shows both.
  for (std::uint64_t seed = 1; seed <= 40 && !news; ++seed) {
    SetUp();
    SeedRandom(seed);
    SubjectFemale();
    roster.charLocation[3] = 4;
    // The speaker and subject start as friends, one step from love, and the user loves the
    // subject, so he is the one the news concerns.
    Set(2, 3, 1);
    Set(1, 3, 11);
    Start(185, About::kSubject);
    RunOut(0);
    // Runs in which the friendship did not turn into love prove nothing here and are skipped.
    if (GetRelationship(2, 3, 1) != 11) continue;
    couple = true;
    EXPECT_EQ(promo_test::Whole(roster.charPromo[2]), 0) << "seed " << seed;
    // The queued promo may carry a sign, so only its size is compared.
    const int told = std::abs(promo_test::Whole(roster.charPromo[3]));
    EXPECT_TRUE(told == 0 || told == 195) << told;
    news = told == 195;
    if (news) {
      // The argument of the news names the new partner, who is the speaker of the talk just ended.
      EXPECT_EQ(roster.charPromoVariable[3], 2);
    }
  }
  // Without this the test would pass even if no seed had ever made a couple or queued the news.
  EXPECT_TRUE(couple && news);
}

// The rules that bring these talks: what person 2 risks for the user (1) about person 3.
struct Risk {
  // Holds what riskPromoWatch reports for one risk: the promo, its argument and the chance passed
  // with it.
  int id, arg, chance;
};

class LoveRulesTest : public PeerPromoTest {
 public:
  void SetUp() override {
    PeerPromoTest::SetUp();
    // Seeded again for every situation, since each calls this setup, so a result does not depend
    // on the situations before it.
    SeedRandom(5);
    players.pDir[1] = 1;
    players.pDir[2] = players.pDir[3] = -1;
    // The bat is taken away on both sides, from the user's hand and from the weapon's holder, so
    // that the two records agree.
    players.pHolding[kUser] = 0;
    weaps.weapHolder[1] = 0;
  }
  // Every risk person 2's rules take over many calls, each from an empty queue.
  static std::vector<Risk> Risks() {
    std::vector<Risk> risks;
    // The watch holds a reference to the local list and keeps only person 2's risks.
    riskPromoWatch = [&](int c, int id, int arg, int chance) {
      if (c == 2) risks.push_back({id, arg, chance});
    };
    // One call need not take every risk the situation allows, so the calls are repeated. The queue
    // and the used promos are emptied each time, so an earlier risk cannot block a later one.
    for (int k = 0; k < 2000; ++k) {
      roster.charPromo[2] = 0;
      promo.promoUsed.clear();
      FindPromos(kSpeakerP, kUser);
    }
    // Must be cleared before returning, because the watch refers to a local that is about to go
    // away.
    riskPromoWatch = nullptr;
    return risks;
  }
};

TEST_F(LoveRulesTest, EachSituationRisksItsTalkWithItsArgumentAndChance) {
  struct Situation {
    const char* what;
    std::function<void()> setUp;
    std::set<int> ids;  // one of these
    int arg, chance;
  };
  // The user holds person 3 in animation 203 and loves him; only the user's side is stored, so
  // situations add the other feelings themselves.
  auto embrace = [] {
    players.pAnim[1] = 203;
    players.pGrappling[1] = 3;
    Stored(1, 3, 11);
  };
  // The chances are integer sums worked from left to right: 100000 / 3 is 33333, while 100000 / 2
  // * 100 / 3 is 5000000 / 3, or 1666666. Reordering a product and a division could change the
  // expected value.
  const Situation cases[] = {
      {"a stranger of the other gender",
       [] { roster.charGender[2] = kFemale; },
       {157},
       0,
       100000 / 3},
      {"a matchmaker", [] {}, {158}, 0, 100000 / 3},
      {"a friend of the same gender", [] { Stored(2, 1, 1); }, {157}, 0, 100000 / 2 * 100 / 3},
      {"a stranger of another side", [] { roster.charTeam[2] = 1; }, {158}, 0, 1000000 / 3},
      {"a rival of the user's love",
       [] {
         roster.charGender[2] = kFemale;
         Stored(1, 3, 11);
         Stored(2, 3, 1);
       },
       {198},
       3,
       100000 / 2 / 3},
      {"an admirer's admirer", [] { Stored(3, 1, 11); }, {197}, 3, 1000 * 100 / 3},
      {"the user's lover", [] { Set(1, 2, 11); }, {196}, 0, 100000 / 3},
      {"the user's lover sees a kiss",
       [=] {
         embrace();
         Stored(2, 1, 11);
       },
       {176, 188, 189},
       3,
       0},
      {"the kissed one's lover sees it",
       [=] {
         embrace();
         Stored(2, 3, 11);
       },
       {178, 187},
       3,
       0},
      {"a friend of the user's admirer sees it",
       [=] {
         embrace();
         Stored(3, 1, 11);
         Stored(2, 3, 1);
       },
       {177},
       3,
       0},
      {"someone who dislikes the kissed one",
       [=] {
         embrace();
         Stored(2, 3, -1);
       },
       {179},
       3,
       10},
      {"someone who dislikes the user",
       [=] {
         embrace();
         Stored(2, 1, -1);
       },
       {186},
       3,
       10},
      {"the kissed one's friend",
       [=] {
         embrace();
         Stored(2, 3, 1);
       },
       {180},
       3,
       10},
      {"the user's friend",
       [=] {
         embrace();
         Stored(2, 1, 1);
       },
       {185},
       3,
       10},
  };
  for (const Situation& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.setUp();
    const std::vector<Risk> risks = Risks();
    // One matching risk is enough; other talks may be risked in the same situation. The promo,
    // argument and chance must all match in the same risk.
    const bool found = std::any_of(risks.begin(), risks.end(), [&](const Risk& r) {
      return c.ids.count(r.id) > 0 && r.arg == c.arg && r.chance == c.chance;
    });
    EXPECT_TRUE(found);
  }
}

TEST_F(LoveRulesTest, NoCourtshipInAnger) {
  players.pAnger[2] = 1;
  // These are the courtship talks by number; other talks may still be risked in anger.
  for (const Risk& r : Risks()) EXPECT_TRUE(r.id != 157 && r.id != 158 && r.id != 198) << r.id;
}

}  // namespace
}  // namespace peer_test
