#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "frontend/save_screens.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "ui/music.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/city_map.h"

namespace {

namespace id = ScreenId;

constexpr int kLastTick = 10;  // gotim above this, the journey has shown and the screen ends

void RemoveFromStage(platform::Clip*& clip) {
  if (clip != nullptr) platform::Stage().RemoveChild(clip);
  clip = nullptr;
}

void RemoveMap() {
  RemoveFromStage(arena.gMapHighlightSmall);
  RemoveFromStage(arena.gMapHighlightLarge);
  RemoveFromStage(arena.gMap);
  arena.mapSegment.fill(nullptr);  // they went with the map
}

void StopLoop(platform::sound::Channel& channel) {
  if (channel != platform::sound::kNoChannel) platform::sound::StopChannel(channel);
  channel = platform::sound::kNoChannel;
}

void RemoveWarning() {
  ResetText();
  LoadTextFields(0);
}

}  // namespace

void SetUpMap() {
  saveScreen.warnTim = 0;
  BeginScreenSetUp(id::kMap);
  AddMenuBackground(OpenScreenLayer());
  LoadMap();
  UpdateMap();
  InstallTickHandler(MapScreen);
}

void MapScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  UpdateMap();
  if (saveScreen.warnTim > 0) {
    if (SaveWarningHolds()) return;
    RemoveWarning();
  } else {
    ++scr.gotim;
    if (scr.gotim <= kLastTick) return;
    if (opt.optRestore == 1 && !SaveWorldStores(true)) {
      platform::LogError(
          "Saving the world on the map failed: the stores that were not written "
          "keep what they held");
      LoadTextFields(1);  // the map has no text slot of its own
      StartSaveWarning();
      return;
    }
  }
  RemoveMap();
  // The scene left behind played on through the journey; after the editor nothing plays.
  if (scr.oldScreen == id::kGame) {
    if (music.arenaAtmos > 0) StopLoop(music.chAtmos);
    StopLoop(music.chFire);
  }
  scr.screen = scr.newScreen;
  LeaveScreen();
}
