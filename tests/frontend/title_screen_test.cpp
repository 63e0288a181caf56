/*
 * Drives the title menu without a window: the tests open a page, plant input straight in the
 * global state, run ScreenTick and read the globals back. Open has to come before Press, because
 * captions are looked up among the boxes the page has built. Two counters can hold input back,
 * scr.gotim for the back request and scr.keytim for the entries, so the helpers settle both first.
 * Log lines are gathered in the fixture, which is how a link that opens no browser can still be
 * seen. Tests that need a clean start for each case reset the game state and the stage themselves,
 * since SetUp runs once per test.
 */
#include "frontend/title_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "control/input_devices.h"
#include "control/menu_input.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/editor_state.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/url_fetch.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/screen_menus.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

class TitleScreenTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    // Headless, an opened link becomes a log line, which Logged can then look for.
    platform::SetBrowserHeadless(true);
    platform::ClearStage();
    InstallTickHandler(nullptr);
    menu = {};
    pads = {};
    slots = {};
    title = {};
    ctl = {};
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed; a later log line would otherwise write into a dead object.
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    platform::ClearStage();
    InstallTickHandler(nullptr);
    menu = {};
    slots = {};
  }

  // The title screen as the redirect shows it, settled past its first ticks, on `page`.
  void Open(int page = kTitleMainPage) {
    scr.screen = id::kTitles;
    // Redirect starts on the first page whatever scr.screenPage held, so another page can only be
    // chosen afterwards, with ChangeMenu to build its boxes.
    Redirect();
    if (page != kTitleMainPage) {
      scr.screenPage = page;
      ChangeMenu();
    }
    Settle();
  }
  // Moves gotim past the ten ticks in which a page ignores the back request, and ends any hold on
  // input. A page change restarts gotim, so a test that goes on to a second request on a new page
  // has to settle again.
  static void Settle() {
    scr.gotim = 20;
    scr.keytim = 0;
  }
  // The box with this caption, or 0.
  static int Box(const std::string& caption) {
    // Boxes count from 1, which leaves 0 free to mean that no box has the caption.
    for (int b = 1; b <= menu.no_boxes; ++b)
      if (menu.menuTitle[b] == caption) return b;
    return 0;
  }
  // A press on the box as the last MenuCycle would have left it, then one tick of the screen.
  static void Press(const std::string& caption) {
    const int b = Box(caption);
    // A fatal assertion leaves only this helper: the test is marked as failed, but its caller
    // carries on with the next statement.
    ASSERT_NE(b, 0) << "no box \"" << caption << "\" on page " << scr.screenPage;
    menu.menuClicked[b] = -1;
    ScreenTick();
  }
  // Matches part of a line, against everything logged since the test began; ResetGameState does
  // not empty the list.
  bool Logged(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;
};

TEST_F(TitleScreenTest, SetUpStartsOnTheFirstPageFocusedOnItsFirstBox) {
  // A leftover page number, to show that setting up the screen does not take it over.
  scr.screenPage = 6;
  Open();
  EXPECT_EQ(scr.screen, id::kTitles);
  EXPECT_EQ(scr.oldScreen, id::kTitles);
  EXPECT_EQ(scr.screenPage, kTitleMainPage);
  // Story, Fight Scene, Editor and Options. Desktops get a fifth box, which has its own test
  // below.
  EXPECT_EQ(menu.no_boxes, 4);
  EXPECT_EQ(menu.foc, 1);
  EXPECT_EQ(CurrentTickHandler(), &TitleScreen);
  platform::Clip* layer = ScreenLayer();
  ASSERT_NE(layer, nullptr);
  for (const char* art :
       {"MenuBG", "GameLogo", "SpecialEdition", "BackArrow", "VideoLogo", "MicroblogLogo"})
    EXPECT_NE(layer->Child(art), nullptr) << art;
  EXPECT_EQ(layer->Child("GameLogo")->CurrentFrame(), 2);
}

TEST_F(TitleScreenTest, EveryClipTheMenuScreensMakeHasItsArt) {
  for (const char* art : MenuScreenClips()) {
    const platform::Symbol* symbol = platform::FindSymbol(art);
    ASSERT_NE(symbol, nullptr) << art;
    // A symbol can be known and still have no pictures, so finding it is not enough.
    EXPECT_FALSE(symbol->frameFiles.empty()) << art;
  }
  EXPECT_GE(platform::FindSymbol("GameLogo")->frameFiles.size(), 2u) << "the title shows frame 2";
  EXPECT_GE(platform::FindSymbol("SpecialEdition")->frameFiles.size(), 2u) << "desktops show 2";
}

