// The running promo: the time machine's two questions page by page, their answers and outcomes,
// promos whose family has no words yet, and the doors once a promo is over.
#include "conversations/time_machine_promos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "platform/log.h"
#include "ui/text_slots.h"
#include "world/door_table.h"
#include "world/exits.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/world_test_support.h"

namespace {

using world_test::played;
using world_test::Row;

struct Shown {
  int stage, page;
  std::string a, b;
  int colourA, colourB;
};

class PromoTest : public world_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { log_.push_back(line); });
    Cast(3);
    scr.gotim = 50;
    for (int v = 1; v <= 3; ++v) {
      players.pX[Row(v)] = 400 + 200 * v;
      players.pY[Row(v)] = players.pGround[Row(v)] = 300;
    }
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    SceneTest::TearDown();
  }

  // The question as the door starts it: the user alone, the first line at once.
  static void Ask(int id) {
    TriggerPromo(0, 1, id);
    promo.promoTim = 0;
  }
  // Ticks of the engine until the stage and page come up with lines showing (or the limit).
  static std::vector<Shown> RunUntil(int stage, int page, int limit = 400) {
    std::vector<Shown> seen;
    for (int t = 0; t < limit && promo.matchPromo > 0; ++t) {
      Tick();
      if (promo.promoLineA.empty() && promo.promoLineB.empty()) continue;
      const int pg = promo.promoPage;
      if (seen.empty() || seen.back().stage != promo.negStage || seen.back().page != pg)
        seen.push_back({promo.negStage, pg, promo.promoLineA, promo.promoLineB, promo.promoColourA,
                        promo.promoColourB});
      if (promo.negStage == stage && pg == page) break;
    }
    return seen;
  }
  static void Tick() {
    if (scr.keytim > 0) --scr.keytim;
    ManagePromos();
  }
  // Ticks into the question until answers count (their 11th tick showing).
  static void ReachAnswers() {
    RunUntil(1, 1);
    for (int t = 0; t < 10; ++t) Tick();
  }
  // Runs the promo out; the ticks it took.
  static int RunOut(int limit = 400) {
    int t = 0;
    while (promo.matchPromo > 0 && t < limit) {
      Tick();
      ++t;
    }
    return t;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : log_)
      if (l == line) return true;
    return false;
  }

  std::vector<std::string> log_;
};

TEST_F(PromoTest, EachTimeMachineQuestionTalksTwoPagesThenAsksTheUser) {
  gam.gamTimeLog = "14:05";
  gam.gamDateLog = "3rd May";
  gam.gamYearLog = "2026";
  struct Case {
    int id;
    const char* yes;
    const char* no;
  };
  const Case cases[] = {
      {kPromoRecordTime, "Yes, record new time.", "No, keep existing record."},
      {kPromoTravelBack, "Yes, go back in time.", "No, stay in this time."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetUp();
    gam.gamTimeLog = "14:05";
    gam.gamDateLog = "3rd May";
    gam.gamYearLog = "2026";
    Ask(c.id);
    const std::vector<Shown> seen = RunUntil(1, 1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].stage, 0);
    EXPECT_EQ(seen[0].page, 1);
    EXPECT_EQ(seen[1].page, 2);
    EXPECT_NE(seen[0].a, seen[1].a);
    for (const Shown& s : {seen[0], seen[1]}) EXPECT_FALSE(s.a.empty() || s.b.empty());
    EXPECT_EQ(seen[2].stage, 1);
    EXPECT_EQ(seen[2].a, c.yes);
    EXPECT_EQ(seen[2].b, c.no);
    // With no controller, neither answer is lit until one is chosen.
    EXPECT_EQ(seen[2].colourA, 0x999999);
    EXPECT_EQ(seen[2].colourB, 0x999999);
    // The user talks to himself and answers himself.
    EXPECT_EQ(promo.promoFoc, 1);
    EXPECT_EQ(promo.matchPromo, c.id);
    EXPECT_TRUE(
        Logged("Promo " + std::to_string(c.id) + " page 1: " + seen[0].a + " / " + seen[0].b));
    EXPECT_TRUE(Logged("Promo " + std::to_string(c.id) + " question: " + c.yes + " / " + c.no));
  }
}

TEST_F(PromoTest, GoingBackQuotesTheRecordedMoment) {
  gam.gamTimeLog = "9:07";
  gam.gamDateLog = "21st October";
  gam.gamYearLog = "2031";
  Ask(kPromoTravelBack);
  const std::vector<Shown> seen = RunUntil(0, 1);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].b, "9:07 on 21st October 2031?");
}

