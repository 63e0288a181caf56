/*
 * Carries a person through sitting, riding, dozing and getting off, and through skating, which
 * needs no seat. Rider and seat are linked from both ends, by pSeat and by the item's iRider, and
 * Unbind releases them together. Riding and skating share MoveToward, which steps toward the
 * target pTX, pTY until the person is within pFollowX and pFollowY of it. SeatStates runs the
 * state scripts, while SeatUpkeep handles a seat that is carried off, broken or burning and drops
 * the link once the state no longer needs it.
 */
#include "animation/seats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "combat/impacts.h"
#include "control/control_queries.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/smashes.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"

namespace {

constexpr int kStanding = 0, kSeated = 4, kGettingOff = 5, kRiding = 6, kDozing = 7, kSkating = 8;
constexpr int kFirstGun = 1181, kLastGun = 1189, kHandgunShot = 1181, kMachineGunShot = 1182;
constexpr int kSitA = 677, kSitB = 678, kSitOffice = 679, kSitBack = 680;
constexpr int kMotorcyclePose = 1002, kWheelchairPush = 1003, kBicycleSeat = 1109,
              kBicyclePedalA = 1110, kBicyclePedalB = 1111, kDozePose = 1093;
constexpr int kSkateGlideA = 1112, kSkateGlideB = 1113, kSkatePushA = 1114, kSkatePushB = 1115;
constexpr int kStandPose = 1;
constexpr int kHipsLimb = 1;
constexpr int kSpeed = 4;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

void Pose(int person, int frame, int transition) {
  players.pAnimFrame[Row(person)] = frame;
  players.pTransition[Row(person)] = transition;
}

int SeatType(int person) { return ItemTypeRow(players.pSeat[Row(person)]); }

int SeatKind(int person) { return itemTypes.iSeat[Row(SeatType(person))]; }

bool Cycle(int type) { return type == kMotorcycle || type == kBicycle; }

// Not the opposite of Human: a person with a controller who is under mind control satisfies both
// tests.
bool ComputerDriven(int person) {
  return players.pControl[Row(person)] == 0 || players.pMental[Row(person)] > 0;
}

bool Human(int person) { return players.pControl[Row(person)] > 0; }

// One axis out of range is enough, and standing exactly on the edge counts as arrived. MoveToward
// uses the same limits, so a person who is inside has also stopped moving.
bool OutsideFollowBox(int person) {
  const auto& p = players;
  const std::size_t n = Row(person);
  return std::abs(p.pX[n] - p.pTX[n]) > p.pFollowX[n] ||
         std::abs(p.pY[n] - p.pTY[n]) > p.pFollowY[n];
}

void WobbleSeat(int person) {
  const int v = players.pSeat[Row(person)];
  if (!SceneItemRow(v)) return;
  items.iAnim[Row(v)] = kItemWobble;
  items.iAnimTim[Row(v)] = 0;
}

void Unbind(int person) {
  const int v = players.pSeat[Row(person)];
  // The item's side is cleared only if it still names this person, so a seat since taken by
  // someone else keeps its new rider.
  if (SceneItemRow(v) && items.iRider[Row(v)] == person) items.iRider[Row(v)] = 0;
  players.pSeat[Row(person)] = 0;
}

double HipHeight(int person) {
  platform::Clip* hips = players.pLimb[Row(person)][kHipsLimb];
  return hips != nullptr ? ZoomedY(hips->y) : players.pY[Row(person)] + kHipOffsetY;
}

// The riding profile of a vehicle type.
struct Vehicle {
  double speed;  // factor on both speeds
  double reach;  // percent of the rider's scale
  double pain;   // per unit of Rnd(1, 10)
};

// The last line covers the motorcycle and any type not named above it.
Vehicle Profile(int type) {
  if (type == kWheelchair) return {0.5, 60, 50};
  if (type == kBicycle) return {0.75, 90, 75};
  return {1, 100, 100};
}

void VehicleSound(int person, int type, bool always) {
  const auto& p = players;
  const std::size_t n = Row(person);
  if (type == kWheelchair) {
    if (always || OneIn(16)) ProduceSound(sounds.sWheels, p.pX[n], p.pY[n], RndDec(0, 0.5));
  } else if (type == kBicycle) {
    // The variants drawn are 1 and 2, so the list must hold at least three entries.
    if ((always || OneIn(10)) && sounds.sPedal.size() > 2)
      ProduceSound(SoundVariant(sounds.sPedal, Rnd(1, 2)), p.pX[n], p.pY[n], RndDec(0, 1));
  } else if (always || OneIn(10)) {
    ProduceSound(sounds.sEngine, p.pX[n], p.pY[n], RndDec(0, 1));
  }
}

// Steps 5 to 7 of riding: facing and the move toward the target.
void MoveToward(int person, double xSpeed, double ySpeed, bool depthOverride) {
  auto& p = players;
  const std::size_t n = Row(person);
  // Within one unit of the target the facing is kept, which stops a person from flipping back and
  // forth on arrival.
  if (p.pTX[n] < p.pX[n] - 1) p.pDir[n] = -1;
  if (p.pTX[n] > p.pX[n] + 1) p.pDir[n] = 1;
  if (std::abs(p.pX[n] - p.pTX[n]) > p.pFollowX[n]) p.pX[n] += xSpeed * p.pDir[n];
  if (std::abs(p.pY[n] - p.pTY[n]) > p.pFollowY[n]) {
    const bool forward = p.pTY[n] > p.pY[n];
    // Depth moves at half the given speed. Going forward, toward larger y, the rider is drawn at
    // the seat's ground plus 5, which replaces the plus 1 set by Riding.
    p.pY[n] += (forward ? 1 : -1) * ySpeed / 2;
    const int v = p.pSeat[n];
    if (forward && depthOverride && SceneItemRow(v)) p.pOverrideZ[n] = items.iGround[Row(v)] + 5;
  }
}

void Seated(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  int& frame = p.pAnimFrame[n];
  if (OneIn(300) || frame < kSitA || frame > kSitBack) frame = Rnd(kSitA, kSitBack);
  // Leaning back does not go with a prop in the hand, so that pose falls back to the first sitting
  // one.
  if (frame == kSitBack && p.pHolding[n] > 0 && PropWear(p.pHolding[n]) == 0) frame = kSitA;
  p.pTransition[n] = 3;
  // Other screens need just the pose; binding, recovery and leaving belong to the game itself.
  if (scr.screen != ScreenId::kGame) return;
  const int v = p.pSeat[n];
  BindToSeat(person, v);
  const int type = SeatType(person);
  if (frame == kSitOffice && type != kOfficeChair) frame = Rnd(kSitA, kSitB);
  if (type == kMotorcycle) frame = kMotorcyclePose;
  if (type == kBicycle) frame = kBicycleSeat;
  const int old = p.pOldAnim[n];
  // The sitting-down sounds are skipped for a person who was riding or has just fired, because
  // they were on the seat already.
  if (t == 1 && scr.gotim > 1 && old != kRiding && old != kHandgunShot && old != kMachineGunShot) {
    StepSound(person, RndDec(0, 0.5));
    if (SceneItemRow(v)) {
      ProduceSound(sounds.sItem, p.pX[n], p.pY[n], RndDec(0, 0.5));
      WobbleSeat(person);
    }
  }
  const int kind = SeatKind(person);
  // Seats of kind 2 can be ridden. A target outside the follow box starts the ride, though a
  // person without a controller first waits for pSatisfied to run down.
  if (kind == 2 && t >= 5 && OutsideFollowBox(person) && (p.pSatisfied[n] <= 0 || Human(person))) {
    ChangeAnim(person, kRiding);
    p.pWalkTim[n] = 0;
  }
  // Very low health brings sleep from tick 5, and health below 9000 after 200 ticks. Cycles are
  // excluded. The test for leaving comes later and can still send the person off on the same tick.
  if (!Cycle(type) && ((t >= 5 && p.pHealth[n] < 900) || (t > 200 && p.pHealth[n] < 9000)))
    ChangeAnim(person, kDozing);
  bool leave = Human(person);
  if (!leave)
    leave = Rnd(0, 1000) <= kind || (p.pAgenda[n] == 1 && p.pAnger[n] > 0) || p.pAgenda[n] == 5 ||
            FightsAnyone(person);
  if (t >= 11 && leave) {
    if (kind == 2) {
      // A human on a vehicle must press an action to get off, since moving the target means
      // riding. On other seats a target more than 5 units away is enough, and a computer-driven
      // person who wants to leave but has no such target stays.
      if (ComputerDriven(person) || ActionPressed(person)) {
        ChangeAnim(person, kGettingOff);
        WobbleSeat(person);
      }
    } else {
      const double dx = std::abs(p.pTX[n] - p.pX[n]), dy = std::abs(p.pTY[n] - p.pY[n]);
      platform::Log("X distance=" + std::to_string(dx) + " Y distance=" + std::to_string(dy));
      if (dx > 5 || dy > 5 || (Human(person) && ActionPressed(person))) {
        ChangeAnim(person, kGettingOff);
        WobbleSeat(person);
      }
    }
  }
  p.pHP[n] += 1;
  // Fixed seats restore health and fuel; vehicles give just the HP above.
  if (kind != 2) {
    p.pHealth[n] += 5;
    p.pFuel[n] += 2;
  }
}

void GettingOff(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  Pose(person, kStandPose, 3);
  p.pExcusedItems[n] = 1;
  const int v = p.pSeat[n];
  const bool bound = SceneItemRow(v);
  // Each tick steps two units ahead and three forward in depth, or one if the link to the seat is
  // already gone.
  p.pX[n] += 2 * p.pDir[n];
  p.pY[n] += bound ? 3 : 1;
  if (t == 1) StepSound(person, RndDec(0, 0.5));
  for (int m = 1; m <= sceneObjects.no_items && m <= kMostItems; ++m) {
    const std::size_t i = Row(m);
    const std::size_t type = Row(ItemTypeRow(m));
    // Seats, broken items, stacked items and carried items are passed over; what remains may block
    // the way off. Each item the person overlaps is pushed 2 forward while the seat and person go
    // 2 back, opening a gap between them.
    if (itemTypes.iSeat[type] > 0 || items.iBroken[i] != 0 || items.iStacked[i] != 0 ||
        items.iCarrier[i] != 0)
      continue;
    if (std::abs(p.pX[n] - items.iX[i]) > itemTypes.iWidth[type]) continue;
    if (p.pY[n] < items.iGround[i] - itemTypes.iDepth[type] || p.pY[n] > items.iGround[i]) continue;
    items.iY[i] += 2;
    items.iGround[i] = items.iY[i];
    if (bound) {
      items.iY[Row(v)] -= 2;
      items.iGround[Row(v)] = items.iY[Row(v)];
      p.pY[n] -= 2;
    }
  }
  // The link is kept until now because the steps above still move the seat.
  if (t >= 3) {
    ChangeAnim(person, kStanding);
    Unbind(person);
  }
}

void Riding(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  const int v = p.pSeat[n];
  const int type = SeatType(person);
  const Vehicle vehicle = Profile(type);
  p.pOffsetY[n] += 5;
  if (SceneItemRow(v)) {
    p.pLimbOffsetA[n][kHipsLimb] += items.iAngle[Row(v)];
    p.pOverrideZ[n] = items.iGround[Row(v)] + 1;
  }
  const double scale = p.pScale[n];
  // A rider at scale 80 is raised by 10, and one at 120 on a cycle is lowered by 20, on top of the
  // 5 above.
  if (scale < 100) p.pOffsetY[n] -= (100 - scale) / 2;
  if (scale > 100 && Cycle(type)) p.pOffsetY[n] += scale - 100;
  VehicleSound(person, type, t == 0);
  p.pWalkTim[n] += 1;
  const bool firstHalf = p.pWalkTim[n] <= 5;
  int frame = kMotorcyclePose;
  if (type == kWheelchair) frame = firstHalf ? kWheelchairPush : kSitA;
  if (type == kBicycle) frame = firstHalf ? kBicyclePedalA : kBicyclePedalB;
  Pose(person, frame, 3);
  if (p.pWalkTim[n] >= 10) p.pWalkTim[n] = 0;
  // A fifth of the distance, held between 2 and 20 before the vehicle's factor. At 60 units this
  // gives 12, or 9 on a bicycle; at 4 units 0.8 is raised to 2, so the rider does not creep up to
  // the target. At distance zero it stays zero.
  double xSpeed = std::abs(p.pTX[n] - p.pX[n]) / 5;
  if (xSpeed > 0 && xSpeed < 2) xSpeed = 2;
  xSpeed = std::min(xSpeed, 20.0) * vehicle.speed;
  double ySpeed = std::abs(p.pTY[n] - p.pY[n]) / 10;
  if (ComputerDriven(person)) ySpeed *= 2;
  if (ySpeed > 0 && ySpeed < 1) ySpeed = 1;
  ySpeed = std::min(ySpeed, 10.0) * vehicle.speed;
  MoveToward(person, xSpeed, ySpeed, true);
  if (SceneItemRow(v)) items.iWheelSpin[Row(v)] = xSpeed != 0 ? xSpeed * 1.25 : ySpeed * 2;
  // Arrival seats the rider with the counter at 10, past the five-tick wait, so a new target can
  // start the next ride promptly. pSatisfied of 10 holds back a computer-driven rider who has no
  // controller.
  if (!OutsideFollowBox(person)) {
    ChangeAnim(person, kSeated);
    p.pAnimTim[n] = 10;
    p.pSatisfied[n] = 10;
  }
  // Comes after the arrival test and so overrides it. The seat is released at once, so GettingOff
  // will find no bound seat and will not move it.
  if ((ComputerDriven(person) && Rnd(0, 1000) <= 1) || (Human(person) && ActionPressed(person))) {
    ChangeAnim(person, kGettingOff);
    WobbleSeat(person);
    Unbind(person);
  }
  // Blows are dealt only by a rider still riding after both tests; arriving or getting off on this
  // tick ends them. SkateState scans before its stop instead.
  if (p.pAnim[n] == kRiding) {
    if (p.pWalkTim[n] == 1) ResetStings(person);
    FindImpacts(person, 1, vehicle.reach * scale / 100, HipHeight(person),
                vehicle.pain * Rnd(1, 10), 0);
    FindSmashes(person, 0, 0);
    p.pStagger[n] = p.pX[n] + Rnd(-150, 150);
  }
  p.pRunUp[n] = 3;
  if (type == kBicycle) p.pHealth[n] -= 1;
}

void Dozing(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  Pose(person, kDozePose, 10);
  p.pBlinkTim[n] = 2;
  BindToSeat(person, p.pSeat[n]);
  SleepEffects(person);
  // The health needed to wake lies well above the 900 that brings early sleep, so the person does
  // not nod off again at once. Without a controller that is enough; with one, sleep goes on until
  // a key is pressed or health is exactly 10000.
  if (p.pAnimTim[n] >= 25 && p.pHealth[n] > 1100 &&
      (p.pControl[n] == 0 || ActionPressed(person) || DirPressed(person) || p.pHealth[n] == 10000))
    ChangeAnim(person, kSeated);
}

}  // namespace

