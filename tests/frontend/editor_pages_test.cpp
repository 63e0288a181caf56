/*
 * These tests drive the editor's pages by planting presses in the shared menu, pointer and
 * controller state and then running a page handler, or EditScreen for a whole tick. Open enters
 * the editor on a character and lets it settle, Page changes the page, and Step presses a box.
 * Edits land in row 0 of the roster, the working copy, and reach the character's own row only on
 * leaving. A press needs keytim at 0 to count, so the tests clear it first.
 */
#include "frontend/editor_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "bodies/person_test_support.h"
#include "control/control_state.h"
#include "control/typed_text.h"
#include "core/scene_end.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/editor_screen.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"
#include "ui/screen_menus.h"
#include "ui/text_slots.h"
#include "world/door_table.h"

namespace {

namespace id = ScreenId;
constexpr int kEdited = 5;

class EditorPagesTest : public hallowmere_test::PersonTest {
 protected:
  // The menus, pages and controls are globals, so each is emptied here; a click or held button
  // from an earlier test would otherwise act on the first tick.
  void SetUp() override {
    PersonTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    InstallTickHandler(nullptr);
    rosterScreens = {};
    rosterPages = {};
    menu = {};
    slots = {};
    ctl = {};
    pads = {};
    // Starts at 1 because row 0 is the working copy, which opening the editor fills.
    // Relationships, homes and props are cleared so that tests set just what they need.
    for (int c = 1; c <= no_chars; ++c) {
      MakeCharacter(c, 100, 400);
      roster.charLocation[c] = 20;
      roster.charHome[c] = 0;
      roster.charPartner[c] = roster.charLover[c] = roster.charFriend[c] = 0;
      roster.charEnemy[c] = 0;
      roster.charGender[c] = 0;
      roster.charProp[c] = 0;
      roster.charTrigger[c] = roster.charFlight[c] = 0;
      for (int id = 1; id <= 2; ++id) roster.charStance[c][id] = 1;
    }
    gam.gamMode = 0;
    gam.gamActive = 0;
  }
  void TearDown() override {
    InstallTickHandler(nullptr);
    CloseScreenLayer();
    PersonTest::TearDown();
  }

  // The editor is entered through Redirect, as the game does it, and then runs up to 8 ticks
  // before a test touches it.
  static void Open(int agenda, int e = kEdited) {
    scr.screenAgenda = agenda;
    editor.editChar = e;
    scr.screen = id::kEditor;
    Redirect();
    Ticks(8);
  }
  // Stops as soon as the screen changes or an exit is pending in scr.go, so EditScreen never runs
  // here after the editor has been left.
  static void Ticks(int n) {
    for (int i = 0; i < n && scr.screen == id::kEditor && scr.go == 0; ++i) EditScreen();
  }
  static void Page(int page) { ShowEditorPage(page, false); }
  // One press of box b on its left (-1) or right (+1) half, handled by `handler`.
  static void Step(void (*handler)(), int b, int side, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // Cleared before each press, or the wait left by one press could swallow the next and a
      // count of 5 would move the value less.
      scr.keytim = 0;
      menu.menuClicked[b] = side;
      handler();
      // The click is taken back so that a later call of the handler, made only to refresh the
      // captions, does not press the box again.
      menu.menuClicked[b] = 0;
    }
  }
};

// The leave tab reads "Start" in a career start; elsewhere its drawing says it alone.
TEST_F(EditorPagesTest, LeaveTabReadsStartInACareerStart) {
  for (const int agenda : {kPickCareer, kPickToEdit}) {
    Open(agenda);
    ASSERT_NE(editor.tabs, nullptr);
    platform::Clip* caption = editor.tabs->Child("Text07");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(caption->AsTextField(), nullptr) << "agenda " << agenda;
    EXPECT_EQ(caption->AsTextField()->Text(), agenda == kPickCareer ? "Start" : "")
        << "agenda " << agenda;
    CloseScreenLayer();
  }
}

