// The editor's appearance pages: the body-part grid (15), a page per limb (1-13) with its
// variant, accessories and size, hair and headwear (14), and the colour sliders of the tint
// target.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/control_state.h"
#include "control/gamepads.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_pages.h"
#include "frontend/editor_state.h"
#include "platform/display.h"
#include "ui/labels.h"
#include "ui/menu_boxes.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

namespace {

// The index is the grid's box number and the value is the page it opens, so box 1 opens the hair
// page (14) and box 2 opens page 3. Entry 0 is unused because boxes count from 1.
constexpr std::array<int, 15> kLimbMap = {0, 14, 3, 2, 8, 11, 9, 12, 10, 13, 1, 4, 6, 5, 7};
constexpr int kSliderFirstSlot = 1;  // text slots of the three slider labels: 1-3
constexpr double kSliderWidth = 278, kSliderHeight = 32;  // the slider art's box, design units
constexpr double kSliderGrabMargin = 15;
// The percentage rides along its track, so it is lettered in white, which reads on every part
// of the dark tracks (the track itself says which channel it is); yellow under a controller.
constexpr int kSliderFigure = 0xFFFFFF, kSliderFigureFocused = 0xFFF21A;

// One accessory box of a page: its box number, slot and the art place that must be on the limb.
struct AccessoryBox {
  int box, slot;
  const char* place;
  const char* inner = nullptr;  // a place inside `place` (the hair's extension)
};
// Rows of kLimbPages are indexed by page number, so row 0 is an empty filler and the order must
// not change. Just the first `count` entries of `accessories` are filled.
struct LimbPage {
  int limb;  // whose sprite carries the places; the head for page 14
  std::array<AccessoryBox, 4> accessories;
  int count;
};
// clang-format off
constexpr LimbPage kLimbPages[] = {
  {},
  {1, {{{2, 26, "Pattern"}}}, 1},
  {2, {{{2, 27, "Shirt"}, {3, 20, "Accessory"}, {4, 21, "AccessoryB"}}}, 3},
  {3, {{{3, 31, "Beard"}}}, 1},
  {4, {{{2, 24, "Shorts"}}}, 1},
  {5, {{{2, 22, "Shoe"}}}, 1},
  {6, {{{2, 25, "Shorts"}}}, 1},
  {7, {{{2, 23, "Shoe"}}}, 1},
  {8, {{{2, 16, "Sleeve"}}}, 1},
  {9, {{{2, 18, "Sleeve"}}}, 1},
  {10, {{{2, 28, "Glove"}}}, 1},
  {11, {{{2, 17, "Sleeve"}}}, 1},
  {12, {{{2, 19, "Sleeve"}}}, 1},
  {13, {{{2, 29, "Glove"}}}, 1},
  {3, {{{1, 14, "Hair"}, {2, 15, "Hair", "Extension"}, {3, 30, "Hat"}, {4, 32, "HatB"}}}, 4},
};
// clang-format on

// A right-hand accessory and the left twin that follows it.
constexpr std::array<std::array<int, 2>, 5> kAccessoryTwins = {
    {{16, 17}, {18, 19}, {22, 23}, {24, 25}, {28, 29}}};

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool LimbPageShown() { return scr.screenPage >= 1 && scr.screenPage <= kPageHair; }

// References into the working copy (roster row 0) for the identity shown, so assigning through
// them edits it at once. A stored value may be NaN, which the box handlers replace with a default.
double& Variant(int slot) { return roster.charLimb[0][Row(Shown())][Row(slot)]; }
double& Scale(int limb) { return roster.charScale[0][Row(Shown())][Row(limb)]; }

bool IsAccessoryOf(int page, int slot) {
  const LimbPage& p = kLimbPages[Row(page)];
  for (int i = 0; i < p.count; ++i)
    if (p.accessories[Row(i)].slot == slot) return true;
  return false;
}

// Looks at the preview's sprite (person 1) as it stands now, so the answer can change when
// VariantBox swaps the limb. A missing sprite or place gives false, which locks the accessory's
// box.
bool SpriteHasPlace(int limb, const char* place, const char* inner) {
  const platform::Clip* sprite = players.pLimb[1][Row(limb)];
  if (!sprite) return false;
  const platform::Clip* part = sprite->Child(place);
  if (part && inner) part = part->Child(inner);
  return part != nullptr;
}

// Variant, tint and size of a linked limb, with its sprite rebuilt.
void Follow(int source, int target) { CopyLimb(0, Shown(), source, Shown(), target, 1); }

// The limbs that go with a changed limb's look.
void LinkedLooks(int limb) {
  const int shown = Shown();
  if (limb == kSlotHead) ConsistentSkin(0, shown);
  // Right limbs overwrite their left partners: arms lie three numbers apart, legs two. A left arm
  // limb copies nothing back, so the two sides can be made to differ by editing the left one last.
  if (limb >= kSlotRightShoulder && limb <= kSlotRightHand) Follow(limb, limb + 3);
  if (limb == kSlotRightThigh || limb == kSlotRightShin) Follow(limb, limb + 2);
  if (limb == kSlotRightThigh) CopyLimb(0, shown, kSlotRightShin, shown, kSlotLeftShin, 1);
  if (limb == kSlotLeftThigh) CopyLimb(0, shown, kSlotLeftShin, shown, kSlotRightShin, 1);
}

// A limb's tint goes through LinkedLooks, whose copies take variant and size too, so tinting a
// right arm or leg also replaces a different look on the left. A right accessory passes its tint
// to its left twin; tinting the left one changes nothing on the right.
void LinkedTints(int slot) {
  if (slot <= no_limbs) {
    LinkedLooks(slot);
    return;
  }
  for (const auto& twin : kAccessoryTwins)
    if (twin[0] == slot) CopyLimb(0, Shown(), twin[0], Shown(), twin[1], 0);
}

// The limbs whose size follows a changed limb's (0 ends a row).
constexpr std::array<std::array<int, 7>, no_limbs + 1> kSizeFollowers = {{
    {},
    {4, 5, 6, 7},            // hips: both legs
    {8, 9, 10, 11, 12, 13},  // body: both arms
    {},
    {4, 5, 6, 7},
    {7},
    {4, 5, 6, 7},
    {},
    {8, 9, 10, 11, 12, 13},
    {12, 10, 13},
    {13},
    {8, 9, 10, 11, 12, 13},
    {13, 10},
    {},
}};

void Grid() {
  if (scr.screenPage != kPageGrid) return;
  for (int b = 1; b <= menu.no_boxes && b < static_cast<int>(kLimbMap.size()); ++b) {
    SetBoxActive(b, true);
    if (!TakePress(b)) continue;
    PlayEditorSound(sounds.sPaperThud);
    scr.keytim = 5;
    const int page = kLimbMap[Row(b)];
    const int slot = page == kPageHair ? kSlotHairstyle : page;
    // Setting both fields together keeps TintTargetBlink from seeing a change, so opening a page
    // causes no blink.
    editor.limbFoc = editor.limbOldFoc = slot;
    ShowEditorPage(page, true);
    return;
  }
}

// A target left over from another page would send the sliders' colour to a part this page does not
// edit, so it falls back to the page's own slot.
void KeepTintTarget() {
  const int page = scr.screenPage;
  const int own = page == kPageHair ? kSlotHairstyle : page;
  if (editor.limbFoc != own && !IsAccessoryOf(page, editor.limbFoc)) editor.limbFoc = own;
}

void VariantBox() {
  const int limb = scr.screenPage;
  if (limb < 1 || limb > no_limbs || menu.no_boxes < 1) return;
  SetBoxActive(1, !(StoryLimited() && limb == kSlotHead && Shown() == kCivilian));
  if (Pressed(1) != 0 && menu.menuActive[1] > 0 && editor.limbFoc != limb) {
    editor.limbFoc = limb;
    if (scr.keytim == 0) {
      PlayEditorSound(sounds.sTick);
      scr.keytim = 5;
    }
  }
  const int count = kSlotLastVariant[Row(limb)];
  double& variant = Variant(limb);
  // NaN counts as variant 0, so filling in an unset value is not taken for a change and triggers
  // no ReplaceLimb.
  const double before = std::isnan(variant) ? 0 : variant;
  variant = BrowseOption(before, 1, 1, 2, 0, count, 1);
  menu.menuVariable[1] =
      std::to_string(ToWhole(variant)) + " / " + std::to_string(count);  // 0 shows as a number
  if (variant != before) {
    ReplaceLimb(1, limb, ToWhole(variant), 1);
    editor.limbFoc = editor.limbOldFoc = limb;
    LinkedLooks(limb);
  }
  if (limb == kSlotHead && Pressed(1) != 0) ConsistentSkin(0, Shown());
}

void SizeBox() {
  // The size box is the last one on its page, whatever number that gives. The hair page has no
  // scale of its own and edits the head's.
  const int b = menu.no_boxes;
  if (b < 1) return;
  const int limb = scr.screenPage == kPageHair ? kSlotHead : scr.screenPage;
  SetBoxActive(b, !(StoryLimited() && Shown() == kCivilian));
  double& size = Scale(limb);
  const double before = std::isnan(size) ? 100 : size;
  size = BrowseOption(before, b, 1, 1, 50, 200, 0);
  menu.menuVariable[Row(b)] = std::to_string(ToWhole(size)) + "%";
  if (size == before) return;
  // Followers get the same percentage, not a proportional change: setting the hips to 120 makes
  // both thighs and shins 120, even if one stood at 90 before.
  for (const int other : kSizeFollowers[Row(limb)])
    if (other > 0) Scale(other) = size;
}

void Demeanour() {
  if (scr.screenPage != kSlotHead || menu.no_boxes < 2) return;
  SetBoxActive(2, true);
  double& eyes = roster.charEyes[0][Row(Shown())];
  eyes = BrowseOption(std::isnan(eyes) ? 2 : eyes, 2, 1, 2, 0, 3, 1);
  const int e = ToWhole(eyes);
  menu.menuVariable[2] = e >= 0 && Row(e) < textDemeanour.size()
                             ? std::string(textDemeanour[Row(e)])
                             : std::to_string(e);
}

void AccessoryBoxes() {
  const int page = scr.screenPage;
  const LimbPage& p = kLimbPages[Row(page)];
  for (int i = 0; i < p.count; ++i) {
    const AccessoryBox& a = p.accessories[Row(i)];
    if (a.box > menu.no_boxes) continue;
    bool active = SpriteHasPlace(p.limb, a.place, a.inner);
    const bool beardless = a.slot == kSlotBeard && ToWhole(roster.charGender[0]) == 1;
    if (beardless) {
      active = false;
      Variant(a.slot) = 0;
    }
    SetBoxActive(a.box, active);
    AccessAccessory(a.box, a.slot);
    double& variant = Variant(a.slot);
    const int count = kSlotLastVariant[Row(a.slot)];
    variant = BrowseOption(std::isnan(variant) ? 0 : variant, a.box, 1, 2, 0, count, 1);
    // The twin is written while the box is pressed, so merely opening the page leaves a differing
    // left accessory alone.
    if (Pressed(a.box) == 0) continue;
    for (const auto& twin : kAccessoryTwins)
      if (twin[0] == a.slot) Variant(twin[1]) = variant;
  }
}

// Maps a mouse position to a percentage from 5 to 200 in steps of 5. With the track from 100 to
// 378, x = 180 gives 57.6 and rounds to 60, while x = 103 gives 2.2 and is raised to 5.
double SliderValue(double x, double left, double right) {
  double value;
  if (x < left) {
    value = 5;
  } else if (x > right) {
    value = 200;
  } else {
    value = std::clamp(200 * (x - left) / (right - left), 5.0, 200.0);
  }
  return std::round(value / 5) * 5;
}

double& Channel(int s, int slot) {
  auto& table = s == 1 ? roster.charR : s == 2 ? roster.charG : roster.charB;
  return table[0][Row(Shown())][Row(slot)];
}

}  // namespace

