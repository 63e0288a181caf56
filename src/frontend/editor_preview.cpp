#include "frontend/editor_preview.h"

#include <cstddef>
#include <limits>
#include <vector>

#include "animation/animation_frame.h"
#include "bodies/dressing.h"
#include "bodies/facial_expressions.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/character_record.h"
#include "combat/grapple/move_kit.h"
#include "control/control_state.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/editor_state.h"
#include "objects/smashes.h"
#include "platform/display.h"
#include "ui/menu_boxes.h"
#include "ui/roster_pages.h"

namespace {

constexpr int kMover = kPreviewFigure, kOther = kPreviewCompanion;
constexpr double kFigureX = 140;  // design units
constexpr double kFigureY = 385;
constexpr double kSetUpY = 390;  // the figure's first floor line, before the first tick
constexpr double kVictimX = 190;
constexpr double kOffScreenPixels = -100;  // the companion's spot while it is not shown
constexpr double kCompanionLeft = 60, kCompanionUp = 10;

constexpr int kStanding = 0;
constexpr int kHeadHold = 402, kLegHold = 403;
constexpr int kFirstStrike = 1000;  // states from here on are strikes, never two-person moves

// Editor pages.
constexpr int kPickList = -1;
constexpr int kLastLimbPage = 14;
constexpr int kFightingPage = 25;
constexpr int kRelationshipsPage = 26;
constexpr int kLastStandingPage = 29;  // the companion is held standing up to here
constexpr int kAttackPage = 30, kCrushPage = 31;
constexpr int kMovePage = 32, kHeadMovePage = 33, kLegMovePage = 34;

// Health a menu person keeps: uninjured and whole whatever a previewed move does to it.
constexpr double kFullHealth = 10000;

std::size_t Row(int person) { return static_cast<std::size_t>(person); }

bool Between(int v, int low, int high) { return v >= low && v <= high; }

// The page that opened the pick list shown, or 0 when no list is shown.
int ListOpener() { return scr.screenPage == kPickList ? rosterPages.listReturnPage : 0; }

bool StrikeList() {
  const int from = ListOpener();
  return from == kAttackPage || from == kCrushPage;
}

bool MoveList() {
  const int from = ListOpener();
  return from == kFightingPage || Between(from, kMovePage, kLegMovePage);
}

// The focused entry of the pick list; 0 (standing) when the focus lies outside it.
int FocusedEntry() {
  const auto& list = rosterPages.libAlphabet;
  const int foc = menu.foc;
  return foc >= 0 && static_cast<std::size_t>(foc) < list.size()
             ? list[static_cast<std::size_t>(foc)]
             : kStanding;
}

// The character in the relationship slot focused on page 26, or 0.
int FocusedCompanion() {
  if (scr.screenPage != kRelationshipsPage) return 0;
  const std::vector<double>* slots[] = {&roster.charPartner, &roster.charLover, &roster.charFriend,
                                        &roster.charEnemy};
  if (!Between(menu.foc, 1, 4)) return 0;
  const int c = ToWhole((*slots[menu.foc - 1])[0]);
  return Between(c, 1, no_chars) ? c : 0;
}

bool OffScreen(int person) {
  const auto n = Row(person);
  return players.pX[n] < 0 || players.pY[n] < 0;
}

void Place(int person, double x, double y) {
  const auto n = Row(person);
  players.pX[n] = players.pOldX[n] = x;
  players.pY[n] = players.pOldY[n] = y;
}

void PutOffScreen(int person) {
  Place(person, kOffScreenPixels / scr.resX, kOffScreenPixels / scr.resY);
}

// Holds a person still in the standing state at pose 1.
void HoldStanding(int person) {
  const auto n = Row(person);
  if (players.pAnim[n] != kStanding) ChangeAnim(person, kStanding);
  players.pAnimFrame[n] = 1;
  players.pTransition[n] = 5;
}

// The walk target is the person's own spot, the floor and depth follow its feet, and it is drawn.
void Draw(int person) {
  auto& p = players;
  const auto n = Row(person);
  p.pTX[n] = p.pX[n];
  p.pTY[n] = p.pY[n];
  p.pGround[n] = p.pY[n];
  p.pZ[n] = p.pOverrideZ[n] > 0 ? p.pOverrideZ[n] : p.pY[n];
  p.pOverrideZ[n] = 0;
  p.pFilterZ[n] = p.pZ[n];
  // The renderer places the limbs by the scale it finds on entry: a page that changes the
  // height (a move list opened or closed) takes effect on this very drawing.
  ApplyScale(person, kHips, p.pChar[n], p.pCostume[n]);
  RenderFrame(person);
  FacialExpressions(person);
}

// A previewed hold never makes the companion tap out: a submission would settle a defeat on the
// roster from a menu screen.
MoveRollDraw outerDraw = nullptr;
int PreviewDraw(MoveRoll roll, int die) {
  if (roll == MoveRoll::kSubmission) return std::numeric_limits<int>::max();
  return outerDraw != nullptr ? outerDraw(roll, die) : -1;
}

void RunFigure() {
  outerDraw = moveRollDraw;
  moveRollDraw = PreviewDraw;
  ManageAnimations(kMover);
  moveRollDraw = outerDraw;
  outerDraw = nullptr;
}

// 1. Person 1's limbs follow the identity shown.
void RebuildAfterIdentityChange(platform::Clip* background) {
  const int shown = players.pCostume[Row(kMover)];
  if (shown != preview.oldCostume && (shown == kCivilian || shown == kSuper)) {
    for (int limb = 1; limb <= no_limbs; ++limb)
      ReplaceLimb(kMover, limb, ToWhole(roster.charLimb[0][Row(shown)][Row(limb)]), 1);
    preview.oldCostume = shown;
  }
  if (background != nullptr) background->GotoFrame(shown);
}

// 2. The focused relationship partner, in the identity shown.
int UpdateCompanion() {
  const int c = FocusedCompanion();
  const int shown = players.pCostume[Row(kMover)];
  auto& p = players;
  if (c > 0 && (p.pChar[Row(kOther)] != c || p.pCostume[Row(kOther)] != shown)) {
    p.pChar[Row(kOther)] = c;
    p.pCostume[Row(kOther)] = shown;
    UpdateCostume(kOther, c, shown, 1);
  }
  return c;
}

// 3. Person 1 performs what the page asks for, on person 2 where it needs a victim.
void Perform(const PreviewAct& act) {
  auto& p = players;
  const auto m = Row(kMover), o = Row(kOther);
  if (act.withVictim) {
    p.pGrappling[m] = kOther;
    p.pGrappler[o] = kMover;
  } else {
    ClearLink(kMover, kOther);
  }
  const int now = p.pAnim[m];
  // A running move plays to its end before the next focused one starts, unless the user presses.
  if (now != act.state && (act.state <= 200 || ctl.cClick > 0 || p.pAnimTim[m] <= 1 || now < 200 ||
                           now == kHeadHold || now == kLegHold)) {
    ChangeAnim(kMover, act.state);
    if (act.withVictim) {
      // A fresh start, as the kit starts a chosen move: no hold phase or hit left from the last.
      p.pStretched[o] = p.pStretchTim[o] = 0;
      p.pReverse[m] = p.pReverse[o] = 0;
      ResetStings(kMover);
      ResetStings(kOther);
    }
  }
  p.pTaunt[m] = 0;
  p.pSting[m] = 0;
  RunFigure();
  // Moved by person 1, except on the pages that hold it standing (Hold, below).
  if (!Between(scr.screenPage, 1, kLastStandingPage) && p.pAnim[o] != kMovedByOther)
    ChangeAnim(kOther, kMovedByOther);
}

// 4. The holds of the limb pages and of the companion, and the conditions kept clear.
void Hold() {
  const int page = scr.screenPage;
  if (Between(page, 1, kLastLimbPage)) {
    players.pAnimFrame[Row(kMover)] = 1;
    players.pTransition[Row(kMover)] = 5;
  }
  if (Between(page, 1, kLastStandingPage)) HoldStanding(kOther);
  for (const int person : {kMover, kOther}) {
    const auto n = Row(person);
    players.pDT[n] = 0;
    players.pDizzy[n] = 0;
    players.pBlind[n] = 0;
    players.pHealth[n] = kFullHealth;
    players.pInjured[n] = 0;
  }
}

// 5. Where the two stand.
void PlaceBoth(int companion) {
  auto& p = players;
  const auto m = Row(kMover), o = Row(kOther);
  const int state = p.pAnim[m];
  const bool restart = scr.gotim <= 1 || p.pAnimTim[m] <= 1;
  if (state != kHeadHold && state != kLegHold) {
    if (state > 200) {
      if (restart) Place(kMover, kFigureX, kFigureY);
    } else {
      if (restart) p.pX[m] = kFigureX;
      p.pY[m] = kFigureY;
      if (scr.screenPage != kHeadMovePage) p.pDir[m] = 1;
    }
  }
  const int page = scr.screenPage;
  if (Between(page, 1, kCrushPage) || StrikeList()) PutOffScreen(kOther);
  if (state > 200 && state < kFirstStrike) {
    const bool again =
        state != kClinch && state != kHeadHold && state != kLegHold && p.pAnimTim[m] <= 1;
    if (scr.gotim <= 1 || OffScreen(kOther) || again) {
      Place(kOther, kVictimX, kFigureY);
      p.pDir[o] = -1;
    }
  }
  if (companion > 0) {
    Place(kOther, p.pX[m] - kCompanionLeft, p.pY[m] - kCompanionUp);
    p.pDir[o] = 1;
    p.pSpeaking[o] = 0;
  }
}

}  // namespace

