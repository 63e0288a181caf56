// The one conversion from a real to a whole number: the fraction dropped toward zero,
// NaN and the infinities become 0, and values beyond 32 bits wrap as a 32-bit integer would.
// Beside it the game's one rounding rule: halves go upward, toward positive infinity.
#pragma once

#include <cmath>
#include <cstdint>

constexpr double kTwoTo32 = 4294967296.0;

inline int ToWhole(double value) {
  // Almost every value fits, and then the cast alone truncates toward zero as trunc does.
  // NaN fails both tests.
  if (value > -2147483649.0 && value < 2147483648.0) [[likely]]
    return static_cast<int>(value);
  if (!std::isfinite(value)) return 0;
  double t = std::trunc(value);
  if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int>(t);
  double m = std::fmod(t, kTwoTo32);  // exact for every double: |m| < 2^32
  if (m < 0) m += kTwoTo32;           // now in [0, 2^32)
  auto bits = static_cast<std::uint32_t>(m);
  return static_cast<int>(static_cast<std::int32_t>(bits));
}

// Floor and ceiling without a library call, for values well inside int's range (the pixel
// loops' positions, which their callers hold there).
inline int FloorWhole(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i);
}
inline int CeilWhole(double v) {
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// Nearest whole value, halves upward (-12.5 gives -12, 12.5 gives 13); stays a real so that
// callers decide on the whole conversion. The fraction test is exact, unlike floor(x + 0.5),
// which turns 0.49999999999999994 into 1. Non-finite values come back unchanged.
inline double RoundHalfUp(double value) {
  if (!std::isfinite(value)) return value;
  const double down = std::floor(value);
  return value - down >= 0.5 ? down + 1 : down;
}
