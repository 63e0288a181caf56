// The promo engine on a script table of its own: a speaker's talk pages and their
// consequences, the question's answers from every kind of input and the replies they bring,
// skipping, the speaker's gestures, and promos whose speaker or phone goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "conversations/promo_scripts.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/scene_props.h"
#include "platform/log.h"
#include "promo_test_support.h"
#include "ui/sound_table.h"
#include "world/world_test_support.h"

namespace {

using world_test::Row;

constexpr int kAsk = 170;  // an id of the peer family that has no words of its own yet
constexpr int kCall = 470;

constexpr PromoPage kTalk[] = {
    {kSpeaker, 3, 0, "Hey {1}, I am {2}.", "Got a minute?", {PromoEffect::kStat, 2, 1}},
    {kSpeaker, 2, 186, "Will you stand with me?", ""},
};
constexpr PromoPage kYes[] = {{kSpeaker, 3, 481, "Then we are friends, {1}!", ""}};
constexpr PromoPage kNo[] = {
    {kSpeaker, 1, 0, "You will regret that.", "", {PromoEffect::kAnger, 0, 0}}};
constexpr PromoPage kCallTalk[] = {{kAddressee, 2, 0, "Hello?", ""}};
constexpr PromoScript kTable[] = {
    {.id = kAsk,
     .talk = kTalk,
     .optionA = "Yes, I will.",
     .optionB = "No, leave me be.",
     .yes = kYes,
     .no = kNo,
     .onYes = {PromoEffect::kRelationship, 1, 0},
     .photoRole = kSpeaker},
    {.id = kCall, .talk = kCallTalk},
};

class PromoEngineTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeedRandom(3);
    AddPromoScripts(kTable);
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log_.push_back(l); });
    Cast(2);
    FitArena(1);
    scr.screen = ScreenId::kGame;
    gam.gamChar = 1;
    scr.gotim = 50;
    for (int v = 1; v <= 2; ++v) {
      players.pX[Row(v)] = 400 + 100 * (v - 1);
      players.pY[Row(v)] = players.pGround[Row(v)] = 300;
      players.pCostume[Row(v)] = 2;
      roster.charCostume[Row(v)] = 2;
      players.pControl[Row(v)] = v == 1 ? 1 : 0;
      promo_test::Seen(v);
    }
    roster.charName[1] = {"", "Dana Fox", "Red Comet"};
    roster.charName[2] = {"", "Ann Lee", "Blue Jay"};
  }
  void TearDown() override {
    ClearAddedPromoScripts();
    platform::SetLogSink(nullptr);
    SceneTest::TearDown();
  }
  // The gesture overlay counts its ticks down as the person step does.
  static void Tick() {
    if (scr.keytim > 0) --scr.keytim;
    for (int v = 1; v <= players.no_plays; ++v)
      if (players.pTaunt[Row(v)] > 0) --players.pTaunt[Row(v)];
    ManagePromos();
  }
  static void TickUntil(int stage, int page, int tim) {
    for (int t = 0; t < 1000 && promo.matchPromo > 0; ++t) {
      if (promo.negStage == stage && promo.promoPage == page && promo.promoTim >= tim) return;
      Tick();
    }
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : log_)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> log_;
};

TEST_F(PromoEngineTest, TheSpeakerTalksItsPagesAndEachConsequenceRunsOnce) {
  TriggerPromo(2, 1, kAsk);
  Tick();
  EXPECT_EQ(promo.promoFoc, 2);  // the pointer is right before the first line
  EXPECT_TRUE(promo.promoLineA.empty());
  TickUntil(0, 1, 1);
  EXPECT_EQ(promo.promoLineA, "Hey Red Comet, I am Blue Jay.");
  EXPECT_EQ(promo.promoLineB, "Got a minute?");
  EXPECT_EQ(players.pSpeaking[2], 1);
  EXPECT_EQ(players.pEyes[2], 3);
  EXPECT_EQ(players.pFoc[2], 1);
  EXPECT_EQ(players.pFoc[1], 2);
  EXPECT_EQ(players.pDir[2], -1);  // the two face each other
  EXPECT_EQ(players.pDir[1], 1);
  EXPECT_TRUE(Logged("Promo 170 page 1: Hey Red Comet, I am Blue Jay. / Got a minute?"));
  TickUntil(0, 1, 49);
  EXPECT_EQ(promo.promoReact, 0);
  Tick();
  EXPECT_EQ(promo.promoReact, 1);
  TickUntil(0, 2, 1);
  EXPECT_EQ(players.pTauntFrame[2], 186);  // the page's own gesture
  EXPECT_EQ(promo.promoLineA, "Will you stand with me?");
  TickUntil(1, 1, 1);
  EXPECT_EQ(promo.promoFoc, 1);  // the answerer is the one the speaker looked at
  EXPECT_EQ(promo.promoLineA, "Yes, I will.");
  EXPECT_EQ(promo.promoLineB, "No, leave me be.");
}

