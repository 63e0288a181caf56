// The game's own calendar (a week of 5 days, a month of 4 weeks, a year of 12 months), which
// moves only during the game scene's unpaused ticks, and the tick rate it sets for sleeping and
// slow motion.
#pragma once

// A mission that succeeds when its district is held at peace when the deadline runs out.
inline constexpr int kMissionDefendDistrict = 16;
// Slow motion's tick rate, and the rate of the faster-ticks speed-up.
inline constexpr int kSlowMotionRate = 3;
inline constexpr int kSpeedUpRate = 60;

struct ClockRate {
  int tickRate = 0;  // the tick rate the clock asked for last, 0 not yet
};
static_assert(sizeof(ClockRate) < 1 << 20, "reset on the stack: keep it small");

inline ClockRate clockRate;

// One tick of the clock: speed-up while the user's person sleeps, the tick rate, a game minute
// every 30 ticks (15 with speed-up 3; every tick with speed-up 1 or 2), the mission deadline
// and the daily refresh of the city's consumables at lunchtime.
void ManageTime();
// One game hour on, rolling the day, week, month and year over. `skipping` changes nothing.
void NextHour(int skipping);
// Jumps the calendar `hours` whole hours on (nothing for 0 or less); no refresh, no deadline.
void SkipTime(int hours);