TEST_F(PromoTest, APageLastsItsSilenceAndAHundredTicksUnlessSkipped) {
  Ask(kPromoRecordTime);
  int ticks = 0;
  while (promo.promoPage == 1 && ticks < 300) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 101);  // 100 ticks of lines from the first, then the turn
  ticks = 0;
  while (promo.promoPage == 2 && ticks < 300) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 111);
  // The back key skips half a page at a time.
  Ask(kPromoRecordTime);
  Tick();
  ctl.cExit = 1;
  Tick();
  ctl.cExit = 0;
  EXPECT_EQ(promo.promoTim, 52);
  // A pointer release skips from the 26th tick of the first page on, and is used up.
  ctl.cClick = -1;
  scr.keytim = 0;
  Tick();
  EXPECT_EQ(promo.promoPage, 2);
  EXPECT_EQ(ctl.cClick, 0);
}

enum class Source {
  kTouchYes,
  kTouchNo,
  kTouchOverlap,
  kBackKey,
  kPadButton,
  kPadDownButton,
  kMind
};

void Answer(Source s) {
  auto touch = [](double y) {
    ctl.cClick = 1;
    pads.cMouseX = 300;
    pads.cMouseY = y;
  };
  switch (s) {
    case Source::kTouchYes:
      touch(339);
      break;
    case Source::kTouchNo:
      touch(371);
      break;
    case Source::kTouchOverlap:
      touch(353);
      break;  // where the two bands meet: the second
    case Source::kBackKey:
      ctl.cExit = 1;
      break;
    case Source::kPadButton:
      opt.optGamepad = 1;
      players.pGamepad[1] = 1;
      pads.padButtonA[1] = 1;
      break;
    case Source::kPadDownButton:
      opt.optGamepad = 1;
      players.pGamepad[1] = 1;
      pads.padDown[1] = 1;
      ManagePromos();  // the selection moves down first
      pads.padDown[1] = 0;
      pads.padButtonA[1] = 1;
      break;
    case Source::kMind:
      players.pMental[1] = 50;
      break;
  }
}

TEST_F(PromoTest, TheFirstAnswerOpensTheTimeMachineAndTheSecondLeavesTheUserInTheRoom) {
  struct Case {
    int id;
    Source source;
    int answer;
    int go;
  };
  const Case cases[] = {
      {kPromoRecordTime, Source::kTouchYes, 1, kDoorRecordTime},
      {kPromoTravelBack, Source::kTouchYes, 1, kDoorTravelBack},
      {kPromoTravelBack, Source::kPadButton, 1, kDoorTravelBack},
      {kPromoRecordTime, Source::kTouchNo, 2, 0},
      {kPromoRecordTime, Source::kTouchOverlap, 2, 0},
      {kPromoTravelBack, Source::kBackKey, 2, 0},
      {kPromoTravelBack, Source::kPadDownButton, 2, 0},
      {kPromoRecordTime, Source::kMind, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " source " << static_cast<int>(c.source));
    SetUp();
    gam.gamTimeLog = "8:00";
    Ask(c.id);
    ReachAnswers();
    ASSERT_EQ(promo.negStage, 1);
    Answer(c.source);
    Tick();
    ctl.cClick = 0;
    pads.padButtonA[1] = 0;
    EXPECT_EQ(promo.negVerdict, c.answer == 1 ? 1 : -1);
    EXPECT_TRUE(Played(sounds.sTick));
    // The chosen answer is spoken, lit, before the outcome.
    EXPECT_EQ(c.answer == 1 ? promo.promoColourA : promo.promoColourB, 0);
    EXPECT_EQ(players.pEyes[1], c.answer == 1 ? 3 : 1);
    EXPECT_EQ(ctl.cExit, 0);  // a back key that answered is used up
    const int left = RunOut();
    EXPECT_EQ(left, 15 + 11);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_EQ(scr.go, c.go);
    EXPECT_TRUE(Logged("Promo " + std::to_string(c.id) + " answered " + std::to_string(c.answer)));
  }
}

TEST_F(PromoTest, AnswersCountOnlyFromTheEleventhTickTheyShow) {
  Ask(kPromoRecordTime);
  RunUntil(1, 1);
  while (promo.promoTim < 9) Tick();
  Answer(Source::kTouchYes);
  Tick();  // the tenth tick showing
  EXPECT_EQ(promo.negVerdict, 0);
  Tick();
  EXPECT_EQ(promo.negVerdict, 1);
}

