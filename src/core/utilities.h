// Small maths shared by every subsystem: comparisons, arrival tests, headings, slanted edges,
// percentages, rounding to decimals, and readings of the device's real clock.
#pragma once

// The double nearest to pi; every degree-to-radian conversion multiplies by PI / 180.
inline constexpr double PI = 3.141592653589793;

double FindHighest(double a, double b);  // b if b > a, else a
double FindLowest(double a, double b);   // b if b < a, else a
double GetDifference(double a, double b);
// The larger of the two axis differences: range tests of the game test squares, not circles.
double GetDistance(double x1, double y1, double x2, double y2);

// Within range of target, edges included; range is whole (0.9 counts as 0).
bool Reached(double value, double target, double range);
// Inside the square of side 2 x range around the target, edges included; range is whole.
bool ReachedCord(double x, double y, double targetX, double targetY, double range);

// Into [0, 360). A non-finite angle has no turn to take off and gives 0.
double CleanAngle(double angle);
// Steps of a move along a heading in degrees: 0 straight up, growing clockwise; y grows down.
double AdvanceX(double heading, double distance);
double AdvanceY(double heading, double distance);

// The x of a slanted edge at height y, measured from its top end; a height beyond the top end
// mirrors back onto the edge, one beyond the base continues the line.
double AngleEdgeX(double baseX, double baseY, double topX, double topY, double y);
// The same with the axes swapped.
double AngleEdgeY(double baseX, double baseY, double topX, double topY, double x);

double PercentOf(double value, double percent);  // value / 100 x percent
double GetPercent(double part, double whole);    // part / whole x 100; whole 0 gives inf or NaN
// value x scale rounded halves upward, over scale: DecimalPlace(x, 100) keeps two decimals.
double DecimalPlace(double value, int scale);

// The device's local date and time, read afresh at each call.
int GetRealHour();   // 0-23
int GetRealMins();   // 0-59
int GetRealDay();    // day of the month, 1-31
int GetRealMonth();  // 1-12
int GetRealYear();   // four digits
