// Stand-in for the conversations' clock of promo starts until the conversation engine exists:
// the game clock counted in hours, and the hour each promo last started in this run.
#pragma once

#include <map>

struct PromoClock {
  std::map<int, int> promoUsed;  // PromoId -> EncodedTime of its last start; absent: not started
};
static_assert(sizeof(PromoClock) < 1 << 20, "reset on the stack: keep it small");

inline PromoClock promoClock;

// The game clock as a count of hours since the first hour of year 1.
int EncodedTime();
