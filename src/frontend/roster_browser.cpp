// Edit Select: the roster in five tabs by category, 15 names a page with a head portrait beside
// each, and two large figures of the focused character. What a choice does depends on why the
// screen was opened (screenAgenda).
#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/draw_list.h"
#include "bodies/dressing.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/career.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "conversations/portraits.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "frontend/title_screen.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;

constexpr const char* kBackgroundName = "BrowserBackground";
constexpr const char* kTabsName = "BrowserTabs";
constexpr int kFigures = 2;        // display persons 1 (civilian) and 2 (super)
constexpr int kBoxPortraits = 15;  // portrait slot b beside box b
// The background's key is the lower of the two, which ranks it beneath the tabs, and both lie far
// below zero.
constexpr double kBackgroundKey = -2e6, kTabsKey = -1e6;
constexpr int kTabWidth = 120;
constexpr int kPageCaptionSlot = 1, kBackArrowSlot = 2, kForwardArrowSlot = 3, kTabTextSlot = 4;
// Entry 0 is a filler so that tab numbers, which start at 1, index the table directly.
constexpr const char* kTabCaptions[] = {"",         "<<< Back", "Heroes",
                                        "Villains", "Others",   "Afterlife"};

size_t Row(int n) { return static_cast<size_t>(n); }
bool Pad() { return opt.optGamepad > 0; }
bool Held(double value) { return value > 0.3; }
void Sound(const SoundName& s) { PlayMenuSound(s); }
bool ValidChar(int c) { return c >= 1 && c <= no_chars; }

platform::Clip* StageChild(const char* name) { return platform::Stage().Child(name); }

// Gives 0 for a box with no entry; ValidChar refuses 0, so callers need only that one test.
int PageChar(int page, int box) {
  const std::vector<int> entries = RosterPageEntries(page);
  return box >= 1 && Row(box) <= entries.size() ? entries[Row(box - 1)] : 0;
}

void RemoveHeads() {
  for (int b = 1; b <= kBoxPortraits; ++b) RemovePortrait(b);
}

void ShowPage() {
  ChangeMenu();
  // The upper bound is at least 1 because clamp needs its bounds in order: a page without boxes
  // would otherwise ask for 1 to 0. The portraits come last, as they take their places from the
  // new boxes.
  menu.foc = std::clamp(menu.foc, 1, std::max(1, menu.no_boxes));
  UpdateBoxPortraits();
}

void ChangeTab(int tab) {
  if (tab == scr.screenTab || tab < 1 || tab > kRosterCategories) return;
  Sound(sounds.sPage);
  scr.keytim = 10;
  scr.screenTab = tab;
  UpdateCastTabs();
  // Tab 1 is the way back, not a category: it lists nothing and starts the countdown out of the
  // screen.
  if (tab == 1) {
    scr.gotim = -1;
    return;
  }
  // Page and focus return to 1 because the old numbers belonged to the previous tab's list.
  scr.screenPage = 1;
  rosterScreens.pageBrowse = 0;
  menu.foc = 1;
  PopulateList(tab, 0);
  ShowPage();
}

void Tabs() {
  if (scr.gotim < 0 || scr.keytim != 0) return;
  if (ctl.cClick == 1 && pads.cMouseY <= 40) {
    // Tabs are 120 pixels wide: x 250 gives 2, plus 1 is tab 3. The clamp gives a press beyond the
    // last tab to that tab.
    const int tab = std::clamp(ToWhole(pads.cMouseX / kTabWidth) + 1, 1, kRosterCategories);
    ChangeTab(tab);
    return;
  }
  if (!Pad()) return;
  // The shoulders stop at the ends instead of wrapping. The left one on tab 2 reaches tab 1 and so
  // leaves the screen.
  if (Held(pads.padLeftShoulder[1]) && scr.screenTab > 1)
    ChangeTab(scr.screenTab - 1);
  else if (Held(pads.padRightShoulder[1]) && scr.screenTab < kRosterCategories)
    ChangeTab(scr.screenTab + 1);
}

void BackKey() {
  // The exit control is ignored for the first ten ticks and while the screen is already on its way
  // out. It is not cleared then, so a request that stays set is taken later.
  if (ctl.cExit == 0 || scr.gotim <= 10) return;
  ctl.cExit = 0;
  Sound(sounds.sPage);
  scr.screenTab = 1;
  UpdateCastTabs();
  scr.gotim = -1;
}

