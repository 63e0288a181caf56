/*
 * Drives the options screen tick by tick as a player would: a test opens it through the redirect,
 * lets the input delay run out, sets pointer and click state, then reads back option values, box
 * texts and log lines. That state is global, so SetUp resets what the tests rely on and TearDown
 * takes the log sink and tick handler away. The stores sit in a temporary folder, which lets the
 * saving tests close them and load the options afresh. Open comes before Settle and Settle before
 * Hold, because presses count only once the screen takes input.
 */
#include "frontend/options_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/input_devices.h"
#include "control/menu_input.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "core/stores.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/store.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

// Box numbers start at 1 and index menuX, menuY and menuVariable, so their order must match the
// order in which the screen lays out its boxes.
enum Box { kResolution = 1, kSpeed, kMusic, kPopulation, kGore, kControls };

class OptionsScreenTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(temp_.ok());
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::SetStoreDir(temp_.path().string());
    platform::CloseAllStores();
    platform::SetFlushFailpointForTests(false);
    platform::ClearStage();
    InstallTickHandler(nullptr);
    menu = {};
    pads = {};
    slots = {};
    ctl = {};
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Errors go to their own list, which is why Count never sees them.
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      (level == platform::LogLevel::kError ? errors : lines).push_back(line);
    });
  }
  void TearDown() override {
    platform::SetFlushFailpointForTests(false);
    platform::CloseAllStores();
    platform::SetLogSink(nullptr);
    platform::ClearStage();
    InstallTickHandler(nullptr);
    menu = {};
    slots = {};
  }

  static void Open() {
    scr.screen = id::kOptions;
    Redirect();
  }
  // Ticks until input is open (keytim run down, boxes taking presses).
  static void Settle() {
    for (int i = 0; i < 12; ++i) ScreenTick();
  }
  // Holds the pointer on one half of a box for `ticks` ticks, then lets go.
  static void Hold(int box, int side, int ticks) {
    // A side of 1 presses 60 units right of the box's position and -1 presses 60 units left. Both
    // records of the pointer get the same place.
    ctl.cClick = 1;
    ctl.cMouseSX = pads.cMouseX = menu.menuX[box] + side * 60;
    ctl.cMouseSY = pads.cMouseY = menu.menuY[box];
    for (int i = 0; i < ticks; ++i) ScreenTick();
    // A press registers on one tick and is taken on the next, so even a one-tick hold needs ticks
    // after the release to show its effect.
    ctl.cClick = -1;
    ScreenTick();
    ScreenTick();
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& line : lines) n += line == text;
    return n;
  }

  hallowmere_test::TempDir temp_{"options-screen"};
  std::vector<std::string> lines, errors;
};

TEST_F(OptionsScreenTest, SetUpShowsEveryOptionWithItsValueAndFocusesControls) {
  Open();
  EXPECT_EQ(CurrentTickHandler(), &OptionsScreen);
  ASSERT_EQ(menu.no_boxes, 6);
  EXPECT_EQ(menu.foc, kControls);
  ASSERT_NE(ScreenLayer(), nullptr);
  EXPECT_NE(ScreenLayer()->Child("MenuBG"), nullptr);
  EXPECT_NE(ScreenLayer()->Child("BackArrow"), nullptr);
  ScreenTick();
  const std::vector<std::string> shown = {"", "Stretched", "130%", "100%", "100%", "On"};
  for (int b = kResolution; b <= kGore; ++b) EXPECT_EQ(menu.menuVariable[b], shown[b]) << b;
}

