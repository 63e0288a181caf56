/*
 * Exercises the path from a stored costume to the limb sprites: tints, variant frames, hidden
 * hair, materials, scale, sprite replacement, visibility and weight training. The fixture gives
 * one character a civilian costume whose limb slots hold variant 1 and whose other slots hold 0,
 * with every tint at 1. Tests change single slots of that costume, call the function under test,
 * and read the result from its return value, the clips or the shared player and roster tables.
 */
#include "bodies/dressing.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/costume_rules.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "test_support.h"

namespace {

using platform::Clip;

// The person index and the character index differ, so code that mixes the two up reads a row the
// fixture never filled.
constexpr int kPerson = 1;
constexpr int kChar = 9;

class DressingTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    players = {};
    drawList = {};
    scr.screen = ScreenId::kGame;
    SetNeutralPose(poses, 1);
    players.pChar[kPerson] = kChar;
    players.pCostume[kPerson] = kCivilian;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      // A limb's number doubles as its own slot number, so slots 1 to no_limbs are the bare limbs.
      // The higher slots are pieces worn on them, and 0 there means nothing is worn.
      SetCostumeVariant(kChar, kCivilian, slot, slot <= no_limbs ? 1 : 0);
      SetCostumeTint(kChar, kCivilian, slot, {1, 1, 1});
    }
  }
  // A limb sprite holding the named sub-clips (the hair with its extension).
  Clip* Limb(int limb, std::initializer_list<const char*> subs) {
    auto clip = std::make_unique<Clip>("Limb");
    for (const char* name : subs) {
      auto sub = std::make_unique<Clip>();
      sub->name = name;
      // A variant is shown as the frame of the same number, so a sub-clip needs at least as many
      // frames as the highest variant a test picks for it.
      sub->SetTotalFrames(300);
      if (std::string(name) == "Hair") {
        auto ext = std::make_unique<Clip>();
        ext->name = "Extension";
        ext->SetTotalFrames(130);
        sub->AddChild(std::move(ext));
      }
      clip->AddChild(std::move(sub));
    }
    Clip* sprite = scene.AddChild(std::move(clip));
    // The scene owns the clip; pLimb holds only a raw pointer, valid while the clip stays in the
    // scene.
    players.pLimb[kPerson][static_cast<size_t>(limb)] = sprite;
    return sprite;
  }
  static platform::ColourTransform Ct(Clip* c) { return c->GetColourTransform(); }
  Clip scene;
};

TEST_F(DressingTest, SubClipTintIsDividedByTheParentLimbs) {
  Clip* shoulder = Limb(kRightShoulder, {"Sleeve"});
  SetCostumeTint(kChar, kCivilian, kRightShoulder, {0.5, 0.5, 0.5});
  SetCostumeTint(kChar, kCivilian, kSlotRightSleeve, {1, 0.1, 0.1});
  SetCostumeVariant(kChar, kCivilian, kSlotRightSleeve, 3);
  ApplyCostume(kPerson, kRightShoulder, kChar, kCivilian, 1);
  const auto sleeve = Ct(shoulder->Child("Sleeve"));
  // The display multiplies the parent's tint into the child's, so the stored sleeve tint is
  // divided by the shoulder's first: 1 / 0.5 = 2 for red and 0.1 / 0.5 = 0.2 for green.
  EXPECT_DOUBLE_EQ(sleeve.redMultiplier, 2);
  EXPECT_DOUBLE_EQ(sleeve.greenMultiplier, 0.2);
  EXPECT_DOUBLE_EQ(Ct(shoulder).redMultiplier, 0.5);
  // What the display shows: the sleeve's own tint.
  const auto shown = platform::Concat(Ct(shoulder), sleeve);
  EXPECT_DOUBLE_EQ(shown.redMultiplier, 1);
  EXPECT_DOUBLE_EQ(shown.greenMultiplier, 0.1);
  // The live colour set takes the costume's tints.
  EXPECT_DOUBLE_EQ(CostumeTint(kChar, kIdentityLive, kSlotRightSleeve).g, 0.1);
  EXPECT_EQ(shoulder->Child("Sleeve")->CurrentFrame(), 3);
  EXPECT_TRUE(shoulder->Child("Sleeve")->visible);
}

