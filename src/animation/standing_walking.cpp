/*
 * Poses a standing person and carries a walking one to its target. Standing takes a pose from the
 * stance table, then lets injury, sway or a held chair replace it. Walking turns the gap on each
 * axis into a distance per tick and hands both to the run or walk routine, which sets the pose and
 * step sounds from pWalkTim but moves nobody. The position changes afterwards, and arrival or
 * dizziness returns the person to state 0.
 */
#include "animation/standing_walking.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "platform/log.h"
#include "ui/sound_effects.h"

namespace {

constexpr int kCrutch = 29;         // prop type
constexpr int kSteelChairGrip = 2;  // weapHold
constexpr int kUnderfoot = 7;       // weapWear of a skateboard
constexpr int kLegInjury = 4;
constexpr int kSpeed = 4;  // pStat column

// Empty hands give type 0, which the chair test passes on to WeaponHold like any other type.
int HeldType(size_t n) { return players.pHolding[n] > 0 ? PropType(players.pHolding[n]) : 0; }
bool HoldsCrutch(size_t n) { return HeldType(n) == kCrutch; }
bool HoldsSteelChair(size_t n) { return WeaponHold(HeldType(n)) == kSteelChairGrip; }
bool Underfoot(size_t n) {
  return players.pHolding[n] > 0 && PropWear(players.pHolding[n]) == kUnderfoot;
}

bool Hurt(size_t n) {
  const auto& p = players;
  return p.pInjured[n] > 0 || p.pDizzy[n] > 0 || p.pBlind[n] > 0 || HoldsCrutch(n);
}

bool Weak(size_t n) { return players.pHealth[n] < opt.optHealthTim || players.pController[n] > 0; }

bool Human(size_t n) { return players.pControl[n] > 0; }

// A distance per tick from a tenth of the gap: at least 2 while moving at all, at most 10,
// then scaled by Speed.
double StepSpeed(double v, double speed) {
  // The caller has already divided the gap by 10. At speed 80 a gap of 100 gives 10 and a step of
  // 8; a gap of 5 gives 0.5, raised to 2, and a step of 1.6. A gap of 0 stays 0.
  if (v > 0 && v < 2) v = 2;
  if (v > 10) v = 10;
  return v / 100 * speed;
}

void Sway(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const bool underfoot = Underfoot(n);
  int first = 0, second = 0, before = 0;
  if (p.pBlind[n] > 0) first = 236, second = 237;
  if (p.pDizzy[n] > 0 || Weak(n)) first = 234, second = 235;
  // Later lines win: a crutch overrides dizziness or weakness, which override blindness.
  if (HoldsCrutch(n)) first = 1068, second = 1067;
  if (first == 0 && !underfoot) return;
  // The second pose shows up to tick 12 and the first from 13, until the counter restarts after
  // 24.
  const bool high = p.pAnimTim[n] > 12;
  if (first > 0) p.pAnimFrame[n] = high ? first : second;
  if (underfoot) {
    // The prop underfoot takes over the main frame, so the stance or sway pose moves to the upper
    // frame, unless a taunt is using that.
    before = p.pAnimFrame[n];
    p.pAnimFrame[n] = high ? 1113 : 1112;
    if (p.pTaunt[n] <= 0) p.pUpperFrame[n] = before;
  }
  if (p.pAnimTim[n] > 24) p.pAnimTim[n] = 0;
  // Just come to rest: settle quickly, then sway slowly.
  p.pTransition[n] = p.pOldAnim[n] != 0 ? 5 : 10;
  // Clearing the old state after tick 5 switches the blend from 5 to 10.
  if (p.pAnimTim[n] > 5) p.pOldAnim[n] = 0;
}

// The cycle's pose for clock w at step length T of `count` poses; the clock restarts at count×T.
int CyclePose(int first, int w, int T, int count) {
  // With first 18, T 3 and count 6, clocks up to 3 give 18, 4 to 6 give 19, and anything above 15
  // gives 23.
  for (int k = 1; k < count; ++k)
    if (w <= k * T) return first + k - 1;
  return first + count - 1;
}

void Footstep(int person, double loudest) {
  if (opt.optSound > 0) StepSound(person, RndDec(0, loudest));
}

void Run(int person, double sx, double sy) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // A faster runner holds each pose for fewer ticks: a step of 7 gives t 3, a cycle of 18 ticks
  // with footfalls at 9 and 18.
  int t = 4;
  const double fast = std::max(sx, sy);
  if (fast > 6) t = 3;
  if (fast > 9) t = 2;
  if (fast > 15) t = 1;
  p.pTransition[n] = t;
  const int w = p.pWalkTim[n];
  p.pAnimFrame[n] = CyclePose(18, w, t, 6);
  // The clock is read before it restarts, so both feet sound.
  if (w == 3 * t || w == 6 * t) Footstep(person, 0.5);
  // The test is not for equality because a rise in speed shortens the cycle and can leave the
  // clock beyond its end.
  if (w >= 6 * t) p.pWalkTim[n] = 0;
  if (HoldsSteelChair(n)) p.pUpperFrame[n] = 353;
  // Only a pRun above 1 risks this: pHP drops to 0 and a stagger point is set 50 to 150 ahead in
  // the facing direction.
  if (p.pRun[n] > 1 && Rnd(0, 10) == 0) {
    PainSound(person, 0.5);
    p.pHP[n] = 0;
    p.pStagger[n] = p.pX[n] + Rnd(50, 150) * p.pDir[n];
  }
  if (person == p.matchPlayer) {
    if (Rnd(0, 10000) == 0) ChangeStat(person, kSpeed, Rnd(0, 1));
    if (Rnd(0, 1) == 0) {
      // Running tires the user's person; it never runs below empty.
      p.pHealth[n] = std::max(0.0, p.pHealth[n] - 1);
      p.pFuel[n] = std::max(0.0, p.pFuel[n] - 1);
    }
  }
  if (p.pBag[n] > 0 && Rnd(0, 10000) == 0) LoseLuggage(p.pBag[n]);
}

