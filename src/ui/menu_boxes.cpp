/*
 * Builds a screen's menu boxes as clips and turns pointer and controller input into presses, focus
 * moves and option values. The shared `menu` tables link the steps: building fills a row's clip
 * and serial, a cycle writes the row's press and redraws it, and the browsing code reads that
 * press to change a value whose text the next cycle shows. The display owns the clips, so a stored
 * pointer is checked against its parent and serial before use. The shared counter scr.keytim paces
 * repeated presses and focus moves, and is counted down by the caller.
 */
#include "ui/menu_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "control/input_devices.h"
#include "control/menu_input.h"
#include "core/display_utilities.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "platform/text_field.h"
#include "ui/formatting.h"
#include "ui/sound_table.h"

namespace {

constexpr const char* kBoxClass = "MenuBox";
constexpr int kCaptionLimit = 11;        // characters a caption or value shows at full size
constexpr double kPartOffset = 69;       // caption and value centres of an option box, box units
constexpr double kHighlightOffset = 71;  // the half-box highlight of an option box
constexpr int kActiveAfter = 5;          // gotim from which boxes take input
constexpr int kRefusalLock = 10;         // keytim after a refused press
constexpr int kFocusMoveLock = 3;        // keytim after a focus move
constexpr double kDirectionThreshold = 0.3;

// How the box art's text parts are lettered; the art places them, the code fits them.
struct TextPart {
  const char* name;
  double size;  // design units
  std::uint32_t colour;
};
constexpr TextPart kTextParts[] = {
    {"TitleOutline", 17, 0x000000}, {"TitleText", 17, 0xFFFFFF}, {"ValueOutline", 17, 0x000000},
    {"ValueText", 17, 0xFFFFFF},    {"IDText", 11, 0xFFFFFF},
};

// Where box b's clip lives, or null once it went with its screen's layer.
platform::Clip* ParentOfBox(int b) {
  // Boxes may sit on the screen layer or, if none was open when they were built, on the stage, so
  // both are searched. The row is not range checked here; callers pass 1..kMenuRows.
  const auto row = static_cast<std::size_t>(b);
  platform::Clip* box = menu.menuBox[row];
  const std::uint64_t serial = menu.menuBoxSerial[row];
  if (platform::KeptChild(ScreenLayer(), box, serial)) return ScreenLayer();
  if (platform::KeptChild(&platform::Stage(), box, serial)) return &platform::Stage();
  return nullptr;
}

// The art marks each text part with an empty placeholder; the box gets a text field in its place.
void FitTextParts(platform::Clip& box) {
  for (const TextPart& part : kTextParts) {
    platform::Clip* anchor = box.Child(part.name);
    // A part that is already a text field is kept, and one the art lacks is skipped.
    if (!anchor || anchor->AsTextField()) continue;
    auto field = platform::CreateTextField();
    field->name = part.name;
    field->x = anchor->x;
    field->y = anchor->y;
    platform::TextFormat format;
    format.face = "comic";
    format.size = part.size;
    format.bold = true;
    format.colour = part.colour;
    field->SetFormat(format);
    // The index is taken before the placeholder goes, so the new field takes its exact place in
    // the stacking order of the parts.
    const int index = box.GetChildIndex(anchor);
    box.RemoveChild(anchor);
    box.AddChildAt(std::move(field), index);
  }
}

void RemovePart(platform::Clip& box, const char* name) {
  if (platform::Clip* part = box.Child(name)) box.RemoveChild(part);
}

platform::TextField* TextPartOf(platform::Clip& box, const char* name) {
  platform::Clip* part = box.Child(name);
  return part ? part->AsTextField() : nullptr;
}

bool HasValueField(platform::Clip& box) { return TextPartOf(box, "ValueText") != nullptr; }

void PlayInterfaceSound(const std::string& sound) {
  if (!sound.empty()) platform::sound::PlaySound(sound);
}

// Whole numbers are printed in full, because the default stream format would turn 1000000 into
// "1e+06". Other values use that default of six significant digits, which hides rounding residue:
// 0.1 + 0.2 shows "0.3".
std::string NumberText(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15) {
    std::ostringstream s;
    s.precision(0);
    s << std::fixed << value;
    return s.str();
  }
  std::ostringstream s;
  s << value;
  return s.str();
}

// The whole text reads as a number: "3" or "0.5", not "3 / 5".
bool ReadsAsPositiveNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod stops at the first character it cannot use. For "3 / 5" that leaves " / 5"; after the
  // blank a slash remains, so the text is refused. Text without a number, such as "None", yields 0
  // and fails the last test.
  const double value = std::strtod(text.c_str(), &end);
  while (end && *end == ' ') ++end;
  return end && *end == '\0' && value > 0;
}

