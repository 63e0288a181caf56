#include "characters/civilian_appearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "characters/costume_rules.h"
#include "characters/roster_file.h"
#include "core/random.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

class CivilianAppearanceTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SeedRandom(11);
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      if (level == platform::LogLevel::kError) errors.push_back(line);
      if (line.rfind("Generating character ", 0) == 0) generating.push_back(line);
    });
  }
  void TearDown() override { platform::SetLogSink(nullptr); }

  void LoadCommittedRoster() {
    std::ifstream in(hallowmere_test::SourceDir() + "/data/Characters.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    RosterReport report;
    ASSERT_EQ(ParseDefaultChars(text.str(), ArsenalLists{}, report), no_chars);
  }

  // Every row 0..no_chars of one gender, face 1, no hair or beard, every other slot empty with
  // tint 1 and every proportion 100: nobody here is a hair, colour or beard donor of note.
  static void PlainRoster(int gender) {
    for (int c = 0; c <= no_chars; ++c) {
      roster.charGender[Row(c)] = gender;
      for (int id : {kCivilian, kSuper}) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
          SetCostumeVariant(c, id, slot, 0);
          SetCostumeTint(c, id, slot, {1, 1, 1});
        }
        SetCostumeVariant(c, id, kSlotHead, 1);
        for (auto& scale : roster.charScale[Row(c)][Row(id)]) scale = 100;
      }
    }
  }

  std::vector<std::string> errors;
  std::vector<std::string> generating;
};

bool Finite(const ScratchColour& t) {
  return std::isfinite(t.r) && std::isfinite(t.g) && std::isfinite(t.b);
}
bool Same(const ScratchColour& a, const ScratchColour& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
bool Near(const ScratchColour& a, const ScratchColour& b) {
  return std::fabs(a.r - b.r) < 1e-9 && std::fabs(a.g - b.g) < 1e-9 && std::fabs(a.b - b.b) < 1e-9;
}

TEST_F(CivilianAppearanceTest, BaseHairstyles) {
  const std::pair<int, int> cases[] = {
      {0, 0},  {1, 0},  {2, 1},  {3, 0},  {41, 0}, {42, 1}, {43, 0}, {44, 0},
      {45, 1}, {46, 0}, {47, 0}, {48, 1}, {62, 1}, {73, 1}, {75, 0}, {79, 1},
      {80, 0}, {82, 1}, {89, 1}, {90, 1}, {91, 0}, {-2, 0},
  };
  for (auto [h, base] : cases) EXPECT_EQ(HairBase(h), base) << "hairstyle " << h;
}

// A man among women (and a woman among men) who are bald and beardless: every donor search is
// refused, so each look is drawn fresh, and every bounded search must still end.
TEST_F(CivilianAppearanceTest, FreshHairOfAManFollowsTheDrawRules) {
  PlainRoster(1);
  roster.charGender[1] = 0;
  SetCostumeTint(1, kCivilian, kSlotHead, {0.8, 0.8, 0.8});  // a darker skin: dark hair range
  const std::vector<int> neverForMen = {58, 59, 62, 68, 69, 72, 73, 74, 75, 77, 78};
  const ScratchColour fixedDark[] = {{0.35, 0.3, 0.25}, {0.55, 0.4, 0.25}, {1, 1, 1}};
  std::vector<int> count(no_hairstyles + 1, 0);
  int beards = 0;
  const int samples = 4000;
  for (int i = 0; i < samples; ++i) {
    GenerateHair(1, 1, 1);
    const int h = CostumeVariant(1, kCivilian, kSlotHairstyle);
    ASSERT_TRUE(h >= 0 && h <= no_hairstyles);
    ++count[Row(h)];
    EXPECT_EQ(std::count(neverForMen.begin(), neverForMen.end(), h), 0) << "hairstyle " << h;
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotHairExtension), 0);

    const ScratchColour hair = CostumeTint(1, kCivilian, kSlotHairstyle);
    const bool fixedRow = std::any_of(std::begin(fixedDark), std::end(fixedDark),
                                      [&](const ScratchColour& t) { return Same(t, hair); });
    const auto tenth = [](double v) {
      return v > 0.05 && v < 1.05 && std::fabs(v * 10 - std::round(v * 10)) < 1e-9;
    };
    EXPECT_TRUE(fixedRow || (tenth(hair.r) && tenth(hair.g) && tenth(hair.b)))
        << hair.r << " " << hair.g << " " << hair.b;

    const int beard = CostumeVariant(1, kCivilian, kSlotBeard);
    EXPECT_TRUE(beard >= 0 && beard <= no_beards);
    if (beard > 0) ++beards;
  }
  // Women's hairstyles a man may draw come at half the weight of the others (1 to 13 here).
  const std::vector<int> womensForMen = {47, 48, 51, 52, 53, 54, 55, 56, 57, 60, 61, 63, 64};
  int ordinary = 0, womens = 0;
  for (int h = 1; h <= 13; ++h) ordinary += count[Row(h)];
  for (int h : womensForMen) womens += count[Row(h)];
  EXPECT_GT(ordinary, 500);
  EXPECT_NEAR(womens, ordinary * 0.5, ordinary * 0.1);
  // A beard one time in four (less the rare drawn "none").
  EXPECT_NEAR(beards, samples / 4, 120);
  EXPECT_TRUE(errors.empty());
}

