// The ground grapple: the grab of a lying person, the approach, the holds at the head and the
// legs (dragging the victim about), the release states, the drag-ups into the clinch, and the
// ground throw and strikes (slingshot, groin stomp and kick, head snap, Brontax smash).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "combat/down_time.h"
#include "combat/grapple/ground_moves.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/smashes.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"

namespace {

// Plays one tick of a person's ground grapple, from the grab through the holds, drag-ups and
// strikes to the release. GroundScripts is the entry: it tests the mover's pAnim against each
// script in turn, so a script that changes the state can hand over to a later one within the same
// call. The scripts work on the shared players rows; pAnimTim is their clock, and some jump it to
// 100 or 200 to mark a phase. Helpers such as BreakMove or RiskCounter may end a move midway, so
// pAnim or the link is tested again before a move is finished.
constexpr int kStance = 0, kGettingUp = 97, kSitting = 96, kLyingBack = 90;
constexpr int kJoltedBack = 68, kSlungFall = 72, kEmbrace = 203;

bool In(int v, int low, int high) { return v >= low && v <= high; }
size_t R(int person) { return PlayerRow(person); }
size_t L(int limb) { return static_cast<size_t>(limb); }
bool Preview() { return scr.screen == ScreenId::kEditor; }
bool Human(int person) { return UserDriven(person); }
void Pose(int person, int pose, int transition) { SetPose(person, pose, transition); }
// Overwrites the depth bias instead of adding to it, so the last call in a tick for the same limb
// wins.
void Z(int person, std::initializer_list<int> limbs, double bias) {
  for (const int limb : limbs) players.pLimbZ[R(person)][L(limb)] = bias;
}
// Adds to the offset, so several turns of one limb in a tick sum up: in a moving head hold the
// victim's body takes both the walking lean of 10 degrees and the size correction.
void Turn(int person, int limb, double degrees) {
  players.pLimbOffsetA[R(person)][L(limb)] += degrees;
}
void Frame(int person, int limb, int pose) { players.pLimbFrame[R(person)][L(limb)] = pose; }
void InFront(int victim, int mover, int by) {
  players.pOverrideZ[R(victim)] = players.pZ[R(mover)] + by;
}
void Ease(double& value, double target, double speed) {
  value = SmoothTransition(value, target, speed);
}
void Step(int person, double volume) { StepSound(person, volume); }
// The victim lies where the mover left it; the link ends.
void LeaveLying(int mover, int victim, int state, int tick, int sell) {
  auto& p = players;
  if (victim > 0 && VictimOf(mover) == victim) {
    const size_t v = R(victim);
    ChangeAnim(victim, state);
    // Written after ChangeAnim so that this start tick is the one that stands. A sell of 0 leaves
    // pSell as it was, and pStagger at the victim's own x gives it no distance to slide.
    p.pAnimTim[v] = tick;
    if (sell > 0) p.pSell[v] = sell;
    p.pStagger[v] = p.pX[v];
    p.pStretched[v] = 0;
  }
  // Runs even with no victim or with a link that already names someone else; only the changes to
  // the victim above depend on the link.
  ClearLink(mover, victim);
}

// --- 400 the ground grab.

void GrabBlock(int mover) {
  auto& p = players;
  const size_t m = R(mover);
  int& t = p.pAnimTim[m];
  // Below 100 the arm is drawn back. t is a reference to the timer itself, so setting it to 100
  // starts the swing, whose steps begin at 101.
  if (t < 100) {
    Pose(mover, 7, 3);
    FaceTarget(mover, p.pTX[m]);
    // Fixes the end of the lunge again on each wind-up tick, because FaceTarget may have turned
    // the mover. The swing then covers a tenth of the remaining gap per tick: from x 200 facing
    // right the goal is 210, and x goes to 201, then 201.9.
    p.pStagger[m] = p.pX[m] + 10 * p.pDir[m];
    p.pSting[m] = 1;
    // A user holds the wind-up for as long as pGrapple stays set, though at least until tick 1;
    // everyone else swings at tick 2.
    if (Human(mover) ? t >= 1 && p.pGrapple[m] == 0 : t >= 2) t = 100;
  } else {
    if (t == 101) SoundAt(mover, sounds.sSwing, 0.25);
    if (In(t, 101, 103)) Pose(mover, 8, 2);
    if (t == 103) Step(mover, RandomUnit() / 4);
    if (In(t, 104, 106)) Pose(mover, 9, 2);
    if (In(t, 107, 110)) Pose(mover, 1, 4);
    p.pX[m] += (p.pStagger[m] - p.pX[m]) / 10;
    if (!Human(mover) && p.pGrappling[m] == 0) FaceTarget(mover, p.pTX[m]);
    // Scans for a lying person on three ticks only, 30 ahead of the mover, and stops as soon as
    // pGrappling is set, so that one swing does not go on to grab again.
    if (In(t, 101, 103) && p.pGrappling[m] == 0)
      FindGroundImpacts(mover, p.pX[m] + 30 * p.pDir[m], 20, 0, 0);
    // The scan above may already have moved the mover on to another state, so only a swing still
    // in the grab falls back to the stance.
    if (p.pAnim[m] == kGroundGrab && t >= 111) ChangeAnim(mover, kStance);
  }
  if (p.pAnimFrame[m] != 9) Z(mover, {kLeftShoulder, kLeftForearm, kLeftHand}, -5000);
  Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 5000);
  Z(mover, {kLeftThigh, kLeftShin}, -5000);
}

