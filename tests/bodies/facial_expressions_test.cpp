/*
 * Exercises the update that turns a person's state into frames of the mouth, eyebrow and blood
 * clips inside the head. The fixture loads two characters, gives each a head with those parts and
 * prepares one pose with the head turned away. Tests set player, relationship, promo or screen
 * fields, call FacialExpressions once per simulated tick, and check the stored values and the
 * frames shown. A part shows frame 5 minus its value, so value 0 is the last frame.
 */
#include "bodies/facial_expressions.h"

#include <gtest/gtest.h>

#include <memory>

#include "person_test_support.h"

namespace {

using hallowmere_test::PersonTest;

constexpr int kPoseBackOfHead = 2;

class FacialExpressionsTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    for (int c : {1, 2}) MakeCharacter(c, 100.0 * c, 300);
    LoadScene({1, 2});
    // The variable is a copy, so the change reaches the pose table only through SetLimbPose.
    LimbPose back = GetLimbPose(poses, kPoseBackOfHead, kHead);
    back.f = 1;
    SetLimbPose(poses, kPoseBackOfHead, kHead, back);
    // Heads are added after the scene is loaded, so these sprites are the last thing written to
    // pLimb before a test runs.
    for (int n : {1, 2}) GiveHead(n);
  }

  // A head with the three face parts, five frames each.
  void GiveHead(int n) {
    auto head = platform::CreateContainer();
    for (const char* part : {"Mouth", "Eyebrows", "Blood"}) {
      auto clip = platform::CreateContainer();
      clip->name = part;
      // Five frames cover the values 0 to 4, which land on frames 5 down to 1.
      clip->SetTotalFrames(5);
      head->AddChild(std::move(clip));
    }
    players.pLimb[n][kHead] = platform::Stage().AddChild(std::move(head));
  }
  int Frame(int n, const char* part) const {
    return players.pLimb[n][kHead]->Child(part)->CurrentFrame();
  }
};

// Eyebrows shown for the person's feelings (outside promos, on the game screen).
TEST_F(FacialExpressionsTest, EyebrowsShowFeelings) {
  struct Case {
    const char* what;
    int relationship;  // stored code of character 1 toward character 2 (civilian)
    int anger, mental, taunt, ownEyes;
    int shown;  // pEyes value drawn
  };
  // Anger outranks liking: relationship 1 alone shows 3, but with anger 2 it shows 1. An own value
  // of 0 outranks both and keeps the eyebrows at 0.
  const Case cases[] = {
      {"likes its focus", 1, 0, 0, 0, 2, 3},
      {"dislikes its focus", -1, 0, 0, 0, 2, 1},
      {"likes the focus but is angry at someone", 1, 2, 0, 0, 2, 1},
      {"under mind control", 0, 0, 50, 0, 3, 1},
      {"waving", 0, 0, 0, 1040, 2, 3},
      {"neutral: its own demeanour", 0, 0, 0, 0, 3, 3},
      {"identity without eyebrows", -1, 2, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    roster.charRelationship[1][2] = k.relationship;
    roster.charEyes[1][1] = k.ownEyes;
    players.pFoc[1] = 2;
    players.pAnger[1] = k.anger;
    players.pMental[1] = k.mental;
    players.pTauntFrame[1] = k.taunt;
    // For example, the neutral case starts with the 2 left by the case before it. The first call
    // ends by storing the new own value 3, and the second call draws it.
    FacialExpressions(1);  // the own demeanour returns at the end of an update, for the next
    FacialExpressions(1);
    EXPECT_EQ(Frame(1, "Eyebrows"), 5 - k.shown);
    // An identity without eyebrows still gets 2 stored as its resting value.
    EXPECT_EQ(players.pEyes[1], k.ownEyes != 0 ? k.ownEyes : 2);  // back to its own
  }
}

TEST_F(FacialExpressionsTest, DuringAPromoEyebrowsKeepWhatTheConversationSets) {
  promo.matchPromo = 7;
  players.pEyes[1] = 3;
  players.pAnger[1] = 2;
  FacialExpressions(1);
  EXPECT_EQ(players.pEyes[1], 3);
  // Frame 2 is 5 - 3, the value set for the conversation. Outside a promo the same anger would
  // draw 1, which is frame 4.
  EXPECT_EQ(Frame(1, "Eyebrows"), 2);
}

// Blink starts per update: 10.5 in 100 while blind, 1 in 200 otherwise.
TEST_F(FacialExpressionsTest, BlindPeopleBlinkMoreOften) {
  constexpr int kUpdates = 20000;
  for (int blind : {0, 30}) {
    players.pBlind[1] = blind;
    int blinks = 0;
    for (int i = 0; i < kUpdates; ++i) {
      // Clearing the timer makes each update a fresh chance to start a blink; a blink still
      // running would otherwise be counted again.
      players.pBlinkTim[1] = 0;
      FacialExpressions(1);
      if (players.pBlinkTim[1] > 0) {
        ++blinks;
        EXPECT_GE(players.pBlinkTim[1], 2);
        EXPECT_LE(players.pBlinkTim[1], 15);
      }
    }
    const double rate = static_cast<double>(blinks) / kUpdates;
    if (blind > 0) {
      // In 20000 updates about 2100 blinks are expected while blind and 100 otherwise. The
      // tolerances allow 200 and 40 either way, roughly four standard deviations or more, so
      // chance alone rarely fails the test.
      EXPECT_NEAR(rate, 0.105, 0.01);
    } else {
      EXPECT_NEAR(rate, 0.005, 0.002);
    }
  }
}

TEST_F(FacialExpressionsTest, EyesStayShutWhileOutColdAsleepDizzyOrDead) {
  struct Case {
    const char* what;
    int anim;
    double dt;
    int dizzy, dead, upperPose;
    bool shut;
  };
  // The first two rows pin the limit for lying down: a down time of 151 shuts the eyes, and
  // exactly 150 does not.
  const Case cases[] = {
      {"lying out cold", 92, 151, 0, 0, 0, true},
      {"lying, down time at the limit", 92, 150, 0, 0, 0, false},
      {"asleep on the floor", 104, 0, 0, 0, 0, true},
      {"dizzy", 0, 0, 5, 0, 0, true},
      {"dead", 0, 0, 0, 1, 0, true},
      {"conversation gesture", 0, 0, 0, 0, 1069, true},
      {"standing", 0, 0, 0, 0, 0, false},
  };
  SetNeutralPose(poses, 1069);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    players.pAnim[1] = k.anim;
    players.pDT[1] = k.dt;
    players.pDizzy[1] = k.dizzy;
    players.pDead[1] = k.dead;
    players.pUpperFrame[1] = k.upperPose;
    int shut = 0;
    for (int i = 0; i < 200; ++i) {
      players.pBlinkTim[1] = 0;
      FacialExpressions(1);
      // The comparison adds 1 or 0. A started blink lasts at least 2, so any blink counts as shut
      // here, including the odd chance one in the cases that should stay open.
      shut += players.pBlinkTim[1] >= 2;
    }
    if (k.shut) {
      EXPECT_EQ(shut, 200);
    } else {
      EXPECT_LT(shut, 10);  // only the odd blink
    }
  }
}

