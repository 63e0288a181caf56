/*
 * These tests check the rules that decide how costume parts, skin, gender and proportions fit
 * together, using the global roster as both input and output. The base fixture blanks rows 0 to 2,
 * a test dresses row 1 (and row 2 for copies), calls one rule, then reads the roster or the
 * returned code. Many tests walk a table of cases on the same row, so a case must overwrite or
 * blank whatever the previous one left behind. A second fixture builds on the first and gives the
 * source row a look that can be told apart from the blank target.
 */
#include "characters/costume_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "characters/limb_replacement.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

using Slots = std::vector<std::pair<int, int>>;  // {slot, variant}

// The roster, the log sink and limbReplacement all outlive a single test, so this fixture sets a
// known state before each one and detaches its own hooks afterwards. Only rows 0, 1 and 2 are
// blanked; a test that needs another row has to prepare it itself.
class CostumeRulesTest : public hallowmere_test::GameTest {
 protected:
  // The rows are blanked before the sink goes in, so the error count covers only what happens
  // after set-up. A derived fixture has to call this first, because blanking would erase anything
  // it had put on.
  void SetUp() override {
    GameTest::SetUp();
    for (int c : {0, 1, 2}) Blank(c, 0);
    platform::SetLogSink([this](platform::LogLevel level, const std::string&) {
      if (level == platform::LogLevel::kError) ++errors;
    });
  }
  // The sink holds a pointer to this fixture, and the replacement hook may hold references to
  // locals of a finished test body. Both are dropped here so that a later log line or limb change
  // can't call into dead objects.
  void TearDown() override {
    platform::SetLogSink(nullptr);
    limbReplacement = {};
  }

  // Every slot of identities 1 and 2 empty with tint 1, every proportion 100.
  static void Blank(int c, int gender) {
    roster.charGender[static_cast<std::size_t>(c)] = gender;
    // The first element stays empty; the name and the alias follow it. The copy log test relies on
    // these exact texts.
    roster.charName[static_cast<std::size_t>(c)] = {"", "Name" + std::to_string(c),
                                                    "Alias" + std::to_string(c)};
    for (int id : {kCivilian, kSuper}) {
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        SetCostumeVariant(c, id, slot, 0);
        SetCostumeTint(c, id, slot, {1, 1, 1});
      }
      // Proportions are indexed from 0 up to and including no_limbs, while slots start at 1, so
      // this needs a loop of its own.
      for (int k = 0; k <= no_limbs; ++k) Scale(c, id, k) = 100;
    }
  }
  // Returns a reference, so the same helper both sets a proportion and reads it back.
  static double& Scale(int c, int id, int k) {
    return roster.charScale[static_cast<std::size_t>(c)][static_cast<std::size_t>(id)]
                           [static_cast<std::size_t>(k)];
  }
  // Changes only the listed slots and leaves tints alone. In a table loop, slots from an earlier
  // case stay on unless the next case lists them too or calls Blank.
  static void Wear(int c, int id, const Slots& slots) {
    for (auto [slot, variant] : slots) SetCostumeVariant(c, id, slot, variant);
  }

  int errors = 0;
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so products such as 0.9 x 1.3 can be
// compared with 1.17 without failing on rounding.
void ExpectTint(const ScratchColour& got, const ScratchColour& want, const std::string& what) {
  EXPECT_DOUBLE_EQ(got.r, want.r) << what;
  EXPECT_DOUBLE_EQ(got.g, want.g) << what;
  EXPECT_DOUBLE_EQ(got.b, want.b) << what;
}

