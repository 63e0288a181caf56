/*
 * Input is written straight into ctl, menu and pads, then PauseProcess runs for one tick and the
 * result is read from gam, scr, menu and the stage. Opening the menu leads to a page of four
 * boxes, from which the controls and map pages are reached and left again. Many tests check that a
 * press is used up by the tick that acts on it, since a leftover press would act again on the next
 * page. Sounds go to a recording sink instead of being played.
 */
#include "ui/pause_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/player.h"
#include "control/gamepads.h"
#include "control/input_devices.h"
#include "control/menu_input.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "platform/app.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace {

// At file level so that the free function Record can reach it; SetUp empties it for each test.
std::vector<std::string> played;
void Record(const SoundName& sound, double) { played.push_back(sound); }

class PauseMenuTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    menu = {};
    pads = {};
    ctl = {};
    // Clip pointers into the cleared stage are dropped too, so no test starts with a clip of an
    // earlier one.
    music.gBlackout = nullptr;
    arena.gMap = arena.gMapHighlightLarge = arena.gMapHighlightSmall = nullptr;
    LoadSounds();
    played.clear();
    effectSink = Record;
    scr.screen = ScreenId::kGame;
    // Old enough to pause: the test of refusals shows that 10 is too young.
    scr.gotim = 20;
    scr.keytim = 0;
    // Differs from the tick rate of 30 set next, so the resume test can tell the option's rate
    // from the rate before the pause.
    opt.optFrameRate = 22;
    platform::SetTickRate(30);
    blackout = platform::Stage().AddChild(platform::CreateClip("Blackout"));
    blackout->visible = false;
    music.gBlackout = blackout;
  }
  void TearDown() override {
    effectSink = nullptr;
    // The globals let go of their clips before the stage is cleared, and nothing is left pointing
    // at this test's clips.
    music.gBlackout = nullptr;
    arena.gMap = arena.gMapHighlightLarge = arena.gMapHighlightSmall = nullptr;
    platform::ClearStage();
    menu = {};
    pads = {};
    ctl = {};
  }

  // One paused tick after the lock-out has run out, as the scene's tick counts it down first.
  static void Tick() {
    scr.keytim = 0;
    PauseProcess();
  }
  // An ASSERT in a helper returns from the helper only. The calling test records the failure but
  // carries on.
  static void OpenByMenuKey() {
    ctl.cPause = 1;
    Tick();
    ASSERT_EQ(gam.matchPaused, 1);
  }
  // Boxes are numbered from 1: resume, controls, map, exit.
  static void PressBox(int box) {
    menu.menuClicked[static_cast<std::size_t>(box)] = 1;
    Tick();
  }
  // Found by name on the stage, so null means that no legend is up.
  static platform::Clip* Legend() { return platform::Stage().Child("gControls"); }

  platform::Clip* blackout = nullptr;
};

TEST_F(PauseMenuTest, MenuKeyOpensTheMenuOverTheSceneAtTheSlowRate) {
  platform::Stage().AddChild(platform::CreateClip("Scenery"));
  OpenByMenuKey();
  EXPECT_EQ(ctl.cPause, 0);
  // Opening starts a new lock-out. While keytim is above 0 a pause request is refused, which is
  // why Tick zeroes it.
  EXPECT_EQ(scr.keytim, 5);
  EXPECT_EQ(scr.screenPage, kPauseBoxes);
  EXPECT_EQ(menu.foc, 1);
  EXPECT_EQ(platform::TickRate(), kPausedTickRate);
  EXPECT_TRUE(blackout->visible);
  EXPECT_DOUBLE_EQ(blackout->Alpha(), 0.5);
  ASSERT_EQ(menu.no_boxes, 4);
  for (int b = 1; b <= 4; ++b) {
    SCOPED_TRACE(b);
    platform::Clip* box = menu.menuBox[static_cast<std::size_t>(b)];
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(menu.menuActive[static_cast<std::size_t>(b)], 1);
    EXPECT_TRUE(box->visible);
    // A higher child index is drawn later, so the boxes stay readable over the half-transparent
    // blackout.
    EXPECT_GT(platform::Stage().GetChildIndex(box), platform::Stage().GetChildIndex(blackout));
  }
  EXPECT_EQ(played, std::vector<std::string>{sounds.sPaperThud});
}

