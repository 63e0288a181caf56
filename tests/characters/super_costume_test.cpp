#include "characters/super_costume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "test_support.h"

namespace {

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

const std::vector<ScratchColour> kPlain = {
    {1, 1, 1},      {0.9, 0.05, 0.05}, {0.05, 0.8, 0.05}, {0.1, 0.3, 1},   {1, 0.9, 0.05},
    {1, 0.5, 0.05}, {1, 0.5, 1},       {0.75, 0.05, 1},   {0.7, 0.7, 0.7}, {0.25, 0.7, 1},
};
const std::vector<ScratchColour> kAlternate = {
    {2, 2, 2},     {1, 1, 1},      {0.6, 0.6, 0.6}, {2, 0.1, 0.1},
    {0.1, 2, 0.1}, {0.1, 1.25, 2}, {2, 1.8, 0.1},   {2, 1, 2},
};

bool Same(const ScratchColour& a, const ScratchColour& b) {
  return std::fabs(a.r - b.r) < 1e-9 && std::fabs(a.g - b.g) < 1e-9 && std::fabs(a.b - b.b) < 1e-9;
}
ScratchColour Times(const ScratchColour& c, double k) { return {c.r * k, c.g * k, c.b * k}; }
// The palette row a colour is, or -1.
int RowOf(const std::vector<ScratchColour>& palette, const ScratchColour& c, double k = 1) {
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (Same(Times(palette[i], k), c)) return static_cast<int>(i);
  }
  return -1;
}

TEST(CostumeColourTest, PlainAndAlternatePalettesWithTheirOddsAndSigns) {
  SeedRandom(5);
  std::vector<int> plain(kPlain.size(), 0), alternate(kAlternate.size(), 0);
  const int samples = 18000;
  for (int i = 0; i < samples; ++i) {
    scratch = {};
    const ScratchColour p = GenerateCostumeColour(1);
    EXPECT_TRUE(Same(p, scratch));
    const int row = RowOf(kPlain, p);
    ASSERT_GE(row, 0) << p.r << " " << p.g << " " << p.b;
    ++plain[Row(row)];

    const ScratchColour a = GenerateCostumeColour(0);
    EXPECT_TRUE(Same(a, scratch));
    ASSERT_LT(a.r, 0);
    const int altRow = RowOf(kAlternate, a, -1);
    ASSERT_GE(altRow, 0) << a.r << " " << a.g << " " << a.b;
    ++alternate[Row(altRow)];
  }
  // The end rows of each palette come up half as often as the rows between.
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const double expected = samples / 9.0 / (i == 0 || i + 1 == plain.size() ? 2 : 1);
    EXPECT_NEAR(plain[i], expected, expected * 0.15) << "plain row " << i;
  }
  for (std::size_t i = 0; i < alternate.size(); ++i) {
    const double expected = samples / 7.0 / (i == 0 || i + 1 == alternate.size() ? 2 : 1);
    EXPECT_NEAR(alternate[i], expected, expected * 0.15) << "alternate row " << i - 2;
  }
  EXPECT_LT(GenerateCostumeColour(-3).r, 0);
}

class SuperCostumeTest : public hallowmere_test::GameTest, public testing::WithParamInterface<int> {
 protected:
  // The state generation leaves before a new super costume: fresh tables with the civilian
  // face, hair and beard in both identities.
  static void Fresh(int c, int gender) {
    roster.charGender[Row(c)] = gender;
    for (int id : {kCivilian, kSuper}) {
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        SetCostumeVariant(c, id, slot, 1);
        SetCostumeTint(c, id, slot, {1, 1, 1});
      }
      SetCostumeVariant(c, id, kSlotHead, 7);
      SetCostumeTint(c, id, kSlotHead, {0.9, 0.8, 0.7});
      SetCostumeVariant(c, id, kSlotHairstyle, 20);
      SetCostumeVariant(c, id, kSlotHairExtension, 3);
      SetCostumeVariant(c, id, kSlotBeard, 5);
    }
  }
};

