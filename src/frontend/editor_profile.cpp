// The editor's pages of who the character is and how it fights: profile (21), relationships
// (26), abilities (22), fighting (25), the move-slot pages (30-34) and the pick list (-1).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "animation/standing_walking.h"
#include "bodies/dressing.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/move_lists.h"
#include "control/control_state.h"
#include "control/gamepads.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_pages.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "objects/prop_types.h"
#include "platform/log.h"
#include "ui/labels.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"
#include "ui/screen_menus.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

constexpr int kNameBox = 1, kGenderBox = 2, kHeightBox = 3, kHabitatBox = 4, kTeamBox = 5,
              kRelationsBox = 6, kControlBox = 7;
constexpr int kTypeStance = 4, kTransformBox = 5, kTriggerBox = 6, kFlightBox = 7, kPropBox = 8;
constexpr int kMomentumBox = 6, kSuperBox = 7;
constexpr int kCityLast = 40;
constexpr int kListRowsShown = 16;
// Entry i stands at y = 70 + scrollY + 20 * i, so unscrolled entry 16 is at 390, the lowest place
// the scroll limit gives the last entry.
constexpr double kListX = 430, kListTop = 70, kListRow = 20, kListHidden = 60;
constexpr double kListReachX = 100, kListReachY = 10;
constexpr int kListTextSize = 14;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool ValidChar(int c) { return c >= 1 && c <= no_chars; }
std::size_t E() { return Row(editor.editChar); }

// An index outside the table is shown as its number instead of being read, so a value the table
// does not cover stays visible in the box.
template <std::size_t N>
std::string Label(const std::array<std::string_view, N>& table, int i) {
  return i >= 0 && Row(i) < N ? std::string(table[Row(i)]) : std::to_string(i);
}

void Show(int b, const std::string& text) {
  if (b >= 1 && b <= menu.no_boxes) menu.menuVariable[Row(b)] = text;
}

std::string Percent(double v) { return std::to_string(ToWhole(v)) + "%"; }

// A whole-number option box: steps, wraps or stops, and leaves the value in the field.
double Browse(double& field, int b, int delay, int low, int high, bool wrap) {
  // A field holding NaN starts from the lower bound, because NaN would fail the range comparisons
  // and could not be stepped.
  const double before = std::isnan(field) ? low : field;
  field = BrowseOption(before, b, 1, delay, low, high, wrap ? 1 : 0);
  return field;
}

// The one-step move of "Habitat": 40 wraps to 0 and 0 to 40, out-of-play places are passed.
int NextHome(int from, int step) {
  // The ring has 41 places, and the loop makes at most 42 steps, so it comes full round before
  // giving up. From 40 a step of 1 gives 41, which wraps to 0; if no place is in play the starting
  // home is kept.
  int home = from;
  for (int tries = 0; tries <= kCityLast + 1; ++tries) {
    home += step;
    if (home > kCityLast) home = 0;
    if (home < 0) home = kCityLast;
    if (ActiveArea(home) != 0) return home;
  }
  return from;
}

std::string HomeText() {
  const int home = ToWhole(roster.charHome[0]);
  // Home 0 reads two ways: with the edited character's location also 0 it means a dead character,
  // otherwise one without a home.
  if (home == 0) return ToWhole(roster.charLocation[E()]) == 0 ? "Deceased" : "None";
  if (home < 0 || Row(home) >= locations.mapName.size()) return std::to_string(home);
  return locations.mapName[Row(home)];
}

// Makes the edited character the one the user controls. A character located outside 1 to 40 is
// first moved to a random area, since control needs a place in the city to start from.
void TakeControl() {
  const int e = editor.editChar;
  gam.gamChar = e;
  const int here = ToWhole(roster.charLocation[E()]);
  if (here < 1 || here > kCityLast) {
    const int area = RandomLocation(e);
    roster.charDead[E()] = 0;  // a body brought back into the city lives
    RelocateChar(e, area, 0, 0);
  }
  // Read from the roster again because the value in here predates the relocation.
  gam.gamLocation = ToWhole(roster.charLocation[E()]);
  editor.controlTaken = true;
}