// Each face is checked for its type and for the skin tone that goes with it. Types 0 and -1 both
// give a neutral tone of 1, so the tone alone can't tell them apart. Neighbouring faces can
// differ: 96 is type 0 while 97 is -1.
TEST_F(CostumeRulesTest, HeadTypesAndTheirSkinTones) {
  struct Case {
    int face;
    int type;
    ScratchColour skin;
  };
  const Case cases[] = {
      {1, 0, {1, 1, 1}},           {4, 1, {0.7, 0.7, 0.7}},
      {84, 1, {0.7, 0.7, 0.7}},    {29, 2, {0.5, 0.45, 0.3}},
      {124, 2, {0.5, 0.45, 0.3}},  {12, 3, {0.8, 0.85, 0.85}},
      {119, 3, {0.8, 0.85, 0.85}}, {87, 4, {0.55, 0.5, 0.45}},
      {82, 5, {1, 1.3, 1.8}},      {106, 6, {0.75, 0.75, 0.75}},
      {111, 7, {0.55, 0.5, 0.45}}, {117, 8, {0.75, 1.2, 0.75}},
      {96, 0, {1, 1, 1}},          {97, -1, {1, 1, 1}},
      {105, -1, {1, 1, 1}},        {112, 0, {1, 1, 1}},
      {114, 0, {1, 1, 1}},         {116, -1, {1, 1, 1}},
      {118, 0, {1, 1, 1}},         {0, 0, {1, 1, 1}},
      {400, 0, {1, 1, 1}},
  };
  for (const Case& k : cases) {
    SetCostumeVariant(1, kSuper, kSlotHead, k.face);
    EXPECT_EQ(HeadType(1, kSuper), k.type) << "face " << k.face;
    // GetConsistentSkinTone hands back its result in the global scratch. The value 9 is no
    // expected tone, so a call that wrote nothing would fail even where the right answer is {1, 1,
    // 1}.
    scratch = {9, 9, 9};
    GetConsistentSkinTone(1, kSuper);
    ExpectTint(scratch, k.skin, "face " + std::to_string(k.face));
  }
  // Written straight into the roster to plant the absent marker. An absent face reads as type 0,
  // just like face 0.
  roster.charLimb[1][kSuper][kSlotHead] = kAbsent;
  EXPECT_EQ(HeadType(1, kSuper), 0);
}

// The result is 1 for bare skin and 0 otherwise. The same variant number means different things
// per limb: variant 3 is bare on limb 4 but not on limb 7. Variant 0 isn't uniform either, as limb
// 1 counts as bare with it and limb 10 does not.
TEST_F(CostumeRulesTest, BareSkinVariants) {
  struct Case {
    int limb;
    int variant;
    int flesh;
  };
  const Case cases[] = {
      {1, 0, 1},  {1, 1, 1},   {1, 2, 0},  {2, 6, 1},  {2, 7, 0},  {2, 15, 1}, {3, 50, 1},
      {4, 3, 1},  {4, 4, 0},   {6, 18, 1}, {5, 2, 1},  {7, 3, 0},  {7, 23, 1}, {8, 3, 1},
      {11, 4, 0}, {11, 17, 1}, {9, 2, 1},  {12, 9, 1}, {12, 3, 0}, {10, 0, 0}, {10, 1, 1},
      {13, 4, 1}, {13, 8, 1},  {13, 2, 0}, {14, 0, 0}, {27, 1, 0},
  };
  for (const Case& k : cases) {
    SetCostumeVariant(1, kCivilian, k.limb, k.variant);
    EXPECT_EQ(FindFlesh(1, kCivilian, k.limb), k.flesh)
        << "limb " << k.limb << " variant " << k.variant;
  }
}