// --- 401 the approach: the two draw together until the mover stands beside a lying victim.

void ApproachBlock(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  Pose(mover, 8, 3);
  if (p.pAnimFrame[m] != 9) Z(mover, {kLeftShoulder, kLeftForearm, kLeftHand}, -5000);
  Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 5000);
  Z(mover, {kLeftThigh, kLeftShin}, -5000);
  if (victim == 0) {
    ChangeAnim(mover, kStance);
    return;
  }
  const size_t v = R(victim);
  const int side = p.pX[m] < p.pX[v] ? -1 : 1;  // the mover's side of the victim
  const double stand = p.pX[v] + 50 * side;
  FaceTarget(mover, p.pX[v]);
  // The mover closes a fifth of its gap first, then the victim a fifth of what is left. With the
  // mover at 200 and the victim at 300, the stand is 250, the mover goes to 210, the victim is
  // wanted at 260 and goes to 292.
  p.pX[m] += (stand - p.pX[m]) / 5;
  p.pX[v] += (p.pX[m] - 50 * side - p.pX[v]) / 5;
  if (p.pPlatform[v] <= 4) {
    p.pY[m] += (p.pY[v] - p.pY[m]) / 5;
    p.pY[v] += (p.pY[m] - p.pY[v]) / 5;
  }
  const int t = p.pAnimTim[m];
  // Worked out again because the victim has just moved; in the example of 200 and 300 the stand is
  // now 242, still 32 from the mover, so the hold waits.
  const double standNow = p.pX[v] + 50 * side;
  if (t >= 2 && (p.pAnim[v] == kJoltedBack || p.pAnim[v] == kLyingBack) &&
      std::abs(p.pX[m] - standNow) <= 4 && std::abs(p.pY[m] - p.pY[v]) <= 2) {
    Step(mover, RandomUnit() / 4);
    // The victim's facing and the mover's side choose the hold: a victim facing right with the
    // mover on its left gives the head hold, with the mover on its right the leg hold.
    const bool behind = (p.pDir[v] > 0 && side < 0) || (p.pDir[v] < 0 && side > 0);
    ChangeAnim(mover, behind ? kHeadHold : kLegHold);
    ChangeAnim(victim, kMovedByOther);
    return;
  }
  if (t >= 21) {
    // The mover gives up; the victim, face down or not, is left lying on its back.
    ChangeAnim(mover, kSitting);
    ChangeAnim(victim, kLyingBack);
    ClearLink(mover, victim);
  }
}

// --- 402 / 403 the hold at the head or the legs, dragging the victim about.