TEST_F(EditorPagesTest, ProfileRangesWrapAndStop) {
  Open(kPickToEdit);
  Page(kPageProfile);
  auto& r = roster;
  // The field points into the working copy. Shown() is read once, when the table is built, so the
  // identity must not change while the cases run.
  struct Case {
    int box, side, times;
    double start, want;
    double* field;
  };
  // Gender, home and allegiance wrap while height stops. Five presses from 198 end at 200 and not
  // 203; a home goes from 40 to 0 and back, and steps over 6 and 9.
  const Case cases[] = {
      {2, 1, 1, 1, 0, &r.charGender[0]},                 // gender wraps
      {3, 1, 5, 198, 200, &r.charScale[0][Shown()][0]},  // height stops at 200
      {3, -1, 5, 12, 10, &r.charScale[0][Shown()][0]},   // and at 10
      {4, 1, 1, 5, 7, &r.charHome[0]},                   // out of play passed over
      {4, 1, 1, 40, 0, &r.charHome[0]},
      {4, -1, 1, 0, 40, &r.charHome[0]},
      {4, -1, 1, 10, 8, &r.charHome[0]},
      {5, 1, 1, 2, 0, &r.charTeam[0]},  // allegiance wraps
  };
  for (const Case& c : cases) {
    *c.field = c.start;
    Step(ProfilePage, c.box, c.side, c.times);
    EXPECT_EQ(*c.field, c.want) << "box " << c.box << " from " << c.start;
  }
  // Allegiance sets both demeanours from the team.
  const struct {
    double team;
    int eyes;
  } teams[] = {{0, 3}, {1, 1}, {2, 2}};  // stepping right from 0 gives Hero, ...
  // The demeanour belongs to the team arrived at, not the one left: from 2 the step wraps to team
  // 0, which gives 2.
  for (const auto& t : teams) {
    r.charTeam[0] = t.team;
    Step(ProfilePage, 5, 1);
    EXPECT_EQ(r.charEyes[0][1], t.eyes) << "from team " << t.team;
    EXPECT_EQ(r.charEyes[0][2], t.eyes);
  }
  // Only the character's own row changes location here, so the caption for no home depends on that
  // row: location 0 reads Deceased and 20 reads None.
  r.charHome[0] = 0;
  r.charLocation[kEdited] = 0;
  ProfilePage();
  EXPECT_EQ(menu.menuVariable[4], "Deceased");
  r.charLocation[kEdited] = 20;
  ProfilePage();
  EXPECT_EQ(menu.menuVariable[4], "None");
}

TEST_F(EditorPagesTest, AbilitiesFollowTheIdentityShownAndStopOrWrap) {
  Open(kPickToEdit);
  Page(kPageAbilities);
  auto& r = roster;
  for (const int identity : {kCivilian, kSuper}) {
    players.pCostume[1] = identity;
    // The same first box edits a different statistic for each identity, each with its own ceiling:
    // five steps from 97 stop at 99 for the civilian, and from 198 at 200 for the other. The floor
    // is 50 for both.
    const int power = identity == kCivilian ? 2 : 6;
    r.charStat[0][power] = identity == kCivilian ? 97 : 198;
    Step(AbilitiesPage, 1, 1, 5);
    EXPECT_EQ(r.charStat[0][power], identity == kCivilian ? 99 : 200);
    r.charStat[0][power] = 52;
    Step(AbilitiesPage, 1, -1, 5);
    EXPECT_EQ(r.charStat[0][power], 50);
    EXPECT_EQ(menu.menuVariable[1], "50%");
  }
  // The transform runs in a ring in which -1, shown as Permanent, lies between the top value 5 and
  // the bottom. The loop above left the super identity on show, which the stance check below
  // relies on.
  r.charTransform[0] = 5;
  Step(AbilitiesPage, 5, 1);
  EXPECT_EQ(r.charTransform[0], -1);
  EXPECT_EQ(menu.menuVariable[5], "Permanent");
  Step(AbilitiesPage, 5, -1);
  EXPECT_EQ(r.charTransform[0], 5);
  r.charStance[0][kSuper] = 6;
  Step(AbilitiesPage, 4, 1);
  EXPECT_EQ(r.charStance[0][kSuper], 1);
  EXPECT_EQ(menu.menuVariable[4], "1 / 6");
}

