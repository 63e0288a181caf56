/*
 * Turns the grapple, strike and guard intents into animation states through ChangeAnim.
 * RefineStrikeCommand rewrites the strike number in pAttack to suit the focus and the run-up, and
 * StrikeChoiceCommand picks the move from that number, so refining has to come first. Numbers 1 to
 * 4 are for a focus that is up and 12 to 14 for one on the ground, while power commands of 100 and
 * more are passed over. Without a focus the helpers answer as if it were neither down nor behind.
 */
#include "control/strike_commands.h"

#include <cmath>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "combat/impacts.h"  // InLine
#include "combat/strike_choice.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "storylines/relationships.h"

namespace {

constexpr int kGrab = 200;
constexpr int kGroundGrab = 400;
constexpr int kSpear = 1112;
constexpr int kSpit = 1117;
constexpr int kLeap = 1300;
constexpr int kGuard = 61;
constexpr int kGuardPose = 1154;
constexpr int kShield = -2;
constexpr int kSwungWeapon = 1;
constexpr int kSteelChair = 2;
constexpr int kOnTheFist = 4;
constexpr int kCash = 37;
constexpr int kFreezeRay = 6;

// The person acted on, 0 when there is none or the row is out of range.
int FocusOf(int person) {
  const int v = players.pFoc[PlayerRow(person)];
  return v > 0 && v <= kMaxPlays ? v : 0;
}

// Nobody to act on counts as nobody to hit: no ground attack, no low strike.
int FocusClass(int v) { return v > 0 ? AttackViable(v) : 0; }

// The focus stands on the floor or on the person's own platform.
bool SameFooting(int person, int v) {
  const int platform = players.pPlatform[PlayerRow(v)];
  return platform == 0 || platform == players.pPlatform[PlayerRow(person)];
}

// Nobody to face counts as faced, so no backward strike is thrown at nobody.
bool FacesFocus(int person, int v) { return v <= 0 || Facing(person, players.pX[PlayerRow(v)]); }

bool ReadyToAct(int person) {
  const size_t n = PlayerRow(person);
  const int anim = players.pAnim[n];
  // The two low states count only once the down time has run out.
  return anim == 0 || anim == 10 || ((anim == 96 || anim == 97) && players.pDT[n] <= 0);
}

struct HeldProp {
  int type = 0;
  int grip = 0;
  int gun = 0;
  bool inHand = false;
};

HeldProp HeldPropOf(int person) {
  HeldProp h;
  const int prop = players.pHolding[PlayerRow(person)];
  if (prop <= 0) return h;
  h.type = PropType(prop);
  h.grip = WeaponHold(h.type);
  h.gun = WeaponGun(h.type);
  // A worn prop still fills in type, grip and gun; only this flag tells it from one in the hand.
  h.inHand = PropWear(prop) == 0;
  return h;
}

bool Opponent(int person, int v) {
  // A team-mate becomes an opponent while this person's anger is aimed at it.
  return v > 0 && (TeamMates(person, v) == 0 || players.pAnger[PlayerRow(person)] == v);
}

// A strike from standing, walking, skating or a settled guard.
int StandingChoice(int person, int command, int v, const HeldProp& held) {
  // The bare-handed move is chosen first and a prop in the hand then overrules it. Later
  // assignments win, so the order of the blocks matters.
  int s = 0;
  if (command == 1 || command == 2) s = SelectAttack(person, v, command);
  if (command == 3 || command == 4) s = AttackSlot(person, command);
  if (command == 12) {
    s = ToWhole(RndOr(1201, 1207));
    if (Rnd(0, 3) == 0) s = 1203;
    // Draws last and therefore overrules both picks above whenever it comes out as 0.
    if (Rnd(0, 1) == 0) s = CrushSlot(person, 2);
  }
  // Commands 13 and 14 use crush slots 3 and 4, and the prop rules below leave that choice alone.
  if (command == 13 || command == 14) s = CrushSlot(person, command - 10);
  if (!held.inHand || held.grip == kShield) return s;

  if (command == 1 || command == 2) s = held.grip == kOnTheFist ? 1003 : 1102;
  if ((command == 1 || command == 2) && held.type == kCash) s = 1004;
  // A spear chosen by AttackSlot is kept here and in the grip blocks below, even with a prop in
  // hand.
  if ((command == 3 || command == 4) && s != kSpear) s = 1102;
  if ((held.type == 8 || held.type == 16) && command == 3 && sceneObjects.no_spurts > 0) s = kSpit;
  if (command == 12) s = 1203;
  if (held.grip == kSwungWeapon && s != kSpear) {
    if (command == 1 || command == 3 || command == 4) s = 1193;
    if (command == 2) s = 1195;
    if (command == 12) s = 1194;
  }
  if (held.grip == kSteelChair && s != kSpear) {
    if (command == 1 || command == 4) s = 1190;
    if (command == 2) s = 1191;
    if (command == 12) s = 1192;
  }
  return s;
}

// The focus is near enough that the gun is swung as a prop instead of fired.
bool CloseForGun(int person, int v, int h) {
  const auto& p = players;
  const size_t n = PlayerRow(person);
  const int anim = p.pAnim[n];
  // In states 4 and 6 nobody counts as close, so the gun is fired at any distance.
  if (!Opponent(person, v) || anim == 4 || anim == 6 || !InLine(person, v, 10)) return false;
  const double dx = std::abs(p.pX[n] - p.pX[PlayerRow(v)]);
  // Someone 60 away is shot at while up but hit with the prop when down, since the reach on the
  // ground is 100 and needs no facing.
  if (h <= 2) return dx < 50 && (Facing(person, p.pX[PlayerRow(v)]) || anim == 96);
  return dx < 100;
}

}  // namespace

