// The game's one random source and the draws every rule of the game is written in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/whole_number.h"

// Fixes the sequence, for tests and the headless runner; the game itself never seeds, and an
// unseeded source starts from the machine's entropy on its first draw.
void SeedRandom(std::uint64_t seed);

// The engine's whole state, to take a run of draws aside and go on as if they had not been made.
struct RandomSnapshot {
  std::uint64_t s[4];
  bool seeded;
};
RandomSnapshot TakeRandomSnapshot();
void RestoreRandomSnapshot(const RandomSnapshot& snapshot);

// The engine's next 64 bits.
std::uint64_t RandomBits();
// A uniform real in [0, 1) with 53 random bits: every draw below is built on it.
double RandomUnit();

// min + the draw times (max - min), rounded halves upward: both ends come up half as often as
// each value between them. Both bounds are whole numbers (a fraction is dropped first);
// max below min is allowed and draws between the two.
int Rnd(double min, double max);
// A real in [min, max) when max > min.
double RndDec(double min, double max);
// The same draw as RndDec; the appearance generators use this name.
double RandomDecimal(double min, double max);
// a or b, each with chance 1/2.
double RndOr(double a, double b);
// True with one chance in n, for odds stated as such: Rnd(0, n - 1) == 0 is rarer (its end
// value comes up half as often). n of 1 or less is always true.
bool OneIn(double n);

// The element at Rnd(first, size - 1). The index is held inside the list (first beyond the
// end would otherwise read past it), and an empty list gives a default element.
template <class T>
T RndArray(std::span<const T> list, double first) {
  if (list.empty()) return T{};
  const int last = static_cast<int>(list.size()) - 1;
  int index = Rnd(first, last);
  if (index < 0) index = 0;
  if (index > last) index = last;
  return list[static_cast<std::size_t>(index)];
}

template <class T>
T RndArray(const std::vector<T>& list, double first) {
  return RndArray(std::span<const T>(list), first);
}