void HeadOrLegHold(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const bool head = p.pAnim[m] == kHeadHold;
  const int t = p.pAnimTim[m];
  // Handing the mover's own transition back leaves it unchanged; the lines below then set it for
  // the opening ticks only.
  Pose(mover, head ? 103 : 106, p.pTransition[m]);
  if (head && t <= 3) p.pTransition[m] = 3;
  if (!head && t <= 1) SharpTransition(mover, kLeftShoulder, 106);
  if (!head && t <= 4) p.pTransition[m] = 4;
  if (victim == 0) {
    ChangeAnim(mover, kLetGo);
    return;
  }
  const size_t v = R(victim);
  Pose(victim, head ? 105 : 107, p.pTransition[v]);
  if (head && t <= 3) p.pTransition[v] = 2;
  if (!head && t <= 4) p.pTransition[v] = 3;
  if (!head && t <= 2) {
    Turn(victim, kRightShin, 45);
    Turn(victim, kLeftShin, 45);
  }

  // The drag toward the walk target.
  bool moving = false;
  int way = 0;  // +1 walking forwards, -1 backwards
  if (t >= (head ? 4 : 6)) {
    const double dx = p.pTX[m] - p.pX[m];
    // The walk target is compared with y less optOffsetY, so the offset must be taken off here or
    // the drag would stop that far from the target.
    const double dy = p.pTY[m] - (p.pY[m] - opt.optOffsetY);
    // The dead band of 1 suits the step of 2: a gap of 1.5 becomes -0.5 and the drag rests there.
    // A narrower band could make the pair step back and forth over the target.
    if (std::abs(dx) > 1) {
      p.pX[m] += dx > 0 ? 2 : -2;
      way = (dx > 0 ? 1 : -1) * p.pDir[m];
      moving = true;
    }
    if (std::abs(dy) > 1) {
      p.pY[m] += dy > 0 ? 1 : -1;
      moving = true;
    }
    if (!head || moving) p.pTransition[m] = p.pTransition[v] = 5;
    // The leg hold keeps its walk clock running even at rest, because the kicks of a living victim
    // further down are timed by it; the head hold counts only while it moves.
    if (!head || moving) {
      int& w = p.pWalkTim[m];
      w += 1;
      // The clock runs from 1 to 20, one leg lifted in 5-10 and the other in 15-20, with a
      // footstep as each lift ends at 10 and 20.
      if (w > 20) w = 1;
    }
    const int w = p.pWalkTim[m];
    if (moving) {
      if (In(w, 5, 10)) {
        Turn(mover, kRightThigh, -25);
        Turn(mover, kRightShin, 45);
      }
      if (In(w, 15, 20)) {
        Turn(mover, kLeftThigh, -25);
        Turn(mover, kLeftShin, 45);
      }
      // A drag straight up or down leaves way at 0 and so leans like a walk forwards.
      const double lean = way < 0 ? 1 : -1;
      Turn(mover, kRightForearm, 25 * lean);
      Turn(mover, kLeftForearm, 25 * lean);
      Turn(victim, kBody, -10 * lean);
      Turn(victim, kHead, -15 * lean);
      if ((w == 10 || w == 20) && opt.optSound > 0) Step(mover, RndDec(0, 1));
      p.pSpeaking[m] = 1;
    }
    if (!head && p.pDead[v] <= 0) {  // a living victim kicks its legs in time
      const bool first = w <= 10;
      Turn(victim, kRightThigh, first ? 5 : -10);
      Turn(victim, kRightShin, first ? -20 : 20);
      Turn(victim, kLeftThigh, first ? -10 : 5);
      Turn(victim, kLeftShin, first ? 20 : -20);
      Turn(victim, first ? kLeftForearm : kRightForearm, 25);
    }
  }

  // The victim follows the mover.
  p.pDir[v] = head ? p.pDir[m] : -p.pDir[m];
  // Half the victim's scale, capped at 50 outside the editor: a scale of 80 gives 40, one of 120
  // gives 50 instead of 60.
  double reach = p.pScale[v] / 2;
  if (!Preview()) reach = std::min(reach, 50.0);
  // Normally the victim is drawn to the point a reach ahead of the mover. With pFrictionX set the
  // same spacing is kept the other way round, by moving the mover to the victim; the sign differs
  // by hold because the victim faces the mover's way at the head and against it at the legs.
  if (p.pFrictionX[v] > 0)
    p.pX[m] += (p.pX[v] + (head ? -1 : 1) * reach * p.pDir[v] - p.pX[m]) / 3;
  else
    p.pX[v] += (p.pX[m] + reach * p.pDir[m] - p.pX[v]) / 3;
  if (p.pFrictionY[v] > 0)
    p.pY[m] = p.pY[v];
  else
    p.pY[v] += (p.pY[m] - p.pY[v]) / 2;

  InFront(victim, mover, 3);
  if (head) {
    Z(victim, {kLeftShoulder, kLeftForearm, kLeftHand}, -5000);
    Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 5000);
  } else {
    Z(mover, {kLeftShoulder, kLeftForearm}, -5000);
    Z(victim, {kLeftThigh, kLeftShin}, -5000);
    Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 5000);
  }

  // A bigger mover bends down further to reach.
  const double ms = p.pScale[m], vs = p.pScale[v];
  // The size difference is turned into degrees: a mover of 110 over a victim of 100 bends both
  // bodies by 5 in the head hold.
  if (head && ms > vs) {
    const double s = ToWhole((ms - vs) / 2);
    Turn(mover, kBody, s);
    Turn(victim, kBody, s);
    Turn(mover, kRightShoulder, -s);
    Turn(mover, kLeftShoulder, s);
  } else if (!head) {
    // The leg hold uses the whole difference. At 110 against 100 the mover bends by 10 and the
    // victim's shins turn by -20; at 90 against 100 the difference is -10 and only the victim's
    // thighs turn, by -5 and -10.
    const double s = ToWhole(ms - vs);
    if (ms > vs) {
      Turn(mover, kBody, s);
      Turn(mover, kRightShoulder, -s);
      Turn(mover, kRightForearm, s);
      Turn(mover, kRightHand, s);
      Turn(mover, kLeftShoulder, -s);
      Turn(victim, kRightShin, -2 * s);
      Turn(victim, kLeftShin, -2 * s);
    } else {
      Turn(victim, kRightThigh, s / 2);
      Turn(victim, kLeftThigh, s);
    }
  }
  // Comes last, since a move started here changes the state that the posing above was chosen by.
  if (t > 3) TriggerGroundMoves(mover, victim, head ? 1 : 2);
}

