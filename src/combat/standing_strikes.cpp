// The one script runner of the standing strikes: plays a catalogue row tick by tick.
#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "combat/impacts.h"
#include "combat/power_attacks.h"
#include "combat/running_attacks.h"
#include "combat/strike_catalogue.h"
#include "combat/strike_choice.h"
#include "combat/strike_scripts.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/display.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"

namespace {

// Tick 100 ends the wind-up and SwingTick runs only above it, so 101 is the first swing tick and
// the sound plays once per strike.
constexpr int kSwingTick = 101;
constexpr double kSwingVolume = 0.25;
constexpr int kKneeling = 96;
constexpr int kKneelingPose = 10;

size_t Limb(int limb) { return static_cast<size_t>(limb); }

// Both ends count: 103 to 105 holds on three ticks. The `to` test comes first so that a
// zero-filled array slot never matches, not even at tick 0.
bool Within(int tick, int from, int to) { return to != 0 && tick >= from && tick <= to; }

// Snaps one limb to a pose at once, its one-render extra angle included.
void SnapLimb(int person, int limb, int pose) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // The limb's extra angle is an input here, so whatever changes pLimbOffsetA has to run before
  // the snap.
  const LiveLimb live =
      SharpTransitionValues(limb, pose, p.pLimbOffsetA[n][Limb(limb)], p.pOffsetY[n]);
  p.pLimbA[n][Limb(limb)] = live.pLimbA;
  p.pLimbX[n][Limb(limb)] = live.pLimbX;
  p.pLimbY[n][Limb(limb)] = live.pLimbY;
  p.pLimbS[n][Limb(limb)] = live.pLimbS;
}

// The world height of the blow: the striking limb as last drawn; a limb never drawn stands at the
// feet.
double ImpactHeight(int person, const StandingStrike& s) {
  const size_t n = PlayerRow(person);
  if (s.impactLimb == kFixedHeight) return players.pY[n] - 125;
  const platform::Clip* clip = players.pLimb[n][Limb(s.impactLimb)];
  if (clip == nullptr) return players.pY[n];
  return ZoomedY(clip->y);
}

void Pose(int person, int pose, int transition) {
  players.pAnimFrame[PlayerRow(person)] = pose;
  players.pTransition[PlayerRow(person)] = transition;
}

// Later entries win: if two swing spans overlap on a tick, the pose of the second one stays.
void SwingTick(int person, const StandingStrike& s, int t, int oldAnim) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (t == kSwingTick) ProduceSound(sounds.sSwing, p.pX[n], p.pY[n], kSwingVolume);
  for (const StrikeSpan& span : s.swing) {
    if (!Within(t, span.from, span.to)) continue;
    // A countdown span from 105 to 108 gives transitions 4, 3, 2, 1.
    Pose(person, span.pose, span.countdown ? span.to + 1 - t : span.transition);
  }
  // Turns must stay ahead of the snaps, because SnapLimb reads the angle written here.
  for (const StrikeTurn& turn : s.turns) {
    if (Within(t, turn.from, turn.to)) p.pLimbOffsetA[n][Limb(turn.limb)] = turn.degrees;
  }
  for (const StrikeSnap& snap : s.snaps) {
    if (snap.tick != t) continue;
    for (int limb : snap.limbs) {
      if (limb != 0) SnapLimb(person, limb, snap.pose);
    }
  }
  for (const StrikeWindow& w : s.windows) {
    // CockAttack sets pSting to 1 on each wind-up tick. Once it drops to 0 or below, the remaining
    // window ticks no longer scan for a hit.
    if (!Within(t, w.from, w.to) || p.pSting[n] <= 0) continue;
    const ImpactScan scan = impactScan != nullptr ? impactScan : FindImpacts;
    scan(person, s.attackDir, w.range, ImpactHeight(person, s), s.painLevel, s.weapon);
  }
  // With divisor 4 the volume falls between 0 and 0.25.
  if (t == s.stepTick) StepSound(person, RndDec(0, 1) / s.stepDivisor);
  if (t == s.endTick) {
    if (s.kneelingRule && oldAnim == kKneeling) {
      // Passing the current transition back changes the pose alone and keeps the blend already
      // under way.
      Pose(person, kKneelingPose, p.pTransition[n]);
      ChangeAnim(person, kKneeling);
    } else {
      Pose(person, s.endPose, p.pTransition[n]);
      ChangeAnim(person, s.endState);
    }
  }
}

