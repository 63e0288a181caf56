/*
 * Runs the states in which a person handles items and props, one call a tick. CarryStates reads
 * pAnim, RunState picks the handler, and the handler uses pAnimTim as its clock: poses by range of
 * ticks, the deed itself on one exact tick, then ChangeAnim to leave. The handlers may jump that
 * counter but do not count it up, so it has to advance between calls. pPickUp names the target,
 * with items as 1 to 99 and props as 100 plus their row. Ownership is kept on both sides,
 * pCarrying with iCarrier for items and pHolding with weapHolder for props, and both sides must
 * change together.
 */
#include "animation/carrying.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "control/alerts.h"
#include "conversations/phone_calls.h"
#include "conversations/promo.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/held_props.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/platforms.h"
#include "world/scene_assembly.h"

namespace {

constexpr int kIdle = 0, kPerched = 31, kRising = 97, kHandOver = 205;
constexpr int kHead = 3, kRightThigh = 4, kRightShin = 5, kLeftThigh = 6, kLeftShin = 7, kBody = 2,
              kRightShoulder = 8, kRightForearm = 9, kLeftShoulder = 11, kLeftForearm = 12;
constexpr int kPower = 2;
constexpr int kSteelChairGrip = 2, kShield = 55, kIgnite = 18, kSteps = 4, kTrashcan = 6,
              kTelevision = 18;
// Poses.
constexpr int kCrouchA = 7, kCrouchB = 8, kCrouchC = 9, kStand = 1, kKneel = 10, kReachUp = 121,
              kReachFar = 275, kReachBack = 273, kCarryPose = 272, kDropPose = 276, kWindUp = 277,
              kThrowPose = 279, kFollowThrough = 27, kBasketSet = 1024, kBasketShot = 1025,
              kBasketFollow = 1026, kWallPhoneHangUp = 1053, kChairTake = 359, kChairTurn = 358,
              kChairHeld = 354, kOverLift = 1160, kOverRaise = 1161, kOverHold = 1162,
              kOverWindUp = 1163, kOverThrow = 1164, kOverFollow = 1165;
constexpr int kWalkPose = 14;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The last call in a tick wins. Handlers rely on this by setting a general pose first and
// replacing it for a special case further down.
void Pose(std::size_t n, int frame, int speed) {
  players.pAnimFrame[n] = frame;
  players.pTransition[n] = speed;
}

// Computer() below is the opposite test: a person with a control but pMental above 0 counts as
// computer-run.
bool Human(std::size_t n) { return players.pControl[n] > 0 && players.pMental[n] <= 0; }
bool User(int person) { return person == players.matchPlayer; }

// Items and props the scene holds.
int Item(int code) { return code >= 1 && code <= 99 && SceneItemRow(code) ? code : 0; }
// Code 107 gives prop 7 if the scene has that many props. Item codes come out as 0 or less after
// the subtraction and so give 0, which callers read as no prop.
int Prop(int code) {
  const int w = code - 100;
  return w >= 1 && w <= sceneObjects.no_weaps && Row(w) < weaps.weapType.size() ? w : 0;
}

// Reads the state before the current one, so the answer holds only until the next ChangeAnim.
// ReachLowState therefore also goes back to that state when it ends.
bool FromFloor(std::size_t n) { return players.pOldAnim[n] >= 93 && players.pOldAnim[n] <= 96; }

// Covers a tenth of what is left: from 50 away the first step is 5, the next 4.5. The caller or an
// earlier state must have set pStagger.
void Glide(std::size_t n) { players.pX[n] += (players.pStagger[n] - players.pX[n]) / 10; }

// One unit a tick toward the ground line.
void Align(std::size_t n, double line) {
  // The min and max stop the step at the line, so a fraction cannot make the person swing around
  // it: from 9.5 toward 10 the first test gives 10, not 10.5, and the second then does nothing.
  double& y = players.pY[n];
  if (y < line) y = std::min(line, y + 1);
  if (y > line) y = std::max(line, y - 1);
}

void Footstep(int person, double volume) { StepSound(person, volume); }
void Swing(std::size_t n, double volume) {
  ProduceSound(sounds.sSwing, players.pX[n], players.pY[n], volume);
}

// Energy stops at 0, while health has no floor here and can go below it.
void Spend(std::size_t n, double health, double energy) {
  auto& p = players;
  p.pHealth[n] -= health;
  p.pFuel[n] = std::max(0.0, p.pFuel[n] - energy);
}

// A prop lying on a scene item is reached from that item's ground line; otherwise the prop's own
// line counts.
double PropLine(int w) {
  const int table = weaps.weapStacked[Row(w)];
  return SceneItemRow(table) ? items.iGround[Row(table)] : weaps.weapGround[Row(w)];
}

// The crouch that lifting, mending and picking up low share; `low` is picking up (44).
void Crouch(int person, bool low) {
  // The sounds hang on single ticks, so a counter that jumps over tick 1, 6 or 7 drops them.
  // Callers run this first and then overwrite the pose where they need another.
  const std::size_t n = Row(person);
  const int t = players.pAnimTim[n];
  if (t <= 3)
    Pose(n, kCrouchA, 3);
  else if (t <= 7)
    Pose(n, kCrouchB, 2);
  else if (t <= 10)
    Pose(n, kCrouchC, 2);
  else
    Pose(n, kStand, low ? 3 : 4);
  if (t == 1) Swing(n, 0.25);
  if (t == (low ? 6 : 7)) Footstep(person, RndDec(0, 0.25));
}

// Persons standing on an item that is lifted may tumble off.
void TopplePassengers(int person, int item) {
  if (items.iBroken[Row(item)] != 0) return;
  for (int q = 1; q <= players.no_plays && q < kPlayerRows; ++q) {
    if (q == person || players.pPlatform[Row(q)] != kItemPlatform + item) continue;
    // About half of the passengers keep their footing by the draw, and the rest fall only if
    // CollapseViable agrees. The lifter is skipped above.
    if (Rnd(0, 1) != 0 || CollapseViable(q) == 0) continue;
    ImpactChecks(0, q);
    ChangeAnim(q, kIdle);
    players.pHP[Row(q)] = 0;
  }
}

// A computer person who lifts an item away from its home spot carries it back there.
void TakeHome(int person, int item) {
  auto& p = players;
  const std::size_t n = Row(person), i = Row(item);
  if (p.pControl[n] != 0) return;
  const auto& k = itemStock;
  const int slot = items.iStockID[i];
  if (slot < 1 || Row(slot) >= k.stock_iOrigin.size()) return;
  if (ToWhole(k.stock_iOrigin[Row(slot)]) != gam.gamLocation) return;
  const double homeX = k.stock_iOriginX[Row(slot)], homeY = k.stock_iOriginY[Row(slot)];
  // Within 20 across and 10 in depth counts as home: an item 15 and 8 off stays with the person's
  // own plans, one 25 off across is taken back.
  if (std::abs(items.iX[i] - homeX) <= 20 && std::abs(items.iGround[i] - homeY) <= 10) return;
  p.pAgenda[n] = p.pOldAgenda[n] = 0;
  // CarryState walks toward pTX and pTY, so setting them here is what brings the item home.
  p.pTX[n] = homeX;
  p.pTY[n] = homeY - 13;
  platform::Log("Moving item" + std::to_string(item) + " back to X: " +
                std::to_string(ToWhole(homeX)) + " Y: " + std::to_string(ToWhole(homeY)));
}

void Lift(int person, int item) {
  auto& p = players;
  const std::size_t n = Row(person), i = Row(item);
  ProduceSound(sounds.sItem, p.pX[n], p.pY[n], 0.5);
  ChangeAnim(person, kAnimCarry);
  // Must follow ChangeAnim, which sets the counter to 0. CarryState starts walking at 4, so
  // beginning at -3 holds the person still three ticks longer with a broken item.
  if (items.iBroken[i] != 0) p.pAnimTim[n] = -3;
  p.pPickUp[n] = 0;
  // Only a still item starts to wobble, so an item animation already under way is not cut short.
  if (items.iAnim[i] == kItemStill) {
    items.iAnim[i] = kItemWobble;
    items.iAnimTim[i] = 0;
  }
  p.pCarrying[n] = item;
  items.iCarrier[i] = person;
  const int type = ItemTypeRow(item);
  if (itemTypes.iSeat[Row(type)] == 1 || type == kTelevision) items.iDir[i] = p.pDir[n];
  TakeHome(person, item);
  DisturbTV(person, item);
  TopplePassengers(person, item);
}

void LiftState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  const int item = Item(p.pPickUp[n]);
  Crouch(person, false);
  const bool onFloor = p.pPlatform[n] == 0;
  if (item > 0) {
    const std::size_t i = Row(item);
    const int type = ItemTypeRow(item);
    // Broken items and those under 45 high are lifted from the crouch, with one try on tick 6.
    // Higher ones get a reach pose and an earlier try on tick 3, with tick 6 as a second chance.
    const bool low = items.iBroken[i] != 0 || itemTypes.iHeight[Row(type)] < 45;
    if (t <= 3 && !low && onFloor) {
      Pose(n, kReachUp, 4);
      if (std::abs(p.pX[n] - items.iX[i]) > 30)
        Pose(n, kReachFar, 3);
      else if (items.iGround[i] < p.pGround[n])
        Pose(n, kReachBack, 3);
    }
    if (onFloor && p.pCarrying[n] == 0) {
      if (t <= 7) Align(n, items.iGround[i]);
      const bool tryNow = (t == 3 && !low) || t == 6;
      Glide(n);
      // The carrier is checked at the moment of the grab, because someone else may have taken the
      // item since this person started to reach.
      if (tryNow && items.iCarrier[i] == 0) {
        Lift(person, item);
        return;
      }
    } else {
      Glide(n);
    }
  } else {
    Glide(n);
  }
  // Reached when no grab succeeded. Clearing pPickUp drops the target along with the state.
  if (t >= 15) {
    ChangeAnim(person, kIdle);
    p.pPickUp[n] = 0;
  }
}