// --- 410 / 411 the drag-ups into the standing clinch.

void DragUp(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const bool byHead = p.pAnim[m] == kDragUpByHead;
  const int t = p.pAnimTim[m];
  const int rise = byHead ? 8 : 6, end = byHead ? 14 : 12;
  Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 2000);
  const double ms = p.pScale[m];
  // Without a victim the mover's own scale stands in, so the turn by the size difference below
  // comes to 0. Two scales of 100 give a reach of 50.
  const double vs = victim > 0 ? p.pScale[R(victim)] : ms;
  const double reach = (ms + vs) / 4;
  if (t < rise) {
    if (byHead) {
      // The transition shrinks with the time left to the rise, from 8 at tick 0 to 1 at tick 7,
      // and so never reaches 0 inside this branch.
      Pose(mover, 8, 8 - t);
      if (t >= 2) {
        Turn(mover, kRightForearm, -65);
        Turn(mover, kLeftForearm, -65);
      }
    } else {
      Pose(mover, 36, 7 - t);
      p.pLowerFrame[m] = 10;
      if (t <= 3) {
        Turn(mover, kBody, 25);
        Turn(mover, kHead, 25);
        Turn(mover, kRightShoulder, 10);
        Turn(mover, kLeftShoulder, -10);
      }
    }
  } else if (t < end) {
    Pose(mover, 34, 5);
  }
  if (byHead ? In(t, 4, 12) : In(t, 2, 10)) {
    Frame(mover, kRightHand, 2);
    Frame(mover, kLeftHand, 2);
  }
  if (t >= rise) Turn(mover, kBody, ms - vs);
  if (victim > 0) {
    const size_t v = R(victim);
    if (p.pPlatform[m] >= 0) InFront(victim, mover, 1);
    Z(victim, {kLeftShoulder, kLeftForearm, kLeftHand}, -2000);
    if (t < rise) {
      Pose(victim, byHead ? 8 : 37, p.pTransition[m]);
      if (byHead) {
        SharpTransition(victim, kRightThigh, 8);
        SharpTransition(victim, kRightShin, 8);
      } else {
        p.pLowerFrame[v] = 10;
        if (t <= 3) {
          Turn(victim, kRightShoulder, 40);
          Turn(victim, kLeftShoulder, -40);
          Turn(victim, kBody, 50);
          Turn(victim, kHead, 50);
        }
      }
      Ease(p.pX[v], p.pX[m] + reach * p.pDir[m], p.pTransition[v]);
      // Dragged by the head, the victim turns to face the mover at tick 3 and then keeps that
      // facing until the rise, from which point it is set again on each tick, as it is all along
      // in the drag by the feet.
      if (byHead && t == 3) p.pDir[v] = -p.pDir[m];
    } else {
      Pose(victim, 35, 5);
    }
    if (!byHead || t >= rise) p.pDir[v] = -p.pDir[m];
    if (t >= rise) Turn(victim, kBody, vs - ms);
  }
  if (byHead ? t == 5 || t == 10 : t == 3 || t == 9) Step(mover, RandomUnit() / 2);
  if (byHead ? In(t, 10, 13) : In(t, 8, 11)) BreakMove(mover, victim, 0, 1);
  // BreakMove may have changed the mover's state in this very tick; then the move must not be
  // finished as a clinch.
  if (p.pAnim[m] != (byHead ? kDragUpByHead : kDragUpByFeet) || t < end) return;
  if (victim == 0 || VictimOf(mover) != victim) {
    ChangeAnim(mover, kStance);
    return;
  }
  const size_t v = R(victim);
  // A good relationship leads to the embrace only if the mover's anger is not aimed at this
  // victim. Either way the link is left in place, since the clinch goes on with the same pair.
  const bool friends =
      GetRelationship(p.pChar[m], p.pChar[v], p.pCostume[v]) > 0 && p.pAnger[m] != victim;
  ChangeAnim(mover, friends ? kEmbrace : kClinch);
  if (p.pHP[v] < 100) p.pHP[v] = 100;
  platform::Log(Who(mover) + " drags " + Who(victim) + " up into the clinch");
}