bool Inside(double x, double y, double centreX, double centreY, double halfW, double halfH) {
  return std::abs(x - centreX) <= halfW && std::abs(y - centreY) <= halfH;
}

// Chooses the look from the active state and, with a controller only, the focus. menuColoured
// remembers the look last applied, so the clip is recoloured only when the look changes; code that
// recolours a box elsewhere will not be corrected until then.
void ApplyLook(platform::Clip& box, int b, bool focused) {
  const std::size_t row = static_cast<std::size_t>(b);
  const bool active = menu.menuActive[row] > 0;
  int wanted;
  if (opt.optGamepad > 0) {
    wanted = active ? (focused ? kLookActive : kLookActiveUnfocused)
                    : (focused ? kLookInactiveFocused : kLookInactiveUnfocused);
  } else {
    wanted = active ? kLookActive : kLookActiveUnfocused;
  }
  if (wanted != menu.menuColoured[row]) {
    if (opt.optGamepad > 0) {
      switch (wanted) {
        case kLookActive:
          ChangeColour(&box, 1, 1, 1);
          break;
        case kLookActiveUnfocused:
          ChangeColour(&box, 0.75, 0.75, 0.75);
          break;
        case kLookInactiveFocused:
          ChangeColour(&box, 1, 0.75, 0.75);
          break;
        default:
          ChangeColour(&box, 0.75, 0.5, 0.5);
          break;
      }
    } else {
      ChangeColour(&box, 1, 1, 1);
      box.SetAlpha(wanted == kLookActive ? 1 : 0.5);
    }
    menu.menuColoured[row] = wanted;
  }
  // This tint stands outside the menuColoured check: it is applied on each call, after the general
  // look, and is not remembered there.
  if (scr.screen == ScreenId::kEditSelect) {
    if (focused) {
      ChangeColour(&box, 1, 0.95, 0.1);
    } else {
      ChangeColour(&box, 1, 1, 1);
    }
  }
}

void FitCaption(platform::TextField* field, double centreX) {
  ResizeTextfield(field, centreX, 0, kCaptionLimit);
}

// Runs one box through a cycle: take the press, apply the look, let highlight and tilt fade, then
// refresh the texts. The look comes after the press because a click can move the focus to this
// box.
void CycleBox(int b) {
  const std::size_t row = static_cast<std::size_t>(b);
  // Cleared before any early return, so a press lasts one cycle and a box that is gone or switched
  // off cannot keep an old one.
  menu.menuClicked[row] = 0;
  platform::Clip* box = LiveMenuBox(b);
  if (!box || menu.menuActive[row] < 0) return;

  const bool hasValue = HasValueField(*box);
  const bool isOption = menu.menuType[row] == kMenuOption;
  // Half of the 280 or 140 unit width at the box's scale; the hit area below adds a margin,
  // sideways for option boxes only.
  const double halfW = (isOption ? 140 : 70) * box->scaleX;
  const double halfH = 15 * box->scaleY;
  platform::Clip* highlight = box->Child("Highlight");
  platform::TextField* title = TextPartOf(*box, "TitleText");
  platform::TextField* value = TextPartOf(*box, "ValueText");

  if (scr.gotim > kActiveAfter) {
    const double areaW = halfW + (isOption ? 10 * scr.resX : 0);
    const double areaH = halfH + 4 * scr.resY;
    const double cx = menu.menuX[row], cy = menu.menuY[row];
    // Both the ctl and the pads position must lie in the area, but the pads position alone picks
    // the half: with the centre at 200, 190 gives -1 and 200 gives +1. The press is registered
    // again in each cycle while cClick stays above 0, which is why readers pace themselves by
    // keytim.
    if (ctl.cClick > 0 && Inside(ctl.cMouseSX, ctl.cMouseSY, cx, cy, areaW, areaH) &&
        Inside(pads.cMouseX, pads.cMouseY, cx, cy, areaW, areaH)) {
      menu.menuClicked[row] = pads.cMouseX >= cx ? 1 : -1;
      menu.foc = b;
    }
    // The controller is asked only when the pointer has not pressed this box, so a pointer press
    // wins.
    if (opt.optGamepad > 0 && menu.foc == b && menu.menuClicked[row] == 0) {
      menu.menuClicked[row] = ButtonBrowse(1);
    }
    const int clicked = menu.menuClicked[row];
    if (clicked != 0) {
      if (highlight && title && value) {
        // Option boxes only: -1 mirrors the highlight and moves it to x = -71, over the left half;
        // +1 puts it over the right.
        highlight->scaleX = clicked;
        highlight->x = kHighlightOffset * clicked;
      }
      box->rotation = clicked * (hasValue ? 1.0 : 2.0);
      if (highlight) highlight->SetAlpha(0.3);
    }
  }

  ApplyLook(*box, b, menu.foc == b);

  if (highlight && highlight->Alpha() > 0)
    highlight->SetAlpha(std::max(0.0, highlight->Alpha() - 0.05));
  // Tilts of 1 with a value field and 2 without shrink by 0.2 and 0.4, so both kinds straighten in
  // about five cycles. The first step is already taken in the cycle of the press.
  const double untilt = hasValue ? 0.2 : 0.4;
  if (box->rotation > 0) box->rotation = std::max(0.0, box->rotation - untilt);
  if (box->rotation < 0) box->rotation = std::min(0.0, box->rotation + untilt);
  if (std::abs(box->rotation) < 1e-9) box->rotation = 0;  // the steps' rounding leaves crumbs

  if (title) {
    title->SetText(menu.menuTitle[row]);
    // Fitting is done only when the caption changed, and after SetText, because the scale is
    // worked out from the text the field holds.
    if (menu.menuTitle[row] != menu.menuOldTitle[row]) {
      FitCaption(title, hasValue ? -kPartOffset : 0);
      menu.menuOldTitle[row] = menu.menuTitle[row];
    }
    // Must follow the fitting, since the outline copies the title's scale and position.
    OutlineTextfield(title, box->Child("TitleOutline"), 0);
  }
  if (value) {
    value->SetText(menu.menuVariable[row]);
    if (menu.menuVariable[row] != menu.menuOldVariable[row]) {
      // Beside a title the value is centred on the right half at +69, mirroring the title's -69;
      // without a title it takes the middle.
      FitCaption(value, title ? kPartOffset : 0);
      menu.menuOldVariable[row] = menu.menuVariable[row];
    }
    OutlineTextfield(value, box->Child("ValueOutline"), 0);
  }
  // The tick is for values shown as a bare number: "1" shows it, while "0", "None" and "3 / 5"
  // hide it.
  if (platform::Clip* tick = box->Child("Tick")) {
    tick->visible = ReadsAsPositiveNumber(menu.menuVariable[row]);
  }
}