void Walk(int person, double sx, double sy) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const double fast = std::max(sx, sy);
  int t = 6;
  if (fast >= 2) t = 5;
  if (fast > 3) t = 4;
  if (fast > 5) t = 3;
  if (fast > 7) t = 2;
  if (fast > 9) t = 1;
  // A taunt keeps the steps from going faster than t 2, however quick the walk.
  if (p.pTaunt[n] > 0) t = std::max(t, 2);
  int first = 0;
  // The crutch comes first, then injury or toilet need, then weakness; the character's own walk is
  // used only when none applies.
  if (HoldsCrutch(n)) {
    first = 1063;
  } else if (p.pInjured[n] > 0 || p.pToiletTim[n] != 0) {
    first = 230;
  } else if (Weak(n)) {
    first = 230;
    t += 1;
  } else {
    first = libWalk[static_cast<size_t>(PersonStance(person))];
  }
  // A step of 4 gives t 4 and T 5, so the four poses take 20 ticks and the feet sound at 10 and
  // 20. Weakness makes that T 6 and 24 ticks.
  const int T = t + 1;
  const int w = p.pWalkTim[n];
  p.pAnimFrame[n] = CyclePose(first, w, T, 4);
  if (w >= 4 * T) p.pWalkTim[n] = 0;
  // The blend is eased; the step timing keeps T.
  p.pTransition[n] = t <= 2 ? t + 1 : t;
  if (w == 2 * T || w == 4 * T) Footstep(person, 0.25);
  if (HoldsSteelChair(n)) p.pUpperFrame[n] = 354;
  if (p.pBag[n] > 0 && Rnd(0, 100000) == 0) LoseLuggage(p.pBag[n]);
}

// The edges of the tolerance count as inside.
bool Outside(double value, double target, double tolerance) {
  return value < target - tolerance || value > target + tolerance;
}

}  // namespace

int PersonStance(int person) {
  const size_t n = PlayerRow(person);
  const int c = players.pChar[n];
  const int id = players.pCostume[n];
  // A character or identity out of range leaves this at 0, which fails the range test and ends in
  // the logged fallback.
  int stance = 0;
  if (c >= 0 && c <= no_chars && id >= 0 && id <= 2)
    stance = ToWhole(roster.charStance[static_cast<size_t>(c)][static_cast<size_t>(id)]);
  // Callers index the pose tables with the result unchecked, so it must stay within 1 to 6.
  if (stance >= 1 && stance <= no_stances) return stance;
  if (animNotes.badStanceChar != c) {
    animNotes.badStanceChar = c;
    platform::LogError("Character " + std::to_string(c) + " has stance " + std::to_string(stance) +
                       " in identity " + std::to_string(id) + "; standing in stance 1");
  }
  return 1;
}

