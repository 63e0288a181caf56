#include "ui/pause_menu.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/player.h"
#include "control/input_devices.h"
#include "control/menu_input.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/screen_menus.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/city_map.h"

namespace {

constexpr int kExitBox = 4;
constexpr const char* kLegendName = "gControls";

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Interface sounds play at full volume, whatever the overlay does to the scene's own.
void PlayInterfaceSound(const SoundName& sound) {
  if (sound.empty()) return;
  if (effectSink) {
    effectSink(sound, 1);
    return;
  }
  platform::sound::PlaySound(sound);
}

void BringToTop(platform::Clip* clip) {
  if (clip == nullptr) return;
  if (platform::Clip* parent = clip->Parent())
    parent->SetChildIndex(clip, parent->NumChildren() - 1);
}

// The legend lives on the overlay's layer (the stage when there is no overlay), found by name,
// so nothing keeps a pointer to it once the scene's display is gone.
platform::Clip& LegendLayer() {
  if (music.gBlackout != nullptr && music.gBlackout->Parent() != nullptr)
    return *music.gBlackout->Parent();
  return platform::Stage();
}

void AddLegend() {
  const char* cls = opt.optGamepad > 0   ? "GuideDeck"
                    : opt.optDevice <= 1 ? "GuideKeys"
                                         : "ControlsLegend";
  platform::Clip* legend = LegendLayer().AddChild(platform::CreateClip(cls));
  legend->name = kLegendName;
  legend->x = 0;
  legend->y = 0;
  legend->scaleX = scr.resX;
  legend->scaleY = scr.resY;
}

void RemoveLegend() {
  platform::Clip& layer = LegendLayer();
  while (platform::Clip* legend = layer.Child(kLegendName)) layer.RemoveChild(legend);
}

void ShowMap(bool shown) {
  for (platform::Clip* clip : {arena.gMap, arena.gMapHighlightLarge, arena.gMapHighlightSmall}) {
    if (clip == nullptr) continue;
    clip->visible = shown;
    if (shown) BringToTop(clip);
  }
}

bool UserBeaten() {
  const int user = players.matchPlayer;
  return user > 0 && Row(user) < players.pDead.size() && players.pDead[Row(user)] > 0;
}

// The pause key: controller 1's start or select button.
bool PauseKeyDown() { return ctl.keyP > 0; }

bool OnPauseSpot() {
  return std::abs(ctl.cMouseSX - kPauseSpotX * scr.resX) <= kPauseSpotReachX &&
         std::abs(ctl.cMouseSY - kPauseSpotY * scr.resY) <= kPauseSpotReachY;
}

bool ToggleAsked() {
  bool asked = PauseKeyDown();
  if (ctl.cPause != 0) {
    ctl.cPause = 0;
    asked = true;
  }
  // The spot only pauses, and not while a conversation's two answers are picked there.
  const bool answering = promo.negStage == 1 && promo.matchPromo != 0;
  if (gam.matchPaused == 0 && !answering && ctl.cClick > 0 && OnPauseSpot()) asked = true;
  return asked;
}

void TogglePause() {
  if (scr.gotim <= 10 || scr.keytim > 0) return;
  if (!ToggleAsked()) return;
  // A beaten user in story mode cannot pause; resuming stays possible.
  if (gam.matchPaused == 0 && gam.gamMode > 0 && UserBeaten()) return;
  PlayInterfaceSound(sounds.sPaperThud);
  scr.keytim = 5;
  gam.matchPaused = gam.matchPaused == 0 ? 1 : 0;
  platform::Log(gam.matchPaused == 1 ? "Scene paused" : "Scene resumed");
  TogglePauseMenu();
}

bool Pressed(int box) { return box <= menu.no_boxes && menu.menuClicked[Row(box)] != 0; }

bool CloseAsked() {
  return scr.keytim <= 0 && (ctl.cClick > 0 || ctl.cExit > 0 || ButtonPressed(1) > 0);
}

void BackToBoxes(int focus) {
  // The back request stays raised until the scene ends: used up here, or the boxes would take it
  // as leaving the scene once the lock-out runs out.
  ctl.cExit = 0;
  PlayInterfaceSound(sounds.sPage);
  scr.keytim = 10;
  scr.screenPage = kPauseBoxes;
  ChangeMenu();
  menu.foc = focus;
}

void BoxesPage() {
  if (opt.optGamepad > 0) NavigateMenu();
  if (Pressed(1) && scr.keytim <= 0) {
    PlayInterfaceSound(sounds.sPaperThud);
    scr.keytim = 5;
    gam.matchPaused = 0;
    platform::Log("Scene resumed");
    TogglePauseMenu();
  }
  if (Pressed(2) && scr.keytim <= 0) {
    PlayInterfaceSound(sounds.sPage);
    scr.keytim = 10;
    scr.screenPage = kPauseControls;
    ChangeMenu();
    AddLegend();
  }
  if (Pressed(3) && scr.keytim <= 0) {
    PlayInterfaceSound(sounds.sPage);
    scr.keytim = 10;
    scr.screenPage = kPauseMap;
    ChangeMenu();
    ShowMap(true);
    UpdateMap();
    // Only a new press closes the map.
    ctl.cClick = 0;
    menu.menuClicked[3] = 0;
  }
  if ((Pressed(kExitBox) || ctl.cExit > 0) && scr.keytim <= 0) {
    ProduceSound(sounds.sDoor, 0, 0, 1);
    gam.matchPaused = 0;
    scr.keytim = 10;
    scr.go = UserBeaten() && opt.optGameOver == 0 ? -4 : -1;
  }
  MenuCycle();
}

}  // namespace

void PauseProcess() {
  TogglePause();
  if (gam.matchPaused == 0) return;
  switch (scr.screenPage) {
    case kPauseControls:
      if (CloseAsked()) {
        RemoveLegend();
        BackToBoxes(2);
      }
      break;
    case kPauseMap:
      if (CloseAsked()) {
        ShowMap(false);
        BackToBoxes(3);
      }
      break;
    default:
      BoxesPage();
      break;
  }
}

void TogglePauseMenu() {
  platform::Clip* blackout = music.gBlackout;
  if (gam.matchPaused == 1) {
    scr.screenPage = kPauseBoxes;
    ChangeMenu();
    menu.foc = 1;
    // Words on show stay readable under the overlay.
    if (promo.matchPromo != 0 && promo.promoTim > 0 &&
        (!promo.promoLineA.empty() || !promo.promoLineB.empty()))
      DisplayPromo();
    if (blackout != nullptr) {
      blackout->visible = true;
      blackout->SetAlpha(0.5);
      BringToTop(blackout);
    }
    for (int b = 1; b <= menu.no_boxes; ++b) {
      menu.menuActive[Row(b)] = 1;
      platform::Clip* box = LiveMenuBox(b);
      if (box == nullptr) continue;
      box->visible = true;
      box->rotation = 0;
      if (platform::Clip* highlight = MenuBoxPart(b, "Highlight")) highlight->SetAlpha(0);
      BringToTop(box);
    }
    platform::SetTickRate(kPausedTickRate);
    return;
  }
  if (blackout != nullptr) blackout->visible = false;
  for (int b = 1; b <= menu.no_boxes; ++b) {
    menu.menuActive[Row(b)] = -1;
    if (platform::Clip* box = LiveMenuBox(b)) box->visible = false;
  }
  if (scr.screenPage == kPauseControls) RemoveLegend();
  if (scr.screenPage == kPauseMap) ShowMap(false);
  platform::SetTickRate(opt.optFrameRate);
  ctl.cClick = 0;
}
