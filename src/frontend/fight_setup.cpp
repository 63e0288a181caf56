// Match Setup: the two fight casts stand as a line-up before the chosen location; people are
// removed here and added through the roster browser, and the fight starts once the user picks
// the person to control.
#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "animation/gesture_tables.h"
#include "bodies/draw_list.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/puppet_renderer.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "control/control_state.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "frontend/roster_screens.h"
#include "frontend/save_screens.h"
#include "frontend/title_screen.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "ui/menu_boxes.h"
#include "ui/screen_menus.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

namespace id = ScreenId;

constexpr const char* kBackdropName = "MatchBackdrop";
// The arrow's hit box is a square around its centre, 40 design units each way: x from 10 to 90 and
// y from 0 to 80, edges included.
constexpr double kArrowX = 50, kArrowY = 40, kArrowReach = 40, kArrowShown = 0.75;
constexpr double kArrowPressed = 0.05;
constexpr int kStartBox = 1, kLocationBox = 2, kAddBox1 = 3, kAddBox2 = 4;
constexpr int kChoosePage = 2;
constexpr int kRedrawLimit = 100;  // draws for a place away from the fight before a fixed pick
constexpr int kFocusGesture = -16;
constexpr double kBackdropKey = -1e6;  // below every person's depth key

constexpr int kCelebrations = static_cast<int>(libCelebrate.size());

// The cast and roster tables are read from row 1, and a negative number would turn into a huge
// index here, so callers check the range first.
size_t Row(int n) { return static_cast<size_t>(n); }
int Count(int side) { return teams.teamCastCount[Row(side)]; }
int Member(int side, int k) { return fightCasts.teamCast[Row(side)][Row(k)]; }
bool TwoSides() { return Count(1) > 0 && Count(2) > 0; }
bool Pad() { return opt.optGamepad > 0; }
// Pad values are fractions, so a half-pressed trigger or button counts as held once it passes 0.3.
bool Held(double value) { return value > 0.3; }

platform::Clip* Backdrop() { return platform::Stage().Child(kBackdropName); }
platform::Clip* Arrow() {
  platform::Clip* layer = ScreenLayer();
  return layer ? layer->Child("BackArrow") : nullptr;
}

void Sound(const SoundName& s) { PlayMenuSound(s); }

// Shows the location on the backdrop, its middle at the middle of the screen.
void ShowLocation() {
  platform::Clip* backdrop = Backdrop();
  const int here = gam.gamLocation;
  // Without a backdrop, or with a location outside the tables, the picture stays as it was.
  if (!backdrop || here < 0 || here > no_locations) return;
  backdrop->GotoFrame(here);
  if (platform::Clip* board = backdrop->Child("Board"))
    board->GotoFrame(ToWhole(locations.mapBoard[Row(here)]));
  // Half the map's width is taken from the middle of the screen: a map 1000 wide on a 600 wide
  // screen starts at 300 - 500 = -200.
  backdrop->x = scr.screenWidth / 2.0 - ToWhole(locations.mapWidth[Row(here)] / 2);
  backdrop->y = 0;
}

// Everyone fit for a fight; a powerless character gets a transformation kind so that it fights
// in its super identity.
void MakeEveryoneFit() {
  // This overwrites the live roster for every character, not just the two casts, so the story
  // baseline has to be taken before it runs.
  auto& r = roster;
  for (int c = 1; c <= no_chars; ++c) {
    const size_t k = Row(c);
    r.charAnim[k] = 0;
    r.charAnimFrame[k] = 1;
    r.charHP[k] = 1000;
    r.charDead[k] = 0;
    r.charHealth[k] = r.charFuel[k] = 10000;
    r.charInjured[k] = r.charBlood[k] = r.charMental[k] = 0;
    r.charBlind[k] = r.charDizzy[k] = r.charToiletTim[k] = 0;
    if (ToWhole(r.charTransform[k]) == 0) r.charTransform[k] = 1;
    r.charPromo[k] = 0;
  }
}

