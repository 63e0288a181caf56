/*
 * Moves the game's calendar on and picks the tick rate, driven by one ManageTime call per tick.
 * That call works out the sleep speed-up, sets the rate from it, gathers ticks in gamClock into
 * minutes and passes each full hour to NextHour. The mission deadline and the lunchtime refresh
 * hang on the same call, so SkipTime, which only repeats NextHour, passes both by.
 */
#include "core/game_clock.h"

#include <cstddef>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/whole_number.h"
#include "objects/scene_objects.h"
#include "objects/stocks.h"
#include "platform/app.h"
#include "platform/display.h"
#include "storylines/missions.h"
#include "ui/ad_service.h"
#include "ui/music.h"
#include "world/locations.h"

namespace {

constexpr int kAsleepSeated = 7, kAsleepLying = 104;

bool BlackoutShown() { return music.gBlackout != nullptr && music.gBlackout->visible; }

// The speed-up the user's sleep earns this tick: optSpeedUp once asleep for 10 ticks, free of
// mind control, with no conversation and no blackout; else 0.
int SleepSpeedUp() {
  const int p = players.matchPlayer;
  if (opt.optSpeedUp <= 0 || promo.matchPromo != 0) return 0;
  if (p <= 0 || p > players.no_plays) return 0;
  const auto row = static_cast<std::size_t>(p);
  const int anim = players.pAnim[row];
  if (anim != kAsleepSeated && anim != kAsleepLying) return 0;
  if (players.pAnimTim[row] < 10 || players.pMental[row] > 0 || BlackoutShown()) return 0;
  return opt.optSpeedUp;
}

// Records the request every time but calls the platform only when its rate differs.
void SetRate(int rate) {
  clockRate.tickRate = rate;
  if (platform::TickRate() != rate) platform::SetTickRate(rate);
}

double TableAt(const std::vector<double>& table, int row) {
  return row >= 0 && row < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(row)]
                                                          : 0;
}

// A defended district counts as held when its ruler is of the user's team and it is at peace.
bool DistrictHeld(int district) {
  const int boss = ToWhole(TableAt(locations.mapBoss, district));
  return TableAt(roster.charTeam, boss) == TableAt(roster.charTeam, gam.gamChar) &&
         !(TableAt(locations.mapThreat, district) > 0);
}

void CountDownMission() {
  if (mission.missionDeadline > 0) --mission.missionDeadline;
  // With no mission the deadline rests at 0 and this falls through each tick without effect, since
  // gamMission is then neither the defence mission nor above 0.
  if (mission.missionDeadline > 0) return;
  if (gam.gamMission == kMissionDefendDistrict && DistrictHeld(mission.missionTarget))
    EndMission(1);
  if (gam.gamMission > 0) EndMission(-1);
}

}  // namespace

void ManageTime() {
  gam.gamSpeedUp = SleepSpeedUp();
  if (gam.gamSlowMotion > 0) {
    SetRate(kSlowMotionRate);
  } else if (gam.gamSpeedUp == 2) {
    SetRate(kSpeedUpRate);
  } else {
    SetRate(opt.optFrameRate);
  }
  // Cleared once used, so slow motion lasts a single tick unless it is set again.
  gam.gamSlowMotion = 0;
  ++gam.gamClock;
  ++ads.adDelay;
  const int s = gam.gamSpeedUp;
  // Speed-up 1 earns two minutes a tick; 2 earns one, at the raised tick rate.
  if (gam.gamClock >= 30 || (s == 3 && gam.gamClock >= 15) || s == 1 || s == 2) {
    ++gam.gamMins;
    gam.gamClock = 0;
    if (s == 1) ++gam.gamMins;
  }
  // The story's mission and the city's stocks belong to story mode: a fight scene leaves them.
  const bool story = gam.gamMode > 0;
  if (story) CountDownMission();
  // Speed-up 1 can step from 59 to 61; NextHour sets the minutes to 0, so the extra one is
  // dropped.
  if (gam.gamMins >= 60) NextHour(0);
  // Without the gamClock test the refresh would repeat on every tick of the hour's first minute.
  if (story && gam.gamHours == opt.optLunchTime && gam.gamMins == 0 && gam.gamClock == 0) {
    ReplenishConsumables();
    LayoutDinner();
    LayoutClassroom(kClassroom);
  }
}

void NextHour(int) {
  ++gam.gamHours;
  gam.gamMins = 0;
  if (gam.gamHours >= 24) {
    ++gam.gamDay;
    gam.gamHours = 0;
  }
  if (gam.gamDay > 5) {
    gam.gamDay = 1;
    ++gam.gamWeek;
  }
  if (gam.gamWeek > 4) {
    gam.gamWeek = 1;
    ++gam.gamMonth;
  }
  if (gam.gamMonth > 12) {
    gam.gamMonth = 1;
    ++gam.gamYear;
  }
}

// Minutes are lost on the way: two hours on from 10:45 is 12:00.
void SkipTime(int hours) {
  for (int h = 0; h < hours; ++h) NextHour(1);
}
