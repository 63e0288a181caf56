// The running attacks as data, read by one runner: each row holds an attack's wind-up, swing
// poses, hops, hit window, landing, depth, end and lunge; the few rules that belong to a single
// attack (the dropkick's turn and own landing, the spit, the starts without a wind-up) are
// small functions the runner calls at their place in the tick.
#include "combat/running_attacks.h"

#include <array>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "combat/move_lists.h"
#include "combat/strike_catalogue.h"
#include "combat/strike_choice.h"
#include "combat/strike_scripts.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/smashes.h"
#include "objects/spurts.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"

namespace {

constexpr int kDropkick = 1101, kBrogueKick = 1103, kSpinningPunch = 1104, kClothesline = 1105;
constexpr int kFlyingClothesline = 1106, kFlyingKick = 1110, kSpear = 1112, kShove = 1116;
constexpr int kSpit = 1117, kFrontDropkick = 1118, kSuperPunch = 1119, kSuperKick = 1109;
constexpr int kLanded = 1000;        // the dropkick's tick from its landing on
constexpr int kJoltedFaceDown = 69;  // a missed dropkick ends here
constexpr int kGreenSpit = 7;        // the spurt style of spit without a drink
constexpr int kHeadTurnWithDrink = 30;

size_t L(int limb) { return static_cast<size_t>(limb); }
bool Within(int t, int from, int to) { return to != 0 && t >= from && t <= to; }

struct Span {
  int from = 0, to = 0, pose = 0, transition = 0;
};
// A change of pOffsetY on ticks from..to; negative raises the body. Overlapping rows add up.
struct Hop {
  int from = 0, to = 0;
  double amount = 0;
};

enum class Height {
  kLimb,        // the striking limb as last drawn
  kGroundLine,  // 1.25 x scale above the ground line
  kFeet,        // 1.2 x scale above the feet
};
enum class Glide {
  kUsual,          // from the release on, or during a run-up
  kEveryTick,      // the attacks without a wind-up
  kBeforeLanding,  // the dropkick: not once it has landed
};

struct RunningAttack {
  int id = 0;
  // Wind-up pose and transition; 0 for an attack without one, which starts at startTick.
  int windUpPose = 0, windUpTransition = 2;
  int minTick = 0, travel = 0;  // CockAttack's release tick and lunge, scene units
  int startTick = 0;            // no wind-up: the tick it starts on
  std::array<Span, 7> swing{};
  int swingTick = 101;  // 0: no swing sound
  double swingVolume = 0.5;
  std::array<int, 2> stepTicks{};
  double stepVolume = 0, stepDraw = 0;  // step volume: stepVolume + a uniform draw x stepDraw
  std::array<Hop, 6> hops{};
  int hitFrom = 0, hitTo = 0;
  int attackDir = 1;
  double range = 0, rangeGrowth = 0;  // reach on the window's k-th tick: range + growth x k
  Height height = Height::kLimb;
  int impactLimb = 0;
  double raise = 0;  // the limb's drawn height taken this many screen units higher
  double painLevel = 0, weapon = 0;
  int landTick = 0, landSide = 0;
  bool slide = false;  // a landing that floors the attacker puts its lunge point 20 ahead
  std::array<StrikeDepth, 2> depth{};
  int endTick = 0, endPose = 0, endState = 0;
  int lungeDivisor = 8;
  Glide glide = Glide::kUsual;
};

constexpr std::array<int, 6> kRightArm = {kRightShoulder, kRightForearm, kRightHand};
constexpr std::array<int, 6> kLeftArm = {kLeftShoulder, kLeftForearm, kLeftHand};
constexpr std::array<int, 6> kFarSide = {kLeftThigh, kLeftShin, kLeftShoulder, kLeftForearm,
                                         kLeftHand};
// The hop of the leaps that rise and fall in five steps of `s`.
constexpr std::array<Hop, 6> Arc(double s) {
  return {{{102, 107, -s}, {103, 106, -s}, {104, 105, -s}}};
}

constexpr std::array<RunningAttack, 19> kRunningAttacks = {{
    {.id = kDropkick,
     .windUpPose = 121,
     .minTick = 0,
     .travel = 20,
     .swing = {{{101, 102, 122, 2},
                {103, 104, 123, 2},
                {105, 108, 124, 2},
                {109, 111, 123, 2},
                {1000, 1003, 79, 3},
                {1004, 1006, 10, 2},
                {1007, 1009, 1, 2}}},
     .hops = {{{101, 102, -30}, {103, 104, -60}, {105, 108, -30}, {109, 111, 40}}},
     .hitFrom = 105,
     .hitTo = 110,
     .attackDir = -1,
     .range = 100,
     .impactLimb = kRightShin,
     .raise = 5,
     .painLevel = 300,
     .weapon = 0,
     .endTick = 1010,
     .endPose = 1,
     .lungeDivisor = 11,
     .glide = Glide::kBeforeLanding},
    {.id = 1102,  // Double Axe-Handle
     .windUpPose = 242,
     .minTick = 2,
     .travel = 20,
     .swing = {{{101, 104, 243, 3}, {105, 108, 245, 3}}},
     .stepTicks = {105},
     .stepVolume = 1,
     .hitFrom = 102,
     .hitTo = 105,
     .range = 80,
     .impactLimb = kRightHand,
     .painLevel = 300,
     .weapon = 1,
     .endTick = 109,
     .endPose = 245,
     .lungeDivisor = 9},
    {.id = kBrogueKick,
     .windUpPose = 0,
     .travel = 50,
     .startTick = 98,
     .swing = {{{98, 100, 324, 2},
                {101, 103, 325, 2},
                {104, 106, 326, 2},
                {107, 109, 327, 2},
                {110, 111, 1, 2}}},
     .stepTicks = {105},
     .stepVolume = 1,
     .hops = {{{99, 99, -15}, {100, 100, -30}, {101, 102, -45}, {103, 103, -30}, {104, 104, -15}}},
     .hitFrom = 103,
     .hitTo = 107,
     .range = 80,
     .impactLimb = kLeftShin,
     .painLevel = 400,
     .weapon = 0,
     .depth = {{{0, kEveryTick, kFarSide, -1000}}},
     .endTick = 112,
     .endPose = 1,
     .lungeDivisor = 12,
     .glide = Glide::kEveryTick},
    {.id = kSpinningPunch,
     .windUpPose = 24,
     .windUpTransition = 3,
     .minTick = 0,
     .travel = 50,
     .swing = {{{101, 101, 27, 1},
                {102, 102, 545, 1},
                {103, 103, 546, 1},
                {104, 104, 24, 1},
                {105, 105, 25, 1},
                {106, 109, 26, 2},
                {110, 112, 27, 2}}},
     .swingVolume = 0.25,
     .stepTicks = {103},
     .stepDraw = 0.25,
     .hitFrom = 106,
     .hitTo = 109,
     .range = 80,
     .impactLimb = kRightHand,
     .painLevel = 300,
     .weapon = 1,
     .depth = {{{106, 109, kRightArm, 5000}}},
     .endTick = 113,
     .endPose = 1,
     .lungeDivisor = 13},
    {.id = kClothesline,
     .windUpPose = 547,
     .windUpTransition = 3,
     .minTick = 3,
     .travel = 50,
     .swing = {{{101, 104, 548, 3}, {105, 107, 549, 2}, {108, 109, 27, 2}}},
     .stepTicks = {105},
     .stepDraw = 0.5,
     .hitFrom = 102,
     .hitTo = 107,
     .range = 60,
     .impactLimb = kRightHand,
     .painLevel = 300,
     .weapon = 1,
     .depth = {{{101, 107, kRightArm, 5000}}},
     .endTick = 110,
     .endPose = 1,
     .lungeDivisor = 10},
    {.id = kFlyingClothesline,
     .windUpPose = 121,
     .minTick = 0,
     .travel = 75,
     .swing = {{{101, 102, 550, 2},
                {103, 104, 551, 2},
                {105, 107, 552, 2},
                {108, 110, 553, 2},
                {111, 113, 79, 3}}},
     .hops = Arc(17),
     .hitFrom = 104,
     .hitTo = 109,
     .range = 70,
     .impactLimb = kRightForearm,
     .painLevel = 400,
     .weapon = 1,
     .landTick = 110,
     .landSide = -1,
     .depth = {{{105, 110, kRightArm, 5000}}},
     .endTick = 114,
     .endPose = 79,
     .endState = 93,
     .lungeDivisor = 16},
    {.id = 1107,  // Shoulder Block
     .windUpPose = 121,
     .minTick = 0,
     .travel = 75,
     .swing = {{{101, 102, 667, 2},
                {103, 104, 668, 2},
                {105, 107, 669, 2},
                {108, 110, 670, 2},
                {111, 113, 79, 3}}},
     .hops = Arc(17),
     .hitFrom = 103,
     .hitTo = 109,
     .range = 60,
     .impactLimb = kRightForearm,
     .painLevel = 400,
     .weapon = 1,
     .landTick = 110,
     .landSide = -1,
     .endTick = 114,
     .endPose = 79,
     .endState = 93,
     .lungeDivisor = 16},
    {.id = 1108,  // Spinning Heel Kick
     .windUpPose = 121,
     .minTick = 0,
     .travel = 75,
     .swing = {{{101, 102, 671, 2},
                {103, 105, 672, 2},
                {106, 108, 673, 2},
                {109, 111, 676, 3},
                {112, 114, 675, 2},
                {115, 116, 10, 3}}},
     .hops = {{{102, 107, -15}, {103, 106, -15}, {104, 105, -15}, {108, 108, 20}}},
     .hitFrom = 103,
     .hitTo = 111,
     .range = 65,
     .height = Height::kGroundLine,
     .painLevel = 400,
     .weapon = 0,
     .landTick = 111,
     .landSide = 1,
     .slide = true,
     .endTick = 117,
     .endPose = 10,
     .endState = 96,
     .lungeDivisor = 19},
    {.id = kSuperKick,
     .windUpPose = 0,
     .travel = 75,
     .startTick = 1,
     .swing =
         {{{1, 3, 756, 2}, {4, 6, 727, 2}, {7, 10, 726, 2}, {11, 14, 727, 3}, {15, 16, 728, 2}}},
     .swingTick = 6,
     .stepTicks = {3, 6},
     .stepVolume = 0.25,
     .stepDraw = 0.5,
     .hitFrom = 6,
     .hitTo = 11,
     .range = 90,
     .height = Height::kFeet,
     .painLevel = 400,
     .weapon = 0,
     .endTick = 17,
     .endPose = 1,
     .lungeDivisor = 12,
     .glide = Glide::kEveryTick},
    {.id = kFlyingKick,
     .windUpPose = 121,
     .minTick = 0,
     .travel = 50,
     .swing = {{{101, 102, 122, 2},
                {103, 105, 727, 2},
                {106, 108, 729, 2},
                {109, 111, 727, 2},
                {112, 113, 121, 2},
                {114, 114, 1, 3}}},
     .hops = Arc(25),
     .hitFrom = 105,
     .hitTo = 109,
     .range = 90,
     .impactLimb = kRightShin,
     .painLevel = 300,
     .weapon = 0,
     .landTick = 110,
     .landSide = 0,
     .slide = true,
     .endTick = 115,
     .endPose = 1,
     .lungeDivisor = 15},
    {.id = 1111,  // Big Boot
     .windUpPose = 118,
     .windUpTransition = 3,
     .minTick = 1,
     .travel = 25,
     .swing = {{{101, 103, 732, 2}, {104, 107, 733, 2}, {108, 110, 732, 2}, {111, 113, 133, 2}}},
     .stepTicks = {111},
     .stepDraw = 0.5,
     .hitFrom = 103,
     .hitTo = 107,
     .range = 80,
     .height = Height::kFeet,
     .painLevel = 300,
     .weapon = 0,
     .endTick = 114,
     .endPose = 133,
     .lungeDivisor = 10},
    {.id = kSpear,
     .windUpPose = 757,
     .windUpTransition = 3,
     .minTick = 0,
     .travel = 100,
     .swing = {{{101, 101, 758, 1}, {102, 105, 759, 3}, {106, 109, 760, 3}, {110, 112, 79, 3}}},
     .hitFrom = 102,
     .hitTo = 106,
     .range = 50,
     .impactLimb = kHead,
     .painLevel = 300,
     .weapon = 0,
     .landTick = 108,
     .landSide = -1,
     .depth = {{{102, kEveryTick, kRightArm, 5000}, {102, kEveryTick, kLeftArm, -5000}}},
     .endTick = 113,
     .endPose = 79,
     .endState = 93,
     .lungeDivisor = 10},
    {.id = 1113,  // Headbutt
     .windUpPose = 939,
     .minTick = 2,
     .travel = 30,
     .swing = {{{101, 105, 940, 2}, {106, 107, 133, 3}}},
     .stepTicks = {104},
     .stepVolume = 1,
     .hitFrom = 103,
     .hitTo = 105,
     .range = 45,
     .rangeGrowth = 10,
     .impactLimb = kHead,
     .painLevel = 400,
     .weapon = 0,
     .endTick = 108,
     .endPose = 133,
     .lungeDivisor = 8},
    {.id = 1114,  // High Knee
     .windUpPose = 121,
     .minTick = 0,
     .travel = 50,
     .swing = {{{101, 103, 941, 2}, {104, 108, 942, 2}, {109, 110, 122, 2}, {111, 114, 180, 3}}},
     .hops = Arc(20),
     .hitFrom = 105,
     .hitTo = 109,
     .range = 65,
     .impactLimb = kLeftShin,
     .painLevel = 400,
     .weapon = 0,
     .landTick = 110,
     .landSide = 0,
     .slide = true,
     .endTick = 115,
     .endPose = 1,
     .lungeDivisor = 15},
    {.id = 1115,  // Palm Strike
     .windUpPose = 960,
     .minTick = 2,
     .travel = 10,
     .swing = {{{101, 104, 959, 2}, {105, 107, 962, 3}}},
     .stepTicks = {103},
     .stepVolume = 1,
     .hitFrom = 102,
     .hitTo = 104,
     .range = 50,
     .rangeGrowth = 10,
     .impactLimb = kLeftHand,
     .painLevel = 400,
     .weapon = 2,
     .endTick = 108,
     .endPose = 962,
     .lungeDivisor = 8},
    {.id = kShove,
     .windUpPose = 960,
     .minTick = 2,
     .travel = 20,
     .swing = {{{101, 104, 961, 2}, {105, 107, 962, 2}}},
     .stepTicks = {104},
     .stepVolume = 1,
     .hitFrom = 102,
     .hitTo = 105,
     .range = 45,
     .rangeGrowth = 10,
     .impactLimb = kLeftHand,
     .painLevel = 200,
     .weapon = 2,
     .depth = {{{101, kEveryTick, kRightArm, 5000}, {101, kEveryTick, kLeftArm, -5000}}},
     .endTick = 108,
     .endPose = 962,
     .lungeDivisor = 8},
    {.id = kSpit,
     .windUpPose = 977,
     .minTick = 2,
     .travel = 10,
     .swing = {{{101, 107, 978, 2}, {108, 109, 133, 3}}},
     .swingTick = 0,
     .hitFrom = 103,
     .hitTo = 107,
     .range = 100,
     .impactLimb = kHead,
     .painLevel = 100,
     .weapon = 0,
     .endTick = 110,
     .endPose = 133,
     .lungeDivisor = 7},
    {.id = kFrontDropkick,
     .windUpPose = 121,
     .minTick = 0,
     .travel = 30,
     .swing = {{{101, 102, 122, 2},
                {103, 105, 1016, 2},
                {106, 108, 1017, 2},
                {109, 110, 1016, 2},
                {111, 112, 84, 2}}},
     .hops = {{{101, 102, -25}, {103, 105, -50}, {106, 107, -25}, {109, 110, 40}}},
     .hitFrom = 105,
     .hitTo = 110,
     .range = 90,
     .impactLimb = kLeftShin,
     .painLevel = 300,
     .weapon = 0,
     .landTick = 111,
     .landSide = 1,
     .endTick = 113,
     .endPose = 84,
     .endState = 90,
     .lungeDivisor = 13},
    {.id = kSuperPunch,
     .windUpPose = 1136,
     .minTick = 0,
     .travel = 100,
     .swing = {{{101, 103, 1172, 2},
                {104, 105, 1173, 2},
                {106, 108, 1174, 2},
                {109, 111, 1175, 2},
                {112, 114, 1176, 2},
                {115, 116, 1136, 2}}},
     .hops = {{{102, 108, -15}, {103, 107, -15}, {104, 106, -15}}},
     .hitFrom = 105,
     .hitTo = 110,
     .range = 80,
     .impactLimb = kRightHand,
     .painLevel = 400,
     .weapon = 1,
     .landTick = 111,
     .landSide = 0,
     .depth = {{{104, 108, kRightArm, 5000}}},
     .endTick = 117,
     .endPose = 1136,
     .endState = 97,
     .lungeDivisor = 16},
}};

const RunningAttack* FindRunningAttack(int id) {
  for (const RunningAttack& a : kRunningAttacks)
    if (a.id == id) return &a;
  return nullptr;
}

void Pose(size_t n, int pose, int transition) {
  players.pAnimFrame[n] = pose;
  players.pTransition[n] = transition;
}

// The held prop, when it is a drink that bursts into a splash: its type, else 0.
int DrinkType(size_t n) {
  const int prop = players.pHolding[n];
  if (prop <= 0) return 0;
  const int type = WeaponTypeOf(PropType(prop));
  return weapTypes.weapExplode[static_cast<size_t>(type)] > 1 ? type : 0;
}

int SpitStyle(size_t n) {
  const int drink = DrinkType(n);
  return drink > 0 ? weapTypes.weapExplode[static_cast<size_t>(drink)] : kGreenSpit;
}

// The world height of the blow on this tick.
double ImpactHeight(int person, const RunningAttack& a) {
  const auto& p = players;
  const size_t n = PlayerRow(person);
  if (a.height == Height::kGroundLine) return p.pGround[n] - 1.25 * p.pScale[n];
  if (a.height == Height::kFeet) return p.pY[n] - 1.2 * p.pScale[n];
  const platform::Clip* clip = p.pLimb[n][L(a.impactLimb)];
  if (clip == nullptr) return p.pY[n];  // a limb never drawn strikes at the feet
  return ZoomedY(clip->y - a.raise);
}

// Two leg angles drawn on every wind-up tick, splayed on the leap's middle ticks.
void DrawLegSpread(size_t n, int id) {
  auto& p = players;
  if (id == kDropkick) {
    p.pRightSell[n] = ToWhole(20 * RandomUnit()) - 10;
    p.pLeftSell[n] = ToWhole(50 * RandomUnit());
  } else {
    p.pRightSell[n] = Rnd(-5, 20);
    p.pLeftSell[n] = Rnd(-5, 20);
  }
}

void SpreadLegs(size_t n) {
  players.pLimbOffsetA[n][L(kRightThigh)] += players.pRightSell[n];
  players.pLimbOffsetA[n][L(kLeftThigh)] -= players.pLeftSell[n];
}

// The attacks without a wind-up: on their first tick they face the target, set the lunge point
// ahead and arm the blow, then run that tick as their start tick.
int StartWithoutWindUp(int person, const RunningAttack& a) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  p.pAnimTim[n] = a.startTick;
  FaceTarget(person, p.pTX[n]);
  const double speedShare = a.id == kSuperKick ? 0.5 : 1;
  double ahead = a.travel;
  if (p.pRunUp[n] > 0) ahead += speedShare * p.pStat[n][4];
  p.pStagger[n] = p.pX[n] + p.pDir[n] * ahead;
  p.pSting[n] = 1;
  return a.startTick;
}

