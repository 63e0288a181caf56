/*
 * Runs the character editor from set-up to exit. SetUpEditor copies the chosen character into
 * roster row 0, builds the art, tabs and preview persons, then installs EditScreen as the tick
 * handler. A tick reads tabs, figure, gamepad and back input first, lets the page functions edit
 * row 0, and then updates the name box, the previews and the drawing order. scr.keytim holds off
 * repeated input, and a negative scr.gotim counts down to leaving. Once scr.go is nonzero, the
 * tick ends by removing all the art and handing over to LeaveEditor.
 */
#include "frontend/editor_screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "bodies/draw_list.h"
#include "bodies/dressing.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/control_state.h"
#include "control/gamepads.h"
#include "control/typed_text.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "core/whole_number.h"
#include "frontend/editor_leave.h"
#include "frontend/editor_pages.h"
#include "frontend/editor_preview.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "platform/text_input.h"
#include "ui/formatting.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/roster_pages.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

// A request sets gotim to -1 and the end of that tick makes it -2, so without a new request the
// editor closes at the end of the second tick after it.
constexpr int kLeaveTick = -4;          // gotim at which a leave request has run its course
constexpr double kTabStripHeight = 58;  // design units from the top
// Each tab's rectangle as the tab strip's art draws it: centre x and half width; all stand
// between y 3 and 45.
struct TabRect {
  double x, halfWidth;
};
// Entry 0 is a filler because tabs count from 1. Neighbours overlap slightly and TabAt takes the
// first match: x 68 lies in both tab 1 (-1 to 70) and tab 2 (66 to 137) and gives tab 1.
constexpr TabRect kTabRects[] = {{0, 0},        {34.5, 35.5}, {101.5, 35.5}, {168.5, 35.5},
                                 {235.5, 35.5}, {305, 38},    {415, 38},     {535, 58}};
constexpr double kTabTop = 3, kTabBottom = 45;
constexpr double kTabCaptionSize = 15, kTabCaptionWidth = 56;  // tab 7's caption, on its anchor
constexpr double kArrowX = 360, kArrowY = 15, kArrowScale = 0.75;
constexpr double kArrowReachX = 24, kArrowReachY = 12;
constexpr double kNameBoxX = 420, kNameBoxY = 90;  // the box's top left corner
constexpr double kNameX = 483, kNameY = 101;       // the middle of its field
constexpr int kNameFit = 11;                       // characters the name box shows at full size
constexpr int kBannerSlot = 0;
constexpr double kSliderX = 430;
constexpr double kSliderY[] = {0, 85, 127, 169};
constexpr const char* kSliderClass[] = {"", "SliderR", "SliderG", "SliderB"};

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool ValidChar(int c) { return c >= 1 && c <= no_chars; }
bool Pad() { return opt.optGamepad > 0; }
bool Held(double value) { return value > 0.3; }

// Box of a limb sprite in multiples of person 1's scale: a later row wins.
struct FigureBox {
  int limb;
  double left, right, top, bottom;
  int page;
};
// clang-format off
constexpr FigureBox kFigureBoxes[] = {
  {2, -0.1, 0.1, -0.4, 0, 2},       {3, -0.1, 0.1, -0.13, 0.05, 3},
  {3, -0.1, 0.1, -0.3, -0.13, 14},  {4, -0.1, 0.1, 0, 0.25, 4},
  {5, -0.1, 0.1, 0, 0.4, 5},        {6, 0, 0.15, 0, 0.25, 6},
  {7, -0.1, 0.1, 0, 0.4, 7},        {1, -0.15, 0.15, -0.05, 0.17, 1},
  {8, -0.1, 0.1, 0, 0.25, 8},       {9, -0.05, 0.1, 0, 0.25, 9},
  {10, -0.1, 0.1, 0, 0.15, 10},     {11, -0.1, 0.1, 0, 0.25, 11},
  {12, 0, 0.15, 0, 0.2, 12},        {13, 0, 0.1, 0, 0.15, 13},
};
// clang-format on

// On the screen's layer, in front of the preview persons; the background and the tab strip go
// on the stage, behind them.
platform::Clip* AddArt(const char* className, double x, double y) {
  platform::Clip* layer = ScreenLayer() ? ScreenLayer() : &platform::Stage();
  platform::Clip* clip = layer->AddChild(platform::CreateClip(className));
  clip->x = x;
  clip->y = y;
  return clip;
}