TEST_F(PromoTest, AQuestionWaitsForItsAnswerAsLongAsItTakes) {
  Ask(kPromoRecordTime);
  RunUntil(1, 1);
  for (int t = 0; t < 2000; ++t) Tick();
  EXPECT_EQ(promo.matchPromo, kPromoRecordTime);
  EXPECT_EQ(promo.negStage, 1);
  EXPECT_EQ(scr.go, 0);
}

TEST_F(PromoTest, APromoWhoseFamilyHasNoWordsYetEndsOnItsFirstTick) {
  constexpr int kWordlessWarPromo = 1099;  // in the war family's range, with no script
  for (const int start : {-10, 0}) {
    SCOPED_TRACE(start);
    SetUp();
    TriggerPromo(2, 1, kWordlessWarPromo);
    promo.promoTim = start;
    EXPECT_EQ(RunOut(), 1);
    EXPECT_EQ(promo.matchPromo, 0);
    EXPECT_EQ(scr.go, 0);
    EXPECT_TRUE(promo.promoLineA.empty());
    EXPECT_TRUE(Logged("Promo 1099 ended; WarPromos has no script"));
  }
}

TEST_F(PromoTest, ANewStartReplacesEverythingOfTheOldPromo) {
  Ask(kPromoRecordTime);
  ReachAnswers();
  Answer(Source::kTouchNo);
  Tick();
  ASSERT_EQ(promo.negVerdict, -1);
  Ask(kPromoRecordTime);
  EXPECT_EQ(promo.negStage, 0);
  EXPECT_EQ(promo.negVerdict, 0);
  EXPECT_EQ(promo.promoPage, 1);
}

class PromoDoorTest : public PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    Show(18);
    locations.mapBoss[18] = 3;
    roster.charTeam[1] = roster.charTeam[3] = 1;  // the user's own team rules
  }
  static int Exit(double x, double y, bool pushing) {
    players.pX[1] = x;
    players.pY[1] = players.pGround[1] = y;
    players.pFrictionY[1] = pushing ? 11 : 0;
    scr.go = 0;
    FindExits(1);
    return scr.go;
  }
};

TEST_F(PromoDoorTest, TheDoorsOpenAgainOnceAPromoIsOver) {
  // Refused by the answer: the room's doors work again, the same panel asks again.
  EXPECT_EQ(Exit(240, 285, true), 0);
  ASSERT_EQ(promo.matchPromo, kPromoRecordTime);
  EXPECT_EQ(Exit(800, arena.arenaHorizon, true), 0);  // held while the promo runs
  ReachAnswers();
  Answer(Source::kTouchNo);
  Tick();
  ctl.cClick = 0;
  RunOut();
  ASSERT_EQ(promo.matchPromo, 0);
  EXPECT_EQ(Exit(800, arena.arenaHorizon, true), 1);
  EXPECT_EQ(Exit(240, 285, true), 0);
  EXPECT_EQ(promo.matchPromo, kPromoRecordTime);
  // A guard's claim has no words yet: it ends by itself and the way out opens.
  promo = {};
  roster.charTeam[3] = roster.charTeam[2] = 2;
  players.pX[2] = 300;
  EXPECT_EQ(Exit(240, 285, true), 0);
  ASSERT_EQ(promo.matchPromo, kPromoTimeMachineOurs);
  RunOut();
  EXPECT_EQ(promo.matchPromo, 0);
  EXPECT_EQ(Exit(800, arena.arenaHorizon, true), 1);
}

TEST_F(PromoTest, LinesShowInTheirSlotsAndGoWhenThePromoEndsLeavingTheClock) {
  LoadTextFields(13);
  auto text = [](int slot) {
    const platform::TextField* f = slots.textMessage[static_cast<std::size_t>(slot)];
    return f->visible ? f->Text() : std::string();
  };
  // The clock draws its slot before the promo each tick.
  auto tick = [] {
    DisplayText(1, "9:00", 300, 375, 1, slots.fontDigital, 32, 1, 0xFFFFFF, 0, 50);
    ManagePromos();
  };
  Ask(kPromoRecordTime);
  tick();
  EXPECT_EQ(text(1), promo.promoLineA);
  EXPECT_EQ(text(2), promo.promoLineB);
  EXPECT_FALSE(text(2).empty());
  promo.matchPromo = 0;
  tick();
  EXPECT_EQ(text(1), "9:00");
  EXPECT_EQ(text(2), "");
  // With no clock (displays off) the first line goes as well.
  Ask(kPromoRecordTime);
  ManagePromos();
  promo.matchPromo = 0;
  ManagePromos();
  EXPECT_EQ(text(1), "");
  LoadTextFields(0);
}

}  // namespace