enum class Input { kTouchYes, kTouchNo, kBack, kPadYes, kPadDownYes, kOwnPadUp, kMind };

void Give(Input in) {
  auto touch = [](double y) {
    ctl.cClick = 1;
    pads.cMouseX = 250;
    pads.cMouseY = y;
  };
  switch (in) {
    case Input::kTouchYes:
      touch(330);
      break;
    case Input::kTouchNo:
      touch(380);
      break;
    case Input::kBack:
      ctl.cExit = 1;
      break;
    case Input::kPadYes:
      opt.optGamepad = 1;
      players.pGamepad[1] = 1;
      pads.padButtonS[1] = 1;
      break;
    case Input::kPadDownYes:  // down moves the selection to the second answer, then a button
      opt.optGamepad = 1;
      players.pGamepad[1] = 1;
      pads.padDown[1] = 1;
      ManagePromos();
      EXPECT_EQ(promo.foc, 2);
      EXPECT_EQ(promo.promoColourA, kPromoGrey);
      EXPECT_EQ(promo.promoColourB, 0);
      pads.padDown[1] = 0;
      pads.padButtonA[1] = 1;
      break;
    case Input::kOwnPadUp:  // a human answers on his own controller, not the main one
      opt.optGamepad = 1;
      players.pGamepad[1] = 2;
      promo.foc = 2;
      pads.padUp[2] = 1;
      pads.padButtonA[1] = 1;  // the main controller's button is not his
      ManagePromos();
      EXPECT_EQ(promo.negVerdict, 0);
      pads.padUp[2] = 0;
      pads.padButtonA[1] = 0;
      pads.padButtonA[2] = 1;
      break;
    case Input::kMind:
      players.pMental[1] = 30;
      break;
  }
}

TEST_F(PromoEngineTest, EveryKindOfAnswerBringsItsReplyAndItsEffect) {
  struct Case {
    Input in;
    int verdict;
  };
  const Case cases[] = {{Input::kTouchYes, 1}, {Input::kTouchNo, -1},    {Input::kBack, -1},
                        {Input::kPadYes, 1},   {Input::kPadDownYes, -1}, {Input::kOwnPadUp, 1},
                        {Input::kMind, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.in));
    SetUp();
    TriggerPromo(2, 1, kAsk);
    TickUntil(1, 1, 11);
    ASSERT_EQ(promo.negStage, 1);
    Give(c.in);
    Tick();
    ctl.cClick = 0;
    pads = {};
    EXPECT_EQ(promo.negVerdict, c.verdict);
    EXPECT_TRUE(Played(sounds.sTick));
    EXPECT_EQ(promo.promoLineA, "Yes, I will.");
    EXPECT_EQ(c.verdict > 0 ? promo.promoColourB : promo.promoColourA, kPromoGrey);
    TickUntil(2, 1, 1);
    ASSERT_EQ(promo.negStage, 2);
    if (c.verdict > 0) {
      EXPECT_EQ(promo.promoLineA, "Then we are friends, Red Comet!");
      EXPECT_GT(roster.charRelationship[1][2], 0);
      EXPECT_EQ(players.pAnger[2], 0);
    } else {
      EXPECT_EQ(promo.promoLineA, "You will regret that.");
      EXPECT_EQ(players.pAnger[2], 1);
      EXPECT_EQ(promo_test::Whole(roster.charRelationship[1][2]), 0);
    }
    TickUntil(2, 2, 1);
    EXPECT_EQ(promo.matchPromo, 0);
  }
}

