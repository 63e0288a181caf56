/*
 * Sorts characters into roster pages and arsenal moves into pick lists, and tints the tab strips
 * of both screens. PopulateList fills the page tables in rosterPages, which RosterPageEntries then
 * reads back. CreateAlphabet records the page and box that opened a list; naming, matching and
 * applying an entry all work out the edited slot from that record, so it has to run before them.
 * The choice itself travels in menu.foc, an index into the sorted list.
 */
#include "ui/roster_pages.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/move_lists.h"
#include "core/display_utilities.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "ui/menu_boxes.h"

namespace {

// Rounds up, so that one category holding the whole roster still fits: 31 characters would need
// (31 + 14) / 15 = 3 pages.
constexpr int kMaxPages = (no_chars + kPageSize - 1) / kPageSize;
constexpr int kAfterlife = 0;
constexpr int kHeroes = 2, kVillains = 3, kOthers = 4, kGone = 5;
constexpr int kChooseCareerAgenda = 3;
constexpr int kRowHeight = 20;  // pick-list rows, design units
constexpr int kMiddleRow = 8;   // the row that sits mid-screen, y 230
constexpr int kRowsUnscrolled = 16;

size_t Row(int n) { return static_cast<size_t>(n); }

// Makes room for rows 0 to kMaxPages, which lets PopulateList index a new page without checking
// the size.
void EnsurePages() {
  if (rosterPages.pageEntries.size() < Row(kMaxPages + 1)) {
    rosterPages.pageEntries.resize(Row(kMaxPages + 1), 0);
    rosterPages.pageList.resize(Row(kMaxPages + 1), {});
  }
}

// Which slot of the character a pick list edits, and where its entries and names come from.
enum class ListKind { kNone, kAttack, kCrush, kMove, kGroundHead, kGroundLegs };

struct SlotRef {
  ListKind kind = ListKind::kNone;
  int slot = 0;  // the slot number in the character's table
};

SlotRef EditedSlot(int page, int box) {
  switch (page) {
    case 30:
      if (box >= 1 && box <= 5) return {ListKind::kAttack, box};
      break;
    case 31:
      // The four crush boxes edit slots 2 to 5, so box 1 edits slot 2.
      if (box >= 1 && box <= 4) return {ListKind::kCrush, box + 1};
      break;
    case 32:
      if (box >= 1 && box <= 8) return {ListKind::kMove, box};
      break;
    case 25:
      // These two boxes continue the move table after the eight slots of page 32: box 6 edits slot
      // 9, box 7 slot 10.
      if (box == 6 || box == 7) return {ListKind::kMove, box + 3};
      break;
    case 33:
      if (box >= 1 && box <= 5) return {ListKind::kGroundHead, box};
      break;
    case 34:
      if (box >= 1 && box <= 5) return {ListKind::kGroundLegs, box};
      break;
    default:
      break;
  }
  return {};
}

// Attacks and crushes have a list for each slot, while all move slots share one. The result is a
// view of the library table, not a copy.
std::span<const int> Entries(const SlotRef& s) {
  switch (s.kind) {
    case ListKind::kAttack:
      return libAttack[Row(s.slot)];
    case ListKind::kCrush:
      return libCrush[Row(s.slot)];
    case ListKind::kMove:
      return libMove;
    case ListKind::kGroundHead:
      return libGroundMove[1];
    case ListKind::kGroundLegs:
      return libGroundMove[2];
    case ListKind::kNone:
      break;
  }
  return {};
}

template <size_t N>
std::string NameIn(const std::array<std::string_view, N>& table, int index) {
  return index >= 0 && Row(index) < N ? std::string(table[Row(index)]) : std::string();
}

// Each kind of id starts at its own base, which is taken off to index the name table: attack 1003
// reads textAttack[3]. Crushes share the attack names, and an id outside the table gives an empty
// name.
std::string EntryName(ListKind kind, int id) {
  switch (kind) {
    case ListKind::kAttack:
    case ListKind::kCrush:
      return NameIn(textAttack, id - 1000);
    case ListKind::kMove:
      return NameIn(textMove, id - 200);
    case ListKind::kGroundHead:
    case ListKind::kGroundLegs:
      return NameIn(textGroundMove, id - 410);
    case ListKind::kNone:
      break;
  }
  return "";
}

// The character's value of the slot, or null for a slot that is not there.
double* SlotValue(int c, const SlotRef& s) {
  // Character 0 is let through on purpose: it is the editor's scratch copy, which CreateAlphabet
  // matches against.
  if (c < 0 || c > no_chars) return nullptr;
  const size_t r = Row(c);
  switch (s.kind) {
    case ListKind::kAttack:
      return &roster.charAttack[r][Row(s.slot)];
    case ListKind::kCrush:
      return &roster.charCrush[r][Row(s.slot)];
    case ListKind::kMove:
      return &roster.charMove[r][Row(s.slot)];
    case ListKind::kGroundHead:
      return &roster.charGroundMove[r][1][Row(s.slot)];
    case ListKind::kGroundLegs:
      return &roster.charGroundMove[r][2][Row(s.slot)];
    case ListKind::kNone:
      break;
  }
  return nullptr;
}

// Goes by the recorded page and box, because screenPage and the focus may have moved on since the
// list was opened.
SlotRef OpenSlot() { return EditedSlot(rosterPages.listReturnPage, rosterPages.listReturnFoc); }

void Tint(int tab, double r, double g, double b) {
  if (tab < 1 || Row(tab) >= rosterPages.tabClip.size()) return;
  ChangeColour(rosterPages.tabClip[Row(tab)], r, g, b);
}
void Red(int tab) { Tint(tab, 1, 0, 0); }
void Green(int tab) { Tint(tab, 0, 1, 0); }
void White(int tab) { Tint(tab, 1, 1, 1); }
void Yellow(int tab) { Tint(tab, 1, 0.95, 0.1); }

}  // namespace

