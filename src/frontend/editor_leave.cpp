#include "frontend/editor_leave.h"

#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/characters_store.h"
#include "characters/roster_queries.h"
#include "characters/roster_saving.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "objects/stocks.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/store.h"
#include "ui/music.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

constexpr int kBedroom = 40;
constexpr int kPowerlessOpening = 215;  // the monologue of a start without powers
constexpr double kFreshHealth = 5000, kFreshFuel = 5000;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool IsChar(int c) { return c >= 1 && c <= no_chars; }
bool IsLocation(int area) { return area >= 0 && area <= no_locations; }

// Stands the character in the middle of its location's floor, halfway between horizon and front.
void MoveToCentre(int c) {
  const int area = ToWhole(roster.charLocation[Row(c)]);
  if (!IsLocation(area)) {
    platform::LogError("Editor: char " + std::to_string(c) + " is in no location (" +
                       std::to_string(area) + "); left where it is");
    return;
  }
  const auto a = Row(area);
  const double x = locations.mapWidth[a] / 2;
  const double y = (locations.mapHorizon[a] + locations.mapHeight[a]) / 2;
  RelocateChar(c, area, ToWhole(x), ToWhole(y));
}

// A home out of the location table is bad data: the character keeps its place.
int ValidHome(int c) {
  const int home = ToWhole(roster.charHome[Row(c)]);
  if (home <= 0) return 0;
  if (home > no_locations) {
    platform::LogError("Editor: char " + std::to_string(c) + " has no home " +
                       std::to_string(home) + "; it stays where it is");
    return 0;
  }
  return home;
}

void RefillEmptyNames(int e) {
  for (int id : {kCivilian, kSuper}) {
    std::string& name = roster.charName[0][Row(id)];
    if (name.empty()) name = roster.charName[Row(e)][Row(id)];
  }
}

// One pass in roster order over the team-mates, so a name may gain " (2)" more than once.
void SetNamesApart(int e) {
  Roster& r = roster;
  for (int v = 1; v <= no_chars; ++v) {
    if (v == e || r.charTeam[Row(v)] != r.charTeam[0]) continue;
    for (int id : {kCivilian, kSuper}) {
      std::string& own = r.charName[0][Row(id)];
      if (r.charName[Row(v)][Row(id)] == own) own += " (2)";
    }
  }
}

void MoveToNewHome(int e) {
  Roster& r = roster;
  const int home = ToWhole(r.charHome[0]);
  if (home <= 0 || home == ToWhole(r.charHome[Row(e)]) || home == ToWhole(r.charLocation[Row(e)]))
    return;
  if (home > no_locations) {
    platform::LogError("Editor: no location " + std::to_string(home) + " to make char " +
                       std::to_string(e) + "'s home; it stays where it is");
    return;
  }
  if (ToWhole(r.charLocation[Row(e)]) == 0) r.charDead[Row(e)] = 0;
  RelocateChar(e, home, 0, 0);
  if (e == gam.gamChar && gam.gamActive > 0) {
    gam.gamLocation = ToWhole(r.charLocation[Row(e)]);
    MoveToCentre(e);
  }
}

}  // namespace

void WriteBackWorkingCopy() {
  const int e = editor.editChar;
  if (!IsChar(e)) {
    platform::LogError("Editor: no character " + std::to_string(e) + " to write back");
    return;
  }
  Roster& r = roster;
  RefillEmptyNames(e);
  SetNamesApart(e);
  if (scr.screenAgenda != kPickCareer) MoveToNewHome(e);
  const int prop = ToWhole(r.charProp[0]);
  if (prop > 0 && prop != ToWhole(r.charProp[Row(e)])) AssignWeapon(e, prop);
  CopyCharacter(0, e, scr.screenAgenda);
  const int shown = players.pCostume[1];
  if (shown == kCivilian || shown == kSuper) {
    r.charCostume[Row(e)] = shown;
  } else {
    platform::LogError("Editor: the preview shows no identity (" + std::to_string(shown) +
                       "); char " + std::to_string(e) + " keeps the one it wears");
  }
}

