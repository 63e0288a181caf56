/*
 * Pins down the edge behaviour of the small arithmetic, angle, distance and clock helpers. Most
 * checks compare exactly, because the helpers are expected to give precise results at halves,
 * wraps and zero divisors. The clock test replaces the device's clock with a fixed time and
 * releases it again.
 */
#include "core/utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/whole_number.h"
#include "platform/clock.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ToWholeTest, DropsFractionsMapsNonFiniteToZeroAndWraps) {
  struct Case {
    double in;
    int out;
  };
  // Fractions are cut toward zero first and the rest is taken modulo 2^32: -2147483648.5 becomes
  // -2^31, which still fits and does not wrap.
  const std::vector<Case> cases = {
      {kNaN, 0},
      {kInf, 0},
      {-kInf, 0},
      {-0.5, 0},
      {2.9, 2},
      {-2.9, -2},
      {2147483648.0, -2147483647 - 1},  // 2^31 wraps to -2^31
      {4294967296.0 + 5, 5},            // 2^32 + 5
      {-2147483649.0, 2147483647},      // -2^31 - 1
      {1e300, 0},                       // a multiple of 2^32
      {2147483647.9, 2147483647},
      {-2147483648.5, -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ToWhole(c.in), c.out) << "ToWhole(" << c.in << ")";
}

TEST(RoundHalfUpTest, HalvesGoTowardPositiveInfinity) {
  EXPECT_EQ(RoundHalfUp(12.5), 13);
  EXPECT_EQ(RoundHalfUp(-12.5), -12);
  EXPECT_EQ(RoundHalfUp(-12.6), -13);
  EXPECT_EQ(RoundHalfUp(0.49999999999999994), 0);  // floor(x + 0.5) would give 1
  EXPECT_EQ(RoundHalfUp(-0.5), 0);
  EXPECT_TRUE(std::isnan(RoundHalfUp(kNaN)));
}

TEST(UtilitiesTest, EdgeCases) {
  EXPECT_EQ(PI, 3.141592653589793);

  EXPECT_EQ(FindHighest(2, 5), 5);
  EXPECT_EQ(FindHighest(5, 2), 5);
  EXPECT_EQ(FindLowest(2, 5), 2);
  EXPECT_EQ(FindLowest(5, 2), 2);
  EXPECT_EQ(GetDifference(3, -4), 7);
  EXPECT_EQ(GetDifference(-4, 3), 7);

  // The distance is the larger of the two axis gaps, not the straight line: gaps of 3 and 7 give
  // 7.
  EXPECT_EQ(GetDistance(0, 0, 3, -7), 7);
  EXPECT_EQ(GetDistance(0, 0, -9, 2), 9);

  EXPECT_FALSE(Reached(10.5, 10, 0.9));  // the range counts as 0
  EXPECT_TRUE(Reached(9, 10, 1));
  EXPECT_TRUE(Reached(11, 10, 1.7));
  // The range 1.7 counts as 1, and the gap here is 1.5. The line above passes because its gap is
  // exactly 1.
  EXPECT_FALSE(Reached(11.5, 10, 1.7));
  EXPECT_TRUE(ReachedCord(5, 5, 0, 0, 5));
  EXPECT_FALSE(ReachedCord(5, 6, 0, 0, 5));
  EXPECT_TRUE(ReachedCord(-5, -5, 0, 0, 5));

  // Angle 0 points toward negative y and 90 toward positive x.
  EXPECT_EQ(AdvanceX(90, 10), 10);
  EXPECT_EQ(AdvanceY(90, 10), 0);
  EXPECT_EQ(AdvanceY(0, 10), -10);
  // Sines and cosines at multiples of a half turn need not come out as exact zeros, hence the
  // tolerance.
  EXPECT_NEAR(AdvanceX(0, 10), 0, 1e-12);
  EXPECT_NEAR(AdvanceY(180, 10), 10, 1e-12);
  EXPECT_NEAR(AdvanceX(270, 10), -10, 1e-12);

  // The edge runs from x 50 at y 0 to x 0 at y 100, so halfway down it is at 25.
  EXPECT_EQ(AngleEdgeX(0, 100, 50, 0, 50), 25);
  EXPECT_EQ(AngleEdgeX(0, 100, 50, 0, -50), 25);   // beyond the top: mirrored
  EXPECT_EQ(AngleEdgeX(0, 100, 50, 0, 150), -25);  // beyond the base: continued
  EXPECT_EQ(AngleEdgeX(0, 100, 50, 0, 0), 50);
  EXPECT_EQ(AngleEdgeX(0, 100, 50, 0, 100), 0);
  EXPECT_EQ(AngleEdgeY(100, 0, 0, 50, 50), 25);
  EXPECT_TRUE(std::isnan(AngleEdgeX(0, 10, 50, 10, 10)));  // a flat edge: 0 / 0

  EXPECT_EQ(PercentOf(200, 15), 30);
  EXPECT_EQ(GetPercent(30, 200), 15);
  EXPECT_TRUE(std::isinf(GetPercent(30, 0)));

  EXPECT_EQ(DecimalPlace(0.456, 100), 0.46);
  EXPECT_EQ(DecimalPlace(-0.125, 100), -0.12);  // the half rounds upward
  EXPECT_EQ(DecimalPlace(0.125, 100), 0.13);
  EXPECT_EQ(DecimalPlace(2.5, 1), 3);
  // Zero places scale the value to 0 and then divide by 0, which gives NaN.
  EXPECT_TRUE(std::isnan(DecimalPlace(1.5, 0)));
}

TEST(UtilitiesTest, CleanAngleLandsInOneTurn) {
  struct Case {
    double in, out;
  };
  // Adding 360 to -1e-20 rounds to 360 itself, which lies outside the turn, so the expected result
  // is 0.
  const std::vector<Case> cases = {
      {360, 0},  {-90, 270},  {725, 5},  {0, 0},     {359.5, 359.5},
      {-720, 0}, {-1e-20, 0}, {kInf, 0}, {-kInf, 0}, {kNaN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanAngle(c.in), c.out) << "CleanAngle(" << c.in << ")";
  for (double a : {1e300, -1e300, 123456789.123, -0.0}) {
    const double clean = CleanAngle(a);
    EXPECT_GE(clean, 0) << a;
    EXPECT_LT(clean, 360) << a;
  }
}

TEST(UtilitiesTest, RealClockReadsTheDeviceClock) {
  ASSERT_TRUE(platform::FixClock("2024-03-07 14:05"));
  EXPECT_EQ(GetRealYear(), 2024);
  EXPECT_EQ(GetRealMonth(), 3);
  EXPECT_EQ(GetRealDay(), 7);
  EXPECT_EQ(GetRealHour(), 14);
  EXPECT_EQ(GetRealMins(), 5);
  // Released before the last checks, which can just test bounds because the real time varies.
  platform::UnfixClock();
  EXPECT_GE(GetRealYear(), 2024);
  EXPECT_TRUE(GetRealHour() >= 0 && GetRealHour() <= 23);
}

}  // namespace