// The editor's pick list shares the focus: there `foc` is a row of the list.
bool PickListShowing() { return scr.screen == ScreenId::kEditor && scr.screenPage < 0; }

// Steps past either end come out at the other: with last 5, 0 gives 5 and 6 gives 1. With no rows
// the value is returned unchanged.
int Wrap(int value, int last) {
  if (last < 1) return value;
  if (value < 1) return last;
  if (value > last) return 1;
  return value;
}

enum class Direction { kLeft, kRight, kUp, kDown };

// The layout is three rows of two boxes (1-6) above three rows of three (7-15). Sideways moves
// stop at the row ends. Between the two blocks the columns do not match: 5 goes down to 8 and 6 to
// 9, while 7 and 8 both go up to 5.
int EditSelectMove(int b, Direction d) {
  switch (d) {
    case Direction::kLeft:
      return (b == 1 || b == 3 || b == 5 || b == 7 || b == 10 || b == 13) ? b : b - 1;
    case Direction::kRight:
      return (b == 2 || b == 4 || b == 6 || b == 9 || b == 12 || b == 15) ? b : b + 1;
    case Direction::kUp:
      if (b <= 2) return b;
      return b <= 7 ? b - 2 : b - 3;
    case Direction::kDown:
      if (b <= 4) return b + 2;
      return b <= 12 ? b + 3 : b;
  }
  return b;
}

// Boxes 1 and 2 are stacked above the pair 3 and 4. Up from either of the pair leads to 2, and
// down from 2 leads to 3.
int MatchSetupMove(int b, Direction d) {
  switch (d) {
    case Direction::kLeft:
      return b == 4 ? 3 : b;
    case Direction::kRight:
      return b == 3 ? 4 : b;
    case Direction::kUp:
      if (b == 2) return 1;
      return (b == 3 || b == 4) ? 2 : b;
    case Direction::kDown:
      if (b == 1) return 2;
      return b == 2 ? 3 : b;
  }
  return b;
}

