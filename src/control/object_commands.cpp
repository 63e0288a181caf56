/*
 * Turns a person's pending requests into animations and keeps the links between people, items and
 * props in step. The requests sit in pPickUp (1 to 99 an item, above 100 a prop, -1 put down, -2
 * throw) and pSetFire. A command that finds the person busy usually returns with the request still
 * in place, so it can succeed on a later tick. Some commands feed others: WallPhoneHangUp writes
 * the code PropDropCommand acts on, and the pick-up commands can raise pSetFire for
 * SetFireCommand.
 */
#include "control/object_commands.h"

#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "animation/carrying.h"
#include "animation/object_use.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/smashes.h"

namespace {

constexpr int kIdle = 0, kSkating = 8, kWalking = 10, kSettingDown = 33, kPerched = 31,
              kAllFours = 93, kCrawling = 94, kKneeling = 96;
constexpr int kWornSlung = 1, kWornBody = 2, kUnderfoot = 7;
constexpr int kPutDown = -1, kThrowCode = -2;
constexpr int kIgnite = 18;
constexpr int kPlaceInFront = 215, kPlaceBehind = 274;
constexpr int kUrgeBladder = 1074, kUrgeBowels = 1075;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The row limit is tested as well as the head count, so a number that passes can index the player
// arrays.
bool Person(int q) { return q >= 1 && q <= players.no_plays && q < kPlayerRows; }
bool Prop(int w) { return w >= 1 && w <= sceneObjects.no_weaps && Row(w) < weaps.weapType.size(); }
bool HumanDriven(std::size_t n) { return players.pControl[n] == 1 && players.pMental[n] <= 0; }
// This is not the opposite of HumanDriven: a pControl of 2 with pMental at 0 satisfies neither.
bool ComputerDriven(std::size_t n) { return players.pControl[n] == 0 || players.pMental[n] > 0; }
bool NoDownTime(std::size_t n) { return players.pDT[n] <= 0; }

// Standing, walking, or sitting on the floor without down time.
bool FreeOnFeet(std::size_t n) {
  const int a = players.pAnim[n];
  return a == kIdle || a == kWalking || (a == kKneeling && NoDownTime(n));
}

bool IgniteUser(int person) {
  const std::size_t n = Row(person);
  const int c = CharacterOfPerson(person);
  return players.pCostume[n] == 2 && c >= 1 && c <= no_chars &&
         ToWhole(roster.charTrigger[Row(c)]) == kIgnite;
}

// The target lies ahead in the facing direction: from pX 100 with pDir -1, a step of 10 gives 90.
void Lean(std::size_t n, int step) { players.pStagger[n] = players.pX[n] + step * players.pDir[n]; }

// The item is let go where the carrier stands.
void LetItemGo(std::size_t n, int item) {
  players.pCarrying[n] = 0;
  if (SceneItemRow(item)) items.iCarrier[Row(item)] = 0;
}

// Nobody other than the person stands ready to take its prop.
bool NobodyToTake(int person) {
  // People already holding a prop are passed over, as they have no free hand for another.
  for (int v = 1; v <= players.no_plays && v < kPlayerRows; ++v)
    if (v != person && players.pHolding[Row(v)] == 0 && GiveViable(person, v, 80) != 0)
      return false;
  return true;
}

}  // namespace