// --- 433 the slingshot.

void Slingshot(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const int t = p.pAnimTim[m];
  const int dir = p.pDir[m];
  Z(mover, {kRightShoulder, kRightForearm, kRightHand, kRightThigh, kRightShin}, 2000);
  p.pTransition[m] = 3;
  if (t <= 4) p.pAnimFrame[m] = 572;
  if (In(t, 5, 8)) {
    p.pAnimFrame[m] = 856;
    // Rocks back 5 on each of four ticks, 20 in all, drawing along the victim, whose place is
    // measured from the mover's x.
    p.pX[m] -= 5 * dir;
  }
  if (In(t, 9, 12)) p.pAnimFrame[m] = 858;
  if (In(t, 13, 15)) p.pAnimFrame[m] = 55;
  if (victim > 0) {
    const size_t v = R(victim);
    p.pY[v] = p.pY[m];
    p.pExcusedItems[v] = 1;
    InFront(victim, mover, 1);
    Z(victim, {kLeftThigh, kLeftShin}, -2000);
    p.pTransition[v] = 3;
    if (t <= 8) {
      p.pAnimFrame[v] = t <= 4 ? 573 : 857;
      p.pDir[v] = -dir;
      Ease(p.pX[v], p.pX[m] + 25 * dir, 3);
    } else if (t <= 12) {
      p.pAnimFrame[v] = 859;
      Ease(p.pX[v], p.pX[m] - 10 * dir, 3);
    } else if (t <= 15) {
      p.pAnimFrame[v] = 90;
      // Still facing the mover, the victim is carried 10 a tick along its own facing, which is
      // back past the mover: 30 over the three ticks.
      p.pDir[v] = -dir;
      p.pX[v] += 10 * p.pDir[v];
      p.pOffsetY[v] -= 30;
      if (t == 13) PainSound(victim, 1);
    }
  }
  if (t == 8) BreakMove(mover, victim, 0, 2);
  if (p.pAnim[m] != kSlingshot) return;
  if (t == 9) {
    SoundAt(mover, sounds.sSwing, 0.5);
    SoundAt(mover, sounds.sFall, 0.5);
  }
  if (t == 12) RiskCounter(mover, victim, 1, Rnd(0, 1) == 0 ? kMountedPunches : kChokeHold, 3);
  // Both the break at tick 8 and the counter at tick 12 can take the mover out of this state,
  // hence a second test before the throw is completed.
  if (p.pAnim[m] != kSlingshot || t < 16) return;
  MoveThrowOuts(mover, victim, -dir, Rnd(0, 1) == 0 ? 82 : 83);
  p.pY[m] -= 1;
  if (victim > 0) p.pY[R(victim)] += 1;
  // The link has to be tested before ClearLink below. The victim's fall starts at tick 3 with
  // pOldAnim naming the slingshot, and its slide ends 50 further along its facing: from x 170
  // facing left, at 120.
  if (victim > 0 && VictimOf(mover) == victim) {
    const size_t v = R(victim);
    ChangeAnim(victim, kSlungFall);
    p.pAnimTim[v] = 3;
    p.pOldAnim[v] = kSlingshot;
    p.pStagger[v] = p.pX[v] + 50 * p.pDir[v];
  }
  ClearLink(mover, victim);
  ChangeAnim(mover, kLyingBack);
  p.pHurtTim[m] = 4;
  p.pStagger[m] = p.pX[m];
}

// --- 434 / 435 the groin stomp and kick, again and again.

bool Dice(int mover) { return !Human(mover) || Preview() ? Rnd(0, 5) == 0 : false; }