void BuildLineUp() {
  auto& p = players;
  p.no_plays = 0;
  p.matchPlayer = 0;
  // Both limits start from the middle of the screen and only widen, so the clickable band reaches
  // at least 25 either side of 300.
  rosterScreens.lowX = rosterScreens.highX = 300;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= Count(side); ++k) {
      const int c = Member(side, k);
      if (c < 1 || c > no_chars || p.no_plays >= kMaxPlays) {
        platform::LogError("Match Setup: cast " + std::to_string(side) + " holds no character " +
                           std::to_string(c) + "; left out of the line-up");
        continue;
      }
      // Persons are numbered through side 1 first and then side 2. With casts of 2 and 3, side 2
      // holds numbers 3 to 5, which ScreenOrder relies on.
      const int n = ++p.no_plays;
      p.pChar[Row(n)] = c;
      LoadPlayer(n);
      const LineUpSpot at = LineUpPosition(side, k, Count(1), Count(2));
      // Set after LoadPlayer, with present, target and old position all equal, so that the person
      // has nowhere to walk to.
      p.pX[Row(n)] = p.pTX[Row(n)] = p.pOldX[Row(n)] = at.x;
      p.pY[Row(n)] = p.pGround[Row(n)] = p.pTY[Row(n)] = p.pOldY[Row(n)] = at.y;
      p.pZ[Row(n)] = p.pFilterZ[Row(n)] = at.y;
      p.pDir[Row(n)] = side == 1 ? 1 : -1;
      rosterScreens.lowX = std::min(rosterScreens.lowX, at.x);
      rosterScreens.highX = std::max(rosterScreens.highX, at.x);
    }
  }
}

// "N (a, b, ...)": a cast's length and members, for the log.
std::string CastText(int side) {
  std::string text = std::to_string(Count(side)) + " (";
  for (int k = 1; k <= Count(side); ++k)
    text += (k > 1 ? ", " : "") + std::to_string(Member(side, k));
  return text + ")";
}

// Runs at set-up and again at the end of each unpaused tick. Everyone is first put back into
// animation 0, then animated and drawn one by one; the depth sort comes last because it needs the
// whole cast drawn.
void DrawPersons() {
  auto& p = players;
  for (int n = 1; n <= p.no_plays; ++n) {
    // The test spares a person who already stands in animation 0 a fresh change on every tick.
    if (p.pAnim[Row(n)] != 0) ChangeAnim(n, 0);
  }
  for (int n = 1; n <= p.no_plays; ++n) {
    ManageAnimations(n);
    RenderFrame(n);
    FacialExpressions(n);
  }
  DepthSorting();
}

// Takes the limbs and shadows off their parents and clears the stored pointers. Both loops work
// through references, so the null lands in the player tables themselves; the draw list is emptied
// last so that it keeps no entry for a removed clip.
void RemovePersons() {
  auto& p = players;
  for (int n = 1; n <= p.no_plays && n <= kMaxPlays; ++n) {
    for (platform::Clip*& limb : p.pLimb[Row(n)]) {
      if (limb && limb->Parent()) limb->Parent()->RemoveChild(limb);
      limb = nullptr;
    }
    if (platform::Clip*& shadow = p.pShadow[Row(n)]; shadow) {
      if (shadow->Parent()) shadow->Parent()->RemoveChild(shadow);
      shadow = nullptr;
    }
  }
  drawList = {};
}

// Puts the focus on the add box of the side last worked on, so that after a visit to the roster
// browser or a trimmed cast the user can go on with the same side. With no side recorded the start
// box gets it.
void FocusAddBox() {
  menu.foc = kStartBox;
  if (rosterScreens.castSlot == 1) menu.foc = kAddBox1;
  if (rosterScreens.castSlot == 2) menu.foc = kAddBox2;
}

// The page number is set before ChangeMenu, which takes no argument and has to find the new page
// in the shared state; the focus is set after it so that the rebuilt menu begins at box 1.
void GoToPage(int page) {
  scr.screenPage = page;
  ChangeMenu();
  menu.foc = 1;
}