void StandingState(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  // A leg injury without a crutch bypasses both the stance and the sway.
  if (p.pInjured[n] == kLegInjury && !HoldsCrutch(n)) {
    // Limping in place: the blend is left as the last state had it.
    if (p.pAnimFrame[n] != 98 && p.pAnimFrame[n] != 99)
      p.pAnimFrame[n] = 98 + ToWhole(RoundHalfUp(RandomUnit()));
  } else {
    p.pAnimFrame[n] = libStance[static_cast<size_t>(PersonStance(person))];
    p.pTransition[n] = 5;
    // Previews show the stance only.
    if (scr.screen != ScreenId::kEditor && scr.screen != ScreenId::kEditSelect) {
      // This swap comes before the sway, which may still replace the pose.
      if (promo.matchPromo > 0 && promo.promoFoc == person &&
          (p.pAnimFrame[n] == 2 || p.pAnimFrame[n] == 135))
        p.pAnimFrame[n] = 1;
      Sway(person);
    }
  }
  // Set last, so the chair grip wins over limp, stance and sway.
  if (HoldsSteelChair(n)) p.pAnimFrame[n] = 354;
}

void WalkingState(int person) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const double s = std::min(p.pStat[n][kSpeed], 100.0);
  // Walk targets are compared with pY less the screen offset, not with pY itself.
  const double feet = p.pY[n] - opt.optOffsetY;
  double sx = StepSpeed(std::fabs(p.pTX[n] - p.pX[n]) / 10, s);
  double depth = std::fabs(p.pTY[n] - feet) / 10;
  // Everyone but a human with pMental at 0 or below closes the depth gap as if it were twice as
  // wide.
  if (!Human(n) || p.pMental[n] > 0) depth *= 2;
  double sy = StepSpeed(depth, s);
  // A hurt person with pRun at 1 is halved and not doubled; above 1 the injury no longer slows it.
  if (Hurt(n) && p.pRun[n] <= 1) {
    sx /= 2;
    sy /= 2;
  } else if (p.pRun[n] > 0) {
    sx *= 2;
    sy *= 2;
  }
  // At speed 80 the limit is 8. An undoubled step reaches 8 at most and walks, while a doubled one
  // can reach 16 and run.
  if (sx > s / 10 || sy > s / 10)
    Run(person, sx, sy);
  else
    Walk(person, sx, sy);
  // The clock moves on after the pose is chosen, so the new value counts from the next tick.
  p.pWalkTim[n] += 1;
  if (p.pRun[n] > 0) {
    if (p.pRunUp[n] < 0) p.pRunUp[n] = 0;
    // From 0 this climbs to 2, then 4, and stops there.
    if (p.pRunUp[n] < 3) p.pRunUp[n] += 2;
  }
  // A blind human walks with its controls reversed.
  const bool reversed = p.pBlind[n] > 0 && Human(n) && p.pMental[n] <= 0 && p.pRun[n] <= 1;
  const int towards = reversed ? -1 : 1;
  // Within 1 of the target the facing is kept, so small differences do not flip it.
  if (p.pTX[n] < p.pX[n] - 1) p.pDir[n] = -towards;
  if (p.pTX[n] > p.pX[n] + 1) p.pDir[n] = towards;
  // Only depth needs the sign change; x is reversed through pDir, which scales its step below.
  if (reversed) sy = -sy;
  if (Outside(p.pX[n], p.pTX[n], p.pFollowX[n])) p.pX[n] += sx * p.pDir[n];
  // Depth moves at half its step: an sy of 6 shifts pY by 3.
  if (Outside(feet, p.pTY[n], p.pFollowY[n])) p.pY[n] += p.pTY[n] < feet ? -sy / 2 : sy / 2;
  // Arrival is judged on the position after the move, so the walk can end on the tick that reaches
  // the target.
  const bool arrived = !Outside(p.pX[n], p.pTX[n], p.pFollowX[n]) &&
                       !Outside(p.pY[n] - opt.optOffsetY, p.pTY[n], p.pFollowY[n]);
  if (arrived || p.pDizzy[n] > 0) {
    ChangeAnim(person, 0);
    p.pSatisfied[n] = 10;
  }
  // This follows the state change, so a blind person keeps the pose on the tick it stops.
  if (p.pBlind[n] > 0) {
    p.pUpperFrame[n] = 236;
    p.pImitateZ[n] = 236;
  }
}
