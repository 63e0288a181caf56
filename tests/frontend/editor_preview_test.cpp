// The character editor's preview persons: what each page has the figure do, the companion of the
// relationships page, the move previews on the black companion, and the drawing's scale.
#include "frontend/editor_preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "bodies/person_test_support.h"
#include "bodies/pose_library.h"
#include "combat/grapple/move_kit.h"
#include "control/control_state.h"
#include "platform/app_files.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"

namespace hallowmere_test {
namespace {

constexpr int kEdited = 5, kPartner = 7;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class EditorPreviewTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    platform::SetDataDir(SourceDir() + "/data");
    static const std::string frames = ReadText(SourceDir() + "/data/Frames.txt");
    ASSERT_TRUE(FramesLoaded(frames));
    menu = {};
    rosterPages = {};
    ctl = {};
    preview = {};
    moveRollDraw = nullptr;
    scr.screen = ScreenId::kEditor;
    gam.gamMode = 0;
    for (int c = 1; c <= 10; ++c) MakeCharacter(c, 300, 300);
    roster.charScale[kEdited][1][0] = 80;  // civilian height, percent
    roster.charScale[kEdited][2][0] = 120;
    editor.editChar = kEdited;
    CopyCharacter(kEdited, 0, 1);
    roster.charCostume[0] = 1;
    roster.charTransform[0] = 0;  // shown as it is worn: the civilian
    LoadEditorPersons();
    scr.gotim = 0;
  }
  void TearDown() override {
    moveRollDraw = nullptr;
    PersonTest::TearDown();
  }

  static void Tick(int ticks = 1) {
    for (int k = 0; k < ticks; ++k) {
      ManageEditorPersons(nullptr);
      ++scr.gotim;
    }
  }
  // A pick list opened from `page`, its entries in order, the focus on entry `foc`.
  static void OpenList(int page, std::vector<int> entries, int foc = 0) {
    rosterPages.listReturnPage = page;
    rosterPages.listReturnFoc = 1;
    rosterPages.libAlphabet = std::move(entries);
    scr.screenPage = -1;
    menu.foc = foc;
  }
  static double X(int n) { return players.pX[n]; }
  static double Y(int n) { return players.pY[n]; }
  static bool Black(int n) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const platform::Clip* s = players.pLimb[n][limb];
      if (s && s->GetColourTransform().redMultiplier != 0) return false;
    }
    return true;
  }
};

TEST_F(EditorPreviewTest, SetUpBuildsTheFigureAndAnOffScreenCompanion) {
  EXPECT_EQ(players.no_plays, 2);
  EXPECT_EQ(players.pChar[1], 0);
  EXPECT_EQ(players.pChar[2], kEdited);
  EXPECT_DOUBLE_EQ(X(1), 140);
  EXPECT_DOUBLE_EQ(Y(1), 390);
  EXPECT_LT(X(2), 0);
  EXPECT_LT(Y(2), 0);
  EXPECT_EQ(preview.oldCostume, players.pCostume[1]);
  for (int limb = 1; limb <= no_limbs; ++limb) EXPECT_NE(players.pLimb[1][limb], nullptr);
}

TEST_F(EditorPreviewTest, EachPageAsksItsOwnAct) {
  struct Case {
    int page, opener;
    std::vector<int> entries;
    int foc, state;
    bool victim;
  };
  const Case cases[] = {
      {21, 0, {}, 1, 0, false},         {3, 0, {}, 1, 0, false},
      {32, 0, {}, 1, 201, true},        {33, 0, {}, 1, 402, true},
      {34, 0, {}, 1, 403, true},        {-1, 30, {1001, 1003}, 1, 1003, false},
      {-1, 31, {1202}, 0, 1202, false}, {-1, 32, {210, 250}, 0, 210, true},
      {-1, 33, {410}, 0, 410, true},    {-1, 34, {411}, 0, 411, true},
      {-1, 25, {382}, 0, 382, true},    {-1, 32, {210}, 4, 0, true},
  };
  for (const Case& c : cases) {
    if (c.page == -1) {
      OpenList(c.opener, c.entries, c.foc);
    } else {
      scr.screenPage = c.page;
      menu.foc = c.foc;
    }
    const PreviewAct act = WantedPreviewAct();
    EXPECT_EQ(act.state, c.state) << "page " << c.page << " from " << c.opener;
    EXPECT_EQ(act.withVictim, c.victim) << "page " << c.page << " from " << c.opener;
  }
}

TEST_F(EditorPreviewTest, LimbPagesHoldPoseOneAndTheAbilitiesPageShowsTheStance) {
  roster.charStance[0][1] = 2;  // the second standing pose
  scr.screenPage = 3;
  Tick(12);
  EXPECT_EQ(players.pAnim[1], 0);
  EXPECT_EQ(players.pAnimFrame[1], 1);
  EXPECT_EQ(players.pTransition[1], 5);
  scr.screenPage = 22;
  Tick(12);
  EXPECT_EQ(players.pAnimFrame[1], 2);
  EXPECT_DOUBLE_EQ(Y(1), 385);
  EXPECT_EQ(players.pDir[1], 1);
  EXPECT_LT(X(2), 0);  // nobody beside it
}

