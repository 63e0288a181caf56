/*
 * Drives the game's calendar through ManageTime, NextHour and SkipTime and checks what each does
 * to the date, the tick rate, the stocks and the mission deadline. ManageTime is one tick:
 * gamClock counts ticks up to a minute, and full minutes roll into hours, 5-day weeks, 4-week
 * months and 12-month years. The same call picks the speed of the loop and moves a running mission
 * on. All of this is global state, so tests set the date, sleeper or mission they depend on before
 * they tick.
 */
#include "core/game_clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "objects/scene_objects.h"
#include "objects/stocks.h"
#include "platform/app.h"
#include "platform/display.h"
#include "storylines/missions.h"
#include "test_support.h"
#include "ui/music.h"
#include "world/locations.h"

namespace {

// Hours and minutes count from 0, but days, weeks and months from 1, so a year begins at {0, 0, 1,
// 1, 1, year}.
struct Calendar {
  int hours, mins, day, week, month, year;
  bool operator==(const Calendar&) const = default;
};

// The tick count gamClock is not part of the calendar; a test that depends on it sets it
// separately.
void SetCalendar(const Calendar& c) {
  gam.gamHours = c.hours;
  gam.gamMins = c.mins;
  gam.gamDay = c.day;
  gam.gamWeek = c.week;
  gam.gamMonth = c.month;
  gam.gamYear = c.year;
}

Calendar Now() {
  return {gam.gamHours, gam.gamMins, gam.gamDay, gam.gamWeek, gam.gamMonth, gam.gamYear};
}

// GoogleTest finds this by argument lookup when a comparison fails, so it has to stay in the same
// namespace as Calendar.
void PrintTo(const Calendar& c, std::ostream* os) {
  *os << c.hours << ":" << c.mins << " d" << c.day << " w" << c.week << " m" << c.month << " "
      << c.year;
}

class GameClockTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    clockRate = {};
    sceneObjects = {};
    gam.gamMode = 1;
  }

  // The user's person 1, asleep for `ticks` ticks.
  static void Asleep(int ticks) {
    // Animation 104 counts as sound sleep once its timer reaches 10; at 9 the clock does not speed
    // up yet.
    players.no_plays = 1;
    players.matchPlayer = 1;
    players.pAnim[1] = 104;
    players.pAnimTim[1] = ticks;
  }
};

// The refresh brings used-up props back: one removed prop in the stock shows whether it ran.
void RemoveOneProp() {
  weaponStock.weapStock = 1;
  SizeWeaponStock(1);
  weaponStock.stock_weapType[1] = 8;
  weaponStock.stock_weapOrigin[1] = 8;
  // A removed prop is parked at -1000, and a refresh brings it back to a y of 0 or more, which is
  // what Refreshed looks for.
  weaponStock.stock_weapX[1] = weaponStock.stock_weapY[1] = -1000;
}

// True when the removed prop came back since the last look; it is removed again.
bool Refreshed() {
  // Looking also resets: the prop is removed again, so a second call is false unless another
  // refresh ran in between. Call it once for each period being checked.
  const bool back = weaponStock.weapStock >= 1 && weaponStock.stock_weapY[1] >= 0;
  RemoveOneProp();
  return back;
}

TEST_F(GameClockTest, CalendarRollsOverAtEachBoundary) {
  struct Case {
    Calendar from;
    int hours;  // NextHour calls
    Calendar want;
  };
  // The first row shows that NextHour goes to the full hour, so 9:30 becomes 10:00 and not 10:30.
  // The last row makes 5760 calls and must change nothing but the year.
  const Case cases[] = {
      {{9, 30, 3, 1, 1, 2015}, 1, {10, 0, 3, 1, 1, 2015}},
      {{23, 10, 1, 1, 1, 2015}, 1, {0, 0, 2, 1, 1, 2015}},
      {{23, 0, 5, 1, 1, 2015}, 1, {0, 0, 1, 2, 1, 2015}},
      {{23, 0, 5, 4, 1, 2015}, 1, {0, 0, 1, 1, 2, 2015}},
      {{23, 0, 5, 4, 12, 2015}, 1, {0, 0, 1, 1, 1, 2016}},
      // A year is 12 × 4 × 5 days.
      {{9, 0, 1, 1, 1, 2015}, 240 * 24, {9, 0, 1, 1, 1, 2016}},
  };
  for (const Case& c : cases) {
    SetCalendar(c.from);
    for (int h = 0; h < c.hours; ++h) NextHour(0);
    EXPECT_EQ(Now(), c.want);
  }
}