void WindUp(int person, const RunningAttack& a, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const int drink = a.id == kSpit ? DrinkType(n) : 0;
  Pose(n, drink > 0 ? 979 : a.windUpPose, a.windUpTransition);
  if (a.id == kFlyingClothesline) p.pUpperFrame[n] = 547;
  if (a.id == kDropkick || a.id == kFrontDropkick) DrawLegSpread(n, a.id);
  if (drink > 0 && t == 2) {
    SpurtFromLimb(person, kHead, 0, SpitStyle(n), RandomUnit() / 2);
    ProduceSound(WeaponSound(drink), p.pX[n], p.pY[n], 0.5);
  }
  CockAttack(person, a.minTick, a.travel);
  if (a.id == kSuperPunch && t == 0 && p.pRunUp[n] > 0 && p.pAnim[n] == a.id) p.pAnimTim[n] = 100;
}

std::string Name(const RunningAttack& a) {
  return std::string(textAttack[static_cast<size_t>(a.id - 1000)]);
}

std::string Who(int person) { return "P" + std::to_string(person); }

// The first tick of the swing: after the wind-up, or the tick an attack without one starts on.
int SwingStart(const RunningAttack& a) { return a.windUpPose == 0 ? a.startTick : 101; }

void Sounds(int person, const RunningAttack& a, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  const double x = p.pX[n], y = p.pY[n];
  if (t == a.swingTick) {
    const double volume = a.id == kSuperPunch ? RndDec(0.25, 0.75) : a.swingVolume;
    ProduceSound(sounds.sSwing, x, y, volume);
  }
  if (a.id == kSpinningPunch && t == 105) ProduceSound(sounds.sSwing, x, y, 0.5);
  if (a.id == kSuperPunch && t == 104) ProduceSound(sounds.sSwing, x, y, RndDec(0.25, 0.75));
  for (const int step : a.stepTicks)
    if (step != 0 && t == step) StepSound(person, a.stepVolume + RndDec(0, 1) * a.stepDraw);
  if (a.id == kBrogueKick && t == 105) ProduceSound(sounds.sThud, x, y, 0.5);
  if (a.id == kSpit && t == 102) {
    ProduceSound(sounds.sBleed, x, y, 1);
    ProduceSound(sounds.sSplash, x, y, 0.5);
  }
}