TEST_F(CostumeRulesTest, SkinMatchesTheFaceOnBareLimbsOnly) {
  // Face 82 has skin tone {1, 1.3, 1.8}, and its own tint is 1, so bare limbs should take that
  // tone unchanged. The suit starts at 0.3 to show that covered parts keep their colour.
  Wear(1, kCivilian, {{kSlotHead, 82}, {kSlotBody, 8}, {kSlotRightHand, 1}, {kSlotHeadwear, 26}});
  SetCostumeTint(1, kCivilian, kSlotHead, {1, 1, 1});
  SetCostumeTint(1, kCivilian, kSlotBody, {0.3, 0.3, 0.3});
  ConsistentSkin(1, kCivilian);
  ExpectTint(CostumeTint(1, kCivilian, kSlotRightHand), {1, 1.3, 1.8}, "bare hand");
  ExpectTint(CostumeTint(1, kCivilian, kSlotHips), {1, 1.3, 1.8}, "missing hips");
  ExpectTint(CostumeTint(1, kCivilian, kSlotBody), {0.3, 0.3, 0.3}, "suit");
  ExpectTint(CostumeTint(1, kCivilian, kSlotLeftHand), {1, 1, 1}, "missing hand is no skin");
  ExpectTint(CostumeTint(1, kCivilian, kSlotHead), {1, 1, 1}, "face");
  // Headwear 26 takes nine tenths of the skin tone: 0.9 x 1, 0.9 x 1.3 and 0.9 x 1.8.
  ExpectTint(CostumeTint(1, kCivilian, kSlotHeadwear), {0.9, 1.17, 1.62}, "skin headwear");

  // A face tint multiplies in channel by channel; a masked face changes nothing.
  SetCostumeVariant(1, kCivilian, kSlotHead, 4);
  // Face 4 has tone 0.7 in every channel, so the hand becomes 0.7 x 1.2 = 0.84, 0.7 x 1 = 0.7 and
  // 0.7 x 0.5 = 0.35.
  SetCostumeTint(1, kCivilian, kSlotHead, {1.2, 1, 0.5});
  ConsistentSkin(1, kCivilian);
  ExpectTint(CostumeTint(1, kCivilian, kSlotRightHand), {0.84, 0.7, 0.35}, "head type 1");
  SetCostumeVariant(1, kCivilian, kSlotHead, 100);
  // The hand gets a tint that no earlier step produced, so any write under the masked face would
  // show.
  SetCostumeTint(1, kCivilian, kSlotRightHand, {0.2, 0.2, 0.2});
  ConsistentSkin(1, kCivilian);
  ExpectTint(CostumeTint(1, kCivilian, kSlotRightHand), {0.2, 0.2, 0.2}, "masked face");
}

TEST_F(CostumeRulesTest, AnAbsentFaceTintLeavesNoNaNOnTheSkin) {
  Wear(1, kCivilian, {{kSlotHead, 1}, {kSlotRightHand, 1}});
  // Only red is absent. Face 1 has tone 1 and the other channels are 1 as well, so a hand at
  // exactly {1, 1, 1} shows that the absent marker never entered the product.
  roster.charR[1][kCivilian][kSlotHead] = kAbsent;
  ConsistentSkin(1, kCivilian);
  ExpectTint(CostumeTint(1, kCivilian, kSlotRightHand), {1, 1, 1}, "hand");
}

// The result is a drawing number from 1 to 4, chosen from shin, footwear and face together.
// Footwear 3 and shins such as 17 give 1 even with face 106, which otherwise gives 4. With shin 1
// and face 1, footwear 0 gives 2 and footwear 1 gives 3.
TEST_F(CostumeRulesTest, FootDrawingUnderTheFootwear) {
  struct Case {
    int foot;
    int shin;
    int footwear;
    int face;
    int drawing;
  };
  const Case cases[] = {
      {5, 1, 0, 1, 2},   {5, 1, 26, 1, 2},  {7, 1, 9, 1, 2},    {5, 1, 1, 1, 3},
      {7, 3, 2, 1, 3},   {5, 1, 3, 1, 1},   {5, 22, 0, 1, 4},   {7, 23, 1, 1, 4},
      {5, 1, 0, 106, 4}, {5, 1, 1, 114, 4}, {5, 1, 0, 115, 2},  {5, 1, 3, 106, 1},
      {5, 2, 0, 1, 1},   {5, 15, 1, 1, 1},  {7, 17, 0, 106, 1}, {5, 21, 2, 1, 1},
  };
  for (const Case& k : cases) {
    // FootFlesh is given the shin slot and finds the footwear of the same side itself, so the case
    // has to dress that side: 5 is right, 7 is left.
    const int footwear = k.foot == 5 ? kSlotRightFootwear : kSlotLeftFootwear;
    Wear(1, kSuper, {{k.foot, k.shin}, {footwear, k.footwear}, {kSlotHead, k.face}});
    EXPECT_EQ(FootFlesh(1, kSuper, k.foot), k.drawing)
        << "shin " << k.shin << " footwear " << k.footwear << " face " << k.face;
  }
  // A slot that is no shin falls back to drawing 1 and logs one error. The exact count also shows
  // that none of the table cases logged any.
  EXPECT_EQ(FootFlesh(1, kSuper, 4), 1);  // not a shin
  EXPECT_EQ(errors, 1);
}