TEST_F(FacialExpressionsTest, OnlyThePromoSpeakerMovesItsMouth) {
  promo.matchPromo = 3;
  promo.promoFoc = 2;
  bool speakerOpened = false;
  for (int i = 0; i < 300; ++i) {
    for (int n : {1, 2}) players.pSpeaking[n] = 1;  // the engine asks both every tick
    FacialExpressions(1);
    FacialExpressions(2);
    EXPECT_EQ(players.pMouth[1], 0);
    EXPECT_EQ(Frame(1, "Mouth"), 5);
    EXPECT_EQ(Frame(2, "Mouth"), 5 - players.pMouth[2]);
    EXPECT_GE(players.pMouth[2], 0);
    EXPECT_LE(players.pMouth[2], 4);
    // The mouth may be shut on a given tick, so the test asks only that it opens at least once in
    // 300.
    speakerOpened = speakerOpened || players.pMouth[2] > 0;
    EXPECT_EQ(players.pSpeaking[2], 0);  // must be asked again
  }
  EXPECT_TRUE(speakerOpened);
  // Not asked: shut.
  FacialExpressions(2);
  EXPECT_EQ(players.pMouth[2], 0);
}

TEST_F(FacialExpressionsTest, GoreOffOrTheEditorShowNoBlood) {
  struct Case {
    int gore, screen, blood;
  };
  const Case cases[] = {
      {1, ScreenId::kGame, 3}, {0, ScreenId::kGame, 0}, {1, ScreenId::kEditor, 0}};
  for (const Case& k : cases) {
    opt.optGore = k.gore;
    scr.screen = k.screen;
    // The update writes 0 into pBlood itself when blood is not shown, so the value has to be set
    // again for each case.
    players.pBlood[1] = 3;
    FacialExpressions(1);
    EXPECT_EQ(players.pBlood[1], k.blood) << k.gore << " " << k.screen;
    EXPECT_EQ(Frame(1, "Blood"), 5 - k.blood);
  }
}

// A head turned away forgets what it showed, so the face is set again when it comes back.
TEST_F(FacialExpressionsTest, FaceIsReappliedAfterTheHeadTurnsAway) {
  players.pBlood[1] = 2;
  FacialExpressions(1);
  EXPECT_EQ(Frame(1, "Blood"), 3);
  players.pAnimFrame[1] = kPoseBackOfHead;
  FacialExpressions(1);
  EXPECT_EQ(players.pOldEyes[1], -1);
  EXPECT_EQ(players.pOldMouth[1], -1);
  EXPECT_EQ(players.pOldBlood[1], -1);
  // The face drawing comes back with its parts at their first frame.
  for (const char* part : {"Mouth", "Eyebrows", "Blood"})
    players.pLimb[1][kHead]->Child(part)->GotoFrame(1);
  // The remembered -1 differs from every real value, so this update sets the parts again although
  // pBlood is still 2. Had the old 2 been kept, nothing would seem changed and the blood would
  // stay at frame 1 instead of 5 - 2 = 3.
  players.pAnimFrame[1] = 1;
  FacialExpressions(1);
  EXPECT_EQ(Frame(1, "Blood"), 3);
  EXPECT_EQ(Frame(1, "Mouth"), 5);
  EXPECT_EQ(Frame(1, "Eyebrows"), 3);
}

TEST_F(FacialExpressionsTest, StrainedFaceIsAngrierAndTalks) {
  players.pAnim[1] = 60;  // staggering from a hit
  roster.charEyes[1][1] = 3;
  players.pEyes[1] = 3;
  FacialExpressions(1);
  // The strain draws the eyebrows one step below the own value of 3, hence the 2.
  EXPECT_EQ(Frame(1, "Eyebrows"), 5 - 2);
  EXPECT_EQ(players.pSpeaking[1], 0);
}

TEST_F(FacialExpressionsTest, MissingHeadOrPartsAreSkipped) {
  players.pLimb[1][kHead]->RemoveAllChildren();
  FacialExpressions(1);
  EXPECT_EQ(players.pOldEyes[1], -1);  // nothing applied
  players.pLimb[1][kHead] = nullptr;
  FacialExpressions(1);
  // No expectation follows the null head or the index past kMaxPlays; a crash is what would fail
  // the test.
  FacialExpressions(kMaxPlays + 5);
}

}  // namespace