// Taking control needs two presses: the first sets confirmer and changes the caption, the second
// acts and clears it. The caption is set before the press is read, so "Are You Sure?" appears on
// the tick after the first press.
void ControlBox() {
  if (menu.no_boxes < kControlBox) return;
  const bool own = editor.editChar == gam.gamChar;
  SetBoxActive(kControlBox, !own);
  menu.menuTitle[kControlBox] = own                     ? "Controlling"
                                : editor.confirmer == 1 ? "Are You Sure?"
                                                        : "Control";
  if (!TakePress(kControlBox)) return;
  scr.keytim = 5;
  if (editor.confirmer == 0) {
    PlayEditorSound(sounds.sPaperThud);
    editor.confirmer = 1;
    return;
  }
  PlayEditorSound(sounds.sBrowse);
  TakeControl();
  editor.confirmer = 0;
}

// The working copy's relationship slot (1 sidekick, 2 lover, 3 friend, 4 nemesis).
const double* RelationOfCopy(int slot) {
  switch (slot) {
    case 1:
      return &roster.charPartner[0];
    case 2:
      return &roster.charLover[0];
    case 3:
      return &roster.charFriend[0];
    case 4:
      return &roster.charEnemy[0];
    default:
      return nullptr;
  }
}

std::string NameInShown(int c) {
  if (!ValidChar(c)) return "None";
  return roster.charName[Row(c)][Row(Shown())];
}

std::string AttackName(int v) {
  if (v <= 1000) return std::to_string(v) + "!!!";
  return Label(textAttack, v - 1000);
}

// The name a move-slot box shows for its value.
std::string SlotName(int page, int v) {
  switch (page) {
    case 30:
      return AttackName(v);
    case 31:
      return Label(textAttack, v - 1000);
    case 25:
    case 32:
      return Label(textMove, v - 200);
    case 33:
    case 34:
      return Label(textGroundMove, v - 410);
    default:
      return "";
  }
}

// Maps a box to its slot in roster row 0. Crush boxes start at slot 2, so box 1 reads charCrush
// slot 2. Boxes 6 and 7 of the fighting page read charMove slots 9 and 10, which follow the eight
// of page 32. Pages 33 and 34 become ground sets 1 and 2. A box without a slot gives 0.
double SlotValueOfCopy(int page, int box) {
  const auto& r = roster;
  switch (page) {
    case 30:
      return box >= 1 && box <= kStrikeSlots ? r.charAttack[0][Row(box)] : 0;
    case 31:
      return box >= 1 && box + 1 <= kCrushSlots ? r.charCrush[0][Row(box + 1)] : 0;
    case 32:
      return box >= 1 && box <= 8 ? r.charMove[0][Row(box)] : 0;
    case 25:
      return box == kMomentumBox || box == kSuperBox ? r.charMove[0][Row(box + 3)] : 0;
    case 33:
    case 34:
      return box >= 1 && box <= kGroundMoveSlots ? r.charGroundMove[0][Row(page - 32)][Row(box)]
                                                 : 0;
    default:
      return 0;
  }
}

void OpenPickList() {
  PlayEditorSound(sounds.sBrowse);
  scr.keytim = 5;
  // The list ignores presses until gotim reaches 5, so the press that opened it cannot also pick
  // an entry.
  scr.gotim = 0;
  CreateAlphabet();
  const int focus = menu.foc;
  scr.screenPage = kPagePickList;
  // The preview lets a running move finish unless its timer is at most 1; zeroing it lets the
  // focused entry start at once.
  players.pAnimTim[1] = 0;
  ChangeMenu();
  // The focus is taken after CreateAlphabet and put back here, so that building the menu does not
  // decide which entry is focused.
  menu.foc = focus;
}

void PickEntry() {
  PlayEditorSound(sounds.sBrowse);
  ApplyListSelection(0);
  // Return page and box are copied, and the entry's name logged, before ShowEditorPage replaces
  // the list and its focus.
  const int page = rosterPages.listReturnPage, box = rosterPages.listReturnFoc;
  platform::Log("Editor: page " + std::to_string(page) + " box " + std::to_string(box) + " takes " +
                GetListName(menu.foc));
  ShowEditorPage(page, true, box);
  if (platform::Clip* highlight = MenuBoxPart(box, "Highlight")) highlight->SetAlpha(0.6);
  ResetText();
}

bool Pad() { return opt.optGamepad > 0; }

}  // namespace