// Carrying at the chest: a slow walk with the arms round the item.
void CarryState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int item = p.pCarrying[n];
  // The carried item is used as an index below, so a missing one ends the state before that.
  if (!SceneItemRow(item)) {
    ChangeAnim(person, kIdle);
    return;
  }
  const std::size_t i = Row(item);
  const int type = ItemTypeRow(item);
  auto& extra = p.pLimbOffsetA[n];
  Pose(n, kCarryPose, 4);
  // Narrow items and kSteps draw the upper arms in by 20. A broken item leaves the arms as posed,
  // except kTrashcan, which also bends the forearms.
  if (itemTypes.iWidth[Row(type)] < 55 || type == kSteps) {
    if (items.iBroken[i] == 0 || type == kTrashcan) {
      extra[kRightShoulder] -= 20;
      extra[kLeftShoulder] -= 20;
    }
    if (type == kTrashcan) {
      extra[kRightForearm] += 20;
      extra[kLeftForearm] += 20;
    }
  }
  if (p.pAnimTim[n] >= 4) {
    bool moving = false;
    const double feet = p.pY[n] - opt.optOffsetY;
    if (std::abs(p.pTX[n] - p.pX[n]) > 1) {
      // At most 2 across and 1 in depth a tick, stopping once within 1: a target 9 away takes four
      // steps of 2 and the person stands 1 short. Without that margin a fraction would keep the
      // walk going.
      p.pX[n] += std::clamp(p.pTX[n] - p.pX[n], -2.0, 2.0);
      moving = true;
    }
    if (std::abs(p.pTY[n] - feet) > 1) {
      p.pY[n] += std::clamp(p.pTY[n] - feet, -1.0, 1.0);
      moving = true;
    }
    if (moving) {
      int& step = p.pWalkTim[n];
      // Counts 1 to 17 and starts over. The left leg lifts on 4 to 8, the right on 12 to 16, and
      // the footsteps at 8 and 16 fall on the last tick of each lift. CarryOverheadState shares
      // this counter and runs it to 20; a value of 18 to 20 left by it restarts at 1 here.
      step = step >= 17 || step < 1 ? 1 : step + 1;
      if (step >= 4 && step <= 8) {
        extra[kLeftThigh] -= 25;
        extra[kLeftShin] += 45;
      }
      if (step >= 12 && step <= 16) {
        extra[kRightThigh] -= 25;
        extra[kRightShin] += 45;
      }
      if (step > 8) extra[kHead] -= 25;
      if (opt.optSound != 0 && (step == 8 || step == 16)) Footstep(person, RndDec(0, 0.25));
      if (step == 1 && items.iAnim[i] == kItemStill) {
        items.iAnim[i] = kItemWobble;
        items.iAnimTim[i] = 0;
      }
      p.pSpeaking[n] = 1;
      if (User(person)) {
        if (Rnd(0, 1000) == 0) ChangeStat(person, kPower, 1);
        p.pHealth[n] -= Rnd(0, 1);
      }
    }
  }
  // Checked even while standing still. State 120 is in the other range, so CarryStates stops here
  // for its current run; pCarrying stays set and the item goes along.
  if (p.pStat[n][kPower] >= 100) ChangeAnim(person, kAnimLiftOverhead);
}