// The answer depends on identity as well as gender: face 97 is refused to a man in identity 1 but
// allowed in identity 2. Variant 0 isn't neutral either, since hairstyle 0 suits a man and not a
// woman.
TEST_F(CostumeRulesTest, GenderCompatibleFacesAndHairstyles) {
  struct Case {
    int gender;
    int coz;
    int slot;
    int variant;
    int ok;
  };
  const Case cases[] = {
      // Women's faces, faces for both, and faces no civilian wears.
      {0, 1, 3, 21, 0},
      {1, 1, 3, 21, 1},
      {0, 1, 3, 1, 1},
      {1, 1, 3, 1, 0},
      {1, 1, 3, 95, 1},
      {0, 2, 3, 95, 0},
      {0, 1, 3, 15, 1},
      {1, 1, 3, 15, 1},
      {1, 1, 3, 82, 1},
      {0, 2, 3, 97, 1},
      {1, 2, 3, 104, 1},
      {0, 1, 3, 97, 0},
      {1, 1, 3, 116, 0},
      {0, 1, 3, 106, 0},
      {1, 2, 3, 110, 1},
      {0, 1, 3, 117, 0},
      {0, 2, 3, 117, 1},
      {1, 2, 3, 117, 0},
      {1, 2, 3, 99, 0},
      {0, 2, 3, 99, 1},
      {0, 1, 3, 41, 0},
      {1, 1, 3, 0, 0},
      // Women's hairstyles; 78 never in the civilian look.
      {0, 1, 14, 47, 0},
      {1, 1, 14, 47, 1},
      {1, 1, 14, 77, 1},
      {1, 1, 14, 0, 0},
      {0, 1, 14, 0, 1},
      {0, 1, 14, 50, 1},
      {1, 1, 14, 65, 0},
      {0, 1, 14, 78, 0},
      {0, 2, 14, 78, 1},
      {1, 2, 14, 78, 0},
      // Any other slot suits anyone.
      {0, 1, 27, 24, 1},
      {1, 1, 2, 1, 1},
  };
  for (const Case& k : cases) {
    roster.charGender[1] = k.gender;
    SetCostumeVariant(1, k.coz, k.slot, k.variant);
    EXPECT_EQ(GenderCompatible(1, k.coz, k.slot), k.ok)
        << "gender " << k.gender << " identity " << k.coz << " slot " << k.slot << " variant "
        << k.variant;
  }
}

