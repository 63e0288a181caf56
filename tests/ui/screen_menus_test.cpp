/*
 * Checks which boxes, captions and positions the menus get for a screen and page, and what
 * building them does to shared state. Most checks put the globals into a known state with Apply,
 * ask MenuLayout for the rows as plain data and compare them. Show takes the other path: it writes
 * scr and calls ChangeMenu, which builds clips on the stage and fills the box tables in menu. The
 * layouts depend on those globals, so Apply has to run before MenuLayout and Show. The later tests
 * cover what ChangeMenu leaves behind: old boxes, the text pool and the focus.
 */
#include "ui/screen_menus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "control/menu_input.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "frontend/editor_state.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/menu_boxes.h"
#include "ui/online_notice_state.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

class ScreenMenusTest : public hallowmere_test::GameTest {
 protected:
  // The globals outlive a test, so they are put back to defaults here. The stage is cleared before
  // menu and slots are reset, because both hold raw pointers to clips placed on it.
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    menu = {};
    pads = {};
    slots = {};
    notice = {};
    menuSources = {};
  }
  void TearDown() override {
    platform::ClearStage();
    menu = {};
    slots = {};
    // A test may have installed a lambda that refers to one of its own locals. Dropping it here
    // keeps later layouts from calling it after that local is gone.
    menuSources = {};
  }
  // ChangeMenu takes no arguments and works from scr, so both fields have to be written before the
  // call.
  static void Show(int screen, int page) {
    scr.screen = screen;
    scr.screenPage = page;
    ChangeMenu();
  }
};

// What shapes a layout besides the screen and page.
struct Situation {
  int device = 2;           // optDevice
  bool pad = false;         // a controller at port 1
  int offer = 0;            // adCrossover
  int blocking = 0;         // optBlocking
  bool otherCharacter = 0;  // free editing, a career, someone else's character in the editor
};

// Writes all the globals behind a Situation, including those at their defaults, because the table
// tests run many cases within one SetUp. A field left out here would carry over from the case
// before.
void Apply(const Situation& s) {
  opt.optDevice = s.device;
  pads.padConnected[1] = s.pad ? 1 : 0;
  notice.adCrossover = s.offer;
  opt.optBlocking = s.blocking;
  gam.gamMode = 0;
  // The extra Control box needs an active career and a character in the editor who is not the
  // player's own. With the flag set that is gamActive 1 and 6 against 5; without it, gamActive 0
  // and 5 against 5.
  gam.gamActive = s.otherCharacter ? 1 : 0;
  gam.gamChar = 5;
  editor.editChar = s.otherCharacter ? 6 : 5;
}

// One expected layout. Both strings are empty for a page without boxes; otherwise the number of
// letters in types equals the number of captions.
struct LayoutCase {
  int screen, page;
  Situation situation;
  const char* types;     // B button, O option, one letter a box
  const char* captions;  // joined by "|"
};

// An unexpected type becomes '?', which no expected string contains, so it shows up as a mismatch
// at its place in the row.
std::string Types(const std::vector<BuiltRow>& rows) {
  std::string t;
  for (const BuiltRow& r : rows)
    t += r.type == kMenuButton ? 'B' : r.type == kMenuOption ? 'O' : '?';
  return t;
}
std::string Captions(const std::vector<BuiltRow>& rows) {
  std::string c;
  // The separator goes in front of all captions but the first, so two rows give "Continue|Start
  // New" and none give "".
  for (size_t i = 0; i < rows.size(); ++i) c += (i ? "|" : "") + rows[i].caption;
  return c;
}

// The defaults: device 2, no controller, no offer, blocking off. The other constants differ from
// this in one field.
constexpr Situation kPlain{};
// On device 0 the title page gains a fifth box, More Games.
constexpr Situation kDesktop{.device = 0};
constexpr Situation kPad{.pad = true};
// The controls screen tells these apart: device 1 without a controller gets no boxes, device 2
// without one gets Button Size, and a controller brings three boxes.
constexpr Situation kDesktopNoPad{.device = 1};