void StackState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  // pSell serves as the pose frame for the first three ticks, so whoever starts this state must
  // put the frame there beforehand. It is cleared on leaving.
  if (t <= 3)
    Pose(n, p.pSell[n], 3);
  else
    Pose(n, kStand, 3);
  if (t >= 6) {
    ChangeAnim(person, kIdle);
    p.pSell[n] = 0;
  }
}

void MendState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  Crouch(person, false);
  // This handler supplies the crouch and its cost, 2 health a tick for the user's person; it
  // changes nothing on the item.
  if (User(person)) p.pHealth[n] -= 2;
  if (p.pAnimTim[n] >= 15) ChangeAnim(person, kIdle);
}

void ReachLowState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  const bool floor = FromFloor(n);
  const int prop = Prop(p.pPickUp[n]);
  Crouch(person, true);
  // Replaces the standing pose from Crouch, so a person who reached from the floor stays down.
  if (t >= 11 && floor) Pose(n, kKneel, 3);
  if (prop > 0 && p.pHolding[n] == 0) {
    if (t <= 6 && !floor) Align(n, PropLine(prop));
    // A negative weapStacked marks a prop on the wall, which cannot be taken from this state;
    // ReachHighState has no such test.
    if (t == 6 && weaps.weapStacked[Row(prop)] >= 0 &&
        WeaponRange(person, prop, p.pX[n], p.pY[n], 10) != 0)
      SnatchWeapon(person, weaps.weapHolder[Row(prop)], prop);
  }
  if (!floor) Glide(n);
  // With the prop in hand the rest of the crouch is cut: at tick 8 the counter becomes 11, so the
  // state ends at 14 three ticks sooner.
  if (p.pHolding[n] > 0 && t >= 8 && t <= 10) p.pAnimTim[n] = 11;
  if (t >= 14) {
    // The old state is passed by value, so it survives ChangeAnim overwriting pOldAnim with the
    // current one.
    ChangeAnim(person, p.pOldAnim[n]);
    p.pPickUp[n] = 0;
  }
}

