/*
 * Puts the district map and two hidden markers on the stage, then colours each segment by its
 * ruler's team and lays a marker over the current district. LoadMap fills the clip pointers in
 * arena that UpdateMap reads, so it has to run first for anything to show. The screen border is
 * coloured separately, from the same ruler lookup and a blink timer kept in arena.
 */
#include "world/city_map.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "characters/character_record.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/art_library.h"
#include "platform/display.h"
#include "platform/log.h"
#include "world/arena.h"
#include "world/locations.h"

namespace {

struct Rgb {
  double r, g, b;
};
// Per team 0 (independent or none), 1 Hero, 2 Villain.
constexpr std::array<Rgb, 3> kMapColour = {{{1, 1, 1}, {0, 1, 0}, {1, 0, 0}}};
constexpr std::array<Rgb, 3> kBorderColour = {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}};

constexpr double kLargeSegment = 150;  // map units; wider segments take the large marker

// The team of a character, 0 for no character or a team outside 1-2.
int TeamOf(double char_) {
  const int c = ToWhole(char_);
  if (c <= 0 || c >= static_cast<int>(roster.charTeam.size())) return 0;
  const int team = ToWhole(roster.charTeam[static_cast<size_t>(c)]);
  // The result indexes the three-row colour tables directly, so any other team number has to
  // become 0 here.
  return team == 1 || team == 2 ? team : 0;
}

// A location's row of a location table, or 0 outside it.
double LocationValue(const std::vector<double>& table, int location) {
  return location >= 0 && location < static_cast<int>(table.size())
             ? table[static_cast<size_t>(location)]
             : 0;
}

// The segment's width in the map's own units: its drawing's width times its own scale.
double SegmentWidth(const platform::Clip* segment) {
  // The map's own scale is left out, so the choice of marker does not change with the screen
  // resolution. A drawing 200 wide at scale -0.8 counts as 160 and takes the large marker; an
  // unknown symbol counts as 0 and takes the small one.
  const platform::Symbol* symbol = platform::FindSymbol(segment->ClassName());
  return symbol != nullptr ? symbol->width * std::abs(segment->scaleX) : 0;
}

// The segment must exist: UpdateMap skips districts without one before calling.
void Highlight(int n) {
  const platform::Clip* segment = arena.mapSegment[static_cast<size_t>(n)];
  platform::Clip* marker =
      SegmentWidth(segment) > kLargeSegment ? arena.gMapHighlightLarge : arena.gMapHighlightSmall;
  if (marker == nullptr || arena.gMap == nullptr) return;
  marker->visible = true;
  // The last child is drawn on top, so the marker is not hidden by its siblings.
  if (platform::Clip* parent = marker->Parent())
    parent->SetChildIndex(marker, parent->NumChildren() - 1);
  // The marker is a child of the stage, not of the map, so the segment's position is converted:
  // with resX 1, a segment at x 100 lands at 300 + 100 * 0.4 = 340.
  marker->x = arena.gMap->x + segment->x * arena.gMap->scaleX;
  marker->y = arena.gMap->y + segment->y * arena.gMap->scaleY;
}

}  // namespace

void LoadMap() {
  platform::Clip* map = platform::Stage().AddChild(platform::CreateClip("MapClip"));
  map->scaleX = 0.4 * scr.resX;
  map->scaleY = 0.4 * scr.resY;
  map->x = 300 * scr.resX;
  map->y = 225 * scr.resY;
  arena.gMap = map;
  for (int n = kFirstDistrict; n <= kLastDistrict; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "Area%02d", n);
    arena.mapSegment[static_cast<size_t>(n)] = map->Child(name);
  }
  auto marker = [&](const char* cls) {
    platform::Clip* m = platform::Stage().AddChild(platform::CreateClip(cls));
    m->scaleX = map->scaleX;
    m->scaleY = map->scaleY;
    m->visible = false;
    return m;
  };
  arena.gMapHighlightSmall = marker("MapHighlightSmall");
  arena.gMapHighlightLarge = marker("MapHighlightLarge");
}

void UpdateMap() {
  // Highlight only ever shows a marker, so both are hidden first or the last one used would
  // linger.
  if (arena.gMapHighlightSmall != nullptr) arena.gMapHighlightSmall->visible = false;
  if (arena.gMapHighlightLarge != nullptr) arena.gMapHighlightLarge->visible = false;
  for (int n = kFirstDistrict; n <= kLastDistrict; ++n) {
    platform::Clip* segment = arena.mapSegment[static_cast<size_t>(n)];
    if (segment == nullptr) continue;
    const Rgb c = kMapColour[static_cast<size_t>(TeamOf(LocationValue(locations.mapBoss, n)))];
    ChangeColour(segment, c.r, c.g, c.b);

    bool highlighted = false;
    if (scr.screen == ScreenId::kMap) {
      // Both ends of a journey qualify while gotim is 4 to 6. If they share a marker size, the
      // higher-numbered district keeps it, being placed last.
      if (n == gam.gamLocation && scr.gotim >= 4 && scr.newScreen == ScreenId::kGame) {
        highlighted = true;
        platform::Log("Highlighting segment " + std::to_string(n) + " on journey");
      }
      if (n == gam.gamOldLocation && scr.gotim <= 6) {
        highlighted = true;
        platform::Log("Highlighting segment " + std::to_string(n) + " on journey");
      }
    } else {
      highlighted = n == gam.gamLocation;
    }
    if (highlighted) Highlight(n);
  }
}

void UpdateScreenBorder() {
  const int location = gam.gamLocation;
  int team = TeamOf(LocationValue(locations.mapBoss, location));
  const double threat = LocationValue(locations.mapThreat, location);
  if (threat > 0) {
    // Under threat the border alternates: five updates in the ruler's colour (timer 0-4), then
    // five in the threatening character's (5-9).
    if (arena.mapBorderTim >= 5) team = TeamOf(threat);
    if (++arena.mapBorderTim >= 10) arena.mapBorderTim = 0;
  }
  if (gam.gamMode == 0) team = 0;
  const Rgb c = kBorderColour[static_cast<size_t>(team)];
  ChangeColour(arena.gScreenBorder, c.r, c.g, c.b);
}
