// Menu boxes: the numbered buttons and option boxes of the screen showing. A screen writes the
// type, centre and caption of boxes 1..n into the `menu` tables, calls LoadMenuBoxes(n), and then
// each tick reads menuClicked (left by the previous tick's MenuCycle), acts on it, counts keytim
// down and calls MenuCycle. With a controller, NavigateMenu moves the focus first.
//
// A screen's tick, in order:
//   ResetText();                         // screens that draw slot texts
//   if (opt.optGamepad > 0) NavigateMenu();
//   ... act on menu.menuClicked[b] when scr.keytim has run out; option boxes use BrowseOption
//   if (scr.keytim > 0) --scr.keytim;
//   MenuCycle();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/options.h"

namespace platform {
class Clip;
}

// Box types (`menuType`).
inline constexpr int kMenuButton = 1;  // 140 × 30 design units, caption centred
inline constexpr int kMenuOption = 3;  // 280 × 30, caption on the left half, value on the right

// Rows 1..kMenuRows of the box tables exist (row 0 is never used); no screen shows more.
inline constexpr int kMenuRows = 40;

// Box looks (`menuColoured`).
inline constexpr int kLookActive = 1;            // focused with a controller, or active without
inline constexpr int kLookActiveUnfocused = -1;  // also: inactive without a controller
inline constexpr int kLookInactiveFocused = 2;
inline constexpr int kLookInactiveUnfocused = -2;

// The parallel box tables, rows 1..no_boxes, and the focus.
struct MenuState {
  int no_boxes = 0;       // boxes the screen shows
  int foc = 0;            // focused box, 0 none; the editor's pick list uses it as a row number
  int menuTextCount = 0;  // text slots the boxes reserve: always 0, their texts are their own

  // The box clips. The screen's display owns them; these are only where to find them, and a
  // clip that has left the display (its screen closed) is never touched through them.
  std::vector<platform::Clip*> menuBox = std::vector<platform::Clip*>(kMenuRows + 1, nullptr);
  // Each box clip's serial: a new clip that took a gone box's address is not taken for it.
  std::vector<std::uint64_t> menuBoxSerial = std::vector<std::uint64_t>(kMenuRows + 1, 0);
  std::vector<int> menuType = std::vector<int>(kMenuRows + 1, 0);
  // Box centres, design units (the platform maps them to the window, so they are never scaled).
  std::vector<double> menuX = std::vector<double>(kMenuRows + 1, 0);
  std::vector<double> menuY = std::vector<double>(kMenuRows + 1, 0);
  std::vector<std::string> menuTitle = std::vector<std::string>(kMenuRows + 1);
  std::vector<std::string> menuOldTitle = std::vector<std::string>(kMenuRows + 1);
  std::vector<std::string> menuVariable = std::vector<std::string>(kMenuRows + 1);
  std::vector<std::string> menuOldVariable = std::vector<std::string>(kMenuRows + 1);
  // 1 active; 0 inactive (dimmed, a press still registers); -1 switched off (not updated).
  std::vector<int> menuActive = std::vector<int>(kMenuRows + 1, 0);
  std::vector<int> menuColoured = std::vector<int>(kMenuRows + 1, 0);  // look last applied
  // The last MenuCycle's press: -1 left half (or browsed down), 0 none, +1 right half (or up).
  std::vector<int> menuClicked = std::vector<int>(kMenuRows + 1, 0);

  // The editor's pick list and colour sliders, which share the focus with the boxes.
  int no_options = 0;  // last row of the pick list (rows 0..no_options); its builder sets it
  int scrollTim = 0;   // the pick list's scroll timer; 0 scrolls to the focused row
};
static_assert(sizeof(MenuState) < 1 << 20, "reset on the stack: keep it small");

inline MenuState menu;

// Replaces the screen's boxes by boxes 1..newMenuBoxes built from menuType, menuX, menuY and
// menuTitle (on top of the screen's layer, or of the stage when no screen layer is open). Values
// start empty: a screen writes menuVariable after building. Repairs a focus out of range and runs
// MenuCycle once so the captions show at once. More than kMenuRows boxes are cut to kMenuRows.
void LoadMenuBoxes(int newMenuBoxes);

// Removes every box clip from the display and empties its slot (a screen leaving); no_boxes keeps
// its value until the next LoadMenuBoxes.
void RemoveMenuBoxes();

// Updates every box once: presses for the next tick (pointer and controller), looks, tilt,
// highlight, captions and values.
void MenuCycle();

// Applies the last press on option box menuID to startValue: +1 adds increment, -1 subtracts it,
// only while keytim is 0 (then keytim = delay); an inactive box refuses instead (keytim = 10).
// Then wraps (cycle > 0) or clamps into min..max, pressed or not, writes "value / max" or "None"
// into menuVariable and returns the value.
double BrowseOption(double startValue, int menuID, double increment, int delay, double min,
                    double max, int cycle);

// BrowseOption driven by a row of the options table: its value, step, delay, range and ends.
// Stores the new value in the option and shows the option's own display text in the box.
double BrowseOption(const OptionRow& row, int menuID);

// Moves the focus by controller 1's directions, by the current screen's layout.
void NavigateMenu();

// The named text parts of a box (null when the box or that part is missing).
platform::Clip* MenuBoxPart(int box, const std::string& partName);
// The box's clip while it is still on the display; null once its screen dropped it.
platform::Clip* LiveMenuBox(int box);
