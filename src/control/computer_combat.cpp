// The computer behaviour's fighting and idle steps: turning a focus into strike, grapple, guard
// and power intents at a fitting range, and gestures, dozing and power habits.
#include <cmath>

#include "animation/animation_frame.h"
#include "animation/gestures.h"
#include "animation/state_predicates.h"
#include "bodies/dressing.h"     // Invisible
#include "bodies/person_tick.h"  // Facing
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/impacts.h"  // InLine
#include "control/alerts.h"
#include "control/computer_behaviour.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/scene_objects.h"
#include "objects/shot_requests.h"

namespace {

constexpr int kHeadSlot = 3;
// Powers by number.
constexpr int kFreeze = 4, kMindControl = 10, kAttractObject = 11, kImitateAppearance = 12,
              kSleep = 13, kBlinding = 14, kUrination = 15, kDefecation = 16, kAlchemy = 22,
              kManifestation = 23;

bool PromoRuns() { return promo.matchPromo > 0; }

size_t CharRow(int person) { return static_cast<size_t>(CharacterOfPerson(person)); }

int PowerOf(int person) { return ToWhole(roster.charTrigger[CharRow(person)]); }

// Animations 100 and 101 are the ones the combat step treats as dying.
bool DeathThroes(int person) {
  const int anim = players.pAnim[PlayerRow(person)];
  return anim == 100 || anim == 101;
}

// The head variant the person wears: slot 3 of its worn costume.
double HeadVariant(int person) {
  const int costume = players.pCostume[PlayerRow(person)];
  // Guards the costume index below; other values count as variant 0.
  if (costume < 0 || costume > 2) return 0;
  return roster.charLimb[CharRow(person)][static_cast<size_t>(costume)][kHeadSlot];
}

// The odds against acting now: the higher, the rarer (Rnd(0, intensity) must come up 10 or less).
int Intensity(int cyc, int v, int h) {
  // An angry person facing a standing target keeps 25, so about 4 draws in 10 act; a bystander's
  // 1000 lets through about 1 in 100. The factors stack: with h at 2, a target not held and pDT at
  // 0, 25 becomes 100, and guarding makes that 1000.
  const auto& P = players;
  const size_t n = PlayerRow(cyc), m = PlayerRow(v);
  const bool bystander = v != P.pAnger[n] && P.pMental[n] <= 0 && RelationshipToward(cyc, v) > -11;
  int intensity = bystander ? 1000 : 25;
  if (h > 1 && P.pGrappling[m] == 0) {
    intensity *= 2;
    if (P.pDT[m] <= 0 || P.pDT[m] >= opt.optLieTim) intensity *= 2;
  }
  if (P.pTaunt[n] > 0) intensity *= 2;
  if (P.pBlock[n] > 0) intensity *= 10;
  if ((P.pPlatform[m] > 0 && P.pPlatform[m] != P.pPlatform[n]) || P.pAnim[n] == 20) intensity *= 4;
  if (Invisible(v) != 0) intensity += 1000;
  // A floor, not a factor: striking someone who is dying stays very rare however angry the person
  // is.
  if (DeathThroes(v) && h > 0 && intensity < 10000) intensity = 10000;
  return intensity;
}

// Whether the person would use its power on v now; false when the power would be wasted on v.
bool DrawPowerUse(int cyc, int v) {
  const auto& P = players;
  const size_t n = PlayerRow(cyc), m = PlayerRow(v);
  const int power = PowerOf(cyc);
  if (P.pCostume[n] != 2) return false;
  const bool aimed = GetProjectileCode(power) > 0 || power == kMindControl ||
                     (power >= kImitateAppearance && power <= 17);
  if (!aimed) return false;
  // The factors multiply: a person in another animation than 0, 10 or 96 who tries to imitate goes
  // from 10 to 160.
  int odds = 10;
  const int anim = P.pAnim[n];
  if (anim != 0 && anim != 10 && anim != 96) odds *= 4;
  if (power == kMindControl || power == kImitateAppearance) odds *= 4;
  // It already wears the same head, so imitating would change nothing.
  if (power == kImitateAppearance && HeadVariant(cyc) == HeadVariant(v)) return false;
  if (power == kSleep && P.pDizzy[m] > 0) return false;
  if (power == kBlinding && P.pBlind[m] > 0) return false;
  if ((power == kUrination || power == kDefecation) && P.pToiletTim[m] != 0) return false;
  if (power == kFreeze && P.pFreezeFrame[m] > 0) return false;
  return Rnd(0, odds) == 0;
}

}  // namespace