void DefaultLimbFoc(int limb) {
  if (limb >= 1 && limb <= kSlotCount) editor.limbFoc = limb;
}

void AccessAccessory(int menuID, int limbID) {
  if (Pressed(menuID) == 0 || editor.limbFoc == limbID || scr.keytim != 0) return;
  if (menu.menuActive[Row(menuID)] <= 0) {
    PlayEditorSound(sounds.sBlock);
    scr.keytim = 5;
    return;
  }
  editor.limbFoc = limbID;
  // For an empty slot keytim stays 0, so the BrowseOption call that follows in AccessoryBoxes
  // meets no lock-out from this press.
  if (Variant(limbID) > 0) {
    PlayEditorSound(sounds.sTick);
    scr.keytim = 5;
  }
}

// Grid runs first because it may switch to a limb page, which the rest then handles in the same
// tick. KeepTintTarget comes before the boxes so that they compare against a target belonging to
// this page, and VariantBox before AccessoryBoxes because the sprite it builds decides which
// accessory boxes are active.
void AppearancePages() {
  Grid();
  if (!LimbPageShown()) return;
  KeepTintTarget();
  VariantBox();
  SizeBox();
  Demeanour();
  AccessoryBoxes();
}

void TintTargetBlink() {
  if (editor.limbFoc == editor.limbOldFoc) return;
  // A move between two limbs passes without a blink. Otherwise the sliders drop to 0.3 and
  // ColourSliders raises them by 0.1 a tick, so they are back at full in about seven ticks.
  if (editor.limbFoc > no_limbs || editor.limbOldFoc > no_limbs) {
    if (editor.limbFoc >= 1 && editor.limbFoc <= kSlotCount)
      players.pLimbAlpha[1][Row(editor.limbFoc)] = 0.01;
    for (int s = 1; s <= 3; ++s)
      if (platform::Clip* slider = editor.slider[Row(s)]) slider->SetAlpha(0.3);
  }
  editor.limbOldFoc = editor.limbFoc;
}