TEST_F(EditorPagesTest, LimbVariantsWrapAndLinkedLimbsFollow) {
  Open(kPickToEdit);
  players.pCostume[1] = kCivilian;
  auto& look = roster.charLimb[0][kCivilian];
  auto& size = roster.charScale[0][kCivilian];
  Page(1);
  // Variant 0 is a real choice, so this slot has 23 values, 0 to 22, and a step left from 0 lands
  // on 22.
  look[1] = 0;
  editor.limbFoc = 1;
  Step(AppearancePages, 1, -1);
  EXPECT_EQ(look[1], 22);
  Step(AppearancePages, 1, 1);
  EXPECT_EQ(look[1], 0);
  EXPECT_EQ(menu.menuVariable[1], "0 / 22");

  Page(8);  // the right shoulder takes the left one along, not the other way round
  editor.limbFoc = 8;
  // Limb 11 ends at 4 although it was never set to 3: the linked limb takes over the value and
  // does not take a step of its own.
  look[8] = 3;
  Step(AppearancePages, 1, 1);
  EXPECT_EQ(look[8], 4);
  EXPECT_EQ(look[11], 4);
  Page(11);
  editor.limbFoc = 11;
  Step(AppearancePages, 1, 1);
  EXPECT_EQ(look[11], 5);
  EXPECT_EQ(look[8], 4);

  Page(9);  // sizes: the right forearm sets both forearms and hands
  size[9] = 119;
  // The size box is the last one on the page and the number of boxes differs by limb, so it is
  // addressed through no_boxes.
  Step(AppearancePages, menu.no_boxes, 1);
  for (const int limb : {9, 10, 12, 13}) EXPECT_EQ(size[limb], 120) << limb;
  Page(12);
  // The link runs one way here too. A step from 91 to 90 on limb 12 carries 10 and 13 along, and 9
  // keeps its 120.
  size[12] = 91;
  Step(AppearancePages, menu.no_boxes, -1);
  EXPECT_EQ(size[10], 90);
  EXPECT_EQ(size[13], 90);
  EXPECT_EQ(size[9], 120);
  Page(3);
  // Three presses from 51 reach the floor of 50 after the first and stay there.
  size[3] = 51;
  Step(AppearancePages, menu.no_boxes, -1, 3);
  EXPECT_EQ(size[3], 50);
}

// The page enforces the rule whenever it runs, without a press: the beard set above is cleared and
// its box goes dead.
TEST_F(EditorPagesTest, AFemaleCopyHasNoBeard) {
  Open(kPickToEdit);
  roster.charGender[0] = 1;
  roster.charLimb[0][Shown()][kSlotBeard] = 7;
  Page(3);
  AppearancePages();
  EXPECT_EQ(roster.charLimb[0][Shown()][kSlotBeard], 0);
  EXPECT_EQ(menu.menuActive[3], 0);
}