// The poses of the tick, with the snaps and overrides of single attacks.
void Poses(int person, const RunningAttack& a, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (a.id == kClothesline && t == 101) {
    SharpTransition(person, kRightShoulder, 547);
    SharpTransition(person, kRightForearm, 547);
  }
  for (const Span& s : a.swing)
    if (Within(t, s.from, s.to)) Pose(n, s.pose, s.transition);
  if (a.id == kSpinningPunch && t == 110) {
    SharpTransition(person, kRightShoulder, 27);
    SharpTransition(person, kRightForearm, 27);
  }
  if (a.id == kFlyingKick && t == 112) {
    for (const int limb : {kHips, kBody}) p.pLimbA[n][L(limb)] = poses.frameA[121][L(limb)];
  }
  if (a.id == kSpear && t == 106) {
    for (int limb = kRightShoulder; limb <= kLeftHand; ++limb) p.pLimbFrame[n][L(limb)] = 759;
  }
}

void Body(int person, const RunningAttack& a, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  for (const Hop& h : a.hops)
    if (Within(t, h.from, h.to)) p.pOffsetY[n] += h.amount;
  if (a.id == kDropkick && t == 103) p.pDir[n] = -p.pDir[n];
  if (a.id == kDropkick && t >= 105 && t <= 108) SpreadLegs(n);
  if (a.id == kDropkick && t >= 109 && t <= 111) {
    p.pLimbOffsetA[n][L(kHips)] += 30;
    p.pLimbOffsetA[n][L(kBody)] += 30;
    p.pRightSell[n] = p.pLeftSell[n] = 0;
  }
  if (a.id == kFrontDropkick && t >= 106 && t <= 108) SpreadLegs(n);
  if (a.id == kSpit && t >= 101 && t <= 103 && DrinkType(n) > 0)
    p.pLimbOffsetA[n][L(kHead)] += kHeadTurnWithDrink;
  if (a.id == kSpit && (t == 102 || t == 103))
    SpurtFromLimb(person, kHead, 1, SpitStyle(n), 0.5 + RandomUnit() / 2);
}