// Body and shirt convert as a pair. Body 1 with shirt 13 becomes 6 with 22 for a woman, but shirt
// 40 has no counterpart, so body 1 stays too. Certain accessories also hold the torso in a man's
// form: with accessory A 18, a woman's body 6 under shirt 13 even goes back to body 1. Only slots
// listed in "after" are checked.
TEST_F(CostumeRulesTest, ConformToGenderConvertsEachValueOnce) {
  struct Case {
    const char* what;
    int gender;
    Slots before;
    Slots after;
  };
  const Case cases[] = {
      {"woman: bare body gets a top",
       1,
       {{2, 3}, {27, 0}, {8, 2}, {11, 2}},
       {{2, 6}, {27, 15}, {8, 1}, {11, 1}}},
      {"woman: shirt over body 1", 1, {{2, 1}, {27, 13}}, {{2, 6}, {27, 22}}},
      {"woman: super shirts", 1, {{2, 1}, {27, 36}}, {{2, 6}, {27, 24}}},
      {"woman: alternate shirt", 1, {{2, 1}, {27, 10}}, {{2, 6}, {27, 25}}},
      {"woman: suits", 1, {{2, 8}, {27, 0}}, {{2, 10}, {27, 0}}},
      {"woman: alternate suit", 1, {{2, 9}}, {{2, 11}}},
      {"woman: shirt with no woman's form", 1, {{2, 1}, {27, 40}}, {{2, 1}, {27, 40}}},
      {"woman: accessory A 18 keeps torso",
       1,
       {{20, 18}, {2, 1}, {27, 13}},
       {{20, 18}, {2, 1}, {27, 13}}},
      {"woman: body 6 under a man's shirt", 1, {{20, 18}, {2, 6}, {27, 13}}, {{2, 1}, {27, 13}}},
      {"woman: accessory B 10 keeps torso", 1, {{21, 10}, {2, 4}, {27, 0}}, {{2, 4}, {27, 0}}},
      {"woman: shorts", 1, {{24, 3}, {25, 9}}, {{24, 5}, {25, 8}}},
      {"woman: men's legs stay", 1, {{4, 2}, {5, 2}, {22, 2}}, {{4, 2}, {5, 2}, {22, 2}}},
      {"man: woman's torso",
       0,
       {{2, 6}, {27, 22}, {8, 1}, {11, 1}},
       {{2, 1}, {27, 13}, {8, 2}, {11, 2}}},
      {"man: suits", 0, {{2, 10}}, {{2, 8}}},
      {"man: alternate suit", 0, {{2, 11}}, {{2, 9}}},
      {"man: super shirt", 0, {{2, 1}, {27, 36}}, {{2, 1}, {27, 9}}},
      {"man: alternate shirt stays", 0, {{27, 10}}, {{27, 10}}},
      {"man: accessories", 0, {{20, 28}, {21, 28}}, {{20, 27}, {21, 27}}},
      {"man: legs",
       0,
       {{24, 5}, {25, 8}, {4, 3}, {6, 2}, {5, 2}, {7, 3}, {22, 2}, {23, 1}},
       {{24, 3}, {25, 9}, {4, 1}, {6, 1}, {5, 1}, {7, 3}, {22, 3}, {23, 1}}},
      {"man: shirts 17 and 25", 0, {{27, 17}}, {{27, 10}}},
      {"man: shirt 15", 0, {{27, 15}}, {{27, 11}}},
  };
  for (const Case& k : cases) {
    // Clears the last case's clothes and sets the gender that ConformToGender reads from the
    // roster.
    Blank(1, k.gender);
    Wear(1, kSuper, k.before);
    ConformToGender(1, kSuper);
    for (auto [slot, variant] : k.after) {
      EXPECT_EQ(CostumeVariant(1, kSuper, slot), variant) << k.what << ", slot " << slot;
    }
    // Only the super identity was conformed, so the civilian body must still be the 0 that Blank
    // gave it.
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotBody), 0) << k.what << ": other identity";
  }
}

// Each of the shirts 22 to 28 needs a man's form that leads back to it alone. Shirt 22, for
// instance, becomes 13 with body 1, then 22 with body 6 again. If two of them shared a man's form,
// one would come back as the other.
TEST_F(CostumeRulesTest, AWomansTorsoSurvivesARoundTripThroughAMans) {
  for (int shirt = 22; shirt <= 28; ++shirt) {
    Blank(1, 1);
    Wear(1, kCivilian, {{kSlotBody, 6}, {kSlotShirt, shirt}});
    roster.charGender[1] = 0;
    ConformToGender(1, kCivilian);
    roster.charGender[1] = 1;
    ConformToGender(1, kCivilian);
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotBody), 6) << "shirt " << shirt;
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotShirt), shirt);
  }
}

// The result is 0 or 2. In these cases an accessory outranks the shirt, and accessory B outranks
// A: shirt 3 gives 2, adding A 23 makes it 0, and B 19 over A 23 gives 2. Accessories such as 1
// leave the shirt's answer alone.
TEST_F(CostumeRulesTest, Bagginess) {
  struct Case {
    int shirt;
    int accessoryA;
    int accessoryB;
    int baggy;
  };
  const Case cases[] = {
      {0, 0, 0, 0},   {3, 0, 0, 2},  {42, 0, 0, 2}, {5, 0, 0, 0},   {3, 0, 23, 0},
      {0, 23, 19, 2}, {3, 23, 0, 0}, {0, 54, 0, 2}, {0, 20, 23, 0}, {39, 1, 1, 2},
  };
  for (const Case& k : cases) {
    Wear(1, kCivilian, {{kSlotShirt, k.shirt}, {20, k.accessoryA}, {21, k.accessoryB}});
    EXPECT_EQ(FindBagginess(1, kCivilian), k.baggy)
        << "shirt " << k.shirt << " accessories " << k.accessoryA << ", " << k.accessoryB;
  }
}