std::string DisplayName(int char_) {
  if (char_ < 1 || char_ > no_chars) return "";
  const size_t r = Row(char_);
  return roster.charName[r][ToWhole(roster.charTransform[r]) != 0 ? 2 : 1];
}

bool TextBefore(const std::string& a, const std::string& b) { return a < b; }

int CategoryViable(int char_) {
  if (char_ < 1 || char_ > no_chars) {
    platform::LogError("CategoryViable: no character " + std::to_string(char_) +
                       "; counted with the independents");
    return kOthers;
  }
  const size_t r = Row(char_);
  // The NaN test keeps a location that is not a number out of the Afterlife, so such a character
  // is sorted by team instead.
  if (ToWhole(roster.charLocation[r]) == kAfterlife && !std::isnan(roster.charLocation[r]))
    return kGone;
  switch (ToWhole(roster.charTeam[r])) {
    case 1:
      return kHeroes;
    case 2:
      return kVillains;
    default:
      return kOthers;
  }
}

// Sorts the whole roster by name, then deals the characters of the category out into pages. With
// 17 of them, page 1 takes 15 and page 2 the last two. If followChar is not in the category,
// screenPage and the focus stay as they were.
void PopulateList(int tab, int followChar) {
  EnsurePages();
  platform::Log("Populating list for tab " + std::to_string(tab));
  std::vector<int> order(Row(no_chars));
  std::iota(order.begin(), order.end(), 1);
  std::vector<std::string> names(Row(no_chars + 1));
  for (int c = 1; c <= no_chars; ++c) names[Row(c)] = DisplayName(c);
  // The stable sort keeps characters with equal names in number order, so a rebuild does not
  // shuffle them.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return TextBefore(names[Row(a)], names[Row(b)]); });

  auto& rp = rosterPages;
  rp.no_pages = 0;
  rp.pageEntries[0] = 0;
  for (const int c : order) {
    if (CategoryViable(c) != tab) continue;
    // A page is opened only when there is a character to put on it, so an empty category ends with
    // no_pages 0.
    if (rp.no_pages == 0 || rp.pageEntries[Row(rp.no_pages)] >= kPageSize) {
      ++rp.no_pages;
      rp.pageEntries[Row(rp.no_pages)] = 0;
      rp.pageList[Row(rp.no_pages)] = {};
    }
    const int position = ++rp.pageEntries[Row(rp.no_pages)];
    rp.pageList[Row(rp.no_pages)][Row(position)] = c;
    platform::Log("Page " + std::to_string(rp.no_pages) + " position " + std::to_string(position) +
                  ": " + std::to_string(c));
    if (followChar > 0 && c == followChar) {
      scr.screenPage = rp.no_pages;
      menu.foc = position;
    }
  }
}

std::vector<int> RosterPageEntries(int page) {
  std::vector<int> entries;
  const auto& rp = rosterPages;
  // The size test also covers a call before the first build, when no_pages is 1 but the tables are
  // still empty.
  if (page < 1 || page > rp.no_pages || Row(page) >= rp.pageEntries.size()) return entries;
  const int count = std::clamp(rp.pageEntries[Row(page)], 0, kPageSize);
  for (int i = 1; i <= count; ++i) entries.push_back(rp.pageList[Row(page)][Row(i)]);
  return entries;
}

