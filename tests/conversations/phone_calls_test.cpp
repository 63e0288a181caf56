// Ringing phones answered: which call the user's person hears, what a computer person does with
// a phone, and every call run to its end on each answer with its words and effects.
#include "conversations/phone_calls.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "conversations/peer_promo_fixture.h"
#include "core/options.h"
#include "core/random.h"
#include "objects/item_types.h"
#include "platform/log.h"

namespace peer_test {
namespace {

constexpr int kMobilePhone = 35;
constexpr int kFriendChar = 5;   // one of the characters elsewhere in the city
constexpr int kFriendPlace = 7;  // where they all are
constexpr int kTipPlace = 9;     // where the lost prop and the item are
constexpr int kLostSlot = 2;     // the prop stock slot of a bat nobody holds

// Finds the desk's type by name, so the tests hold no number that follows the order of the item
// table. The search starts at 1, and 0 means no type has that name.
int DeskType() {
  for (std::size_t t = 1; t < itemTypes.iName.size(); ++t)
    if (itemTypes.iName[t] == "Desk") return static_cast<int>(t);
  return 0;
}

class PhoneCallTest : public PeerPromoTest {
 public:
  // The base scene is built first, because what follows replaces parts of it: the props, both
  // stocks, and the places and feelings of the whole roster.
  void SetUp() override {
    PeerPromoTest::SetUp();
    // The user holds a mobile phone; a bat lies unheld elsewhere.
    hallowmere_test::MakeSceneProps({kMobilePhone});
    // Slots count from 1, so each list needs one entry more than the last slot: 3 entries for 2
    // slots, with entry 0 unused.
    weaponStock.weapStock = kLostSlot;
    for (std::vector<double>* t : {&weaponStock.stock_weapType, &weaponStock.stock_weapLocation,
                                   &weaponStock.stock_weapHolder})
      t->assign(kLostSlot + 1, 0);
    weaponStock.stock_weapType[1] = kMobilePhone;
    weaponStock.stock_weapLocation[1] = gam.gamLocation;
    weaponStock.stock_weapHolder[1] = kUser;
    weaponStock.stock_weapType[kLostSlot] = kBat;
    weaponStock.stock_weapLocation[kLostSlot] = kTipPlace;
    // The phone is described in several places that must agree: prop 1 points to stock slot 1,
    // both name the user as holder, and the user's hand points back to prop 1.
    weaps.weapStockID[1] = 1;
    weaps.weapHolder[1] = kUser;
    players.pHolding[kUser] = 1;
    itemStock.iStock = 1;
    for (std::vector<double>* t : {&itemStock.stock_iType, &itemStock.stock_iLocation})
      t->assign(2, 0);
    itemStock.stock_iType[1] = DeskType();
    itemStock.stock_iLocation[1] = kTipPlace;
    // The three of the scene are here, everyone else is a woman elsewhere with no feelings
    // about the user.
    for (int c = 1; c <= no_chars; ++c) {
      const std::size_t n = Row(c);
      roster.charLocation[n] = c <= 3 ? gam.gamLocation : kFriendPlace;
      roster.charDead[n] = 0;
      // Both directions start at 0, so a call that changes only the caller's feelings can be told
      // from one that changes both.
      roster.charRelationship[n][1] = roster.charRelationship[1][n] = 0;
      // The three people of the scene keep the names and genders the base fixture gave them.
      if (c <= 3) continue;
      // Everyone elsewhere has the same names, so a test can expect the words without knowing
      // which of them was picked. Call 418 looks for the initial F.
      roster.charName[n][1] = "Fran Friend";
      roster.charName[n][2] = "Fran Masked";
      roster.charGender[n] = 1;
    }
    // The sink holds a pointer to this fixture, so TearDown has to take it away before the fixture
    // is gone.
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    PeerPromoTest::TearDown();
  }

