/*
 * Roster rows are filled in by hand, then PopulateList splits one category into name-sorted pages
 * and the results are read from rosterPages, scr and menu. The pick lists work in two steps:
 * CreateAlphabet builds a sorted list for the box in focus and remembers that box, and
 * ApplyListSelection later writes the chosen entry to its slot. That order matters, because the
 * focus is reused for the entry in between. The last tests read tab colours back from the clips'
 * colour transforms.
 */
#include "ui/roster_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/move_lists.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/menu_boxes.h"

namespace {

class RosterPagesTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rosterPages = {};
    menu = {};
    // Everyone an independent in the city, named so that number order is name order.
    for (int c = 1; c <= no_chars; ++c) Place(c, "Name" + std::to_string(1000 + c), 0, 5);
  }

  static void Place(int c, const std::string& name, int team, int location) {
    roster.charName[c][1] = name;
    roster.charName[c][2] = "Super " + name;
    // Index 1 is the name shown while charTransform is 0, index 2 the one shown when it is 2.
    // Distinct texts let a test tell which was sorted on.
    roster.charTransform[c] = 0;
    roster.charTeam[c] = team;
    roster.charLocation[c] = location;
  }

  static std::vector<int> Page(int p) { return RosterPageEntries(p); }
};

// Location 0 gives category 5 whatever the team. Elsewhere team 1 gives 2, team 2 gives 3 and any
// other value, here 0, 7 and -1, gives 4.
TEST_F(RosterPagesTest, CategoryFollowsTheAfterlifeBeforeTheTeam) {
  struct Case {
    int location, team, category;
  };
  const Case cases[] = {{0, 1, 5}, {0, 2, 5}, {0, 0, 5},  {5, 1, 2},
                        {5, 2, 3}, {5, 0, 4}, {41, 7, 4}, {12, -1, 4}};
  for (const Case& k : cases) {
    Place(7, "X", k.team, k.location);
    EXPECT_EQ(CategoryViable(7), k.category) << k.location << "/" << k.team;
  }
  // Numbers outside 1..no_chars get category 4 as well.
  EXPECT_EQ(CategoryViable(0), 4);
  EXPECT_EQ(CategoryViable(no_chars + 1), 4);
}

TEST_F(RosterPagesTest, PagesHoldFifteenEach) {
  struct Case {
    int members, pages, last;
  };
  // Page counts round up: 16 members fill one page and put 1 on a second, 31 fill two and put 1 on
  // a third, and none gives no page at all.
  for (const Case& k :
       {Case{0, 0, 0}, Case{1, 1, 1}, Case{15, 1, 15}, Case{16, 2, 1}, Case{31, 3, 1}}) {
    for (int c = 1; c <= no_chars; ++c) roster.charTeam[c] = c <= k.members ? 1 : 0;
    // The second argument names a character to follow; 0 follows nobody.
    PopulateList(2, 0);
    EXPECT_EQ(rosterPages.no_pages, k.pages) << k.members;
    if (k.pages > 0) {
      EXPECT_EQ(rosterPages.pageEntries[k.pages], k.last) << k.members;
      for (int p = 1; p < k.pages; ++p) EXPECT_EQ(rosterPages.pageEntries[p], kPageSize);
    }
  }
  // Every independent is listed once, in name order.
  PopulateList(4, 0);
  std::vector<int> all;
  for (int p = 1; p <= rosterPages.no_pages; ++p)
    for (int c : Page(p)) all.push_back(c);
  // The last case left 31 characters on team 1, so the rest are the independents.
  ASSERT_EQ(all.size(), static_cast<size_t>(no_chars - 31));
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST_F(RosterPagesTest, FollowingACharacterOpensItsPageAndPosition) {
  // Heroes 23..62: character 40 is the 18th of them.
  for (int c = 23; c <= 62; ++c) roster.charTeam[c] = 1;
  scr.screenPage = 1;
  menu.foc = 1;
  // The 18th entry is 18 - 15 = 3rd on page 2. Pages and focus count from 1 but the returned
  // vector from 0, hence index 2 below.
  PopulateList(2, 40);
  EXPECT_EQ(scr.screenPage, 2);
  EXPECT_EQ(menu.foc, 3);
  EXPECT_EQ(Page(2)[2], 40);
  // A character of another category moves nothing.
  scr.screenPage = 1;
  menu.foc = 1;
  // Character 100 is still an independent, so it is not in category 2 and the page and focus stay
  // put.
  PopulateList(2, 100);
  EXPECT_EQ(scr.screenPage, 1);
  EXPECT_EQ(menu.foc, 1);
}

TEST_F(RosterPagesTest, NamesSortByCharacterCodesKeepingTiesInNumberOrder) {
  // Takes everyone out of category 2, so the seven placed below are its only members.
  for (int c = 1; c <= no_chars; ++c) roster.charTeam[c] = 0;
  Place(10, "abe", 1, 5);
  Place(11, "Zed", 1, 5);
  Place(12, "9 Lives", 1, 5);
  Place(13, "10 Tons", 1, 5);
  Place(14, "Twin", 1, 5);
  Place(15, "Twin", 1, 5);
  Place(16, "zz", 1, 5);
  roster.charTransform[16] = 2;  // shown by its super name, "Super zz"
  PopulateList(2, 0);
  ASSERT_EQ(rosterPages.no_pages, 1);
  // Codes put digits before capitals and capitals before small letters. "10 Tons" precedes "9
  // Lives" because '1' is below '9', "Super zz" lands among the S names, and the two "Twin" rows
  // stay 14, 15.
  EXPECT_EQ(Page(1), (std::vector<int>{13, 12, 16, 14, 15, 11, 10}));
}

TEST_F(RosterPagesTest, EmptyCategoryLeavesEarlierPagesForReadersToSkip) {
  roster.charTeam[3] = 1;
  // Fills page 1 first, so that the empty category after it has something to leave behind. Readers
  // must go by no_pages.
  PopulateList(2, 0);
  PopulateList(3, 0);
  EXPECT_EQ(rosterPages.no_pages, 0);
  EXPECT_TRUE(Page(1).empty());
}

// --- Pick lists
// -----------------------------------------------------------------------------------

class PickListTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rosterPages = {};
    menu = {};
  }
  // CreateAlphabet picks the list from the page and the focused box, so both are set before the
  // call, which may then move the focus.
  static void Open(int page, int box) {
    scr.screenPage = page;
    menu.foc = box;
    CreateAlphabet();
  }
};

