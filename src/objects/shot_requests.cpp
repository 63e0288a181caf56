/*
 * Turns a person's pending shot code into projectiles, steers and levels the aim, and finds and
 * affects the person a point power meets. GetProjectileCode gives a power's first code.
 * RenderLaserRequests fires the code in pLaserRequest through the shot table and counts it down,
 * so one request can last several calls. AimShot moves pAim, and ResetAim, which also ends each
 * request step, lets it sink back to 0. FindPointVictim makes no projectile: it samples points
 * along a ray and hands the person met to ApplyPointPower.
 */
#include "objects/shot_requests.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/pain_poses.h"
#include "animation/state_predicates.h"
#include "bodies/dressing.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "control/control_state.h"
#include "core/random.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/projectiles.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

struct PowerCode {
  int power, code;
};
// The last digit of a band code sets the length of the burst: 51 fires once, while 114 fires at
// 114, 113, 112 and 111.
constexpr PowerCode kPowerCodes[] = {
    {kPalmLaser, 1},   {kEyeLaser, 11},       {kChestLaser, 21},   {kFreezePower, 31},
    {kWebPower, 41},   {kLightningPower, 51}, {kArrowPower, 1003}, {kNinjaStarPower, 1005},
    {kGreenLaser, 81}, {kPalmFlame, 114},     {kMouthFlame, 124},
};

// Where a request's shot leaves from: the left hand, or a point projected off a limb.
enum class From { kLeftHand, kLimb };
// A projection length that grows with the person's size is per cent of pScale.
struct ShotRow {
  int first, last;  // codes
  From from;
  // Limb, angles and range are read for kLimb rows; left-hand rows leave them at 0.
  int limb;
  double offsetA, projectA, range;
  // The range is then a factor: 0.3 at a pScale of 80 gives 24 units.
  bool rangeByScale;  // range × pScale
  int kind, colour;
  double scale;
  // At a pScale of 80 a scale of 0.4 becomes 0.32.
  bool scaleByScale;  // scale × pScale / 100
  double energy;
};
// clang-format off
constexpr ShotRow kShotRows[] = {
  {1,    9,    From::kLeftHand, 0,  0,   0,   0,     false, kShotLaser,     kShotRainbow,   0.25, false, 10},  // Palm Laser
  {11,   19,   From::kLimb,     3,  90,  15,  0.1,   true,  kShotLaser,     kShotRed,       0.15, true,  10},  // Eye Laser
  {21,   29,   From::kLimb,     2,  90,  10,  0.3,   true,  kShotLaser,     kShotRainbow,   0.4,  true,  10},  // Chest Laser
  {31,   39,   From::kLeftHand, 0,  0,   0,   0,     false, kShotLaser,     kShotIce,       0.25, false, 10},  // Freeze
  {41,   49,   From::kLeftHand, 0,  0,   0,   0,     false, kShotWeb,       kShotOwnColour, 1,    false, 10},  // Web
  {51,   59,   From::kLeftHand, 0,  0,   0,   0,     false, kShotLightning, kShotOwnColour, 1,    false, 10},  // Lightning
  {61,   69,   From::kLimb,     10, 175, 165, 73,    false, kShotLaser,     kShotRed,       0.25, false, 0},   // Laser Rifle
  {71,   79,   From::kLimb,     10, 180, 168, 45,    false, kShotLaser,     kShotIce,       0.25, false, 0},   // Freeze Ray
  {81,   89,   From::kLeftHand, 0,  0,   0,   0,     false, kShotLaser,     kShotGreen,     0.25, false, 10},  // Green Laser
  {111,  119,  From::kLeftHand, 0,  0,   0,   0,     false, kShotFlame,     kShotOwnColour, 1,    false, 10},  // Palm Flame
  {121,  129,  From::kLimb,     3,  90,  45,  0.05,  true,  kShotFlame,     kShotOwnColour, 1,    true,  10},  // Mouth Flame
  {1001, 1001, From::kLimb,     10, 182, 164, 33,    false, kShotBullet,    kShotOwnColour, 0.25, false, 0},   // Handgun
  {1002, 1002, From::kLimb,     10, 175, 163, 63,    false, kShotBullet,    kShotOwnColour, 0.25, false, 0},   // Machine Gun
  {1003, 1003, From::kLimb,     10, 180, 180, 0.025, true,  kShotArrow,     kShotOwnColour, 0.6,  false, 0},   // Bow or Arrow
  {1004, 1004, From::kLimb,     10, 175, 163, 75,    false, kShotRocket,    kShotOwnColour, 0.4,  false, 0},   // Rocket Launcher
  {1005, 1005, From::kLimb,     9,  180, 180, 0.3,   true,  kShotStar,      kShotOwnColour, 0.5,  false, 0},   // Ninja Star
  {1006, 1006, From::kLimb,     10, 145, 145, 96,    false, kShotBullet,    kShotOwnColour, 0.1,  false, 0},   // Rifle
};
// clang-format on