TEST_F(TitleScreenTest, ControllerModeFollowsPortOneAndTheControllersOption) {
  struct Case {
    bool pad;
    int controllers;
    int gamepad, textInput;
  };
  // Only a connected pad together with the option gives gamepad mode 1 and text input 2; with
  // either one lacking they are 0 and 1.
  for (const Case c : {Case{true, 1, 1, 2}, Case{true, 0, 0, 1}, Case{false, 1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "pad " << c.pad << " controllers " << c.controllers);
    pads.padConnected[1] = c.pad ? 1 : 0;
    opt.optControllers = c.controllers;
    // Starts from the opposite value, so the check passes only if opening the screen wrote the
    // mode.
    opt.optGamepad = 1 - c.gamepad;
    Open();
    EXPECT_EQ(opt.optGamepad, c.gamepad);
    EXPECT_EQ(opt.optTextInput, c.textInput);
  }
}

// Every entry of every page: where it leads and what it sets on the way.
TEST_F(TitleScreenTest, EveryEntryLeadsWhereItShould) {
  // The boot count decides whether a new career offers a choice of city. "Start New" without a
  // career goes to page 6 at boot count 2, but at 1 it skips that page and goes straight to
  // kEditSelect with agenda 3. "Restart" does the same from the confirmation page.
  struct Case {
    int page;
    const char* entry;
    int gamActive, bootCount;
    int screen, pageAfter;  // pageAfter only while still on the title screen
    int gamMode, agenda, newScreen;
    int focus;  // 0: not checked
  };
  // Marks a value that a case does not check. It is also planted in the agenda and the new screen
  // before the press, and has to stay clear of real values such as the agendas -1 and -2.
  constexpr int kAny = -99;
  // clang-format off
  const Case cases[] = {
    {1, "Story",           0, 2, id::kTitles,     3, 1, kAny, kAny, 2},
    {1, "Story",           1, 2, id::kTitles,     3, 1, kAny, kAny, 1},
    {1, "Fight Scene",     1, 2, id::kMatchSetup, 0, 0, 2,    kAny, 0},
    {1, "Editor",          1, 2, id::kEditSelect, 0, 0, 1,    kAny, 0},
    {1, "Options",         1, 2, id::kOptions,    0, 7, kAny, kAny, 0},
    {3, "Continue",        1, 2, id::kGame,       0, 1, 0,    kAny, 0},
    {3, "Continue",        0, 2, id::kTitles,     3, 7, kAny, kAny, 0},
    {3, "Start New",       1, 2, id::kTitles,     4, 7, kAny, kAny, 1},
    {3, "Start New",       0, 2, id::kTitles,     6, 7, kAny, kAny, 1},
    {3, "Start New",       0, 1, id::kEditSelect, 0, 7, 3,    kAny, 0},
    {4, "Restart",         1, 2, id::kTitles,     6, 7, kAny, kAny, 1},
    {4, "Restart",         1, 1, id::kEditSelect, 0, 7, 3,    kAny, 0},
    {6, "Inherit City",    0, 2, id::kEditSelect, 0, 7, 3,    kAny, 0},
    {6, "Generate New",    0, 2, id::kSave,       0, 7, -1,   id::kEditSelect, 0},
    {6, "Restore Default", 0, 2, id::kSave,       0, 7, -2,   id::kEditSelect, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " \"" << c.entry << "\" career "
                                    << c.gamActive << " boot " << c.bootCount);
    // The previous case may have left another screen set up, with its clips and tick handler, so
    // each case starts over.
    ResetGameState();
    platform::ClearStage();
    gam.gamActive = c.gamActive;
    gam.gamBootCount = c.bootCount;
    gam.gamChar = 12;
    gam.gamMode = 7;  // neither mode, to see it written
    scr.screenAgenda = kAny;
    scr.newScreen = kAny;
    Open(c.page);
    Press(c.entry);
    EXPECT_EQ(scr.screen, c.screen);
    if (c.screen == id::kTitles) {
      EXPECT_EQ(scr.screenPage, c.pageAfter);
      EXPECT_EQ(CurrentTickHandler(), &TitleScreen);
    } else {
      // The handler has already changed after the one tick in Press, so the entry and the move to
      // the next screen happen in the same tick.
      EXPECT_NE(CurrentTickHandler(), &TitleScreen) << "the next screen was not set up";
    }
    // An expected 7 means the entry must leave the mode alone, as "Start New" does; "Story" writes
    // 1 and "Fight Scene" writes 0.
    EXPECT_EQ(gam.gamMode, c.gamMode);
    if (c.agenda != kAny) {
      EXPECT_EQ(scr.screenAgenda, c.agenda);
    }
    if (c.newScreen != kAny) {
      EXPECT_EQ(scr.newScreen, c.newScreen);
    }
    if (c.focus != 0) {
      EXPECT_EQ(menu.foc, c.focus);
    }
  }
}

TEST_F(TitleScreenTest, EntriesSetWhatTheNextScreenNeeds) {
  // "Continue" plays the career's character.
  gam.gamActive = 1;
  gam.gamChar = 33;
  Open(kTitleStoryPage);
  EXPECT_EQ(menu.menuActive[Box("Continue")], 1);
  Press("Continue");
  EXPECT_EQ(editor.editChar, 33);

  // "Inherit City" focuses one character at random for both the browser and the editor.
  ResetGameState();
  platform::ClearStage();
  Open(kTitleCityPage);
  Press("Inherit City");
  EXPECT_GE(editor.editChar, 1);
  EXPECT_LE(editor.editChar, no_chars);
  EXPECT_EQ(editor.focChar, editor.editChar);

  // "Fight Scene" keeps every team and picks a place when none was chosen.
  ResetGameState();
  platform::ClearStage();
  // Teams run 1, 2, 0, 1 and so on, so neighbours differ and a copy that is shifted by one or
  // fills in a single value would be noticed.
  for (int c = 1; c <= no_chars; ++c) roster.charTeam[c] = c % 3;
  gam.gamLocation = 0;
  Open();
  Press("Fight Scene");
  EXPECT_GE(gam.gamLocation, 1);
  EXPECT_LE(gam.gamLocation, 40);
  for (int c = 1; c <= no_chars; ++c) ASSERT_EQ(roster.charOldTeam[c], c % 3) << "character " << c;
}

TEST_F(TitleScreenTest, ContinueWithoutACareerIsRefused) {
  gam.gamActive = 0;
  Open(kTitleStoryPage);
  Press("Continue");
  EXPECT_EQ(menu.menuActive[Box("Continue")], 0) << "drawn as inactive";
  EXPECT_EQ(scr.screen, id::kTitles);
  EXPECT_EQ(scr.keytim, 4) << "input held for 5 ticks, one already gone";
}

TEST_F(TitleScreenTest, NoEntryActsWhileInputIsHeld) {
  Open();
  // Set after Open, which clears the hold. Three ticks outlast the single one that Press runs.
  scr.keytim = 3;
  Press("Options");
  EXPECT_EQ(scr.screen, id::kTitles);
}

TEST_F(TitleScreenTest, MoreGamesOnDesktopsOpensTheStorePageAndStays) {
  // Set before Open, because the page's boxes depend on the device when they are built.
  opt.optDevice = 0;
  Open();
  ASSERT_EQ(menu.no_boxes, 5);
  Press("More Games");
  EXPECT_EQ(scr.screen, id::kTitles);
  EXPECT_TRUE(Logged(std::string("Open in browser (headless, not opened): ") + kMoreGamesLink));
  EXPECT_EQ(scr.keytim, 9);
}

TEST_F(TitleScreenTest, TheBackArrowWalksBackAndQuitsFromTheFirstPage) {
  struct Case {
    int page;
    int screen, pageAfter;
  };
  // Pages 4 and 6 both go back to 3, and 3 to 1. Page 1 comes last because the checks after the
  // loop carry on from the state that quitting leaves.
  for (const Case c : {Case{3, id::kTitles, 1}, Case{4, id::kTitles, 3}, Case{6, id::kTitles, 3},
                       Case{1, id::kStartUp, 1}}) {
    SCOPED_TRACE(testing::Message() << "page " << c.page);
    ResetGameState();
    platform::ClearStage();
    Open(c.page);
    ctl.cExit = 1;
    ScreenTick();
    EXPECT_EQ(scr.screen, c.screen);
    EXPECT_EQ(scr.screenPage, c.pageAfter);
    EXPECT_EQ(ctl.cExit, 0) << "the back request was taken";
    if (c.screen == id::kTitles) {
      // The count starts over on the page gone back to, so another back request has to wait its
      // ten ticks again.
      EXPECT_EQ(scr.gotim, 1);
      EXPECT_EQ(menu.foc, 1);
    }
  }
  // Quitting sets up no other screen, however long the run goes on.
  const int screenLines = static_cast<int>(lines.size());
  for (int i = 0; i < 5; ++i) ScreenTick();
  EXPECT_EQ(scr.screen, id::kStartUp);
  EXPECT_EQ(static_cast<int>(lines.size()), screenLines);
}

TEST_F(TitleScreenTest, TheBackArrowWaitsForTheFirstTenTicksOfAPage) {
  Open(kTitleStoryPage);
  // Undoes the settling in Open, so the page is as fresh as after a real change.
  scr.gotim = 0;
  ctl.cExit = 1;
  // The last tick in the loop starts at gotim 10 and still does nothing; the one after it starts
  // at 11 and goes back. The request is made only once, so it has to stay pending through the
  // whole wait.
  while (scr.gotim <= 10) {
    ScreenTick();
    ASSERT_EQ(scr.screenPage, kTitleStoryPage) << "gotim " << scr.gotim;
  }
  ScreenTick();
  EXPECT_EQ(scr.screenPage, kTitleMainPage);
}

TEST_F(TitleScreenTest, APressOnTheArrowIsTheBackRequest) {
  Open(kTitleCityPage);
  ctl.cClick = 1;
  // Both offsets are 39 at once, about 55 from the arrow's centre in a straight line, so the reach
  // is measured on each axis separately and not as a circle.
  pads.cMouseX = kBackArrowX + 39;
  pads.cMouseY = kBackArrowY - 39;
  ScreenTick();
  EXPECT_EQ(scr.screenPage, kTitleStoryPage);

  // Without this the new page would still be in its first ten ticks and would ignore the press for
  // that reason, whatever its distance.
  Settle();
  pads.cMouseX = kBackArrowX + 41;  // just out of reach
  ScreenTick();
  EXPECT_EQ(scr.screenPage, kTitleStoryPage);
}

TEST_F(TitleScreenTest, SomeDevicesCannotQuitFromTheFirstPage) {
  // On these devices the request that quits elsewhere leaves the screen as it is, and the arrow is
  // fully transparent.
  for (int device : {1, 3, 5}) {
    SCOPED_TRACE(device);
    ResetGameState();
    platform::ClearStage();
    opt.optDevice = device;
    Open();
    ctl.cExit = 1;
    ScreenTick();
    EXPECT_EQ(scr.screen, id::kTitles);
    EXPECT_EQ(ScreenLayer()->Child("BackArrow")->Alpha(), 0);
  }
}

TEST_F(TitleScreenTest, ALinkLogoOpensItsLinkOnTheThirdTickAfterThePress) {
  Open();
  for (int i = 0; i < 20; ++i) ScreenTick();  // the logos fade in
  platform::Clip* logo = ScreenLayer()->Child("MicroblogLogo");
  ASSERT_NE(logo, nullptr);
  ctl.cClick = 1;
  pads.cMouseX = logo->x;
  pads.cMouseY = logo->y;
  ScreenTick();
  // The press only notes which logo was hit; the link opens later, while linkFoc is still set.
  EXPECT_EQ(title.linkFoc, 2);
  // Meanwhile a press on "Options" reaches nothing.
  ctl.cMouseSX = pads.cMouseX = menu.menuX[Box("Options")];
  ctl.cMouseSY = pads.cMouseY = menu.menuY[Box("Options")];
  const std::string opened =
      std::string("Open in browser (headless, not opened): ") + kMicroblogLink;
  ScreenTick();
  ScreenTick();
  EXPECT_FALSE(Logged(opened));
  ScreenTick();
  EXPECT_TRUE(Logged(opened));
  // The focus is released once the link has opened. Still being on the title screen shows that the
  // press on "Options" was swallowed during the wait.
  EXPECT_EQ(title.linkFoc, 0);
  EXPECT_EQ(scr.screen, id::kTitles);
}

TEST_F(TitleScreenTest, TheConfirmationPageAsksAboveItsButton) {
  gam.gamActive = 1;
  Open(kTitleConfirmPage);
  ScreenTick();
  // Stops the test here if there is no text, since slot 1 is read next.
  ASSERT_GE(slots.no_textfields, 1);
  platform::TextField* text = slots.textMessage[1];
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->visible);
  EXPECT_EQ(text->Text(), "Are you sure?");
  // Y grows downwards, so a smaller value is higher on the screen.
  EXPECT_LT(text->y, menu.menuY[1]);
}

TEST_F(TitleScreenTest, InTheBackgroundNothingMoves) {
  Open(kTitleStoryPage);
  // The page is settled and a back request is pending, so an unpaused tick would go back to page
  // 1. An unchanged gotim shows that the page's clock stops as well.
  scr.screenPaused = 1;
  ctl.cExit = 1;
  const int gotim = scr.gotim;
  ScreenTick();
  EXPECT_EQ(scr.screenPage, kTitleStoryPage);
  EXPECT_EQ(scr.gotim, gotim);
}

}  // namespace
