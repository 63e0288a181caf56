#include <string>

#include "characters/character_generation.h"
#include "characters/character_record.h"
#include "characters/roster_loading.h"
#include "characters/roster_queries.h"
#include "core/game_state.h"
#include "core/load_status.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "core/utilities.h"
#include "frontend/editor_state.h"
#include "frontend/save_screens.h"
#include "frontend/title_screen.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/text_slots.h"
#include "world/districts.h"

namespace {

namespace id = ScreenId;

constexpr int kLoadTick = 1;  // gotim of the tick the loads start on: the message has shown
constexpr int kLastWait = 5;  // gotim above this, the screen may end
constexpr double kLogoX = 300, kLogoY = 136;
constexpr int kLogoFrame = 2;  // the title screen's form of the logo

bool Stored() { return opt.optRestore == 1; }
bool NewWorld(int agenda) { return agenda == kAgendaNewCity || agenda == kAgendaRestoreDefault; }

void StartLoads(int agenda) {
  if (agenda == kAgendaRestoreDefault) {
    saveScreen.rosterFailed = false;
    gam.loadedDefaultChars = 0;
    LoadDefaultChars();
  }
  if (agenda == kAgendaReloadWorld && Stored()) {
    gam.loadedDeviceChars = 0;
    LoadWorldStores();
  }
}

// The roster reads the screen waits for; a roster file that cannot be read ends the wait.
bool ReadsDone(int agenda) {
  if (agenda == kAgendaRestoreDefault && gam.loadedDefaultChars != 1) {
    saveScreen.rosterFailed = !loadStatus.charactersProblem.empty();
    return saveScreen.rosterFailed;
  }
  if (agenda == kAgendaReloadWorld && Stored()) return gam.loadedDeviceChars == 1;
  return true;
}

void BuildNewWorld(int agenda) {
  if (agenda == kAgendaNewCity) {
    for (int c = 1; c <= no_chars; ++c) GenerateCharacter(c);
  }
  // The default roster's own completion has seeded it already, over the ties of the old city:
  // both new worlds start from no ties so that each is seeded exactly once.
  for (int c = 1; c <= no_chars; ++c) RemoveRelationships(c);
  for (int c = 1; c <= no_chars; ++c) GenerateRelationships(c);
  if (gam.gamMode > 0) {
    LayoutItems();
    LayoutWeapons();
  }
  AssignWeapons(1);
  AssignWeapons(0);
  AssignBosses();
  gam.gamYear = GetRealYear();
  // The old career's numbers mean nothing in the new city: until a career is chosen there is
  // none to continue, in memory or in the store.
  gam.gamActive = 0;
}

bool SaveEverything(int agenda) {
  // Free editing can make another character the user's, which only Progress keeps.
  bool saved = SaveWorldStores(gam.gamMode > 0 || agenda == kAgendaFreeEditing);
  saved = SaveOptions() && saved;
  if (!saved)
    platform::LogError(
        "Saving progress failed: the stores that were not written keep "
        "what they held");
  return saved;
}

void HandOn(int agenda) {
  RemoveMessageScreen();
  if (NewWorld(agenda)) {
    if (gam.gamMode > 0 && scr.newScreen == id::kEditSelect) {
      scr.screenAgenda = kAgendaChooseCareer;
      editor.editChar = Rnd(1, no_chars);
      editor.focChar = editor.editChar;
    } else {
      scr.screenAgenda = kAgendaFreeEditing;
    }
  }
  scr.screen = scr.newScreen;
  LeaveScreen();
}

// Hands on, or first holds the screen for the failed-save warning.
void EndSave(int agenda) {
  bool newWorld = NewWorld(agenda);
  bool save = agenda != kAgendaReloadWorld && Stored();
  if (agenda == kAgendaRestoreDefault && saveScreen.rosterFailed) {
    // Nothing came to restore: the city stays as it is, and so do its stores.
    platform::LogError("Restoring Characters: the default roster could not be read (" +
                       loadStatus.charactersProblem + "); the city is kept as it is");
    newWorld = false;
    save = false;
  }
  if (newWorld) BuildNewWorld(agenda);
  if (save && !SaveEverything(agenda)) {
    StartSaveWarning();
    return;
  }
  HandOn(agenda);
}

}  // namespace

const char* SaveMessage(int agenda) {
  switch (agenda) {
    case kAgendaNewCity:
      return "Generating Characters";
    case kAgendaRestoreDefault:
      return "Restoring Characters";
    case kAgendaReloadWorld:
      return "Restoring Data";
    default:
      return "Saving Progress";
  }
}

void SetUpMessageScreen(int screenId, void (*handler)(), const std::string& message) {
  BeginScreenSetUp(screenId);
  platform::Clip* layer = OpenScreenLayer();
  AddMenuBackground(layer);
  if (layer != nullptr) {
    platform::Clip* logo = layer->AddChild(platform::CreateClip("GameLogo"));
    logo->name = "GameLogo";
    logo->GotoFrame(kLogoFrame);
    logo->x = kLogoX;
    logo->y = kLogoY;
  }
  LoadTextFields(1);
  // The picture drawn after the set-up is the screen's first: it shows the message too.
  ShowScreenMessage(message);
  InstallTickHandler(handler);
}

void ShowScreenMessage(const std::string& message) {
  DisplayText(1, message, 300, 300, 1, slots.fontComic, 30, 0, 0xFFFFFF, 0x000000, 100);
}

void StartSaveWarning() {
  saveScreen.warnTim = kSaveWarningTicks;
  ResetText();
  ShowScreenMessage(kSaveFailedMessage);
}

bool SaveWarningHolds() {
  if (saveScreen.warnTim <= 0) return false;
  ResetText();
  ShowScreenMessage(kSaveFailedMessage);
  return --saveScreen.warnTim > 0;
}

void RemoveMessageScreen() {
  ResetText();
  LoadTextFields(0);
  CloseScreenLayer();
}

void SetUpSave() {
  saveScreen = {};
  saveScreen.agenda = scr.screenAgenda;
  SetUpMessageScreen(id::kSave, SaveScreen, SaveMessage(saveScreen.agenda));
}

void SaveScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  const int agenda = saveScreen.agenda;
  if (saveScreen.warnTim > 0) {
    if (!SaveWarningHolds()) HandOn(agenda);
    return;
  }
  ResetText();
  ShowScreenMessage(SaveMessage(agenda));
  if (scr.gotim == kLoadTick) StartLoads(agenda);
  ++scr.gotim;
  if (scr.gotim <= kLastWait || !ReadsDone(agenda)) return;
  EndSave(agenda);
}