void SeatStates(int person) {
  if (!ValidPersonRow(person, "SeatStates")) return;
  const std::size_t n = Row(person);
  // A seated state whose seat went back to its place last scene starts the person standing.
  const int a = players.pAnim[n];
  // Without a seat and with no platform position either, there is nothing to ride or doze on.
  if ((a == kRiding || a == kDozing) && players.pSeat[n] == 0 && players.pPlatformX[n] == 0 &&
      players.pPlatformY[n] == 0) {
    ChangeAnim(person, kStanding);
    return;
  }
  // pAnim is read afresh at each test, so a person who goes from sitting to riding, dozing or
  // getting off runs that script in the same call. The reverse, back to seated, waits for the next
  // call because Seated has already had its turn.
  if (players.pAnim[n] == kSeated) Seated(person);
  if (players.pAnim[n] == kGettingOff) GettingOff(person);
  if (players.pAnim[n] == kRiding) Riding(person);
  if (players.pAnim[n] == kDozing) Dozing(person);
}

void SeatUpkeep(int person) {
  if (!ValidPersonRow(person, "SeatUpkeep")) return;
  auto& p = players;
  const std::size_t n = Row(person);
  const int a = p.pAnim[n];
  const int v = p.pSeat[n];
  if ((a == kSeated || a == kRiding || a == kDozing) && SceneItemRow(v) &&
      scr.screen == ScreenId::kGame) {
    const std::size_t i = Row(v);
    // The seat is gone, so the link is cut at once. A burning seat stays bound instead, and
    // GettingOff releases it after its steps.
    if (items.iCarrier[i] > 0 || items.iBroken[i] > 0) {
      ChangeAnim(person, kGettingOff);
      p.pHP[n] = 0;
      Unbind(person);
    } else if (items.iFire[i] > 0) {
      ProduceSound(sounds.sIgnite, p.pX[n], p.pY[n], 0.5);
      PainSound(person, 1);
      p.pHealth[n] -= 250;
      ChangeAnim(person, kGettingOff);
      WobbleSeat(person);
    }
    if (person == players.matchPlayer && Rnd(0, 1000) == 0) ChangeStat(person, kSpeed, -1);
    // pSeat is read again because the branch above may have cleared it.
    if (SceneItemRow(p.pSeat[n]) && Cycle(ItemTypeRow(p.pSeat[n])))
      for (int limb : {6, 7, 11, 12, 13}) p.pLimbZ[n][Row(limb)] -= 5000;
  }
  // The state is read again, since it may have changed above. Any state outside the ranges below,
  // such as a fall, frees the seat for others.
  const int now = p.pAnim[n];
  // A reload after a seated shot (142) keeps its seat, so the shooter sits down again after it.
  const bool keeps =
      (now >= kSeated && now <= kDozing) || (now >= kFirstGun && now <= kLastGun) || now == 142;
  if (p.pSeat[n] != 0 && !keeps) Unbind(person);
}