TEST_F(PromoEngineTest, SkipsAddHalfAPageAndAreHeldOffByTheLockOut) {
  TriggerPromo(2, 1, kAsk);
  TickUntil(0, 1, 1);
  // An early release waits, kept, for the 26th tick of the first page.
  ctl.cClick = -1;
  Tick();
  EXPECT_EQ(promo.promoTim, 2);
  TickUntil(0, 1, 25);
  Tick();
  EXPECT_EQ(promo.promoTim, 26 + 50);
  EXPECT_EQ(ctl.cClick, 0);
  EXPECT_EQ(scr.keytim, 5);
  // The back key held adds 50 every 5 ticks; back and release in one tick add 100.
  promo.promoPage = 2;
  promo.promoTim = 0;
  scr.keytim = 0;
  ctl.cExit = 1;
  ctl.cClick = -1;
  ManagePromos();
  EXPECT_EQ(promo.promoTim, kPromoPageStart);  // 1 + 100 turned the page at once
  EXPECT_EQ(promo.promoPage, 3);
  ctl.cExit = 0;
}

TEST_F(PromoEngineTest, AnUnskippedPageLastsItsSilenceAndAHundredTicks) {
  TriggerPromo(2, 1, kAsk);
  int ticks = 0;
  while (promo.promoPage == 1 && ticks < 300) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 111);
}

TEST_F(PromoEngineTest, TheSpeakersGestureHoldsWhileItSpeaksButNeverCutsALongerOne) {
  TriggerPromo(2, 1, kAsk);
  TickUntil(0, 1, 1);
  promo.promoGesture = 142;
  players.pTaunt[2] = 0;
  MakeSpeech(2, 1, 0, 0);
  EXPECT_EQ(players.pTaunt[2], 2);
  EXPECT_EQ(players.pTauntFrame[2], 142);
  players.pTaunt[2] = 30;
  players.pTauntFrame[2] = 1040;
  MakeSpeech(2, 1, 0, 0);
  EXPECT_EQ(players.pTauntFrame[2], 1040);
  // Half the draws bring none; of the rest the two end entries come half as often.
  std::map<int, int> seen;
  for (int k = 0; k < 60000; ++k) {
    GetNewPromoGesture();
    ++seen[promo.promoGesture];
  }
  EXPECT_NEAR(seen[0] / 60000.0, 0.5, 0.01);
  EXPECT_NEAR(seen[-2] * 2.0, seen[137], seen[137] * 0.15);
  EXPECT_NEAR(seen[484] * 2.0, seen[137], seen[137] * 0.15);
}

// Only its script, a call's lost phone, the scene's set-up or another promo ends a promo: a
// speaker knocked down, walking out or already taken out of the scene keeps its role to the end.
TEST_F(PromoEngineTest, APromoRunsItsCourseWhateverBecomesOfItsSpeaker) {
  struct Case {
    const char* what;
    void (*befall)();
  };
  const Case cases[] = {
      {"knocked down",
       [] {
         players.pAnim[2] = 51;
         players.pDT[2] = 200;
       }},
      {"walking out", [] { players.pActive[2] = 1; }},
      {"taken out of the scene",
       [] {
         players.pActive[2] = 0;
         players.pX[2] = -1000;
       }},
      {"its row no longer a scene person", [] { players.no_plays = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TriggerPromo(2, 1, kAsk);
    TickUntil(0, 1, 30);
    c.befall();
    Tick();
    EXPECT_EQ(promo.matchPromo, kAsk);
    EXPECT_EQ(promo.promoLineA, "Hey Red Comet, I am Blue Jay.") << "the speaker goes on";
    TickUntil(1, 1, 11);
    EXPECT_EQ(promo.negStage, 1);
    ctl.cExit = 1;
    Tick();
    TickUntil(2, 1, 1);
    EXPECT_EQ(promo.promoLineA, "You will regret that.") << "and replies";
    TickUntil(2, 2, 1);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_TRUE(Logged("Promo 170 answered 2"));
  }
}

TEST_F(PromoEngineTest, ACallEndsTheMomentThePhoneLeavesTheHand) {
  weaps.weapType = {0, 35};
  players.pHolding[1] = 1;
  TriggerPromo(0, 1, kCall);
  TickUntil(0, 1, 1);
  EXPECT_EQ(promo.matchPromo, kCall);
  EXPECT_EQ(promo.promoFoc, 1);
  EXPECT_EQ(promo.promoLineA, "Hello?");
  players.pHolding[1] = 0;
  Tick();
  EXPECT_EQ(promo.matchPromo, 0);
}

TEST_F(PromoEngineTest, ThePauseAfterAPromoCountsDownOnlyWhileNoneRuns) {
  TriggerPromo(2, 1, kAsk);
  Tick();
  EXPECT_EQ(promo.promoDelay, kPromoPause);
  promo.matchPromo = 0;
  Tick();
  EXPECT_EQ(promo.promoDelay, kPromoPause - 1);
}

}  // namespace