// Where the focus goes from box `from` in one direction, by the current screen's layout.
int MoveFocus(int from, Direction d) {
  const bool vertical = d == Direction::kUp || d == Direction::kDown;
  const int step = d == Direction::kUp ? -1 : 1;
  const int boxes = menu.no_boxes;
  switch (scr.screen) {
    case ScreenId::kEditSelect:
      // Without boxes the range 1..0 would be invalid for std::clamp, so the focus is returned as
      // it is. Otherwise the clamp also brings an unset focus of 0 to a real box.
      return boxes < 1 ? from : std::clamp(EditSelectMove(from, d), 1, boxes);
    case ScreenId::kMatchSetup:
      return boxes < 1 ? from : std::clamp(MatchSetupMove(from, d), 1, boxes);
    case ScreenId::kEditor:
      if (!vertical) return from;
      // List rows start at 0 and the move stops at both ends, unlike the box menus, which wrap.
      if (scr.screenPage < 0) return std::clamp(from + step, 0, std::max(0, menu.no_options));
      // The three colour sliders follow the boxes on the appearance pages.
      if (scr.screenPage >= 1 && scr.screenPage <= 14) return Wrap(from + step, boxes + 3);
      return boxes < 1 ? from : Wrap(from + step, boxes);
    default:
      if (!vertical || boxes < 1) return from;
      return Wrap(from + step, boxes);
  }
}

}  // namespace

// The caller fills type, position and title for the new rows first; those are read and never reset
// here. Active state, value and press are reset, so a screen has to set them after this call.
void LoadMenuBoxes(int newMenuBoxes) {
  platform::Log("Removing " + std::to_string(menu.no_boxes) + " existing boxes");
  RemoveMenuBoxes();
  if (newMenuBoxes < 0 || newMenuBoxes > kMenuRows) {
    platform::LogError("Menu of " + std::to_string(newMenuBoxes) + " boxes asked for; built " +
                       std::to_string(std::clamp(newMenuBoxes, 0, kMenuRows)));
    // The tables have kMenuRows + 1 entries, so a larger count would index past their end; a
    // negative one becomes 0.
    newMenuBoxes = std::clamp(newMenuBoxes, 0, kMenuRows);
  }
  menu.no_boxes = newMenuBoxes;
  menu.menuTextCount = 0;
  platform::Log("Generating " + std::to_string(menu.no_boxes) + " new boxes");

  platform::Clip* display = ScreenLayer() ? ScreenLayer() : &platform::Stage();
  for (int b = 1; b <= menu.no_boxes; ++b) {
    const std::size_t row = static_cast<std::size_t>(b);
    auto made = platform::CreateClip(kBoxClass);
    FitTextParts(*made);
    made->GotoFrame(menu.menuType[row]);
    // A button shows no value; the art's value parts belong to the option frame.
    if (menu.menuType[row] != kMenuOption) {
      // Removing ValueText also makes HasValueField false, which centres the caption and gives the
      // stronger tilt.
      RemovePart(*made, "ValueText");
      RemovePart(*made, "ValueOutline");
    }
    // Ownership passes to the display; the table keeps only the pointer and the serial that later
    // proves it is still the same clip.
    platform::Clip* box = display->AddChild(std::move(made));
    menu.menuBox[row] = box;
    menu.menuBoxSerial[row] = box->Serial();

    if (platform::TextField* id = TextPartOf(*box, "IDText")) {
      id->visible = scr.screen == ScreenId::kGame && b <= 10;
      if (id->visible) id->SetText(std::to_string(b) + ".");
    }
    // An empty old title differs from any non-empty caption, so the first cycle fits the new
    // field; the old value below works the same way.
    menu.menuOldTitle[row] = "";
    if (platform::TextField* title = TextPartOf(*box, "TitleText")) {
      title->SetText(menu.menuTitle[row]);
    }
    menu.menuVariable[row] = "";
    menu.menuOldVariable[row] = "";
    if (platform::TextField* value = TextPartOf(*box, "ValueText")) value->SetText("");

    // Centres stay in design units; the platform maps them to the window, so a rebuild that
    // reuses the same positions puts the boxes in the same place.
    box->scaleX = 1;
    box->scaleY = 1;
    box->x = menu.menuX[row];
    box->y = menu.menuY[row];

    menu.menuActive[row] = 1;
    // Records the look without applying it: the new clip is taken to have its full colours, and
    // ApplyLook recolours it only if another look is wanted.
    menu.menuColoured[row] = kLookActive;
    menu.menuClicked[row] = 0;
    if (platform::Clip* highlight = box->Child("Highlight")) {
      highlight->GotoFrame(menu.menuType[row]);
      ChangeColour(highlight, 1, 0.7, 0.4);
      highlight->SetAlpha(0);
    }
    if (platform::Clip* tick = box->Child("Tick")) tick->visible = false;
  }
  // A longer lock left from before is cut to 5 and a shorter one is kept, so the new menu is not
  // held up by it.
  scr.keytim = std::min(scr.keytim, 5);
  // While the pick list shows, foc is a list row and may rightly exceed the number of boxes, so it
  // is left alone.
  if (!PickListShowing() && (menu.foc < 0 || menu.foc > menu.no_boxes)) {
    menu.foc = opt.optGamepad > 0 ? 1 : 0;
  }
  MenuCycle();
}