void SkateState(int person) {
  if (!ValidPersonRow(person, "SkateState")) return;
  auto& p = players;
  const std::size_t n = Row(person);
  if (p.pAnim[n] != kSkating) return;
  const int t = p.pAnimTim[n];
  // The stat acts as a percentage. At 80 and a far target the capped 10 becomes 10 × 0.8 × 2.5 =
  // 20 per tick.
  const double speed = p.pStat[n][kSpeed] / 100;
  double xSpeed = std::abs(p.pTX[n] - p.pX[n]) / 10;
  if (xSpeed > 0 && xSpeed < 2) xSpeed = 2;
  xSpeed = std::min(xSpeed, 10.0) * speed * 2.5;
  double ySpeed = std::abs(p.pTY[n] - p.pY[n]) / 10;
  if (ComputerDriven(person)) ySpeed *= 2;
  if (ySpeed > 0 && ySpeed < 2) ySpeed = 2;
  ySpeed = std::min(ySpeed, 10.0) * speed * 2.5;
  if (t <= 3)
    Pose(person, kSkatePushA, 3);
  else if (t <= 7)
    Pose(person, kSkatePushB, 4);
  else if (t <= 14)
    Pose(person, kSkateGlideA, 7);
  else
    Pose(person, kSkateGlideB, 7);
  // Either back before tick 0 for a fresh push with its sound, or to 7 to go on gliding.
  if (t == 21) p.pAnimTim[n] = Rnd(0, 5) == 0 ? -1 : 7;
  if (t == 0) ProduceSound(sounds.sWheels, p.pX[n], p.pY[n], RndDec(0, 0.5));
  if (t >= 8 && Rnd(0, 6) == 0 && sounds.sPedal.size() > 2)
    ProduceSound(SoundVariant(sounds.sPedal, Rnd(1, 2)), p.pX[n], p.pY[n], RndDec(0, 0.5));
  MoveToward(person, xSpeed, ySpeed, false);
  // The hit scan runs before a stop at the target, so an arriving skater's blow still lands.
  if (t == 0) ResetStings(person);
  FindImpacts(person, 1, 40, HipHeight(person), 50 * Rnd(1, 6), 0);
  FindSmashes(person, 0, 0);
  p.pStagger[n] = p.pX[n] + Rnd(-150, 150);
  if (!OutsideFollowBox(person) || p.pDizzy[n] > 0 || p.pBlind[n] > 0) {
    ChangeAnim(person, kStanding);
    p.pSatisfied[n] = 10;
  }
  // Builds up by twos and stops once it reaches 3 or more: 0, 2, 4, or from 1 to 3.
  if (p.pRunUp[n] < 3) p.pRunUp[n] += 2;
}