// Takes the pointer by reference and clears it, so that later checks see the art as gone. A null
// clip or one without a parent is accepted.
void RemoveArt(platform::Clip*& clip) {
  if (clip && clip->Parent()) clip->Parent()->RemoveChild(clip);
  clip = nullptr;
}

void RecolourTabs() { UpdateEditorTabs(); }

// Both preview persons leave the display, and the draw list with them.
void RemovePersons() {
  for (int n = 1; n <= 2; ++n) RemovePersonSprites(n);
  // With no persons counted, ManageEditorPersons returns at once instead of drawing sprites that
  // have been removed.
  players.no_plays = 0;
  drawList = {};
}

// --- Identity and tabs --------------------------------------------------------------------------

void ShowIdentity(int identity) {
  PlayEditorSound(sounds.sPage);
  scr.keytim = 5;
  // Has to come before the costume changes, while the identity being left is still the one shown.
  RefillShownName();
  players.pCostume[1] = identity;
  // Forces the preview to rebuild person 1's limbs on its next tick.
  preview.oldCostume = -1;
  RecolourTabs();
  // NameBox stores the field's text as the shown identity's name, so without this the old
  // identity's name would overwrite the new one's.
  if (scr.screenPage == kPageProfile && editor.nameBox) editor.nameBox->SetText(ShownName());
}

void StartLeave() {
  scr.screenTab = kTabLeave;
  RecolourTabs();
  scr.gotim = -1;
}

// Tabs 1 to 4 open their home page, while the leave tab starts the countdown.
void SelectTab(int tab) {
  PlayEditorSound(sounds.sPage);
  scr.keytim = 5;
  scr.screenTab = tab;
  RecolourTabs();
  if (tab >= kTabProfile && tab <= kTabFighting) {
    ShowEditorPage(editor.tabHome[Row(tab)], false);
  } else if (tab == kTabLeave) {
    scr.gotim = -1;
  }
}

// Also guards the index into tabHome, which has entries for these tabs alone.
bool HasHome(int tab) { return tab >= kTabProfile && tab <= kTabFighting; }
bool OnHomePage() {
  return HasHome(scr.screenTab) && scr.screenPage == editor.tabHome[Row(scr.screenTab)];
}

// The two identity tabs switch the figure and leave the current tab selected. Pressing the
// selected tab again has an effect just when one of its sub-pages is open: it goes back to the
// home page.
void TabPresses() {
  if (ctl.cClick != 1 || scr.gotim < 0 || scr.keytim > 0) return;
  const int tab = TabAt(pads.cMouseX, pads.cMouseY);
  if (tab == kTabCivilian || tab == kTabSuper) {
    ShowIdentity(tab == kTabCivilian ? kCivilian : kSuper);
    return;
  }
  if (tab >= 1 && (tab != scr.screenTab || (HasHome(tab) && !OnHomePage()))) SelectTab(tab);
}

// No keytim check is needed: a trigger that stays down finds its identity already shown and does
// nothing more.
void Triggers() {
  if (!Pad() || scr.gotim < 0 || scr.screenTab == kTabLeave) return;
  if (pads.padLeftTrigger[1] >= 1 && Shown() != kCivilian) {
    ShowIdentity(kCivilian);
  } else if (pads.padRightTrigger[1] >= 1 && Shown() != kSuper) {
    ShowIdentity(kSuper);
  }
}

// On a sub-page either shoulder first returns to the tab's home page. From a home page they step
// through tabs 1 to 4: right stops at the last, and left from tab 1 gives 0, which becomes the
// leave tab. With both held, right wins.
void Shoulders() {
  if (!Pad() || scr.gotim < 0 || scr.keytim > 0) return;
  int step = 0;
  if (Held(pads.padLeftShoulder[1])) step = -1;
  if (Held(pads.padRightShoulder[1])) step = 1;
  if (step == 0) return;
  if (HasHome(scr.screenTab) && !OnHomePage()) {
    ShowEditorPage(editor.tabHome[Row(scr.screenTab)], false);
    PlayEditorSound(sounds.sBack);
    scr.keytim = 5;
    return;
  }
  int tab = scr.screenTab + step;
  if (tab > kTabFighting) tab = kTabFighting;
  if (tab < kTabProfile) tab = kTabLeave;
  if (tab != scr.screenTab) SelectTab(tab);
}