TEST_F(GameClockTest, LastMinuteOfTheYearTurnsToTheNextYear) {
  SetCalendar({23, 59, 5, 4, 12, 2015});
  // One tick short of the thirty that make a minute, so a single ManageTime carries through every
  // unit up to the year.
  gam.gamClock = 29;
  ManageTime();
  EXPECT_EQ(Now(), (Calendar{0, 0, 1, 1, 1, 2016}));
  EXPECT_EQ(gam.gamClock, 0);
}

TEST_F(GameClockTest, AMinutePassesEveryThirtyTicks) {
  SetCalendar({9, 0, 1, 1, 1, 2015});
  for (int t = 0; t < 29; ++t) ManageTime();
  EXPECT_EQ(gam.gamMins, 0);
  ManageTime();
  EXPECT_EQ(gam.gamMins, 1);
  EXPECT_EQ(gam.gamClock, 0);
  EXPECT_EQ(clockRate.tickRate, opt.optFrameRate);
}

TEST_F(GameClockTest, SkipTimeJumpsWholeHoursAndKeepsTheTickCount) {
  struct Case {
    int hours;
    Calendar want;
  };
  // For 112 hours, 9 + 16 = 25 gives 1:00 and a fifth day; day 3 + 5 = 8 is day 3 of week 2. The
  // minutes drop to 0. Zero and negative hours leave even the 30 minutes alone.
  const Case cases[] = {
      {112, {1, 0, 3, 2, 1, 2015}},  // 4 days and 16 hours on
      {0, {9, 30, 3, 1, 1, 2015}},
      {-5, {9, 30, 3, 1, 1, 2015}},
  };
  RemoveOneProp();
  for (const Case& c : cases) {
    SetCalendar({9, 30, 3, 1, 1, 2015});
    gam.gamClock = 7;
    SkipTime(c.hours);
    EXPECT_EQ(Now(), c.want) << c.hours;
    EXPECT_EQ(gam.gamClock, 7);
  }
  // The long jump passed noon five times, yet skipped hours do not refresh the stock.
  EXPECT_FALSE(Refreshed());
}

TEST_F(GameClockTest, SleepingWithTheFasterClockRefreshesOnceAtLunchtime) {
  RemoveOneProp();
  opt.optSpeedUp = 1;
  Asleep(10);
  SetCalendar({11, 58, 1, 1, 1, 2015});
  // With the option at 1 a sleeping tick is worth two minutes, so 11:58 lands exactly on noon. The
  // next tick goes to 12:02 and must not refresh again.
  ManageTime();
  EXPECT_EQ(Now(), (Calendar{12, 0, 1, 1, 1, 2015}));
  EXPECT_TRUE(Refreshed());
  ManageTime();
  EXPECT_EQ(Now(), (Calendar{12, 2, 1, 1, 1, 2015}));
  EXPECT_FALSE(Refreshed());
}

TEST_F(GameClockTest, SpeedUpNeedsASoundSleepAndNoConversation) {
  struct Case {
    int anim, animTim, mental, promo;
    int want;
  };
  // The columns are animation, timer, mental, promo and the expected speed-up. Animation 7 with a
  // timer of 30 also counts as sleep, while a nonzero mental value or a running promo prevents the
  // speed-up even in sound sleep.
  const Case cases[] = {
      {104, 10, 0, 0, 2}, {7, 30, 0, 0, 2},   {104, 9, 0, 0, 0},
      {0, 50, 0, 0, 0},   {104, 10, 5, 0, 0}, {104, 10, 0, 3, 0},
  };
  for (const Case& c : cases) {
    opt.optSpeedUp = 2;
    Asleep(c.animTim);
    players.pAnim[1] = c.anim;
    players.pMental[1] = c.mental;
    promo.matchPromo = c.promo;
    ManageTime();
    EXPECT_EQ(gam.gamSpeedUp, c.want) << c.anim << " " << c.animTim;
    EXPECT_EQ(clockRate.tickRate, c.want == 2 ? kSpeedUpRate : opt.optFrameRate);
  }
}