TEST_F(EditorPagesTest, SlidersSetTheTintTargetsChannel) {
  Open(kPickToEdit);
  Page(10);
  editor.limbFoc = kSlotRightGlove;
  roster.charLimb[0][Shown()][kSlotRightGlove] = 3;
  scr.gotim = 20;
  platform::Clip* red = editor.slider[1];
  ASSERT_NE(red, nullptr);
  constexpr double kHalf = 139;  // half the slider art's width
  // The slider's middle stands for 1.0 and its right end for 2.0, so half of the right half gives
  // 1.5. A press beyond the left end stops at 0.05, so the mouse cannot take a channel down to 0.
  const struct {
    double x;
    double want;
  } presses[] = {{red->x - kHalf - 10, 0.05}, {red->x, 1.0}, {red->x + kHalf / 2, 1.5}};
  for (const auto& p : presses) {
    ctl.cClick = 2;
    pads.cMouseX = p.x;
    pads.cMouseY = red->y;
    ColourSliders();
    EXPECT_DOUBLE_EQ(roster.charR[0][Shown()][kSlotRightGlove], p.want) << p.x - red->x;
  }
  // The left glove follows the right one's variant and tint.
  EXPECT_EQ(roster.charLimb[0][Shown()][kSlotLeftGlove], 3);
  EXPECT_DOUBLE_EQ(roster.charR[0][Shown()][kSlotLeftGlove], 1.5);

  // A controller on the green slider: A lowers it to 10%, Z raises it to 200%.
  ctl.cClick = 0;
  opt.optGamepad = 1;
  // The sliders follow the boxes in the focus order: red is one past the last box and green two
  // past it.
  menu.foc = menu.no_boxes + 2;
  for (const auto& [a, z, want] : {std::tuple{1.0, 0.0, 0.1}, std::tuple{0.0, 1.0, 2.0}}) {
    pads.padButtonA[1] = a;
    pads.padButtonZ[1] = z;
    // 60 ticks are enough to run from one limit to the other, so each result is the stop itself.
    // The controller's lower stop is 0.1, higher than the mouse's 0.05.
    for (int tick = 0; tick < 60; ++tick) ColourSliders();
    EXPECT_NEAR(roster.charG[0][Shown()][kSlotRightGlove], want, 1e-9);
  }
}

TEST_F(EditorPagesTest, PickListOrdersFocusesAndPicks) {
  Open(kPickToEdit);
  // The copy and the character's row start with the same move, so the checks at the end can tell
  // which of the two the pick changed.
  roster.charAttack[0][2] = 1012;
  roster.charAttack[kEdited][2] = 1012;
  Page(30);
  menu.foc = 2;
  Step(MoveSlotPages, 2, 1);
  ASSERT_EQ(scr.screenPage, kPagePickList);
  // no_options is the index of the last entry, so 4 entries give 3. The list opens with the focus
  // on the move already in the slot.
  EXPECT_EQ(menu.no_options, 3);  // "Lower Attack" has 4 entries
  EXPECT_EQ(rosterPages.libAlphabet[static_cast<size_t>(menu.foc)], 1012);
  scr.gotim = 10;
  // Any entry other than the focused one will do, since a press on the focused entry would pick at
  // once. Rows are 20 apart from 70, so entry 1 is pressed at 90.
  const int other = menu.foc == 0 ? 1 : 0;
  const double y = 70 + 20 * other;
  for (int press = 0; press < 2; ++press) {  // the first press focuses, the second picks
    ctl.cClick = 1;
    ctl.cMouseSX = 430;
    ctl.cMouseSY = y;
    scr.keytim = 0;
    PickListPage();
  }
  // Picking goes back to the page the list was opened from, with the focus on the box that opened
  // it.
  EXPECT_EQ(scr.screenPage, 30);
  EXPECT_EQ(menu.foc, 2);
  EXPECT_EQ(roster.charAttack[0][2], rosterPages.libAlphabet[static_cast<size_t>(other)]);
  EXPECT_EQ(roster.charAttack[kEdited][2], 1012);  // the roster waits for the leave
}

TEST_F(EditorPagesTest, FigureTopOfHeadOpensHairAndHeadTheFace) {
  Open(kPickToEdit);
  const platform::Clip* head = players.pLimb[1][3];
  ASSERT_NE(head, nullptr);
  // The offsets are multiplied by the figure's scale, so the same parts are hit however large the
  // figure is drawn. A result of 0 means that the point touches no part, and TabAt answers 0 in
  // the same way between and below the tabs.
  const double s = players.pScale[1];
  EXPECT_EQ(FigurePageAt(head->x, head->y - 0.2 * s), 14);
  EXPECT_EQ(FigurePageAt(head->x, head->y - 0.13 * s), 14);
  EXPECT_EQ(FigurePageAt(head->x + 0.05 * s, head->y), 3);
  EXPECT_EQ(FigurePageAt(590, 10), 0);
  EXPECT_EQ(TabAt(10, 20), 1);
  EXPECT_EQ(TabAt(590, 20), 7);
  EXPECT_EQ(TabAt(360, 15), 0);  // the copy arrow's place between the identity tabs
  EXPECT_EQ(TabAt(300, 100), 0);
}