constexpr int kFirstSingle = 1001, kLastSingle = 1006;
constexpr int kArcherState = 1183, kFirstGun = 1181, kLastGun = 1189, kGunFiring = 100;
constexpr int kImitateGesture = -17;
constexpr double kPointStep = 25;

void FireLeftHand(int person, const ShotRow& row, double scale) {
  const auto n = Row(person);
  const platform::Clip* hand = players.pLimb[n][Row(kLeftHand)];
  const platform::Clip* forearm = players.pLimb[n][Row(kLeftForearm)];
  if (hand == nullptr || forearm == nullptr) return;
  // The shot's floor line is one unit nearer the viewer than the shooter's, and its direction
  // follows the forearm.
  CreateBullet(person, row.kind, row.colour, scale, ZoomedX(hand->x), ZoomedY(hand->y),
               players.pGround[n] + 1, forearm->rotation + 180, 1);
}

void Fire(int person, int code) {
  auto& P = players;
  const auto n = Row(person);
  // The bands do not overlap, so the first row that fits is the right one. A code in no band fires
  // nothing and costs nothing.
  for (const ShotRow& row : kShotRows) {
    if (code < row.first || code > row.last) continue;
    const double size = P.pScale[n];
    const double scale = row.scaleByScale ? row.scale * size / 100 : row.scale;
    if (row.from == From::kLeftHand) {
      FireLeftHand(person, row, scale);
    } else {
      const double range = row.rangeByScale ? row.range * size : row.range;
      FireFromLimb(person, row.limb, row.offsetA, row.projectA, range, row.kind, row.colour, scale);
    }
    // Charged per shot, not per request: a burst from 114 costs 4 times 10, so 40.
    P.pFuel[n] -= row.energy;
    return;
  }
}

// A band value fires and falls by one, its first value to 0; a single code fires once.
int CountDown(int code) {
  if (code <= 0) return code;
  // Without this 1005 would go on to 1004 and fire a rocket after the star.
  if (code >= kFirstSingle && code <= kLastSingle) return 0;
  // A band has to end here: 51 counted down to 50 and then 49 would run on into the web shots.
  if (code < kFirstSingle && code % 10 == 1) return 0;
  return code - 1;
}

// People already under the power's effect are skipped, so the ray can go on to someone behind
// them.
bool PassedOver(int power, int v) {
  const auto n = Row(v);
  if (power == kSleepPower) return players.pDizzy[n] > 0;
  if (power == kBlindingPower) return players.pBlind[n] > 0;
  // Either sign counts, because one of these powers sets the timer above 0 and the other below it.
  if (power == kUrinationPower || power == kDefecationPower) return players.pToiletTim[n] != 0;
  return false;
}

