// The long lists of the front end: the roster browser's pages (one category at a time, sorted by
// shown name, 15 to a page), the editor's alphabetical pick lists of moves for one arsenal slot,
// and the tints of the two screens' tab strips.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class Clip;
}

inline constexpr int kPageSize = 15;  // boxes on one roster page
inline constexpr int kRosterCategories = 5;

struct RosterPages {
  int no_pages = 1;  // pages of the category built last; 0 for an empty category
  // pageEntries[p]: characters on page p; pageList[p][i]: the character at position i (1..15).
  // Rows 0..max pages; row 0 stays empty. Pages of an earlier build are not cleared.
  std::vector<int> pageEntries;
  std::vector<std::array<int, kPageSize + 1>> pageList;

  // The open pick list: the editor page and box that opened it name the slot edited.
  int listReturnPage = 0, listReturnFoc = 0;
  std::vector<int> libAlphabet;        // entries (animation ids) in display order, 0..no_options
  std::vector<int> libAlphabetSource;  // the slot's entries as the catalogue lists them
  std::vector<std::string> libAlphabetStrings;  // their names, parallel to libAlphabetSource
  double scrollY = 0;       // the list's vertical offset, design units (0 or negative)
  double scrollSpeedY = 0;  // its drag speed, design units a tick

  // The tabs of the screen's tab strip, 1..7 (editor) or 1..5 (roster browser); null when absent.
  std::array<platform::Clip*, 8> tabClip{};
  platform::Clip* tabCaption = nullptr;  // the editor's tab 7 caption field, null when absent
};
static_assert(sizeof(RosterPages) < 1 << 20, "reset on the stack: keep it small");

inline RosterPages rosterPages;

// The name a character is shown by: its super name once it has powers, else its civilian name.
std::string DisplayName(int char_);
// Text order: by character codes, case-sensitive (every capital before every small letter).
bool TextBefore(const std::string& a, const std::string& b);

// The category (2 to 5) of a character: 5 in the Afterlife (location 0) whatever its team, else
// 2 Hero, 3 Villain, 4 anyone else. A number outside the roster is logged and gives 4.
int CategoryViable(int char_);

// Builds the pages of category `tab`; when followChar (above 0) is in it, screenPage and the menu
// focus move to its page and position.
void PopulateList(int tab, int followChar);
// The characters of page p of the last build, in order; empty for a page that is not there.
std::vector<int> RosterPageEntries(int page);

// Opens a pick list for the slot the editor's screenPage and focus name: records them, sorts the
// slot's entries by name, focuses the scratch copy's current choice and sets the start scroll.
// A page that opens no list gives an empty list (no_options -1).
void CreateAlphabet();
// The name of entry cyc of the open list; "" on a page that opens no list or outside the list.
std::string GetListName(int cyc);
// Focuses the entry equal to character char_'s current value of the edited slot, else entry 0.
void FindAlphabetMatch(int char_);
// Writes the focused entry into character char_'s edited slot.
void ApplyListSelection(int char_);

// Tab tints of the editor (seven tabs) and of the roster browser (five tabs).
void UpdateEditorTabs();
void UpdateCastTabs();
