// The redirect and the screen protocol: what each set-up gives, how each screen leaves and where
// it leads, and that nothing of one screen leaks into the next.
#include "core/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/control_state.h"
#include "control/input_devices.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "frontend/editor_screen.h"
#include "frontend/title_screen.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "test_support.h"
#include "ui/ad_service.h"
#include "world/camera.h"

namespace {

class ScreensTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");  // the real screens' art
    platform::ClearStage();
    InstallTickHandler(nullptr);
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      (level == platform::LogLevel::kError ? errors : lines).push_back(line);
    });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    platform::ClearStage();
    InstallTickHandler(nullptr);
  }

  void Enter(int screenId) {
    scr.screen = screenId;
    Redirect();
  }
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) ScreenTick();
  }
  // Ticks until `scr.screen` changes (at most `limit`); the tick it changed on, or 0.
  int TickUntilScreenChanges(int limit) {
    const int from = scr.screen;
    for (int i = 1; i <= limit; ++i) {
      ScreenTick();
      if (scr.screen != from) return i;
    }
    return 0;
  }
  // One entry per screen layer on the stage (exactly one while a screen shows): a stand-in's
  // label as it shows it, a real screen's label from the table. Other stage children (the text
  // pool) are not screens.
  std::vector<std::string> ShownLabels() {
    std::vector<std::string> shown;
    platform::Clip& stage = platform::Stage();
    for (int i = 0; i < stage.NumChildren(); ++i) {
      platform::Clip* layer = stage.ChildAt(i);
      if (!layer || layer != ScreenLayer()) continue;
      platform::Clip* label = layer->Child("Label");
      platform::TextField* text = label ? label->AsTextField() : nullptr;
      shown.push_back(text ? text->Text() : ScreenLabel(scr.screen));
    }
    return shown;
  }
  int ScreenLines() {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind("Screen: ", 0) == 0;
    return n;
  }

  std::vector<std::string> lines, errors;
};

struct SetUpCase {
  int id;
  const char* label;
  int keytim;
  bool clearsGo;
  bool recordsOldScreen;
  bool resetsCameraPosition;
  bool resetsZoom;
  int page;  // 0: left as it was
};

TEST_F(ScreensTest, RedirectSetsUpEachScreenAsTheTableSays) {
  const SetUpCase cases[] = {
      {-1, "Framer", 10, false, false, true, false, 0},
      {1, "Titles", 5, false, true, true, false, 1},
      {2, "Options", 5, true, true, true, false, 0},      // its menu boxes cut the lock to 5
      {6, "Crossover", 5, true, false, false, false, 0},  // its menu boxes cut the lock to 5
      {9, "Calibration", 10, true, false, true, false, 0},
      {10, "Controls", 5, true, true, false, false, 0},   // likewise
      {60, "Editor", 5, true, true, true, true, 21},      // opens on the home page of its tab
      {61, "Edit Select", 5, true, true, true, true, 1},  // its menu boxes cut the lock to 5
      {62, "Match Setup", 5, true, true, true, true, 1},
      {90, "Save", 10, true, false, true, false, 0},
      {91, "Map", 10, true, false, true, false, 0},
      {92, "Time Machine", 10, true, false, true, false, 0},
      {100, "Commercial Break", 10, true, false, true, false, 0},
  };
  // The Game screen builds a whole scene (camera, people, meter); its set-up has tests of its own.
  EXPECT_EQ(ScreenTable().size(), std::size(cases) + 1) << "a screen without a case here";
  for (const SetUpCase& c : cases) {
    SCOPED_TRACE(c.label);
    ResetGameState();
    platform::ClearStage();
    lines.clear();
    scr.gotim = 44;
    scr.keytim = 0;
    scr.go = 7;
    scr.oldScreen = 33;
    scr.screenPage = 4;
    cam.camX = 5;
    cam.camY = 6;
    cam.camZoom = 1.5;
    ctl.cClick = 1;
    ctl.cExit = 1;

    Enter(c.id);

    EXPECT_EQ(ScreenLabel(c.id), c.label);
    EXPECT_EQ(scr.screen, c.id);
    EXPECT_EQ(ShownLabels(), std::vector<std::string>{c.label});
    ASSERT_EQ(ScreenLines(), 1);
    EXPECT_EQ(lines[0], std::string("Screen: ") + c.label);
    EXPECT_NE(CurrentTickHandler(), nullptr);
    EXPECT_EQ(scr.gotim, 0);
    EXPECT_EQ(scr.keytim, c.keytim);
    EXPECT_EQ(scr.go, c.clearsGo ? 0 : 7);
    EXPECT_EQ(scr.oldScreen, c.recordsOldScreen ? c.id : 33);
    EXPECT_EQ(cam.camX, c.resetsCameraPosition ? 0 : 5);
    EXPECT_EQ(cam.camY, c.resetsCameraPosition ? 0 : 6);
    EXPECT_EQ(cam.camZoom, c.resetsZoom ? 1 : 1.5);
    EXPECT_EQ(scr.screenPage, c.page != 0 ? c.page : 4);
    EXPECT_EQ(ctl.cClick, 0);
    EXPECT_EQ(ctl.cExit, 0);
  }
}