TEST_F(CivilianAppearanceTest, FreshHairOfAWomanIsAlwaysAWomansHairstyle) {
  PlainRoster(0);
  roster.charGender[1] = 1;
  SetCostumeVariant(1, kCivilian, kSlotHead, 82);  // a special face: base hairstyles rarer
  for (int i = 0; i < 1000; ++i) {
    GenerateHair(1, 1, 1);
    const int h = CostumeVariant(1, kCivilian, kSlotHairstyle);
    EXPECT_NE(h, 0);
    EXPECT_EQ(GenderCompatible(1, kCivilian, kSlotHairstyle), 1) << "hairstyle " << h;
    EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotBeard), 0);
  }
}

TEST_F(CivilianAppearanceTest, HairOnTheCommittedRosterKeepsItsRules) {
  LoadCommittedRoster();
  for (int i = 0; i < 1500; ++i) {
    const int c = 1 + i % no_chars;
    roster.charGender[Row(c)] = i % 3 == 0 ? 1 : 0;
    GenerateHair(c, 1, 1);
    const int hairstyle = CostumeVariant(c, kCivilian, kSlotHairstyle);
    const ScratchColour hair = CostumeTint(c, kCivilian, kSlotHairstyle);
    const ScratchColour beard = CostumeTint(c, kCivilian, kSlotBeard);
    ASSERT_TRUE(Finite(hair) && Finite(beard));
    EXPECT_TRUE(hair.r >= 0 && hair.g >= 0 && hair.b >= 0);
    if (ToWhole(roster.charGender[Row(c)]) == 1) {
      // Without a woman's hairstyle only a donor's extension covers her head.
      EXPECT_TRUE(GenderCompatible(c, kCivilian, kSlotHairstyle) == 1 ||
                  CostumeVariant(c, kCivilian, kSlotHairExtension) != 0)
          << "hairstyle " << hairstyle;
      EXPECT_EQ(CostumeVariant(c, kCivilian, kSlotBeard), 0);
    }
    // The beard takes the hair's tint, a quarter brighter under a base hairstyle unless that
    // would brighten an already bright tint.
    const bool brighten = HairBase(hairstyle) == 1 && hair.r <= 1 && hair.g <= 1 && hair.b <= 1;
    const double k = brighten ? 1.25 : 1;
    EXPECT_TRUE(Near(beard, {hair.r * k, hair.g * k, hair.b * k})) << "hairstyle " << hairstyle;
    for (int slot : {kSlotHairstyle, kSlotHairExtension, kSlotBeard}) {
      EXPECT_EQ(CostumeVariant(c, kSuper, slot), CostumeVariant(c, kCivilian, slot));
      EXPECT_TRUE(Same(CostumeTint(c, kSuper, slot), CostumeTint(c, kCivilian, slot)));
    }
  }
}

// Every other character wears the same costume: a donor's copy is then known exactly.
class CostumeDonorTest : public CivilianAppearanceTest {
 protected:
  void SetUp() override {
    CivilianAppearanceTest::SetUp();
    PlainRoster(0);
    for (int c = 1; c <= no_chars; ++c) {
      Wear(c, kCivilian);
      Wear(c, kSuper);
      SetCostumeVariant(c, kSuper, kSlotHipPattern, 20);  // no new super costume has it
      roster.charScale[Row(c)][kSuper][2] = 110;
    }
    SetCostumeTint(1, kCivilian, kSlotHead, {0.6, 0.5, 0.4});
    SetCostumeVariant(1, kCivilian, kSlotHairstyle, 30);
    roster.charScale[1][kCivilian][2] = 90;
  }
  static void Wear(int c, int id) {
    SetCostumeVariant(c, id, kSlotBody, 8);
    SetCostumeVariant(c, id, kSlotRightHand, 1);
    SetCostumeTint(c, id, kSlotRightHand, {0.3, 0.3, 0.3});
    SetCostumeVariant(c, id, kSlotShirt, 36);
    SetCostumeTint(c, id, kSlotShirt, {0.2, 0.4, 0.6});
  }
};