// Hands the held prop to the first person ready to take it; true when the hand-over began.
bool HandOver(int person) {
  const int range = promo.matchPromo > 0 ? 125 : 80;
  for (int q = 1; q <= players.no_plays && q < kPlayerRows; ++q) {
    // Takes the first match in row order, not the nearest. The giver still holds the prop, so this
    // same test also rules out giving it to oneself.
    if (players.pHolding[Row(q)] != 0 || GiveViable(person, q, range) == 0) continue;
    ExecuteMove(person, q, kHandOver, 0);
    return true;
  }
  return false;
}

void LetGoState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  const int held = p.pHolding[n];
  const bool wallPhone = held > 0 && Row(held) < weaps.weapStacked.size() &&
                         held <= sceneObjects.no_weaps && weaps.weapStacked[Row(held)] < 0;
  if (t <= 2) {
    Pose(n, kDropPose, 3);
    if (FromFloor(n) || p.pOldAnim[n] == kPerched) p.pLowerFrame[n] = kKneel;
    if (wallPhone) {
      Pose(n, kWallPhoneHangUp, 3);
      FaceTarget(person, GetPhoneX());
    }
  }
  // Tried before the drop on tick 2, while the prop is still held. A prop on the wall is not
  // offered and goes straight to DropWeapon.
  if (t <= 1 && !wallPhone && held > 0 && HandOver(person)) return;
  if (t == 2) DropWeapon(person, 1000);
  if (t >= 3) ChangeAnim(person, p.pOldAnim[n]);
}

