/*
 * Draws characters' heads into numbered slots on the stage and checks the art, frame, tint, place
 * and scale each one gets. The fixture first writes a look into the roster and the portrait is
 * built from it on loading, so a test that changes the look has to load again to see it. Slot 0 is
 * the photo, with a plate behind the head; other slots hold a head alone. All of them share one
 * stage, so child counts and indexes show whether a reload replaced a clip or left one behind. The
 * last part drives the roster browser, where each box uses the slot of its own number.
 */
#include "conversations/portraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bodies/person_test_support.h"
#include "characters/costume_rules.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"
#include "ui/screen_menus.h"

namespace {

namespace id = ScreenId;
using platform::Clip;

constexpr int kC = 7;
// Different heads for the two identities, so the class name alone, Head05 or Head12, tells which
// one was drawn.
constexpr int kCivilianHead = 5, kSuperHead = 12;
constexpr int kBob = 20;    // a hairstyle
constexpr int kCap = 3;     // a cap that leaves the hair showing
constexpr int kHelmet = 1;  // a headwear that hides the hair

class PortraitTest : public hallowmere_test::PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");  // the head art
    portraits = {};
    // Comes before the costume calls, because it gives every limb variant 1 and would overwrite
    // them.
    MakeCharacter(kC, 100, 400);
    SetCostumeVariant(kC, kCivilian, kSlotHead, kCivilianHead);
    SetCostumeVariant(kC, kSuper, kSlotHead, kSuperHead);
    SetCostumeTint(kC, kCivilian, kSlotHead, {0.8, 0.6, 0.5});
    SetCostumeTint(kC, kSuper, kSlotHead, {0.5, 0.5, 1});
    // Hair, beard and headwear are the same in both identities, so only the head and its tint
    // differ. Variant 0 means the piece is not worn.
    for (int coz : {kCivilian, kSuper}) {
      SetCostumeVariant(kC, coz, kSlotHairstyle, kBob);
      SetCostumeTint(kC, coz, kSlotHairstyle, {0.4, 0.3, 0.5});
      SetCostumeVariant(kC, coz, kSlotBeard, 0);
      SetCostumeVariant(kC, coz, kSlotHeadwear, 0);
      SetCostumeVariant(kC, coz, kSlotHeadwear2, 0);
    }
  }

  // Null both for an empty slot and for a head without such a part, so tests check it before
  // reading from it.
  static Clip* Piece(int slot, const char* name) {
    Clip* head = PortraitClip(slot);
    return head ? head->Child(name) : nullptr;
  }
  int LinesNaming(const std::string& word) const {
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](const auto& l) {
      return l.find(word) != std::string::npos;
    }));
  }
};

TEST_F(PortraitTest, TheHeadIsTheIdentitysFaceAtRestTintedAndDressed) {
  LoadPortrait(3, kC, 7, 100, 50, 1);  // an identity above 2 counts as 2
  Clip* head = PortraitClip(3);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->ClassName(), "Head12");
  EXPECT_EQ(head->Parent(), &platform::Stage());
  EXPECT_DOUBLE_EQ(head->x, 100);
  // 50 + 7 = 57 on the stage, while the slot itself remembers the 50 it was asked for.
  EXPECT_DOUBLE_EQ(head->y, 57) << "the neck sits 7 below the slot's point";
  EXPECT_DOUBLE_EQ(portraits.gPortraitX[3], 100);
  EXPECT_DOUBLE_EQ(portraits.gPortraitY[3], 50);
  EXPECT_EQ(head->CurrentFrame(), 2) << "the face";
  EXPECT_DOUBLE_EQ(head->GetColourTransform().blueMultiplier, 1);
  // The super tint of 0.5, 0.5, 1 reaches the whole head clip, including the parts inside it.
  EXPECT_DOUBLE_EQ(head->GetColourTransform().redMultiplier, 0.5);

  ASSERT_NE(Piece(3, "Eyebrows"), nullptr);
  EXPECT_EQ(Piece(3, "Eyebrows")->CurrentFrame(), 3) << "neutral";
  EXPECT_EQ(Piece(3, "Mouth")->CurrentFrame(), 5) << "shut";
  EXPECT_EQ(Piece(3, "Blood")->CurrentFrame(), 5);
  EXPECT_FALSE(Piece(3, "Blood")->visible);
  EXPECT_TRUE(Piece(3, "Mouth")->visible);

  Clip* hair = Piece(3, "Hair");
  ASSERT_NE(hair, nullptr);
  EXPECT_TRUE(hair->visible);
  EXPECT_EQ(hair->CurrentFrame(), kBob) << "the front of the hair: the face shows";
  // Inside the tinted head the hair shows its own colour.
  EXPECT_DOUBLE_EQ(hair->GetColourTransform().redMultiplier * 0.5, 0.4);
  // A part's tint is multiplied by its head's, so the hair holds its wanted colour divided by the
  // head's: red 0.4 / 0.5 = 0.8, blue 0.5 / 1 = 0.5.
  EXPECT_DOUBLE_EQ(hair->GetColourTransform().blueMultiplier * 1, 0.5);
  EXPECT_FALSE(Piece(3, "Hat")->visible);
  EXPECT_FALSE(Piece(3, "Beard")->visible);
  EXPECT_EQ(PortraitPlate(3), nullptr) << "only the photo has a plate";
}