// The scan of one hit-window tick; false when the blow changed the attacker's state.
bool Scan(int person, const RunningAttack& a, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (!Within(t, a.hitFrom, a.hitTo) || p.pSting[n] <= 0) return true;
  const double reach = a.range + a.rangeGrowth * (t - a.hitFrom + 1);
  const ImpactScan scan = impactScan != nullptr ? impactScan : FindImpacts;
  scan(person, a.attackDir, reach, ImpactHeight(person, a), a.painLevel, a.weapon);
  if (p.pSting[n] <= 0) platform::Log(Who(person) + "'s " + Name(a) + " lands");
  return p.pAnim[n] == a.id;
}

// The dropkick's own landing, from its tick 1000 on.
void DropkickLanding(int person, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  if (t != kLanded) return;
  p.pBounceTarget[n] = 10;
  p.pBounceState[n] = 1;
  if (p.pSting[n] != 1) return;
  // Nobody took the kick: the attacker crashes to the floor and hurts itself.
  PainSound(person, 1);
  RiskInjury(person, 0, -1);
  p.pHealth[n] -= 100;
  p.pDT[n] = GetDT(person, 100);
  ChangeAnim(person, kJoltedFaceDown);
  p.pHurtTim[n] = 4;
  ShakePlatform(person, 1);
  FindSmashes(person, 0, 0);
}

