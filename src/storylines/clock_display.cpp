/*
 * Turns game time and mission deadlines into text and draws them through one text slot.
 * DisplayClock calls Show in a fixed order: time, countdown, banner.
 */
#include "storylines/clock_display.h"

#include <cstdio>

#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "platform/display.h"
#include "ui/text_slots.h"

namespace {

constexpr int kSlot = 1;
constexpr double kClockY = 375, kPauseY = 380;
constexpr int kWhite = 0xFFFFFF, kRed = 0xFF3030, kGreen = 0x40E040, kBlack = 0x000000;
constexpr int kTicksPerMinute = 900, kTicksPerSecond = 15;

std::string TwoDigits(int lead, int rest) {
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", lead, rest);
  return text;
}

void Show(const std::string& text, int size, int colour, double opacity, double y = kClockY) {
  // With outlines switched off, the outline takes the text's own colour.
  const int outline = opt.optOutline > 0 ? kBlack : colour;
  DisplayText(kSlot, text, platform::kStageWidth / 2, y, 1, slots.fontDigital, size, 1, colour,
              outline, opacity);
}

// The mission-giving conversations keep the clock on the time while they run.
bool HandingOutMission() { return promo.matchPromo >= 500 && promo.matchPromo <= 539; }

}  // namespace

std::string ClockText(int hours, int minutes) { return TwoDigits(hours, minutes); }

// Whole minutes come off first, then the rest is cut down to whole seconds: 1000 ticks give 1
// minute and 100 ticks, shown as "1:06". A negative deadline shows "0:00".
std::string CountdownText(int ticks) {
  if (ticks < 0) ticks = 0;
  const int m = ticks / kTicksPerMinute;
  return TwoDigits(m, (ticks - kTicksPerMinute * m) / kTicksPerSecond);
}

void DisplayClock() {
  if (gam.gamMode != 1) {
    if (opt.optDevice >= 2) Show("PAUSE", 24, kWhite, 10, kPauseY);
    return;
  }
  Show(ClockText(gam.gamHours, gam.gamMins), 32, kWhite, 50);
  if (gam.gamMission > 0 && !HandingOutMission())
    Show(CountdownText(mission.missionDeadline), 32, kRed, 50);
  // The sign picks the banner and the size counts the ticks left: -30 shows "FAILED" for 30 ticks,
  // two seconds, rising to 0. Outside mode 1 the count stands still.
  if (mission.missionDisplay < 0) {
    Show("FAILED", 24, kRed, 75);
    ++mission.missionDisplay;
  } else if (mission.missionDisplay > 0) {
    Show("ACCOMPLISHED", 24, kGreen, 75);
    --mission.missionDisplay;
  }
}