TEST_F(DressingTest, HairExtensionKeepsItsOwnTintAndShowsNoneWithoutOne) {
  Clip* head = Limb(kHead, {"Hair", "Hat"});
  SetCostumeTint(kChar, kCivilian, kHead, {0.5, 1, 1});
  SetCostumeTint(kChar, kCivilian, kSlotHairstyle, {0.25, 1, 1});
  SetCostumeTint(kChar, kCivilian, kSlotHairExtension, {0.3, 0.6, 0.9});
  SetCostumeVariant(kChar, kCivilian, kSlotHairstyle, 12);
  ApplyCostume(kPerson, kHead, kChar, kCivilian, 1);
  Clip* hair = head->Child("Hair");
  Clip* ext = hair->Child("Extension");
  // The hair's red is divided by the head's, 0.25 / 0.5 = 0.5, while the extension nested inside
  // the hair keeps its stored 0.3.
  EXPECT_DOUBLE_EQ(Ct(hair).redMultiplier, 0.5);
  EXPECT_DOUBLE_EQ(Ct(ext).redMultiplier, 0.3) << "undivided";
  // The extension slot still holds 0, and that selects the frame one past the last real extension.
  EXPECT_EQ(ext->CurrentFrame(), no_hair_extensions + 1);
  EXPECT_EQ(hair->CurrentFrame(), 12) << "the neutral pose shows the face";
  EXPECT_FALSE(head->Child("Hat")->visible) << "no headwear: hidden";

  SetCostumeVariant(kChar, kCivilian, kSlotHairExtension, 4);
  ApplyCostume(kPerson, kHead, kChar, kCivilian, 0);
  EXPECT_EQ(ext->CurrentFrame(), 4);
}

TEST_F(DressingTest, HatsThatHideTheHair) {
  Clip* head = Limb(kHead, {"Hair", "Hat", "HatB"});
  SetCostumeVariant(kChar, kCivilian, kSlotHairstyle, 12);
  struct Case {
    int hat, hatB;
    bool hairShows;
  };
  // Variant 12 hides the hair from either headwear slot, 57 in the first slot leaves it showing,
  // and the pair 3 and 97 hides it. The last case, with both slots at 0, also proves that hair
  // hidden by an earlier hat comes back.
  for (const Case& c : {Case{12, 0, false}, Case{0, 12, false}, Case{57, 0, true},
                        Case{3, 97, false}, Case{0, 0, true}}) {
    SetCostumeVariant(kChar, kCivilian, kSlotHeadwear, c.hat);
    SetCostumeVariant(kChar, kCivilian, kSlotHeadwear2, c.hatB);
    ApplyCostume(kPerson, kHead, kChar, kCivilian, 1);
    EXPECT_EQ(head->Child("Hair")->visible, c.hairShows) << c.hat << "/" << c.hatB;
  }
}

TEST_F(DressingTest, MaterialsOfLimbs) {
  struct Case {
    int limb;
    int slotA, variantA, slotB, variantB;
    int material;
  };
  // What is worn on a limb can outrank the limb itself: head 101 is metal alone but fire with
  // hairstyle 78. On the right hand, glove 4 turns hand 5 to fire, yet hand 4 stays a blade under
  // the same glove. A slotB of 0 means that only one slot is changed.
  const Case cases[] = {
      {kHead, kSlotHeadwear, 57, 0, 0, kMaterialFire},
      {kHead, kHead, 101, 0, 0, kMaterialMetal},
      {kHead, kHead, 101, kSlotHairstyle, 78, kMaterialFire},
      {kRightHand, kRightHand, 5, kSlotRightGlove, 4, kMaterialFire},
      {kRightHand, kRightHand, 5, kSlotRightGlove, 5, kMaterialBlade},
      {kRightHand, kRightHand, 4, kSlotRightGlove, 4, kMaterialBlade},
      {kLeftHand, kLeftHand, 1, kSlotRightGlove, 4, kMaterialNone},  // the other side's glove
      {kBody, kSlotBodyAccessoryB, 32, 0, 0, kMaterialMetal},
      {kLeftShin, kSlotLeftFootwear, 8, 0, 0, kMaterialFire},
      {kHips, kHips, 14, 0, 0, kMaterialMetal},
  };
  for (const Case& c : cases) {
    // Variants stay stored between cases, so the fixture is set up again to keep one case's pieces
    // out of the next.
    SetUp();
    SetCostumeVariant(kChar, kCivilian, c.slotA, c.variantA);
    if (c.slotB > 0) SetCostumeVariant(kChar, kCivilian, c.slotB, c.variantB);
    EXPECT_EQ(FindMaterial(kPerson, c.limb), c.material)
        << "limb " << c.limb << " " << c.variantA << "/" << c.variantB;
  }
}