void GroinStrikes(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const int id = p.pAnim[m];
  const bool stomp = id == kGroinStomp;
  int& t = p.pAnimTim[m];
  const int now = t;
  // True until the first strike has landed, because the end of a strike writes this move's id into
  // pOldAnim. The first strike therefore needs neither a button nor a lucky roll.
  const bool first = p.pOldAnim[m] != id;
  const bool attack = Human(mover) && p.pAttack[m] > 0;
  Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 2000);
  Z(mover, {kLeftShoulder, kLeftForearm, kLeftHand}, -2000);
  if (now < 100) {
    Pose(mover, 109, 3);
  } else if (now < 200) {
    Pose(mover, stomp ? 860 : 865, 2);
  } else {
    Pose(mover, stomp ? 861 : 866, 2);
  }
  if (victim > 0) {
    const size_t v = R(victim);
    p.pY[v] = p.pY[m];
    InFront(victim, mover, 1);
    const int shown = p.pAnimFrame[m];
    if (shown == 860 || shown == 861 || (stomp && now <= 6))
      Z(victim, {kLeftShoulder, kLeftForearm, kLeftHand, kLeftThigh, kLeftShin}, -2000);
    if (now < 100) {
      // A strike sends the clock back to 5, so from there to tick 9 the victim still shows the 862
      // it was struck into; from tick 10 it settles into 108.
      if (now <= 4 || now >= 10) p.pSell[v] = 108;
      Pose(victim, p.pSell[v] > 0 ? p.pSell[v] : 108, 3);
      p.pDir[v] = -p.pDir[m];
      Ease(p.pX[v], p.pX[m] + 25 * p.pDir[m], 3);
      p.pStretched[v] = 99;
      p.pReleaseAnim[m] = kStance;
      p.pReleaseAnim[v] = kJoltedBack;
    } else if (now < 200) {
      Pose(victim, 108, 2);
    } else if (now >= 201) {
      p.pSell[v] = 862;
      Pose(victim, 862, 2);
    }
    if (now == 201) {
      for (int limb = kRightShoulder; limb <= kLeftHand; ++limb) Frame(victim, limb, 108);
      const double power = p.pStat[m][2], pain = GroundStrikePain(mover, victim);
      SoundAt(victim, SoundVariant(sounds.sLowImpact, Rnd(3, 4)), power / 100);
      SoundAt(victim, sounds.sBend, 0.5);
      PainSound(victim, 1);
      p.pHealth[v] -= pain;
      p.pDT[v] = GetDT(victim, 100);
    }
  }
  if (now < 100 && now >= 5 && (Dice(mover) || attack || first)) t = 100;
  // A user keeps the blow raised by holding attack and lets it fall by releasing, from tick 103.
  // The first strike falls at 105 whatever the button does.
  if (In(now, 100, 199) && now >= 103 &&
      (Dice(mover) || (Human(mover) && !attack) || (now >= 105 && first)))
    t = 200;
  // Goes back to 5 instead of 0 so that the next blow can follow without the set-up. On a roll of
  // 0 from 0-3 the mover stops and stands up, which overwrites the 5 with -5.
  if (now == 204) {
    t = 5;
    p.pOldAnim[m] = id;
    if (Rnd(0, 3) == 0) {
      ChangeAnim(mover, kStance);
      p.pAnimTim[m] = -5;
      p.pLeftSell[m] = p.pRightSell[m] = 0;
      LeaveLying(mover, victim, kLyingBack, 2, 864);
    }
  }
  if (now >= 5 && !Preview() && victim > 0) ReleaseHold(mover, victim, 2);
}

// --- 436 the head snap.