// Source 1 and target 2, both men; the source's look is distinct in every slot.
class CostumeCopyTest : public CostumeRulesTest {
 protected:
  // Row 2 stays blank with variant 0 and tint 1, so the source's 7 and its tints reveal which
  // slots a copy took.
  void SetUp() override {
    CostumeRulesTest::SetUp();
    for (int id : {kCivilian, kSuper}) {
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        SetCostumeVariant(1, id, slot, 7);  // a variant no man's conversion touches
        SetCostumeTint(1, id, slot, {0.5, 0.6, 0.7});
      }
    }
    // Both identities share one face, so the rules that compare the civilian head with the super
    // head don't fire unless a case changes one of them.
    SetCostumeVariant(1, kCivilian, kSlotHead, 5);
    SetCostumeVariant(1, kSuper, kSlotHead, 5);
  }
};

TEST_F(CostumeCopyTest, WhichFaceAndHairSlotsACostumeCopyTakes) {
  struct Case {
    const char* what;
    int sourceCoz;
    int targetCoz;
    int appearance;
    Slots source;  // the source's civilian and super changes to the common look
    Slots sourceSuper;
    bool face;
    bool hair;
  };
  const Case cases[] = {
      {"plain copy", kCivilian, kCivilian, 0, {}, {}, false, false},
      {"super to super", kSuper, kSuper, 0, {}, {}, false, false},
      {"face 116 brings the head", kCivilian, kCivilian, 0, {{3, 116}}, {}, true, true},
      {"super face 116", kSuper, kSuper, 0, {}, {{3, 116}}, true, true},
      {"whole look", kCivilian, kSuper, 1, {}, {}, true, true},
      {"super mask over a bare face", kSuper, kSuper, 0, {}, {{3, 100}}, true, false},
      {"same mask in both", kSuper, kSuper, 0, {{3, 100}}, {{3, 100}}, false, false},
      {"mask, but civilian to civilian", kCivilian, kCivilian, 0, {}, {{3, 100}}, false, false},
      {"super drops the hair", kSuper, kSuper, 0, {}, {{14, 0}}, false, true},
      {"bald in both", kSuper, kSuper, 0, {{14, 0}}, {{14, 0}}, false, false},
      {"hair rule only super to super", kCivilian, kSuper, 0, {}, {{14, 0}}, false, false},
  };
  for (const Case& k : cases) {
    // Both rows are rebuilt for every case, since the previous one changed the source's look and
    // copied onto the target.
    SetUp();
    Wear(1, kCivilian, k.source);
    Wear(1, kSuper, k.sourceSuper);
    CopyCostume(1, k.sourceCoz, 2, k.targetCoz, k.appearance);
    // A slot counts as copied only if variant and red tint both match. The tint is needed for a
    // bald source: its hairstyle 0 equals the blank target's, but red is 0.5 on the source and 1
    // on an untouched target.
    auto copied = [&](int slot) {
      return CostumeVariant(2, k.targetCoz, slot) == CostumeVariant(1, k.sourceCoz, slot) &&
             roster.charR[2][static_cast<std::size_t>(k.targetCoz)][static_cast<std::size_t>(
                 slot)] == roster.charR[1][static_cast<std::size_t>(k.sourceCoz)]
                                       [static_cast<std::size_t>(slot)];
    };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      bool expected = true;
      // The beard travels with the face, and the hair extension with the hairstyle, so each pair
      // shares one expectation.
      if (slot == kSlotHead || slot == kSlotBeard) expected = k.face;
      if (slot == kSlotHairstyle || slot == kSlotHairExtension) expected = k.hair;
      EXPECT_EQ(copied(slot), expected) << k.what << ", slot " << slot;
    }
  }
}