// The point powers' effect on the person the ray met.
void ApplyPointPower(int caster, int v, int power) {
  auto& P = players;
  const auto c = Row(caster), n = Row(v);
  PainSound(v, 1);
  ImpactChecks(caster, v);
  P.pReaction[n] = 0;
  // Hit classes 3 and up take a reaction on the ground; the rest go to animation 0.
  ChangeAnim(v, AttackViable(v) >= 3 ? GroundReaction(v) : 0);
  P.pHurtTim[n] = 0;
  P.pSell[n] = GetSellAnim(v, 1);
  P.pSellTim[n] = 0;
  // The person's own x leaves no distance to stagger; a force push sets a real one below.
  P.pStagger[n] = P.pX[n];
  InstantDeath(v);

  if (power == kMindControlPower) {
    ProduceSound(sounds.sTransformation, 0, 0, 1);
    // The link is stored on both people because FindPointVictim checks both sides before it allows
    // another takeover.
    P.pControlling[c] = v;
    P.pController[n] = caster;
    if (P.pControl[c] == 0) P.pMental[n] = Rnd(100, 1000);
    P.pDizzy[n] = 10;
    platform::Log("P" + std::to_string(caster) + " takes mind control of P" + std::to_string(v));
    return;
  }
  // The powers of the switch must stay numbered within this range; one outside it ends with the
  // plain hit above.
  if (power < kImitatePower || power > kForcePushPower) return;
  ProduceSound(sounds.sTransformation, 0, 0, 1);
  ChangeAnim(caster, 0);
  P.pAnimTim[c] = -5;
  P.pAttack[c] = 0;
  P.pAgenda[n] = 0;
  P.pOldAgenda[n] = -1;
  switch (power) {
    case kImitatePower: {
      const int mine = P.pChar[c];
      CopyCostume(P.pChar[n], P.pCostume[n], mine, P.pCostume[c], 1);
      UpdateCostume(caster, mine, P.pCostume[c], 1);
      P.pReaction[c] = kImitateGesture;
      break;
    }
    case kSleepPower:
      P.pDizzy[n] = Rnd(25, 250);
      break;
    case kBlindingPower:
      P.pBlind[n] = Rnd(25, 250);
      break;
    case kUrinationPower:
      P.pToiletTim[n] = Rnd(25, 250);
      break;
    case kDefecationPower:
      P.pToiletTim[n] = -Rnd(25, 250);
      break;
    case kForcePushPower: {
      const double volume = RandomUnit();
      ProduceSound(SoundVariant(sounds.sLowImpact, 5), P.pX[n], P.pY[n], volume);
      ProduceSound(sounds.sSwing, P.pX[n], P.pY[n], 1);
      ChangeAnim(v, 0);
      P.pHP[n] = 0;
      // A caster facing -1 sends a person at 400 to 250. This has to come after the general reset
      // of pStagger above.
      P.pStagger[n] = P.pX[n] + 150 * P.pDir[c];
      break;
    }
    default:
      break;
  }
}

}  // namespace

int GetProjectileCode(int power) {
  for (const PowerCode& row : kPowerCodes)
    if (row.power == power) return row.code;
  return 0;
}

void RenderLaserRequests(int person) {
  TraceStep("RenderLaserRequests", person);
  if (!PersonInScene(person)) return;
  auto& P = players;
  const auto n = Row(person);
  const int code = P.pLaserRequest[n];
  if (code > 0) {
    // Fires before counting down, so the last value of a band still gives its shot.
    Fire(person, code);
    P.pLaserRequest[n] = CountDown(code);
  }
  ResetAim(person);
}

void AimShot(int person) {
  if (!PersonInScene(person)) return;
  auto& P = players;
  const auto n = Row(person);
  const int controlled = P.pControlling[n];
  const bool controls = PersonInScene(controlled) && controlled != person;
  FaceTarget(person, controls ? P.pX[Row(controlled)] : P.pTX[n]);
  // The pad steers only a person under a player's control who is not held by mind control and is
  // not controlling another; otherwise the aim follows a target.
  if (P.pControl[n] > 0 && P.pMental[n] <= 0 && !controls) {
    // The clamp keeps the port a valid index into the pad tables.
    const int port = std::clamp(P.pGamepad[n], 0, kPadPorts);
    // Up lowers the aim, so negative values point upward, as y does on the display.
    if (pads.padUp[Row(port)] > 0) P.pAim[n] -= 0.1;
    if (pads.padDown[Row(port)] > 0) P.pAim[n] += 0.1;
  } else {
    const int target = controls ? controlled : P.pFoc[n];
    if (PersonInScene(target) && target != person) {
      // Falls from 1 side by side to 0 at 600 units or more; 150 units apart gives 0.75.
      const double closeness =
          std::clamp(1 - std::abs(P.pX[Row(target)] - P.pX[n]) / 600, 0.0, 1.0);
      // A target's head 40 units higher at closeness 0.75 gives -40 / 100 * 0.75 = -0.3. Each call
      // covers half the gap, so from 0 the aim goes to -0.15 and then -0.225.
      double wanted = (ShotHeadHeight(target) - ShotHeadHeight(person)) / 100 * closeness;
      if (P.pAnim[n] == kArcherState) wanted -= 0.25;
      P.pAim[n] += (wanted - P.pAim[n]) / 2;
    }
  }
  P.pAim[n] = std::clamp(P.pAim[n], -1.0, 1.0);
}