void BackInput() {
  if (ctl.cExit <= 0 || scr.keytim > 0 || scr.gotim < 0) return;
  // The request is used up here, so one press goes back a single level: from a sub-page to its
  // home, and from a home page out of the editor.
  ctl.cExit = 0;
  PlayEditorSound(sounds.sPage);
  scr.keytim = 5;
  if (HasHome(scr.screenTab) && !OnHomePage()) {
    ShowEditorPage(editor.tabHome[Row(scr.screenTab)], false);
    return;
  }
  StartLeave();
}

void SelectOrStart() {
  if (!Pad()) return;
  // The countdown restarts on each tick the button is held, so the editor closes after it is let
  // go.
  if (Held(pads.padSelect[1]) || Held(pads.padStart[1])) StartLeave();
}

// --- Figure and copy arrow ----------------------------------------------------------------------

void FigureHitBoxes() {
  if (ctl.cClick <= 0 || pads.cMouseX >= scr.screenWidth / 2.0 || scr.gotim < 0) return;
  const int page = FigurePageAt(pads.cMouseX, pads.cMouseY);
  if (page == 0 || scr.keytim != 0) return;
  PlayEditorSound(sounds.sTick);
  scr.keytim = 5;
  scr.screenTab = kTabAppearance;
  RecolourTabs();
  LeaveProfilePage();
  // Pages share their number with the limb slot they edit, except the hair page, which edits the
  // hairstyle slot.
  const int slot = page == kPageHair ? kSlotHairstyle : page;
  DefaultLimbFoc(slot);
  editor.limbOldFoc = slot;
  players.pLimbAlpha[1][Row(slot)] = 0.01;
  ShowEditorPage(page, false);
}

// Copying is offered on the appearance tab while its first box is active. Mode 1 allows it just at
// the career's start, and device setting 2 rules it out for the super identity.
bool ArrowOffered() {
  if (scr.screenTab != kTabAppearance || menu.no_boxes < 1 || menu.menuActive[1] <= 0) return false;
  if (gam.gamMode == 1 && !CareerStart()) return false;
  return Shown() == kCivilian || opt.optDevice != 2;
}

void CopyArrow() {
  platform::Clip* arrow = editor.copyArrow;
  if (!arrow) return;
  if (!ArrowOffered()) {
    arrow->SetAlpha(0);
    return;
  }
  arrow->GotoFrame(Shown());
  // Fades in over about ten ticks, though a click counts from the first of them.
  arrow->SetAlpha(std::min(1.0, arrow->Alpha() + 0.1));
  if (ctl.cClick != 1 || scr.gotim < 0 || scr.keytim > 0) return;
  if (std::abs(ctl.cMouseSX - kArrowX) > kArrowReachX ||
      std::abs(ctl.cMouseSY - kArrowY) > kArrowReachY)
    return;
  const int other = Shown() == kCivilian ? kSuper : kCivilian;
  // Both ends are row 0: the costume shown is copied onto the other identity, which is then shown,
  // so the user sees the result.
  CopyCostume(0, Shown(), 0, other, 1);
  players.pCostume[1] = other;
  preview.oldCostume = -1;
  PlayEditorSound(sounds.sSwing);
  scr.keytim = 5;
  arrow->SetAlpha(0);
  RecolourTabs();
}

// --- Name box -----------------------------------------------------------------------------------

// Drops the last whole UTF-8 character.
void EraseLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Bytes of the form 10xxxxxx continue a character, so removal stops after the first byte that
    // is not one. For an e with acute accent, stored as C3 A9, A9 goes first and C3 ends the loop.
    if ((last & 0xC0) != 0x80) break;
  }
}

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // Counts the bytes that begin a character, so a three-byte string with one two-byte letter
  // counts as 2.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Input left over is dropped as well, or it would land in the name the next time typing starts.
void StopTyping() {
  if (editor.nameTyping) platform::EndTextInput();
  editor.nameTyping = false;
  typing.cTyped.clear();
  typing.cErase = 0;
}

