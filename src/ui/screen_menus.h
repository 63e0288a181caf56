// The menu layout of every screen that has boxes: for the screen showing and its page, the type,
// centre and caption of each box, as data tables read by one small builder. What a press does is
// the screen's own logic.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Where a caption comes from when it is not a fixed text.
enum class CaptionFrom {
  kText,      // the row's text as it stands
  kPageLimb,  // the name of the limb whose number is the page (editor pages 1 to 13)
  kStat,      // textStat at the row's index
};

// One box of a layout. Centres are design units (the 600 × 400 space).
struct MenuRow {
  int type;  // kMenuButton or kMenuOption
  double x, y;
  const char* caption;
  CaptionFrom from = CaptionFrom::kText;
  int index = 0;  // for kStat
};

// The boxes that the screen and page of the moment would show, captions resolved, in box order.
// Empty for a page that has no boxes.
struct BuiltRow {
  int type;
  double x, y;
  std::string caption;
};
std::vector<BuiltRow> MenuLayout(int screenId, int page);

// Writes the layout of (screenId, page) into rows 1..n of the box tables and builds the boxes.
// The controls and cross-promotion screens call this from their set-up; the rest use ChangeMenu.
void LoadMenuLayout(int screenId, int page);

// The layout of the screen showing (scr.screen, scr.screenPage). Outside the game scene the text
// pool is rebuilt with slots 0 to 10 first (larger for the editor's pick list when its rows need
// it). Does not set the focus: a caller that wants one sets menu.foc after it.
void ChangeMenu();

// Local adapter until the roster pages exist: the characters listed on a roster browser page,
// in order (at most 15 are shown). Unset, every page is empty.
struct ScreenMenuSources {
  std::function<std::vector<int>(int page)> rosterPage;
};
inline ScreenMenuSources menuSources;

// The roster browser's grid: the centre of box b (1..15) of a page.
void RosterGridPosition(int box, double* x, double* y);