TEST_F(EditorPreviewTest, TheFocusedPartnerStandsBesideTheFigureInTheIdentityShown) {
  roster.charPartner[0] = kPartner;
  roster.charLover[0] = 0;
  scr.screenPage = 26;
  menu.foc = 2;  // the empty lover slot
  Tick(3);
  EXPECT_LT(X(2), 0);
  menu.foc = 1;
  Tick();
  EXPECT_EQ(players.pChar[2], kPartner);
  EXPECT_EQ(players.pCostume[2], 1);
  EXPECT_DOUBLE_EQ(X(2), X(1) - 60);
  EXPECT_DOUBLE_EQ(Y(2), Y(1) - 10);
  EXPECT_EQ(players.pDir[2], 1);
  EXPECT_EQ(players.pAnim[2], 0);
  // Showing the super identity rebuilds the figure and redresses the partner.
  roster.charLimb[0][2][kHead] = 4;
  players.pCostume[1] = 2;
  Tick();
  EXPECT_EQ(preview.oldCostume, 2);
  EXPECT_EQ(players.pCostume[2], 2);
  EXPECT_EQ(players.pLimb[1][kHead]->ClassName(), limbCostume[kHead][4]);
}

TEST_F(EditorPreviewTest, TheMovesPageHoldsTheBlackCompanionInTheClinch) {
  scr.screenPage = 32;
  Tick(10);
  EXPECT_EQ(players.pAnim[1], kClinch);
  EXPECT_EQ(players.pGrappling[1], 2);
  EXPECT_EQ(players.pAnim[2], kMovedByOther);
  EXPECT_GT(X(2), X(1));  // brought in from off screen in front of it
  EXPECT_TRUE(Black(2));
  EXPECT_FALSE(Black(1));
}

TEST_F(EditorPreviewTest, AFocusedMovePlaysToItsEndBeforeTheNextUnlessTheUserPresses) {
  constexpr int kFirst = 211, kSecond = 250;
  OpenList(32, {kFirst, kSecond});
  Tick(4);
  ASSERT_EQ(players.pAnim[1], kFirst);
  menu.foc = 1;
  Tick();
  EXPECT_EQ(players.pAnim[1], kFirst);  // still running
  // It ends on its own and the next one starts, on the companion put back in front.
  int ticks = 0;
  while (players.pAnim[1] != kSecond && ticks < 400) {
    ASSERT_TRUE(players.pAnim[1] == kFirst || players.pAnim[1] <= 200) << players.pAnim[1];
    Tick();
    ++ticks;
  }
  EXPECT_EQ(players.pAnim[1], kSecond);
  EXPECT_DOUBLE_EQ(X(2), 190);
  // A press cuts a running move short.
  Tick(3);
  menu.foc = 0;
  ctl.cClick = 1;
  Tick();
  EXPECT_EQ(players.pAnim[1], kFirst);
}

TEST_F(EditorPreviewTest, StrikesPlayAloneAtTheLargeScaleAndMovesAtThePlainOne) {
  OpenList(30, {1003});
  Tick(3);
  EXPECT_EQ(players.pAnim[1], 1003);
  EXPECT_EQ(players.pGrappling[1], 0);
  EXPECT_LT(X(2), 0);
  EXPECT_DOUBLE_EQ(players.pScale[1], 80 * 1.75);
  OpenList(25, {382});
  Tick(3);
  EXPECT_DOUBLE_EQ(players.pScale[1], 80);
  EXPECT_TRUE(Black(2));
}

TEST_F(EditorPreviewTest, TheHeightChangesOnTheDrawingOfTheTickTheListOpens) {
  scr.screenPage = 22;
  Tick(5);
  const auto headHeight = [] { return Y(1) - players.pLimb[1][kHead]->y; };
  const double large = headHeight();
  OpenList(25, {}, 5);  // a moves list with the focus on no entry: the figure stands
  Tick();
  const double first = headHeight();
  Tick(5);
  EXPECT_NEAR(first, headHeight(), 1);
  EXPECT_NEAR(first * 1.75, large, 2);
}

// Every roll forced to succeed: a previewed hold would make the companion tap out and concede.
int EveryRollSucceeds(MoveRoll, int) { return 0; }

TEST_F(EditorPreviewTest, APreviewedHoldNeverEndsInATapOut) {
  moveRollDraw = EveryRollSucceeds;
  OpenList(32, {318});
  for (int k = 0; k < 300; ++k) {
    Tick();
    ASSERT_NE(std::abs(players.pStretched[2]), 2) << "tick " << k;
    ASSERT_EQ(players.pActive[2], 100) << "tick " << k;
  }
  EXPECT_EQ(moveRollDraw, &EveryRollSucceeds);  // the test's own hook is given back
  EXPECT_DOUBLE_EQ(players.pHealth[2], 10000);
}

}  // namespace
}  // namespace hallowmere_test