void ResetAim(int person) {
  if (!PersonInScene(person)) return;
  auto& P = players;
  const auto n = Row(person);
  // A gun that has reached its firing ticks holds its aim, so the drift does not pull it off
  // target during the shots.
  const bool firing =
      P.pAnim[n] >= kFirstGun && P.pAnim[n] <= kLastGun && P.pAnimTim[n] >= kGunFiring;
  if (firing) return;
  // Stopping at 0 keeps a small aim from swinging over: 0.03 becomes 0 and not -0.02.
  if (P.pAim[n] > 0) P.pAim[n] = std::max(P.pAim[n] - 0.05, 0.0);
  if (P.pAim[n] < 0) P.pAim[n] = std::min(P.pAim[n] + 0.05, 0.0);
}

void FindPointVictim(int caster, double startX, double startY, double angle, double maxReach) {
  if (!PersonInScene(caster)) return;
  const auto& P = players;
  const auto c = Row(caster);
  const int ch = P.pChar[c];
  const int power = ch >= 0 && ch <= no_chars ? ToWhole(roster.charTrigger[Row(ch)]) : 0;
  // A controller holds one mind at a time, and a controlled mind controls nobody.
  if (power == kMindControlPower && (P.pControlling[c] > 0 || P.pController[c] > 0)) return;
  // One sample every 25 units, so a reach of 200 is tested at 25, 50 and on to 200.
  const int steps = ToWhole(maxReach / kPointStep);
  int victim = 0;
  for (int k = 1; k <= steps && victim == 0; ++k) {
    double reach = kPointStep * k;
    const bool last = reach >= maxReach;
    if (last) reach = maxReach;
    double x = startX + AdvanceX(angle, reach);
    double y = startY + AdvanceY(angle, reach);
    // The allowed difference in floor lines shrinks by 1 for each 100 units passed: 17 at a
    // distance of 350, and 11 beyond 900.
    int accuracy = 20;
    for (int d = 100; d <= 900; d += 100)
      if (std::abs(x - startX) > d) --accuracy;
    // The loop goes on after a match, so at one sample a later match replaces an earlier one.
    for (int v = 1; v <= P.no_plays; ++v) {
      const auto n = Row(v);
      if (v == caster || P.pActive[n] <= 1 || P.pDead[n] != 0) continue;
      // Compares floor lines, so someone standing nearer or farther is missed even where the ray
      // crosses them on the display.
      if (!(std::abs(P.pGround[n] - P.pGround[c]) < accuracy)) continue;
      // The point must lie between a quarter of pScale above the head and the base line.
      if (!(y > ShotHeadHeight(v) - 0.25 * P.pScale[n] && y <= P.pY[n])) continue;
      if (OnScreen(P.pX[n], P.pY[n], 100) == 0 || RisingImmunity(v) != 0) continue;
      if (PassedOver(power, v)) continue;
      const int hitClass = AttackViable(v);
      const double dx = std::abs(x - P.pX[n]);
      const bool standingOnly = power == kSleepPower || power == kBlindingPower;
      // The reach to each side grows with the hit class: at a pScale of 100 it is 20 for classes 1
      // and 2, 40 for class 3 and 60 for class 4. The sleep and blinding powers leave out the last
      // two.
      if ((hitClass == 1 || hitClass == 2) && dx < 0.2 * P.pScale[n]) {
        victim = v;
        x = P.pX[n];
      } else if (!standingOnly && hitClass == 3 && dx < 0.4 * P.pScale[n]) {
        victim = v;
        y = (y + P.pY[n]) / 2;
      } else if (!standingOnly && hitClass == 4 && dx < 0.6 * P.pScale[n]) {
        victim = v;
        y = P.pY[n];
      }
    }
    // Tested before the ray's end, so a person at the very point where it stops is still hit.
    if (victim != 0) break;
    // The ray ends below the caster's floor line or more than 25 units outside the arena.
    const bool stopped = y > P.pGround[c] || y < -25 || y > arena.arenaHeight + 25 || x < -25 ||
                         x > arena.arenaWidth + 25;
    if (stopped || last) break;
  }
  if (victim != 0) ApplyPointPower(caster, victim, power);
}