// --- Page 1 -------------------------------------------------------------------------------------

bool Clicked(int box) { return box <= menu.no_boxes && menu.menuClicked[Row(box)] != 0; }

void StepLocation(int step) {
  gam.gamLocation = NextLocation(gam.gamLocation, step);
  ShowLocation();
}

// Handles at most one action a tick: start first, then location, then the add boxes. The boxes'
// active marks are refreshed before the key delay is tested, so they stay right while input is
// ignored.
void MenuPage() {
  if (menu.no_boxes < kAddBox2) return;
  // Two persons are enough wherever they stand: two in one cast and none in the other make a fight
  // of everyone against everyone.
  menu.menuActive[kStartBox] = players.no_plays >= 2 ? 1 : 0;
  menu.menuActive[kAddBox1] = Count(1) < kCastLimit ? 1 : 0;
  menu.menuActive[kAddBox2] = Count(2) < kCastLimit ? 1 : 0;
  if (scr.keytim != 0) return;

  bool start = Clicked(kStartBox);
  if (Pad() && (Held(pads.padSelect[1]) || Held(pads.padStart[1]))) {
    menu.foc = kStartBox;
    start = true;
  }
  if (start) {
    if (menu.menuActive[kStartBox] > 0) {
      Sound(sounds.sProceed);
      // The delay also guards the line-up: it still stands at 4 when PointerOnLineUp runs later in
      // this tick, so the click that opened the choosing page cannot pick a person as well.
      scr.keytim = 5;
      GoToPage(kChoosePage);
      rosterScreens.castFoc = 1;
    } else {
      Sound(sounds.sBlock);
      scr.keytim = 5;
    }
    return;
  }
  if (Clicked(kLocationBox)) {
    Sound(sounds.sScribble);
    scr.keytim = 2;
    // A negative click value steps backwards through the locations, a positive one forwards.
    StepLocation(menu.menuClicked[kLocationBox] < 0 ? -1 : 1);
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    const int box = side == 1 ? kAddBox1 : kAddBox2;
    const double shoulder = side == 1 ? pads.padLeftShoulder[1] : pads.padRightShoulder[1];
    if (!Clicked(box) && !(Pad() && Held(shoulder))) continue;
    if (menu.menuActive[Row(box)] > 0) {
      Sound(sounds.sPage);
      // Remembered for two later readers: Leave, which points the browser at this side's last
      // member, and FocusAddBox on the way back.
      rosterScreens.castSlot = side;
      scr.go = 1;
      scr.screen = id::kEditSelect;
    } else {
      Sound(sounds.sBlock);
      scr.keytim = 5;
    }
    return;
  }
}

// --- The line-up --------------------------------------------------------------------------------

bool InBand(double x, double y) {
  if (!(x > rosterScreens.lowX - 25 && x < rosterScreens.highX + 25)) return false;
  if (!(y > 200 && y < 380)) return false;
  // With two sides the gap from 275 to 325 is dead. The innermost persons stand at 250 and 350, so
  // a click at 300 would be equally near to both.
  return !(TwoSides() && x >= 275 && x <= 325);
}

// Picks the person the user will control and starts the countdown to the fight. The negative gotim
// falls by one a tick, first in this same tick to -2, and at -10, eight ticks later, the screen
// leaves; the celebration plays meanwhile.
void ChoosePerson(int n) {
  if (n < 1 || n > players.no_plays) return;
  Sound(sounds.sTransformation);
  scr.keytim = 5;
  gam.gamChar = players.pChar[Row(n)];
  players.pTaunt[Row(n)] = 30;
  players.pTauntFrame[Row(n)] = libCelebrate[Row(Rnd(0, kCelebrations - 1))];
  scr.gotim = -1;
}

// Acts only on the first tick of a click, since the counter moves on to 2 while it lasts. The same
// click on a person picks the fighter on the choosing page and takes the person out of the cast on
// the first page.
void PointerOnLineUp() {
  if (ctl.cClick != 1 || players.no_plays < 1 || scr.keytim != 0) return;
  if (!InBand(pads.cMouseX, pads.cMouseY)) return;
  const int n = NearestToClick();
  if (n < 1) return;
  if (scr.screenPage == kChoosePage) {
    ChoosePerson(n);
  } else {
    RemoveFromCast(players.pChar[Row(n)]);
  }
}