TEST_F(PortraitTest, HeadwearIsWornAndAHidingOneHidesTheHair) {
  struct Case {
    int hat;
    bool hairShows;
  } cases[] = {{kCap, true}, {kHelmet, false}};
  for (const Case& c : cases) {
    SetCostumeVariant(kC, kCivilian, kSlotHeadwear, c.hat);
    // Loaded again for each hat, which also shows that a reload makes the hair visible or hidden
    // afresh.
    LoadPortrait(1, kC, kCivilian, 28, 35, 1);
    ASSERT_NE(Piece(1, "Hat"), nullptr);
    EXPECT_EQ(PortraitClip(1)->ClassName(), "Head05");
    EXPECT_TRUE(Piece(1, "Hat")->visible) << "hat " << c.hat;
    EXPECT_EQ(Piece(1, "Hat")->CurrentFrame(), c.hat);
    EXPECT_EQ(Piece(1, "Hair")->visible, c.hairShows) << "hat " << c.hat;
  }
}

TEST_F(PortraitTest, ThePhotoHasAPlateAndANegativeScaleMirrorsBoth) {
  struct Case {
    double scale;
    double plateScaleX;
  } cases[] = {{-3.5, -1}, {3.5, 1}};
  for (const Case& c : cases) {
    LoadPortrait(0, kC, kCivilian, 510, 116, c.scale);
    Clip* head = PortraitClip(0);
    Clip* plate = PortraitPlate(0);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(plate, nullptr);
    // The sign of the scale mirrors and its size enlarges: -3.5 gives the head -3.5 across and 3.5
    // down, while the plate takes the sign only, -1 across and 1 down.
    EXPECT_DOUBLE_EQ(head->scaleX, c.scale);
    EXPECT_DOUBLE_EQ(head->scaleY, 3.5) << "never upside down";
    EXPECT_DOUBLE_EQ(plate->scaleX, c.plateScaleX);
    EXPECT_DOUBLE_EQ(plate->scaleY, 1);
    EXPECT_DOUBLE_EQ(plate->x, 510);
    EXPECT_DOUBLE_EQ(plate->y, 116 - 34);
    // Children with a lower index are drawn first, so the plate has to come before the head.
    EXPECT_LT(platform::Stage().GetChildIndex(plate), platform::Stage().GetChildIndex(head))
        << "the plate backs the head";
  }
  EXPECT_EQ(platform::Stage().NumChildren(), 2) << "reloading the slot replaced head and plate";
}

TEST_F(PortraitTest, AMissingPlateArtLogsOnceAndDrawsNothing) {
  hallowmere_test::TempDir data("portrait-art");
  ASSERT_TRUE(data.ok());
  platform::SetDataDir(data.path().string());  // no art at all
  LoadPortrait(0, kC, kCivilian, 510, 116, -3.5);
  // A second load asks for the same missing art again; the count below shows that it is not logged
  // a second time.
  LoadPortrait(0, kC, kSuper, 510, 116, -3.5);
  ASSERT_NE(PortraitPlate(0), nullptr);
  EXPECT_EQ(PortraitPlate(0)->NumChildren(), 0);
  EXPECT_EQ(PortraitPlate(0)->TotalFrames(), 1) << "an empty clip";
  EXPECT_EQ(LinesNaming("PortraitBG"), 1);
  ASSERT_NE(PortraitClip(0), nullptr);
  EXPECT_EQ(PortraitClip(0)->ClassName(), "Head12");
  // Set back before the temporary folder goes out of scope, so the data path does not name a
  // folder that is gone.
  platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
}