// The rules of every tick after the steps: depth, lean and the lunge.
void Finish(int person, const RunningAttack& a, int t) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  for (const StrikeDepth& d : a.depth) {
    if (!Within(t, d.from, d.to)) continue;
    for (const int limb : d.limbs)
      if (limb != 0) p.pLimbZ[n][L(limb)] = d.bias;
  }
  const bool spinLean = a.id == kSpinningPunch && t >= 106 && t <= 109;
  const int focus = p.pFoc[n];
  if ((spinLean || a.id == kShove) && focus > 0 && focus <= kMaxPlays &&
      scr.screen != ScreenId::kEditor) {
    const double difference = p.pScale[n] - p.pScale[PlayerRow(focus)];
    if (spinLean || difference > 0) p.pLimbOffsetA[n][L(kBody)] += difference;
  }
  bool glides = t >= 100 || p.pRunUp[n] > 0;
  if (a.glide == Glide::kEveryTick) glides = true;
  if (a.glide == Glide::kBeforeLanding && t >= kLanded) glides = false;
  if (glides) p.pX[n] += (p.pStagger[n] - p.pX[n]) / a.lungeDivisor;
}

void RunAttack(int person, const RunningAttack& a) {
  auto& p = players;
  const size_t n = PlayerRow(person);
  int t = p.pAnimTim[n];
  if (a.windUpPose == 0 && t < a.startTick) t = StartWithoutWindUp(person, a);
  if (a.windUpPose != 0 && t < 100) {
    WindUp(person, a, t);
    if (p.pAnim[n] != a.id) return;  // the wind-up became another strike or a grab
    Finish(person, a, t);
    return;
  }
  if (a.id == kDropkick && t > 111 && t < kLanded) p.pAnimTim[n] = t = kLanded;
  // The leaps feet first may break through what they fly into anew.
  if ((a.id == kDropkick || a.id == kFrontDropkick) && t == 101) ResetItemStings(person);
  // The tick lets a scripted run find the attack again and picture it.
  if (t == SwingStart(a))
    platform::Log(Who(person) + " throws " + Name(a) + " at tick " +
                  std::to_string(platform::TickCount()));
  Sounds(person, a, t);
  Poses(person, a, t);
  Body(person, a, t);
  if (!Scan(person, a, t)) return;
  if (a.id == kDropkick && t == 109) FallSound(person, 0.5);
  if (a.id == kDropkick) {
    DropkickLanding(person, t);
    if (p.pAnim[n] != a.id) return;
    if (t == 1007) p.pDir[n] = -p.pDir[n];
  }
  if (t == a.landTick && a.landTick != 0) {
    AttackFall(person, a.landSide);
    if (p.pAnim[n] != a.id) {
      if (a.slide) p.pStagger[n] = p.pX[n] + 20 * p.pDir[n];
      return;  // the landing floored the attacker: its fall runs from here
    }
  }
  if (t == a.endTick) {
    Pose(n, a.endPose, p.pTransition[n]);
    ChangeAnim(person, a.endState);
  }
  Finish(person, a, t);
}

}  // namespace

void RunningAttackAnims(int person) {
  if (!ValidPersonRow(person, "RunningAttackAnims")) return;
  const int anim = players.pAnim[PlayerRow(person)];
  const RunningAttack* attack = FindRunningAttack(anim);
  if (attack == nullptr) {
    if (IsRunningAttack(anim)) ChangeAnim(person, 0);
    return;
  }
  RunAttack(person, *attack);
}