// The line-up persons from left to right on the screen.
std::vector<int> ScreenOrder() {
  std::vector<int> order;
  if (TwoSides()) {
    // Side 1 grows leftwards from the middle, so its last member comes first. Casts of 3 and 2
    // give 3, 2, 1, 4, 5.
    for (int k = Count(1); k >= 1; --k) order.push_back(k);
    for (int k = 1; k <= Count(2); ++k) order.push_back(Count(1) + k);
  } else {
    for (int n = 1; n <= players.no_plays; ++n) order.push_back(n);
  }
  order.erase(std::remove_if(order.begin(), order.end(),
                             [](int n) { return n < 1 || n > players.no_plays; }),
              order.end());
  return order;
}

// Drops the side's last member; for an empty cast only the remembered side changes.
void TrimSide(int side) {
  rosterScreens.castSlot = side;
  if (Count(side) > 0) RemoveFromCast(Member(side, Count(side)));
}

// The triggers trim the casts on both pages, while left, right and the choosing buttons work on
// the choosing page alone. Nothing is taken during the countdown to the fight.
void GamepadOnLineUp() {
  if (!Pad() || scr.gotim < 0 || scr.keytim != 0 || players.no_plays < 1) return;
  if (Held(pads.padLeftTrigger[1])) return TrimSide(1);
  if (Held(pads.padRightTrigger[1])) return TrimSide(2);
  if (scr.screenPage != kChoosePage) return;
  const int dir = Held(pads.padLeft[1]) ? -1 : Held(pads.padRight[1]) ? 1 : 0;
  if (dir != 0) {
    const std::vector<int> order = ScreenOrder();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), rosterScreens.castFoc);
    const int i = at == order.end() ? 0 : static_cast<int>(at - order.begin());
    const int n = static_cast<int>(order.size());
    // The remainder of a negative number is negative in C++, hence the added n: from place 0 of 5,
    // a step left gives (-1 + 5) % 5 = 4, the far right.
    rosterScreens.castFoc = order[Row(((i + dir) % n + n) % n)];
    ProduceSound(sounds.sBrowse, 0, 0, 1);
    scr.keytim = 5;
    return;
  }
  if (Held(pads.padButtonA[1]) || Held(pads.padButtonZ[1])) ChoosePerson(rosterScreens.castFoc);
}

// Keeps the pad's focused person gesturing by renewing its taunt every tick and stopping the
// others'. Once gotim is negative the focused person's taunt is left alone, so the celebration set
// by ChoosePerson is not overwritten.
void Gestures() {
  if (scr.screenPage != kChoosePage || !Pad()) return;
  for (int n = 1; n <= players.no_plays; ++n) {
    if (n != rosterScreens.castFoc) players.pTaunt[Row(n)] = 0;
  }
  const int f = rosterScreens.castFoc;
  if (scr.gotim >= 0 && f >= 1 && f <= players.no_plays) {
    players.pTaunt[Row(f)] = 5;
    players.pTauntFrame[Row(f)] = kFocusGesture;
  }
}

void BackArrow() {
  platform::Clip* arrow = Arrow();
  // After a press the arrow brightens from 0.05 by 0.1 a tick, back to 0.75 in about seven ticks.
  if (arrow) arrow->SetAlpha(std::min(kArrowShown, arrow->Alpha() + 0.1));
  // Input counts only once gotim has passed 10, which ignores presses carried over from the screen
  // before and also blocks the way back during the negative countdown.
  if (scr.gotim <= 10 || scr.keytim != 0) return;
  const bool pressed = ctl.cClick > 0 && std::abs(pads.cMouseX - kArrowX) <= kArrowReach &&
                       std::abs(pads.cMouseY - kArrowY) <= kArrowReach;
  if (!pressed && ctl.cExit == 0) return;
  // The exit request is used up here, so one press goes back one step and does not run on from the
  // choosing page to the titles.
  ctl.cExit = 0;
  if (arrow) arrow->SetAlpha(kArrowPressed);
  if (scr.screenPage == kChoosePage) {
    Sound(sounds.sBack);
    scr.keytim = 5;
    GoToPage(1);
  } else {
    Sound(sounds.sPage);
    scr.go = -1;
    scr.screen = id::kTitles;
  }
}