// What was typed since the last tick goes into the name, up to the name's length.
void TakeTyping() {
  platform::TextField* box = editor.nameBox;
  if (!box || !editor.nameTyping) {
    typing.cTyped.clear();
    typing.cErase = 0;
    return;
  }
  std::string text = box->Text();
  for (; typing.cErase > 0; --typing.cErase) EraseLastCharacter(text);
  for (std::size_t i = 0; i < typing.cTyped.size();) {
    std::size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(typing.cTyped[i]);
    // The lead byte tells how many bytes belong together, so a character is added whole or not at
    // all and the length limit cannot cut one in half.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    const std::string one = typing.cTyped.substr(i, length);
    i += length;
    if (one.size() == 1 && static_cast<unsigned char>(one[0]) < 0x20) continue;  // controls
    // The rest of the input is given up, since cTyped is cleared after the loop.
    if (CharacterCount(text) >= kMaxNameLength) break;
    text += one;
  }
  typing.cTyped.clear();
  box->SetText(text);
}

void NameBox() {
  platform::TextField* box = editor.nameBox;
  if (!box) return;
  const std::string& own = roster.charName[Row(editor.editChar)][Row(Shown())];
  if (scr.screenPage != kPageProfile) {
    StopTyping();
    box->visible = false;
    if (editor.nameFrame) editor.nameFrame->visible = false;
    // A name left empty falls back to the edited character's stored one when the page is left.
    if (box->Text().empty()) {
      box->SetText(own);
      ShownName() = own;
    }
    return;
  }
  const bool active = menu.no_boxes >= 1 && menu.menuActive[1] > 0;
  if (menu.no_boxes >= 1 && menu.menuClicked[1] != 0 && scr.keytim <= 0) {
    if (active) {
      // Typing starts from an empty field, so the old name need not be erased first.
      box->SetText("");
      PlayEditorSound(sounds.sScribble);
      scr.keytim = 5;
      if (!editor.nameTyping) platform::BeginTextInput();
      editor.nameTyping = true;
      typing.cTyped.clear();
      typing.cErase = 0;
      // The press is cleared everywhere so that the rest of the tick does not act on it again.
      pads.padButtonA[1] = pads.padButtonZ[1] = 0;
      ctl.cClick = 0;
      menu.menuClicked[1] = 0;
    } else {
      PlayEditorSound(sounds.sBlock);
      scr.keytim = 5;
    }
  }
  if (!active) StopTyping();
  TakeTyping();
  box->visible = true;
  box->SetAlpha(active ? 1 : 0.5);
  ResizeTextfield(box, kNameX, kNameY, kNameFit);
  if (editor.nameFrame) {
    editor.nameFrame->visible = true;
    editor.nameFrame->SetAlpha(active ? 1 : 0.5);
  }
  if (platform::Clip* parent = box->Parent()) {
    // Frame first, then field: the last one raised ends on top, and the text must lie over its
    // paper.
    if (editor.nameFrame && editor.nameFrame->Parent() == parent)
      parent->SetChildIndex(editor.nameFrame, parent->NumChildren() - 1);
    parent->SetChildIndex(box, parent->NumChildren() - 1);
  }
  // An inactive box shows the stored name; an active one writes its text into the working copy on
  // every tick, even while it is empty.
  if (!active) {
    box->SetText(own);
  } else {
    ShownName() = box->Text();
  }
}

// --- Set-up and clean-up ------------------------------------------------------------------------

void AddNameBox() {
  editor.nameFrame = AddArt("NameBox", kNameBoxX, kNameBoxY);
  editor.nameFrame->visible = false;
  auto field = platform::CreateTextField();
  platform::TextFormat format;
  format.face = "comic";
  format.size = 17;
  format.bold = true;
  format.colour = 0x1A1A1A;  // dark ink on the name box's paper
  field->SetFormat(format);
  field->name = "NameText";
  field->SetText(roster.charName[0][Row(Shown())]);
  field->visible = false;
  platform::Clip* layer = ScreenLayer() ? ScreenLayer() : &platform::Stage();
  // The layer takes ownership, so editor.nameBox is a plain pointer that must be cleared when the
  // field is removed.
  editor.nameBox = static_cast<platform::TextField*>(layer->AddChild(std::move(field)));
}