// Each row breaks one condition and leaves the others passing, with gotim 20 and keytim 0 as the
// good values.
TEST_F(PauseMenuTest, WhenNothingPausesTheScene) {
  struct Case {
    const char* what;
    int gotim, keytim, gamMode, beaten;
  };
  const Case cases[] = {
      {"scene too young", 10, 0, 0, 0},
      {"input locked", 20, 1, 0, 0},
      {"story mode, user beaten", 20, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gam.matchPaused = 0;
    scr.gotim = c.gotim;
    scr.keytim = c.keytim;
    gam.gamMode = c.gamMode;
    players.matchPlayer = 1;
    players.pDead[1] = c.beaten;
    ctl.cPause = 1;
    // Called directly because Tick would zero keytim and undo the "input locked" row.
    PauseProcess();
    EXPECT_EQ(gam.matchPaused, 0);
  }
  // A beaten user in a fight scene may still pause.
  gam.gamMode = 0;
  OpenByMenuKey();
}

TEST_F(PauseMenuTest, ResumeHidesTheMenuAndRestoresTheSpeedOption) {
  OpenByMenuKey();
  // Set along with the box to check that resuming uses up the click; otherwise it would reach the
  // scene as a fresh one.
  ctl.cClick = 1;
  PressBox(1);
  EXPECT_EQ(gam.matchPaused, 0);
  EXPECT_EQ(scr.keytim, 5);
  EXPECT_FALSE(blackout->visible);
  EXPECT_EQ(platform::TickRate(), 22);
  EXPECT_EQ(ctl.cClick, 0);
  for (int b = 1; b <= 4; ++b) {
    // Closed boxes stay in the menu as hidden clips marked -1, and a new pause turns them back to
    // 1.
    EXPECT_EQ(menu.menuActive[static_cast<std::size_t>(b)], -1);
    EXPECT_FALSE(menu.menuBox[static_cast<std::size_t>(b)]->visible);
  }
  // The next pause starts again at the boxes.
  OpenByMenuKey();
  EXPECT_EQ(menu.menuActive[1], 1);
}

TEST_F(PauseMenuTest, PauseSpotOnlyPauses) {
  ctl.cClick = 1;
  // A corner of the spot, where both reaches still count as inside. One unit further right, tried
  // below, misses.
  ctl.cMouseSX = kPauseSpotX + kPauseSpotReachX;
  ctl.cMouseSY = kPauseSpotY - kPauseSpotReachY;
  Tick();
  ASSERT_EQ(gam.matchPaused, 1);
  // A second click on the same spot must not resume, as the spot is no toggle.
  ctl.cClick = 1;
  Tick();
  EXPECT_EQ(gam.matchPaused, 1);
  // Just off the spot does nothing.
  gam.matchPaused = 0;
  ctl.cMouseSX = kPauseSpotX + kPauseSpotReachX + 1;
  ctl.cClick = 1;
  Tick();
  EXPECT_EQ(gam.matchPaused, 0);
  // While a conversation asks a question its answers are picked there, so the spot is ignored.
  ctl.cMouseSX = kPauseSpotX;
  // Both values matter: with matchPromo still 40, setting negStage back to 0 makes the spot work
  // again.
  promo.matchPromo = 40;
  promo.negStage = 1;
  ctl.cClick = 1;
  Tick();
  EXPECT_EQ(gam.matchPaused, 0);
  promo.negStage = 0;
  ctl.cClick = 1;
  Tick();
  EXPECT_EQ(gam.matchPaused, 1);
}

// Leaving gives go -1 normally and -4 when the user is beaten, unless optGameOver is 1, which
// brings back -1. The back key follows the same rule as box 4.
TEST_F(PauseMenuTest, ExitLeavesTheSceneByTheUsersState) {
  struct Case {
    bool byBackKey;
    int beaten, optGameOver, go;
  };
  const Case cases[] = {
      {false, 0, 0, -1}, {false, 1, 0, -4}, {false, 1, 1, -1}, {true, 0, 0, -1}, {true, 1, 0, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.byBackKey << c.beaten << c.optGameOver);
    gam.matchPaused = 0;
    scr.go = 0;
    players.matchPlayer = 1;
    players.pDead[1] = 0;
    opt.optGameOver = c.optGameOver;
    OpenByMenuKey();
    // Set only after the menu is open, so the exit has to read the user's state at the moment of
    // leaving.
    players.pDead[1] = c.beaten;
    if (c.byBackKey) {
      ctl.cExit = 1;
      Tick();
      // Released by hand so that the request cannot carry over into the next case.
      ctl.cExit = 0;
    } else {
      PressBox(4);
    }
    EXPECT_EQ(scr.go, c.go);
    EXPECT_EQ(gam.matchPaused, 0);
    EXPECT_EQ(scr.keytim, 10);
    EXPECT_EQ(played.back(), sounds.sDoor);
  }
}

TEST_F(PauseMenuTest, ControlsPageShowsTheLegendUntilAnyInput) {
  // Without a pad the legend is the keyboard one; the pad test below gets "GuideDeck" instead.
  opt.optDevice = 0;
  OpenByMenuKey();
  PressBox(2);
  EXPECT_EQ(scr.screenPage, kPauseControls);
  EXPECT_EQ(menu.no_boxes, 0);
  ASSERT_NE(Legend(), nullptr);
  EXPECT_EQ(Legend()->ClassName(), "GuideKeys");
  // A back request only returns to the boxes, focused on "Controls".
  ctl.cExit = 1;
  Tick();
  EXPECT_EQ(gam.matchPaused, 1);
  EXPECT_EQ(scr.go, 0);
  EXPECT_EQ(scr.screenPage, kPauseBoxes);
  EXPECT_EQ(menu.no_boxes, 4);
  EXPECT_EQ(menu.foc, 2);
  EXPECT_EQ(Legend(), nullptr);
  // ...and is used up there, so the boxes do not leave the scene on it later.
  Tick();
  EXPECT_EQ(gam.matchPaused, 1);
  EXPECT_EQ(scr.go, 0);
}

TEST_F(PauseMenuTest, StartOrSelectPausesAndOnAPageResumesAndClearsThePage) {
  for (const char* button : {"start", "back"}) {  // "back" is the pad's select button
    gam.matchPaused = 0;
    ControllerActivated(7, "Xbox Wireless Controller");
    ControllerControlChanged(7, button, 1);
    Tick();
    EXPECT_EQ(gam.matchPaused, 1) << button;
    // Released before the page opens, so that the press below counts as a new one. Unlike a back
    // request, it resumes the scene directly instead of returning to the boxes.
    ControllerControlChanged(7, button, 0);
    PressBox(2);
    ASSERT_NE(Legend(), nullptr);
    EXPECT_EQ(Legend()->ClassName(), "GuideDeck");
    ControllerControlChanged(7, button, 1);
    Tick();
    EXPECT_EQ(gam.matchPaused, 0) << button;
    EXPECT_EQ(Legend(), nullptr);
    EXPECT_FALSE(blackout->visible);
    // The next round activates the same id 7 again and needs it gone first.
    ControllerRemoved(7);
  }
}

TEST_F(PauseMenuTest, MapPageNeedsANewPressToClose) {
  arena.gMap = platform::Stage().AddChild(platform::CreateClip("CityMap"));
  arena.gMapHighlightLarge = platform::Stage().AddChild(platform::CreateClip("MapHighlight"));
  arena.gMapHighlightSmall = platform::Stage().AddChild(platform::CreateClip("MapHighlight"));
  for (platform::Clip* clip : {arena.gMap, arena.gMapHighlightLarge, arena.gMapHighlightSmall})
    clip->visible = false;
  OpenByMenuKey();
  ctl.cClick = 1;
  PressBox(3);
  EXPECT_EQ(scr.screenPage, kPauseMap);
  // If the click that chose the map stayed set, the next tick would close the page at once.
  EXPECT_EQ(ctl.cClick, 0);
  // The map and its markers must end up topmost in this order, or the map would cover its markers.
  const int top = platform::Stage().NumChildren() - 1;
  EXPECT_EQ(platform::Stage().GetChildIndex(arena.gMapHighlightSmall), top);
  EXPECT_EQ(platform::Stage().GetChildIndex(arena.gMapHighlightLarge), top - 1);
  EXPECT_EQ(platform::Stage().GetChildIndex(arena.gMap), top - 2);
  // The markers are the map's own business: it shows the one on the current location.
  EXPECT_TRUE(arena.gMap->visible);
  Tick();
  EXPECT_EQ(scr.screenPage, kPauseMap);
  ctl.cClick = 1;
  Tick();
  EXPECT_EQ(scr.screenPage, kPauseBoxes);
  // Focus returns to the box that opened the page.
  EXPECT_EQ(menu.foc, 3);
  EXPECT_FALSE(arena.gMap->visible);
  EXPECT_FALSE(arena.gMapHighlightSmall->visible);
}

}  // namespace