void RemoveMenuBoxes() {
  // Sweeps the whole table rather than no_boxes rows, so no slot can keep a pointer. A clip that
  // has already left the display is not touched; only its slot is emptied.
  for (int b = 1; b <= kMenuRows; ++b) {
    platform::Clip*& box = menu.menuBox[static_cast<std::size_t>(b)];
    if (platform::Clip* parent = ParentOfBox(b)) parent->RemoveChild(box);
    box = nullptr;
    menu.menuBoxSerial[static_cast<std::size_t>(b)] = 0;
  }
}

void MenuCycle() {
  for (int b = 1; b <= menu.no_boxes; ++b) CycleBox(b);
}

double BrowseOption(double startValue, int menuID, double increment, int delay, double min,
                    double max, int cycle) {
  double value = startValue;
  // An ID outside the boxes shown gets no press and no text; its start value is still wrapped or
  // clamped and returned.
  const bool known = menuID >= 1 && menuID <= menu.no_boxes;
  const std::size_t row = known ? static_cast<std::size_t>(menuID) : 0;
  if (known && menu.menuClicked[row] != 0) {
    if (menu.menuActive[row] > 0) {
      if (scr.keytim == 0) {
        value += menu.menuClicked[row] * increment;
        PlayInterfaceSound(sounds.sScribble);
        scr.keytim = delay;
      }
    } else if (scr.keytim == 0) {
      PlayInterfaceSound(sounds.sBlock);
      scr.keytim = kRefusalLock;
    }
  }
  if (cycle > 0) {
    // Wrapping jumps to the opposite end and drops the overshoot: in 0..5, a step of 2 from 4
    // gives 6 and then 0, shown as "None". A value of 3 would show "3 / 5".
    if (value < min) value = max;
    if (value > max) value = min;
  } else {
    value = std::clamp(value, min, max);
  }
  if (known)
    menu.menuVariable[row] = value == 0 ? "None" : NumberText(value) + " / " + NumberText(max);
  return value;
}

// Uses row.start when the option has no readable value. The general version writes its "value /
// max" text first, and the option's own text then replaces it, after the new value has been
// stored.
double BrowseOption(const OptionRow& row, int menuID) {
  const double current = OptionValue(row).value_or(row.start);
  const double value = BrowseOption(current, menuID, row.step, row.delay, row.min, row.max,
                                    row.ends == OptionEnds::kWrap ? 1 : 0);
  SetOptionValue(row, value);
  if (menuID >= 1 && menuID <= menu.no_boxes) {
    menu.menuVariable[static_cast<std::size_t>(menuID)] = OptionDisplay(row);
  }
  // Reads the option back, so the caller gets what is actually stored; the computed value is the
  // fallback.
  return OptionValue(row).value_or(value);
}

void NavigateMenu() {
  const int start = menu.foc;
  ReconcileDirectionInput(1);
  if (scr.gotim > kActiveAfter && scr.keytim <= 0) {
    const struct {
      Direction direction;
      double strength;
    } moves[] = {{Direction::kLeft, pads.padLeft[1]},
                 {Direction::kRight, pads.padRight[1]},
                 {Direction::kUp, pads.padUp[1]},
                 {Direction::kDown, pads.padDown[1]}};
    // Each direction is worked out from the same start, so with several held the last in the list
    // wins rather than both adding up: left and down from box 4 of the edit selection gives 6.
    for (const auto& move : moves) {
      if (move.strength > kDirectionThreshold) menu.foc = MoveFocus(start, move.direction);
    }
  }
  // Sound and lock follow only a real change, so pushing against the end of a layout stays silent
  // and does not delay the next move.
  if (menu.foc != start) {
    PlayInterfaceSound(sounds.sClick);
    scr.keytim = kFocusMoveLock;
    if (PickListShowing()) menu.scrollTim = 0;
  }
}

platform::Clip* LiveMenuBox(int b) {
  // The range test comes first because ParentOfBox indexes the tables unchecked.
  if (b < 1 || b > kMenuRows) return nullptr;
  return ParentOfBox(b) ? menu.menuBox[static_cast<std::size_t>(b)] : nullptr;
}

platform::Clip* MenuBoxPart(int box, const std::string& partName) {
  platform::Clip* clip = LiveMenuBox(box);
  return clip ? clip->Child(partName) : nullptr;
}
