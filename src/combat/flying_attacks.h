// Attacks from the air: a person on an item, flying or leaping takes aim (state 1300) and
// launches one of twenty flying attacks (1301-1320) at its target; the flight strikes people on
// its way down through FindFlyingImpacts, and a victim may catch the flyer into a move.
#pragma once

inline constexpr int kFlyingAim = 1300;
inline constexpr int kFirstFlyingAttack = 1301, kLastFlyingAttack = 1320;

// Styles of the flying hit scan.
inline constexpr int kUprightAttack = 1;  // strikes upright people only
inline constexpr int kBodyDrop = 2;       // crushes grounded people, strikes upright ones at half

// The flying hit scan for one tick: `range` percent of the flyer's scale, `painLevel` in
// hundredths above 10, `style` as above, `weapon` 1 or 2 to add the held prop's hurt over that
// value (0: none). Each person is struck, crushed or makes its catch at most once per flight.
void FindFlyingImpacts(int person, double range, double painLevel, int style, int weapon);

// The draw of the catch roll Rnd(0, die), a catch at 5 or less. Null (the default) rolls; tests
// put a hook here to force a catch (0) or none (a value above 5).
using CatchDraw = int (*)(int die);
inline CatchDraw catchDraw = nullptr;