// The wind-up of a throw; true once the throw is released (the counter jumps to 100).
void WindUp(int person, int pose, int firstSingleTick) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  Pose(n, pose, 3);
  FaceTarget(person, p.pTX[n]);
  // Sets the goal 20 ahead in the facing direction; the throw states glide toward it once the
  // wind-up is over.
  p.pStagger[n] = p.pX[n] + 20 * p.pDir[n];
  // Grows by 1 a tick up to 10. Prop throws pass 1 as the last tick at charge 1 and overhead
  // throws pass 0, so the overhead charge starts growing a tick earlier.
  p.pCharge[n] = t <= firstSingleTick ? 1 : std::min(10, p.pCharge[n] + 1);
  if (Human(n)) {
    if (t >= 2 && p.pPickUp[n] == 0) {
      // For a human pPickUp works as the hold signal: the throw goes off when it is 0, from tick 2
      // on. The callers treat counts below 100 as wind-up and start the throw at 101.
      p.pAnimTim[n] = 100;
      platform::Log("Charge=" + std::to_string(p.pCharge[n]));
    }
  } else if (t >= 4) {
    // A computer person does not build up charge by waiting; the draw replaces whatever was
    // counted.
    p.pCharge[n] = Rnd(2, 10);
    p.pAnimTim[n] = 100;
  }
}

void ReleaseProp(int person, bool basket) {
  auto& p = players;
  auto& w = weaps;
  const std::size_t n = Row(person);
  const int prop = p.pHolding[n];
  if (prop <= 0 || prop > sceneObjects.no_weaps || Row(prop) >= w.weapType.size()) return;
  const std::size_t e = Row(prop);
  const int charge = p.pCharge[n];
  // Both sides of the hold are cleared together, while weapOldHolder keeps the thrower on record.
  p.pHolding[n] = 0;
  w.weapHolder[e] = 0;
  w.weapWear[e] = 0;
  w.weapOldHolder[e] = person;
  w.weapOldX[e] = p.pX[n];
  const double power = p.pStat[n][kPower];
  if (basket) {
    // A basket shot ignores Power: at charge 10 weapGravity is drawn from -20 to -35 and
    // weapFlight from 5 to 15 in the facing direction.
    w.weapGravity[e] = -Rnd(20, 25 + charge);
    w.weapFlight[e] = Rnd(5, 5 + charge) * p.pDir[n];
  } else {
    w.weapGravity[e] = -Rnd(10, 10 + charge);
    // Power counts only above 100: charge 10 gives 25 at Power 80 or 100 and 50 at Power 200. The
    // kShield type then gets half as much again, 75 in the last case.
    w.weapFlight[e] = (15 + charge) * p.pDir[n] * (power > 100 ? power / 100 : 1);
  }
  const int type = PropType(prop);
  if (weapTypes.weapBall[Row(type)] == 0) w.weapTargetAngle[e] = 0;
  if (type == kShield) {
    w.weapAngle[e] = w.weapTargetAngle[e] = 0;
    w.weapFlight[e] *= 1.5;
  }
  // The thrower's own entry is set to false and the others' to true.
  for (int q = 1; q <= p.no_plays && q < kPlayerRows; ++q) SetWeapSting(q, prop, q != person);
  platform::Log("P" + std::to_string(person) + " throws prop " + std::to_string(prop));
  AlertToItem(person, 0, 100 + prop);
}

void ThrowPropState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  if (t < 100) {
    // Decided afresh on each wind-up tick, so the pose follows BasketViable as things change.
    const bool basket = BasketViable(person) != 0;
    WindUp(person, basket ? kBasketSet : kWindUp, 1);
    if (t <= 3 && FromFloor(n)) p.pLowerFrame[n] = kKneel;
    return;
  }
  // After release the kind of throw is read back from the frame, not from BasketViable, so the
  // last wind-up pose settles it. Another pose written over it in between would turn a basket shot
  // into a plain throw.
  const bool basket = p.pAnimFrame[n] == kBasketSet || p.pAnimFrame[n] == kBasketShot ||
                      p.pAnimFrame[n] == kBasketFollow;
  if (t == 101) Swing(n, 0.5);
  if (t >= 101 && t <= 103) Pose(n, basket ? kBasketShot : kThrowPose, 2);
  // Needs the pose line above to have run first, since kBasketShot in the frame is what selects
  // the basket path.
  if (t == 102) ReleaseProp(person, p.pAnimFrame[n] == kBasketShot);
  if (t >= 104 && t <= 106) Pose(n, basket ? kBasketFollow : kFollowThrough, 2);
  Glide(n);
  if (p.pAnimFrame[n] == kBasketShot) p.pHealth[n] -= 1;
  if (t >= 107) {
    Pose(n, kStand, 2);
    ChangeAnim(person, kIdle);
  }
}

