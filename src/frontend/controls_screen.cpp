#include <algorithm>
#include <array>
#include <cstddef>

#include "control/control_state.h"
#include "control/menu_input.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "frontend/controls_screens.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "ui/menu_boxes.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

// The controls screen. Its options act on the fields at once; the options screen stores them.
namespace {

namespace id = ScreenId;

constexpr const char* kGuideName = "Guide";
constexpr int kCalibrationBox = 3;
// The controller's three boxes fill the lower half from y 240: the guide shrinks into the upper
// one. The controller's guide keeps above its y 368; the on-screen legends reach y 395 (the
// d-pad's down arm), so they shrink further.
constexpr double kDeckShrunk = 0.65, kLegendShrunk = 0.6;
// The guides' frames on this screen (frame 1 is the pause menu's, over a scene): with no scene
// behind they draw the meter, the portrait and the clock themselves, and their notes say how to
// go back, by whether boxes fill the lower half.
constexpr int kGuideWithBoxes = 2, kGuideAlone = 3;

bool Desktop() { return opt.optDevice == 0 || opt.optDevice == 1; }
bool PadOnPort1() { return pads.padConnected[1] > 0; }

const char* GuideClass() {
  if (PadOnPort1() && opt.optControllers == 1) return "GuideDeck";
  return Desktop() ? "GuideKeys" : "ControlsLegend";
}

bool Pressed(int box) {
  return box <= menu.no_boxes && menu.menuClicked[static_cast<std::size_t>(box)] != 0;
}

void GoBack() {
  PlayMenuSound(sounds.sPage);
  scr.screen = id::kOptions;
}

void Leave() {
  ResetText();
  RemoveMenuBoxes();
  LeaveScreen();
}

}  // namespace

void SetUpControls() {
  BeginScreenSetUp(id::kControls);
  scr.oldScreen = id::kControls;
  platform::Clip* layer = OpenScreenLayer();
  AddMenuBackground(layer);
  platform::Clip* guide = layer->AddChild(platform::CreateClip(GuideClass()));
  guide->name = kGuideName;
  guide->scaleX = scr.resX;
  guide->scaleY = scr.resY;
  AddBackArrow(layer);
  LoadTextFields(0);
  LoadMenuLayout(id::kControls, scr.screenPage);
  menu.foc = menu.no_boxes;
  guide->GotoFrame(menu.no_boxes > 0 ? kGuideWithBoxes : kGuideAlone);
  if (menu.no_boxes >= kCalibrationBox) {
    const double shrunk = guide->ClassName() == "GuideDeck" ? kDeckShrunk : kLegendShrunk;
    guide->scaleX = guide->scaleY = shrunk * scr.resY;
    guide->x = scr.screenWidth * (1 - shrunk) / 2;
  }
  MenuCycle();
  InstallTickHandler(ControlsScreen);
}

void ControlsScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;

  if (platform::Clip* layer = ScreenLayer()) {
    if (platform::Clip* arrow = layer->Child("BackArrow"))
      arrow->SetAlpha(std::min(kBackArrowShown, arrow->Alpha() + 0.1));
  }
  // A press on the upper half (where the guide's title and the back arrow are) goes back.
  const bool upperPress = ctl.cClick > 0 && ctl.cMouseY < 200 * scr.resY;
  if (scr.gotim > 10 && (ctl.cExit != 0 || upperPress) && scr.screen == id::kControls) {
    ctl.cExit = 0;
    GoBack();
  }

  if (menu.no_boxes > 0) {
    if (opt.optGamepad > 0) NavigateMenu();
    // The boxes were chosen at set-up: a controller that leaves meanwhile keeps them.
    if (menu.no_boxes >= kCalibrationBox) {
      BrowseOption(*FindOption("optControllers"), 1);
      BrowseOption(*FindOption("optMultiplayer"), 2);
      opt.optGamepad = opt.optControllers;
      if (Pressed(kCalibrationBox) && scr.keytim <= 0 && scr.screen == id::kControls) {
        PlayMenuSound(sounds.sProceed);
        scr.keytim = 10;
        scr.screen = id::kCalibration;
      }
    } else {
      BrowseOption(*FindOption("optButtonSize"), 1);
    }
  } else if (scr.gotim > 10 && scr.screen == id::kControls &&
             (ctl.cClick > 0 || ButtonPressed(1) != 0)) {
    GoBack();
  }

  if (scr.keytim > 0) --scr.keytim;
  if (ctl.cClick < 0) ctl.cClick = 0;
  if (ctl.cClick > 0) ++ctl.cClick;
  scr.gotim += scr.gotim < 0 ? -1 : 1;
  if (menu.no_boxes > 0) MenuCycle();
  if (scr.screen != id::kControls) Leave();
}
