// The overlays the frame lays over the state's pose: gestures and held-prop poses, pain poses,
// the phone and microphone hold, and the look toward the speaker.
#include <string>

#include "animation/animation_frame.h"
#include "animation/gesture_tables.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/random.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/prop_use.h"
#include "platform/log.h"

namespace {

constexpr int kGuitar = 6, kMicrophone = 4;
constexpr int kBigGunGrip = 7, kRifleGrip = 8;
constexpr int kHeadInjury = 1, kRibInjury = 2, kArmInjury = 3;

bool In(int a, int low, int high) { return a >= low && a <= high; }

int HeldType(size_t n) { return players.pHolding[n] > 0 ? PropType(players.pHolding[n]) : 0; }

// Both ends are included. In this code limbs 8 to 10 take the right arm's pose and 11 to 13 the
// left arm's.
void SetLimbs(size_t n, int first, int last, int pose) {
  for (int l = first; l <= last; ++l) players.pLimbFrame[n][static_cast<size_t>(l)] = pose;
}

// The pose of a taunt-table row this tick; 0 (and the gesture ended) for a row the table lacks.
int TauntPose(int person, int row, bool walking) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (row < 1 || row > no_taunts) {
    // The last bad row is remembered so that the same fault is not logged again tick after tick.
    if (animNotes.badTauntRow != row) {
      animNotes.badTauntRow = row;
      platform::LogError("Gesture of person " + std::to_string(person) + " names taunt row " +
                         std::to_string(row) + ", which does not exist; gesture ended");
    }
    p.pTaunt[n] = 0;
    return 0;
  }
  const TauntRow& r = tauntTable[static_cast<size_t>(row)];
  // While walking the alternation follows the walk's own blend.
  if (!walking) p.pTransition[n] = r.tauntSpeed;
  // With a transition of 3, half is 5: cycle counts 1 to 5 show pose A and 6 to 10 pose B. At 10 a
  // looping row sets the count to 0, after the pose was picked, so B keeps its full five ticks. A
  // row that does not loop stays on B.
  const int half = p.pTransition[n] + 2;
  const int pose = p.pTauntCycle[n] <= half ? r.tauntAnimA : r.tauntAnimB;
  if (p.pTauntCycle[n] >= 2 * half && r.tauntLoop != 0) p.pTauntCycle[n] = 0;
  return pose;
}

// A walking or injured person shows an arm gesture on that arm only.
void ShrinkToArm(size_t n, int pose) {
  // Clearing pUpperFrame hands the rest of the upper body back to the state's own pose; the arm
  // keeps the gesture through its limb frames. A pose in none of the lists is left as PlayGesture
  // set it.
  auto& p = players;
  if (InList(kRightArmGestures, pose)) {
    SetLimbs(n, 8, 10, pose);
    p.pUpperFrame[n] = 0;
  } else if (InList(kLeftArmGestures, pose)) {
    SetLimbs(n, 11, 13, pose);
    p.pUpperFrame[n] = 0;
  } else if (pose == kDrinkingGesture) {
    SetLimbs(n, 2, 3, pose);
    SetLimbs(n, 8, 10, pose);
    p.pUpperFrame[n] = 0;
  } else if (InList(kBodyOnlyGestures, pose)) {
    p.pUpperFrame[n] = 0;
  }
}

void PlayGesture(int person, int allowance) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const bool walking = p.pAnim[n] == 10;
  // A positive pTauntFrame is itself the pose, while a negative one names a table row: -7 plays
  // row 7. If no pose results, the function stops before the prop effects and the speaking flag,
  // though both gesture counters have already advanced.
  int pose = p.pTauntFrame[n];
  if (!walking) p.pTransition[n] = 3;
  p.pTauntTim[n] += 1;
  p.pTauntCycle[n] += 1;
  if (p.pTauntFrame[n] < 0) pose = TauntPose(person, -p.pTauntFrame[n], walking);
  if (pose <= 0) return;
  if (allowance == 2)
    p.pUpperFrame[n] = pose;
  else
    p.pAnimFrame[n] = pose;
  PropEffects(person, pose, p.pHolding[n]);
  if (walking || p.pInjured[n] > 0) ShrinkToArm(n, pose);
  // Must follow ShrinkToArm, which may have cleared pUpperFrame: the shift of limb 2 is meant for
  // a gesture that still covers the whole upper body.
  if (p.pUpperFrame[n] > 0) {
    if (walking) p.pLimbOffsetA[n][2] -= 5;
    if (p.pAnim[n] == 4) p.pLimbOffsetA[n][2] += 5;
  }
  p.pSpeaking[n] = 1;
}

void HeldPropPoses(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const int held = p.pHolding[n];
  if (held <= 0) return;
  const int type = PropType(held);
  const int grip = WeaponHold(type);
  const int frame = p.pAnimFrame[n];
  int pose = 0;
  if (type == kGuitar && PropWear(held) > 0) pose = 493;
  // Frames 1035 to 1038 are left alone, as are 1229 to 1231 for the rifle grip below, so a state
  // already showing one of them keeps it. The later tests overwrite an earlier choice of pose.
  if (grip == kBigGunGrip && !In(frame, 1035, 1038)) {
    pose = 1039;
    if (p.pAnim[n] == 10) p.pLimbOffsetA[n][2] -= 5;
  }
  if (grip == kRifleGrip && !In(frame, 1229, 1231)) pose = 1229;
  if (pose == 0) return;
  // Frame 141 is replaced for the whole body. Over other frames the grip covers the upper body and
  // the state keeps its legs.
  if (frame == 141)
    p.pAnimFrame[n] = pose;
  else
    p.pUpperFrame[n] = pose;
}

}  // namespace