void AddTabs() {
  editor.tabs = platform::Stage().AddChild(platform::CreateClip("EditorTabs"));
  rosterPages.tabClip.fill(nullptr);
  for (int t = 1; t <= kTabLeave; ++t)
    rosterPages.tabClip[Row(t)] = editor.tabs->Child("Tab0" + std::to_string(t));
  // The art leaves tab 7's caption to a text field in place of its anchor, right of the door.
  platform::Clip* anchor = editor.tabs->Child("Text07");
  if (anchor != nullptr && anchor->AsTextField() == nullptr) {
    auto field = platform::CreateTextField();
    platform::TextFormat format;
    format.face = "comic";
    format.size = kTabCaptionSize;
    format.bold = true;
    format.colour = 0x1B1533;  // the ink of the other tabs' lettering
    format.align = platform::TextAlign::kCentre;
    field->SetFormat(format);
    field->SetBox(kTabCaptionWidth, 0);
    // The field takes over the anchor's name, so the lookup of "Text07" below finds it whether or
    // not the swap took place.
    field->name = anchor->name;
    field->x = anchor->x - kTabCaptionWidth / 2;
    field->y = anchor->y - kTabCaptionSize / 2;
    // Read before the removal, so the field gets the anchor's place in the drawing order.
    const int index = editor.tabs->GetChildIndex(anchor);
    editor.tabs->RemoveChild(anchor);
    editor.tabs->AddChildAt(std::move(field), index);
  }
  rosterPages.tabCaption = editor.tabs->Child("Text07");
}

void CleanUp() {
  StopTyping();
  RemovePersons();
  RemoveMenuBoxes();
  ResetText();
  // These point at children of editor.tabs, so they are cleared before the tabs are removed.
  rosterPages.tabClip.fill(nullptr);
  rosterPages.tabCaption = nullptr;
  RemoveArt(editor.background);
  RemoveArt(editor.tabs);
  RemoveArt(editor.copyArrow);
  for (platform::Clip*& s : editor.slider) RemoveArt(s);
  RemoveArt(editor.nameFrame);
  // RemoveArt clears a Clip pointer, and the field's pointer has another type; a copy is passed
  // and the original is cleared separately.
  platform::Clip* name = editor.nameBox;
  RemoveArt(name);
  editor.nameBox = nullptr;
}

void KeepArtAtBack() {
  platform::Clip& stage = platform::Stage();
  // The tabs go to index 0 first, then the background takes 0 and pushes them to 1, just in front
  // of it.
  if (editor.tabs && editor.tabs->Parent() == &stage) stage.SetChildIndex(editor.tabs, 0);
  if (editor.background && editor.background->Parent() == &stage)
    stage.SetChildIndex(editor.background, 0);
}

void ReadOnlyBanner() {
  if (!ReadOnly()) return;
  DisplayText(kBannerSlot, "WARNING: These files are read-only.", 300, 385, 1, slots.fontComic, 18,
              0, 0xFF0000, 0x000000, 100);
}

void PointerBookkeeping() {
  editor.lastPointerY = pads.cMouseY;
  // A positive cClick counts the ticks held, so 1 marks the tick of the press itself. Done at the
  // end of the tick, so that all readers see the same value.
  if (ctl.cClick < 0) {
    ctl.cClick = 0;
  } else if (ctl.cClick > 0) {
    ++ctl.cClick;
  }
}

}  // namespace

std::span<const char* const> EditorScreenClips() {
  static constexpr const char* kClips[] = {"EditorBG", "EditorTabs", "CopyArrow", "SliderR",
                                           "SliderG",  "SliderB",    "NameBox"};
  return kClips;
}

// Boxes grow with the figure. At a scale of 100, a point 20 above limb 3's position opens page 14,
// while one at its position opens page 3 unless a later row also matches.
int FigurePageAt(double x, double y) {
  const double s = players.pScale[1];  // the figure's drawn size, design units
  int page = 0;
  for (const FigureBox& box : kFigureBoxes) {
    const platform::Clip* sprite = players.pLimb[1][Row(box.limb)];
    if (!sprite) continue;
    const double dx = x - sprite->x, dy = y - sprite->y;
    if (dx >= box.left * s && dx <= box.right * s && dy >= box.top * s && dy <= box.bottom * s)
      page = box.page;
  }
  return page;
}

int TabAt(double x, double y) {
  if (y < 0 || y > kTabStripHeight || y < kTabTop || y > kTabBottom) return 0;
  for (int t = 1; t <= kTabLeave; ++t) {
    const TabRect& r = kTabRects[Row(t)];
    if (std::abs(x - r.x) <= r.halfWidth) return t;
  }
  return 0;
}