// Each channel is judged by itself against the source's civilian tint. A red gap of 0.3 in either
// direction passes (1.2 to 1.5, 1.2 to 0.9), while a gap of 0.2 leaves the target at 1. Blue can
// therefore pass in a case where red and green don't.
TEST_F(CostumeCopyTest, SuperFaceTintsPassOnlyWhenTheyClearlyDiffer) {
  struct Case {
    double civilianRed;
    double superRed;
    double targetRed;
  };
  const Case cases[] = {{1.2, 1.5, 1.5}, {1.2, 1.4, 1}, {1.2, 1.2, 1}, {1.2, 0.9, 0.9}};
  for (const Case& k : cases) {
    // Green is the same in both identities; blue differs by 0.3.
    SetCostumeTint(1, kCivilian, kSlotHead, {k.civilianRed, 0.5, 0.5});
    SetCostumeTint(1, kSuper, kSlotHead, {k.superRed, 0.5, 0.2});
    // Resets the target, which may still carry the tint copied in the previous case.
    SetCostumeTint(2, kSuper, kSlotHead, {1, 1, 1});
    CopyCostume(1, kSuper, 2, kSuper, 0);
    ExpectTint(CostumeTint(2, kSuper, kSlotHead), {k.targetRed, 1, 0.2},
               "super red " + std::to_string(k.superRed));
  }
}

TEST_F(CostumeCopyTest, CopiesConvertToTheTargetsGenderOnlyFromARealRowOfCostumeOnly) {
  struct Case {
    int source;
    int appearance;
    int body;
  };
  // A woman takes a man's body 1: converted to 6 unless the source is row 0 or it is a full copy.
  const Case cases[] = {{1, 0, 6}, {0, 0, 1}, {1, 1, 1}};
  for (const Case& k : cases) {
    Blank(2, 1);
    if (k.source == 0) Blank(0, 0);
    // Shirt 0 replaces the fixture's shirt 7, because a shirt without a woman's form can keep body
    // 1 in place and hide whether the conversion ran.
    Wear(k.source, kCivilian, {{kSlotBody, 1}, {kSlotShirt, 0}});
    CopyCostume(k.source, kCivilian, 2, kCivilian, k.appearance);
    EXPECT_EQ(CostumeVariant(2, kCivilian, kSlotBody), k.body)
        << "source " << k.source << " appearance " << k.appearance;
  }
}