// clang-format off
const LayoutCase kLayouts[] = {
  {id::kTitles, 1, kPlain, "BBBB", "Story|Fight Scene|Editor|Options"},
  {id::kTitles, 1, kDesktop, "BBBBB", "Story|Fight Scene|Editor|Options|More Games"},
  {id::kTitles, 2, kPlain, "", ""},
  {id::kTitles, 3, kPlain, "BB", "Continue|Start New"},
  {id::kTitles, 4, kPlain, "B", "Restart"},
  {id::kTitles, 5, kPlain, "", ""},
  {id::kTitles, 6, kPlain, "BBB", "Inherit City|Generate New|Restore Default"},
  {id::kOptions, 1, kPlain, "OOOOOB", "Resolution|Speed|Music|Population|Gore|Controls"},
  {id::kOptions, 0, kDesktop, "OOOOOB", "Resolution|Speed|Music|Population|Gore|Controls"},
  {id::kControls, 0, kPad, "OOB", "Controllers|Multiplayer|Calibration"},
  {id::kControls, 0, kPlain, "O", "Button Size"},
  {id::kControls, 0, kDesktopNoPad, "", ""},
  {id::kCrossover, 0, Situation{.offer = 3}, "BB", "Download|No Thanks"},
  {id::kCrossover, 0, Situation{.offer = 10}, "BB", "Visit Website|No Thanks"},
  {id::kGame, 0, kPlain, "BBBB", ">>> Resume >>>|Controls|Map|<<< Exit <<<"},
  {id::kGame, 2, kPlain, "", ""},
  {id::kGame, 3, kPlain, "", ""},
  {id::kEditor, 21, kPlain, "OOOOOB", "Name|Gender|Height|Habitat|Allegiance|Relationships"},
  {id::kEditor, 21, Situation{.otherCharacter = true}, "OOOOOBB",
   "Name|Gender|Height|Habitat|Allegiance|Relationships|Control"},
  {id::kEditor, 26, kPlain, "OOOO", "Sidekick|Lover|Friend|Nemesis"},
  {id::kEditor, 22, kPlain, "OOOOOOOO",
   "Power|Defence|Speed|Stance|Transformation|Trigger|Flight|Prop"},
  {id::kEditor, 15, kPlain, "BBBBBBBBBBBBBB",
   "Headwear|Face|Body|Right Shoulder|Left Shoulder|Right Forearm|Left Forearm|Right Hand|"
   "Left Hand|Hips|Right Thigh|Left Thigh|Right Shin|Left Shin"},
  {id::kEditor, 1, kPlain, "OOO", "Hips|Pattern|Size"},
  {id::kEditor, 2, kPlain, "OOOOO", "Body|Shirt|Accessory A|Accessory B|Size"},
  {id::kEditor, 3, kPlain, "OOOO", "Head|Demeanour|Beard|Size"},
  {id::kEditor, 4, kPlain, "OOO", "Right Thigh|Shorts|Size"},
  {id::kEditor, 5, kPlain, "OOO", "Right Shin|Footwear|Size"},
  {id::kEditor, 6, kPlain, "OOO", "Left Thigh|Shorts|Size"},
  {id::kEditor, 7, kPlain, "OOO", "Left Shin|Footwear|Size"},
  {id::kEditor, 8, kPlain, "OOO", "Right Shoulder|Sleeve|Size"},
  {id::kEditor, 9, kPlain, "OOO", "Right Forearm|Sleeve|Size"},
  {id::kEditor, 10, kPlain, "OOO", "Right Hand|Glove|Size"},
  {id::kEditor, 11, kPlain, "OOO", "Left Shoulder|Sleeve|Size"},
  {id::kEditor, 12, kPlain, "OOO", "Left Forearm|Sleeve|Size"},
  {id::kEditor, 13, kPlain, "OOO", "Left Hand|Glove|Size"},
  {id::kEditor, 14, kPlain, "OOOOO", "Hairstyle|Extension|Headwear A|Headwear B|Size"},
  {id::kEditor, 25, kPlain, "BBBBBOO", "Attacks|Crushes|Moves|Head Moves|Leg Moves|Momentum|Super"},
  {id::kEditor, 30, kPlain, "OOOOO",
   "Upper Attack|Lower Attack|Big Attack|Running Attack|Flying Attack"},
  {id::kEditor, 31, kPlain, "OOOO", "Stomp|Crush|Running Crush|Flying Crush"},
  {id::kEditor, 32, kPlain, "OOOOOOOO",
   "Attack|Attack + Dir|Grapple|Grapple + Dir|Run|Run + Dir|Pick|Pick + Dir"},
  {id::kEditor, 32, Situation{.blocking = 1}, "OOOOOOOO",
   "Attack|Attack + Dir|Block|Block + Dir|Run|Run + Dir|Pick|Pick + Dir"},
  {id::kEditor, 33, kPlain, "OOOOO", "Attack|Block|Run|Pick|Super"},
  {id::kEditor, 34, kPlain, "OOOOO", "Attack|Block|Run|Pick|Super"},
  {id::kEditor, -1, kPlain, "", ""},
  {id::kEditor, 0, kPlain, "", ""},
  {id::kEditSelect, 1, kPlain, "", ""},
  {id::kMatchSetup, 1, kPlain, "BOBB", ">>> Start >>>|Location|Add Character|Add Character"},
  {id::kMatchSetup, 2, kPlain, "", ""},
  {id::kSave, 0, kPlain, "", ""},
};
// clang-format on

