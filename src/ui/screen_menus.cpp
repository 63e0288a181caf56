/*
 * Holds the menu boxes of the screens as constant tables and turns the right one into live boxes.
 * ChangeMenu takes the current screen and page, MenuLayout picks the matching table, fills in
 * captions and adjusts a few rows to the game's state, and LoadMenuLayout copies the result into
 * the shared menu arrays before the boxes are loaded. The roster browser has no table: its rows
 * come from the menuSources.rosterPage hook and a computed grid. A row's place in its table is its
 * box number, counted from 1, and other code acts on that number.
 */
#include "ui/screen_menus.h"

#include <algorithm>
#include <array>
#include <span>

#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "control/menu_input.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "ui/labels.h"
#include "ui/menu_boxes.h"
#include "ui/online_notice_state.h"
#include "ui/text_slots.h"

namespace {

namespace id = ScreenId;
constexpr int B = kMenuButton;
constexpr int O = kMenuOption;
// Rows marked with these two leave their caption empty; Caption fills it from the page's limb or
// from the stat index.
constexpr CaptionFrom kLimb = CaptionFrom::kPageLimb;
constexpr CaptionFrom kStat = CaptionFrom::kStat;

// Which builds or situations a page table is for.
enum class When {
  kAlways,
  kDesktop,             // optDevice 0 or 1
  kNotDesktop,          // phones, tablets and televisions
  kController,          // a controller holds port 1
  kNoControllerMobile,  // no controller at port 1, on a touch device
};

// clang-format off
constexpr MenuRow kTitleMain[] = {
  {B, 300, 245, "Story"}, {B, 300, 285, "Fight Scene"}, {B, 300, 325, "Editor"},
  {B, 300, 365, "Options"},
};
// A fifth box is fitted in by setting the rows 36 units apart instead of 40. The first four keep
// the order of kTitleMain, so their box numbers agree on every device.
constexpr MenuRow kTitleMainDesktop[] = {
  {B, 300, 235, "Story"}, {B, 300, 271, "Fight Scene"}, {B, 300, 307, "Editor"},
  {B, 300, 343, "Options"}, {B, 300, 379, "More Games"},
};
constexpr MenuRow kTitleStory[] = {{B, 300, 275, "Continue"}, {B, 300, 335, "Start New"}};
constexpr MenuRow kTitleConfirm[] = {{B, 300, 320, "Restart"}};
constexpr MenuRow kTitleCity[] = {
  {B, 300, 260, "Inherit City"}, {B, 300, 305, "Generate New"}, {B, 300, 350, "Restore Default"},
};

constexpr MenuRow kOptions[] = {
  {O, 300, 100, "Resolution"}, {O, 300, 145, "Speed"}, {O, 300, 190, "Music"},
  {O, 300, 235, "Population"}, {O, 300, 280, "Gore"}, {B, 300, 330, "Controls"},
};

constexpr MenuRow kControlsPad[] = {
  {O, 300, 260, "Controllers"}, {O, 300, 310, "Multiplayer"}, {B, 300, 360, "Calibration"},
};
// Used on a touch device with no controller at port 1. A desktop without a controller matches
// neither controls table and gets no boxes.
constexpr MenuRow kControlsTouch[] = {{O, 300, 350, "Button Size"}};

constexpr MenuRow kCrossover[] = {{B, 300, 315, "Download"}, {B, 300, 360, "No Thanks"}};

// The pause menu acts on these by number: 1 resumes, 2 opens the controls legend, 3 the map and 4
// leaves. Reordering the rows would change what each box does.
constexpr MenuRow kPause[] = {
  {B, 300, 115, ">>> Resume >>>"}, {B, 300, 175, "Controls"}, {B, 300, 225, "Map"},
  {B, 300, 285, "<<< Exit <<<"},
};

// Editor: profile, relationships, abilities, appearance, limbs, hair, fighting, move slots.
constexpr MenuRow kProfile[] = {
  {O, 415, 100, "Name"}, {O, 415, 145, "Gender"}, {O, 415, 185, "Height"},
  {O, 415, 230, "Habitat"}, {O, 415, 270, "Allegiance"}, {B, 415, 315, "Relationships"},
  {B, 415, 365, "Control"},
};
constexpr MenuRow kRelationships[] = {
  {O, 415, 100, "Sidekick"}, {O, 415, 150, "Lover"}, {O, 415, 200, "Friend"},
  {O, 415, 250, "Nemesis"},
};
// The first three captions are textStat entries 2, 3 and 4.
constexpr MenuRow kAbilities[] = {
  {O, 415, 90, "", kStat, 2}, {O, 415, 130, "", kStat, 3}, {O, 415, 170, "", kStat, 4},
  {O, 415, 215, "Stance"}, {O, 415, 255, "Transformation"}, {O, 415, 295, "Trigger"},
  {O, 415, 335, "Flight"}, {O, 415, 375, "Prop"},
};
// The box order follows the figure from head to foot and differs from the limb page numbers:
// "Hips" is box 10 here but has page 1.
constexpr MenuRow kAppearance[] = {
  {B, 425, 85, "Headwear"}, {B, 425, 120, "Face"}, {B, 425, 155, "Body"},
  {B, 350, 190, "Right Shoulder"}, {B, 500, 190, "Left Shoulder"},
  {B, 350, 225, "Right Forearm"}, {B, 500, 225, "Left Forearm"},
  {B, 350, 260, "Right Hand"}, {B, 500, 260, "Left Hand"},
  {B, 425, 295, "Hips"},
  {B, 350, 330, "Right Thigh"}, {B, 500, 330, "Left Thigh"},
  {B, 350, 365, "Right Shin"}, {B, 500, 365, "Left Shin"},
};
// On the limb pages the first row carries the limb's own name, taken from the page number. That is
// how one table can serve several limbs.
constexpr MenuRow kHipsPage[] = {
  {O, 425, 225, "", kLimb}, {O, 425, 265, "Pattern"}, {O, 425, 305, "Size"},
};
constexpr MenuRow kBodyPage[] = {
  {O, 425, 215, "", kLimb}, {O, 425, 250, "Shirt"}, {O, 425, 285, "Accessory A"},
  {O, 425, 320, "Accessory B"}, {O, 425, 355, "Size"},
};
constexpr MenuRow kHeadPage[] = {
  {O, 425, 225, "", kLimb}, {O, 425, 265, "Demeanour"}, {O, 425, 305, "Beard"},
  {O, 425, 345, "Size"},
};
// Shared by pages 4 and 6, as the shin table is by pages 5 and 7.
constexpr MenuRow kThighPage[] = {
  {O, 425, 225, "", kLimb}, {O, 425, 265, "Shorts"}, {O, 425, 305, "Size"},
};
constexpr MenuRow kShinPage[] = {
  {O, 425, 225, "", kLimb}, {O, 425, 265, "Footwear"}, {O, 425, 305, "Size"},
};
constexpr MenuRow kArmPage[] = {  // shoulders and forearms: the sleeve or the wristband
  {O, 425, 225, "", kLimb}, {O, 425, 265, "Sleeve"}, {O, 425, 305, "Size"},
};
constexpr MenuRow kHandPage[] = {
  {O, 425, 225, "", kLimb}, {O, 425, 265, "Glove"}, {O, 425, 305, "Size"},
};
constexpr MenuRow kHairPage[] = {
  {O, 425, 220, "Hairstyle"}, {O, 425, 255, "Extension"}, {O, 425, 290, "Headwear A"},
  {O, 425, 325, "Headwear B"}, {O, 425, 360, "Size"},
};
// Boxes 6 and 7 are move slots themselves: the pick list maps them to slots 9 and 10 of the
// character's move table.
constexpr MenuRow kFighting[] = {
  {B, 425, 100, "Attacks"}, {B, 425, 140, "Crushes"}, {B, 425, 185, "Moves"},
  {B, 425, 225, "Head Moves"}, {B, 425, 265, "Leg Moves"}, {O, 425, 315, "Momentum"},
  {O, 425, 360, "Super"},
};
constexpr MenuRow kAttackSlots[] = {
  {O, 430, 110, "Upper Attack"}, {O, 430, 155, "Lower Attack"}, {O, 430, 210, "Big Attack"},
  {O, 430, 255, "Running Attack"}, {O, 430, 310, "Flying Attack"},
};
// Box numbers run one behind the slots here: EditedSlot turns boxes 1 to 4 into crush slots 2 to
// 5.
constexpr MenuRow kCrushSlots[] = {
  {O, 430, 110, "Stomp"}, {O, 430, 165, "Crush"}, {O, 430, 210, "Running Crush"},
  {O, 430, 265, "Flying Crush"},
};
// Boxes 3 and 4 read "Grapple" while grappling sits on button S (see below).
constexpr MenuRow kMoveSlots[] = {
  {O, 415, 90, "Attack"}, {O, 415, 128, "Attack + Dir"}, {O, 415, 170, "Block"},
  {O, 415, 208, "Block + Dir"}, {O, 415, 250, "Run"}, {O, 415, 288, "Run + Dir"},
  {O, 415, 330, "Pick"}, {O, 415, 368, "Pick + Dir"},
};
// The box number is the slot number; page 33 or 34 decides whether it belongs to the head or the
// leg table.
constexpr MenuRow kGroundSlots[] = {  // the head end and the leg end alike
  {O, 415, 110, "Attack"}, {O, 415, 155, "Block"}, {O, 415, 200, "Run"},
  {O, 415, 245, "Pick"}, {O, 415, 295, "Super"},
};

constexpr MenuRow kMatchSetup[] = {
  {B, 300, 50, ">>> Start >>>"}, {O, 300, 100, "Location"}, {B, 200, 150, "Add Character"},
  {B, 400, 150, "Add Character"},
};

struct PageTable {
  int screen;
  int page;  // kAnyPage for a screen with one page
  When when;
  std::span<const MenuRow> rows;
};
// Lies far from the page numbers in use, which can be negative: the editor's pick list has a page
// below 0.
constexpr int kAnyPage = -1000;

// Searched from the top, and the first entry that fits the screen, page and situation is used. Two
// entries may share a screen and page if their situations exclude each other, as the two main
// title tables do. A page without an entry gets no boxes.
constexpr PageTable kPages[] = {
  {id::kTitles, 1, When::kNotDesktop, kTitleMain},
  {id::kTitles, 1, When::kDesktop, kTitleMainDesktop},
  {id::kTitles, 3, When::kAlways, kTitleStory},
  {id::kTitles, 4, When::kAlways, kTitleConfirm},
  {id::kTitles, 6, When::kAlways, kTitleCity},
  {id::kOptions, kAnyPage, When::kAlways, kOptions},
  {id::kControls, kAnyPage, When::kController, kControlsPad},
  {id::kControls, kAnyPage, When::kNoControllerMobile, kControlsTouch},
  {id::kCrossover, kAnyPage, When::kAlways, kCrossover},
  {id::kGame, 0, When::kAlways, kPause},
  {id::kEditor, 21, When::kAlways, kProfile},
  {id::kEditor, 26, When::kAlways, kRelationships},
  {id::kEditor, 22, When::kAlways, kAbilities},
  {id::kEditor, 15, When::kAlways, kAppearance},
  {id::kEditor, 1, When::kAlways, kHipsPage},
  {id::kEditor, 2, When::kAlways, kBodyPage},
  {id::kEditor, 3, When::kAlways, kHeadPage},
  {id::kEditor, 4, When::kAlways, kThighPage},
  {id::kEditor, 5, When::kAlways, kShinPage},
  {id::kEditor, 6, When::kAlways, kThighPage},
  {id::kEditor, 7, When::kAlways, kShinPage},
  {id::kEditor, 8, When::kAlways, kArmPage},
  {id::kEditor, 9, When::kAlways, kArmPage},
  {id::kEditor, 10, When::kAlways, kHandPage},
  {id::kEditor, 11, When::kAlways, kArmPage},
  {id::kEditor, 12, When::kAlways, kArmPage},
  {id::kEditor, 13, When::kAlways, kHandPage},
  {id::kEditor, 14, When::kAlways, kHairPage},
  {id::kEditor, 25, When::kAlways, kFighting},
  {id::kEditor, 30, When::kAlways, kAttackSlots},
  {id::kEditor, 31, When::kAlways, kCrushSlots},
  {id::kEditor, 32, When::kAlways, kMoveSlots},
  {id::kEditor, 33, When::kAlways, kGroundSlots},
  {id::kEditor, 34, When::kAlways, kGroundSlots},
  {id::kMatchSetup, 1, When::kAlways, kMatchSetup},
};
// clang-format on

constexpr int kProfileControlBox = 7;
// Matches kPageSize in roster_pages.h; if pages there grew longer, the characters past box 15
// would not be shown.
constexpr int kRosterPageBoxes = 15;
constexpr int kMenuTextSlots = 10;

bool Desktop() { return opt.optDevice == 0 || opt.optDevice == 1; }

// Asked afresh each time a layout is built, so a controller plugged in or pulled out shows at the
// next rebuild.
bool Applies(When when) {
  switch (when) {
    case When::kAlways:
      return true;
    case When::kDesktop:
      return Desktop();
    case When::kNotDesktop:
      return !Desktop();
    case When::kController:
      return pads.padConnected[1] > 0;
    case When::kNoControllerMobile:
      return pads.padConnected[1] <= 0 && !Desktop();
  }
  return false;
}

// The limb pages are numbered like the limbs, so page 3 reads kLimbs[3]. A page or stat index
// outside its table gives an empty caption, as does a null text.
std::string Caption(const MenuRow& row, int page) {
  switch (row.from) {
    case CaptionFrom::kPageLimb:
      return page >= 1 && page <= no_limbs ? kLimbs[static_cast<size_t>(page)].limbName : "";
    case CaptionFrom::kStat:
      return row.index >= 1 && row.index < static_cast<int>(textStat.size())
                 ? std::string(textStat[static_cast<size_t>(row.index)])
                 : "";
    case CaptionFrom::kText:
      break;
  }
  return row.caption != nullptr ? row.caption : "";
}

// The shown name of a roster entry: its super name once it has powers.
std::string RosterCaption(int c) {
  if (c < 1 || c > no_chars) return "";
  const size_t row = static_cast<size_t>(c);
  const int identity = ToWhole(roster.charTransform[row]) != 0 ? 2 : 1;
  return roster.charName[row][static_cast<size_t>(identity)];
}

// Without a hook the page is empty. Entries count from 0 and boxes from 1, so box b shows entry b
// - 1.
std::vector<BuiltRow> RosterPage(int page) {
  std::vector<BuiltRow> built;
  if (!menuSources.rosterPage) return built;
  const std::vector<int> entries = menuSources.rosterPage(page);
  const int count = std::min(static_cast<int>(entries.size()), kRosterPageBoxes);
  for (int b = 1; b <= count; ++b) {
    BuiltRow row{B, 0, 0, RosterCaption(entries[static_cast<size_t>(b - 1)])};
    RosterGridPosition(b, &row.x, &row.y);
    built.push_back(row);
  }
  return built;
}

// "Control" hands the edited character to the user: only outside story mode, with a career, for
// someone who is not already the user's.
bool ShowsControlBox() {
  return gam.gamMode == 0 && gam.gamActive > 0 && editor.editChar != gam.gamChar;
}

}  // namespace