// Edits roster row 0 directly, so the boxes show the new values on the same tick. When the story
// limits editing, the name box alone stays active; in mode 1 the relationships box is off in
// either case.
void ProfilePage() {
  if (scr.screenPage != kPageProfile) return;
  auto& r = roster;
  const bool limited = StoryLimited();
  SetBoxActive(kNameBox, true);
  for (int b = kGenderBox; b <= kControlBox; ++b) SetBoxActive(b, !limited);
  if (gam.gamMode == 1) SetBoxActive(kRelationsBox, false);

  Browse(r.charGender[0], kGenderBox, 5, 0, 1, true);
  Show(kGenderBox, Label(textGender, ToWhole(r.charGender[0])));

  // Height is kept per identity, so this changes the one shown and leaves the other as it was.
  double& height = r.charScale[0][Row(Shown())][0];
  Browse(height, kHeightBox, 1, 10, 200, false);
  Show(kHeightBox, Percent(height));

  // Habitat is stepped by hand because places out of play must be skipped, which a plain range
  // cannot do. While the box is inactive, its press is used up and the home is reset to the edited
  // character's own.
  if (menu.menuActive[kHabitatBox] > 0) {
    if (Pressed(kHabitatBox) != 0 && scr.keytim == 0) {
      PlayEditorSound(sounds.sScribble);
      scr.keytim = 2;
      r.charHome[0] = NextHome(ToWhole(r.charHome[0]), Pressed(kHabitatBox));
    }
  } else {
    TakePress(kHabitatBox);
    r.charHome[0] = r.charHome[E()];
  }
  Show(kHabitatBox, HomeText());

  Browse(r.charTeam[0], kTeamBox, 3, 0, 2, true);
  // A team change overwrites the eyes of both identities. It comes after Browse so that
  // GetTeamEyes sees the new team in row 0.
  if (menu.menuActive[kTeamBox] > 0 && Pressed(kTeamBox) != 0) {
    const int eyes = GetTeamEyes(0);
    r.charEyes[0][kCivilian] = r.charEyes[0][kSuper] = eyes;
  }
  Show(kTeamBox, Label(textTeam, ToWhole(r.charTeam[0])));

  if (TakePress(kRelationsBox)) {
    PlayEditorSound(sounds.sPaperThud);
    scr.keytim = 5;
    ShowEditorPage(kPageRelations, true);
    // The menu now belongs to the relationships page, so the control box must not be handled on
    // this tick.
    return;
  }
  ControlBox();
}

void RelationsPage() {
  if (scr.screenPage != kPageRelations) return;
  for (int b = 1; b <= menu.no_boxes && b <= 4; ++b) {
    SetBoxActive(b, gam.gamMode != 1);
    const double* slot = RelationOfCopy(b);
    Show(b, NameInShown(slot ? ToWhole(*slot) : 0));
    if (!TakePress(b)) continue;
    PlayEditorSound(sounds.sScribble);
    scr.keytim = 2;
    // A nonzero go ends the editor on this tick. castSlot remembers the box, and the agenda tells
    // SetUpEditor to reopen this page with that box focused when the user comes back.
    scr.go = 1;
    scr.screenAgenda = kPickRelation;
    rosterScreens.castSlot = b;
    return;
  }
}

void AbilitiesPage() {
  if (scr.screenPage != kPageAbilities) return;
  auto& r = roster;
  const bool limited = StoryLimited();
  const int shown = Shown();
  // The ceiling depends on the identity: 99 for the civilian, 200 for the super, with a floor of
  // 50 for both.
  const int top = shown == kCivilian ? 99 : 200;
  for (int b = 1; b <= 3; ++b) {
    SetBoxActive(b, !limited);
    // Boxes 1 to 3 use stats 2 to 4 for the civilian and 6 to 8 for the super, so box 2 is stat 3
    // or stat 7.
    double& stat = r.charStat[0][Row(b + 1 + (shown == kSuper ? 4 : 0))];
    Browse(stat, b, 1, 50, top, false);
    Show(b, Percent(stat));
  }
  SetBoxActive(kTypeStance, true);
  Browse(r.charStance[0][Row(shown)], kTypeStance, 3, 1, no_stances, true);
  for (int b = kTransformBox; b <= kPropBox; ++b) SetBoxActive(b, !limited);
  Browse(r.charTransform[0], kTransformBox, 3, -1, 5, true);
  const int transform = ToWhole(r.charTransform[0]);
  // -1 has no place in the table and would be printed as a number, hence its own word.
  Show(kTransformBox, transform == -1 ? "Permanent" : Label(textTransformation, transform));
  Browse(r.charTrigger[0], kTriggerBox, 3, 0, 26, true);
  Show(kTriggerBox, Label(textTrigger, ToWhole(r.charTrigger[0])));
  Browse(r.charFlight[0], kFlightBox, 3, 0, 4, true);
  Show(kFlightBox, Label(textFlight, ToWhole(r.charFlight[0])));
  Browse(r.charProp[0], kPropBox, 2, 0, no_weaptypes, true);
  const int prop = ToWhole(r.charProp[0]);
  Show(kPropBox, prop >= 0 && Row(prop) < weapTypes.weapName.size() && prop > 0
                     ? weapTypes.weapName[Row(prop)]
                     : "None");
}

