/*
 * Exercises the roster browser by setting an agenda and a focused character, entering the screen
 * through the redirect and calling its tick handler directly. A character's team and location
 * decide the tab that lists it, and its place in that list decides the page and box. The agenda
 * decides what a choice or an exit does, such as opening the editor, adding to a cast or filling a
 * relationship slot. Some tests skip the screen and call SelectCharacter themselves. Roster,
 * screen and input state are global, so SetUp gives the characters one neutral record and tests
 * change only what they need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/person_test_support.h"
#include "characters/roster_queries.h"
#include "control/control_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "storylines/teams.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

class RosterBrowserTest : public hallowmere_test::PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    InstallTickHandler(nullptr);
    fightCasts = {};
    rosterScreens = {};
    rosterPages = {};
    menu = {};
    slots = {};
    ctl = {};
    pads = {};
    for (int c = 1; c <= no_chars; ++c) {
      MakeCharacter(c, 100, 400);
      // Adding 1000 gives the numbers four digits, so text order agrees with number order:
      // Name1002 comes before Name1010, whereas Name2 would come after Name10.
      roster.charName[c][1] = "Name" + std::to_string(1000 + c);
      roster.charTransform[c] = 0;
      roster.charLocation[c] = 20;
      roster.charTeam[c] = 0;
      roster.charPartner[c] = roster.charLover[c] = roster.charFriend[c] = 0;
      roster.charEnemy[c] = 0;
      for (int v = 0; v <= no_chars; ++v) roster.charKnowledge[c][v] = 0;
    }
    gam.gamMode = 0;
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    CloseScreenLayer();
    PersonTest::TearDown();
  }

  static void Open(int agenda, int focChar) {
    scr.screenAgenda = agenda;
    editor.focChar = focChar;
    scr.screen = id::kEditSelect;
    Redirect();
  }
  // Ticks until input opens.
  static void Settle() {
    // Stops as soon as the screen changes, so the browser's handler is not run on behalf of
    // another screen.
    for (int i = 0; i < 12 && scr.screen == id::kEditSelect; ++i) EditSelectScreen();
  }
};

TEST_F(RosterBrowserTest, OpensOnTheFocusedCharactersTabPageAndBox) {
  // Heroes 1..40, one of them (30, the 30th) in the Afterlife: it shows under tab 5.
  for (int c = 1; c <= 40; ++c) roster.charTeam[c] = 1;
  roster.charLocation[30] = 0;
  Open(kPickToEdit, 30);
  EXPECT_EQ(scr.screenTab, 5);
  EXPECT_EQ(scr.screenPage, 1);
  EXPECT_EQ(menu.no_boxes, 1);
  Open(kPickToEdit, 33);  // the 32nd hero left in the city
  EXPECT_EQ(scr.screenTab, 2);
  // A page holds 15. The 39 heroes left in the city need 3 pages, the 32nd is second on page 3,
  // and that page has 39 - 30 = 9 boxes.
  EXPECT_EQ(rosterPages.no_pages, 3);
  EXPECT_EQ(scr.screenPage, 3);
  EXPECT_EQ(menu.foc, 2);
  EXPECT_EQ(menu.no_boxes, 9);
  // No character to open on: the first is shown.
  Open(kPickToEdit, 0);
  EXPECT_EQ(editor.focChar, 1);
  EXPECT_EQ(CurrentTickHandler(), &EditSelectScreen);
}

TEST_F(RosterBrowserTest, PageTurnsWrapAtBothEnds) {
  for (int c = 1; c <= 31; ++c) roster.charTeam[c] = 2;
  Open(kPickToEdit, 31);
  ASSERT_EQ(scr.screenPage, 3);
  Settle();
  // Pressing at x 400 turns forward and at 200 back. The wait is cleared first, so each call is
  // one accepted press. With 31 characters the third page holds a single box.
  auto press = [](double x) {
    pads.cMouseX = x;
    pads.cMouseY = 65;
    ctl.cClick = 1;
    scr.keytim = 0;
    EditSelectScreen();
    ctl.cClick = 0;
  };
  press(400);
  EXPECT_EQ(scr.screenPage, 1);
  EXPECT_EQ(rosterScreens.pageBrowse, 4);  // set to 5, one tick run off
  press(200);
  EXPECT_EQ(scr.screenPage, 3);
  EXPECT_EQ(menu.no_boxes, 1);
}

TEST_F(RosterBrowserTest, FirstPressFocusesAndOnlyASecondSeparatePressChooses) {
  Open(kPickToEdit, 1);
  Settle();
  pads.cMouseX = menu.menuX[2];
  pads.cMouseY = menu.menuY[2];
  menu.foc = 2;  // the pointer moved the focus onto character 2
  EditSelectScreen();
  EXPECT_EQ(editor.focChar, 2);
  EXPECT_EQ(scr.screen, id::kEditSelect);
  Settle();
  // A press held for many ticks does not choose.
  menu.foc = 2;
  menu.menuClicked[2] = 1;
  ctl.cClick = 6;
  scr.keytim = 0;
  EditSelectScreen();
  EXPECT_EQ(CurrentTickHandler(), &EditSelectScreen);
  // Repeats the set-up of the held press with cClick at 1 instead of 6, so the age of the press is
  // what makes the difference.
  menu.menuClicked[2] = 1;
  ctl.cClick = 1;
  scr.keytim = 0;
  EditSelectScreen();
  EXPECT_EQ(scr.screen, id::kEditor);
  EXPECT_EQ(editor.editChar, 2);
}

TEST_F(RosterBrowserTest, CastPickAppendsAndRefusesAnyoneListed) {
  scr.screenAgenda = kPickForCast;
  rosterScreens.castSlot = 1;
  // Leaves one free place on side 1. Characters 50 and 3 are refused for being listed already, on
  // the other side or this one, and 60 then takes the last place, at index kCastLimit because
  // places count from 1.
  for (int c = 1; c <= kCastLimit - 1; ++c) AddToCast(1, c);
  AddToCast(2, 50);
  scr.go = 0;
  SelectCharacter(50);
  EXPECT_EQ(scr.go, 0);  // already on side 2: the browser stays
  SelectCharacter(3);
  EXPECT_EQ(scr.go, 0);
  SelectCharacter(60);
  EXPECT_EQ(scr.go, 1);
  EXPECT_EQ(scr.screen, id::kMatchSetup);
  EXPECT_EQ(teams.teamCastCount[1], kCastLimit);
  EXPECT_EQ(fightCasts.teamCast[1][kCastLimit], 60);
}

TEST_F(RosterBrowserTest, RelationshipPickFillsTheSlotByItsRules) {
  // castSlot names the relationship the choice fills: 1 partner, 2 lover, 3 friend, 4 enemy.
  scr.screenAgenda = kPickRelation;
  editor.editChar = 10;
  // Sidekick: the chosen one keeps its own partner.
  roster.charPartner[20] = 30;
  rosterScreens.castSlot = 1;
  SelectCharacter(20);
  EXPECT_EQ(roster.charPartner[10], 20);
  EXPECT_EQ(roster.charPartner[20], 30);
  EXPECT_EQ(roster.charKnowledge[10][20], 1);
  EXPECT_EQ(roster.charKnowledge[20][10], 1);
  // A partner-less sidekick takes the edited character as its partner.
  SelectCharacter(21);
  EXPECT_EQ(roster.charPartner[21], 10);
  // Lover and friend set both ways; a nemesis learns nothing.
  rosterScreens.castSlot = 2;
  SelectCharacter(22);
  EXPECT_EQ(roster.charLover[10], 22);
  EXPECT_EQ(roster.charRelationship[22][10], 11);
  rosterScreens.castSlot = 3;
  SelectCharacter(23);
  EXPECT_EQ(roster.charFriend[10], 23);
  EXPECT_EQ(roster.charFriend[23], 10);
  rosterScreens.castSlot = 4;
  SelectCharacter(24);
  EXPECT_EQ(roster.charEnemy[10], 24);
  EXPECT_EQ(roster.charRelationship[10][24], -1);
  EXPECT_EQ(roster.charKnowledge[10][24], 0);
  EXPECT_EQ(scr.screen, id::kEditor);
  // Choosing the edited character itself empties the slot.
  SelectCharacter(10);
  EXPECT_EQ(roster.charEnemy[10], 0);
}

TEST_F(RosterBrowserTest, LeavingWithoutChoosingGoesBackByAgenda) {
  struct Case {
    int agenda, mode, screen;
  };
  for (const Case& k : {Case{kBrowseOnly, 1, id::kGame}, Case{kPickToEdit, 0, id::kTitles},
                        Case{kPickToEdit, 1, id::kGame}, Case{kPickForCast, 0, id::kMatchSetup},
                        Case{kPickCareer, 1, id::kTitles}, Case{kPickRelation, 0, id::kEditor}}) {
    gam.gamMode = k.mode;
    gam.gamActive = 1;
    editor.editChar = 10;
    roster.charFriend[10] = 23;
    roster.charFriend[23] = 10;
    rosterScreens.castSlot = 3;
    // Nothing starts after the leave: the next screen's set-up is not under test.
    Open(k.agenda, 5);
    Settle();
    ctl.cExit = 1;
    int next = 0;
    // The leave takes several ticks, so the target screen is noted after each one until another
    // handler takes over. Six ticks bound the wait.
    for (int i = 0; i < 6 && CurrentTickHandler() == &EditSelectScreen; ++i) {
      EditSelectScreen();
      next = scr.screen;
    }
    EXPECT_EQ(next, k.screen) << "agenda " << k.agenda << " mode " << k.mode;
    if (k.agenda == kPickCareer) {
      EXPECT_EQ(gam.gamActive, 0);
    }
    // Leaving empties only the edited character's slot; character 23 still names 10 as its friend.
    if (k.agenda == kPickRelation) {
      EXPECT_EQ(roster.charFriend[10], 0);
      EXPECT_EQ(roster.charFriend[23], 10);
    }
    InstallTickHandler(nullptr);
    CloseScreenLayer();
  }
}

TEST_F(RosterBrowserTest, ShoulderButtonsStopAtTheEndsAndTabOneLeaves) {
  opt.optGamepad = 1;
  roster.charLocation[5] = 0;
  Open(kPickToEdit, 5);
  ASSERT_EQ(scr.screenTab, 5);
  Settle();
  pads.padRightShoulder[1] = 1;
  scr.keytim = 0;
  EditSelectScreen();
  EXPECT_EQ(scr.screenTab, 5);
  pads.padRightShoulder[1] = 0;
  // Four presses lead from tab 5 to tab 1, and arriving there starts the leave although nobody was
  // chosen.
  for (int tab = 4; tab >= 1; --tab) {
    pads.padLeftShoulder[1] = 1;
    scr.keytim = 0;
    EditSelectScreen();
    EXPECT_EQ(scr.screenTab, tab);
  }
  EXPECT_LT(scr.gotim, 0);  // the leave has begun
}

}  // namespace