void HeadSnap(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  const int t = p.pAnimTim[m];
  Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 2000);
  p.pTransition[m] = 3;
  // With no victim the mover's own place and facing and a scale of 100 are used, so the move can
  // still play out alone.
  const double vx = victim > 0 ? p.pX[R(victim)] : p.pX[m];
  const int vdir = victim > 0 ? p.pDir[R(victim)] : p.pDir[m];
  const double vs = victim > 0 ? p.pScale[R(victim)] : 100;
  if (t <= 3) {
    p.pAnimFrame[m] = 997;
    // Takes the victim's facing and then passes over it: with the victim at 300 facing right, the
    // mover's goals are 265, 335 and at last 415.
    p.pDir[m] = vdir;
    Ease(p.pX[m], vx - 35 * vdir, 3);
  } else if (t <= 7) {
    p.pAnimFrame[m] = 998;
    Ease(p.pX[m], vx + 35 * vdir, 3);
    p.pOffsetY[m] -= vs / 2;
  } else if (t <= 11) {
    p.pAnimFrame[m] = 999;
    Ease(p.pX[m], vx + 115 * vdir, 3);
  } else {
    p.pAnimFrame[m] = 251;
    p.pX[m] += 3 * p.pDir[m];
  }
  if (victim > 0) {
    const size_t v = R(victim);
    p.pY[v] = p.pY[m];
    p.pExcusedItems[v] = 1;
    InFront(victim, mover, 1);
    Z(victim, {kLeftShoulder, kLeftForearm, kLeftHand, kLeftThigh, kLeftShin}, -2000);
    Pose(victim, t <= 7 ? 298 : t <= 11 ? 1000 : 250, 3);
  }
  if (t == 1) SoundAt(mover, sounds.sSwing, 0.5);
  if (t == 3) {
    RiskCounter(mover, victim, 0, 230, 0);
    RiskCounter(mover, victim, 2, 319, 6);
    RiskCounter(mover, victim, 1, 377, 5);
  }
  // Any of the three counters may have changed the state; the same test follows the break, so that
  // a broken move deals no impact.
  if (p.pAnim[m] != kHeadSnap) return;
  if (t == 4 || t == 8) BreakMove(mover, victim, 2, 1);
  if (p.pAnim[m] != kHeadSnap) return;
  if (In(t, 6, 12)) FindSmashes(mover, 1, 0);
  if (t == 9) MoveImpact(mover, victim, 3, 5, 2);
  if (t == 11) {
    for (const int who : {mover, victim}) {
      if (who == 0) continue;
      p.pBounceTarget[R(who)] = 5;
      p.pBounceState[R(who)] = 1;
    }
  }
  if (t < 15) return;
  p.pY[m] += 1;
  // Must come before LeaveLying, which ends the link that this test reads.
  if (victim > 0 && VictimOf(mover) == victim) p.pY[R(victim)] -= 1;
  LeaveLying(mover, victim, kLyingBack, 2, 59);
  ChangeAnim(mover, kSitting);
  p.pAnimTim[m] = -5;
  p.pStagger[m] = p.pX[m];
}

// --- 437 the Brontax smash: overhead and down on the other side, again and again.

void BrontaxSmash(int mover, int victim) {
  auto& p = players;
  const size_t m = R(mover);
  int& t = p.pAnimTim[m];
  const int now = t;
  const double ms = p.pScale[m];
  Z(mover, {kRightShoulder, kRightForearm, kRightHand}, 2000);
  // Charged on every tick, so a swing of 21 ticks costs 525.
  p.pFuel[m] -= 25;
  struct Phase {
    int to, mover, victim, transition;
    double ahead, lift;
  };
  // Rows must stay in rising order of `to`, since the first row that reaches the tick is taken:
  // tick 13 gets the row ending at 15. Past 21 the last row stands.
  static constexpr Phase kPhases[] = {{4, 1177, 1178, 3, 50, 0.25}, {8, 1179, 1180, 3, 30, 1},
                                      {12, 1181, 1182, 3, 0, 1},    {15, 1183, 1184, 2, 65, 0.05},
                                      {18, 1185, 1186, 2, 75, 0},   {21, 1187, 1188, 2, 80, 0}};
  const Phase* phase = &kPhases[5];
  for (const Phase& ph : kPhases)
    if (now <= ph.to) {
      phase = &ph;
      break;
    }
  Pose(mover, phase->mover, phase->transition);
  if (victim > 0) {
    const size_t v = R(victim);
    p.pY[v] = p.pY[m];
    p.pExcusedItems[v] = 1;
    InFront(victim, mover, 1);
    p.pDir[v] = -p.pDir[m];
    Pose(victim, phase->victim, 3);
    Ease(p.pX[v], p.pX[m] + phase->ahead * p.pDir[m], 3);
    p.pOffsetY[v] -= phase->lift * ms;
    if (In(now, 13, 20)) FindSmashes(victim, 3, 0);
    if (now == 18) {
      p.pBounceTarget[v] = 5;
      p.pBounceState[v] = 1;
      p.pOffsetY[v] += 10;
    }
  }
  if (now == 1 || now == 11) SoundAt(mover, sounds.sSwing, now == 1 ? RandomUnit() / 2 : 0.5);
  if (now == 4 || now == 8 || now == 21) Step(mover, RandomUnit() / 2);
  // Turning the mover carries the victim over, as `ahead` is measured along its facing. From x 300
  // facing right the victim's goals are 350, 330 and 300, and after the turn 235, 225 and 220.
  if (now == 12) p.pDir[m] = -p.pDir[m];
  if (now == 17) MoveImpact(mover, victim, 1, 2, 1);
  if (now < 21) return;
  t = 0;
  const bool held = victim > 0 && VictimOf(mover) == victim;
  if (held) ResetStings(victim);
  // A mover whose victim a bystander has freed swings on alone until the same roll ends it.
  if (Rnd(0, 2) != 0) return;
  p.pY[m] -= 1;
  if (held) {
    const size_t v = R(victim);
    p.pY[v] += 1;
    p.pStagger[v] = p.pX[v] + 25 * p.pDir[m];
    SellBackFall(victim);
  }
  ClearLink(mover, victim);
  ChangeAnim(mover, kGettingUp);
}

}  // namespace