void CreateAlphabet() {
  auto& rp = rosterPages;
  // Recorded before anything else: OpenSlot reads these two, and FindAlphabetMatch below
  // overwrites the focus.
  rp.listReturnPage = scr.screenPage;
  rp.listReturnFoc = menu.foc;
  const SlotRef slot = OpenSlot();
  const std::span<const int> entries = Entries(slot);
  rp.libAlphabetSource.assign(entries.begin(), entries.end());
  rp.libAlphabetStrings.clear();
  for (const int id : rp.libAlphabetSource)
    rp.libAlphabetStrings.push_back(EntryName(slot.kind, id));
  // Sorts indexes rather than ids, which leaves libAlphabetSource and libAlphabetStrings parallel
  // to each other.
  std::vector<size_t> order(rp.libAlphabetSource.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return TextBefore(rp.libAlphabetStrings[a], rp.libAlphabetStrings[b]);
  });
  rp.libAlphabet.clear();
  for (const size_t i : order) rp.libAlphabet.push_back(rp.libAlphabetSource[i]);
  menu.no_options = static_cast<int>(rp.libAlphabet.size()) - 1;
  if (slot.kind == ListKind::kNone) {
    platform::LogError("CreateAlphabet: editor page " + std::to_string(rp.listReturnPage) +
                       " box " + std::to_string(rp.listReturnFoc) + " opens no list");
  }

  FindAlphabetMatch(0);
  rp.scrollY = 0;
  rp.scrollSpeedY = 0;
  // Brings a focus beyond row 16 to the middle row: focus 20 gives (8 - 20) * 20 = -240. A focus
  // up to 16 starts unscrolled.
  if (menu.no_options > kRowsUnscrolled && menu.foc > kRowsUnscrolled)
    rp.scrollY = (kMiddleRow - menu.foc) * kRowHeight;
}

std::string GetListName(int cyc) {
  const auto& rp = rosterPages;
  if (cyc < 0 || Row(cyc) >= rp.libAlphabet.size()) return "";
  // Looked up from the id, since libAlphabetStrings is in catalogue order and cyc counts in
  // display order.
  return EntryName(OpenSlot().kind, rp.libAlphabet[Row(cyc)]);
}

void FindAlphabetMatch(int char_) {
  menu.foc = 0;
  const double* value = SlotValue(char_, OpenSlot());
  if (!value) return;
  const auto& list = rosterPages.libAlphabet;
  for (size_t i = 0; i < list.size(); ++i) {
    // The stored value is a double and must equal the id exactly. If nothing matches, the focus
    // stays on entry 0, and applying it would replace the old value.
    if (list[i] == *value) {
      menu.foc = static_cast<int>(i);
      return;
    }
  }
}

void ApplyListSelection(int char_) {
  const auto& list = rosterPages.libAlphabet;
  double* value = SlotValue(char_, OpenSlot());
  if (!value || menu.foc < 0 || Row(menu.foc) >= list.size()) {
    platform::LogError("ApplyListSelection: no open list entry " + std::to_string(menu.foc) +
                       "; the slot is kept");
    return;
  }
  *value = list[Row(menu.foc)];
}

// Later tints cover earlier ones, so the order matters: the current tab's yellow goes over the red
// or green of tab 7.
void UpdateEditorTabs() {
  Red(7);
  const bool career = scr.screenAgenda == kChooseCareerAgenda;
  if (rosterPages.tabCaption) {
    if (platform::TextField* field = rosterPages.tabCaption->AsTextField())
      field->SetText(career ? "Start" : "");
  }
  if (career) Green(7);
  for (int t = 1; t <= 6; ++t) White(t);
  const int current = scr.screenTab;
  // Tabs 5 and 6 are lit by the costume player 1 wears, not by being the current tab; on tab 7
  // neither is lit.
  if (current != 5 && current != 6) Yellow(current);
  if (current != 7) {
    const int worn = players.pCostume[1];
    if (worn == kCivilian) Yellow(5);
    if (worn == kSuper) Yellow(6);
  }
}

void UpdateCastTabs() {
  Red(1);
  for (int t = 2; t <= kRosterCategories; ++t) White(t);
  // The range is checked here because Tint would also accept tabs 6 and 7, which this strip does
  // not have.
  if (scr.screenTab >= 1 && scr.screenTab <= kRosterCategories) Yellow(scr.screenTab);
}