TEST_F(CostumeCopyTest, CopyCostumeLogsWhoseCostumeGoesWhere) {
  std::vector<std::string> lines;
  // Replaces the fixture's sink, so errors are no longer counted here but would appear as extra
  // lines and break the count of two.
  platform::SetLogSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  CopyCostume(1, kSuper, 2, kSuper, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Copying Name1 (Alias1)'s #2 costume to Name2 (Alias2)");
  // The second line shows that a super to super costume copy also passes on the proportions.
  EXPECT_EQ(lines[1], "Copying Name1 (Alias1)'s scale to Name2 (Alias2)");
}

// Without a perfect copy, a super proportion is the target's civilian value times the source's
// super to civilian ratio: 90 x 110 / 100 = 99, and 90 x 105 / 100 = 94.5, rounded to 95. A zero
// or absent source civilian value leaves no usable ratio, so the target keeps its 100. A zero
// target civilian is a valid input and yields 0.
TEST_F(CostumeRulesTest, CopyScaleDerivesSuperProportionsFromTheSourcesBuild) {
  struct Case {
    const char* what;
    int sourceCoz;
    int targetCoz;
    int perfect;
    double sourceCivilian;
    double sourceSuper;
    double targetCivilian;
    double targetSuperBefore;
    double expected;  // the target's value in targetCoz afterwards
  };
  const Case cases[] = {
      {"ratio", kSuper, kSuper, 0, 100, 110, 90, 100, 99},
      {"halves round up", kSuper, kSuper, 0, 100, 105, 90, 100, 95},
      {"perfect copy", kSuper, kSuper, 1, 100, 110, 90, 100, 110},
      {"perfect copy across identities", kCivilian, kSuper, 1, 80, 110, 90, 100, 80},
      {"civilian to civilian", kCivilian, kCivilian, 0, 80, 110, 90, 100, 90},
      {"zero source civilian keeps target", kSuper, kSuper, 0, 0, 110, 90, 100, 100},
      {"zero over zero keeps target", kSuper, kSuper, 0, 0, 0, 90, 100, 100},
      {"absent source civilian keeps target", kSuper, kSuper, 0, kAbsent, 110, 90, 100, 100},
      {"absent target civilian keeps target", kSuper, kSuper, 0, 100, 110, kAbsent, 100, 100},
      {"zero target civilian", kSuper, kSuper, 0, 100, 110, 0, 100, 0},
  };
  for (const Case& k : cases) {
    // Every proportion gets the same inputs, so the check below also catches a copy that skips the
    // first or last index.
    for (int limb = 0; limb <= no_limbs; ++limb) {
      Scale(1, kCivilian, limb) = k.sourceCivilian;
      Scale(1, kSuper, limb) = k.sourceSuper;
      Scale(2, kCivilian, limb) = k.targetCivilian;
      Scale(2, kSuper, limb) = k.targetSuperBefore;
    }
    CopyScale(1, k.sourceCoz, 2, k.targetCoz, k.perfect);
    for (int limb = 0; limb <= no_limbs; ++limb) {
      EXPECT_EQ(Scale(2, k.targetCoz, limb), k.expected) << k.what << ", proportion " << limb;
    }
  }
}

TEST_F(CostumeRulesTest, CopyLimbReplacesTheShownSpriteOnlyBetweenLimbs) {
  std::vector<std::pair<int, int>> replaced;
  // Stands in for the sprite change and records its arguments. It refers to a local list, so it
  // must not be called once this test has ended.
  limbReplacement.replaceShownLimb = [&](int limb, int variant) {
    replaced.emplace_back(limb, variant);
  };
  Wear(1, kCivilian, {{kSlotRightShoulder, 7}, {kSlotRightWristband, 3}});
  SetCostumeTint(1, kCivilian, kSlotRightShoulder, {0.2, 0.3, 0.4});
  Scale(1, kCivilian, kSlotRightShoulder) = 120;

  // Copying into the other identity with a last argument of 0 moves variant and tint, but leaves
  // the proportion at 100 and the shown sprite alone.
  CopyLimb(1, kCivilian, kSlotRightShoulder, kSuper, kSlotLeftShoulder, 0);
  EXPECT_EQ(CostumeVariant(1, kSuper, kSlotLeftShoulder), 7);
  ExpectTint(CostumeTint(1, kSuper, kSlotLeftShoulder), {0.2, 0.3, 0.4}, "tint");
  EXPECT_EQ(Scale(1, kSuper, kSlotLeftShoulder), 100);
  EXPECT_TRUE(replaced.empty());

  // Within one identity and with a last argument of 1, the proportion of 120 comes along and the
  // hook is told the target slot and its new variant.
  CopyLimb(1, kCivilian, kSlotRightShoulder, kCivilian, kSlotLeftShoulder, 1);
  EXPECT_EQ(Scale(1, kCivilian, kSlotLeftShoulder), 120);
  EXPECT_EQ(replaced, (std::vector<std::pair<int, int>>{{kSlotLeftShoulder, 7}}));

  CopyLimb(1, kCivilian, kSlotRightWristband, kCivilian, kSlotLeftWristband, 1);
  EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotLeftWristband), 3);
  // The wristband's variant was copied, yet the hook still has only the shoulder's call, because a
  // wristband is not a limb with a sprite to replace.
  EXPECT_EQ(replaced.size(), 1u);
}

// The calls use an identity, row or slot outside the valid range; slot 0 is among them because
// slots start at 1. The two queries answer 0 for such a reference.
TEST_F(CostumeRulesTest, BadReferencesAreLoggedAndChangeNothing) {
  CopyCostume(1, 3, 2, 1, 0);
  CopyCostume(-1, 1, 2, 1, 0);
  CopyLimb(1, 1, 33, 1, 5, 0);
  CopyColour(1, 1, 0, 5);
  ConformToGender(161, 1);
  EXPECT_EQ(HeadType(1, -1), 0);
  EXPECT_EQ(FindFlesh(1, 1, 40), 0);
  EXPECT_EQ(errors, 6);
  // Slot 5 was the target of the refused limb and colour copies, so it must still hold its blank
  // variant and tint.
  EXPECT_EQ(CostumeVariant(1, kCivilian, 5), 0);
  ExpectTint(CostumeTint(1, kCivilian, 5), {1, 1, 1}, "slot 5");
}

}  // namespace
