/*
 * Gives the local time, either from the system or from a fixed reading that FixClock stores in
 * g_fixed. Text goes through ReadClockText, which checks form and calendar before anything is
 * stored, so a fixed reading is a real date.
 */
#include "platform/clock.h"

#include <ctime>
#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

std::optional<LocalTime> g_fixed;  // set: every reading gives this

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so callers must have checked that it is 1 to 12.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads `count` digits at `at`; false when any is not a digit.
bool ReadDigits(const std::string& text, size_t at, size_t count, int* value) {
  *value = 0;
  // Does not check the length of the text; ReadClockText does so first.
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    *value = *value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

LocalTime LocalNow() {
  if (g_fixed) return *g_fixed;
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) {
    LogError("The local time cannot be read; using the start of 2015");
    return LocalTime{};
  }
  LocalTime reading;
  // The C library counts years from 1900 and months from 0: 115 and 0 mean January 2015.
  reading.year = parts.tm_year + 1900;
  reading.month = parts.tm_mon + 1;
  reading.day = parts.tm_mday;
  reading.hour = parts.tm_hour;
  reading.minute = parts.tm_min;
  reading.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second reads as :59
  return reading;
}

std::optional<LocalTime> ReadClockText(const std::string& text) {
  // Exactly "YYYY-MM-DD HH:MM".
  LocalTime t;
  // The size test leads, so the short-circuit keeps the indexing after it in bounds.
  bool ok = text.size() == 16 && text[4] == '-' && text[7] == '-' && text[10] == ' ' &&
            text[13] == ':' && ReadDigits(text, 0, 4, &t.year) &&
            ReadDigits(text, 5, 2, &t.month) && ReadDigits(text, 8, 2, &t.day) &&
            ReadDigits(text, 11, 2, &t.hour) && ReadDigits(text, 14, 2, &t.minute);
  // The month range is tested before DaysInMonth uses it. 2023-02-29 fails here, 2024-02-29
  // passes.
  ok = ok && t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
       t.day <= DaysInMonth(t.year, t.month) && t.hour <= 23 && t.minute <= 59;
  if (!ok) return std::nullopt;
  t.second = 0;
  return t;
}

bool FixClock(const std::string& text) {
  const std::optional<LocalTime> t = ReadClockText(text);
  // A malformed text leaves an earlier fixed reading in force.
  if (!t) {
    LogError("Clock \"" + text + "\" is not a time of the form YYYY-MM-DD HH:MM; ignored");
    return false;
  }
  g_fixed = *t;
  return true;
}

void UnfixClock() { g_fixed.reset(); }

}  // namespace platform