void Pages() {
  const int pages = rosterPages.no_pages;
  // Nothing turns during the way out, during a lock, or when there is only one page.
  if (scr.gotim < 0 || scr.keytim != 0 || pages <= 1) return;
  int turn = 0;
  if (ctl.cClick > 0 && pads.cMouseY >= 50 && pads.cMouseY <= 80 && pads.cMouseX >= 150 &&
      pads.cMouseX <= 450)
    turn = pads.cMouseX < 300 ? -1 : 1;
  if (turn == 0 && Pad()) {
    if (Held(pads.padLeftTrigger[1]))
      turn = -1;
    else if (Held(pads.padRightTrigger[1]))
      turn = 1;
  }
  if (turn == 0) return;
  // The sign tells Captions which arrow to colour, and the tick moves the value one nearer to 0,
  // so the arrow stays lit for five ticks: 5, 4, 3, 2, 1.
  rosterScreens.pageBrowse = turn * 5;
  int page = scr.screenPage + turn;
  // Pages form a ring: forward from page 3 of 3 gives 4 and so page 1, and back from page 1 gives
  // the last.
  if (page > pages) page = 1;
  if (page < 1) page = pages;
  if (page == scr.screenPage) return;
  scr.screenPage = page;
  Sound(sounds.sPage);
  scr.keytim = 10;
  menu.foc = 1;
  ShowPage();
}

void Captions() {
  for (int t = 1; t <= kRosterCategories; ++t) {
    DisplayText(kTabTextSlot + t - 1, kTabCaptions[t], kTabWidth * (t - 0.5), 20, 1,
                slots.fontComic, 16, 0, 0x000000, 0x000000, 100);
  }
  const int pages = rosterPages.no_pages;
  // An empty list shows the tab captions alone, without a page number.
  if (pages < 1 || menu.no_boxes < 1) return;
  DisplayText(kPageCaptionSlot,
              "Page " + std::to_string(scr.screenPage) + " / " + std::to_string(pages), 300, 59, 1,
              slots.fontComic, 24, 0, 0xFFFFFF, 0x000000, 100);
  if (pages <= 1) return;
  const int browse = rosterScreens.pageBrowse;
  DisplayText(kBackArrowSlot, "<<<", 190, 59, 1, slots.fontComic, 24, 0,
              browse < 0 ? 0xFFF21A : 0xFFFFFF, 0x000000, 100);
  DisplayText(kForwardArrowSlot, ">>>", 410, 59, 1, slots.fontComic, 24, 0,
              browse > 0 ? 0xFFF21A : 0xFFFFFF, 0x000000, 100);
}

void Boxes() {
  const int b = menu.foc;
  if (b < 1 || b > menu.no_boxes) return;
  const int c = PageChar(scr.screenPage, b);
  if (!ValidChar(c)) return;
  if (c == editor.focChar) {
    // Only a character that was already focused can be chosen, and only by a fresh press.
    if (scr.gotim >= 0 && scr.keytim == 0 && menu.menuClicked[Row(b)] != 0 && ctl.cClick >= 0 &&
        ctl.cClick <= 2)
      SelectCharacter(c);
    return;
  }
  editor.focChar = c;
  // The lock separates focusing from choosing: a press counted 1 on the tick that moves the focus
  // has reached 4 when the lock ends, too old for the test above, so a second press is needed.
  scr.keytim = 3;
  // No thud sounds on the first tick, nor while the pointer is over the tabs or the page strip.
  if (scr.gotim > 0 && pads.cMouseY > 80) Sound(sounds.sPaperThud);
}

void LargeFigures() {
  if (ctl.cClick != 1 || scr.gotim < 0) return;
  if (pads.cMouseX > 75 && pads.cMouseX < 175 && pads.cMouseY > 75 && pads.cMouseY < 210)
    SelectCharacter(editor.focChar);
}

void DrawFigures() {
  // The portraits are updated only when the focused character changes; oldChar remembers whom they
  // show.
  if (editor.focChar != rosterScreens.oldChar && ValidChar(editor.focChar)) {
    UpdateProfilePortrait(1, editor.focChar);
    UpdateProfilePortrait(2, editor.focChar);
    rosterScreens.oldChar = editor.focChar;
  }
  for (int n = 1; n <= kFigures; ++n) {
    // Both figures are put back to animation 0 before the animations advance, so neither stays in
    // another one.
    if (players.pAnim[Row(n)] != 0) ChangeAnim(n, 0);
  }
  for (int n = 1; n <= kFigures; ++n) {
    ManageAnimations(n);
    RenderFrame(n);
    FacialExpressions(n);
  }
  DepthSorting();
}

void KnowEachOther(int a, int b) {
  roster.charKnowledge[Row(a)][Row(b)] = 1;
  roster.charKnowledge[Row(b)][Row(a)] = 1;
}