struct WayOutCase {
  int id;
  int newScreen;  // what whoever routed there left in newScreen
  int leavesOn;   // the tick it leaves on, back key held from the start
  int next;       // the screen that follows
  int nextNewScreen;
};

TEST_F(ScreensTest, EachScreenLeavesWhereTheTableLeadsAndTakesItsDrawablesAlong) {
  const WayOutCase cases[] = {
      {-1, 0, 1, 1, 0},     {2, 0, 6, 1, 0},    // its menu boxes cut the start lock to 5
      {6, 0, 12, 1, 0},     {10, 0, 12, 2, 0},  // the calibration has no way back
      {60, 0, 8, 61, 0},  // the back key counts once the lock is out; the leave two ticks later
      {61, 0, 14, 1, 0},    {62, 0, 12, 90, 1}, {90, 62, 6, 62, 62},
      {91, 50, 11, 50, 50}, {92, 0, 11, 50, 0}, {100, 2, 21, 2, 2},
  };
  for (const WayOutCase& c : cases) {
    SCOPED_TRACE(ScreenLabel(c.id));
    ResetGameState();
    platform::ClearStage();
    scr.newScreen = c.newScreen;
    Enter(c.id);
    ctl.cExit = 1;  // transitional screens take no input and leave on their own tick
    EXPECT_EQ(TickUntilScreenChanges(30), c.leavesOn);
    EXPECT_EQ(scr.screen, c.next);
    EXPECT_EQ(scr.newScreen, c.nextNewScreen);
    // The Game screen builds a scene rather than a screen layer.
    if (c.next != ScreenId::kGame) {
      EXPECT_EQ(ShownLabels(), std::vector<std::string>{ScreenLabel(c.next)});
    }
    EXPECT_EQ(scr.gotim, 0) << "the next screen's set-up ran in the same tick";
  }
}

// A touch screen has no back key: the controls screen shows the back arrow, which leaves too.
TEST_F(ScreensTest, TheControlsScreenIsLeftByItsBackArrow) {
  Enter(ScreenId::kControls);
  ASSERT_NE(ScreenLayer(), nullptr);
  ASSERT_NE(ScreenLayer()->Child("BackArrow"), nullptr);
  for (int tick = 0; tick < 12; ++tick) ScreenTick();
  ASSERT_EQ(scr.screen, ScreenId::kControls) << "nothing pressed";
  ctl.cMouseX = kBackArrowX;
  ctl.cMouseY = kBackArrowY;
  ctl.cClick = 1;
  EXPECT_GT(TickUntilScreenChanges(5), 0);
  EXPECT_EQ(scr.screen, ScreenId::kOptions);
}

TEST_F(ScreensTest, BackKeyOnTheTitleScreenEndsTheProgramWithoutARedirect) {
  Enter(ScreenId::kTitles);
  ctl.cExit = 1;
  Tick(11);
  EXPECT_EQ(scr.screen, ScreenId::kTitles) << "taken only once the page has shown over 10 ticks";
  Tick();
  EXPECT_EQ(scr.screen, 0);
  Tick(3);  // should the run go on for a tick or two
  EXPECT_EQ(scr.screen, 0);
  EXPECT_EQ(ScreenLines(), 1) << "no set-up after the title's own";
  EXPECT_TRUE(errors.empty());
}