// Clears the screen's own drawables first, then prepares the destination, and calls LeaveScreen
// last, when the screen and agenda are final. A removal that names Match Setup again matches no
// branch and simply has the line-up rebuilt.
void Leave() {
  RemoveMenuBoxes();
  ResetText();
  RemovePersons();
  if (platform::Clip* backdrop = Backdrop()) platform::Stage().RemoveChild(backdrop);
  if (scr.screen == id::kEditSelect) {
    const int side = rosterScreens.castSlot;
    if ((side == 1 || side == 2) && Count(side) > 0) editor.focChar = Member(side, Count(side));
    scr.screenAgenda = kPickForCast;
  } else if (scr.screen == id::kGame) {
    StartFight();
  } else if (scr.screen == id::kTitles) {
    // Back to the story: what the fights changed goes, and the stores are read again.
    RestoreStoryBaseline();
    scr.screen = id::kSave;
    scr.newScreen = id::kTitles;
    scr.screenAgenda = kAgendaReloadWorld;
  }
  LeaveScreen();
}

// A place away from the fight for someone who stands in its location.
int LocationAwayFrom(int c, int here) {
  // Random draws come first; if all land on the fight's location, the first other district in play
  // is taken, and kFirstDistrict when there is none.
  for (int i = 0; i < kRedrawLimit; ++i) {
    const int l = RandomLocation(c);
    if (l != here) return l;
  }
  for (int l = kFirstDistrict; l <= kLastDistrict; ++l) {
    if (l != here && ActiveArea(l) != 0) return l;
  }
  return kFirstDistrict;
}

void GiveSignatureProp(int c) {
  const size_t k = Row(c);
  const int prop = ToWhole(roster.charProp[k]);
  if (prop <= 0) return;
  const int held = ToWhole(roster.charHolding[k]);
  const int heldType = held > 0 ? StockPropType(held) : 0;
  // charHolding is a row of the weapon stock while charProp is a type, so the held row's type is
  // what gets compared. A different weapon is let go on both sides, in the stock's holder and in
  // the character's record.
  if (held > 0 && heldType != prop) {
    if (Row(held) < weaponStock.stock_weapHolder.size())
      weaponStock.stock_weapHolder[Row(held)] = 0;
    roster.charHolding[k] = 0;
    platform::Log(roster.charName[k][2] + " dropping " + PropTypeName(heldType) +
                  " to make room for prop");
  }
  AssignWeapon(c, prop);
}

}  // namespace

// Steps through the districts, wrapping at either end, until one is in play. The count of tries
// ends the loop even when none is; from kLastDistrict with step 1 it finds the first in play.
int NextLocation(int from, int step) {
  int here = from;
  for (int tries = 0; tries <= kLastDistrict; ++tries) {
    here += step;
    if (here > kLastDistrict) here = kFirstDistrict;
    if (here < kFirstDistrict) here = kLastDistrict;
    if (ActiveArea(here) != 0) break;
  }
  return here;
}

// --- Positions ----------------------------------------------------------------------------------