  // Counts lines that contain the text, not occurrences: a line with it twice adds one.
  int Logged(const std::string& text) const {
    int n = 0;
    for (const std::string& l : log_) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> log_;
};

// One call on one answer. All the texts in says must be shown; check may be null and gets the
// number of the person the call is about.
struct CallCase {
  int id;
  int answer;  // 0: the call asks nothing
  std::vector<std::string> says;
  std::function<void(int subject)> check;
};

const std::vector<CallCase>& CallCases() {
  static const std::vector<CallCase> cases = {
      {403, 0, {"behind the wheel", "Get started in "}, nullptr},
      {404, 0, {"becoming a chef?", "from the makers of this city"}, nullptr},
      {405, 0, {"taking castles", "the strategy game"}, nullptr},
      {406, 1, {"follow the latest developments?", "official page on"}, nullptr},
      {406, 2, {"the last to hear about new features"}, nullptr},
      {407, 1, {"official page on"}, nullptr},
      {407, 2, {"Ignorance is bliss"}, nullptr},
      {410, 0, {"I'm in the ", "in case anybody needs to find me"}, nullptr},
      {412, 0, {"there's a baseball bat", "lying around in the "}, nullptr},
      {413, 0, {"there's a desk", "standing in the "}, nullptr},
      {415, 0, {"When this city was first built", " and "}, nullptr},
      {416, 0, {"I'm a journalist."}, nullptr},
      {417, 0, {"I'm a movie producer."}, nullptr},
      {418, 0, {"I was hoping to speak to F"}, nullptr},
      {419, 0, {"Anita Bath there?", "Hey, everybody! Anita Bath!", "You sure do"}, nullptr},
      {420, 0, {"isn't real", "an illusion"}, nullptr},
      {421, 0, {"I know who you really are, Civil Name1.", "behind 'Masked1'!"}, nullptr},
      {422,
       0,
       {"but I love you!", "a big kiss"},
       [](int subject) {
         EXPECT_EQ(roster.charRelationship[Row(subject)][1], kLover);
         EXPECT_EQ(roster.charRelationship[1][Row(subject)], 0) << "one way only";
       }},
      {423,
       0,
       {"you're dead!"},
       [](int subject) {
         EXPECT_EQ(roster.charRelationship[Row(subject)][1], kGrudge);
         EXPECT_EQ(roster.charRelationship[1][Row(subject)], 0) << "one way only";
       }},
      {424, 0, {"I saw the whole thing!"}, nullptr},
  };
  return cases;
}

// Plays every row in one scene without rebuilding it, so the log is emptied before each row and
// the subject's feelings are put back after it.
TEST_F(PhoneCallTest, EveryCallRunsToItsEndOnEachAnswer) {
  for (const CallCase& c : CallCases()) {
    SCOPED_TRACE("call " + std::to_string(c.id) + " answer " + std::to_string(c.answer));
    log_.clear();
    // Speaker 0: the voice on the line belongs to nobody in the scene.
    TriggerPromo(0, kUser, c.id);
    ASSERT_EQ(promo.matchPromo, c.id);
    // Read before the run, because it is still needed once the call has ended.
    const int subject = promo.promoChar[kSubject];
    const bool aboutSomeone = c.id == 410 || c.id == 418 || c.id == 422 || c.id == 423;
    // Numbers 1 to 3 are the people present, so anything above 3 is someone elsewhere. It must
    // hold for the four calls named above and for no other row.
    EXPECT_EQ(subject > 3, aboutSomeone) << "the subject is somebody elsewhere";
    const Lines lines = RunOut(c.answer);
    EXPECT_EQ(promo.matchPromo, 0) << "the call ends by its own rows";
    // A question has to come up exactly in those rows that give an answer.
    EXPECT_EQ(asked_ > 0, c.answer != 0);
    EXPECT_EQ(Logged("ended: no phone"), 0);
    for (const std::string& text : c.says) EXPECT_TRUE(Says(lines, text)) << text;
    for (const std::string& l : lines) EXPECT_EQ(l.find('{'), std::string::npos) << l;
    // The first answer of 406 and 407 opens the maker's page once, not on every tick.
    const bool opens = (c.id == 406 || c.id == 407) && c.answer == 1;
    EXPECT_EQ(Logged("Opening the maker's page"), opens ? 1 : 0);
    if (opens) {
      // The pages count from 1, so 406 gives page 1 and 407 page 2.
      EXPECT_EQ(Logged(MakerPageLink(c.id - 405)), 2) << "asked, and only logged headless";
    }
    if (c.check) c.check(subject);
    // The next row may pick the same person, and love or a grudge left from 422 or 423 would no
    // longer be the neutral start these rows expect.
    if (subject > 0) roster.charRelationship[Row(subject)][1] = 0;
  }
}

TEST_F(PhoneCallTest, MarkedPagesSetTheListenersFace) {
  TriggerPromo(0, kUser, 420);
  for (int t = 0; t < 30; ++t) Tick();
  // The two calls want different eyes, 1 here and 3 below, so a face left over from the first
  // cannot pass for the second.
  EXPECT_EQ(players.pEyes[kUser], 1);
  TriggerPromo(0, kUser, 416);
  for (int t = 0; t < 30; ++t) Tick();
  EXPECT_EQ(players.pEyes[kUser], 3);
}

TEST_F(PhoneCallTest, LettingGoOfThePhoneEndsTheCallOnAnyPage) {
  for (int page : {1, 2, 3}) {
    SCOPED_TRACE(page);
    // Put back each round, since the round before ended by emptying the hand.
    players.pHolding[kUser] = 1;
    TriggerPromo(0, kUser, 419);
    // The limit of 2000 ticks keeps a call that never reaches the page from hanging the test; the
    // assertion below then reports it.
    for (int t = 0; t < 2000 && promo.matchPromo > 0 && promo.promoPage < page; ++t) Tick();
    ASSERT_EQ(promo.promoPage, page);
    players.pHolding[kUser] = 0;
    Tick();
    EXPECT_EQ(promo.matchPromo, 0);
  }
}

TEST_F(PhoneCallTest, UserAnsweringStartsACallWithNoSpeaker) {
  SeedRandom(3);
  weaps.weapRinging[1] = 120;
  // Starts from a value other than the expected 2, so the change is seen to come from answering.
  players.pEyes[kUser] = 3;
  AnswerPhone(kUser, 1);
  EXPECT_EQ(weaps.weapRinging[1], 0);
  EXPECT_EQ(players.pEyes[kUser], 2);
  // Only the start of the message is matched, because the call itself is chosen at random.
  EXPECT_EQ(Logged("Triggering phone promo "), 1);
  EXPECT_EQ(promo.promoActor[kSpeaker], 0);
  EXPECT_EQ(players.pTaunt[kUser], 0) << "the user's person keeps control";
}

TEST_F(PhoneCallTest, AWaitingFollowUpIsTheNextCallAndNobodySaysItInPerson) {
  gam.gamPhonePromo = 561;
  roster.charPromo[kFriendChar] = 561;
  roster.charPromo[2] = 130;
  AnswerPhone(kUser, 1);
  EXPECT_EQ(Logged("Triggering phone promo 561"), 1);
  EXPECT_EQ(gam.gamPhonePromo, 0);
  // The same promo waited both on the line and with the friend. Taking the call clears both, while
  // a different promo waiting with person 2 is left alone.
  EXPECT_EQ(roster.charPromo[kFriendChar], 0);
  EXPECT_EQ(roster.charPromo[2], 130);
}

TEST_F(PhoneCallTest, AnsweringDuringAnotherPromoOnlyStopsTheRing) {
  gam.gamPhonePromo = 561;
  TriggerPromo(kSpeakerP, kUser, 416);
  weaps.weapRinging[1] = 80;
  AnswerPhone(kUser, 1);
  EXPECT_EQ(weaps.weapRinging[1], 0);
  EXPECT_EQ(promo.matchPromo, 416);
  EXPECT_EQ(gam.gamPhonePromo, 561) << "the follow-up keeps waiting";
  EXPECT_EQ(Logged("Triggering phone promo"), 0);
}

TEST_F(PhoneCallTest, AComputerPersonTalksForAWhileAndStartsNoCall) {
  // Moves the phone from the user to the computer person: the hand of each and the prop's holder
  // all have to change.
  players.pHolding[kUser] = 0;
  players.pHolding[kSpeakerP] = 1;
  weaps.weapHolder[1] = kSpeakerP;
  weaps.weapRinging[1] = 60;
  players.pAnim[kSpeakerP] = 10;
  AnswerPhone(kSpeakerP, 1);
  EXPECT_EQ(promo.matchPromo, 0);
  EXPECT_EQ(weaps.weapRinging[1], 0);
  const int ticks = players.pTaunt[kSpeakerP];
  EXPECT_GE(ticks, 30);
  EXPECT_LE(ticks, 300);
  EXPECT_EQ(players.pTauntFrame[kSpeakerP], 1001);
  EXPECT_EQ(players.pAnim[kSpeakerP], 0);
  // The animation timer is minus the length of the talk, so the pose is tied to the same number of
  // ticks: a talk of 120 gives -120.
  EXPECT_EQ(players.pAnimTim[kSpeakerP], -ticks);
}

TEST_F(PhoneCallTest, LiftingAWallReceiverHoldsItToTheEar) {
  FakePhoneCall(kUser);
  // The user's time is fixed at 30, while for a computer person 30 is only the least.
  EXPECT_EQ(players.pTaunt[kUser], 30);
  EXPECT_EQ(players.pTauntFrame[kUser], 1001);
  FakePhoneCall(kSpeakerP);
  EXPECT_GE(players.pTaunt[kSpeakerP], 30);
  EXPECT_EQ(players.pAnimTim[kSpeakerP], -players.pTaunt[kSpeakerP]);
}

// The calls many rounds choose, under each setting of tutorials, story and mission.
std::set<int> Chosen(int draws) {
  std::set<int> seen;
  for (int k = 0; k < draws; ++k) seen.insert(ChoosePhoneCall(kUser));
  return seen;
}
// Both ends count: lower_bound finds the smallest id not below lo, which then only has to be at
// most hi.
bool Any(const std::set<int>& s, int lo, int hi) {
  auto it = s.lower_bound(lo);
  return it != s.end() && *it <= hi;
}

// Works through the settings in turn on one scene, each step changing only what it names, so the
// order of the steps matters. The fixed seed makes the draws repeatable.
TEST_F(PhoneCallTest, TheRoundsChooseOnlyCallsThatExist) {
  SeedRandom(11);
  opt.optTutorials = 0;
  gam.gamMode = 0;
  gam.gamMission = 0;
  roster.charTransform[1] = 0;
  std::set<int> seen = Chosen(3000);
  for (int never : {408, 409, 411, 414, 421, 500, 540}) EXPECT_EQ(seen.count(never), 0u) << never;
  for (int id : {403, 404, 405, 406, 407, 410, 424, 681, 692}) EXPECT_EQ(seen.count(id), 1u) << id;
  EXPECT_FALSE(Any(seen, 600, 680));

  roster.charTransform[1] = -1;  // always in the super form: no secret to know
  EXPECT_EQ(Chosen(3000).count(421), 0u);
  // Of the settings tried here, only this one lets the call about the secret come up: 0 and -1
  // both rule it out.
  roster.charTransform[1] = 2;
  EXPECT_EQ(Chosen(3000).count(421), 1u);

  gam.gamMode = 1;  // story mode, no mission: offers
  EXPECT_EQ(Chosen(200).count(500), 1u);
  gam.gamMission = 3;
  mission.missionClient = kFriendChar;  // the client is elsewhere: its call about the mission
  seen = Chosen(200);
  EXPECT_EQ(seen.count(540), 1u);
  // A mission under way replaces the offers, so 500 must be gone as soon as 540 appears.
  EXPECT_EQ(seen.count(500), 0u);
  roster.charLocation[kFriendChar] = gam.gamLocation;  // the client is here: no call from it
  EXPECT_EQ(Chosen(500).count(540), 0u);
}

// Needs no scene, so it does without the fixture. Page 3 lies past the two that exist, and asking
// for it must return false.
TEST(MakerPages, AreWebLinksAndNothingElseOpens) {
  for (int page : {1, 2}) {
    const std::string link = MakerPageLink(page);
    EXPECT_TRUE(link.starts_with("https://") || link.starts_with("http://")) << link;
    EXPECT_FALSE(std::string(MakerPageName(page)).empty());
  }
  EXPECT_FALSE(OpenMakerPage(3));
}

}  // namespace
}  // namespace peer_test