// Passes a chain of gates (a target, the odds, range, line and sense), then lets the same r choose
// the move. The range rules overwrite each other, so a platform's 300 by 50 wins over both guns
// and powers.
void ComputerCombat(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);
  const int v = P.pFoc[n];
  // A negative pPickUp is a pending request about what is in hand, and no attack is mixed with it.
  if (!PersonInScene(v) || v == cyc || P.pPickUp[n] < 0) return;
  const size_t m = PlayerRow(v);

  int h = AttackViable(v);
  const bool dying = DeathThroes(v);
  // -1 marks a dying target not worth striking; it passes the sense test further down but ends as
  // a grapple at most.
  if (dying && AttackSensible(cyc, v) == 0) h = -1;
  if (h == 0) return;

  const int r = Rnd(0, Intensity(cyc, v, h));
  if (r > 10) return;

  double rangeX = 100, rangeY = 20;
  // A runner coming closer is met early: with stat 4 at 80 the reach is 200 + 40 = 240. One
  // running away must be within 50.
  if (P.pAnim[m] == 10 && P.pRunUp[m] > 0)
    rangeX = Facing(v, P.pX[n]) ? 200 + P.pStat[n][4] / 2 : 50;
  if (P.pHolding[n] > 0) {
    const int type = PropType(P.pHolding[n]);
    if (WeaponHold(type) > 0) rangeX += rangeX / 3;
    // A random reach makes shots come from varying distances, not always from the same one.
    if (WeaponGun(type) > 0) rangeX = Rnd(0, scr.screenWidth);
  }
  const bool power = DrawPowerUse(cyc, v);
  if (power) {
    rangeX = Rnd(0, scr.screenWidth);
    rangeY = 10;
  }
  if (P.pPlatform[n] > 0 || P.pAnim[n] == 20 || P.pAnim[n] == 21) {
    rangeX = 300;
    rangeY = 50;
  }

  const double d = std::abs(P.pX[n] - P.pX[m]);
  if (d > rangeX) return;
  if (!(InLine(cyc, v, ToWhole(rangeY)) || P.pPlatform[n] > 0)) return;
  if (!(h == -1 || AttackSensible(cyc, v) == 1)) return;

  // r is 0 to 10 here: 0 to 4 give attack 1, 5 and 6 attack 2, 7 attack 3, and 8 to 10 a grapple
  // if the target is in no hold. Beyond 100 just attack 1 remains.
  if (r <= 4) P.pAttack[n] = 1;
  if (d <= 100) {
    if (r == 5 || r == 6) P.pAttack[n] = 2;
    if (r == 7) P.pAttack[n] = 3;
    if (r >= 8 && P.pGrappling[m] == 0 && P.pGrappler[m] == 0) P.pGrapple[n] = v;
  }
  // Replaces any strike chosen above, but not a grapple, which needs its own field cleared.
  if (power && d > 50) P.pAttack[n] = Rnd(102, 120);
  const bool striking = P.pAnim[m] >= 1001 && P.pAnim[m] <= 1169;
  if (striking && d < 100 && P.pPlatform[n] == P.pPlatform[m] && InLine(cyc, v, 10) && !power &&
      P.pBlock[n] <= 0 && P.pBlock[m] <= 0 && Rnd(0, 4) == 0) {
    // Guarding and attacking exclude each other, so both intents are withdrawn.
    P.pBlock[n] = Rnd(5, 15);
    P.pAttack[n] = 0;
    P.pGrapple[n] = 0;
  }
  // A dying person may still be grabbed when striking it makes no sense, and struck otherwise.
  if (dying && h > 0) P.pGrapple[n] = 0;
  if (dying && h == -1) P.pAttack[n] = 0;
}

void IdleActions(int cyc) {
  auto& P = players;
  const size_t n = PlayerRow(cyc);

  int B = 500;
  if (PromoRuns()) B *= 10;
  if (P.pBag[n] > 0 || (P.pHolding[n] > 0 && WeaponTaunt(PropType(P.pHolding[n])) != 0)) B /= 2;
  // Low numbers give a board or computer nearby a chance; success forces r to 0 and so leads into
  // the gesture below.
  int r = Rnd(0, B);
  if (r <= 10) {
    if (BoardViable(cyc) == 1) {
      r = 0;
      StayStill(cyc);
    }
    if (FindComputer(cyc) > 0) r = 0;
  }
  if (r == 0) TriggerTaunt(cyc);

  if ((P.pAnim[n] == 0 || P.pAnim[n] == 4) && P.pAnger[n] == 0) {
    // The odds follow health: at 100 the draw runs to 1000, at 10 to 100, and at 0 the person
    // dozes off at once. Actors in a promo doze ten times less readily.
    double doze = P.pHealth[n] * 10;
    if (PromoRuns() && FindActor(cyc) > 0) doze *= 10;
    if (Rnd(0, doze) == 0) ChangeAnim(cyc, P.pAnim[n] == 4 ? 7 : 103);
  }

  if (P.pCostume[n] != 2) return;
  switch (PowerOf(cyc)) {
    case kAttractObject:
      if (sceneObjects.no_weaps > 0 && P.pHolding[n] == 0 && Rnd(0, 200) == 0)
        P.pAttack[n] = Rnd(110, 130);
      break;
    case kAlchemy:
      if (P.pHolding[n] > 0 && PropWear(P.pHolding[n]) == 0 && Rnd(0, 200) == 0) P.pAttack[n] = 100;
      break;
    case kManifestation:
      // New props stop at three per person, so with 4 persons none is requested once 12 exist.
      if (sceneObjects.no_weaps < 3 * P.no_plays && Rnd(0, 200) == 0) P.pAttack[n] = 100;
      break;
    default:
      break;
  }
}