TEST_F(ScreensTest, ClosingTheWindowEndsTheProgramFromAnyScreen) {
  LoadInputDevices();
  for (int id : {ScreenId::kOptions, ScreenId::kControls, ScreenId::kMap}) {
    SCOPED_TRACE(ScreenLabel(id));
    lines.clear();
    Enter(id);
    platform::input::QueueQuit();
    platform::input::DispatchQueued([] {});
    Tick(12);
    EXPECT_EQ(scr.screen, 0);
    EXPECT_EQ(ScreenLines(), 1) << "a screen was set up after the window closed";
    EXPECT_TRUE(errors.empty());
  }
  platform::input::ResetInput();
}

TEST_F(ScreensTest, APressThatMadeAScreenLeaveDoesNotActOnTheNext) {
  Enter(ScreenId::kOptions);
  ctl.cExit = 1;
  ctl.cClick = 1;
  ctl.cMouseSX = 100;
  Tick(10);
  ASSERT_EQ(scr.screen, ScreenId::kTitles);
  EXPECT_EQ(ctl.cClick, 0);
  EXPECT_EQ(ctl.cExit, 0);
  Tick(20);
  EXPECT_EQ(scr.screen, ScreenId::kTitles) << "the options' back request ended the program";
}

TEST_F(ScreensTest, RedirectTakesDownABannerUnlessItsScreenStays) {
  struct Case {
    int screen, newScreen, oldScreen;
    bool stays;
  };
  const Case cases[] = {
      {ScreenId::kOptions, 0, ScreenId::kTitles, false},
      {ScreenId::kTitles, 0, ScreenId::kTitles, true},
      {ScreenId::kMap, ScreenId::kGame, ScreenId::kGame, true},  // on the way back to it
      {ScreenId::kSave, ScreenId::kTitles, ScreenId::kGame, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    platform::ClearStage();
    ads.adShowing = 1;  // as though a banner showed
    scr.newScreen = c.newScreen;
    scr.oldScreen = c.oldScreen;
    Enter(c.screen);
    EXPECT_EQ(ads.adShowing, c.stays ? 1 : 0);
  }
}

TEST_F(ScreensTest, AnotherScreenNumberSetDuringATickMakesAScreenLeaveAtItsEnd) {
  Enter(ScreenId::kControls);
  Tick(3);
  scr.screen = ScreenId::kCalibration;  // what a menu choice does
  Tick();
  EXPECT_EQ(ShownLabels(), std::vector<std::string>{"Calibration"});
  EXPECT_EQ(scr.oldScreen, ScreenId::kControls) << "calibration records no oldScreen";
}

TEST_F(ScreensTest, AScreenValueOutsideTheTableGoesToTheTitleScreenWithALogLine) {
  for (int value : {0, 3, 51, -7, 1000}) {
    SCOPED_TRACE(value);
    errors.clear();
    platform::ClearStage();
    Enter(value);
    EXPECT_EQ(scr.screen, ScreenId::kTitles);
    EXPECT_EQ(CurrentTickHandler(), &TitleScreen);
    EXPECT_EQ(ShownLabels(), std::vector<std::string>{"Titles"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no screen " + std::to_string(value)), std::string::npos);
  }
}

TEST_F(ScreensTest, InTheBackgroundNoScreenButThePoseEditorMoves) {
  struct Case {
    int id;
    bool movesWhilePaused;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{50, false}, Case{90, false},
                       Case{100, false}, Case{-1, true}}) {
    SCOPED_TRACE(ScreenLabel(c.id));
    ResetGameState();
    platform::ClearStage();
    scr.newScreen = ScreenId::kTitles;
    Enter(c.id);
    Tick(2);
    scr.screenPaused = 1;
    ctl.cExit = 1;
    const ScreenState before = scr;
    const int setUps = ScreenLines();
    Tick(30);
    if (c.movesWhilePaused) {
      EXPECT_NE(scr.screen, before.screen);
      continue;
    }
    EXPECT_EQ(scr.screen, before.screen);
    EXPECT_EQ(scr.gotim, before.gotim);
    EXPECT_EQ(scr.keytim, before.keytim);
    EXPECT_EQ(scr.go, before.go);
    EXPECT_EQ(ctl.cExit, 1);
    EXPECT_EQ(ScreenLines(), setUps);
    if (c.id == ScreenId::kGame) continue;  // on phones the back key acts in its pause menu only
    scr.screenPaused = 0;
    Tick(30);
    EXPECT_NE(scr.screen, before.screen) << "back from the background it carries on";
  }
}

}  // namespace