void ItemPickUpCommand(int person) {
  TraceStep("ItemPickUpCommand", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int v = p.pPickUp[n];
  if (v == 0 || v >= 100 || p.pCarrying[n] != 0 || p.pAnimTim[n] < 0 || !FreeOnFeet(n)) return;
  // A negative code goes on to the lift without a target, but only with empty hands; while a prop
  // is held it is left for PropDropCommand.
  if (v > 0) {
    if (!SceneItemRow(v)) return;
    const std::size_t i = Row(v);
    const int type = ItemTypeRow(v);
    // A person driven by hand skips the reach, carrier and fire tests below.
    if (!HumanDriven(n)) {
      double reach = itemTypes.iWidth[Row(type)];
      if (type == kLadder && items.iBroken[i] != 0) reach *= 2;
      // With an item at ground 200 and depth 20, the person's ground must lie from 170 to 220. A
      // width of 30 allows 40 to either side, or 70 for a broken ladder.
      const bool out = std::abs(p.pX[n] - items.iX[i]) > reach + 10 ||
                       p.pGround[n] < items.iGround[i] - itemTypes.iDepth[Row(type)] - 10 ||
                       p.pGround[n] > items.iGround[i] + 20;
      // Being out of reach keeps the request for another try, while an item that is carried or
      // stacked cancels it below.
      if (out) return;
      if (items.iCarrier[i] > 0 || items.iStacked[i] > 0) {
        p.pPickUp[n] = 0;
        return;
      }
      // The roll stands last, so no random number is drawn for a burning item or a person under
      // other control.
      if (p.pControl[n] == 0 && items.iFire[i] <= 0 && Rnd(0, IgniteUser(person) ? 1 : 10) == 0) {
        FaceTarget(person, items.iX[i]);
        p.pSetFire[n] = 1;
        p.pPickUp[n] = 0;
        return;
      }
    }
    FaceTarget(person, items.iX[i]);
  } else if (p.pHolding[n] > 0) {
    return;
  }
  // pPickUp is kept through the lift, where ComputerIgnition still reads it to find the item.
  ChangeAnim(person, kAnimLift);
  Lean(n, 10);
  ctl.cPinch = 0;
}

void PropPickUpCommand(int person) {
  TraceStep("PropPickUpCommand", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int a = p.pAnim[n];
  if (p.pPickUp[n] <= 100 || p.pHolding[n] != 0 || p.pAnimTim[n] < 0) return;
  const bool free =
      a == kIdle || a == kWalking || (a >= kAllFours && a <= kKneeling && NoDownTime(n));
  if (!free) return;
  const int w = p.pPickUp[n] - 100;
  if (!Prop(w)) return;
  const std::size_t e = Row(w);
  // The person's own bag and its contents are handled before the range test. The code for the bag
  // itself takes it off; the code for what it holds takes that out.
  if (AttackViable(person) <= 2) {
    const int bag = p.pBag[n];
    if (bag > 0 && w == bag) {
      ChangeAnim(person, kAnimTakeOffBag);
      return;
    }
    if (bag > 0 && w == WeapLuggage(bag)) {
      ChangeAnim(person, kAnimOutOfBag);
      return;
    }
  }
  if (!HumanDriven(n) && WeaponRange(person, w, p.pX[n], p.pY[n], 0) != 1) return;
  if (p.pControl[n] == 0 && weaps.weapFire[e] <= 0 && Rnd(0, IgniteUser(person) ? 4 : 20) == 0) {
    FaceTarget(person, weaps.weapX[e]);
    p.pSetFire[n] = 1;
    p.pPickUp[n] = 0;
    return;
  }
  FaceTarget(person, weaps.weapX[e]);
  Lean(n, 20);
  // Smaller Y is higher up: for a person at pY 200 with pScale 100, a prop above 150 counts as
  // high.
  const bool high = weaps.weapY[e] < p.pY[n] - p.pScale[n] / 2 ||
                    (weaps.weapStacked[e] != 0 && p.pPlatform[n] == 0);
  // Someone on all fours, crawling or coming straight from letting a prop go reaches low even for
  // a high prop.
  const bool snatch = a != kAllFours && a != kCrawling && p.pOldAnim[n] != kAnimLetGo && high &&
                      weaps.weapWear[e] != kUnderfoot;
  ChangeAnim(person, snatch ? kAnimReachHigh : kAnimReachLow);
  ctl.cPinch = 0;
}

void ItemPutDownCommand(int person) {
  TraceStep("ItemPutDownCommand", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int item = p.pCarrying[n];
  const int a = p.pAnim[n];
  if (p.pPickUp[n] >= 0 || item <= 0) return;
  if (!((a == kAnimCarry && p.pAnimTim[n] >= 0) || a == kAnimCarryOverhead)) return;
  // A carried number that matches no item is simply forgotten, which frees the person.
  if (!SceneItemRow(item)) {
    p.pCarrying[n] = 0;
    return;
  }
  const std::size_t i = Row(item);
  if (a == kAnimCarryOverhead) {
    // The overhead animations start with the item still carried; only the ordinary set-down lets
    // go at once.
    ChangeAnim(person, p.pPickUp[n] == kThrowCode ? kAnimThrowOverhead : kAnimSetDownOverhead);
  } else {
    ChangeAnim(person, kSettingDown);
    LetItemGo(n, item);
  }
  p.pPickUp[n] = 0;
  items.iAnim[i] = kItemStill;
  items.iAnimTim[i] = 0;
  // pAnim is read again after the change above, so mending follows only the ordinary set-down. The
  // item's ground goes one unit past its depth: from ground 200 with depth 20 it lands at 221.
  if (p.pAnim[n] == kSettingDown && items.iBroken[i] > 0) {
    ChangeAnim(person, kAnimMend);
    items.iAnim[i] = kItemRepair;
    items.iBroken[i] = 0;
    items.iGround[i] = p.pGround[n] + itemTypes.iDepth[Row(ItemTypeRow(item))] + 1;
  }
  // A thrown item has no resting place yet, so it is not stacked. iStacked must be read after this
  // call.
  if (p.pAnim[n] != kAnimThrowOverhead) StackItem(item, p.pX[n], p.pGround[n]);
  const int base = items.iStacked[i];
  if (base > 0 && SceneItemRow(base)) {
    // An item set down from overhead is still linked to its carrier here, so the link is cut
    // before the stacking animation.
    LetItemGo(n, item);
    p.pSell[n] = p.pGround[n] > items.iGround[Row(base)] ? kPlaceInFront : kPlaceBehind;
    ChangeAnim(person, kAnimStack);
    FaceTarget(person, items.iX[Row(base)]);
  }
}

// Carrying lasts only through the lift, carry and overhead animations. Standing or walking is
// turned back into carrying first; any other animation drops the item.
void CarryingUpkeep(int person) {
  TraceStep("CarryingUpkeep", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int item = p.pCarrying[n];
  if (item == 0) return;
  if (p.pAnim[n] == kIdle || p.pAnim[n] == kWalking) ChangeAnim(person, kAnimCarry);
  // Read after the possible change above; the older value would drop the item of someone who had
  // just stopped.
  const int a = p.pAnim[n];
  const bool carrying =
      a == kAnimLift || a == kAnimCarry || (a >= kAnimLiftOverhead && a <= kAnimThrowOverhead);
  if (carrying && SceneItemRow(item)) return;
  LetItemGo(n, item);
  if (SceneItemRow(item)) items.iAnim[Row(item)] = kItemStill;
}

void WallPhoneHangUp(int person) {
  TraceStep("WallPhoneHangUp", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int held = p.pHolding[n];
  if (!Prop(held) || weaps.weapStacked[Row(held)] >= 0 || p.pCarrying[n] != 0) return;
  // These two taunts do not keep the phone in hand, while any other running taunt does.
  const bool urge = p.pTauntFrame[n] == kUrgeBladder || p.pTauntFrame[n] == kUrgeBowels;
  if (p.pTaunt[n] > 0 && !urge) return;
  if (promo.matchPromo > 0 && FindActor(person) != 0) return;
  if (p.pAnim[n] == kIdle || p.pAnim[n] == kWalking) p.pPickUp[n] = kPutDown;
}

void PropDropCommand(int person) {
  TraceStep("PropDropCommand", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int w = p.pHolding[n];
  const int a = p.pAnim[n];
  if (p.pPickUp[n] >= 0 || w <= 0 || p.pAnimTim[n] < 0) return;
  const bool free = a == kIdle || a == kSkating || a == kWalking || a == kPerched ||
                    (a >= kAllFours && a <= kKneeling && NoDownTime(n));
  if (!free) return;
  if (!Prop(w)) return;
  int state = 0;
  const int bag = p.pBag[n];
  const int type = PropType(w);
  // Bagging needs a plain put-down, an empty bag that is not a jetpack, and nobody near to take
  // the prop. Prop(bag) comes before PropType(bag) so that a missing bag is never looked up.
  if ((p.pControl[n] > 0 || Rnd(0, 1) == 0) && Prop(bag) && PropType(bag) != kPropJetpack &&
      WeapLuggage(bag) == 0 && p.pPickUp[n] == kPutDown && type != kPropPayPhone &&
      type != kPropBackpack && type != kPropJetpack && NobodyToTake(person))
    state = kAnimIntoBag;
  const int wear = weaps.weapWear[Row(w)];
  // How the prop is worn overrides bagging, and throwing or letting go applies only if nothing
  // above chose a state.
  if (wear == kWornSlung || wear == kWornBody) state = kAnimUnsling;
  if (wear == kUnderfoot) state = kAnimSkateboard;
  if (state == 0) state = p.pPickUp[n] == kThrowCode ? kAnimThrowProp : kAnimLetGo;
  ChangeAnim(person, state);
  p.pPickUp[n] = 0;
}

void SetFireCommand(int person) {
  TraceStep("SetFireCommand", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  // The request stays set while the person is busy and is cleared only once the animation starts.
  if (p.pSetFire[n] <= 0 || p.pCarrying[n] != 0 || !FreeOnFeet(n)) return;
  ChangeAnim(person, kAnimSetFire);
  p.pSetFire[n] = 0;
}

// Switches a pick-up already under way into setting fire. For an item, the held prop must burn at
// 5 or more; a prop must be unheld and is rolled for at longer odds.
void ComputerIgnition(int person) {
  TraceStep("ComputerIgnition", person);
  if (!Person(person)) return;
  auto& p = players;
  const std::size_t n = Row(person);
  if (!ComputerDriven(n) || p.pAnimTim[n] > 0) return;
  const int a = p.pAnim[n];
  const int code = p.pPickUp[n];
  if (a == kAnimLift && code >= 1 && code <= 99 && SceneItemRow(code) &&
      PropFire(p.pHolding[n]) >= 5) {
    const std::size_t i = Row(code);
    if (items.iFire[i] <= 0 && itemTypes.iFlammable[Row(ItemTypeRow(code))] > 0 && Rnd(0, 1) == 0)
      ChangeAnim(person, kAnimSetFire);
  }
  if (a == kAnimReachLow && code > 100 && Prop(code - 100)) {
    const int w = code - 100;
    const std::size_t e = Row(w);
    if (weaps.weapFire[e] <= 0 && weapTypes.weapFlammable[Row(PropType(w))] > 0 &&
        weaps.weapHolder[e] == 0 && Rnd(0, 20) == 0)
      ChangeAnim(person, kAnimSetFire);
  }
}