void SetUpEditor() {
  BeginScreenSetUp(id::kEditor);
  drawList = {};
  // Coming back from choosing a relationship, the agenda is reset before CopyCharacter receives
  // it, and the relationships page is reopened further down.
  const bool backFromSlot = scr.screenAgenda == kPickRelation;
  if (backFromSlot) scr.screenAgenda = kPickToEdit;
  if (!ValidChar(editor.editChar)) {
    platform::LogError("Editor: no character " + std::to_string(editor.editChar) +
                       " to edit; character 1 is edited");
    editor.editChar = 1;
  }
  const int e = editor.editChar;
  platform::Log("Editor: editing char " + std::to_string(e));
  CopyCharacter(e, 0, scr.screenAgenda);
  roster.charCostume[0] = roster.charCostume[Row(e)];
  const int worn = ToWhole(roster.charCostume[0]);
  players.pCostume[1] = worn == kSuper ? kSuper : kCivilian;
  LoadEditorPersons();
  if (players.pCostume[1] != kCivilian && players.pCostume[1] != kSuper)
    players.pCostume[1] = kCivilian;
  preview.oldCostume = players.pCostume[1];
  editor.limbFoc = editor.limbOldFoc = kSlotHead;
  editor.confirmer = 0;
  editor.controlTaken = false;
  editor.nameTyping = false;
  typing.cTyped.clear();
  typing.cErase = 0;

  editor.background = platform::Stage().AddChild(platform::CreateClip("EditorBG"));
  OpenScreenLayer();
  editor.background->GotoFrame(Shown());
  AddNameBox();

  editor.tabHome = {0, kPageProfile, kPageGrid, kPageAbilities, kPageFighting};
  // In mode 1, with agenda 0 and the user's own character, the editor opens on appearance instead
  // of the profile.
  const bool mirror = gam.gamMode == 1 && scr.screenAgenda == 0 && e == gam.gamChar;
  scr.screenTab = mirror ? kTabAppearance : kTabProfile;
  scr.screenPage = editor.tabHome[Row(scr.screenTab)];
  menu.foc = 1;
  if (backFromSlot) {
    scr.screenTab = kTabProfile;
    scr.screenPage = kPageRelations;
    menu.foc = std::clamp(rosterScreens.castSlot, 1, 4);
  }
  AddTabs();
  RecolourTabs();

  editor.copyArrow = AddArt("CopyArrow", kArrowX, kArrowY);
  editor.copyArrow->scaleX = editor.copyArrow->scaleY = kArrowScale;
  editor.copyArrow->GotoFrame(Shown());
  ChangeColour(editor.copyArrow, 2, 1, 0.25);
  editor.copyArrow->SetAlpha(0);

  // The focus chosen above has to survive ChangeMenu, so it is saved and put back.
  const int focus = menu.foc;
  ChangeMenu();
  menu.foc = focus;
  for (int s = 1; s <= 3; ++s) {
    editor.slider[Row(s)] = AddArt(kSliderClass[s], kSliderX, kSliderY[s]);
    editor.slider[Row(s)]->visible = false;
  }
  // Comes last because the tick relies on the art, menu and persons built above.
  InstallTickHandler(EditScreen);
}

void EditScreen() {
  if (scr.screen == id::kStartUp) return;  // the program is ending
  if (scr.screenPaused == 1) return;
  ResetText();
  if (Pad()) NavigateMenu();
  FigureHitBoxes();
  TintTargetBlink();
  CopyArrow();
  TabPresses();
  Triggers();
  Shoulders();
  BackInput();
  SelectOrStart();
  if (ReadOnly()) {
    for (int b = 1; b <= menu.no_boxes; ++b) SetBoxActive(b, false);
  }
  ColourSliders();
  // A page opened by a function earlier in this list already runs on the same tick, as when the
  // profile opens the relationships. One opened by a later function waits for the next tick.
  if (scr.go == 0) {
    ProfilePage();
    RelationsPage();
    AbilitiesPage();
    AppearancePages();
    FightingPage();
    MoveSlotPages();
    PickListPage();
  }
  // Runs after the pages, so a 5 set by one of them holds off input for the four following ticks.
  if (scr.keytim > 0) --scr.keytim;
  MenuCycle();
  NameBox();
  ManageEditorPersons(editor.background);
  DepthSorting();
  KeepArtAtBack();
  ManageMusic();
  ReadOnlyBanner();
  PointerBookkeeping();
  scr.gotim += scr.gotim < 0 ? -1 : 1;
  // A value already set by a page, such as 1 for choosing a relationship, is not replaced by the
  // countdown's -1.
  if (scr.gotim <= kLeaveTick && scr.go == 0) scr.go = -1;
  if (scr.go != 0) {
    CleanUp();
    LeaveEditor();
  }
}