// Every new super costume, sampled: the pieces, variants, tints and the left side follow the
// rules whatever the colours drawn.
TEST_P(SuperCostumeTest, NewSuperCostumesKeepTheirRules) {
  const int gender = GetParam();
  const bool woman = gender == 1;
  SeedRandom(17);
  int suits = 0, headwear = 0, alternateA = 0;
  for (int i = 0; i < 2000; ++i) {
    Fresh(1, gender);
    GenerateSuperCostume(1);
    auto v = [](int slot) { return CostumeVariant(1, kSuper, slot); };
    auto tint = [](int slot) { return CostumeTint(1, kSuper, slot); };

    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const ScratchColour t = tint(slot);
      EXPECT_TRUE(t.r >= 0 && t.g >= 0 && t.b >= 0 && t.r <= 2 && t.g <= 2 && t.b <= 2)
          << "slot " << slot;
    }
    for (int slot : {16, 17, 24, 25, 28, 29, 32}) EXPECT_EQ(v(slot), 0) << "slot " << slot;

    // Face and beard are the civilian ones; the identity 1 look is untouched.
    EXPECT_EQ(v(kSlotHead), 7);
    EXPECT_TRUE(Same(tint(kSlotHead), {0.9, 0.8, 0.7}));
    EXPECT_EQ(v(kSlotBeard), 5);
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotHairstyle), 20);
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotBody), 1);

    // Colour A dresses shoulders, forearms, thighs and shins alike, plain or alternate.
    const bool alternate = v(kSlotRightShoulder) == 6;
    alternateA += alternate;
    EXPECT_EQ(v(kSlotRightShoulder), alternate ? 6 : 4);
    EXPECT_EQ(v(kSlotRightForearm), alternate ? 3 : 4);
    EXPECT_EQ(v(kSlotRightThigh), alternate ? 4 : 5);
    EXPECT_EQ(v(kSlotRightShin), alternate ? 4 : 3);
    const ScratchColour a = tint(kSlotRightShoulder);
    EXPECT_GE(RowOf(alternate ? kAlternate : kPlain, a), 0);
    for (int slot : {kSlotRightForearm, kSlotRightThigh, kSlotRightShin}) {
      EXPECT_TRUE(Same(tint(slot), a)) << "slot " << slot;
    }

    // Torso: a suit or a shirt over the bare body, in the wearer's gender.
    const int body = v(kSlotBody), shirt = v(kSlotShirt);
    const bool suit = woman ? (body == 10 || body == 11) : (body == 8 || body == 9);
    suits += suit;
    if (suit) {
      EXPECT_EQ(body, (woman ? 10 : 8) + (alternate ? 1 : 0));
      EXPECT_EQ(shirt, 0);
    } else {
      EXPECT_EQ(body, woman ? 6 : 1);
      EXPECT_EQ(shirt, woman ? (alternate ? 25 : 24) : (alternate ? 10 : 9));
      EXPECT_TRUE(Same(tint(kSlotShirt), a));
      EXPECT_TRUE(Same(tint(kSlotBody), {0.9, 0.8, 0.7}));  // bare skin matches the face
    }

    // Headwear only with a suit, and then no hair in the super identity.
    if (v(kSlotHeadwear) != 0) {
      ++headwear;
      EXPECT_TRUE(suit);
      EXPECT_TRUE(v(kSlotHeadwear) == 1 || v(kSlotHeadwear) == 2);
      EXPECT_EQ(v(kSlotHairstyle), 0);
      EXPECT_EQ(v(kSlotHairExtension), 0);
      EXPECT_TRUE(Same(tint(kSlotHeadwear), Times(a, alternate ? 0.5 : 1.4)));
    } else {
      EXPECT_EQ(v(kSlotHairstyle), 20);
      EXPECT_EQ(v(kSlotHairExtension), 3);
    }

    // The hip pattern is always a plain colour, brightened.
    if (v(kSlotHipPattern) != 0) {
      EXPECT_EQ(v(kSlotHipPattern), 8);
      EXPECT_GE(RowOf(kPlain, tint(kSlotHipPattern), 1.1), 0);
    }
    EXPECT_TRUE(v(kSlotBodyAccessoryA) == 0 || v(kSlotBodyAccessoryA) == 23);
    const std::array<int, 11> accessoryB = {0, 24, 25, 26, 27, 29, 35, 36, 46, 47, 48};
    EXPECT_NE(std::find(accessoryB.begin(), accessoryB.end(), v(kSlotBodyAccessoryB)),
              accessoryB.end());
    EXPECT_TRUE(v(kSlotRightFootwear) == 4 || v(kSlotRightFootwear) == 7);

    // A hand is bare unless a wristband came with it, and a bare hand is skin.
    const int hand = v(kSlotRightHand);
    if (v(kSlotRightWristband) == 0) {
      EXPECT_EQ(hand, 1);
    }
    if (hand == 1) {
      EXPECT_TRUE(Same(tint(kSlotRightHand), {0.9, 0.8, 0.7}));
    }

    // The left side mirrors the right.
    const std::array<std::array<int, 2>, 7> mirrored = {
        {{8, 11}, {9, 12}, {18, 19}, {10, 13}, {4, 6}, {5, 7}, {22, 23}}};
    for (const auto& [right, left] : mirrored) {
      EXPECT_EQ(v(left), v(right)) << "slot " << left;
      EXPECT_TRUE(Same(tint(left), tint(right))) << "slot " << left;
    }
  }
  EXPECT_NEAR(suits, 1000, 120);
  EXPECT_NEAR(headwear, 500, 90);
  EXPECT_NEAR(alternateA, 1000, 120);
}

INSTANTIATE_TEST_SUITE_P(BothGenders, SuperCostumeTest, testing::Values(0, 1));

}  // namespace