void FillRelationSlot(int e, int c) {
  const int slot = rosterScreens.castSlot;
  double* own = RelationSlot(e, slot);
  // A slot other than 1 to 4, or an invalid character, has no place to write to.
  if (!own) {
    platform::LogError("Edit Select: no relationship slot " + std::to_string(slot) +
                       "; nothing is set");
    return;
  }
  // Choosing the edited character itself means nobody: the slot is emptied, and the former other
  // party's record is left alone.
  if (c == e) {
    Sound(sounds.sBlock);
    *own = 0;
    return;
  }
  const size_t er = Row(e), cr = Row(c);
  switch (slot) {
    case 1:
      // The tie is returned only if the other has no partner yet, so an existing one is not
      // overwritten. This must come before the next assignment, since it reads the edited
      // character's old partner.
      if (ToWhole(roster.charPartner[er]) != c && ToWhole(roster.charPartner[cr]) == 0)
        roster.charPartner[cr] = e;
      roster.charPartner[er] = c;
      KnowEachOther(e, c);
      break;
    case 2:
      // Unlike partner and friend, a lover is recorded on the edited character's side only.
      roster.charLover[er] = c;
      ChangeRelationship(e, c, 11);
      KnowEachOther(e, c);
      break;
    case 3:
      roster.charFriend[er] = c;
      ChangeRelationship(e, c, 1);
      // The friendship is returned only when the other has no friend set.
      if (ToWhole(roster.charFriend[cr]) == 0) roster.charFriend[cr] = e;
      KnowEachOther(e, c);
      break;
    case 4:
      // Enmity is not entered in the other's slot, and it does not make the two know each other.
      roster.charEnemy[er] = c;
      ChangeRelationship(e, c, -1);
      break;
    default:
      break;
  }
}

// Used only when the screen is left without a choice; SelectCharacter names the next screen itself
// when one is made.
int LeaveDestination() {
  const int agenda = scr.screenAgenda;
  if (agenda == kPickForCast) return id::kMatchSetup;
  if (agenda == kPickRelation) return id::kEditor;
  if (agenda == kPickCareer) return id::kTitles;
  // The remaining agendas go back to the game if a mode is active, otherwise to the titles.
  return gam.gamMode > 0 ? id::kGame : id::kTitles;
}

void Leave() {
  RemoveMenuBoxes();
  ResetText();
  RemoveHeads();
  for (int n = 1; n <= kFigures; ++n) RemovePersonSprites(n);
  players.no_plays = 0;
  drawList = {};
  for (const char* name : {kBackgroundName, kTabsName}) {
    if (platform::Clip* clip = StageChild(name)) platform::Stage().RemoveChild(clip);
  }
  // The tab clips went with their parent, so the stored pointers are dropped too.
  rosterPages.tabClip.fill(nullptr);
  if (scr.go < 0) {
    scr.screen = LeaveDestination();
    if (scr.screenAgenda == kPickCareer) gam.gamActive = 0;
    if (scr.screenAgenda == kPickRelation) {
      // Backing out of a relationship pick empties the slot, just as choosing oneself does.
      if (double* own = RelationSlot(editor.editChar, rosterScreens.castSlot)) *own = 0;
    }
  }
  LeaveScreen();
}

void AddBackground() {
  // Leftovers of the same name are removed first, since the clips are found by name later and
  // Leave removes just one of each.
  for (const char* name : {kBackgroundName, kTabsName}) {
    while (platform::Clip* stale = StageChild(name)) platform::Stage().RemoveChild(stale);
  }
  platform::Clip* background = platform::Stage().AddChildAt(platform::CreateClip("MenuBG"), 0);
  background->name = kBackgroundName;
  LogEntity(background, kBackgroundKey);
  platform::Clip* tabs = platform::Stage().AddChildAt(platform::CreateClip("CastTabs"), 1);
  tabs->name = kTabsName;
  LogEntity(tabs, kTabsKey);
  rosterPages.tabClip.fill(nullptr);
  for (int t = 1; t <= kRosterCategories; ++t) {
    std::string name = "Tab0" + std::to_string(t);
    rosterPages.tabClip[Row(t)] = tabs->Child(name);
  }
}

}  // namespace

std::span<const char* const> RosterScreenClips() {
  // The array is static, so the span stays valid after the function returns.
  static constexpr const char* kClips[] = {"MenuBG", "CastTabs", "CastTab", "BGClip", "BackArrow"};
  return kClips;
}

