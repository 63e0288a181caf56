/*
 * Lets the player step five settings in boxes and go on to the controls or back to the titles.
 * SetUpOptions builds the layer and picks the option rows, then installs OptionsScreen as the tick
 * handler. A tick moves the focus, answers the back arrow and the boxes, and ends by checking
 * scr.screen: once it names another screen, Leave tidies up and hands over.
 */
#include "frontend/options_screen.h"

#include <algorithm>
#include <array>

#include "control/input_devices.h"
#include "control/menu_input.h"
#include "core/display_utilities.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

constexpr int kOptionBoxes = 5;
constexpr int kControlsBox = 6;

struct OptionsScreenState {
  std::array<const OptionRow*, kOptionBoxes> rows{};
  int oldFullscreen = 0;  // the window mode when the screen began
};
OptionsScreenState state;

bool Desktop() { return opt.optDevice == 0 || opt.optDevice == 1; }

// The option each option box steps, box 1 first; desktops step the window mode in box 1.
std::array<const OptionRow*, kOptionBoxes> RowsForThisBuild() {
  return {FindOption(Desktop() ? "optFullscreen" : "optResolution"), FindOption("optFrameRate"),
          FindOption("optMusicVol"), FindOption("optPopulation"), FindOption("optGore")};
}

platform::Clip* Arrow() {
  platform::Clip* layer = ScreenLayer();
  return layer ? layer->Child("BackArrow") : nullptr;
}

// Options are written only when the titles come next; on the way to the controls screen the
// changes stay in memory.
void Leave() {
  if (scr.screen == id::kTitles && !SaveOptions())
    platform::LogError("Saving options failed: the changes last only until the program ends");
  ResetText();
  RemoveMenuBoxes();
  // The comparison is with the mode held at set-up, so stepping it away and back again within one
  // visit applies nothing.
  if (Desktop() && opt.optFullscreen != state.oldFullscreen) ApplyFullscreen();
  LeaveScreen();
}

}  // namespace

void SetUpOptions() {
  BeginScreenSetUp(id::kOptions);
  platform::Clip* layer = OpenScreenLayer();
  AddMenuBackground(layer);
  AddBackArrow(layer);
  state.rows = RowsForThisBuild();
  ChangeMenu();
  menu.foc = kControlsBox;
  MenuCycle();
  state.oldFullscreen = opt.optFullscreen;
  InstallTickHandler(OptionsScreen);
}

void OptionsScreen() {
  if (scr.screen == id::kStartUp) return;
  if (scr.screenPaused == 1) return;

  ResetText();
  if (opt.optGamepad > 0) NavigateMenu();

  // The arrow stays above everything the screen shows.
  if (platform::Clip* arrow = Arrow()) {
    if (platform::Clip* layer = ScreenLayer()) layer->SetChildIndex(arrow, layer->NumChildren());
    arrow->SetAlpha(std::min(kBackArrowShown, arrow->Alpha() + 0.1));
  }
  if (scr.keytim <= 0 && (PointerOnBackArrow() || ctl.cExit != 0)) {
    ctl.cExit = 0;
    PlayMenuSound(sounds.sPage);
    scr.keytim = 10;
    if (platform::Clip* arrow = Arrow()) arrow->SetAlpha(0.05);
    scr.screen = id::kTitles;
  }

  // Every option passes its ends test on every tick, so a stored value out of range is mended.
  for (int b = 1; b <= kOptionBoxes && b <= menu.no_boxes; ++b) {
    const OptionRow* row = state.rows[static_cast<size_t>(b - 1)];
    // An option that was not found leaves its box without effect instead of ending the loop.
    if (!row) continue;
    BrowseOption(*row, b);
    // The member pointer identifies the resolution row, which sits in box 1 only when the device
    // is not a desktop.
    if (row->whole == &Options::optResolution && menu.menuClicked[1] != 0)
      ChangeResolution(opt.optResolution);
  }
  // The screen test lets a back press win when both happen in the same tick.
  if (menu.no_boxes >= kControlsBox && menu.menuClicked[kControlsBox] != 0 &&
      scr.screen == id::kOptions) {
    PlayMenuSound(sounds.sPage);
    scr.keytim = 10;
    scr.screen = id::kControls;
  }

  if (scr.keytim > 0) --scr.keytim;
  MenuCycle();
  // The option is a percentage and the volume a fraction, so 50 becomes 0.5.
  music.chThemeVol = opt.optMusicVol / 100.0;
  if (ctl.cClick < 0) ctl.cClick = 0;
  if (ctl.cClick > 0) ++ctl.cClick;
  scr.gotim += scr.gotim < 0 ? -1 : 1;

  if (scr.screen != id::kOptions) Leave();
}