void ReachHighState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  // Skips tick 0, so the counter handled below starts at 1 at the earliest.
  if (p.pAnimTim[n] < 1) p.pAnimTim[n] = 1;
  const int t = p.pAnimTim[n];
  const int prop = Prop(p.pPickUp[n]);
  if (t <= 3) {
    Pose(n, kWindUp, 2);
    if (FromFloor(n)) p.pLowerFrame[n] = kKneel;
  }
  if (t == 4) Swing(n, 0.25);
  if (t >= 4 && t <= 6) {
    Pose(n, kThrowPose, 2);
    if (prop > 0) {
      // The shoulder and body swing further the lower the prop lies. With pScale 100, pY 300 and
      // weapY 240 the prop is 60 up and 40 is added; at 100 up or more nothing is.
      const double extra = std::max(0.0, p.pScale[n] - (p.pY[n] - weaps.weapY[Row(prop)]));
      p.pLimbOffsetA[n][kRightShoulder] += extra;
      p.pLimbOffsetA[n][kBody] += extra;
    }
  }
  if (prop > 0 && p.pHolding[n] == 0) {
    if (t <= 5) Align(n, PropLine(prop));
    if (t == 5 && WeaponRange(person, prop, p.pX[n], p.pY[n], 10) != 0) {
      SnatchWeapon(person, weaps.weapHolder[Row(prop)], prop);
      // Props with this grip go on to SteelChairState, a later state of the same range, so
      // CarryStates runs it in this same tick.
      if (p.pHolding[n] > 0 && WeaponHold(PropType(p.pHolding[n])) == kSteelChairGrip) {
        ChangeAnim(person, kAnimSteelChair);
        return;
      }
    }
  }
  if (t == 5) Footstep(person, RndDec(0, 0.25));
  if (t >= 7 && t <= 9) Pose(n, kFollowThrough, 2);
  Glide(n);
  if (t >= 10) {
    ChangeAnim(person, kIdle);
    Pose(n, kStand, 2);
    p.pPickUp[n] = 0;
    const int held = p.pHolding[n];
    // A held prop with negative weapStacked is one on the wall, and taking it leads into a phone
    // call. The held row is checked against the scene's count and the table size before it is
    // used.
    if (held > 0 && held <= sceneObjects.no_weaps && Row(held) < weaps.weapStacked.size() &&
        weaps.weapStacked[Row(held)] < 0)
      FakePhoneCall(person);
  }
}

void SteelChairState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  if (t <= 3)
    Pose(n, kChairTake, 2);
  else if (t <= 7)
    Pose(n, kChairTurn, 3);
  else
    Pose(n, kChairHeld, 3);
  if (t >= 9) ChangeAnim(person, kIdle);
}

bool Computer(std::size_t n) { return players.pControl[n] == 0 || players.pMental[n] > 0; }

// A flame in hand (or the power to ignite) lights an item; any hand lights a prop.
void Ignite(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int held = p.pHolding[n];
  // Either a burning prop in hand or costume 2 with the kIgnite trigger. The character number is
  // clamped so that it is a valid index into charTrigger.
  const bool flame =
      (held > 0 && PropFire(held) > 0) ||
      (p.pCostume[n] == 2 &&
       ToWhole(roster.charTrigger[Row(std::clamp(CharacterOfPerson(person), 0, no_chars))]) ==
           kIgnite);
  if (flame) {
    const int item = NearestItem(person, p.pX[n], p.pY[n], 30);
    if (SceneItemRow(item)) {
      const std::size_t i = Row(item);
      // pSting must be 1 and is set to 0 by lighting something. The item has to be uncarried,
      // flammable, not yet burning and in front of the person.
      if (items.iFire[i] <= 0 && itemTypes.iFlammable[Row(ItemTypeRow(item))] > 0 &&
          items.iCarrier[i] == 0 && p.pSting[n] == 1 && Facing(person, items.iX[i])) {
        IgniteItem(item);
        p.pSting[n] = 0;
        if (Computer(n) && Rnd(0, 1) == 0) p.pPickUp[n] = item;
      }
    }
  }
  // If an item was lit, pSting is 0 and the props are left alone, so one action lights one thing
  // at the most.
  if (p.pSting[n] != 1) return;
  for (int e = 1; e <= sceneObjects.no_weaps && Row(e) < weaps.weapType.size(); ++e) {
    const std::size_t i = Row(e);
    if (weaps.weapFire[i] > 0 || weapTypes.weapFlammable[Row(PropType(e))] <= 0) continue;
    if (weaps.weapHolder[i] != 0 || WeaponRange(person, e, p.pX[n], p.pY[n], 10) == 0) continue;
    if (!Facing(person, weaps.weapX[i])) continue;
    IgniteWeapon(e);
    p.pSting[n] = 0;
    // A computer person goes on to pick up the lit prop, coded as 100 plus its row; with an item
    // above this follows on half of the draws.
    if (Computer(n)) p.pPickUp[n] = 100 + e;
    weaps.weapOldHolder[i] = person;
    AlertToItem(person, 0, 100 + e);
    return;
  }
}

