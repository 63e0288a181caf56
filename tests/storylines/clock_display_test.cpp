/*
 * Tests the wording of the clock, first through the two pure formatting functions and then through
 * what a display call leaves in a text slot. The fixture starts at 9:05 in game mode 1, and each
 * check redraws from reset text, while game state carries over between checks.
 */
#include "storylines/clock_display.h"

#include <gtest/gtest.h>

#include <string>

#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/text_slots.h"

namespace {

using hallowmere_test::GameTest;

TEST(ClockTextTest, FormatsTimeAndCountdown) {
  struct Case {
    int a, b;
    const char* time;
  };
  for (const Case& c : {Case{9, 5, "9:05"}, Case{0, 0, "0:00"}, Case{23, 59, "23:59"}})
    EXPECT_EQ(ClockText(c.a, c.b), c.time);
  struct Countdown {
    int ticks;
    const char* shown;
  };
  // Fifteen ticks make a second and fractions are dropped: 4499 / 15 is 299 whole seconds, so
  // 4:59. Negative counts show as zero.
  for (const Countdown& c : {Countdown{4500, "5:00"}, Countdown{4499, "4:59"},
                             Countdown{15, "0:01"}, Countdown{14, "0:00"}, Countdown{-3, "0:00"}})
    EXPECT_EQ(CountdownText(c.ticks), c.shown) << c.ticks;
}

class ClockDisplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    LoadTextFields(2);
    gam.gamMode = 1;
    gam.gamHours = 9;
    gam.gamMins = 5;
  }
  void TearDown() override { LoadTextFields(0); }
  // Draws once and reads slot 1, giving an empty string when hidden. Each call also moves a
  // pending mission result one step towards zero.
  static std::string Shown() {
    ResetText();
    DisplayClock();
    const platform::TextField* f = slots.textMessage[1];
    return f->visible ? f->Text() : "";
  }
};

TEST_F(ClockDisplayTest, ShowsTimeCountdownAndBanners) {
  EXPECT_EQ(Shown(), "9:05");
  gam.gamMission = 6;
  mission.missionDeadline = 4500;
  EXPECT_EQ(Shown(), "5:00");
  promo.matchPromo = 510;  // the offer itself keeps the time showing
  EXPECT_EQ(Shown(), "9:05");
  promo.matchPromo = 0;
  // Two draws use up -2, after which the countdown returns because mission and deadline are still
  // set.
  mission.missionDisplay = -2;
  EXPECT_EQ(Shown(), "FAILED");
  EXPECT_EQ(mission.missionDisplay, -1);
  EXPECT_EQ(Shown(), "FAILED");
  EXPECT_EQ(Shown(), "5:00");
  mission.missionDisplay = 1;
  EXPECT_EQ(Shown(), "ACCOMPLISHED");
  EXPECT_EQ(mission.missionDisplay, 0);
}

TEST_F(ClockDisplayTest, FightScenesShowThePauseSpotOnTouchBuildsOnly) {
  gam.gamMode = 0;
  opt.optDevice = 2;
  EXPECT_EQ(Shown(), "PAUSE");
  opt.optDevice = 0;
  EXPECT_EQ(Shown(), "");
}

}  // namespace