// A choice sets go to 1 and names the next screen; nothing is taken down until the end of the
// tick, when EditSelectScreen sees go and calls Leave.
void SelectCharacter(int char_) {
  if (!ValidChar(char_)) return;
  switch (scr.screenAgenda) {
    case kPickToEdit:
      Sound(sounds.sPage);
      scr.go = 1;
      scr.screen = id::kEditor;
      editor.editChar = char_;
      return;
    case kPickForCast:
      // A refused character leaves go at 0, so the browser stays open for another choice.
      if (!AddToCast(rosterScreens.castSlot, char_)) {
        Sound(sounds.sBlock);
        return;
      }
      Sound(sounds.sPage);
      scr.go = 1;
      scr.screen = id::kMatchSetup;
      return;
    case kPickCareer:
      Sound(sounds.sPage);
      scr.go = 1;
      scr.screen = id::kEditor;
      gam.gamChar = editor.editChar = char_;
      GenerateCareer();
      return;
    case kPickRelation:
      Sound(sounds.sPage);
      scr.go = 1;
      scr.screen = id::kEditor;
      FillRelationSlot(editor.editChar, char_);
      return;
    default:
      return;  // browsing only
  }
}

void UpdateBoxPortraits() {
  RemoveHeads();
  const std::vector<int> entries = RosterPageEntries(scr.screenPage);
  // The smallest of the three counts wins: 12 entries on a page with 15 boxes give 12 heads.
  const int boxes = std::min({static_cast<int>(entries.size()), menu.no_boxes, kBoxPortraits});
  for (int b = 1; b <= boxes; ++b) {
    const int c = entries[Row(b - 1)];
    if (!ValidChar(c)) continue;
    // A non-zero charTransform shows the super identity beside the name, otherwise the civilian
    // one.
    const int identity = ToWhole(roster.charTransform[Row(c)]) != 0 ? kSuper : kCivilian;
    LoadPortrait(b, c, identity, menu.menuX[Row(b)] - 78, menu.menuY[Row(b)] + 2, 1);
  }
}

void SetUpEditSelect() {
  BeginScreenSetUp(id::kEditSelect);
  OpenScreenLayer();
  menuSources.rosterPage = RosterPageEntries;
  drawList = {};
  players.no_plays = 0;
  AddBackground();
  // The browser may be opened with no usable focus, and the category and both portraits below need
  // a valid character.
  if (!ValidChar(editor.focChar)) {
    platform::LogError("Edit Select: no character " + std::to_string(editor.focChar) +
                       " to open on; character 1 is shown");
    editor.focChar = 1;
  }
  scr.screenTab = CategoryViable(editor.focChar);
  scr.screenPage = 1;
  menu.foc = 1;
  PopulateList(scr.screenTab, editor.focChar);
  UpdateCastTabs();
  LoadTextFields(kTabTextSlot + kRosterCategories);
  LoadMenuLayout(scr.screen, scr.screenPage);
  players.no_plays = kFigures;
  LoadProfilePortrait(1, editor.focChar, 145, 220);
  LoadProfilePortrait(2, editor.focChar, 85, 220);
  // Marks the portraits as current, so the first DrawFigures does not load them a second time.
  rosterScreens.oldChar = editor.focChar;
  UpdateBoxPortraits();
  rosterScreens.pageBrowse = 0;
  InstallTickHandler(EditSelectScreen);
}

void EditSelectScreen() {
  if (scr.screen == id::kStartUp) return;
  if (scr.screenPaused == 1) return;
  ResetText();
  if (Pad()) NavigateMenu();
  Tabs();
  BackKey();
  Pages();
  // Captions follow the tab and page handling so that they show this tick's page and arrow colour.
  Captions();
  if (scr.go == 0) Boxes();
  if (scr.keytim > 0) --scr.keytim;
  MenuCycle();
  // Boxes may have made a choice in this same tick, so go is tested again to keep one press from
  // choosing twice.
  if (scr.go == 0) LargeFigures();
  DrawFigures();

  auto& browse = rosterScreens.pageBrowse;
  if (browse != 0) browse += browse > 0 ? -1 : 1;
  if (ctl.cClick < 0) {
    ctl.cClick = 0;
  } else if (ctl.cClick > 0) {
    ++ctl.cClick;
  }
  scr.gotim += scr.gotim < 0 ? -1 : 1;
  // The way out is short: a press sets gotim to -1, that tick ends at -2, the next at -3, and the
  // one after at -4, where go becomes -1. A choice made meanwhile has set go already and is kept.
  if (scr.gotim <= -4 && scr.go == 0) scr.go = -1;
  if (scr.go != 0) Leave();
}

// The pointer leads into the roster itself, so writing through it changes the character. It is
// null for an invalid character or slot, which callers must check.
double* RelationSlot(int e, int slot) {
  if (!ValidChar(e)) return nullptr;
  switch (slot) {
    case 1:
      return &roster.charPartner[Row(e)];
    case 2:
      return &roster.charLover[Row(e)];
    case 3:
      return &roster.charFriend[Row(e)];
    case 4:
      return &roster.charEnemy[Row(e)];
    default:
      return nullptr;
  }
}
