// Whole story scenes with a fixed seed: a computer person with a pending promo walks up to the
// user and talks, the pages turn on their own and on a press, and the question is answered by
// touch, by a controller or by the back key, each reply and its effect following. Screenshots
// of the bubble go to promo_shots/ in the working folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
#include "control/control_state.h"
#include "conversations/portraits.h"
#include "conversations/promo.h"
#include "conversations/promo_scripts.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/text_field.h"
#include "test_support.h"
#include "ui/text_slots.h"

namespace {

constexpr int kLocation = 1;
constexpr int kUser = 1, kHolder = 2;
constexpr int kOffer = 175;   // a peer id with no words of its own yet: the table below gives them
constexpr int kLongest = 50;  // characters of the longest line below

constexpr PromoPage kTalk[] = {
    {kSpeaker, 3, 0, "Hey there, {1}! Got a moment for an old friend",
     "who has been looking for you all over the city?"},
    {kSpeaker, 2, 0, "Word is the villains want this district back.",
     "Will you stand with me when they come for it?"},
};
constexpr PromoPage kYes[] = {{kSpeaker, 3, 481, "I knew I could count on you, {1}!", ""}};
constexpr PromoPage kNo[] = {{kSpeaker, 1, 186, "Then stay out of my way.", ""}};
constexpr PromoScript kTable[] = {{.id = kOffer,
                                   .talk = kTalk,
                                   .optionA = "Yes, count me in.",
                                   .optionB = "No, I keep out of fights.",
                                   .yes = kYes,
                                   .no = kNo,
                                   .onYes = {PromoEffect::kRelationship, 1, 0},
                                   .onNo = {PromoEffect::kAnger, 0, 0},
                                   .photoRole = kSpeaker}};

std::string ReadFile(const std::string& path) {
  std::string text, reason;
  EXPECT_TRUE(platform::ReadWholeFile(path, &text, &reason)) << reason;
  return text;
}

enum class Answer { kTouch, kController, kBackKey };

class PromoStoryRunTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log_.push_back(l); });
    ASSERT_TRUE(platform::RendererOpen() || platform::OpenHeadlessRenderer());
    std::filesystem::create_directories("promo_shots");
  }
  void TearDown() override {
    ClearAddedPromoScripts();
    platform::SetLogSink(nullptr);
  }

  // Story mode in the Junction: the user and one computer person holding the promo, far off.
  void StartScene(std::uint64_t seed) {
    ResetGameState();
    SeedRandom(seed);
    AddPromoScripts(kTable);
    const std::string data = hallowmere_test::SourceDir() + "/data";
    platform::SetDataDir(data);
    RosterReport report;
    ASSERT_GE(ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report), 2);
    ASSERT_TRUE(FramesLoaded(ReadFile(data + "/Frames.txt")));
    gam.gamMode = 1;
    gam.gamLocation = kLocation;
    gam.gamChar = kUser;
    for (int c = 1; c <= no_chars; ++c) roster.charLocation[static_cast<size_t>(c)] = 5;
    for (int c : {kUser, kHolder}) {
      roster.charLocation[static_cast<size_t>(c)] = kLocation;
      roster.charCostume[static_cast<size_t>(c)] = 2;
      roster.charTeam[static_cast<size_t>(c)] = 1;
      roster.charRelationship[static_cast<size_t>(kUser)][static_cast<size_t>(c)] = 0;
      roster.charRelationship[static_cast<size_t>(c)][static_cast<size_t>(kUser)] = 0;
    }
    roster.charX[kUser] = 500;
    roster.charX[kHolder] = 1100;
    roster.charY[kUser] = roster.charY[kHolder] = 320;
    roster.charPromo[kHolder] = kOffer;  // stored positive: for the super identity he wears
    // No shot power: the fight the scene opens with must not hold the holder back by the
    // power's aim and fire.
    roster.charTrigger[kHolder] = 0;
    roster.charPromoVariable[kHolder] = 0;
    scr.screen = ScreenId::kGame;
    platform::Stage().RemoveAllChildren();  // nothing of the run before
    SetUpGame();
    holder_ = FindCharacter(kHolder);
    user_ = players.matchPlayer;
    ASSERT_GT(holder_, 0);
    ASSERT_GT(user_, 0);
    ASSERT_NE(holder_, user_);
  }
  void Tick() {
    if (scr.keytim > 0) --scr.keytim;  // the screen's own lock-out count
    GameScreen();
    ++ticks_;
  }
  bool TickUntil(const std::function<bool()>& done, int limit) {
    for (int t = 0; t < limit; ++t) {
      if (done()) return true;
      Tick();
    }
    return done();
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : log_)
      if (l.find(line) != std::string::npos) return true;
    return false;
  }
  void Shot(const std::string& name) {
    EXPECT_TRUE(platform::WriteScreenshot("promo_shots/" + name + ".png"));
  }
  // The bubble shows with its pointer, the speaker's photo is up, and both lines fit inside.
  void ExpectBubbleShown(bool photo) {
    platform::Clip* bubble = SpeechBubbleClip();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->visible);
    platform::Clip* mouth = bubble->Child("Mouth");
    ASSERT_NE(mouth, nullptr);
    EXPECT_TRUE(mouth->visible);
    EXPECT_LE(std::abs(mouth->x), 245);
    if (photo) {
      EXPECT_NE(PortraitClip(0), nullptr);
    }
    for (int slot : {1, 2}) {
      platform::TextField* f = slots.textMessage[static_cast<size_t>(slot)];
      if (f == nullptr || !f->visible) continue;
      EXPECT_LE(f->TextWidth() * f->scaleX, 520) << f->Text();
    }
  }

  // The run up to the question: walk-up, page 1 on its timing, page 2 skipped by a release.
  void RunToQuestion(std::uint64_t seed, const std::string& tag) {
    StartScene(seed);
    ASSERT_TRUE(TickUntil([] { return promo.matchPromo == kOffer; }, 4000))
        << "the holder never delivered its promo";
    EXPECT_EQ(promo.promoActor[kSpeaker], holder_);
    EXPECT_EQ(promo.promoActor[kAddressee], user_);
    EXPECT_EQ(roster.charPromo[kHolder], 0);
    ASSERT_TRUE(TickUntil([] { return promo.promoTim > 40; }, 200));
    ExpectBubbleShown(true);
    EXPECT_EQ(promo.promoFoc, holder_);
    if (!tag.empty()) Shot(tag + "_talk");
    const int start = ticks_;
    ASSERT_TRUE(TickUntil([] { return promo.promoPage == 2 && promo.promoTim > 0; }, 200));
    EXPECT_EQ(ticks_ - start, 100 - 40 + 11);  // the page turned on its own timing
    ASSERT_TRUE(TickUntil([] { return promo.promoTim >= 5; }, 50));
    ctl.cClick = -1;  // a tap released on page 2
    Tick();
    EXPECT_EQ(ctl.cClick, 0);
    EXPECT_GT(promo.promoTim, 50);
    ASSERT_TRUE(
        TickUntil([] { return promo.negStage == kStageQuestion && promo.promoTim > 10; }, 200));
    EXPECT_EQ(promo.promoFoc, user_);
    ExpectBubbleShown(true);
    if (!tag.empty()) Shot(tag + "_question");
  }

  void AnswerBy(Answer how) {
    switch (how) {
      case Answer::kTouch:
        ctl.cClick = 1;
        pads.cMouseX = 300;
        pads.cMouseY = 339;
        Tick();
        ctl.cClick = 0;
        break;
      case Answer::kController:
        opt.optGamepad = 1;
        players.pGamepad[static_cast<size_t>(user_)] = 1;
        pads.padButtonA[1] = 1;
        Tick();
        pads.padButtonA[1] = 0;
        break;
      case Answer::kBackKey:
        ctl.cExit = 1;
        Tick();
        ctl.cExit = 0;
        break;
    }
  }

  std::vector<std::string> log_;
  int holder_ = 0, user_ = 0, ticks_ = 0;
};

