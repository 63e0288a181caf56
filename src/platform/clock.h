// Readings of the real local clock; a fixed reading makes runs repeat.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct LocalTime {
  int year = 2015, month = 1, day = 1;   // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;  // 0-23, 0-59, 0-59
};

LocalTime LocalNow();
// The reading that "YYYY-MM-DD HH:MM" names; nothing for any other text or an impossible date.
std::optional<LocalTime> ReadClockText(const std::string& text);
// "YYYY-MM-DD HH:MM" fixes every later reading; false for a malformed text (the clock stays real).
bool FixClock(const std::string& text);
void UnfixClock();

}  // namespace platform