TEST_F(PortraitTest, ReloadingASlotReplacesItsHeadInPlaceAndLeavesOthersAlone) {
  LoadPortrait(1, kC, kCivilian, 28, 35, 1);
  LoadPortrait(2, kC, kCivilian, 28, 85, 1);
  // Without something above the heads, a head put back at the top of the stage might keep its
  // index by chance.
  platform::Stage().AddChild(platform::CreateContainer());  // drawn above both
  const int place = platform::Stage().GetChildIndex(PortraitClip(1));
  LoadPortrait(1, kC, kSuper, 28, 35, 1);
  EXPECT_EQ(PortraitClip(1)->ClassName(), "Head12");
  EXPECT_EQ(platform::Stage().GetChildIndex(PortraitClip(1)), place);
  // The two heads and the extra container: the old head of slot 1 is gone.
  EXPECT_EQ(platform::Stage().NumChildren(), 3);
  EXPECT_EQ(PortraitClip(2)->ClassName(), "Head05");

  RemovePortrait(1);
  EXPECT_EQ(PortraitClip(1), nullptr);
  EXPECT_NE(PortraitClip(2), nullptr);
  LoadPortrait(0, kC, kCivilian, 510, 116, -3.5);
  RemovePortraits();
  EXPECT_EQ(PortraitClip(0), nullptr);
  EXPECT_EQ(PortraitPlate(0), nullptr);
  EXPECT_EQ(PortraitClip(2), nullptr);
  EXPECT_EQ(platform::Stage().NumChildren(), 1) << "only what others drew is left";
}

TEST_F(PortraitTest, ClipsTheStageDroppedAreNeverTouched) {
  LoadPortrait(0, kC, kCivilian, 510, 116, -3.5);
  LoadPortrait(1, kC, kCivilian, 28, 35, 1);
  // Empties the stage without going through the portrait calls, so the slots have to notice by
  // themselves that their clips are gone.
  platform::ClearStage();  // the scene end
  EXPECT_EQ(PortraitClip(1), nullptr);
  EXPECT_EQ(PortraitPlate(0), nullptr);
  // A new clip of the same class takes a place on the emptied stage. Removing the portraits must
  // not take it for one of theirs.
  Clip* other = platform::Stage().AddChild(platform::CreateClip("Head05"));
  RemovePortraits();
  EXPECT_EQ(platform::Stage().GetChildIndex(other), 0) << "a later clip is not the portrait";
  LoadPortrait(1, kC, kCivilian, 28, 35, 1);
  EXPECT_EQ(platform::Stage().NumChildren(), 2);
}

// Each row starts with a good head in slot 1, so the outcome shows whether a bad request left it
// alone or emptied it.
TEST_F(PortraitTest, BadRequestsAreLoggedAndLeaveNothingHalfDrawn) {
  LoadPortrait(1, kC, kCivilian, 28, 35, 1);
  struct Case {
    int slot, char_, coz;
    const char* logged;
    bool slotOneKept;  // an unknown slot touches no other; a bad look empties its slot
  } cases[] = {
      {-1, kC, 1, "no slot -1", true},
      {kPortraitSlots, kC, 1, "no slot 16", true},
      {1, no_chars + 1, 1, "no character 161", false},
      {1, -3, 1, "no character -3", false},
      {1, kC, -1, "in identity -1", false},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so the expected message is counted for this request alone.
    logLines.clear();
    LoadPortrait(c.slot, c.char_, c.coz, 10, 10, 1);
    EXPECT_EQ(LinesNaming(c.logged), 1) << c.logged;
    EXPECT_EQ(PortraitClip(1) != nullptr, c.slotOneKept) << c.logged;
    EXPECT_EQ(platform::Stage().NumChildren(), c.slotOneKept ? 1 : 0) << c.logged;
    // Fills slot 1 again for the next row, since a request with a bad character or identity has
    // just emptied it.
    LoadPortrait(1, kC, kCivilian, 28, 35, 1);
  }
  // Removing a slot that does not exist does nothing, and asking for its clip gives null.
  RemovePortrait(-1);
  RemovePortrait(99);
  EXPECT_EQ(PortraitClip(99), nullptr);

  // Written straight into the roster, as a damaged row would hold it. The slot still gets a clip,
  // an empty one, and the log names the head.
  roster.charLimb[kC][kCivilian][kSlotHead] = 999;  // a damaged roster row
  logLines.clear();
  LoadPortrait(1, kC, kCivilian, 28, 35, 1);
  ASSERT_NE(PortraitClip(1), nullptr);
  EXPECT_EQ(PortraitClip(1)->ClassName(), "EmptyClip");
  EXPECT_EQ(LinesNaming("head 999"), 1);
}

