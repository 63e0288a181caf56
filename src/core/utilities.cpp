/*
 * Does plain arithmetic on its arguments and reads the local clock, keeping no state between
 * calls. Range truncation and decimal rounding are left to ToWhole and RoundHalfUp.
 */
#include "core/utilities.h"

#include <cmath>

#include "core/whole_number.h"
#include "platform/clock.h"

double FindHighest(double a, double b) { return b > a ? b : a; }

double FindLowest(double a, double b) { return b < a ? b : a; }

double GetDifference(double a, double b) { return b >= a ? b - a : a - b; }

double GetDistance(double x1, double y1, double x2, double y2) {
  // 3 across and 4 down gives 4, not 5.
  return FindHighest(std::abs(x2 - x1), std::abs(y2 - y1));
}

bool Reached(double value, double target, double range) {
  // A negative whole range matches nothing, and a NaN one becomes 0, an exact match.
  const int r = ToWhole(range);
  return value >= target - r && value <= target + r;
}

bool ReachedCord(double x, double y, double targetX, double targetY, double range) {
  return Reached(x, targetX, range) && Reached(y, targetY, range);
}

double CleanAngle(double angle) {
  if (!std::isfinite(angle)) return 0;
  // -450 leaves -90 here, and the next step makes it 270.
  double a = std::fmod(angle, 360.0);  // exact, sign of the angle
  if (a < 0) a += 360;
  // A tiny negative angle plus a whole turn rounds to exactly 360.
  if (a >= 360) a = 0;
  return a;
}

double AdvanceX(double heading, double distance) {
  // Taking off 90 turns heading 0 into -90 degrees, where cosine is 0 and sine -1: straight up.
  return std::cos((heading - 90) * PI / 180) * distance;
}

double AdvanceY(double heading, double distance) {
  return std::sin((heading - 90) * PI / 180) * distance;
}

double AngleEdgeX(double baseX, double baseY, double topX, double topY, double y) {
  // The ends must differ in height, being the divisor. Top (10, 0), base (30, 100), y 50: factor
  // 0.5, x 20.
  const double factor = std::abs(y - topY) / std::abs(baseY - topY);
  return topX - (topX - baseX) * factor;
}

double AngleEdgeY(double baseX, double baseY, double topX, double topY, double x) {
  const double factor = std::abs(x - topX) / std::abs(baseX - topX);
  return topY - (topY - baseY) * factor;
}

double PercentOf(double value, double percent) { return value / 100 * percent; }

double GetPercent(double part, double whole) { return part / whole * 100; }

// At scale 10, 2.25 gives 2.3 but -2.25 gives -2.2.
double DecimalPlace(double value, int scale) { return RoundHalfUp(value * scale) / scale; }

// Separate calls can straddle a change: hour read at 9:59, minutes at 10:00, gives 9:00.
int GetRealHour() { return platform::LocalNow().hour; }
int GetRealMins() { return platform::LocalNow().minute; }
int GetRealDay() { return platform::LocalNow().day; }
int GetRealMonth() { return platform::LocalNow().month; }
int GetRealYear() { return platform::LocalNow().year; }
