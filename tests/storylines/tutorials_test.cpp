// The lessons: which may be offered, each told to its end in person and by phone with its count
// and friendship, the controls as the device names them, lesson 10's demonstration, and the
// count kept by the Progress store.
#include "storylines/tutorials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/gamepads.h"
#include "conversations/peer_promo_fixture.h"
#include "conversations/promo_scripts_lessons.h"
#include "core/options.h"
#include "core/stores.h"
#include "objects/prop_types.h"
#include "platform/store.h"
#include "storylines/lesson_test_support.h"
#include "test_support.h"

namespace {

using lesson_test::HoldType;
using lesson_test::PhoneInHand;
using peer_test::Lines;
using peer_test::Row;
using peer_test::Says;

// Lessons run in the peer promo scene, with person 1 as the user and person 2 as the teacher.
// Feeling() stays at 0 when a lesson is told by phone and becomes 1 once one told in person has
// made the two friends.
class LessonTest : public peer_test::PeerPromoTest {
 protected:
  // The user's person holds a mobile phone in place of the bat.
  static void StartByPhone(int id) {
    // The phone must stay in hand while the lesson runs, because changing it for the bat ends the
    // promo. Speaker 0 stands for nobody in the scene, so there is no person to gesture or to
    // befriend.
    PhoneInHand();
    TriggerPromo(0, peer_test::kUser, id);
  }
  static int Count(int n) { return static_cast<int>(gam.gamTutorial[Row(n)]); }
  static int Feeling() { return GetRelationship(2, 1, 1); }
};

TEST(TutorialViableTest, LessonsWaitForTheirFoundationsAndForPowers) {
  struct Case {
    const char* name;
    int lesson;
    std::vector<int> given;
    bool powers;
    int viable;
  };
  // Rows that expect 0 often supply everything except the one thing needed. Lesson 8 is given 7,
  // 11 and powers yet stays closed for want of lesson 3, which shows that nothing else stands in
  // for it. Lesson 9 is tried with 3 alone, with 7 alone and then with both.
  const Case cases[] = {
      {"a first lesson", 1, {}, false, 1},
      {"given once", 1, {1}, false, 0},
      {"fighting first", 3, {}, false, 1},
      {"big attacks wait for fighting", 4, {}, false, 0},
      {"big attacks after fighting", 4, {3}, false, 1},
      {"blocking waits for fighting", 8, {7, 11}, true, 0},
      {"grounded grabs wait for grabbing", 9, {3}, false, 0},
      {"grounded grabs wait for fighting", 9, {7}, false, 0},
      {"grounded grabs after both", 9, {3, 7}, false, 1},
      {"throwing waits for taunting", 12, {3}, false, 0},
      {"throwing after taunting", 12, {11}, false, 1},
      {"fire waits for taunting", 20, {}, true, 0},
      {"fire after taunting", 20, {11}, false, 1},
      {"changing form needs powers", 13, {}, false, 0},
      {"changing form with powers", 13, {}, true, 1},
      {"super energy needs powers", 18, {}, false, 0},
      {"special powers need powers", 19, {}, false, 0},
      {"flight needs powers", 27, {}, false, 0},
      {"flight with powers", 27, {}, true, 1},
      {"stats need no powers", 14, {}, false, 1},
      {"the last lesson", 28, {}, false, 1},
      {"no lesson 0", 0, {}, true, 0},
      {"no lesson 29", 29, {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes before the character and the counts are set, so lessons given in an earlier
    // row cannot open or close this one.
    ResetGameState();
    gam.gamChar = 5;
    // Powers are read from the roster entry of the character in gamChar, so both must name
    // character 5. A nonzero charTransform counts as having powers.
    roster.charTransform[5] = c.powers ? 2 : 0;
    for (int n : c.given) gam.gamTutorial[Row(n)] = 1;
    EXPECT_EQ(TutorialViable(c.lesson), c.viable);
  }
  // A count above 1 reads as given, like 1.
  ResetGameState();
  gam.gamTutorial[3] = 4;
  EXPECT_EQ(TutorialViable(3), 0);
  EXPECT_EQ(TutorialViable(4), 1);
}

TEST_F(LessonTest, EveryLessonToldInPersonRunsToItsEndCountedAndMakesFriends) {
  for (const PromoScript& s : LessonPromoScripts()) {
    // A lesson's promo id is its number plus 600, so promo 617 is lesson 17 and its count sits in
    // that row of gamTutorial.
    const int n = s.id - 600;
    SCOPED_TRACE(testing::Message() << "lesson " << n);
    // Setting the scene up again inside the loop gives each script a fresh start. Otherwise the
    // friendship made by the first lesson would satisfy the check for all the later ones.
    SetUp();
    Start(s.id, peer_test::About::kNothing);
    ASSERT_EQ(promo.matchPromo, s.id);
    const std::string name = promo.promoName[kAddressee];
    const Lines shown = RunOut(0);
    EXPECT_EQ(promo.matchPromo, 0) << "still running";
    EXPECT_EQ(Count(n), 1);
    EXPECT_EQ(TutorialViable(n), 0);
    EXPECT_EQ(Feeling(), 1) << "the teacher is a friend";
    // The script's talk has one entry a page, so a lesson of five pages must show exactly ten
    // lines. A skipped page or an empty line would change the total.
    EXPECT_EQ(shown.size(), 2 * s.talk.size()) << "two lines a page";
    for (const std::string& line : shown) EXPECT_EQ(line.find('{'), std::string::npos) << line;
    // Every lesson but the super form's energy addresses the user at its start.
    EXPECT_EQ(Says(shown, name), n != 18) << name;
  }
}

TEST_F(LessonTest, ALessonByPhoneCountsButMakesNoFriend) {
  for (const PromoScript& s : LessonPromoScripts()) {
    SCOPED_TRACE(testing::Message() << "promo " << s.id);
    SetUp();
    StartByPhone(s.id);
    players.pAnim[1] = 0;
    const Lines shown = RunOut(0);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_EQ(Count(s.id - 600), 1);
    EXPECT_EQ(Feeling(), 0);
    EXPECT_EQ(shown.size(), 2 * s.talk.size());
    // Nobody in the scene acts the teacher's gestures.
    EXPECT_EQ(players.pTaunt[1], 0);
  }
}

TEST_F(LessonTest, ALessonCutShortCountsNothingAndMakesNoFriend) {
  struct Case {
    const char* name;
    bool byPhone;
  };
  for (const Case c : {Case{"the phone put away", true}, Case{"another promo starts", false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.byPhone) {
      StartByPhone(603);
    } else {
      Start(603, peer_test::About::kNothing);
    }
    // 150 ticks take the lesson past its start but not to its end. The assertion after them proves
    // that it was still running when the interruption came.
    for (int t = 0; t < 150; ++t) Tick();
    ASSERT_EQ(promo.matchPromo, 603);
    if (c.byPhone) {
      HoldType(peer_test::kBat);
      Tick();
    } else {
      // Promo 101 takes the place of the running lesson and is then played out, so matchPromo is 0
      // in both cases, although here it is the second promo that reached its end.
      TriggerPromo(2, 1, 101);
      RunOut(0);
    }
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_EQ(Count(3), 0);
    // The bound accepts any value below 1, so a feeling that became worse passes as well as one
    // left at 0.
    EXPECT_LT(Feeling(), 1) << "no friendship";
  }
}

TEST_F(LessonTest, SkippingThroughTheLessonStillCountsAndBefriends) {
  Start(617, peer_test::About::kNothing);
  // The limit of 1200 ticks keeps a promo that never ends from hanging the test; the check on
  // matchPromo after the loop then reports it.
  for (int t = 0; t < 1200 && promo.matchPromo > 0; ++t) {
    if (promo.promoTim > 30 && scr.keytim == 0) ctl.cExit = 1;
    Tick();
  }
  EXPECT_EQ(promo.matchPromo, 0);
  EXPECT_EQ(Count(17), 1);
  EXPECT_EQ(Feeling(), 1);
}

TEST_F(LessonTest, TheControlsAreNamedAsTheDeviceInUseCallsThem) {
  struct Case {
    int id;
    int gamepad;   // optGamepad
    int layout;    // padType of port 1: 2 names its face buttons by shape
    int control;   // optControl
    int blocking;  // optBlocking
    const char* says;
  };
  // The same letter can mean different things: (A) is the run button on a gamepad of layout 1 but
  // the attack button with no gamepad. The rows therefore look for a piece of the sentence and not
  // for the button's name alone.
  const Case cases[] = {
      {602, 0, 0, 1, 0, "Hold the (R) button while moving to run,"},
      {602, 1, 1, 1, 0, "Hold the (A) button while moving to run,"},
      {602, 1, 2, 1, 0, "Hold the (X) button while moving to run,"},
      {602, 0, 0, 2, 0, "swipe your finger quickly"},
      {603, 0, 0, 1, 0, "the (A) button to charge an attack."},
      {603, 1, 1, 1, 0, "the (X) button to charge an attack."},
      {603, 1, 2, 1, 0, "the SQUARE button to charge an attack."},
      {607, 0, 0, 1, 0, "and release the (G) button to grab them."},
      {607, 1, 1, 1, 0, "and release the (Y) button to grab them."},
      {607, 1, 2, 1, 0, "and release the TRIANGLE button to grab them."},
      {607, 0, 0, 1, 1, "attack and block together to grab them."},
      {607, 0, 0, 1, 0, "Each BUTTON, with or without a direction,"},
      {608, 1, 1, 1, 0, "Hold the LEFT SHOULDER button to block"},
      {610, 0, 0, 1, 0, "The (P) button takes hold of the closest"},
      {610, 1, 1, 1, 0, "The (B) button takes hold of the closest"},
      {610, 1, 2, 1, 0, "The (O) button takes hold of the closest"},
      {611, 0, 0, 1, 0, "The (T) button is the command"},
      {611, 1, 2, 1, 0, "Moving the RIGHT STICK is the command"},
      {613, 0, 0, 1, 0, "Touch your own portrait"},
      {613, 1, 1, 1, 0, "Press the LEFT THUMBSTICK"},
      {616, 1, 1, 1, 0, "Press any command"},
      {617, 1, 1, 1, 0, "Press the RIGHT THUMBSTICK"},
      {619, 0, 0, 1, 0, "with their own (S) button."},
      {619, 1, 1, 1, 0, "with the RIGHT SHOULDER button."},
      {628, 0, 0, 1, 0, "Pinch or spread two fingers"},
      {628, 1, 1, 1, 0, "Press the LEFT or RIGHT TRIGGER"},
      {628, 1, 1, 1, 0, "Press START or SELECT to pause"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " says " << c.says);
    SetUp();
    // Fighting and taunting are marked as given because some of the lessons in the table wait for
    // them, such as blocking (608), which needs lesson 3.
    gam.gamTutorial[3] = gam.gamTutorial[11] = 1;
    opt.optGamepad = c.gamepad;
    opt.optControl = c.control;
    opt.optBlocking = c.blocking;
    pads.padType[1] = c.layout;
    Start(c.id, peer_test::About::kNothing);
    EXPECT_TRUE(Says(RunOut(0), c.says));
  }
}

TEST_F(LessonTest, TheTeacherShowsPickingUpAndDroppingOnlyWhenStandingOrWalking) {
  struct Case {
    int anim;
    bool shows;
  };
  for (const Case c : {Case{0, true}, Case{10, true}, Case{4, false}}) {
    SCOPED_TRACE(testing::Message() << "AnimId " << c.anim);
    SetUp();
    players.pAnim[2] = c.anim;
    // A nonzero value is planted here so that the 0 expected later can only come from the
    // demonstration.
    players.pPickUp[2] = 7;
    players.pStagger[2] = 0;
    Start(610, peer_test::About::kNothing);
    std::vector<int> shown;
    for (int t = 0; t < 1200 && promo.matchPromo > 0; ++t) {
      Tick();
      const int anim = players.pAnim[2];
      // A change is noted once while it lasts. From stance 0, the first page's 44 is recorded and
      // the stance put back, then 45 is recorded, which gives {44, 45}. From stance 4 nothing
      // changes and the list stays empty.
      if (anim != c.anim && (shown.empty() || shown.back() != anim)) shown.push_back(anim);
      if (anim != c.anim) {
        EXPECT_EQ(players.pPickUp[2], 0);
        players.pAnim[2] = c.anim;  // back to its stance before the next page
      }
      EXPECT_EQ(players.pAnim[1], 0) << "the user's person is never moved";
    }
    EXPECT_EQ(shown, c.shows ? std::vector<int>({44, 45}) : std::vector<int>{});
    if (c.shows) {
      EXPECT_EQ(players.pStagger[2], players.pX[2]);
    }
  }
}

class LessonStoreTest : public hallowmere_test::StoresFolderTest {};

TEST_F(LessonStoreTest, AGivenLessonStaysGivenThroughTheProgressStore) {
  gam.gamTutorial[3] = 1;
  gam.gamTutorial[11] = 2;
  ASSERT_TRUE(SaveProgress());
  // Closing the stores and then wiping the state in memory leaves the saved store as the only
  // source for the counts. Without the reset, the checks after LoadProgress() would pass even if
  // nothing had been read.
  platform::CloseAllStores();
  ResetGameState();
  EXPECT_EQ(TutorialViable(3), 1) << "a new run knows nothing before the store is read";
  LoadProgress();
  EXPECT_EQ(TutorialViable(3), 0);
  EXPECT_EQ(TutorialViable(11), 0);
  EXPECT_EQ(TutorialViable(4), 1) << "its followers are open";
  EXPECT_EQ(TutorialViable(12), 1);
  // Lesson 9 needs both 3 and 7, and 7 was never given, so loading must not open it.
  EXPECT_EQ(TutorialViable(9), 0);
}

}  // namespace