void SetFireState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  Spend(n, 0, 10);
  if (t <= 4) {
    // Setting pSting has to come before the Ignite call on tick 4, because Ignite lights nothing
    // without it.
    Pose(n, kCrouchB, 3);
    p.pSting[n] = 1;
  }
  if (t == 1) Swing(n, 0.25);
  if (t == 4) {
    ProduceSound(sounds.sExpire, p.pX[n], p.pY[n], 0.5);
    Ignite(person);
  }
  if (t >= 5) Pose(n, kStand, 3);
  if (t >= 8) ChangeAnim(person, kIdle);
}

void LiftOverheadState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  // Three stages of five ticks: below 5, below 10, then the hold until 15. State 121 is a later
  // state of the same range and starts in the same tick.
  Pose(n, t < 5 ? kOverLift : t < 10 ? kOverRaise : kOverHold, 5);
  if (t == 4) {
    PainSound(person, 0.5);
    Footstep(person, 0.5);
  }
  Spend(n, Rnd(0, 1), 1);
  if (t >= 15) ChangeAnim(person, kAnimCarryOverhead);
}

void CarryOverheadState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  Pose(n, kOverHold, 4);
  const double feet = p.pY[n] - opt.optOffsetY;
  bool moving = false;
  if (std::abs(p.pTX[n] - p.pX[n]) > 1) {
    // Three times the speed of the chest carry, 6 across and 3 in depth a tick. The person turns
    // to face the way they move; a move in depth alone leaves pDir as it was.
    const double dx = std::clamp(p.pTX[n] - p.pX[n], -6.0, 6.0);
    p.pX[n] += dx;
    p.pDir[n] = dx < 0 ? -1 : 1;
    moving = true;
  }
  if (std::abs(p.pTY[n] - feet) > 1) {
    p.pY[n] += std::clamp(p.pTY[n] - feet, -3.0, 3.0);
    moving = true;
  }
  if (moving) {
    int& step = p.pWalkTim[n];
    step = step >= 20 || step < 1 ? 1 : step + 1;
    // Twenty counts spread over four walking frames, five each: count 12 shows frame 16. Only the
    // lower body is replaced, so the arms keep the overhead hold.
    p.pLowerFrame[n] = kWalkPose + (step > 15 ? 3 : step > 10 ? 2 : step > 5 ? 1 : 0);
    if (opt.optSound != 0 && (step == 8 || step == 16)) Footstep(person, RndDec(0, 0.25));
    p.pSpeaking[n] = 1;
    if (User(person) && Rnd(0, 1000) == 0) ChangeStat(person, kPower, 1);
    Spend(n, Rnd(0, 1), 1);
  }
  Spend(n, Rnd(0, 1), 1);
  if (p.pStat[n][kPower] < 100) ChangeAnim(person, kAnimCarry);
  // Stays after the Power check so that it wins: a person with nothing in hand ends idle even if
  // Power also fell below 100.
  if (p.pCarrying[n] <= 0) ChangeAnim(person, kIdle);
}

void SetDownOverheadState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  if (t <= 2)
    Pose(n, kOverRaise, 3);
  else if (t <= 4)
    Pose(n, kOverLift, 3);
  else
    Pose(n, kCrouchB, 5);
  if (t == 2) Footstep(person, 0.5);
  const int item = p.pCarrying[n];
  // The item is let go on this one tick, before the change to kRising at 7, and both sides of the
  // link are cleared.
  if (t == 6 && SceneItemRow(item)) {
    const std::size_t i = Row(item);
    items.iCarrier[i] = 0;
    p.pCarrying[n] = 0;
    // A broken item is made whole when set down: it gets a ground line just past the person's, is
    // lowered by half its height and plays the repair animation. An unbroken one is merely
    // released where it is.
    if (items.iBroken[i] != 0) {
      const int type = ItemTypeRow(item);
      items.iAnim[i] = kItemRepair;
      items.iAnimTim[i] = 0;
      items.iBroken[i] = 0;
      items.iGround[i] = p.pGround[n] + itemTypes.iDepth[Row(type)] + 1;
      items.iY[i] += itemTypes.iHeight[Row(type)] / 2;
    }
  }
  if (t >= 7) ChangeAnim(person, kRising);
}