// What every tick does after the script's own steps: depth, kneeling legs, lean, lunge.
void BodyRules(int person, const StandingStrike& s, int t, int oldAnim) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  for (const StrikeDepth& d : s.depth) {
    if (!Within(t, d.from, d.to)) continue;
    for (int limb : d.limbs) {
      if (limb != 0) p.pLimbZ[n][Limb(limb)] = d.bias;
    }
  }
  // With kWindUpOnly the legs are let go from tick 100, the same tick on which the lunge begins.
  const bool legsHeld =
      oldAnim == kKneeling &&
      (s.kneeling == KneelingLegs::kAlways || (s.kneeling == KneelingLegs::kWindUpOnly && t < 100));
  if (legsHeld) p.pLowerFrame[n] = kKneelingPose;

  const int focus = p.pFoc[n];
  if (s.lean != StrikeLean::kNone && !legsHeld && focus > 0 && focus <= kMaxPlays &&
      scr.screen != ScreenId::kEditor) {
    // The scale difference is used as degrees: 110 against 95 adds 15. Seen from the smaller
    // striker it is -15, which only kBothWays applies. It adds to any turn set this tick, so it
    // must run after SwingTick, whose plain assignment would wipe it out.
    const double difference = p.pScale[n] - p.pScale[PlayerRow(focus)];
    if (s.lean == StrikeLean::kBothWays || difference > 0)
      p.pLimbOffsetA[n][Limb(s.leanLimb)] += difference;
  }

  // Covers a fraction of the remaining gap each tick: 40 units with divisor 8 moves 5, then 4.375,
  // so the striker slows as he nears pStagger. Before tick 100 only a run-up moves him.
  if (t >= 100 || p.pRunUp[n] > 0) p.pX[n] += (p.pStagger[n] - p.pX[n]) / s.lungeDivisor;
}

void RunStandingStrike(int person, const StandingStrike& s) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // The rules read the tick and the state before as they were when the tick began.
  const int t = p.pAnimTim[n];
  // CockAttack may set pAnimTim to 100 during this call, but t keeps its old value, so BodyRules
  // still treats this tick as wind-up.
  const int oldAnim = p.pOldAnim[n];
  // Tick 100 matches neither branch: the pose stays as it was and only BodyRules runs.
  if (t < 100) {
    if (t <= s.earlyTo)
      Pose(person, s.earlyPose, s.windUpTransition);
    else
      Pose(person, s.windUpPose, s.windUpTransition);
    CockAttack(person, s.minTick, s.travel);
    // The wind-up became another strike or a grab: that state runs from the next tick.
    if (p.pAnim[n] != s.id) return;
  } else if (t > 100) {
    SwingTick(person, s, t, oldAnim);
  }
  BodyRules(person, s, t, oldAnim);
}

}  // namespace

// Runs one tick of whichever attack the person's state names, trying the catalogue first; a state
// outside all three groups does nothing.
void AttackAnims(int person) {
  TraceStep("AttackAnims", person);
  if (!ValidPersonRow(person, "AttackAnims")) return;
  const int anim = players.pAnim[PlayerRow(person)];
  const StandingStrike* strike = FindStandingStrike(anim);
  if (strike != nullptr)
    RunStandingStrike(person, *strike);
  else if (IsRunningAttack(anim))
    RunningAttackAnims(person);
  else if (anim >= kFirstPowerAttack && anim <= kLastPowerAttack)
    PowerAttackAnims(person);
}