// Every limb's fire at once is every limb's FindMaterial: the fiery pieces of every limb, one
// beaten by a blade on the same hand, and the other side's pieces.
TEST_F(DressingTest, FieryLimbsAreTheLimbsOfFireMaterial) {
  const std::vector<std::vector<std::pair<int, int>>> looks = {
      {},
      {{kSlotHeadwear2, 57},
       {kSlotBodyAccessoryA, 41},
       {kSlotHipPattern, 16},
       {kSlotLeftShorts, 17},
       {kSlotRightFootwear, 8},
       {kSlotLeftSleeve, 11},
       {kSlotRightWristband, 13},
       {kSlotLeftGlove, 4}},
      {{kSlotHairstyle, 78}, {kSlotRightGlove, 4}, {kRightHand, 6}, {kSlotLeftGlove, 4}},
  };
  for (const auto& look : looks) {
    SetUp();
    for (const auto& [slot, variant] : look) SetCostumeVariant(kChar, kCivilian, slot, variant);
    // Bit n of the mask stands for limb n, so bit 0 matches no limb and the loop starts at 1.
    const unsigned fiery = FieryLimbs(kPerson);
    for (int limb = 1; limb <= no_limbs; ++limb)
      EXPECT_EQ((fiery >> limb & 1u) != 0, FindMaterial(kPerson, limb) == kMaterialFire)
          << "limb " << limb << " of look " << look.size();
  }
  // The last look's costume is still stored here. Its right hand has the fiery glove 4 as well,
  // but hand variant 6 makes it a blade, which leaves the head and the left hand.
  EXPECT_EQ(FieryLimbs(kPerson), (1u << kHead) | (1u << kLeftHand)) << "the last look";
}

TEST_F(DressingTest, ScaleFollowsTheScreen) {
  Clip* head = Limb(kHead, {});
  Clip* thigh = Limb(kRightThigh, {});
  // Entry 0 of charScale is the percentage for the whole body; the entries at limb numbers are
  // width percentages for single limbs.
  roster.charScale[kChar][kCivilian][0] = 80;
  roster.charScale[kChar][kCivilian][kHead] = 110;
  roster.charScale[kChar][kCivilian][kRightThigh] = 90;
  struct Case {
    int screen;
    double scale;
  };
  for (const Case& c :
       {Case{ScreenId::kGame, 80}, Case{ScreenId::kEditSelect, 60}, Case{ScreenId::kEditor, 140},
        Case{ScreenId::kFramer, 100}, Case{ScreenId::kTitles, 80}}) {
    scr.screen = c.screen;
    ApplyScale(kPerson, kHead, kChar, kCivilian);
    ApplyScale(kPerson, kRightThigh, kChar, kCivilian);
    EXPECT_DOUBLE_EQ(players.pScale[kPerson], c.scale) << c.screen;
    // The limb's own percentage affects only the width. On the game screen the thigh is 0.9 * 80 /
    // 100 = 0.72 wide and 0.8 high.
    EXPECT_DOUBLE_EQ(thigh->scaleX, 0.9 * c.scale / 100);
    EXPECT_DOUBLE_EQ(thigh->scaleY, c.scale / 100);
    EXPECT_DOUBLE_EQ(head->scaleY, head->scaleX) << "a head scales by its width";
    EXPECT_DOUBLE_EQ(players.pLimbWidth[kPerson][kRightThigh], thigh->scaleX);
  }
}