TEST_F(EditorPagesTest, BackAndShouldersReturnHomeFirstThenLeave) {
  Open(kPickToEdit);
  opt.optGamepad = 1;
  pads.padConnected[1] = 1;
  ShowEditorPage(kPageGrid, false);
  scr.screenTab = kTabAppearance;
  Page(4);
  // From a single limb's page, back leads only to the grid. gotim turns negative when the editor
  // is leaving, so a value of 0 or more shows that it stays.
  ctl.cExit = 1;
  scr.keytim = 0;
  EditScreen();
  EXPECT_EQ(scr.screenPage, kPageGrid);
  EXPECT_GE(scr.gotim, 0);
  // The right shoulder on tab 4 does nothing; the left on tab 1 leaves.
  scr.screenTab = kTabFighting;
  Page(kPageFighting);
  pads.padRightShoulder[1] = 1;
  scr.keytim = 0;
  EditScreen();
  EXPECT_EQ(scr.screenTab, kTabFighting);
  // Released before the left shoulder is tried, so that the second tick sees one button alone.
  pads.padRightShoulder[1] = 0;
  scr.screenTab = kTabProfile;
  Page(kPageProfile);
  pads.padLeftShoulder[1] = 1;
  scr.keytim = 0;
  EditScreen();
  EXPECT_EQ(scr.screenTab, kTabLeave);
  EXPECT_LT(scr.gotim, 0);
}

// Follows an edit and a typed name from the working copy to the row: both stay out of the
// character's row until the leave, which then carries over the two together.
TEST_F(EditorPagesTest, TheRosterIsUntouchedUntilLeavingAndTypedNamesAreCapped) {
  Open(kPickToEdit);
  const std::string before = roster.charName[kEdited][Shown()];
  Page(kPageProfile);
  Step(ProfilePage, 2, 1);
  EXPECT_EQ(roster.charGender[0], 1);
  EXPECT_EQ(roster.charGender[kEdited], 0);
  // Typing: the name box takes the typed text, up to the cap, with Backspace.
  editor.nameTyping = true;
  editor.nameBox->SetText("");
  typing.cTyped = "Rosalind Evangeline Featherstonehaugh";
  typing.cErase = 0;
  Ticks(1);
  EXPECT_EQ(ShownName().size(), static_cast<size_t>(kMaxNameLength));
  EXPECT_EQ(roster.charName[kEdited][Shown()], before);
  editor.nameBox->SetText("");
  // The last letter takes two bytes in UTF-8. One Backspace must remove both, or half a character
  // would stay behind Ann.
  typing.cTyped = "Ann\xC3\xA9";
  typing.cErase = 0;
  Ticks(1);
  typing.cErase = 1;
  Ticks(1);
  EXPECT_EQ(ShownName(), "Ann");
  editor.nameTyping = false;
  // The identity is noted before leaving, so the check below reads the name that was typed even if
  // the exit changes what is shown.
  const int typedIn = Shown();
  // A negative gotim starts the leave directly. Ticks stops once the screen has changed, so 5 is
  // only an upper limit.
  scr.gotim = -1;  // leave
  Ticks(5);
  EXPECT_EQ(roster.charGender[kEdited], 1);
  EXPECT_EQ(roster.charName[kEdited][typedIn], "Ann");
  EXPECT_EQ(scr.screen, id::kEditSelect);
}