// Walks the grid box by box: columns at x 120, 310 and 500, rows 50 apart from y 105. Rows above y
// 220 leave out the left column, so three rows of two are followed by rows of three. Box 1 lands
// at (310, 105), box 6 at (500, 205), box 7 at (120, 255) and box 15 at (500, 355).
void RosterGridPosition(int box, double* x, double* y) {
  double px = 120, py = 105;
  for (int b = 1; b <= box; ++b) {
    while (px < 220 && py < 220) px += 190;
    // Stops before stepping on, so that px and py still belong to the box asked for.
    if (b == box) break;
    px += 190;
    if (px > 600) {
      px = 120;
      py += 50;
    }
  }
  *x = px;
  *y = py;
}

std::vector<BuiltRow> MenuLayout(int screenId, int page) {
  if (screenId == id::kEditSelect) return RosterPage(page);

  std::vector<BuiltRow> built;
  for (const PageTable& table : kPages) {
    if (table.screen != screenId || (table.page != kAnyPage && table.page != page)) continue;
    if (!Applies(table.when)) continue;
    for (const MenuRow& row : table.rows)
      built.push_back({row.type, row.x, row.y, Caption(row, page)});
    // One table makes a page; going on could append the rows of a second one and shift the box
    // numbers.
    break;
  }

  // Cuts the list to six rows, which works because "Control" is the last row of kProfile. It must
  // stay last.
  if (screenId == id::kEditor && page == 21 && !ShowsControlBox())
    built.resize(kProfileControlBox - 1);
  // Indexes 2 and 3 are boxes 3 and 4. Only the captions change; the boxes go on editing move
  // slots 3 and 4.
  if (screenId == id::kEditor && page == 32 && opt.optBlocking == 0) {
    built[2].caption = "Grapple";
    built[3].caption = "Grapple + Dir";
  }
  // Offers numbered 10 and up send the player to a website, so with adCrossover 9 the box still
  // reads "Download" and with 10 it reads "Visit Website".
  if (screenId == id::kCrossover && notice.adCrossover >= 10) built[0].caption = "Visit Website";
  return built;
}