TEST_F(ScreenMenusTest, EveryScreenAndPageBuildsItsBoxes) {
  for (const LayoutCase& c : kLayouts) {
    std::ostringstream trace;
    trace << "screen " << c.screen << " page " << c.page << " device " << c.situation.device;
    // The checks below are shared by all the cases, so a failure needs this text to tell which
    // screen and page it came from.
    SCOPED_TRACE(trace.str());
    Apply(c.situation);
    const std::vector<BuiltRow> layout = MenuLayout(c.screen, c.page);
    EXPECT_EQ(Types(layout), c.types);
    EXPECT_EQ(Captions(layout), c.captions);

    // Built for real, the box tables hold the same boxes.
    Show(c.screen, c.page);
    // An assertion rather than an expectation, because the loop below indexes layout by no_boxes
    // and a larger count would read past its end.
    ASSERT_EQ(menu.no_boxes, static_cast<int>(layout.size()));
    for (int b = 1; b <= menu.no_boxes; ++b) {
      // Boxes are numbered from 1 and rows from 0, so box 1 is compared with layout[0].
      const BuiltRow& row = layout[static_cast<size_t>(b - 1)];
      EXPECT_EQ(menu.menuType[b], row.type) << "box " << b;
      EXPECT_EQ(menu.menuTitle[b], row.caption) << "box " << b;
      EXPECT_EQ(menu.menuX[b], row.x) << "box " << b;
      EXPECT_EQ(menu.menuY[b], row.y) << "box " << b;
      EXPECT_NE(menu.menuBox[b], nullptr) << "box " << b;
    }
  }
}

TEST_F(ScreenMenusTest, ColumnsAndBuildVariantsSitWhereTheyShould) {
  struct Case {
    int screen, page;
    Situation situation;
    int box;
    double x, y;
  };
  // Mostly last boxes, since an error in the start or the row spacing adds up there. On the title
  // page four boxes run from 245 to 365, on average 40 apart; the fifth one on device 0 moves the
  // start up to 235 and the end to 379, on average 36 apart.
  const Case cases[] = {
      {id::kTitles, 1, kPlain, 1, 300, 245},   {id::kTitles, 1, kPlain, 4, 300, 365},
      {id::kTitles, 1, kDesktop, 1, 300, 235}, {id::kTitles, 1, kDesktop, 5, 300, 379},
      {id::kOptions, 1, kPlain, 6, 300, 330},  {id::kEditor, 2, kPlain, 5, 425, 355},
      {id::kEditor, 3, kPlain, 4, 425, 345},   {id::kEditor, 15, kPlain, 14, 500, 365},
      {id::kEditor, 32, kPlain, 8, 415, 368},  {id::kMatchSetup, 1, kPlain, 4, 400, 150},
      {id::kControls, 0, kPlain, 1, 300, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "screen " << c.screen << " page " << c.page << " box " << c.box);
    Apply(c.situation);
    const std::vector<BuiltRow> layout = MenuLayout(c.screen, c.page);
    // Stops before the lookups below if the layout is too short to hold the box.
    ASSERT_GE(static_cast<int>(layout.size()), c.box);
    EXPECT_EQ(layout[static_cast<size_t>(c.box - 1)].x, c.x);
    EXPECT_EQ(layout[static_cast<size_t>(c.box - 1)].y, c.y);
  }
}