void GestureOverlay(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (p.pTaunt[n] > 0) p.pTaunt[n] -= 1;
  // Taken before a disallowed gesture is cancelled below. A gesture cut off by its state therefore
  // gets neither branch on that tick; its counters are reset and the held-prop pose returns on the
  // next call.
  const bool idle = p.pTaunt[n] <= 0;
  const int allowance = TauntViable(person);
  if (p.pTaunt[n] > 0 && allowance == 0) p.pTaunt[n] = 0;
  if (p.pTaunt[n] > 0 && allowance > 0) PlayGesture(person, allowance);
  if (idle) {
    p.pTauntTim[n] = 0;
    p.pTauntCycle[n] = 0;
    if (allowance > 0) HeldPropPoses(person);
  }
}

void PainOverlay(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // Counted down every tick; far below 0 it stops, so it never wraps.
  if (p.pSellTim[n] > -1000000) p.pSellTim[n] -= 1;
  const int injury = p.pInjured[n];
  // Head, rib and arm injuries hold the timer at 1, so their pose does not run out while the
  // injury lasts.
  if (In(injury, kHeadInjury, kArmInjury)) p.pSellTim[n] = 1;
  if (p.pSellTim[n] <= 0) return;
  // States 96 and 97 show pain even where TauntViable allows no gesture.
  if (TauntViable(person) <= 0 && p.pAnim[n] != 96 && p.pAnim[n] != 97) return;
  const bool crutch = HeldType(n) == kPropCrutch;
  // While a gesture runs, the injury does not choose new poses, but those already stored are still
  // laid on below.
  if (p.pTaunt[n] <= 0) {
    if (injury == kHeadInjury) {
      p.pSell[n] = 0;
      p.pLeftSell[n] = 154;
      p.pRightSell[n] = 0;
    } else if (injury == kRibInjury) {
      p.pSell[n] = 97;
      p.pLeftSell[n] = p.pRightSell[n] = 0;
    } else if (injury == kArmInjury) {
      p.pLeftSell[n] = p.pRightSell[n] = 0;
      if (crutch)
        p.pSell[n] = 93;
      else if (p.pSell[n] != 93 && p.pSell[n] != 94)
        p.pSell[n] = Rnd(93, 94);
    }
  }
  // The right arm stays on the crutch.
  if (crutch) {
    // A pose for the whole upper body moves to the left arm unless that arm has one. An arm injury
    // with a crutch sets pSell to 93 above, which here becomes pLeftSell 93 and shows on limbs 11
    // to 13 alone.
    if (p.pSell[n] > 0 && p.pLeftSell[n] == 0) p.pLeftSell[n] = p.pSell[n];
    p.pSell[n] = 0;
    p.pRightSell[n] = 0;
  }
  if (p.pSell[n] > 0) {
    p.pUpperFrame[n] = p.pSell[n];
    p.pImitateZ[n] = p.pSell[n];
  }
  if (p.pRightSell[n] > 0) SetLimbs(n, 8, 10, p.pRightSell[n]);
  if (p.pLeftSell[n] > 0) {
    SetLimbs(n, 11, 13, p.pLeftSell[n]);
    if (!crutch) p.pImitateZ[n] = p.pLeftSell[n];
  }
  // pImitateZ is written by several poses in turn and the last one counts, so a right-arm pose of
  // 96 overrides the left arm's entry.
  if (p.pRightSell[n] == 96) p.pImitateZ[n] = 96;
}

void PhoneHold(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  bool on = false;
  // During a promo the hold is for a lone first actor; otherwise it goes with a running gesture,
  // except frames 1074 to 1076.
  if (promo.matchPromo > 0)
    on = promo.promoActor[1] == person && promo.promoActor[2] == 0;
  else
    on = p.pTaunt[n] > 0 && !In(p.pTauntFrame[n], 1074, 1076);
  if (!on || p.pHolding[n] <= 0) return;
  if (TauntViable(person) <= 0 && p.pAnim[n] != 96 && p.pAnim[n] != 97) return;
  const int type = HeldType(n);
  if (type == kMicrophone) SetLimbs(n, 8, 10, 4);
  if (type == kPropMobilePhone || type == kPropPayPhone) SetLimbs(n, 8, 10, 1001);
}

void LookTowardSpeaker(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (promo.matchPromo <= 0 || !(promo.promoTim > 0 || promo.promoPage > 1)) return;
  if (p.pTauntFrame[n] == -kTauntNoticeBoard || p.pFreezeFrame[n] > 0) return;
  const int a = p.pAnim[n];
  if (a != 0 && a != 4 && a != 109) return;
  const int bubble = promo.promoFoc;
  const int first = promo.promoActor[1];
  const int second = promo.promoActor[2];
  int look = 0;
  // The one with the bubble looks at the other actor, or at their own pFoc if that is set and
  // there is a second actor. Others look at the bubble when its owner is focused on them, or in
  // any promo numbered 1000 or more. Later tests override earlier ones.
  if (person == bubble) {
    if (person == first && second > 0) look = second;
    if (person == second && first > 0) look = first;
    if (p.pFoc[n] > 0 && second > 0) look = p.pFoc[n];
  }
  if (bubble > 0 && bubble < kPlayerRows && p.pFoc[PlayerRow(bubble)] == person) look = bubble;
  if (promo.matchPromo >= 1000 && person != bubble) look = bubble;
  // This range check must come before look is used as a row below, since promo numbers and pFoc
  // are taken as they come.
  if (look <= 0 || look > players.no_plays || look >= kPlayerRows || look == person) return;
  if (Facing(person, p.pX[PlayerRow(look)])) return;
  p.pLimbFrame[n][3] = 1062;
  p.pImitateZ[n] = p.pAnimFrame[n];
}
