// Standing, walking and running: the resting state 0 and state 10, which carries a person to
// its walk target and stands it there.
#pragma once

#include <array>

inline constexpr int no_stances = 6;

// By stance 1..6 (row 0 unused): the standing pose and the first of four walk poses.
inline constexpr std::array<int, no_stances + 1> libStance = {0, 1, 2, 133, 134, 135, 141};
inline constexpr std::array<int, no_stances + 1> libWalk = {0, 14, 951, 14, 955, 951, 14};

// The stance 1..6 of the person's character in the identity it wears; a value outside the
// table is logged (once per character) and reads as stance 1.
int PersonStance(int person);

// The blocks of states 0 and 10.
void StandingState(int person);
void WalkingState(int person);