TEST_F(ScreenMenusTest, RosterPagesFillTheGridWithShownNames) {
  for (int c = 1; c <= 15; ++c) {
    roster.charName[c][1] = "Civilian " + std::to_string(c);
    roster.charName[c][2] = "Super " + std::to_string(c);
    // Only character 2 gets a transformation, so the two name forms can be told apart within one
    // page.
    roster.charTransform[c] = c == 2 ? 3 : 0;
  }
  std::vector<int> page = {1, 2, 3, 4, 5, 6, 7};
  // The lambda captures page by reference, so assigning a new list further down changes what
  // MenuLayout sees without installing the source again.
  menuSources.rosterPage = [&page](int) { return page; };
  std::vector<BuiltRow> layout = MenuLayout(id::kEditSelect, 1);
  ASSERT_EQ(layout.size(), 7u);
  EXPECT_EQ(layout[0].caption, "Civilian 1");
  EXPECT_EQ(layout[1].caption, "Super 2") << "a character with powers goes by its super name";
  // The first three rows have two columns, at 310 and 500. The left column at 120 starts with the
  // fourth row, so six entries fill the upper part and the seventh goes to (120, 255).
  const double expected[][2] = {{310, 105}, {500, 105}, {310, 155}, {500, 155},
                                {310, 205}, {500, 205}, {120, 255}};
  for (size_t b = 0; b < 7; ++b) {
    EXPECT_EQ(layout[b].x, expected[b][0]) << "box " << b + 1;
    EXPECT_EQ(layout[b].y, expected[b][1]) << "box " << b + 1;
  }

  // A full page ends at the bottom right; more than 15 entries show 15.
  page = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2};
  layout = MenuLayout(id::kEditSelect, 1);
  ASSERT_EQ(layout.size(), 15u);
  EXPECT_EQ(layout[14].x, 500);
  EXPECT_EQ(layout[14].y, 355);
  // Boxes 7 to 9 fill the row at 255, so box 10 opens the next one at the left. Six boxes above
  // and three rows of three below make the 15.
  EXPECT_EQ(layout[9].x, 120);
  EXPECT_EQ(layout[9].y, 305);
}

TEST_F(ScreenMenusTest, APageWithoutBoxesRemovesThoseOfThePageBefore) {
  Show(id::kEditor, 21);
  ASSERT_GT(menu.no_boxes, 0);
  // Kept for comparing addresses only. The clip may no longer exist after the next Show, so it
  // must not be dereferenced.
  platform::Clip* old = menu.menuBox[1];
  ASSERT_NE(old, nullptr);
  Show(id::kEditor, -1);  // the pick list
  EXPECT_EQ(menu.no_boxes, 0);
  bool stillShown = false;
  // Walks the whole tree below the stage with a stack of clips still to visit, so the old box
  // would be found under any parent, not just directly on the stage.
  std::vector<platform::Clip*> open = {&platform::Stage()};
  while (!open.empty()) {
    platform::Clip* clip = open.back();
    open.pop_back();
    if (clip == old) stillShown = true;
    for (int i = 0; i < clip->NumChildren(); ++i) open.push_back(clip->ChildAt(i));
  }
  EXPECT_FALSE(stillShown);
}

TEST_F(ScreenMenusTest, TheTextPoolIsRebuiltOutsideTheGameSceneAndGrowsForThePickList) {
  Show(id::kTitles, 1);
  EXPECT_EQ(slots.no_textfields, 10);

  // Set before Show, because ChangeMenu sizes the pool from it when the pick list opens.
  menu.no_options = 42;
  Show(id::kEditor, -1);
  EXPECT_EQ(slots.no_textfields, 42) << "every pick-list row needs a slot";
  Show(id::kEditor, 21);
  EXPECT_EQ(slots.no_textfields, 10) << "leaving the pick list shrinks the pool again";

  // The pause menu leaves the scene's texts alone.
  LoadTextFields(25);
  // The pool was just loaded with 25, which is neither the usual 10 nor the 42 from above, so any
  // rebuild would show in the count.
  Show(id::kGame, 0);
  EXPECT_EQ(slots.no_textfields, 25);
  EXPECT_EQ(menu.no_boxes, 4);
}

TEST_F(ScreenMenusTest, ChangeMenuKeepsAFocusThatStillNamesABox) {
  // Box 3 exists on title page 1, so the focus survives. Title page 4 has one box, which puts 3
  // out of range. SetUp has cleared pads, so no controller is connected here.
  menu.foc = 3;
  Show(id::kTitles, 1);
  EXPECT_EQ(menu.foc, 3);
  Show(id::kTitles, 4);  // one box only
  EXPECT_EQ(menu.foc, 0) << "without a controller a focus out of range becomes none";
}

}  // namespace