TEST_F(PickListTest, ListIsSortedByNameAndHoldsEveryEntryOnce) {
  Open(32, 1);
  // no_options is the index of the last entry, not the count, so loops over neighbours stop one
  // short of it.
  ASSERT_EQ(menu.no_options + 1, kLearnableMoves);
  for (int i = 0; i < menu.no_options; ++i) EXPECT_LE(GetListName(i), GetListName(i + 1)) << i;
  std::vector<int> ids = rosterPages.libAlphabet;
  std::vector<int> source(libMove.begin(), libMove.end());
  // Both sides are sorted by id, so equality proves that no id is lost, added or repeated,
  // whatever the name order.
  std::sort(ids.begin(), ids.end());
  std::sort(source.begin(), source.end());
  EXPECT_EQ(ids, source);
  EXPECT_EQ(rosterPages.listReturnPage, 32);
  EXPECT_EQ(rosterPages.listReturnFoc, 1);
}

TEST_F(PickListTest, FocusJumpsToTheCurrentChoiceAndScrollsItToTheMiddle) {
  // Learn the order, then give the scratch copy entry 20 of it.
  Open(32, 1);
  const int twentieth = rosterPages.libAlphabet[20];
  const int tenth = rosterPages.libAlphabet[10];
  roster.charMove[0][1] = twentieth;
  Open(32, 1);
  EXPECT_EQ(menu.foc, 20);
  // Entry 10 needs no scrolling, while entry 20, ten rows further down, moves the list up by 240.
  EXPECT_DOUBLE_EQ(rosterPages.scrollY, -240);
  roster.charMove[0][1] = tenth;
  Open(32, 1);
  EXPECT_EQ(menu.foc, 10);
  EXPECT_DOUBLE_EQ(rosterPages.scrollY, 0);
  // A value the slot's list does not hold focuses the first entry.
  roster.charMove[0][1] = 99999;
  Open(32, 1);
  EXPECT_EQ(menu.foc, 0);
}

TEST_F(PickListTest, ChoosingWritesTheSlotOfTheBoxThatOpenedTheList) {
  Open(31, 2);
  ASSERT_GE(menu.no_options, 5);
  // The focus now means the chosen entry, so the slot has to come from listReturnPage and
  // listReturnFoc.
  menu.foc = 5;
  const int chosen = rosterPages.libAlphabet[5];
  ApplyListSelection(0);
  // Slots are offset from boxes by page: box 2 of page 31 writes slot 3, and box 7 of page 25
  // writes slot 10.
  EXPECT_EQ(roster.charCrush[0][3], chosen);
  EXPECT_EQ(rosterPages.listReturnPage, 31);
  EXPECT_EQ(rosterPages.listReturnFoc, 2);
  // The fighting page's boxes 6 and 7 edit move slots 9 and 10.
  Open(25, 7);
  menu.foc = 1;
  ApplyListSelection(0);
  EXPECT_EQ(roster.charMove[0][10], rosterPages.libAlphabet[1]);
}