void GrappleCommand(int person) {
  TraceStep("GrappleCommand", person);
  if (!ValidPersonRow(person, "GrappleCommand") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  // A put-down or throw request with a direction (-2) goes before a grapple.
  if (p.pGrappling[n] != 0 || p.pPickUp[n] == -2 || p.pAnimTim[n] < 0) return;
  const bool settledGuard = p.pAnim[n] == kGuard && p.pHurtTim[n] <= 0;
  if (!(ReadyToAct(person) || settledGuard) || p.pGrapple[n] <= 0) return;
  const int v = FocusOf(person);
  int s = p.pRunUp[n] > 0 ? kSpear : kGrab;
  // A focus on the ground decides last, so it turns even a running spear into a ground grab.
  if (v > 0 && SameFooting(person, v) && FocusClass(v) >= 3) s = kGroundGrab;
  ChangeAnim(person, s);
  // Used up at once, so that one request starts one grab.
  p.pGrapple[n] = 0;
}

void RefineStrikeCommand(int person) {
  TraceStep("RefineStrikeCommand", person);
  if (!ValidPersonRow(person, "RefineStrikeCommand") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  int& a = p.pAttack[n];
  if (a < 1 || a > 19) return;
  const int v = FocusOf(person);
  const int h = FocusClass(v);
  if (a == 1 && h == 2) a = 2;
  // A platform above 100 is 100 plus an item number, so 103 is item 3. For a downed focus on an
  // item, a person more than 10 short of the item's ground depth uses command 2.
  if (a == 1 && h >= 3 && v > 0) {
    const int platform = p.pPlatform[PlayerRow(v)];
    const int item = platform - 100;
    if (platform > 100 && platform != p.pPlatform[n] && SceneItemRow(item) &&
        p.pGround[n] < items.iGround[static_cast<size_t>(item)] - 10)
      a = 2;
  }
  // A focus more than 100 higher up takes command 1 again, even if a line above has just made it
  // 2.
  if (a == 2 && v > 0 && p.pY[PlayerRow(v)] < p.pY[n] - 100) a = 1;
  // Needs the same footing. Command 1 against a downed focus becomes 11 and then 12, and with a
  // run-up 14, which is why the run-up is applied last.
  if (a >= 1 && a <= 4 && h >= 3 && SameFooting(person, v)) a += 10;
  if (a == 11) a = 12;
  const bool runUp = p.pRunUp[n] > 0;
  if (a >= 1 && a <= 3 && runUp) a = 4;
  if (a >= 11 && a <= 13 && runUp) a = 14;
}

void PlatformLeapCommand(int person) {
  TraceStep("PlatformLeapCommand", person);
  if (!ValidPersonRow(person, "PlatformLeapCommand") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pAttack[n] < 1 || p.pAttack[n] > 19 || p.pPlatform[n] <= 0) return;
  // From state 31 the leap follows whatever the focus does; otherwise someone to fight on the same
  // platform keeps the person there.
  if (p.pAnim[n] == 31) {
    ChangeAnim(person, kLeap);
    return;
  }
  const int v = FocusOf(person);
  const bool focusAlongside = v > 0 && p.pPlatform[PlayerRow(v)] == p.pPlatform[n];
  if (ReadyToAct(person) && !focusAlongside) ChangeAnim(person, kLeap);
}

void StrikeChoiceCommand(int person) {
  TraceStep("StrikeChoiceCommand", person);
  if (!ValidPersonRow(person, "StrikeChoiceCommand") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  const int command = p.pAttack[n];
  if (command < 1 || command > 19 || p.pAnimTim[n] < 0) return;
  const int anim = p.pAnim[n];
  const int v = FocusOf(person);
  const int h = FocusClass(v);
  const HeldProp held = HeldPropOf(person);
  const bool settled = p.pDT[n] <= 0;

  int s = 0;
  if (anim == 0 || anim == 8 || anim == 10 || (anim == kGuard && p.pHurtTim[n] <= 0)) {
    s = StandingChoice(person, command, v, held);
  } else if ((anim == 93 || anim == 94) && p.pDT[n] < opt.optCrawlTim) {
    // A crawler kicks backward at a focus behind it that is not down, and otherwise uses the
    // command to rise to sitting.
    s = h <= 2 && !FacesFocus(person, v) ? 1020 : 95;
  } else if (anim == 96 && settled && h <= 2) {
    s = AttackSlot(person, ToWhole(RndOr(0, 1)));
    if (held.inHand && held.grip != kShield) s = held.grip == kSteelChair ? Rnd(1190, 1191) : 1001;
    // Written after the prop choice, so a focus behind is struck backward even with a weapon in
    // hand.
    if (!FacesFocus(person, v)) s = 1019;
  }

  const bool gunStance =
      anim == 0 || anim == 4 || anim == 6 || anim == 10 || (anim == 96 && settled);
  const bool gunCommand = command == 1 || command == 2 || command == 11 || command == 12;
  if (gunStance && gunCommand && held.gun > 0) {
    const bool close = v > 0 && CloseForGun(person, v, h);
    const bool computer = p.pControl[n] == 0 || p.pMental[n] > 0;
    // A computer-driven person does not fire the freeze ray at someone already frozen: at a
    // distance it does nothing, close up it keeps the strike chosen above.
    if (computer && held.gun == kFreezeRay && Opponent(person, v) &&
        p.pFreezeFrame[PlayerRow(v)] > 0) {
      if (!close) s = 0;
    } else if (!close) {
      // Gun 6 gives state 1186. When the focus is close this is skipped and the strike chosen
      // above stands.
      s = 1180 + held.gun;
    }
  }
  if (s > 0) ChangeAnim(person, s);
}

void GuardCommand(int person) {
  TraceStep("GuardCommand", person);
  if (!ValidPersonRow(person, "GuardCommand") || person == 0) return;
  auto& p = players;
  const size_t n = PlayerRow(person);
  // Strikes and grapples go before guarding, and a power command still in pAttack blocks it as
  // well.
  if (p.pBlock[n] <= 0 || p.pAttack[n] != 0 || p.pGrapple[n] != 0) return;
  if (!ReadyToAct(person)) return;
  ChangeAnim(person, kGuard);
  p.pSell[n] = kGuardPose;
  p.pStagger[n] = p.pX[n];
  // With no hurt time the guard counts as settled at once, so GrappleCommand and
  // StrikeChoiceCommand can act out of it.
  p.pHurtTim[n] = 0;
}
