// The smaller fixtures: the Time Machine's time-log panels, the Bar's jukebox, the Bathroom's
// shower, the Classroom's re-roll and the School Yard's cage.
#include "world/fixtures.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/scene_objects.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "ui/formatting.h"
#include "ui/labels.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/locations.h"

namespace {

constexpr int kBathroom = 5, kSchoolYard = 7, kBar = 37;
constexpr double kJukeboxX = 520;

// The cast would turn a negative number into a huge index, so callers test the range first.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

struct LogTexts {
  std::string title, time, date, year;
};

// The panel's texts, each outline repeating its field.
void ShowLog(platform::Clip* panel, const LogTexts& texts) {
  if (panel == nullptr) return;
  const std::pair<const char*, const std::string*> parts[] = {
      {"Title", &texts.title}, {"Time", &texts.time}, {"Date", &texts.date}, {"Year", &texts.year}};
  for (const auto& [part, text] : parts) {
    const std::string name = part;
    platform::Clip* field = panel->Child(name + "Text");
    if (field == nullptr || field->AsTextField() == nullptr) continue;
    // UpdateTimeLogs comes through here on every call, so the field is written only when its text
    // has changed.
    if (field->AsTextField()->Text() != *text) field->AsTextField()->SetText(*text);
    platform::Clip* outline = panel->Child(name + "Outline");
    if (outline != nullptr && outline->AsTextField() != nullptr &&
        outline->AsTextField()->Text() != *text)
      outline->AsTextField()->SetText(*text);
  }
}

LogTexts Now() {
  const int month = GetRealMonth();
  // Month names are indexed from 1; a month outside 1 to 12 leaves the name empty instead of
  // reading past the table.
  const std::string monthName =
      month >= 1 && month <= 12 ? std::string(textMonth[Row(month)]) : std::string();
  return {"Create", std::to_string(GetRealHour()) + ":" + Dig(GetRealMins()),
          DescribeNumber(GetRealDay()) + " " + monthName, std::to_string(GetRealYear())};
}

}  // namespace

void UpdateTimeLogs() {
  // The counter runs from -10 to 10 and wraps. Both ends give a fade of 1, so the wrap causes no
  // jump.
  if (++fixtures.mapAlphaTim > 10) fixtures.mapAlphaTim = -10;
  platform::Clip* bg = arena.gBGClip;
  platform::Clip* create = bg ? bg->Child("CreateLog") : nullptr;
  platform::Clip* back = bg ? bg->Child("ReturnLog") : nullptr;
  const LogTexts now = Now();
  ShowLog(create, now);
  if (!gam.gamTimeLog.empty()) {
    ShowLog(back, {"Return", gam.gamTimeLog, gam.gamDateLog, gam.gamYearLog});
  } else {
    // Without a saved log the second panel shows the same texts as the first, title included.
    ShowLog(back, now);
  }
  // The two alphas add up to 1. At -10 only the create panel shows, at 5 both are at half, and at
  // 0 only the return panel shows.
  const double fade = std::abs(fixtures.mapAlphaTim / 10.0);
  if (create) create->SetAlpha(fade);
  if (back) back->SetAlpha(1 - fade);
}

int JukeBoxVicinity(int cyc) {
  if (gam.gamLocation != kBar || cyc < 0 || cyc > kMaxPlays) return 0;
  // Near means x strictly between 485 and 555, with the feet less than 5 in front of the horizon.
  return players.pGround[Row(cyc)] < arena.arenaHorizon + 5 &&
                 std::abs(players.pX[Row(cyc)] - kJukeboxX) < 35
             ? 1
             : 0;
}

int ShowerViable(double x, double y) {
  // Fractions are dropped before comparing, so x 249.9 and y 215.9 still count as inside, while x
  // 250 does not.
  return gam.gamLocation == kBathroom && ToWhole(x) < 250 && ToWhole(y) <= 215 ? 1 : 0;
}

void RandomizeClassrooms() {
  const std::size_t room = Row(kClassroom);
  locations.mapFormation[room] = RndOr(1, 3);
  // Only the formation varies; seat colour and board go back to fixed values. The colour is stored
  // first because the refit below is handed the stored value.
  locations.mapSeatColour[room] = 2;
  locations.mapBoard[room] = 1;
  RefitClassroomStock(kClassroom, locations.mapSeatColour[room]);
  LayoutClassroom(kClassroom);
}

void CageCycle() {
  if (gam.gamLocation != kSchoolYard) return;
  // The cage never comes into play: its walls stay down and out of sight.
  fixtures.cageActive = 0;
  for (platform::Clip* piece : fixtures.cagePieces)
    if (piece != nullptr) piece->visible = false;
  // The walls are switched off by number, which relies on the School Yard's cage holding block
  // rows 1 to 3. The second bound stops early when fewer blocks exist.
  for (int b = 1; b <= 3 && b <= blocks.no_blocks; ++b) blocks.blockActive[Row(b)] = 0;
}
