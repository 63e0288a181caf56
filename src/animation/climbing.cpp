/*
 * Moves a person onto an item, up a stack of items and down again, one step per tick, with
 * pAnimTim as the clock. Going up, the position eases toward the pPlatformX, pPlatformY and
 * pPlatformZ set beforehand, and at tick 10 the arrival either mounts the next item of the stack
 * or picks the state the climber ends in. Going down runs from the platform to the ground line
 * pGround and passes through a short steadying state before standing. Smaller pY is higher up.
 */
#include "animation/climbing.h"

#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/platforms.h"

namespace {

constexpr int kStanding = 0, kClimbing = 30, kPerched = 31, kClimbingDown = 32, kSteadying = 33,
              kLyingDown = 103, kClinch = 201, kHeld = -1;
constexpr int kClimbA = 128, kClimbB = 129, kKneel = 10, kStandPose = 1, kSteadyPose = 121;
constexpr int kBodyLimb = 2;
constexpr int kFollowing = 1, kFetching = 4;
constexpr int kSpeed = 4;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

void Pose(int person, int frame, int transition) {
  players.pAnimFrame[Row(person)] = frame;
  players.pTransition[Row(person)] = transition;
}

void StepSound(int person) {
  if (sounds.sStep.size() <= 4) return;
  const auto& p = players;
  ProduceSound(SoundVariant(sounds.sStep, Rnd(3, 4)), p.pX[Row(person)], p.pY[Row(person)],
               RndDec(0, 0.5));
}

// The item the person stands on or climbs to, 0 the floor or none in the scene.
int PlatformItem(int person) {
  // An item's platform code is its number plus kItemPlatform. A code that gives no item in the
  // scene yields 0, so callers test v > 0 before they treat it as an item.
  const int v = players.pPlatform[Row(person)] - kItemPlatform;
  return SceneItemRow(v) ? v : 0;
}

void Arrive(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int v = PlatformItem(person);
  ChangeAnim(person, kPerched);
  RiskSlip(person);
  // Onward up a stack: the last unbroken item on this one wins.
  int next = 0;
  // The test v > 0 matters: an item that lies on no other has iStacked 0 and would otherwise match
  // a climber who is on no item.
  for (int m = 1; m <= sceneObjects.no_items && m <= kMostItems; ++m)
    if (v > 0 && items.iStacked[Row(m)] == v && items.iBroken[Row(m)] == 0) next = m;
  if (next > 0) {
    const std::size_t i = Row(next);
    MountPlatform(person, kItemPlatform + next, ToWhole(items.iX[i]),
                  ToWhole(items.iY[i] - itemTypes.iHeight[Row(items.iType[i])]),
                  ToWhole(items.iZ[i] + 2));
    p.pGround[n] = items.iGround[i];
    return;
  }
  // From here the last state set wins. Someone arriving on an item to lie on is first stood up,
  // then laid down, but ends in kClinch when still holding a person and in kHeld when being held.
  ChangeAnim(person, kStanding);
  p.pAnimTim[n] = -5;
  const int type = ItemTypeRow(v);
  // A controlled person lies down whatever the agenda says; a computer one does so only when it is
  // neither following nor fetching.
  if (v > 0 && itemTypes.iSeat[Row(type)] == -1 && p.pHP[n] > 0 &&
      (p.pControl[n] > 0 || (p.pAgenda[n] != kFollowing && p.pAgenda[n] != kFetching))) {
    ChangeAnim(person, kLyingDown);
    p.pAnimTim[n] = 4;
    if (type == kBed) p.pDir[n] = -items.iDir[Row(v)];
  }
  if (p.pGrappling[n] > 0) ChangeAnim(person, kClinch);
  if (p.pGrappler[n] > 0) ChangeAnim(person, kHeld);
  if (v > 0 && p.pHP[n] > 0 && p.pAnim[n] == kStanding) FindSeat(person, v);
  if (v > 0) DisturbTV(person, v);
  if (p.pAnim[n] != kLyingDown && p.pHP[n] > 0 && Rnd(0, 50) == 0) ChangeStat(person, kSpeed, 1);
  const int focus = p.pFoc[n];
  if (p.pControl[n] > 0 && p.pMental[n] <= 0 && focus >= 1 && focus <= p.no_plays)
    p.pTX[n] = p.pX[Row(focus)];
  // A computer climber keeps its own height as its target depth, which keeps it on the item.
  if (p.pControl[n] == 0 || p.pMental[n] > 0) p.pTY[n] = p.pY[n];
}

void ClimbUp(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  const int v = PlatformItem(person);
  p.pExcusedWorld[n] = p.pExcusedItems[n] = 1;
  if (t == 1) ProduceSound(sounds.sSwing, p.pX[n], p.pY[n], 0.25);
  Pose(person, t >= 7 ? kKneel : t >= 4 ? kClimbB : kClimbA, 3);
  if (t <= 6) p.pLimbOffsetA[n][kBodyLimb] += 35 + (p.pScale[n] - 100);
  if (t == 7 && v > 0) {
    items.iAnim[Row(v)] = kItemWobble;
    items.iAnimTim[Row(v)] = 0;
    ProduceSound(sounds.sItem, p.pX[n], p.pY[n], RndDec(0, 1));
    ProduceSound(sounds.sThud, p.pX[n], p.pY[n], 0.25);
  }
  if (t == 3 || t == 6 || t == 9) StepSound(person);
  if (t >= 10) {
    Arrive(person);
    return;
  }
  if (t <= 1 && p.pGrappling[n] == 0 && p.pGrappler[n] == 0) FaceTarget(person, p.pPlatformX[n]);
  // A tenth of what is left, so a gap of 100 shrinks to 90, then 81. The height below moves in
  // equal steps instead: from pGround 400 to pPlatformY 350 it rises 5 a tick.
  p.pX[n] += (p.pPlatformX[n] - p.pX[n]) / 10;
  // Climbing on up a stack starts from the lower top with steps sized from the floor: the rise
  // stops at the top rather than overshooting it.
  if (p.pY[n] > p.pPlatformY[n]) {
    p.pY[n] += (p.pPlatformY[n] - p.pGround[n]) / 10;
    if (p.pY[n] < p.pPlatformY[n]) p.pY[n] = p.pPlatformY[n];
  }
  const bool stacked = v > 0 && items.iStacked[Row(v)] != 0;
  // The depth switches from the ground line to the platform at tick 5 for an item and at tick 7
  // for another platform, but at once for a stacked item.
  double z = p.pGround[n];
  if (t >= 7 || (v > 0 && t >= 5) || stacked) z = p.pPlatformZ[n];
  p.pOverrideZ[n] = z;
}

void ClimbDown(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  // Facing the landing point and then reversing makes the person climb down backward. Within 5 of
  // that point the facing is left alone.
  if (t == 0 && std::abs(p.pPlatformX[n] - p.pX[n]) > 5) {
    FaceTarget(person, p.pPlatformX[n]);
    p.pDir[n] = -p.pDir[n];
  }
  if (t == 1) ProduceSound(sounds.sSwing, p.pX[n], p.pY[n], 0.25);
  Pose(person, t >= 7 ? kStandPose : t >= 4 ? kClimbA : kClimbB, 3);
  if (t <= 3) p.pLimbOffsetA[n][kBodyLimb] += 50;
  if (t <= 6) p.pLimbOffsetA[n][kBodyLimb] += p.pScale[n] - 100;
  if (t == 3 || t == 6 || t == 9) StepSound(person);
  if (t == 8) ProduceSound(sounds.sThud, p.pX[n], p.pY[n], 0.5);
  if (t == 9) {
    p.pBounceTarget[n] = 5;
    p.pBounceState[n] = 1;
  }
  const double gap = p.pPlatformX[n] - p.pX[n];
  if (gap != 0) {
    // A fifth of the gap, but at least 2 and never past the end: a gap of 30 gives 6, a gap of 6
    // gives 2 rather than 1.2, and a gap of 1 gives exactly 1.
    double step = gap / 5;
    if (std::abs(step) < 2) step = gap > 0 ? 2 : -2;
    if (std::abs(step) > std::abs(gap)) step = gap;
    p.pX[n] += step;
  }
  if (p.pY[n] < p.pGround[n]) {
    p.pY[n] += (p.pGround[n] - p.pPlatformY[n]) / 10;
    if (p.pY[n] > p.pGround[n]) p.pY[n] = p.pGround[n];
  }
  p.pOverrideZ[n] = p.pPlatformZ[n];
  const int left = p.pOldPlatform[n] - kItemPlatform;
  // For the first ticks the depth comes from the item being left, not from the place below.
  if (t <= 3 && SceneItemRow(left)) p.pOverrideZ[n] = items.iGround[Row(left)] + 1;
  p.pExcusedItems[n] = 1;
  if (t >= 10) {
    p.pX[n] = p.pPlatformX[n];
    p.pY[n] = p.pOldY[n] = p.pGround[n];
    ChangeAnim(person, kSteadying);
    RiskSlip(person);
  }
}

// The timer is set after the state change, so that standing begins at -3.
void Steady(int person) {
  Pose(person, kSteadyPose, 3);
  if (players.pAnimTim[Row(person)] >= 2) {
    ChangeAnim(person, kStanding);
    players.pAnimTim[Row(person)] = -3;
  }
}

}  // namespace

// The state is read afresh for each test, in ascending order, so a climb down that ends in
// kSteadying gets its first steadying step in the same call. With else-if it would wait for the
// next one.
void ClimbStates(int person) {
  if (!ValidPersonRow(person, "ClimbStates")) return;
  const std::size_t n = Row(person);
  if (players.pAnim[n] == kClimbing) ClimbUp(person);
  if (players.pAnim[n] == kClimbingDown) ClimbDown(person);
  if (players.pAnim[n] == kSteadying) Steady(person);
  // The cage's perches (31, 35 to 37) never come into play: anyone found there stands.
  const int a = players.pAnim[n];
  if (a == kPerched || (a >= 35 && a <= 37)) ChangeAnim(person, kStanding);
}