LineUpSpot LineUpPosition(int side, int k, int count1, int count2) {
  const int count = side == 1 ? count1 : count2;
  // An empty side has no positions, and the return also keeps the division below from dividing by
  // zero.
  if (count < 1) return {};
  const bool both = count1 > 0 && count2 > 0;
  // Two casts share the width and stand at most 50 apart, a lone cast at most 100. Three on side 1
  // against others get 200 / 3 = 66, cut to 50, and stand at 250, 200 and 150.
  int spacing = (both ? 200 : 400) / count;
  spacing = std::min(spacing, 100);
  if (both) spacing = std::min(spacing, 50);
  spacing = std::max(spacing, 10);
  int x = side == 1 ? 250 : 350;
  // A lone cast is centred on 300: five persons get a spacing of 80, begin at 300 - 160 = 140 and
  // end at 460.
  if (!both) x = 300 - spacing * (count - 1) / 2;
  const int step = both && side == 1 ? -spacing : spacing;
  return {x + step * (k - 1), 375 - k};
}

LineUpSpot StartPosition(int side, int k, int count1, int count2, int location) {
  const int count = side == 1 ? count1 : count2;
  if (count < 1 || location < 0 || location > no_locations) return {};
  const size_t l = Row(location);
  const int middle = ToWhole(locations.mapWidth[l] / 2);
  const int spacing = std::min(300 / count, 50);
  const int n = count1 + count2;
  int x = middle + (side == 1 ? -100 : 100);
  int y = ToWhole((locations.mapHorizon[l] + locations.mapHeight[l]) / 2);
  // The first member stays 100 from the map's middle and each later one stands further out and
  // lower. In a fight of 2 against 3 the spacing is 50, so y grows by 2 * 50 / 5 = 20 a place.
  for (int i = 1; i < k; ++i) {
    x += side == 1 ? -spacing : spacing;
    y = ToWhole(y + 2.0 * spacing / n);
  }
  return {x, y};
}

// --- Casts --------------------------------------------------------------------------------------

bool InCast(int char_) {
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= Count(side); ++k) {
      if (Member(side, k) == char_) return true;
    }
  }
  return false;
}

// Refuses without changing anything when the side, the character or the cast's length is out of
// bounds, or when the character is already in either cast. Each accepted character therefore
// stands in one place only.
bool AddToCast(int side, int char_) {
  if (side < 1 || side > 2 || char_ < 1 || char_ > no_chars) return false;
  if (InCast(char_) || Count(side) >= kCastLimit) return false;
  const int k = ++teams.teamCastCount[Row(side)];
  fightCasts.teamCast[Row(side)][Row(k)] = char_;
  return true;
}

// Compares horizontal distance alone, height being InBand's business. On a tie the lower number
// wins, and 0 means there is nobody in the line-up.
int NearestToClick() {
  int best = 0;
  double bestGap = 0;
  for (int n = 1; n <= players.no_plays; ++n) {
    const double gap = std::abs(players.pX[Row(n)] - pads.cMouseX);
    if (best == 0 || gap < bestGap) {
      best = n;
      bestGap = gap;
    }
  }
  return best;
}

void RemoveFromCast(int char_) {
  Sound(sounds.sDecrease);
  scr.keytim = 5;
  for (int side = 1; side <= 2; ++side) {
    auto& list = fightCasts.teamCast[Row(side)];
    const int count = Count(side);
    for (int k = 1; k <= count; ++k) {
      if (list[Row(k)] != char_) continue;
      // Later members move up one place so that the cast has no gap: 7, 4, 9 without 4 becomes 7,
      // 9, 0 with a count of 2.
      for (int j = k; j < count; ++j) list[Row(j)] = list[Row(j + 1)];
      list[Row(count)] = 0;
      --teams.teamCastCount[Row(side)];
      break;
    }
  }
  // The screen is left for itself, so that set-up builds new persons, positions and numbers from
  // the shortened cast.
  scr.go = 1;
  scr.screen = id::kMatchSetup;
}

// --- The start ----------------------------------------------------------------------------------

