/*
 * Checks that FixClock pins every LocalNow reading to a given minute until UnfixClock returns it
 * to real time. Only a real calendar date in the exact "YYYY-MM-DD HH:MM" form is accepted, and a
 * refused text leaves the earlier fix in force. The fix outlives a single call, so the fixture
 * removes it after each test.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "test_support.h"

namespace {

class ClockTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Log lines are dropped, as the refusals are judged by return value alone.
    platform::SetLogSink([](platform::LogLevel, const std::string&) {});
  }
  void TearDown() override {
    platform::UnfixClock();
    platform::SetLogSink(nullptr);
  }
};

TEST_F(ClockTest, WellFormedTimesFixEveryReading) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute;
  };
  // Year 2000 is a leap year because 400 divides it; year 1 is the lowest year tried.
  const Case cases[] = {
      {"2015-01-01 00:00", 2015, 1, 1, 0, 0},    {"2024-02-29 23:59", 2024, 2, 29, 23, 59},
      {"2000-02-29 12:30", 2000, 2, 29, 12, 30}, {"1999-12-31 07:05", 1999, 12, 31, 7, 5},
      {"0001-04-30 09:09", 1, 4, 30, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(platform::FixClock(c.text));
    // A second reading shows that the first does not use up the fix.
    for (int reading = 0; reading < 2; ++reading) {
      platform::LocalTime t = platform::LocalNow();
      EXPECT_EQ(t.year, c.year);
      EXPECT_EQ(t.month, c.month);
      EXPECT_EQ(t.day, c.day);
      EXPECT_EQ(t.hour, c.hour);
      EXPECT_EQ(t.minute, c.minute);
      EXPECT_EQ(t.second, 0);
    }
  }
}

TEST_F(ClockTest, MalformedTimesAreRefusedAndChangeNothing) {
  ASSERT_TRUE(platform::FixClock("2020-06-15 10:20"));
  // 1900 is no leap year, as 100 divides it but 400 does not. "+020" has the right length, so
  // length alone cannot refuse it.
  for (const std::string text :
       {"", "2020-06-15", "2020-06-15 10:20:00", "2020-6-15 10:20", "2020-06-15T10:20",
        "2020/06/15 10:20", "2020-13-01 10:20", "2020-00-10 10:20", "2020-06-00 10:20",
        "2020-06-31 10:20", "2023-02-29 10:20", "1900-02-29 10:20", "0000-01-01 00:00",
        "2020-06-15 24:00", "2020-06-15 10:60", "2020-06-15 1a:20", "+020-06-15 10:20",
        "2020-06-15 10:2 "}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(platform::FixClock(text));
    platform::LocalTime t = platform::LocalNow();
    EXPECT_EQ(t.year, 2020);
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.minute, 20);
  }
}

TEST_F(ClockTest, UnfixedClockReadsARealTime) {
  // Year 1 would fail the check below if the fix stayed.
  ASSERT_TRUE(platform::FixClock("0001-01-01 00:00"));
  platform::UnfixClock();
  platform::LocalTime t = platform::LocalNow();
  EXPECT_GT(t.year, 2000);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_LE(t.hour, 23);
  EXPECT_LE(t.minute, 59);
  EXPECT_LE(t.second, 59);
}

}  // namespace