// A person under user control still counts as not user-driven while pMental is above 0; the
// scripts then decide by dice instead of by buttons.
bool UserDriven(int person) {
  return players.pControl[R(person)] == 1 && players.pMental[R(person)] <= 0;
}

void SetPose(int person, int pose, int transition) {
  players.pAnimFrame[R(person)] = pose;
  players.pTransition[R(person)] = transition;
}

// Half the victim's defence is taken off the mover's power before the pain option scales the rest:
// power 80 against defence 60 gives 50, and 25 with optPain at 0.5.
double GroundStrikePain(int mover, int victim) {
  const double power = players.pStat[R(mover)][2], defence = players.pStat[R(victim)][3];
  return ToWhole(ToWhole(power - ToWhole(defence / 2)) * opt.optPain);
}

bool GroundMoveHasScript(int move) {
  return In(move, kGroundGrab, kRiseFromHold) || move == kDragUpByHead || move == kDragUpByFeet ||
         GroundHold(move) || In(move, kSlingshot, kBrontaxSmash);
}

void GroundScripts(int person) {
  auto& p = players;
  const size_t m = R(person);
  // Reads pAnim afresh at each call, which is what lets a state set by one script be picked up by
  // the next test.
  const auto is = [&](int low, int high) { return In(p.pAnim[m], low, high); };
  if (is(kGroundGrab, kGroundGrab)) GrabBlock(person);
  const int v = VictimOf(person);  // read once, after the grab
  if (is(kGroundApproach, kGroundApproach)) ApproachBlock(person, v);
  if (is(kHeadHold, kLegHold)) HeadOrLegHold(person, v);
  // The release states hold nobody: one still held is let go onto its back.
  if (is(kLetGo, kRiseFromHold) && v > 0) LeaveLying(person, v, kJoltedBack, 0, 0);
  if (is(kLetGo, kLetGo)) {
    Pose(person, 29, 5);
    Frame(person, kHead, 1);
    if (p.pAnimTim[m] >= 3) {
      ChangeAnim(person, kStance);
      p.pAnimTim[m] = -3;
    }
  }
  if (is(kRiseFromHold, kRiseFromHold)) {
    Pose(person, 180, 5);
    // Thrown off by a kick-out, the holder slides clear of its victim as it rises.
    if (GroundHold(p.pOldAnim[m])) p.pX[m] += (p.pStagger[m] - p.pX[m]) / 2;
    if (p.pAnimTim[m] >= 3) {
      ChangeAnim(person, kSitting);
      p.pAnimTim[m] = -3;
    }
  }
  // The scripts above may have dropped or changed the link; a victim is passed on only if it is
  // still the one read after the grab, otherwise 0.
  const int live = VictimOf(person) == v ? v : 0;
  if (is(kDragUpByHead, kDragUpByFeet)) DragUp(person, live);
  // A morph to a higher hold runs that hold in the same call, a lower one on the next: the id
  // only climbs, so this ends.
  while (is(412, 432)) {
    const int before = p.pAnim[m];
    GroundHoldBlock(person, VictimOf(person) == v ? v : 0);
    if (p.pAnim[m] <= before) break;
  }
  const int still = VictimOf(person) == v ? v : 0;
  if (is(kSlingshot, kSlingshot)) Slingshot(person, still);
  if (is(kGroinStomp, kGroinKick)) GroinStrikes(person, still);
  if (is(kHeadSnap, kHeadSnap)) HeadSnap(person, still);
  if (is(kBrontaxSmash, kBrontaxSmash)) BrontaxSmash(person, still);
}