PreviewAct WantedPreviewAct() {
  switch (scr.screenPage) {
    case kMovePage:
      return {kClinch, true};
    case kHeadMovePage:
      return {kHeadHold, true};
    case kLegMovePage:
      return {kLegHold, true};
    case kPickList:
      if (StrikeList()) return {FocusedEntry(), false};
      if (MoveList()) return {FocusedEntry(), true};
      return {};
    default:
      return {};
  }
}

bool PreviewAtPlainHeight() { return MoveList(); }

bool PreviewSilhouette() { return Between(scr.screenPage, kMovePage, kLegMovePage) || MoveList(); }

void LoadEditorPersons() {
  auto& p = players;
  p.no_plays = 2;
  p.matchPlayer = 0;
  p.pChar[Row(kMover)] = 0;
  p.pChar[Row(kOther)] = editor.editChar;
  for (const int person : {kMover, kOther}) {
    LoadPlayer(person);
    if (person == kMover)
      Place(person, kFigureX, kSetUpY);
    else
      PutOffScreen(person);
    const auto n = Row(person);
    p.pTX[n] = p.pX[n];
    p.pTY[n] = p.pY[n];
    p.pGround[n] = p.pZ[n] = p.pFilterZ[n] = p.pY[n];
    RenderFrame(person);
  }
  preview.oldCostume = p.pCostume[Row(kMover)];
}

void ManageEditorPersons(platform::Clip* background) {
  if (players.no_plays < 2) return;  // the set-up has not built them
  RebuildAfterIdentityChange(background);
  const int companion = UpdateCompanion();
  Perform(WantedPreviewAct());
  Hold();
  PlaceBoth(companion);
  Draw(kMover);
  Draw(kOther);
}