// In a story game the player's own character may be renamed and given a new stance, while the
// other profile boxes and the first ability are locked. The looks are open for the super identity
// only.
TEST_F(EditorPagesTest, TheMirrorLocksWhoTheCharacterIsButNotTheLooks) {
  gam.gamMode = 1;
  gam.gamActive = 1;
  gam.gamChar = kEdited;
  Open(0);
  EXPECT_EQ(scr.screenTab, kTabAppearance);
  EXPECT_EQ(scr.screenPage, kPageGrid);
  Page(kPageProfile);
  ProfilePage();
  EXPECT_EQ(menu.menuActive[1], 1);
  for (int b = 2; b <= menu.no_boxes; ++b) EXPECT_EQ(menu.menuActive[b], 0) << b;
  Page(kPageAbilities);
  AbilitiesPage();
  EXPECT_EQ(menu.menuActive[4], 1);  // the stance
  EXPECT_EQ(menu.menuActive[1], 0);
  players.pCostume[1] = kCivilian;
  Page(3);
  AppearancePages();
  EXPECT_EQ(menu.menuActive[1], 0);
  EXPECT_EQ(menu.menuActive[menu.no_boxes], 0);
  // The page is not opened again: the locks are worked out each time the handler runs, so changing
  // the identity is enough to lift them.
  players.pCostume[1] = kSuper;
  AppearancePages();
  EXPECT_EQ(menu.menuActive[1], 1);
  EXPECT_EQ(menu.menuActive[menu.no_boxes], 1);
}

TEST_F(EditorPagesTest, CopyArrowCopiesTheLookOntoTheOtherIdentity) {
  Open(kPickToEdit);
  players.pCostume[1] = kCivilian;
  scr.screenTab = kTabAppearance;
  Page(kPageGrid);
  // Different hairstyles on the two sides show the direction of the copy: the shown identity's 12
  // replaces the other's 40, and the other identity is then on show. Names are not part of the
  // look.
  roster.charLimb[0][kCivilian][kSlotHairstyle] = 12;
  roster.charLimb[0][kSuper][kSlotHairstyle] = 40;
  roster.charName[0][kSuper] = "Keep";
  ctl.cClick = 1;
  // This point lies between the identity tabs, where TabAt finds none, so the press reaches the
  // arrow and does not switch identity by itself.
  ctl.cMouseSX = 360;
  ctl.cMouseSY = 15;
  pads.cMouseX = 360;
  pads.cMouseY = 15;
  scr.keytim = 0;
  EditScreen();
  EXPECT_EQ(Shown(), kSuper);
  EXPECT_EQ(roster.charLimb[0][kSuper][kSlotHairstyle], 12);
  EXPECT_EQ(roster.charName[0][kSuper], "Keep");
  EXPECT_EQ(editor.copyArrow->Alpha(), 0);
}

}  // namespace

namespace {

TEST_F(EditorPagesTest, TheMirrorDoorOpensTheEditorAndLeavesThroughTheMap) {
  gam.gamMode = 1;
  gam.gamActive = 1;
  gam.gamChar = kEdited;
  gam.gamLocation = 5;
  scr.screen = id::kGame;
  scr.go = kDoorEditor;
  // Turns the door taken in the scene into the editor screen and makes the player's character the
  // edited one; Redirect then enters that screen.
  ApplySceneOutcome();
  ASSERT_EQ(scr.screen, id::kEditor);
  EXPECT_EQ(editor.editChar, kEdited);
  // The door's code must be cleared first, because Ticks does nothing while scr.go is set.
  scr.go = 0;
  Redirect();
  EXPECT_EQ(scr.screenTab, kTabAppearance);
  EXPECT_EQ(scr.screenPage, kPageGrid);
  // The mirror opens on the grid, which has no page above it, so back leaves the editor at once
  // instead of going up a level.
  ctl.cExit = 1;
  Ticks(15);
  EXPECT_EQ(scr.screen, id::kMap);
  EXPECT_EQ(scr.newScreen, id::kGame);
}

}  // namespace