TEST_F(GameClockTest, SpeedUpWaitsWhileTheBlackoutShows) {
  opt.optSpeedUp = 2;
  Asleep(10);
  platform::Clip blackout;
  music.gBlackout = &blackout;
  ManageTime();
  EXPECT_EQ(gam.gamSpeedUp, 0);
  blackout.visible = false;
  ManageTime();
  // The global points to a local clip, so it is cleared before the test can end and leave it
  // dangling.
  music.gBlackout = nullptr;
  EXPECT_EQ(gam.gamSpeedUp, 2);
}

TEST_F(GameClockTest, SlowMotionWinsOverSpeedUpForOneTick) {
  opt.optSpeedUp = 2;
  Asleep(10);
  gam.gamSlowMotion = 1;
  ManageTime();
  EXPECT_EQ(clockRate.tickRate, kSlowMotionRate);
  EXPECT_EQ(platform::TickRate(), kSlowMotionRate) << "the loop runs at the rate asked for";
  // The request is used up by the tick that honours it, so the next tick falls back to the
  // sleeper's faster rate.
  EXPECT_EQ(gam.gamSlowMotion, 0);
  ManageTime();
  EXPECT_EQ(clockRate.tickRate, kSpeedUpRate);
  EXPECT_EQ(platform::TickRate(), kSpeedUpRate);
  // The loop's rate belongs to the platform, so it is put back by hand for the tests that follow.
  platform::SetTickRate(30);
}

TEST_F(GameClockTest, SpeedUpThreeTakesFifteenTicksAMinute) {
  opt.optSpeedUp = 3;
  Asleep(10);
  for (int t = 0; t < 15; ++t) ManageTime();
  EXPECT_EQ(gam.gamMins, 1);
}

TEST_F(GameClockTest, DefendedDistrictSucceedsOnlyWhenHeldAtPeace) {
  constexpr int kDistrict = 12, kUser = 3, kRuler = 4;
  struct Case {
    int rulerTeam;
    double threat;
    std::vector<int> want;
  };
  // Success needs a ruler from the user's team and no threat: the second row is still at war, and
  // in the third the other team rules.
  const Case cases[] = {
      {1, 0, {1}},
      {1, 7, {-1}},
      {2, 0, {-1}},
  };
  for (const Case& c : cases) {
    // Cleared on each pass, or the banner of the case before could pass for this one's.
    mission.missionDisplay = 0;
    gam.gamChar = kUser;
    roster.charTeam[kUser] = 1;
    roster.charTeam[kRuler] = c.rulerTeam;
    locations.mapBoss[kDistrict] = kRuler;
    locations.mapThreat[kDistrict] = c.threat;
    gam.gamMission = kMissionDefendDistrict;
    mission.missionTarget = kDistrict;
    // Two ticks are left: the first keeps the mission running and the second settles it.
    mission.missionDeadline = 2;
    ManageTime();
    EXPECT_EQ(gam.gamMission, kMissionDefendDistrict);
    ManageTime();
    EXPECT_EQ(gam.gamMission, 0);
    // The banner tells a success (25) from a failure (-25).
    EXPECT_EQ(mission.missionDisplay, c.want[0] * 25);
  }
}

// A fight scene borrows the city: the story's mission deadline and the city's stocks wait.
TEST_F(GameClockTest, FightSceneLeavesTheMissionAndTheStocksAlone) {
  gam.gamMode = 0;
  gam.gamMission = 5;
  mission.missionDeadline = 1;
  SetCalendar({11, 59, 1, 1, 1, 2015});
  // With the time at 11:59, this makes the next tick reach noon, the hour at which the stocks
  // refresh in the sleeping test, while the deadline stands at its last tick.
  gam.gamClock = 29;
  ManageTime();
  EXPECT_EQ(Now(), (Calendar{12, 0, 1, 1, 1, 2015}));
  EXPECT_EQ(mission.missionDisplay, 0);
  EXPECT_EQ(gam.gamMission, 5);
  EXPECT_EQ(mission.missionDeadline, 1);
  EXPECT_FALSE(Refreshed());
}

}  // namespace