// The roster browser's boxes each get a head in the slot of the same number.
class BoxPortraitTest : public PortraitTest {
 protected:
  // Starts with empty menu and roster page state, then gives every character a name, place and
  // team, so the pages depend only on what the test sets.
  void SetUp() override {
    PortraitTest::SetUp();
    InstallTickHandler(nullptr);
    rosterScreens = {};
    rosterPages = {};
    menu = {};
    for (int c = 1; c <= no_chars; ++c) {
      // The base fixture has already made this character with a look of its own, and making it
      // again would reset that.
      if (c != kC) MakeCharacter(c, 100, 400);
      // Adding 1000 keeps all the names equally long, so their order as text is also their order
      // as numbers: Name1002 comes before Name1010.
      roster.charName[c][1] = "Name" + std::to_string(1000 + c);
      roster.charLocation[c] = 20;
      roster.charTeam[c] = 1;
      roster.charTransform[c] = c % 2;  // odd ones have powers
    }
    gam.gamMode = 0;
  }
  // The screen's tick handler and layer are taken down before the base fixture clears what they
  // stand on.
  void TearDown() override {
    InstallTickHandler(nullptr);
    CloseScreenLayer();
    PortraitTest::TearDown();
  }
};

TEST_F(BoxPortraitTest, EachBoxShowsItsCharactersHeadAndTurningThePageReplacesThem) {
  // Characters 1 to 17 stay on team 1, which fills one page of 15 and leaves 2 for the next.
  for (int c = 18; c <= no_chars; ++c) roster.charTeam[c] = 2;  // 17 heroes: pages of 15 and 2
  scr.screenAgenda = kPickToEdit;
  editor.focChar = 1;
  scr.screen = id::kEditSelect;
  Redirect();
  ASSERT_EQ(menu.no_boxes, 15);
  const std::vector<int> page = RosterPageEntries(1);
  for (int b = 1; b <= 15; ++b) {
    Clip* head = PortraitClip(b);
    ASSERT_NE(head, nullptr) << "box " << b;
    // The head sits 78 to the left of its box. Below, the slot is 2 under the box and the neck
    // drops another 7, as in any portrait.
    EXPECT_DOUBLE_EQ(head->x, menu.menuX[b] - 78) << "box " << b;
    EXPECT_DOUBLE_EQ(head->y, menu.menuY[b] + 2 + 7) << "box " << b;
    const int c = page[static_cast<size_t>(b - 1)];
    // MakeCharacter gives every limb variant 1, so both identities wear Head01: tell them by tint.
    SetCostumeTint(c, kCivilian, kSlotHead, {1, 1, 1});
    SetCostumeTint(c, kSuper, kSlotHead, {0.5, 0.5, 0.5});
  }
  // The heads were drawn before the tints changed, so they have to be drawn again to show them.
  UpdateBoxPortraits();
  for (int b = 1; b <= 15; ++b) {
    const int c = page[static_cast<size_t>(b - 1)];
    // Odd numbers were given powers, so character 3 shows the super tint 0.5 and character 4 the
    // civilian 1.
    EXPECT_DOUBLE_EQ(PortraitClip(b)->GetColourTransform().redMultiplier, c % 2 ? 0.5 : 1)
        << "character " << c << ": the super identity for one with powers";
  }
  EXPECT_EQ(PortraitClip(0), nullptr);

  scr.screenPage = 2;
  ChangeMenu();
  UpdateBoxPortraits();
  ASSERT_EQ(menu.no_boxes, 2);
  EXPECT_NE(PortraitClip(2), nullptr);
  // The second page has only two boxes, so the thirteen heads left from the first page must be
  // removed, not just left undrawn over.
  for (int b = 3; b <= 15; ++b) EXPECT_EQ(PortraitClip(b), nullptr) << "box " << b;
}

}  // namespace