TEST_F(CostumeDonorTest, TheCivilianCostumeIsADonorsConformedAndSkinned) {
  roster.charGender[1] = 1;  // a woman among men: the donor is a man at 1 in 20 a draw
  GenerateCostume(1, kCivilian);
  EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotBody), 10);   // the man's suit as a woman's
  EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotShirt), 24);  // and his shirt
  EXPECT_TRUE(Same(CostumeTint(1, kCivilian, kSlotShirt), {0.2, 0.4, 0.6}));
  EXPECT_TRUE(Same(CostumeTint(1, kCivilian, kSlotRightHand), {0.6, 0.5, 0.4}));  // skin pass
  EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotHairstyle), 30);  // hair is the character's own
  EXPECT_EQ(CostumeVariant(1, kCivilian, kSlotHead), 1);
  EXPECT_EQ(generating, std::vector<std::string>{"Generating character 1"});
  EXPECT_TRUE(errors.empty());
}

TEST_F(CostumeDonorTest, TheScratchRowGetsNoSkinPass) {
  SetCostumeTint(0, kCivilian, kSlotHead, {0.6, 0.5, 0.4});
  GenerateCostume(0, kCivilian);
  EXPECT_EQ(CostumeVariant(0, kCivilian, kSlotBody), 8);
  EXPECT_TRUE(Same(CostumeTint(0, kCivilian, kSlotRightHand), {0.3, 0.3, 0.3}));
}

TEST_F(CostumeDonorTest, HalfTheSuperCostumesAreCopiedAndRescaled) {
  int copied = 0;
  const int samples = 400;
  for (int i = 0; i < samples; ++i) {
    roster.charScale[1][kSuper][2] = 100;
    GenerateCostume(1, kSuper);
    const int pattern = CostumeVariant(1, kSuper, kSlotHipPattern);
    ASSERT_TRUE(pattern == 20 || pattern == 0 || pattern == 8);
    if (pattern == 20) {
      ++copied;
      EXPECT_EQ(roster.charScale[1][kSuper][2], 99);  // 90 x 110 / 100
    } else {
      EXPECT_EQ(roster.charScale[1][kSuper][2], 100);  // a new costume keeps the proportions
    }
  }
  EXPECT_GT(copied, samples / 2 - 50);
  EXPECT_LT(copied, samples / 2 + 50);
}

TEST_F(CivilianAppearanceTest, GeneratingTheWholeCommittedRosterGivesSoundLooks) {
  LoadCommittedRoster();
  // Generation first gives the scratch row fresh costume tables, as every generated row gets.
  roster.charGender[0] = 1;
  for (int id : {kCivilian, kSuper}) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      SetCostumeVariant(0, id, slot, 1);
      SetCostumeTint(0, id, slot, {1, 1, 1});
    }
    for (auto& scale : roster.charScale[0][Row(id)]) scale = 100;
  }
  for (int c = 0; c <= no_chars; ++c) {
    GenerateHair(c, 1, 1);
    GenerateCostume(c, kCivilian);
    GenerateCostume(c, kSuper);
    for (int id : {kCivilian, kSuper}) {
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        const int v = CostumeVariant(c, id, slot);
        EXPECT_TRUE(v >= 0 && v <= kSlotLastVariant[Row(slot)])
            << "row " << c << " identity " << id << " slot " << slot << " variant " << v;
        const ScratchColour t = CostumeTint(c, id, slot);
        EXPECT_TRUE(Finite(t) && t.r >= 0 && t.g >= 0 && t.b >= 0)
            << "row " << c << " identity " << id << " slot " << slot;
      }
      for (double scale : roster.charScale[Row(c)][Row(id)]) EXPECT_TRUE(std::isfinite(scale));
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(CivilianAppearanceTest, BadRowsAndIdentitiesAreRefused) {
  GenerateHair(-1, 1, 1);
  GenerateCostume(no_chars + 1, kCivilian);
  GenerateCostume(1, 0);
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_TRUE(generating.empty());
}

}  // namespace