namespace {

TEST_F(EditorPagesTest, ARelationshipSlotGoesThroughTheRosterBrowserAndBack) {
  constexpr int kLover = 12;
  Open(kPickToEdit);
  roster.charGender[0] = 1;  // an edit made before the trip is written back on the way out
  Page(kPageRelations);
  Step(RelationsPage, 2, 1);
  ASSERT_EQ(scr.go, 1);
  EXPECT_EQ(scr.screenAgenda, kPickRelation);
  EXPECT_EQ(rosterScreens.castSlot, 2);
  // EditScreen is called directly because scr.go is already 1, which would make Ticks return
  // without running it.
  EditScreen();  // the leave runs at the end of the tick
  ASSERT_EQ(scr.screen, id::kEditSelect);
  EXPECT_EQ(roster.charGender[kEdited], 1);
  SelectCharacter(kLover);
  EditSelectScreen();  // the browser leaves on the tick of the choice
  ASSERT_EQ(scr.screen, id::kEditor);
  EXPECT_EQ(scr.screenAgenda, kPickToEdit);
  EXPECT_EQ(scr.screenPage, kPageRelations);
  EXPECT_EQ(menu.foc, 2);
  // The choice goes into the working copy, like any other edit. The agenda, page and focused box
  // are also restored, so the player returns to the slot that started the trip.
  EXPECT_EQ(roster.charLover[0], kLover);
  RelationsPage();
  EXPECT_EQ(menu.menuVariable[2], roster.charName[kLover][Shown()]);
}

}  // namespace

namespace {

// The first press only asks. Changing page forgets the question, so the caption is back to Control
// and two more presses are needed, one to ask and one to confirm.
TEST_F(EditorPagesTest, ControlAsksOnceAndTakesTheCharacterAtOnce) {
  gam.gamActive = 1;
  gam.gamChar = 3;
  roster.charLocation[kEdited] = 0;  // in the Afterlife: brought into the city
  Open(kPickToEdit);
  Page(kPageProfile);
  ASSERT_EQ(menu.no_boxes, 7);
  Step(ProfilePage, 7, 1);
  ProfilePage();
  EXPECT_EQ(menu.menuTitle[7], "Are You Sure?");
  Page(kPageAbilities);
  Page(kPageProfile);
  ProfilePage();
  EXPECT_EQ(menu.menuTitle[7], "Control");
  Step(ProfilePage, 7, 1, 2);
  ProfilePage();
  // Control changes hands on the second press, while the editor is still open, unlike the edits
  // that wait for the leave.
  EXPECT_EQ(gam.gamChar, kEdited);
  EXPECT_EQ(menu.menuTitle[7], "Controlling");
  EXPECT_EQ(menu.menuActive[7], 0);
  // No particular place is promised for a character brought back, only one within 1 to 40, and the
  // game's location must match it.
  const int here = static_cast<int>(roster.charLocation[kEdited]);
  EXPECT_GE(here, 1);
  EXPECT_LE(here, 40);
  EXPECT_EQ(gam.gamLocation, here);
  EXPECT_EQ(roster.charDead[kEdited], 0);
}

TEST_F(EditorPagesTest, SwitchingIdentityRefillsAnEmptyNameAndShowsTheOther) {
  Open(kPickToEdit);
  players.pCostume[1] = kCivilian;
  // Only the copy's name is emptied. The character's own row still has the old one, and switching
  // identity takes the name from there.
  roster.charName[0][kCivilian] = "";
  ctl.cClick = 1;
  pads.cMouseX = ctl.cMouseSX = 415;  // tab 6
  pads.cMouseY = ctl.cMouseSY = 20;
  scr.keytim = 0;
  EditScreen();
  EXPECT_EQ(Shown(), kSuper);
  EXPECT_EQ(roster.charName[0][kCivilian], roster.charName[kEdited][kCivilian]);
  EXPECT_EQ(scr.screenTab, kTabProfile);  // the tab and page stay
}

}  // namespace