TEST_F(PromoStoryRunTest, AHolderWalksUpTalksAndTakesTheAnswerOfEachKind) {
  struct Case {
    Answer how;
    int verdict;
    const char* tag;
    const char* reply;
  };
  const Case cases[] = {
      {Answer::kTouch, 1, "touch", "I knew I could count on you"},
      {Answer::kController, 1, "controller", "I knew I could count on you"},
      {Answer::kBackKey, -1, "back", "Then stay out of my way."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    log_.clear();
    ticks_ = 0;
    RunToQuestion(11, c.tag);
    AnswerBy(c.how);
    EXPECT_EQ(promo.negVerdict, c.verdict);
    ASSERT_TRUE(
        TickUntil([] { return promo.negStage == kStageOutcome && promo.promoTim > 0; }, 100));
    // The answer's effect comes with the reply's first line.
    const size_t u = static_cast<size_t>(kUser), h = static_cast<size_t>(kHolder);
    if (c.verdict > 0) {
      EXPECT_GT(roster.charRelationship[u][h], 0);
      EXPECT_GT(roster.charRelationship[h][u], 0);
    } else {
      EXPECT_EQ(players.pAnger[static_cast<size_t>(holder_)], user_);
    }
    ASSERT_TRUE(TickUntil([] { return promo.promoTim > 20; }, 100));
    EXPECT_NE(promo.promoLineA.find(c.reply), std::string::npos) << promo.promoLineA;
    ExpectBubbleShown(true);
    Shot(std::string(c.tag) + "_reply");
    ASSERT_TRUE(TickUntil([] { return promo.matchPromo == 0; }, 200));
    EXPECT_EQ(PortraitClip(0), nullptr);  // the photo goes with the promo
    EXPECT_FALSE(SpeechBubbleClip()->visible);
    EXPECT_TRUE(Logged("Promo 175 answered " + std::to_string(c.verdict > 0 ? 1 : 2)));
    EXPECT_TRUE(Logged("Promo 175 ended on the"));
  }
}

TEST_F(PromoStoryRunTest, APromoWhoseSpeakerIsKnockedDownOrLeavesRunsToItsEndWithNobodyFrozen) {
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "leaves" : "knocked down");
    log_.clear();
    StartScene(11);
    ASSERT_TRUE(TickUntil([] { return promo.matchPromo == kOffer; }, 4000));
    ASSERT_TRUE(TickUntil([] { return promo.promoTim > 30; }, 100));
    const size_t h = static_cast<size_t>(holder_);
    if (leaves) {
      players.pActive[h] = 1;  // on his way out of the scene
    } else {
      players.pHP[h] = 0;  // no balance left: the next step knocks him over
      players.pDT[h] = 150;
    }
    // Answered by the back key whenever the question comes; the promo must end by itself.
    ASSERT_TRUE(TickUntil(
        [&] {
          if (promo.negStage == kStageQuestion && promo.promoTim > 10 && promo.negVerdict == 0)
            ctl.cExit = 1;
          else
            ctl.cExit = 0;
          return promo.matchPromo == 0;
        },
        800));
    ctl.cExit = 0;
    // Down or on its way out, the speaker keeps its role: the promo ends only on its answer.
    EXPECT_TRUE(Logged("Promo 175 answered 2"));
    EXPECT_TRUE(Logged("Promo 175 ended on the"));
    // The user walks again once it is over: right held on his controller.
    const size_t u = static_cast<size_t>(user_);
    const double x = players.pX[u];
    opt.optGamepad = 1;
    players.pGamepad[u] = 1;
    for (int t = 0; t < 60; ++t) {
      pads.padCursorRight[1] = 1;
      Tick();
    }
    pads.padCursorRight[1] = 0;
    EXPECT_NE(players.pX[u], x) << "the user is left frozen";
  }
}

}  // namespace