void ThrowOverheadState(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  Spend(n, Rnd(0, 1), 1);
  if (t < 100) {
    WindUp(person, kOverWindUp, 0);
    return;
  }
  if (t == 101) Swing(n, 1);
  if (t >= 101 && t <= 103) Pose(n, kOverThrow, 3);
  const int item = p.pCarrying[n];
  if (t == 102 && SceneItemRow(item)) {
    const std::size_t i = Row(item);
    const int charge = p.pCharge[n];
    items.iCarrier[i] = 0;
    p.pCarrying[n] = 0;
    items.iGround[i] = p.pGround[n] + 1;
    items.iAnim[i] = kItemThrown;
    items.iAnimTim[i] = 0;
    // Charge 3 gives floor(19.5), so the draw runs from -15 to -19, and the flight is 13 in the
    // facing direction. Unlike a thrown prop, the item gains nothing from Power.
    items.iGravity[i] = -Rnd(15, std::floor(15 + 1.5 * charge));
    items.iFlight[i] = (10 + charge) * p.pDir[n];
    items.iRoll[i] = Rnd(5, 20) * (p.pDir[n] < 0 ? -1 : 1);
  }
  if (t >= 104 && t <= 106) Pose(n, kOverFollow, 4);
  if (t >= 107) Pose(n, kStand, 5);
  Glide(n);
  // Three ticks later than the idle change would come if it followed the last kOverFollow tick,
  // which gives the slower return to standing time to show.
  if (t >= 109) ChangeAnim(person, kIdle);
}

// A new handling state needs a case here and a number inside one of the bands of Range; without
// the second CarryStates does not call this for it.
void RunState(int person, int anim) {
  switch (anim) {
    case kAnimLift:
      LiftState(person);
      break;
    case kAnimCarry:
      CarryState(person);
      break;
    case kAnimStack:
      StackState(person);
      break;
    case kAnimMend:
      MendState(person);
      break;
    case kAnimReachLow:
      ReachLowState(person);
      break;
    case kAnimLetGo:
      LetGoState(person);
      break;
    case kAnimThrowProp:
      ThrowPropState(person);
      break;
    case kAnimReachHigh:
      ReachHighState(person);
      break;
    case kAnimSteelChair:
      SteelChairState(person);
      break;
    case kAnimSetFire:
      SetFireState(person);
      break;
    case kAnimLiftOverhead:
      LiftOverheadState(person);
      break;
    case kAnimCarryOverhead:
      CarryOverheadState(person);
      break;
    case kAnimSetDownOverhead:
      SetDownOverheadState(person);
      break;
    case kAnimThrowOverhead:
      ThrowOverheadState(person);
      break;
    default:
      break;
  }
}

// The two ranges of the family; the frame runs each range's block once a tick.
int Range(int anim) {
  if (anim >= kAnimLift && anim <= kAnimSetFire) return 1;
  if (anim >= kAnimLiftOverhead && anim <= kAnimThrowOverhead) return 2;
  return 0;
}

}  // namespace

void CarryStates(int person) {
  if (!ValidPersonRow(person, "CarryStates") || person == 0) return;
  TraceStep("CarryStates", person);
  // A change to a later state of the same range runs it in this tick (40 to 41, 47 to 48, 120 to
  // 121); the frame's next block takes a change from 41 to 120.
  int anim = players.pAnim[Row(person)];
  // A state that stays the same or falls back to a lower number ends the loop, so a handler does
  // not run twice in one tick; state 121 dropping to 41 waits for a later call. The limit of three
  // passes also caps a chain of rising states.
  for (int pass = 0; pass < 3 && Range(anim) != 0; ++pass) {
    RunState(person, anim);
    const int next = players.pAnim[Row(person)];
    if (next <= anim || Range(next) != Range(anim)) break;
    anim = next;
  }
}