void LoadMenuLayout(int screenId, int page) {
  const std::vector<BuiltRow> built = MenuLayout(screenId, page);
  // Rows beyond kMenuRows are dropped to stay inside the menu arrays. Entries after the last
  // copied row keep their old values, so the count passed on below is what marks the end.
  const int count = std::min(static_cast<int>(built.size()), kMenuRows);
  for (int b = 1; b <= count; ++b) {
    const BuiltRow& row = built[static_cast<size_t>(b - 1)];
    const size_t r = static_cast<size_t>(b);
    menu.menuType[r] = row.type;
    menu.menuX[r] = row.x;
    menu.menuY[r] = row.y;
    menu.menuTitle[r] = row.caption;
  }
  LoadMenuBoxes(count);
}

// Rebuilds the menu for the current screen and page, so both must be set before the call. In the
// game scene the text fields are left alone and just the boxes are loaded.
void ChangeMenu() {
  if (scr.screen != id::kGame) {
    // The pick list's rows are texts: its pool grows to hold them all.
    int textSlots = kMenuTextSlots;
    // The pick list's no_options has to be set by then, which CreateAlphabet does. Taking the
    // larger number keeps at least ten fields for a short list, or an empty one with no_options
    // -1.
    if (scr.screen == id::kEditor && scr.screenPage < 0)
      textSlots = std::max(textSlots, menu.no_options);
    LoadTextFields(textSlots);
  }
  LoadMenuLayout(scr.screen, scr.screenPage);
}