TEST_F(PickListTest, EntriesOfEqualNameEachSelectTheirOwnId) {
  Open(32, 1);
  bool pair = false;
  for (int i = 0; i < menu.no_options; ++i) {
    // Equal names are neighbours in a sorted list, so comparing adjacent entries finds every such
    // pair.
    if (GetListName(i) != GetListName(i + 1)) continue;
    pair = true;
    EXPECT_NE(rosterPages.libAlphabet[i], rosterPages.libAlphabet[i + 1]);
    menu.foc = i + 1;
    ApplyListSelection(0);
    // The second of the pair must give its own id; a lookup by name could return the first one
    // instead.
    EXPECT_EQ(roster.charMove[0][1], rosterPages.libAlphabet[i + 1]);
  }
  if (!pair) GTEST_SKIP() << "the move catalogue holds no two moves of one name";
}

TEST_F(PickListTest, PageWithoutAListOpensNothing) {
  Open(21, 1);
  // As no_options is a last index, -1 means an empty list. Selecting from it must leave the slot
  // as it was.
  EXPECT_EQ(menu.no_options, -1);
  EXPECT_EQ(GetListName(0), "");
  roster.charMove[0][1] = 300;
  ApplyListSelection(0);
  EXPECT_EQ(roster.charMove[0][1], 300);
}

// --- Tabs ---------------------------------------------------------------------------------------

class TabTintTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rosterPages = {};
    platform::ClearStage();
    for (int t = 1; t <= 7; ++t)
      rosterPages.tabClip[t] = platform::Stage().AddChild(platform::CreateContainer());
  }
  void TearDown() override { platform::ClearStage(); }
  // Exact comparison works only while the tabs are set from these same constants. Any other tint
  // comes back as "other", which shows in the failure text.
  static std::string Tint(int t) {
    const platform::ColourTransform& c = rosterPages.tabClip[t]->GetColourTransform();
    if (c.redMultiplier == 1 && c.greenMultiplier == 0 && c.blueMultiplier == 0) return "red";
    if (c.redMultiplier == 0 && c.greenMultiplier == 1 && c.blueMultiplier == 0) return "green";
    if (c.redMultiplier == 1 && c.greenMultiplier == 1 && c.blueMultiplier == 1) return "white";
    if (c.redMultiplier == 1 && c.greenMultiplier == 0.95 && c.blueMultiplier == 0.1)
      return "yellow";
    return "other";
  }
  static std::vector<std::string> Tints(int n) {
    std::vector<std::string> all;
    for (int t = 1; t <= n; ++t) all.push_back(Tint(t));
    return all;
  }
};

// Tab 1 is red unless it is the current one, when yellow takes over.
TEST_F(TabTintTest, CastTabsMarkTheCurrentOne) {
  scr.screenTab = 3;
  UpdateCastTabs();
  EXPECT_EQ(Tints(5), (std::vector<std::string>{"red", "white", "yellow", "white", "white"}));
  scr.screenTab = 1;
  UpdateCastTabs();
  EXPECT_EQ(Tints(5), (std::vector<std::string>{"yellow", "white", "white", "white", "white"}));
}

TEST_F(TabTintTest, EditorTabsShowTheWornIdentityUnlessLeaving) {
  // Costume 2 lights tab 6 in yellow beside the current tab 2. Once tab 7 is current, tab 6 goes
  // back to white.
  players.pCostume[1] = 2;
  scr.screenTab = 2;
  UpdateEditorTabs();
  EXPECT_EQ(Tints(7), (std::vector<std::string>{"white", "yellow", "white", "white", "white",
                                                "yellow", "red"}));
  scr.screenTab = 7;
  UpdateEditorTabs();
  EXPECT_EQ(Tints(7), (std::vector<std::string>{"white", "white", "white", "white", "white",
                                                "white", "yellow"}));
  scr.screenTab = 5;
  scr.screenAgenda = 3;
  players.pCostume[1] = 1;
  UpdateEditorTabs();
  // With screenAgenda at 3 tab 7 is green here, where the first case had it red.
  EXPECT_EQ(Tints(7), (std::vector<std::string>{"white", "white", "white", "white", "yellow",
                                                "white", "green"}));
}

}  // namespace
