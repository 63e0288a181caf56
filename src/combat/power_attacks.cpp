/*
 * Plays one tick of a person's power aim, star throw, gun, bow, beam or prop swing, chosen by the
 * state in pAnim and timed by pAnimTim. Wound-up states stay below tick 100 while CockAttack holds
 * them and play their release from 101 on; the held aims and beams simply run from their first
 * ticks. A tick sets poses and extra limb angles in the shared players rows, then either posts a
 * code in pLaserRequest or, for swings, runs a hit scan while pSting is set. Guns and swings are
 * driven by table rows, so most timing is changed there.
 */
#include "combat/power_attacks.h"

#include <algorithm>
#include <array>
#include <string>

#include "animation/animation_frame.h"
#include "animation/object_use.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "combat/grapple/move_kit.h"  // Who
#include "combat/impacts.h"
#include "combat/strike_catalogue.h"  // StrikeSpan
#include "combat/strike_choice.h"
#include "combat/strike_scripts.h"
#include "control/alerts.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_props.h"
#include "objects/shot_requests.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"

namespace {

// These are states, compared with pAnim and pOldAnim; the two constants below are poses, for
// pLowerFrame and pAnimFrame.
constexpr int kStanding = 0, kSeated = 4, kKneeling = 96;
constexpr int kKneelingLegs = 10, kStandPose = 1;
constexpr int kPalmAim = 1170, kEyeAim = 1171, kChestAim = 1172, kPointAim = 1173,
              kStarThrow = 1174;
constexpr int kHandgun = 1181, kMachineGun = 1182, kBow = 1183, kRocket = 1184, kLaserRifle = 1185,
              kFreezeRay = 1186, kRifle = 1187;

// pAttack at or above this value counts as a held power command; the aims end once it drops below.
constexpr int kPowerCommand = 100;
constexpr int kMindControl = 10, kGreenLaser = 20, kPalmFlame = 25, kMouthFlame = 26;
constexpr int kStarCode = 1005;
constexpr double kPointReach = 300;

size_t N(int person) { return PlayerRow(person); }
size_t L(int limb) { return static_cast<size_t>(limb); }

// Both ends count, so a span of 103 to 104 covers two ticks.
bool In(int t, int from, int to) { return t >= from && t <= to; }

// One chance in k (k even), drawn as the game draws: Rnd(0, k/2) = 0.
bool OneIn(int k) { return Rnd(0, k / 2) == 0; }

// A second call on the same tick replaces the first, which lets a later, narrower span override a
// general pose.
void Pose(size_t n, int pose, int transition) {
  players.pAnimFrame[n] = pose;
  players.pTransition[n] = transition;
}

int PowerOf(int person) {
  return ToWhole(roster.charTrigger[static_cast<size_t>(CharacterOfPerson(person))]);
}

// The held prop, 0 when the hand is empty or names no scene prop.
int HeldProp(size_t n) {
  // A number in pHolding whose prop has no type counts as an empty hand, so callers can index the
  // prop and type tables with any result above 0.
  const int w = players.pHolding[n];
  return w > 0 && PropType(w) > 0 ? w : 0;
}

void Sound(size_t n, const SoundName& sound, double volume) {
  ProduceSound(sound, players.pX[n], players.pY[n], volume);
}

// The drawn height of a limb in world units; a limb never drawn stands at the feet.
double LimbHeight(size_t n, int limb, double drawnAbove = 0) {
  // drawnAbove is taken off before the zoom because it is in drawn units. The fallback ignores it
  // and gives pY itself.
  const platform::Clip* clip = players.pLimb[n][L(limb)];
  return clip != nullptr ? ZoomedY(clip->y - drawnAbove) : players.pY[n];
}

// Kneeling lower body: begun kneeling, or just gone back to it.
bool KneelingLegs(size_t n) {
  // The second test matters on the tick when Return has already put the state back to kneeling and
  // KeepKnees still follows.
  return players.pOldAnim[n] == kKneeling || players.pAnim[n] == kKneeling;
}
void KeepKnees(size_t n) {
  if (KneelingLegs(n)) players.pLowerFrame[n] = kKneelingLegs;
}

// Back to kneeling when the state began there, else standing.
void Return(int person) {
  ChangeAnim(person, players.pOldAnim[N(person)] == kKneeling ? kKneeling : kStanding);
}

// ---- Aim angles -------------------------------------------------------------------------------

enum AimPhase { kAnyTick, kWindUp, kThrow, kBowDraw };
// An aim of exactly 0 is neither below nor above, so rows with a sign leave the limbs alone at
// dead level.
enum AimSign { kBelow = -1, kAnySign = 0, kAbove = 1 };

// Extra angle factors of Head, Body, Right Shoulder, Right Hand, Left Shoulder, Left Forearm; an
// empty column leaves the limb alone.
constexpr std::array<int, 6> kAimLimbs = {kHead,      kBody,         kRightShoulder,
                                          kRightHand, kLeftShoulder, kLeftForearm};
// Marks an empty cell, so a factor of 0 means "do not touch this limb" rather than "set its angle
// to 0".
constexpr double kNo = 0;

struct AimRow {
  std::array<int, 3> states;
  AimPhase phase;
  AimSign sign;
  std::array<double, 6> factor;
};

// For a given state, tick and sign at most one row fits, so no row overwrites another. A handgun
// with an aim of -0.5 takes the below row: head -30, body -15, right shoulder -15, left shoulder
// +17.5.
constexpr AimRow kAimRows[] = {
    {{kPalmAim, kPointAim, 0}, kAnyTick, kBelow, {45, 45, kNo, kNo, -25, 25}},
    {{kPalmAim, kPointAim, 0}, kAnyTick, kAbove, {20, 10, kNo, kNo, -40, kNo}},
    {{kEyeAim, 0, 0}, kAnyTick, kAnySign, {45, 25, kNo, kNo, kNo, kNo}},
    {{kChestAim, 0, 0}, kAnyTick, kBelow, {45, 45, kNo, kNo, kNo, kNo}},
    {{kChestAim, 0, 0}, kAnyTick, kAbove, {30, 30, kNo, kNo, kNo, kNo}},
    {{kStarThrow, 0, 0}, kWindUp, kBelow, {40, 10, kNo, kNo, kNo, kNo}},
    {{kStarThrow, 0, 0}, kWindUp, kAbove, {20, 30, kNo, kNo, kNo, kNo}},
    {{kStarThrow, 0, 0}, kThrow, kBelow, {30, kNo, 40, kNo, kNo, kNo}},
    {{kStarThrow, 0, 0}, kThrow, kAbove, {30, kNo, 50, kNo, kNo, kNo}},
    {{kHandgun, kFreezeRay, 0}, kAnyTick, kBelow, {60, 30, 30, kNo, -35, kNo}},
    {{kHandgun, kFreezeRay, 0}, kAnyTick, kAbove, {10, 30, 30, kNo, -35, kNo}},
    {{kMachineGun, kRocket, kLaserRifle}, kAnyTick, kBelow, {40, 30, 30, kNo, -60, kNo}},
    {{kMachineGun, kRocket, kLaserRifle}, kAnyTick, kAbove, {25, 30, 15, kNo, -30, kNo}},
    {{kBow, 0, 0}, kBowDraw, kBelow, {45, 30, 30, kNo, -40, kNo}},
    {{kBow, 0, 0}, kBowDraw, kAbove, {20, 15, 25, kNo, -30, kNo}},
    {{kRifle, 0, 0}, kAnyTick, kBelow, {60, 30, 30, 25, -95, -20}},
    {{kRifle, 0, 0}, kAnyTick, kAbove, {20, 30, 30, kNo, -30, 30}},
};

// Tick 100 lies in neither the wind-up nor the throw, so a star thrower gets no aim angles on it.
bool PhaseHolds(AimPhase phase, int t) {
  switch (phase) {
    case kWindUp:
      return t < 100;
    case kThrow:
      return In(t, 101, 103);
    case kBowDraw:
      return In(t, 2, 103);
    default:
      return true;
  }
}

// Turns the aim into the one-render extra angles of the limbs that steer the shot.
void AimAngles(size_t n, int state, int t) {
  auto& p = players;
  const double aim = p.pAim[n];
  for (const AimRow& row : kAimRows) {
    if (std::find(row.states.begin(), row.states.end(), state) == row.states.end()) continue;
    if (!PhaseHolds(row.phase, t)) continue;
    const bool signs =
        row.sign == kAnySign || (row.sign == kBelow && aim < 0) || (row.sign == kAbove && aim > 0);
    if (!signs) continue;
    // This assigns and does not add, so a turn meant to come on top of the aim must be added after
    // AimAngles has run.
    for (size_t k = 0; k < kAimLimbs.size(); ++k)
      if (row.factor[k] != kNo) p.pLimbOffsetA[n][L(kAimLimbs[k])] = row.factor[k] * aim;
  }
}

// ---- Power aims --------------------------------------------------------------------------------

// 1170 to 1172: the beam is held while the command lasts, four ticks at least.
void HeldPowerAim(int person, int state, int t) {
  auto& p = players;
  const size_t n = N(person);
  const int power = PowerOf(person);
  // from is the first tick that posts a shot code. Palm and mouth flames start on tick 1, the
  // other powers on tick 2.
  int pose = 1141, from = 2;
  if (state == kPalmAim) {
    if (power == kGreenLaser) pose = 1142;
    if (power == kPalmFlame) from = 1;
  } else if (state == kEyeAim) {
    pose = 1139;
    if (power == kMouthFlame) from = 1;
  } else {
    pose = 1140;
  }
  Pose(n, pose, 2);
  // AimAngles reads pAim, so it must see the value as AimShot leaves it.
  AimShot(person);
  AimAngles(n, state, t);
  if (t >= from) p.pLaserRequest[n] = GetProjectileCode(power);
  if (state == kEyeAim && power == kMouthFlame) p.pSpeaking[n] = 1;
  // Has to follow the request above: on the ending tick the code was already posted and is wiped
  // here, otherwise one more shot would be asked for after the aim is over.
  if (t >= 4 && p.pAttack[n] < kPowerCommand) {
    Return(person);
    p.pLaserRequest[n] = 0;
  }
  KeepKnees(n);
}

// The ray leaves the left hand along the forearm; an arm never drawn points ahead.
double RayAngle(size_t n) {
  const platform::Clip* forearm = players.pLimb[n][L(kLeftForearm)];
  // The fallback gives 90 for a person facing 1 and -90 for one facing -1.
  return forearm != nullptr ? forearm->rotation + 180 : 90.0 * players.pDir[n];
}

// 1173: the ray of a point power; Mind Control holds the aim for as long as the control lasts.
void PointPowerAim(int person, int t) {
  auto& p = players;
  const size_t n = N(person);
  const int power = PowerOf(person);
  Pose(n, 1141, 2);
  AimShot(person);
  AimAngles(n, kPointAim, t);
  // A link on either side counts, as controller or as controlled.
  const bool linked = p.pControlling[n] > 0 || p.pController[n] > 0;
  // The search for a victim repeats on each tick from 2 on, but stops for Mind Control once a link
  // exists, so the caster does not seek a second victim.
  if (t >= 2 && !(power == kMindControl && linked)) {
    if (OneIn(4)) Sound(n, sounds.sTransformation, RndDec(0, 0.5));
    FindPointVictim(person, p.pX[n], LimbHeight(n, kLeftHand), RayAngle(n), kPointReach);
  }
  // A cast that found its victim has already ended the aim.
  const bool lapsed = p.pAttack[n] < kPowerCommand && p.pControlling[n] <= 0;
  // The state is tested again because FindPointVictim may have changed it, and Return would
  // overwrite the new one. A person in the kCivilian costume loses the aim from tick 4 even with
  // the command held.
  if (p.pAnim[n] == kPointAim && t >= 4 && (lapsed || p.pCostume[n] == kCivilian)) Return(person);
  KeepKnees(n);
  // Charged on each tick, including ticks that only hold a link and the one that ends the aim.
  // Fuel stops at 0: 7 less 10 leaves 0.
  const double cost = power == kMindControl ? 5 : 10;
  p.pFuel[n] = std::max(0.0, p.pFuel[n] - cost);
}

// 1174: the star is held in the hand through the wind-up and leaves it after tick 103.
void StarThrow(int person, int t) {
  auto& p = players;
  const size_t n = N(person);
  if (t < 100) {
    Pose(n, 277, 3);
    CockAttack(person, 3, 0);
    // Posted anew on each wind-up tick, which keeps the star shown in the hand; the last request
    // comes on tick 103.
    p.pLaserRequest[n] = kStarCode;
    AimShot(person);
    AimAngles(n, kStarThrow, t);
    KeepKnees(n);
    return;
  }
  // Taken on each tick from 100 on, not once per throw: if ticks 100 to 107 all run, that is 80
  // fuel in total, with 0 as the floor.
  p.pFuel[n] = std::max(0.0, p.pFuel[n] - 10);
  if (t == 101) Sound(n, sounds.sSwing, 1);
  if (In(t, 101, 103)) {
    Pose(n, 279, 2);
    p.pLaserRequest[n] = kStarCode;
    AimAngles(n, kStarThrow, t);
    // Added after AimAngles, which would otherwise overwrite it. With an aim of 0.5 the shoulder
    // gets 50 * 0.5 + 10 = 35.
    p.pLimbOffsetA[n][L(kRightShoulder)] += 10;
  }
  if (In(t, 104, 106)) Pose(n, 27, 2);
  if (t == 107) {
    Pose(n, kStandPose, p.pTransition[n]);
    ChangeAnim(person, kStanding);
  }
}

// ---- Guns --------------------------------------------------------------------------------------

// The shot's end: back to kneeling or standing, down onto the seat again, and perhaps a reload.
void GunEnd(int person, int reloadOneIn, bool cancelOnReload) {
  auto& p = players;
  const size_t n = N(person);
  // The order sets the priority, since a later ChangeAnim replaces the earlier state: reloading
  // beats the seat, and the seat beats kneeling or standing.
  Return(person);
  if (p.pSeat[n] > 0) ChangeAnim(person, kSeated);
  // A reloadOneIn of 0 skips the roll altogether, as the bow and the beams ask for.
  if (reloadOneIn > 0 && OneIn(reloadOneIn)) {
    ChangeAnim(person, kAnimReload);
    // Needed by the machine gun, whose shot code is posted on the same tick that may start the
    // reload.
    if (cancelOnReload) p.pLaserRequest[n] = 0;
  }
}

// What every gun does on every tick: the seat, the kneeling legs, the upper body of the big guns.
void GunBody(int person, int state, int t) {
  auto& p = players;
  const size_t n = N(person);
  if (state != kBow || In(t, 2, 103)) AimAngles(n, state, t);
  ShooterSeat(person);
  KeepKnees(n);
  const bool low = p.pSeat[n] > 0 || KneelingLegs(n);
  // Built from the pose just set, so GunBody must run after Pose: 1035 becomes 1037 and 1036
  // becomes 1038 while seated or kneeling.
  if ((state == kMachineGun || state == kLaserRifle) && low) p.pUpperFrame[n] = p.pAnimFrame[n] + 2;
}

void Muzzle(size_t n, int ticks) {
  const int prop = HeldProp(n);
  // With an empty hand, or a prop number beyond the table, nothing is marked.
  if (prop > 0 && static_cast<size_t>(prop) < weaps.weapShoot.size())
    weaps.weapShoot[static_cast<size_t>(prop)] = ticks;
}

void ShotAlert(int person) {
  const size_t n = N(person);
  AlertToLocation(person, ToWhole(players.pX[n]), ToWhole(players.pGround[n]), 1);
  platform::Log(Who(person) + " shoots (state " + std::to_string(players.pAnim[n]) + ")");
}

// A gun with a wind-up: CockAttack holds it aimed until the release, then the shot plays out.
struct GunRow {
  int state;
  int windUpPose, minTick;
  // When false, the aim stays as the last wind-up tick left it; when true, it is still followed
  // after the release.
  bool aimEveryTick;
  // The code is posted on codeTick alone, one request per pull of the trigger.
  int code, codeTick;
  int strikePose;
  StrikeSpan late;  // the second strike pose
  int endTick, reloadOneIn;
};

// Traced for the handgun: pose 1006 on ticks 101 and 102, with code 1001 posted on 102, pose 1007
// on 103 and 104, 1006 again until GunEnd on 107. The rocket's late span has an end far beyond its
// last tick, so that pose holds until the state ends.
constexpr GunRow kGuns[] = {
    {kHandgun, 1006, 2, false, 1001, 102, 1006, {103, 104, 1007, 2}, 107, 10},
    {kMachineGun, 1035, 0, true, 1002, 102, 1036, {102, 103, 1035, 2}, 102, 20},
    {kRocket, 1037, 2, true, 1004, 101, 1037, {104, 100000, 1039, 4}, 108, 2},
    {kRifle, 1230, 2, false, 1006, 102, 1230, {103, 104, 1231, 2}, 107, 10},
};

void GunTick101(int person, int state) {
  const size_t n = N(person);
  switch (state) {
    case kHandgun:
    case kRifle:
      Sound(n, sounds.sGunshot, 1);
      Muzzle(n, 3);
      break;
    case kMachineGun:
      Sound(n, sounds.sGunshot, 0.5 + RndDec(0, 0.5));
      Muzzle(n, 2);
      break;
    case kRocket:
      Muzzle(n, 5);
      break;
    default:
      break;
  }
  // Reached once per release, on tick 101, for each of the wound-up guns, including the rocket,
  // which makes no sound of its own here.
  ShotAlert(person);
}

void WoundGun(int person, const GunRow& g, int t) {
  auto& p = players;
  const size_t n = N(person);
  if (t < 100) {
    Pose(n, g.windUpPose, 2);
    CockAttack(person, g.minTick, 0);
    AimShot(person);
  } else {
    if (g.aimEveryTick) AimShot(person);
    // The strike pose is laid down first and the late span then replaces it on its own ticks. Tick
    // 100 sets no pose, so the wind-up pose carries over.
    if (t >= 101) Pose(n, g.strikePose, 2);
    if (In(t, g.late.from, g.late.to)) Pose(n, g.late.pose, g.late.transition);
    if (t == 101) GunTick101(person, g.state);
    if (t == g.codeTick) p.pLaserRequest[n] = g.code;
  }
  // Must come before the endings below, which change the state and with it what the kneeling and
  // seat tests would see.
  GunBody(person, g.state, t);
  if (g.state == kMachineGun && t >= 102) {
    // A computer fires on in bursts of three ticks.
    if (p.pControl[n] == 0 && !OneIn(10)) {
      // Going back to 0 winds the gun up again within the same state; its minTick of 0 asks for no
      // extra wait.
      p.pAnimTim[n] = 0;
    } else {
      // A human-controlled shooter comes straight here, so a burst is over after one pass.
      GunEnd(person, g.reloadOneIn, true);
    }
    // Without this return, tick 102 would also meet the endTick test, which is 102 for this gun,
    // and a burst just restarted would be ended.
    return;
  }
  if (t == g.endTick) GunEnd(person, g.reloadOneIn, false);
}

// 1183: the bow drawn (also the Arrow power); the arrow is nocked while the string is held.
void BowShot(int person, int t) {
  auto& p = players;
  const size_t n = N(person);
  if (t < 100) {
    if (t == 1) Sound(n, sounds.sArrowString, 1);
    // The first two ticks show 1151 and the held draw 1152; after the release 1153 lasts for ticks
    // 101 to 103, then 1151 returns.
    Pose(n, t >= 3 ? 1152 : 1151, 3);
    CockAttack(person, 6, 0);
    AimShot(person);
    if (t >= 3) p.pLaserRequest[n] = 1003;
  } else if (t >= 101) {
    Pose(n, t >= 104 ? 1151 : 1153, t >= 104 ? 3 : 2);
    if (t == 101) {
      Sound(n, sounds.sArrowRelease, RndDec(0.5, 1));
      ShotAlert(person);
    }
  }
  GunBody(person, kBow, t);
  if (t == 106) GunEnd(person, 0, false);
}

// 1185 and 1186: a beam held from the muzzle, with no wind-up.
void BeamGun(int person, int state, int t) {
  auto& p = players;
  const size_t n = N(person);
  const bool rifle = state == kLaserRifle;
  AimShot(person);
  Pose(n, rifle ? 1035 : 1006, 2);
  if (t >= (rifle ? 2 : 3)) p.pLaserRequest[n] = rifle ? 62 : 72;
  GunBody(person, state, t);
  const int from = rifle ? 4 : 5;
  if (t < from) return;
  // A human keeps the beam until pAttack is 0; a computer has no button to let go, so it rolls for
  // the end on each tick.
  const bool ended = p.pControl[n] > 0 ? p.pAttack[n] == 0 : OneIn(20);
  if (ended) {
    GunEnd(person, 0, false);
    p.pLaserRequest[n] = 0;
  }
  // Follows GunEnd, which was told not to roll for a reload, so that this state wins. The first
  // roll can cut off a beam that is still being held; the second is made only when it has just
  // ended.
  if (OneIn(50) || (ended && OneIn(10))) {
    ChangeAnim(person, kAnimReload);
    p.pLaserRequest[n] = 0;
  }
}

// ---- Prop swings -------------------------------------------------------------------------------

enum class Scan { kStanding, kGround };

struct PropSwing {
  int id;
  int windUpPose, windUpTransition;
  int minTick, lunge;
  // Unused places have an end tick of 0 and are skipped.
  std::array<StrikeSpan, 5> poses;
  double windUpHandTurn;             // Right Hand while winding up
  std::array<double, 3> swingTurns;  // Right Hand, Right Shoulder, Left Shoulder from tick 101
  Scan scan;
  int hitFrom, hitTo;
  double reach;       // percent of the striker's scale; for a ground scan the x ahead
  double propReach;   // share of the prop's reach added (0 none)
  bool thrust;        // the prop's share grows a fifth a tick from tick 101
  double drawnAbove;  // the blow's height above the Right Hand, drawn units
  double pain;
  double swingVolume;
  bool beamSound;
  // Swing sounds run after tick 100, so a 0 here means no step is heard.
  int stepTick;
  bool propSoundIfArmed, thudIfArmed, thud;  // on tick 105
  bool dropRisk;
  int endTick, glide;
};

// Rows are filled by position, so a field added to the struct must be added at the same place in
// each row. The hit windows all lie between ticks 101 and 105, and the states end between 108 and
// 111.
constexpr PropSwing kSwings[] = {
    {1190,
     353,
     2,
     0,
     20,
     {{{101, 101, 355, 2}, {102, 104, 350, 2}, {105, 108, 351, 3}, {109, 111, 354, 3}}},
     0,
     {0, 0, 0},
     Scan::kStanding,
     103,
     105,
     110,
     0,
     false,
     25,
     300,
     0.75,
     false,
     104,
     false,
     false,
     false,
     false,
     111,
     10},
    {1191,  358,       2,
     2,     20,        {{{101, 103, 359, 2}, {104, 107, 357, 3}, {108, 110, 354, 3}}},
     0,     {0, 0, 0}, Scan::kStanding,
     101,   103,       90,
     0,     false,     0,
     200,   0.75,      false,
     103,   false,     false,
     false, false,     110,
     10},
    {1192,
     355,
     2,
     0,
     10,
     {{{101, 101, 350, 2},
       {102, 103, 351, 2},
       {104, 106, 352, 2},
       {107, 109, 351, 3},
       {110, 111, 354, 3}}},
     0,
     {0, 0, 0},
     Scan::kGround,
     103,
     105,
     40,
     0,
     false,
     0,
     200,
     0.75,
     false,
     0,
     true,
     true,
     false,
     true,
     111,
     10},
    {1193,
     242,
     2,
     2,
     20,
     {{{101, 104, 243, 3}, {105, 108, 245, 3}}},
     -30,
     {50, 10, -10},
     Scan::kStanding,
     102,
     105,
     80,
     1,
     false,
     0,
     300,
     0.5,
     true,
     105,
     false,
     false,
     false,
     false,
     109,
     9},
    {1194, 247,        3,
     3,    10,         {{{101, 104, 246, 2}, {105, 108, 245, 3}}},
     0,    {30, 0, 0}, Scan::kGround,
     103,  105,        0,
     1,    false,      0,
     200,  0.5,        true,
     105,  true,       false,
     true, false,      109,
     9},
    {1195,  1169,      2,
     1,     10,        {{{101, 104, 1170, 2}, {105, 108, 245, 3}}},
     0,     {0, 0, 0}, Scan::kStanding,
     101,   105,       90,
     1,     true,      0,
     200,   0.5,       true,
     105,   false,     false,
     false, false,     108,
     7},
};

const PropSwing* FindSwing(int id) {
  for (const PropSwing& s : kSwings)
    if (s.id == id) return &s;
  return nullptr;
}

// The held prop's reach: its length, and 40 per unit of a lit beam's length.
double PropReach(size_t n) {
  const int prop = HeldProp(n);
  if (prop == 0) return 0;
  // A prop 30 long with a beam at scaleY 2 reaches 30 + 80 = 110. An empty hand has already
  // returned 0, so such a swing has its own reach alone.
  double reach = weapTypes.weapWidth[static_cast<size_t>(PropType(prop))];
  const platform::Clip* sprite = weaps.weapSprite[static_cast<size_t>(prop)];
  if (const platform::Clip* beam = sprite != nullptr ? sprite->Child("Beam") : nullptr)
    reach += 40 * beam->scaleY;
  return reach;
}

bool HasBeam(size_t n) {
  const int prop = HeldProp(n);
  const platform::Clip* sprite = prop > 0 ? weaps.weapSprite[static_cast<size_t>(prop)] : nullptr;
  return sprite != nullptr && sprite->Child("Beam") != nullptr;
}

void SwingScan(int person, const PropSwing& s, int t) {
  auto& p = players;
  const size_t n = N(person);
  double share = s.propReach * PropReach(n);
  // Traced for swing 1195 with a prop reach of 50: the share is 10 on tick 101 and 50 on tick 105,
  // so the total grows from 100 to 140.
  if (s.thrust) share *= (t - 100) * 0.2;
  // impactScan, when set, takes the place of FindImpacts for standing scans; ground scans do not
  // go through it.
  const ImpactScan standing = impactScan != nullptr ? impactScan : FindImpacts;
  if (s.scan == Scan::kStanding) {
    standing(person, 1, ToWhole(s.reach + share), LimbHeight(n, kRightHand, s.drawnAbove), s.pain,
             1);
  } else {
    // Multiplied by pDir below, so the tested point lies in front of the striker whichever way it
    // faces.
    const double ahead = s.reach + share;
    FindGroundImpacts(person, p.pX[n] + ahead * p.pDir[n], ahead, s.pain, 1);
  }
  // The caller scans only while pSting is above 0. If it still is, no blow landed and a later tick
  // of the window may try again; once it has dropped, this logs the hit.
  if (p.pSting[n] > 0) return;
  const int prop = HeldProp(n);
  const std::string with =
      prop > 0 ? " with " + weapTypes.weapName[static_cast<size_t>(PropType(prop))] : "";
  platform::Log(Who(person) + " lands swing " + std::to_string(s.id) + with + " at tick " +
                std::to_string(t));
}

void SwingSounds(int person, const PropSwing& s, int t) {
  const size_t n = N(person);
  // Read after the scan of the same tick, so on tick 105 it tells that the swing has hit nobody
  // and the prop comes down on the floor.
  const bool armed = players.pSting[n] > 0;
  const int prop = HeldProp(n);
  if (t == 101) {
    Sound(n, sounds.sSwing, s.swingVolume);
    if (s.beamSound && HasBeam(n)) Sound(n, sounds.sSabreSwing, RndDec(0.5, 1));
  }
  if (t == s.stepTick) StepSound(person, 1);
  if (t != 105) return;
  if (s.propSoundIfArmed && armed && prop > 0) Sound(n, WeaponSound(PropType(prop)), 0.5);
  if (s.thud || (s.thudIfArmed && armed && prop > 0)) Sound(n, sounds.sThud, 0.5);
}

void PropSwingTick(int person, const PropSwing& s) {
  auto& p = players;
  const size_t n = N(person);
  const int t = p.pAnimTim[n];
  if (t < 100) {
    Pose(n, s.windUpPose, s.windUpTransition);
    // Added to any angle already there, unlike the aim angles.
    if (s.windUpHandTurn != 0) p.pLimbOffsetA[n][L(kRightHand)] += s.windUpHandTurn;
    CockAttack(person, s.minTick, s.lunge);
    // A human's held special strike took over: that state runs from the next tick.
    if (p.pAnim[n] != s.id) return;
  } else if (t > 100) {
    for (const StrikeSpan& span : s.poses)
      if (span.to != 0 && In(t, span.from, span.to)) Pose(n, span.pose, span.transition);
    p.pLimbOffsetA[n][L(kRightHand)] += s.swingTurns[0];
    p.pLimbOffsetA[n][L(kRightShoulder)] += s.swingTurns[1];
    p.pLimbOffsetA[n][L(kLeftShoulder)] += s.swingTurns[2];
    // Comes before SwingSounds, which judges hit or miss by the pSting this scan leaves behind.
    if (In(t, s.hitFrom, s.hitTo) && p.pSting[n] > 0) SwingScan(person, s, t);
    SwingSounds(person, s, t);
    if (t == s.endTick) ChangeAnim(person, kStanding);
  }
  // Set for swing 1192 alone: the risk is taken on each tick from 100 on until a blow lands, so a
  // hit ends it.
  if (s.dropRisk && t >= 100 && p.pSting[n] > 0) DropWeapon(person, 1);
  // Covers 1/glide of the remaining way to pStagger, so steps shrink and do not overshoot: from
  // 100 toward 150 with glide 10 the person moves to 105, then 109.5. A run-up starts this during
  // the wind-up.
  if (t >= 100 || p.pRunUp[n] > 0) p.pX[n] += (p.pStagger[n] - p.pX[n]) / s.glide;
}

}  // namespace

void PowerAttackAnims(int person) {
  // Must come first, as the row number indexes the players arrays below.
  if (!ValidPersonRow(person, "PowerAttackAnims")) return;
  const size_t n = N(person);
  const int state = players.pAnim[n];
  const int t = players.pAnimTim[n];
  switch (state) {
    case kPalmAim:
    case kEyeAim:
    case kChestAim:
      HeldPowerAim(person, state, t);
      return;
    case kPointAim:
      PointPowerAim(person, t);
      return;
    case kStarThrow:
      StarThrow(person, t);
      return;
    case kBow:
      BowShot(person, t);
      return;
    case kLaserRifle:
    case kFreezeRay:
      BeamGun(person, state, t);
      return;
    default:
      break;
  }
  for (const GunRow& g : kGuns) {
    if (g.state == state) {
      WoundGun(person, g, t);
      return;
    }
  }
  // A state that is in neither table nor the switch finds no swing, and the tick does nothing.
  if (const PropSwing* swing = FindSwing(state)) PropSwingTick(person, *swing);
}