void StartFight() {
  const int here = gam.gamLocation;
  // The location is emptied before the casts move in. Cast members already there are sent away too
  // and brought back by the loop below.
  for (int c = 1; c <= no_chars; ++c) {
    if (ToWhole(roster.charLocation[Row(c)]) == here)
      RelocateChar(c, LocationAwayFrom(c, here), 0, 0);
  }
  const bool both = TwoSides();
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= Count(side); ++k) {
      const int c = Member(side, k);
      if (c < 1 || c > no_chars) continue;
      const size_t r = Row(c);
      // Team 0 marks a fight without sides. The teams must be set before the relationship loop,
      // which compares them.
      roster.charTeam[r] = both ? side : 0;
      roster.charCostume[r] = kSuper;
      GiveSignatureProp(c);
      if (both) {
        const LineUpSpot at = StartPosition(side, k, Count(1), Count(2), here);
        RelocateChar(c, here, at.x, at.y);
      } else {
        RelocateChar(c, here, 0, 0);
      }
      roster.charDir[r] = side == 1 ? 1 : -1;
    }
    teams.teamCount[Row(side)] = Count(side);
  }
  std::vector<int> lineUp;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= Count(side); ++k) {
      if (Member(side, k) >= 1 && Member(side, k) <= no_chars) lineUp.push_back(Member(side, k));
    }
  }
  // The screen already names the game, so these are game-screen writes: the city hears of the
  // user's new enemies as of any other.
  for (const int a : lineUp) {
    // Every ordered pair is visited, so both directions are written. In a fight of 2 against 2
    // that is 12 pairs who know each other, 8 of them at war.
    for (const int b : lineUp) {
      if (a == b) continue;
      roster.charKnowledge[Row(a)][Row(b)] = 1;
      if (!both || roster.charTeam[Row(a)] != roster.charTeam[Row(b)])
        ChangeRelationship(a, b, kAtWar);
    }
  }
  gam.gamMission = 0;
  platform::Log("Fight scene at " + locations.mapName[Row(here)] + ": " + std::to_string(Count(1)) +
                " against " + std::to_string(Count(2)));
}

// --- Story baseline -----------------------------------------------------------------------------

void TakeStoryBaseline() {
  // Set-up runs again after each removal or visit to the browser, when the roster has already been
  // altered, so only the first call may take the copy.
  if (rosterScreens.baseline) return;
  auto b = std::make_unique<StoryBaseline>();
  b->roster = roster;
  b->gam = gam;
  b->mission = mission;
  b->locations = locations;
  b->weapons = weaponStock;
  b->tunnels = tunnels;
  rosterScreens.baseline = std::move(b);
}

void RestoreStoryBaseline() {
  if (!rosterScreens.baseline) return;
  // A reference into the stored baseline, so the reset has to stay the last step; it also lets the
  // next visit take a new copy.
  const StoryBaseline& b = *rosterScreens.baseline;
  roster = b.roster;
  // Only the story's fields: versions, boot counts and load flags belong to the run.
  gam.gamActive = b.gam.gamActive;
  gam.gamChar = b.gam.gamChar;
  gam.gamLocation = b.gam.gamLocation;
  gam.gamOldLocation = b.gam.gamOldLocation;
  gam.gamBank = b.gam.gamBank;
  gam.gamCamX = b.gam.gamCamX;
  gam.gamCamY = b.gam.gamCamY;
  gam.gamClock = b.gam.gamClock;
  gam.gamMins = b.gam.gamMins;
  gam.gamHours = b.gam.gamHours;
  gam.gamDay = b.gam.gamDay;
  gam.gamWeek = b.gam.gamWeek;
  gam.gamMonth = b.gam.gamMonth;
  gam.gamYear = b.gam.gamYear;
  gam.gamWarrant = b.gam.gamWarrant;
  gam.gamMission = b.gam.gamMission;
  gam.gamOldMission = b.gam.gamOldMission;
  gam.gamPhonePromo = b.gam.gamPhonePromo;
  gam.gamTutorial = b.gam.gamTutorial;
  mission = b.mission;
  locations = b.locations;
  weaponStock = b.weapons;
  // Only the tunnel stock is brought back, field by field; whatever else the tunnels object holds
  // keeps its present value.
  tunnels.tunnelStock = b.tunnels.tunnelStock;
  tunnels.stock_tunnelLocation = b.tunnels.stock_tunnelLocation;
  tunnels.stock_tunnelType = b.tunnels.stock_tunnelType;
  tunnels.stock_tunnelX = b.tunnels.stock_tunnelX;
  tunnels.stock_tunnelY = b.tunnels.stock_tunnelY;
  tunnels.stock_tunnelStage = b.tunnels.stock_tunnelStage;
  tunnels.stock_tunnelDestination = b.tunnels.stock_tunnelDestination;
  rosterScreens.baseline.reset();
}