void ColourSliders() {
  const bool shown = LimbPageShown();
  for (int s = 1; s <= 3; ++s) {
    platform::Clip* slider = editor.slider[Row(s)];
    if (!slider) continue;
    slider->visible = shown;
    if (!shown) continue;
    slider->SetAlpha(std::min(1.0, slider->Alpha() + 0.1));
    const double left = slider->x - kSliderWidth / 2, right = slider->x + kSliderWidth / 2;
    const int slot = std::clamp(editor.limbFoc, 1, kSlotCount);
    double& channel = Channel(s, slot);
    if (std::isnan(channel)) channel = 1;
    // Under a controller the three sliders take the focus numbers right after the last box, so on
    // a page with 3 boxes they are 4, 5 and 6.
    const bool focused = opt.optGamepad > 0 && menu.foc == menu.no_boxes + s;
    if (scr.gotim > 10) {
      bool grabbed = false;
      if (ctl.cClick > 0 && std::abs(pads.cMouseY - slider->y) <= kSliderHeight / 2 &&
          pads.cMouseX >= left - kSliderGrabMargin && pads.cMouseX <= right + kSliderGrabMargin) {
        grabbed = true;
        if (ctl.cClick == 1) PlayEditorSound(sounds.sBrowse);
        channel = SliderValue(pads.cMouseX, left, right) / 100;
      }
      if (focused) {
        // The tolerance absorbs floating-point error at the limits, and rounding to hundredths
        // keeps errors from adding up. Going down in steps of 0.05 from 1 the controller stops at
        // 0.10, though the mouse reaches 0.05.
        if (pads.padButtonA[1] > 0.3 && channel > 0.1 + 1e-9) {
          channel = std::round((channel - 0.05) * 100) / 100;
          grabbed = true;
        }
        if (pads.padButtonZ[1] > 0.3 && channel < 2 - 1e-9) {
          channel = std::round((channel + 0.05) * 100) / 100;
          grabbed = true;
        }
      }
      if (grabbed) LinkedTints(slot);
    }
    // Half the track stands for 100%, the inverse of SliderValue: at 100% the figure is placed 139
    // + 5 = 144 units from the left end.
    DisplayText(kSliderFirstSlot + s - 1, std::to_string(ToWhole(std::round(channel * 100))) + "%",
                left + 5 + kSliderWidth / 2 * channel, slider->y, 1, slots.fontComic, 24, 0,
                focused ? kSliderFigureFocused : kSliderFigure, 0x000000, 100);
  }
}
