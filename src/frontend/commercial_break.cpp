#include <algorithm>

#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "frontend/save_screens.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/text_slots.h"

// The advert break between scenes. Adverts are off in this build, so no path leads here; the
// screen still keeps its timing and saves, and shows no advert.
namespace {

namespace id = ScreenId;

constexpr double kCentreX = 300;
constexpr double kSlide = 60;  // design units a tick
constexpr int kSaveTick = 10;  // gotim of the tick the world is saved on
constexpr int kLastTick = 20;  // gotim above this, the break ends

// Moves a caption toward the middle by one step, stopping there.
void SlideIn(platform::Clip* caption) {
  if (caption == nullptr) return;
  if (caption->x < kCentreX) caption->x = std::min(kCentreX, caption->x + kSlide);
  if (caption->x > kCentreX) caption->x = std::max(kCentreX, caption->x - kSlide);
}

platform::Clip* Break() {
  platform::Clip* layer = ScreenLayer();
  return layer != nullptr ? layer->Child("CommercialBreak") : nullptr;
}

}  // namespace

void SetUpCommercialBreak() {
  BeginScreenSetUp(id::kCommercialBreak);
  if (platform::Clip* layer = OpenScreenLayer()) {
    platform::Clip* clip = layer->AddChild(platform::CreateClip("CommercialBreak"));
    clip->name = "CommercialBreak";
  }
  LoadTextFields(2);
  InstallTickHandler(CommercialScreen);
}

void CommercialScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  if (platform::Clip* clip = Break()) {
    SlideIn(clip->Child("Commercial"));
    SlideIn(clip->Child("Break"));
  }
  ++scr.gotim;
  if (scr.gotim == kSaveTick) {
    if (gam.gamMode > 0 && opt.optRestore == 1 && !SaveWorldStores(true))
      platform::LogError(
          "Saving the world at the break failed: the stores that were not "
          "written keep what they held");
    platform::Log("Commercial break: adverts are off in this build; none is shown");
  }
  if (scr.gotim <= kLastTick) return;
  ResetText();
  LoadTextFields(0);
  scr.screen = scr.newScreen;
  LeaveScreen();
}