// Presses through the boxes step each option by its own rule and show the screen's own text.
TEST_F(OptionsScreenTest, PressesStepEachOptionByItsRule) {
  // The member pointer lets one loop serve every option. Speed texts follow 100% at rate 15 plus
  // 10% a step, so 19 shows 140% and 30 shows 250%. Music moves 5 every 2 ticks: six ticks from
  // 100 make three steps, to 85. Gore flips on the first tick and again after five, so six ticks
  // bring it back to 1.
  struct Case {
    const char* what;
    int box, side, ticks;
    int Options::*field;
    int start, expected;
    const char* shown;
  };
  // clang-format off
  const Case cases[] = {
    {"speed up once",          kSpeed, 1, 1, &Options::optFrameRate, 18, 19, "140%"},
    {"speed stops at 30",      kSpeed, 1, 6, &Options::optFrameRate, 29, 30, "250%"},
    {"speed down to 15",       kSpeed, -1, 1, &Options::optFrameRate, 16, 15, "100%"},
    {"music every 2 ticks",    kMusic, -1, 6, &Options::optMusicVol, 100, 85, "85%"},
    {"music 0 is 0%",          kMusic, -1, 1, &Options::optMusicVol, 5, 0, "0%"},
    {"music stops at 100",     kMusic, 1, 9, &Options::optMusicVol, 95, 100, "100%"},
    {"population stops at 25", kPopulation, -1, 3, &Options::optPopulation, 30, 25, "25%"},
    {"gore toggles",           kGore, 1, 1, &Options::optGore, 1, 0, "Off"},
    {"gore every 5 ticks",     kGore, 1, 6, &Options::optGore, 1, 1, "On"},
    {"fitting wraps up",       kResolution, 1, 1, &Options::optResolution, 3, 0, "Stretched"},
    {"fitting wraps down",     kResolution, -1, 1, &Options::optResolution, 0, 3, "Contained"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    platform::ClearStage();
    ctl = {};
    // Written after the reset and before Open, so the set-up already works from this row's start
    // value.
    opt.*c.field = c.start;
    Open();
    Settle();
    Hold(c.box, c.side, c.ticks);
    EXPECT_EQ(opt.*c.field, c.expected);
    EXPECT_EQ(menu.menuVariable[c.box], c.shown);
    EXPECT_EQ(scr.screen, id::kOptions);
  }
}

TEST_F(OptionsScreenTest, DesktopsStepTheWindowModeInTheFirstBox) {
  // With optDevice at 0 the first box steps optFullscreen. The fitting is set to 2 only to show
  // that the press leaves it alone.
  opt.optDevice = 0;
  opt.optResolution = 2;
  Open();
  Settle();
  EXPECT_EQ(menu.menuVariable[kResolution], "Windowed");
  Hold(kResolution, 1, 1);
  EXPECT_EQ(opt.optFullscreen, 1);
  EXPECT_EQ(menu.menuVariable[kResolution], "Fullscreen (Low)");
  EXPECT_EQ(opt.optResolution, 2);
}

TEST_F(OptionsScreenTest, StoredValuesOutOfRangeAreMendedOnTheFirstTick) {
  opt.optFrameRate = 40;  // clamped: the nearer end
  opt.optMusicVol = -5;   // clamped
  opt.optResolution = 7;  // wraps: above the range becomes the lowest
  opt.optGore = -1;       // wraps: below the range becomes the highest
  Open();
  ScreenTick();
  EXPECT_EQ(opt.optFrameRate, 30);
  EXPECT_EQ(opt.optMusicVol, 0);
  EXPECT_EQ(opt.optResolution, 0);
  EXPECT_EQ(opt.optGore, 1);
}

TEST_F(OptionsScreenTest, MusicVolumeReachesTheThemeEveryTick) {
  opt.optMusicVol = 40;
  Open();
  ScreenTick();
  EXPECT_DOUBLE_EQ(music.chThemeVol, 0.4);
}

TEST_F(OptionsScreenTest, ChangesAreStoredWhenLeavingForTheTitleAndReadBack) {
  Open();
  Settle();
  // The holds start from the defaults of rate 18, music 100 and gore 1. Two ticks on music make a
  // single step of 5, hence 95.
  Hold(kSpeed, 1, 1);
  Hold(kMusic, -1, 2);
  Hold(kGore, -1, 1);
  ASSERT_EQ(opt.optFrameRate, 19);
  ASSERT_EQ(opt.optMusicVol, 95);
  ASSERT_EQ(opt.optGore, 0);
  EXPECT_EQ(Count("Saving options"), 0) << "nothing is stored while the screen shows";

  Settle();
  ctl.cExit = 1;
  ScreenTick();
  EXPECT_EQ(scr.screen, id::kTitles);
  EXPECT_EQ(Count("Saving options"), 1);
  EXPECT_TRUE(errors.empty());

  // A new run reads them from the file.
  platform::CloseAllStores();
  ResetGameState();
  // The stores were closed and the options reset first, so the values checked next can only come
  // from the file.
  LoadOptions();
  EXPECT_EQ(opt.optFrameRate, 19);
  EXPECT_EQ(opt.optMusicVol, 95);
  EXPECT_EQ(opt.optGore, 0);
}

TEST_F(OptionsScreenTest, TheControlsScreenAndBackStoreOnceOnTheLastExit) {
  Open();
  Settle();
  ctl.cClick = 1;
  ctl.cMouseSX = pads.cMouseX = menu.menuX[kControls];
  ctl.cMouseSY = pads.cMouseY = menu.menuY[kControls];
  ScreenTick();  // the press registers
  ScreenTick();  // and is taken
  EXPECT_EQ(scr.screen, id::kControls);
  // Clears the press that opened the controls screen, so that it does not act again once the
  // options return.
  ctl = {};
  scr.screen = id::kOptions;  // what the controls screen's way back does
  LeaveScreen();
  ASSERT_EQ(CurrentTickHandler(), &OptionsScreen);
  Settle();
  ctl.cExit = 1;
  ScreenTick();
  EXPECT_EQ(scr.screen, id::kTitles);
  EXPECT_EQ(Count("Saving options"), 1);
}

TEST_F(OptionsScreenTest, AFailedSaveIsReportedAndTheTitleStillFollows) {
  platform::SetFlushFailpointForTests(true);
  Open();
  Settle();
  ctl.cExit = 1;
  ScreenTick();
  EXPECT_EQ(scr.screen, id::kTitles);
  bool reported = false;
  for (const std::string& line : errors) reported |= line.find("Saving options failed") == 0;
  EXPECT_TRUE(reported);
}

TEST_F(OptionsScreenTest, TheBackArrowTakesAPressWithinReach) {
  Open();
  Settle();
  ctl.cClick = 1;
  // The sum puts the pointer 40 units to the side of x 34. One tick is enough here, unlike a press
  // on a box.
  pads.cMouseX = 34 + 40;
  pads.cMouseY = 30;
  ScreenTick();
  EXPECT_EQ(scr.screen, id::kTitles);
}

}  // namespace