TEST_F(DressingTest, ReplaceLimbTakesOverThePlaceAndTheDrawEntry) {
  Clip* before = Limb(kHead, {});
  // With a second child present, a replacement that was merely appended would end up at index 1
  // instead of 0.
  scene.AddChild(std::make_unique<Clip>());  // something above it
  LogEntity(before, 5000);
  // LogEntity leaves no_entities at the index of the entry it just wrote, which is the link
  // ReplaceLimb needs to hand the entry to the new sprite.
  players.pLimbID[kPerson][kHead] = drawList.no_entities;
  players.pLimbOldFrame[kPerson][kHead] = 2;
  players.pOldMouth[kPerson] = 3;
  ReplaceLimb(kPerson, kHead, 4, 0);
  Clip* after = players.pLimb[kPerson][kHead];
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->ClassName(), "Head04");
  EXPECT_EQ(scene.GetChildIndex(after), 0);
  EXPECT_EQ(scene.NumChildren(), 2);
  EXPECT_EQ(EntitySprite(players.pLimbID[kPerson][kHead]), after);
  // A new sprite starts without the old one's frames, so the remembered frame and mouth fall back
  // to -1. The 2 and 3 stored above make that reset visible.
  EXPECT_EQ(players.pLimbOldFrame[kPerson][kHead], -1);
  EXPECT_EQ(players.pOldMouth[kPerson], -1);
  // A stored variant outside the clip list draws nothing instead of reading past it.
  ReplaceLimb(kPerson, kHead, 500, 0);
  EXPECT_EQ(players.pLimb[kPerson][kHead]->ClassName(), "EmptyClip");
}

TEST_F(DressingTest, InvisibleWhenTinyOrEveryLimbGone) {
  EXPECT_EQ(Invisible(kPerson), 0);
  players.pScale[kPerson] = 25;
  EXPECT_EQ(Invisible(kPerson), 1);
  players.pScale[kPerson] = 100;
  // An alpha of 0.4 on every limb counts as gone, even though the scale is back at 100.
  for (int limb = 1; limb <= no_limbs; ++limb)
    players.pLimbAlpha[kPerson][static_cast<size_t>(limb)] = 0.4;
  EXPECT_EQ(Invisible(kPerson), 1);
  players.pFreezeFrame[kPerson] = 3;
  EXPECT_EQ(Invisible(kPerson), 0) << "frozen faded limbs still count";
  players.pFreezeFrame[kPerson] = 0;
  players.pLimbAlpha[kPerson][kHead] = 1;
  // The head is now the only limb with full alpha, but variant 0 gives it nothing to draw, so the
  // person counts as invisible again.
  SetCostumeVariant(kChar, kCivilian, kHead, 0);
  EXPECT_EQ(Invisible(kPerson), 1);
}

TEST_F(DressingTest, ChangeWeightTrainsArmsAndKeepsBothSidesEqual) {
  // A fixed seed keeps any random draws in the twenty calls the same from run to run.
  SeedRandom(3);
  auto& w = roster.charScale[kChar][kCivilian];
  for (int limb = 0; limb <= no_limbs; ++limb) w[static_cast<size_t>(limb)] = 100;
  w[kRightForearm] = 130;
  w[kLeftForearm] = 90;
  for (int i = 0; i < 20; ++i) ChangeWeight(kChar, 1, 2);
  for (int limb = kHips; limb <= kLeftShin; ++limb) EXPECT_EQ(w[static_cast<size_t>(limb)], 100);
  // Twenty calls leave the right forearm at 130 and bring the left one from 90 up to match it. The
  // legs, from the hips to the left shin, stay at 100.
  EXPECT_EQ(w[kRightForearm], 130);
  EXPECT_EQ(w[kLeftForearm], 130);
  EXPECT_EQ(w[kRightShoulder], 120) << "shoulders always train";
  EXPECT_EQ(w[kLeftHand], w[kRightHand]);
  EXPECT_EQ(GetTeamEyes(kChar), 2);
  roster.charTeam[kChar] = 2;
  EXPECT_EQ(GetTeamEyes(kChar), 1);
}

}  // namespace