void FightingPage() {
  if (scr.screenPage != kPageFighting) return;
  for (int b = 1; b <= menu.no_boxes; ++b) SetBoxActive(b, true);
  for (int b = kMomentumBox; b <= kSuperBox && b <= menu.no_boxes; ++b)
    Show(b, SlotName(kPageFighting, ToWhole(SlotValueOfCopy(kPageFighting, b))));
  for (int b = 1; b <= 5 && b <= menu.no_boxes; ++b) {
    if (!TakePress(b)) continue;
    PlayEditorSound(sounds.sPaperThud);
    scr.keytim = 5;
    // Boxes 1 to 5 lead to pages 30 to 34.
    ShowEditorPage(29 + b, true);
    return;
  }
  for (int b = kMomentumBox; b <= kSuperBox; ++b) {
    if (!TakePress(b)) continue;
    menu.foc = b;
    OpenPickList();
    return;
  }
}

void MoveSlotPages() {
  const int page = scr.screenPage;
  if (page < kPageAttacks || page > kPageGroundLegs) return;
  for (int b = 1; b <= menu.no_boxes; ++b) {
    SetBoxActive(b, true);
    Show(b, SlotName(page, ToWhole(SlotValueOfCopy(page, b))));
  }
  // Presses wait for a second pass, since opening the list replaces the boxes that the first pass
  // is still filling.
  for (int b = 1; b <= menu.no_boxes; ++b) {
    if (!TakePress(b)) continue;
    menu.foc = b;
    OpenPickList();
    return;
  }
}

// Scrolls, draws and reads the list in that order, so a click is tested against the positions just
// drawn. The drawn text slot equals the entry number.
void PickListPage() {
  if (scr.screenPage != kPagePickList) return;
  auto& rp = rosterPages;
  if (menu.scrollTim > 0) --menu.scrollTim;
  const int last = menu.no_options;
  if (last > kListRowsShown) {
    if (ctl.cClick <= 0) {
      if (rp.scrollSpeedY > 0) rp.scrollSpeedY = std::max(0.0, rp.scrollSpeedY - 1);
      if (rp.scrollSpeedY < 0) rp.scrollSpeedY = std::min(0.0, rp.scrollSpeedY + 1);
    } else if (ctl.cClick > 1 && scr.gotim >= 5) {
      // While the pointer is held, the list moves by the pointer's travel since the last tick;
      // after release the speed falls by 1 a tick to 0. scrollTim keeps the gamepad's focus
      // following from pulling the list back for 75 ticks.
      rp.scrollSpeedY = pads.cMouseY - editor.lastPointerY;
      menu.scrollTim = 75;
    }
    rp.scrollY += rp.scrollSpeedY;
    if (Pad() && menu.scrollTim == 0)
      rp.scrollY = menu.foc > kListRowsShown ? (kListRowsShown - menu.foc) * kListRow : 0;
    // The limit puts the last entry at y 390: with 30 entries scrollY goes down to (16 - 30) * 20
    // = -280, and 70 - 280 + 600 = 390.
    rp.scrollY = std::round(std::clamp(rp.scrollY, (kListRowsShown - last) * kListRow, 0.0));
  } else {
    rp.scrollY = 0;
  }
  int picked = -1;
  for (int i = 0; i <= last; ++i) {
    const double y = kListTop + rp.scrollY + kListRow * i;
    if (y <= kListHidden) continue;
    if (y < 420)
      DisplayText(i, GetListName(i), kListX, y, 1, slots.fontComic, kListTextSize, 0,
                  i == menu.foc ? 0xFFF21A : 0xFFFFFF, 0x000000, 100);
    if (ctl.cClick == 1 && scr.gotim >= 5 && scr.keytim <= 0 &&
        std::abs(ctl.cMouseSX - kListX) <= kListReachX && std::abs(ctl.cMouseSY - y) <= kListReachY)
      picked = i;
  }
  // The first click on an entry focuses it, which lets the preview perform it; a click on the
  // focused entry takes it.
  if (picked >= 0) {
    if (picked == menu.foc) {
      PickEntry();
      return;
    }
    menu.foc = picked;
    PlayEditorSound(sounds.sClick);
  }
  if (Pad() && ButtonPressed(1) != 0 && scr.gotim >= 5 && scr.keytim <= 0) PickEntry();
}
