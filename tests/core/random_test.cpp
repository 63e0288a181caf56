/*
 * Checks the seeded random source and the draws built on it, from raw bits up to picking a list
 * entry. The generator is shared state, so every test seeds before it draws; a fixed seed also
 * makes the statistical checks repeatable. One test pins exact numbers, while the others count
 * outcomes over large samples, allowing a few standard errors, or check that results stay within
 * bounds.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace {

// The first numbers of a seeded run, written once. A change here changes every seeded headless
// run and every recorded scenario: only change them on purpose.
TEST(RandomSourceTest, SeededRunRepeatsTheReferenceNumbers) {
  // The checks below use up one run of draws in order, so adding, dropping or moving one shifts
  // the values after it.
  SeedRandom(20150101);
  EXPECT_EQ(RandomBits(), 0x71be5ac3387f5de8ULL);
  EXPECT_EQ(RandomBits(), 0x3bd8b0587ab78569ULL);
  EXPECT_EQ(RandomBits(), 0x5e526a666f81b87aULL);
  EXPECT_EQ(RandomBits(), 0xdacfa449e12917c7ULL);
  EXPECT_DOUBLE_EQ(RandomUnit(), 0.5422207097704191);
  EXPECT_DOUBLE_EQ(RandomUnit(), 0.20578049680154853);
  EXPECT_DOUBLE_EQ(RandomUnit(), 0.49784801710129334);
  const std::vector<int> expected = {61, 11, 54, 48, 50, 85, 62, 31, 84, 66};
  std::vector<int> drawn;
  for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(Rnd(1, 100));
  EXPECT_EQ(drawn, expected);
}

TEST(RandomSourceTest, SeedsRepeatAndDiffer) {
  SeedRandom(7);
  const std::uint64_t a = RandomBits(), b = RandomBits();
  SeedRandom(7);
  EXPECT_EQ(RandomBits(), a);
  EXPECT_EQ(RandomBits(), b);
  SeedRandom(8);
  EXPECT_NE(RandomBits(), a);
}

TEST(RandomSourceTest, UnitDrawStaysInHalfOpenRangeWithEvenMean) {
  SeedRandom(99);
  double sum = 0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const double r = RandomUnit();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    sum += r;
  }
  // A uniform draw has a standard deviation of about 0.289, so the mean of 200000 has a standard
  // error near 0.00065; 0.005 is over seven of those.
  EXPECT_NEAR(sum / n, 0.5, 0.005);
}

// Frequencies over a large seeded sample, each within five standard errors of its chance.
void ExpectFrequencies(double min, double max, const std::map<int, double>& chances) {
  // Reseeding here keeps each case independent of the draws taken before it.
  SeedRandom(424242);
  const int n = 400000;
  std::map<int, int> counts;
  for (int i = 0; i < n; ++i) ++counts[Rnd(min, max)];
  for (const auto& [value, count] : counts)
    EXPECT_TRUE(chances.contains(value)) << "Rnd(" << min << ", " << max << ") gave " << value;
  for (const auto& [value, chance] : chances) {
    // Indexing adds a zero count for a value that never came up, so a missing value fails the
    // comparison.
    const double seen = static_cast<double>(counts[value]) / n;
    // A chance of 0.25 allows about 0.0034. A chance of 1 allows 0, so Rnd(5, 5) must give 5 on
    // every draw.
    const double tolerance = 5 * std::sqrt(chance * (1 - chance) / n);
    EXPECT_NEAR(seen, chance, tolerance) << "Rnd(" << min << ", " << max << ") value " << value;
  }
}

TEST(RndTest, EndValuesComeUpHalfAsOften) {
  struct Case {
    double min, max;
    std::map<int, double> chances;
  };
  // The chances match a uniform draw over the span, rounded to the nearest whole number: from 0 to
  // 2, value 1 owns a width of 1 out of 2, each end only 0.5.
  const std::vector<Case> cases = {
      {0, 2, {{0, 0.25}, {1, 0.5}, {2, 0.25}}},
      {3, 1, {{3, 0.25}, {2, 0.5}, {1, 0.25}}},      // max below min
      {0, 2.9, {{0, 0.25}, {1, 0.5}, {2, 0.25}}},    // fraction dropped: Rnd(0, 2)
      {-1.5, 1, {{-1, 0.25}, {0, 0.5}, {1, 0.25}}},  // toward zero: Rnd(-1, 1)
      {0, 1, {{0, 0.5}, {1, 0.5}}},
      {5, 5, {{5, 1.0}}},
  };
  for (const Case& c : cases) ExpectFrequencies(c.min, c.max, c.chances);

  std::map<int, double> percent;
  // The span is 99: 98 inner values at 1/99 and two ends at 1/198 add up to 1.
  for (int v = 1; v <= 100; ++v) percent[v] = (v == 1 || v == 100) ? 1.0 / 198 : 1.0 / 99;
  ExpectFrequencies(1, 100, percent);
}

TEST(OneInTest, ComesUpOnceInN) {
  SeedRandom(17);
  constexpr int kDraws = 200000;
  for (const double n : {2.0, 10.0, 16.0, 300.0}) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += OneIn(n);
    const double chance = 1 / n;
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, chance,
                5 * std::sqrt(chance * (1 - chance) / kDraws))
        << "1 in " << n;
  }
  for (const double n : {1.0, 0.0, -3.0}) EXPECT_TRUE(OneIn(n)) << "1 in " << n;
}

TEST(RndTest, WidestBoundsStayInRange) {
  SeedRandom(5);
  // The span between these bounds overflows an int, but a double holds it exactly.
  const double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  for (int i = 0; i < 1000; ++i) {
    const int v = Rnd(low, high);
    const int w = Rnd(high, low);
    EXPECT_TRUE(v >= low && v <= high);
    EXPECT_TRUE(w >= low && w <= high);
  }
}

TEST(RndTest, RealDrawsStayInTheirRange) {
  SeedRandom(11);
  int threes = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double d = RndDec(-2, 3);
    ASSERT_GE(d, -2.0);
    ASSERT_LT(d, 3.0);
    const double e = RandomDecimal(0.5, 0.75);
    ASSERT_GE(e, 0.5);
    ASSERT_LT(e, 0.75);
    const double o = RndOr(3, 7);
    ASSERT_TRUE(o == 3 || o == 7);
    if (o == 3) ++threes;
  }
  EXPECT_NEAR(static_cast<double>(threes) / n, 0.5, 0.01);
}

TEST(RndArrayTest, PicksByRndFromFirst) {
  SeedRandom(3);
  const std::vector<int> three = {10, 20, 30};
  std::map<int, int> counts;
  const int n = 100000;
  for (int i = 0; i < n; ++i) ++counts[RndArray(three, 0)];
  EXPECT_EQ(counts.size(), 3u);
  // The index follows Rnd(0, 2), so the middle entry gets half the picks.
  EXPECT_NEAR(counts[20] / double(n), 0.5, 0.01);
  EXPECT_NEAR(counts[10] / double(n), 0.25, 0.01);
  EXPECT_NEAR(counts[30] / double(n), 0.25, 0.01);

  // Rows from 1: first 1 never picks row 0.
  for (int i = 0; i < 1000; ++i) EXPECT_NE(RndArray(three, 1), 10);

  const std::vector<int> one = {42};
  EXPECT_EQ(RndArray(one, 0), 42);
  EXPECT_EQ(RndArray(std::span<const int>(one), 0), 42);
}

TEST(RndArrayTest, NeverReadsOutsideTheList) {
  SeedRandom(4);
  const std::vector<int> one = {42};
  const std::vector<int> none;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(RndArray(one, 1), 42);  // Rnd(1, 0) may give 1, past the end
    // Rnd(-5, 0) gives mostly negative indexes, yet the list's one entry must come back; the empty
    // list below yields 0.
    EXPECT_EQ(RndArray(one, -5), 42);
    EXPECT_EQ(RndArray(none, 0), 0);
  }
}

}  // namespace