void PlaceNewCareer() {
  const int g = gam.gamChar;
  if (!IsChar(g)) {
    platform::LogError("Career start: no character " + std::to_string(g) + " to place");
    return;
  }
  Roster& r = roster;
  const auto gi = Row(g);
  r.charPromo[gi] = 0;
  if (ToWhole(r.charTransform[gi]) == 0) {
    r.charLocation[gi] = kBedroom;
    r.charPromo[gi] = kPowerlessOpening;
    r.charCostume[gi] = kCivilian;
    r.charTeam[gi] = 0;
    RemoveRelationships(g);
    r.charHealth[gi] = kFreshHealth;
    r.charFuel[gi] = kFreshFuel;
  }
  if (const int home = ValidHome(g); home > 0) r.charLocation[gi] = home;
  MoveToCentre(g);
  const int area = ToWhole(r.charLocation[gi]);
  if (!IsLocation(area)) return;
  locations.mapBoss[Row(area)] = g;
  locations.mapOldBoss[Row(area)] = g;
}

void ChooseEditorExit() {
  if (gam.gamMode == 1) {
    gam.gamOldLocation = gam.gamLocation;
    scr.screen = ScreenId::kMap;
    scr.newScreen = ScreenId::kGame;
    return;
  }
  scr.screen = ScreenId::kEditSelect;
  editor.focChar = editor.editChar;
  if (scr.screenAgenda == kPickRelation && IsChar(editor.editChar)) {
    const double* slot = RelationSlot(editor.editChar, rosterScreens.castSlot);
    if (slot != nullptr && IsChar(ToWhole(*slot))) editor.focChar = ToWhole(*slot);
  }
}

void SaveEditorChanges(bool newProp) {
  const int e = editor.editChar;
  if (opt.optRestore != 1 || !IsChar(e)) return;
  // One set: a crash or a full disk leaves every change or none (both sides of a relationship,
  // the prop and its stock, the user's character and the career).
  platform::BeginStoreSet();
  SaveDeviceChars(e);
  // In story mode the map screen saves every store next; free editing saves what it touched:
  // the rows a filled relationship slot changed on the other side, the prop stock, the user.
  if (gam.gamMode != 1) {
    for (int slot = 1; slot <= 4; ++slot) {
      const double* other = RelationSlot(e, slot);
      if (other && IsChar(ToWhole(*other)) && ToWhole(*other) != e)
        SaveDeviceChars(ToWhole(*other));
    }
    if (newProp) SaveWeaponStock();
    if (editor.controlTaken) SaveProgress();
  }
  if (!platform::CommitStoreSet()) {
    platform::LogError("Editor: the changes were not saved; the stores keep what they held");
    return;
  }
  // The tick lets a test stop a run just after this save.
  platform::Log("Editor changes saved on tick " + std::to_string(platform::TickCount() + 1));
}

void LeaveEditor() {
  const int e = editor.editChar;
  const int prop = ToWhole(roster.charProp[0]);
  const bool newProp = IsChar(e) && prop > 0 && prop != ToWhole(roster.charProp[Row(e)]);
  WriteBackWorkingCopy();
  if (scr.screenAgenda == kPickCareer) PlaceNewCareer();
  SaveEditorChanges(newProp);
  editor.controlTaken = false;
  // A desktop build without stores keeps an edited roster in its default roster file instead.
  if (opt.optRestore == 0 && opt.optDevice <= 1 && opt.optLoad == 2 && gam.gamMode == 0 &&
      scr.screenAgenda != kPickRelation)
    SaveDefaultChars();
  ChooseEditorExit();
  if (scr.screenAgenda != kPickRelation) PlayTitleTheme();
  LeaveScreen();
}