// --- The screen ---------------------------------------------------------------------------------

void SetUpMatchSetup() {
  BeginScreenSetUp(id::kMatchSetup);
  // Has to come before the location is corrected and everyone is made fit, or those changes would
  // become part of the story.
  TakeStoryBaseline();
  if (gam.gamLocation < kFirstDistrict || gam.gamLocation > kLastDistrict ||
      ActiveArea(gam.gamLocation) == 0) {
    platform::LogError("Match Setup: location " + std::to_string(gam.gamLocation) +
                       " is not in play; the first in play is shown");
    gam.gamLocation = NextLocation(kLastDistrict, 1);
  }
  platform::Clip* layer = OpenScreenLayer();
  // Emptied before the backdrop is entered below, so that the list starts with this screen's own
  // drawables.
  drawList = {};
  while (platform::Clip* stale = Backdrop()) platform::Stage().RemoveChild(stale);
  platform::Clip* backdrop = platform::Stage().AddChildAt(platform::CreateClip("BGClip"), 0);
  backdrop->name = kBackdropName;
  LogEntity(backdrop, kBackdropKey);
  ShowLocation();

  MakeEveryoneFit();
  BuildLineUp();
  platform::Log("Line-up at " + locations.mapName[Row(gam.gamLocation)] + ": " + CastText(1) +
                " against " + CastText(2));
  DrawPersons();

  scr.screenPage = 1;
  ChangeMenu();
  FocusAddBox();
  if (platform::Clip* arrow = AddBackArrow(layer)) {
    arrow->x = kArrowX;
    arrow->y = kArrowY;
    arrow->SetAlpha(kArrowShown);
  }
  // Installed last, when the backdrop, persons and menu the tick works on all exist.
  InstallTickHandler(MatchSetupScreen);
}

// One tick: input first, then drawing, then the counters, and leaving at the very end. A handler
// that sets scr.go makes the later input steps stand back, yet the tick is still drawn before
// Leave clears the screen.
void MatchSetupScreen() {
  if (scr.screen == id::kStartUp) return;
  if (scr.screenPaused == 1) return;
  ResetText();
  if (Pad()) NavigateMenu();
  BackArrow();
  if (scr.go == 0 && scr.screenPage == 1) MenuPage();
  if (scr.keytim > 0) --scr.keytim;
  if (scr.screenPage == 1 && menu.no_boxes >= kLocationBox)
    menu.menuVariable[kLocationBox] = locations.mapName[Row(gam.gamLocation)];
  MenuCycle();
  if (scr.screenPage == kChoosePage && scr.gotim >= 0) {
    DisplayText(1, "Please", 300, 75, 1, slots.fontComic, 36, 0, 0xFFFFFF, 0x000000, 100);
    DisplayText(2, "select a", 300, 115, 1, slots.fontComic, 36, 0, 0xFFFFFF, 0x000000, 100);
    DisplayText(3, "character:", 300, 155, 1, slots.fontComic, 36, 0, 0xFFFFFF, 0x000000, 100);
  }
  if (scr.go == 0) PointerOnLineUp();
  if (scr.go == 0) GamepadOnLineUp();
  Gestures();
  DrawPersons();

  if (ctl.cClick < 0) {
    ctl.cClick = 0;
  } else if (ctl.cClick > 0) {
    ++ctl.cClick;
  }
  // The counter moves away from zero both ways: upwards as the screen's age, downwards once a
  // fighter is chosen.
  scr.gotim += scr.gotim < 0 ? -1 : 1;
  if (scr.gotim <= -10 && scr.go == 0) {
    scr.go = 1;
    scr.screen = id::kGame;
  }
  if (scr.go != 0) Leave();
}
