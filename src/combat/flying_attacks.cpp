// The aim and launch from an item or the air, the twenty flying attacks (a catalogue of rows read
// by one runner, with the landings as code), and the flying hit scan with its catches.
#include "combat/flying_attacks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "combat/down_time.h"
#include "combat/flight_physics.h"
#include "combat/grapple/move_kit.h"
#include "combat/impacts.h"
#include "combat/strike_choice.h"
#include "combat/strike_scripts.h"
#include "conversations/promo.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/impact_hurts.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/smashes.h"
#include "platform/app.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/platforms.h"

namespace {

constexpr int kFlying = 20, kLeap = 21;
constexpr int kLegDrop = 1301, kDropkick = 1302, kAxeHandle = 1303, kSwanton = 1305;
constexpr int kSplash = 1306, kElbowDrop = 1307, kReverseElbowDrop = 1308, kKneeDrop = 1309;
constexpr int kClothesline = 1313, kShoulderBlock = 1317, kHeelKick = 1318;
constexpr int kFrontDropkick = 1319, kSomersaultSenton = 1315, kSomersaultLegDrop = 1316;
constexpr int kCrushElbowDrop = 1209;  // the crush attack whose landing the elbow drops end in
constexpr int kFlyingSlot = 5;
// Rows end their last pose here because the length of a flight is not known beforehand. A landing
// that hands over to another attack also sets this tick, so the next one counted is 1000.
constexpr int kLastAirborne = kFlightLanded - 1;
constexpr int kStaggered = 60, kJoltedOnBack = 68, kJoltedOnFront = 69, kSlungFall = 72;
constexpr int kFrontFall = 54, kSprawl = 55, kLyingBack = 90, kOnAllFours = 93, kKneeling = 96;
constexpr int kRising = 97, kGrab = 200, kGuard = 61;
constexpr int kPower = 2, kDefence = 3, kSpeed = 4;
constexpr double kFront = 5000, kBehind = -10000;

size_t R(int person) { return PlayerRow(person); }
size_t L(int limb) { return static_cast<size_t>(limb); }
// Row 0 is left out because 0 stands for nobody, as in Launch when there is no valid focus.
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }

void Pose(int person, int pose, int transition) {
  players.pAnimFrame[R(person)] = pose;
  players.pTransition[R(person)] = transition;
}

void LimbsZ(int person, std::initializer_list<int> limbs, double bias) {
  for (const int limb : limbs) players.pLimbZ[R(person)][L(limb)] = bias;
}

// --- The catalogue.

struct Span {
  // Both ends are included. Slots a row leaves out stay zeroed and are skipped by the test on
  // `to`, so a window covering tick 0 alone cannot be written.
  int from = 0, to = 0, pose = 0, transition = 0;  // to 0: unused
};
// Added limb angles and hip offset over a tick window.
struct Adds {
  int from = 0, to = 0;  // to 0: unused
  double hips = 0, body = 0, head = 0, offsetY = 0;
};

// How an attack comes down; each is a script of its own below.
enum class Landing : std::uint8_t {
  kLegDrop,        // all fours after a hit, jolted on the back after a miss
  kDropkick,       // all fours after a hit, jolted on the front after a miss
  kOnFeet,         // stands (the Double Axe-Handle), or rises from a kneel (the Super Punch)
  kMoonsault,      // all fours after a hit, a front fall after a miss
  kSplash,         // the same, a tick sooner
  kSwanton,        // lies on its back either way
  kElbowDrop,      // onto the victim as the crush elbow drop, or a back fall
  kKneeDrop,       // a sprawl after a hit, a front fall after a miss
  kBecomes,        // ends as another attack's landing
  kClothesline,    // all fours after a hit, a front fall after a miss
  kHeelKick,       // kneels after a hit, a back fall after a miss
  kFrontDropkick,  // jolted on the back after a hit, a back fall after a miss
};

enum class Legs : std::uint8_t { kNone, kDropkick, kFrontDropkick };
enum class Draw : std::uint8_t { kNone, kRaised, kArmsSplit, kRightArm, kLegDrop, kLeftSide };

// One row of data for RunFlying. The defaults describe a body drop: scanning as soon as it comes
// down, range 75, pain 750 and the Moonsault landing. A row that omits a field takes these values,
// as the Leg Drop does for nearly everything but its poses, landing and drawing.
struct Flying {
  int id = 0;
  bool fromOne = false;  // the launch tick counts as tick 1
  int turnTick = 0;      // turns about at this tick, 0 never
  std::array<Span, 8> poses{};
  std::array<Adds, 3> adds{};
  Legs legs = Legs::kNone;
  int legsFrom = 0;  // the leg spread shows from this tick
  // Compared with the tick after the flight step, and only while pGravity is above 0. A value of 8
  // therefore means tick 8 or the start of the descent, whichever comes later.
  int scanFrom = 0;  // the hit window opens here (always only while coming down)
  double range = 75, pain = 750;
  int style = kBodyDrop, weapon = 2;
  int smashLimb = 1, smashLanding = 1;
  Landing landing = Landing::kMoonsault;
  // The target row must use a landing script of its own, and it must stand earlier in kFlyings
  // than the row naming it, since FlyingAnims walks the table once in order.
  int becomes = 0;  // kBecomes: the attack whose landing follows
  Draw draw = Draw::kNone;
};

constexpr Adds kTuck = {0, 3, 10, 20, 30, 0};  // the body drops' spring off the item

// The somersault of the 450 splashes, shared by the sentons.
constexpr std::array<Span, 8> k450 = {{{0, 2, 248, 2},
                                       {3, 4, 509, 2},
                                       {5, 6, 510, 2},
                                       {7, 8, 511, 2},
                                       {9, 10, 508, 2},
                                       {11, 12, 509, 2},
                                       {13, kLastAirborne, 223, 2}}};

// The order matters. FlyingAnims compares pAnim with each row in turn, so an attack that becomes a
// later row would run twice in one tick. The rows using kBecomes name the Splash, the Swanton or
// the Leg Drop, which all stand above them. A slot may only fly an id that has a row here.
constexpr Flying kFlyings[] = {
    {.id = kLegDrop,
     .poses = {{{0, 3, 76, 2}, {4, kLastAirborne, 126, 6}}},
     .landing = Landing::kLegDrop,
     .draw = Draw::kLegDrop},
    {.id = kDropkick,
     .turnTick = 3,
     .poses = {{{0, 2, 122, 2}, {3, 5, 123, 2}, {6, kLastAirborne, 124, 3}}},
     .adds = {{{3, 5, 0, 0, 0, 10}, {6, kLastAirborne, 0, 0, 0, 30}}},
     .legs = Legs::kDropkick,
     .legsFrom = 6,
     .scanFrom = 3,
     .range = 100,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 0,
     .smashLimb = 0,
     .smashLanding = -1,
     .landing = Landing::kDropkick},
    {.id = kAxeHandle,
     .poses = {{{0, 6, 242, 3}, {7, kLastAirborne, 244, 3}}},
     .scanFrom = 8,
     .range = 100,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 1,
     .smashLimb = 0,
     .smashLanding = 0,
     .landing = Landing::kOnFeet},
    {.id = 1304,
     .fromOne = true,
     .turnTick = 1,
     .poses = {{{0, 3, 248, 2}, {4, 8, 227, 4}, {9, kLastAirborne, 223, 4}}},
     .adds = {{{0, 3, -20, -25, -35, 0}, {9, kLastAirborne, 30, 0, 0, 0}}},
     .smashLanding = -1,
     .landing = Landing::kMoonsault,
     .draw = Draw::kArmsSplit},
    {.id = kSwanton,
     .fromOne = true,
     .poses = {{{0, 2, 248, 2}, {3, 5, 226, 3}, {6, 9, 227, 3}, {10, kLastAirborne, 257, 3}}},
     .adds = {{{0, 2, 10, 30, 30, 0}}},
     .range = 60,
     .landing = Landing::kSwanton,
     .draw = Draw::kRaised},
    {.id = kSplash,
     .fromOne = true,
     .poses = {{{0, 3, 248, 2}, {3, 8, 258, 3}, {9, kLastAirborne, 223, 3}}},
     .adds = {{kTuck, {3, 8, 0, 0, 0, -30}}},
     .pain = 700,
     .smashLanding = -1,
     .landing = Landing::kSplash,
     .draw = Draw::kArmsSplit},
    {.id = kElbowDrop,
     .fromOne = true,
     .poses = {{{0, 4, 500, 2}, {5, 8, 501, 3}, {9, kLastAirborne, 502, 3}}},
     .landing = Landing::kElbowDrop,
     .draw = Draw::kRightArm},
    {.id = kReverseElbowDrop,
     .fromOne = true,
     .turnTick = 1,
     .poses = {{{0, 4, 505, 2}, {5, 8, 504, 3}, {9, kLastAirborne, 506, 3}}},
     .landing = Landing::kElbowDrop,
     .draw = Draw::kRightArm},
    {.id = kKneeDrop,
     .fromOne = true,
     .poses = {{{0, 5, 76, 2}, {6, kLastAirborne, 503, 5}}},
     .adds = {{{6, 6, 0, 0, 0, -50}, {7, 7, 0, 0, 0, -25}}},
     .pain = 700,
     .smashLanding = 0,
     .landing = Landing::kKneeDrop,
     .draw = Draw::kRightArm},
    {.id = 1310,
     .fromOne = true,
     .poses = {{{0, 2, 248, 2}, {3, 5, 511, 2}, {6, 9, 227, 2}, {10, kLastAirborne, 223, 2}}},
     .adds = {{{0, 2, -10, -20, -30, 0}}},
     .smashLanding = -1,
     .landing = Landing::kBecomes,
     .becomes = kSplash,
     .draw = Draw::kArmsSplit},
    {.id = 1311,
     .fromOne = true,
     .poses = k450,
     .adds = {{{0, 2, 10, 20, 30, 0}}},
     .pain = 800,
     .smashLanding = 0,
     .landing = Landing::kBecomes,
     .becomes = kSplash,
     .draw = Draw::kArmsSplit},
    {.id = 1312,
     .fromOne = true,
     .poses = {{{0, 3, 248, 2}, {3, 8, 512, 3}, {9, kLastAirborne, 223, 3}}},
     .adds = {{kTuck}},
     .pain = 700,
     .smashLanding = -1,
     .landing = Landing::kSplash,
     .draw = Draw::kArmsSplit},
    {.id = kClothesline,
     .poses = {{{0, 2, 550, 2}, {3, 6, 551, 2}, {7, 10, 552, 3}, {11, kLastAirborne, 553, 2}}},
     .scanFrom = 8,
     .range = 80,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 1,
     .smashLimb = 0,
     .smashLanding = -1,
     .landing = Landing::kClothesline},
    {.id = 1314,
     .fromOne = true,
     .turnTick = 1,
     .poses = k450,
     .adds = {{{0, 2, 10, 20, 30, 0}}},
     .pain = 800,
     .smashLanding = 0,
     .landing = Landing::kBecomes,
     .becomes = kSplash,
     .draw = Draw::kArmsSplit},
    {.id = kSomersaultSenton,
     .fromOne = true,
     .poses = {{{0, 2, 248, 2},
                {3, 3, 509, 1},
                {4, 4, 510, 1},
                {5, 5, 511, 1},
                {6, 6, 508, 1},
                {7, 7, 509, 2},
                {8, 10, 227, 2},
                {11, kLastAirborne, 257, 2}}},
     .adds = {{{0, 2, 10, 20, 30, 0}}},
     .pain = 800,
     .smashLanding = 0,
     .landing = Landing::kBecomes,
     .becomes = kSwanton,
     .draw = Draw::kRaised},
    {.id = kSomersaultLegDrop,
     .fromOne = true,
     .poses = {{{0, 2, 248, 2},
                {3, 4, 509, 2},
                {5, 6, 510, 2},
                {7, 8, 511, 2},
                {9, kLastAirborne, 126, 3}}},
     .adds = {{{0, 2, 10, 20, 30, 0}}},
     .pain = 800,
     .smashLanding = 0,
     .landing = Landing::kBecomes,
     .becomes = kLegDrop,
     .draw = Draw::kLeftSide},
    {.id = kShoulderBlock,
     .poses = {{{0, 2, 667, 2}, {3, 6, 668, 2}, {7, 10, 669, 3}, {11, kLastAirborne, 670, 2}}},
     .scanFrom = 8,
     .range = 70,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 1,
     .smashLimb = 0,
     .smashLanding = -1,
     .landing = Landing::kClothesline},
    {.id = kHeelKick,
     .poses = {{{0, 2, 671, 2}, {3, 6, 672, 2}, {7, 10, 673, 3}, {11, kLastAirborne, 676, 2}}},
     .scanFrom = 8,
     .range = 70,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 0,
     .smashLimb = 0,
     .smashLanding = 0,
     .landing = Landing::kHeelKick},
    {.id = kFrontDropkick,
     .poses = {{{0, 2, 122, 2}, {3, 6, 1016, 2}, {7, kLastAirborne, 1017, 3}}},
     .adds = {{{7, kLastAirborne, 0, 0, 0, 40}}},
     .legs = Legs::kFrontDropkick,
     .legsFrom = 7,
     .scanFrom = 5,
     .range = 100,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 0,
     .smashLimb = 0,
     .smashLanding = 1,
     .landing = Landing::kFrontDropkick},
    {.id = 1320,
     .poses = {{{0, 4, 1172, 3}, {5, 7, 1173, 3}, {8, 11, 1174, 3}, {12, kLastAirborne, 1175, 3}}},
     .scanFrom = 8,
     .range = 80,
     .pain = 600,
     .style = kUprightAttack,
     .weapon = 1,
     .smashLimb = 0,
     .smashLanding = 0,
     .landing = Landing::kOnFeet},
};

const Flying* FindFlying(int id) {
  for (const Flying& f : kFlyings)
    if (f.id == id) return &f;
  return nullptr;
}

// --- The aim and the launch.

bool HoldsInHand(int person) {
  const int prop = players.pHolding[R(person)];
  return prop > 0 && PropWear(prop) == 0;
}

// The flying attack a slot names; a slot that holds none flies the Dropkick or the Leg Drop.
int FlyingFromSlot(int person, bool crush) {
  const int id = crush ? CrushSlot(person, kFlyingSlot) : AttackSlot(person, kFlyingSlot);
  if (FindFlying(id) != nullptr) return id;
  platform::LogError("P" + std::to_string(person) + " has no flying attack in its " +
                     (crush ? "crush" : "strike") + " slot: " + std::to_string(id));
  return crush ? kLegDrop : kDropkick;
}

// Sets the path and the state in one go. The aim point comes first, then the facing, because the
// sign of pFlight is taken from pDir; the attack is chosen last, from how the target stands.
// FlightPhysics does the rest from pFlight, pGravity, pSpinner and pLandY.
void Launch(int person) {
  auto& p = players;
  const size_t n = R(person);
  const int v = p.pFoc[n] > 0 && p.pFoc[n] <= std::min(p.no_plays, kMaxPlays) ? p.pFoc[n] : 0;
  // Nobody to aim at counts as nothing to hit: the strike slot, at full speed into the open.
  const int hitClass = v > 0 ? AttackViable(v) : 0;
  platform::Log("Aiming flying attack at P" + std::to_string(v));
  // The default aim is 100 units ahead on the flyer's own ground line; it holds only when there is
  // no valid focus.
  p.pLandX[n] = p.pX[n] + 100 * p.pDir[n];
  p.pLandY[n] = p.pGround[n];
  if (v > 0) {
    p.pLandX[n] = p.pX[R(v)];
    p.pLandY[n] = p.pGround[R(v)];
  }
  // Only someone with pControl 0 is turned toward the target. Others fly the way they already
  // face, even when the target is behind them.
  if (p.pControl[n] == 0) FaceTarget(person, p.pLandX[n]);
  const double speed = p.pStat[n][kSpeed];
  p.pLandY[n] = std::clamp(p.pLandY[n], p.pGround[n] - speed, p.pGround[n] + speed);
  p.pLandY[n] = std::clamp(p.pLandY[n], arena.arenaHorizon, arena.arenaHeight);
  platform::Log("pLandX=" + std::to_string(ToWhole(p.pLandX[n])) +
                " pLandY=" + std::to_string(ToWhole(p.pLandY[n])));
  double flight = std::abs(p.pLandX[n] - p.pX[n]) / 12;
  if (flight < 5) flight = 5;
  // The cap comes after the minimum of 5 and so wins over it: speed 24 allows only 4 a tick. With
  // speed 90, a target 300 away asks for 25 and gets 15, and an upright target (class 1 or 2)
  // takes off an eighth, leaving 13.125.
  if (flight > speed / 6) flight = speed / 6;
  if (hitClass == 1 || hitClass == 2) flight -= flight / 8;
  p.pFlight[n] = flight * p.pDir[n];
  p.pSpinner[n] = 0;
  // Negative is upward. Speed 90 launches at -21, and FlightPhysics adds 4 in each airborne step
  // above the ground line, so a faster person rises higher and stays up longer.
  p.pGravity[n] = -(12 + speed / 10);
  // During a match promo the flyer goes back to its previous state. The path has been written by
  // now, but no stings are armed and the platform is kept.
  if (promo.matchPromo > 0) {
    ChangeAnim(person, p.pOldAnim[n]);
    return;
  }
  // Classes 3 and 4, the ones the hit scan crushes, take an attack from the crush slot. This is
  // tested before the held prop, so a prop turns only a strike into the Axe-Handle.
  if (hitClass >= 3)
    ChangeAnim(person, FlyingFromSlot(person, true));
  else if (HoldsInHand(person))
    ChangeAnim(person, kAxeHandle);  // from its tick 0, so its swing and take-off play
  else
    ChangeAnim(person, FlyingFromSlot(person, false));
  // Arms pSting and the per-victim stings for this flight. A hit clears them, and pSting still set
  // at touch-down is what marks a miss.
  ResetStings(person);
  // The item has to be worked out before pPlatform is cleared below. Its x and ground line are
  // kept as the flyer's old position.
  const int item = p.pPlatform[n] - kItemPlatform;
  if (p.pPlatform[n] > kItemPlatform && SceneItemRow(item)) {
    p.pOldX[n] = items.iX[static_cast<size_t>(item)];
    p.pOldY[n] = items.iGround[static_cast<size_t>(item)];
  }
  p.pPlatform[n] = 0;
}

void Aim(int person) {
  auto& p = players;
  const size_t n = R(person);
  Pose(person, 121, 2);
  FaceTarget(person, p.pTX[n]);
  const bool fromAir = p.pOldAnim[n] == kFlying || p.pOldAnim[n] == kLeap;
  // Someone already in the air launches at once. From an item the aim is held until at least tick
  // 3, and beyond that for as long as pAttack stays set.
  if (fromAir || (p.pAnimTim[n] >= 3 && p.pAttack[n] == 0)) Launch(person);
}

// --- The landings, from the tick the flight step left.

void Stagger(int person, double to) { players.pStagger[R(person)] = to; }
double Ahead(int person, double units) {
  return players.pX[R(person)] + units * players.pDir[R(person)];
}
// Where five more ticks at the present speed would lead. FlightPhysics has halved a speed beyond 2
// at touch-down, so one of 12 counts here as 6 and carries 30 units on.
double Onward(int person) { return players.pX[R(person)] + 5 * players.pFlight[R(person)]; }

void HoldLevel(int person) { players.pA[R(person)] = 0; }

void Jolt(int person, int state, int hurt) {
  ChangeAnim(person, state);
  players.pHurtTim[R(person)] = hurt;
}

// Starting at -5 gives the new state five ticks before its own tick 0.
void Stand(int person, int state) {
  ChangeAnim(person, state);
  players.pAnimTim[R(person)] = -5;
}

void FrontFall(int person, double to) {
  Stagger(person, to);
  SellFrontFall(person);
}
void BackFall(int person, double to) {
  Stagger(person, to);
  SellBackFall(person);
}

// Runs once per tick from 1000 until the script changes the state. The flight step no longer moves
// the body vertically by now but still slides it by pFlight. Ticks that match no branch keep the
// pose they have, so each script must end in a state change.
void Land(int person, const Flying& f, int t) {
  auto& p = players;
  const size_t n = R(person);
  // Works because FindFlyingImpacts zeroes pSting on a hit, while the crash in FlightPhysics reads
  // it without clearing it. A miss therefore still shows here on all later ticks of the landing.
  const bool hit = p.pSting[n] <= 0;
  switch (f.landing) {
    case Landing::kLegDrop:
      if (t <= 1003) Pose(person, 127, 2);
      if (!hit) {
        if (t >= 1000) HoldLevel(person);
        if (t == 1004) Jolt(person, kJoltedOnBack, 5);
        return;
      }
      if (t >= 1004 && t <= 1006) {
        Pose(person, 54, 3);
        HoldLevel(person);
      }
      // The turn sits on a single tick; inside the two-tick pose window that follows, pDir would
      // flip twice and end up unchanged.
      if (t == 1007) {
        SharpTransition(person, kHips, 56);
        p.pDir[n] = -p.pDir[n];
      }
      if (t >= 1007 && t <= 1008) Pose(person, 56, 2);
      if (t >= 1009 && t <= 1011) Pose(person, 79, 2);
      if (t == 1011) ChangeAnim(person, kOnAllFours);
      return;
    case Landing::kDropkick:
      if (t >= 1001 && t <= 1003) {
        Pose(person, 123, 2);
        p.pOffsetY[n] += 40;
        p.pLimbOffsetA[n][L(kHips)] += 30;
        p.pLimbOffsetA[n][L(kBody)] += 30;
      }
      if (!hit) {
        if (t >= 1000) HoldLevel(person);
        if (t == 1004) Jolt(person, kJoltedOnFront, 5);
        return;
      }
      if (t >= 1004 && t <= 1006) {
        Pose(person, 56, 2);
        HoldLevel(person);
      }
      if (t >= 1007 && t <= 1009) Pose(person, 79, 2);
      if (t == 1009) ChangeAnim(person, kOnAllFours);
      return;
    case Landing::kOnFeet: {
      // The landing is shared by two rows, and the one that is not the Axe-Handle gets the longer
      // kneel. Both stand up on tick 1001 after a miss, and on 1006 after a hit, the punch by way
      // of the rising state.
      const bool punch = f.id != kAxeHandle;
      if (!hit) {
        if (t == 1001) Stand(person, 0);
        return;
      }
      if (t >= 1001) HoldLevel(person);
      if (!punch) {
        if (t >= 1001 && t <= 1005) Pose(person, 245, 3);
        if (t == 1006) Stand(person, 0);
        return;
      }
      if (t >= 1001 && t <= 1003) Pose(person, 1176, 3);
      if (t >= 1004 && t <= 1006) Pose(person, 1136, 3);
      if (t == 1006) Stand(person, kRising);
      return;
    }
    case Landing::kMoonsault:
    case Landing::kSplash: {
      if (!hit) {
        if (t <= 1003) Pose(person, 224, 3);
        if (t == 1004) FrontFall(person, Onward(person));
        return;
      }
      const bool moonsault = f.landing == Landing::kMoonsault;
      // One script serves both landings, with the last tick of pose 79 as the difference: after a
      // hit the Moonsault is on all fours at 1008 and the Splash at 1007.
      const int last = moonsault ? 1007 : 1006;
      if (t <= 1003) Pose(person, 249, 3);
      if (t >= 1004 && t <= last) Pose(person, 79, moonsault ? 4 : 3);
      if (t == last + 1) ChangeAnim(person, kOnAllFours);
      return;
    }
    case Landing::kSwanton:  // a miss lands as a hit
      if (t <= 1002) Pose(person, 55, 3);
      if (t >= 1003 && t <= 1005) Pose(person, 250, 3);
      if (t >= 1006 && t <= 1012) Pose(person, 251, 4);
      if (t >= 1013 && t <= 1015) Pose(person, 250, 3);
      if (t == 1016) {
        // Setting the stagger target to the body's own x keeps it from gliding on while it lies
        // there.
        Stagger(person, p.pX[n]);
        ChangeAnim(person, kLyingBack);
      }
      return;
    case Landing::kElbowDrop:
      if (t != kFlightLanded) return;
      // The reverse drop turned about on tick 1, after pFlight was set, so its pDir points against
      // its flight. Onward follows the speed instead, where Ahead would send it back the way it
      // came.
      Stagger(person, f.id == kElbowDrop ? Ahead(person, 50) : Onward(person));
      if (!hit) {
        SellBackFall(person);
        return;
      }
      p.pAnim[n] = kCrushElbowDrop;  // its landing runs from the next tick
      p.pAnimTim[n] = kLastAirborne;
      return;
    case Landing::kKneeDrop:
      if (t <= 1003) Pose(person, 79, 3);
      if (t != 1004) return;
      if (hit) {
        Stagger(person, Onward(person));
        ChangeAnim(person, kSprawl);
        return;
      }
      FrontFall(person, Onward(person));
      // SellFrontFall picks the state, and only its plain front fall is replaced. Writing pAnim
      // directly skips ChangeAnim, so the tick has to be set as well; the slung fall starts at 5.
      if (p.pAnim[n] == kFrontFall) {
        p.pAnim[n] = kSlungFall;
        p.pAnimTim[n] = 5;
      }
      return;
    // Hands over on the touch-down tick itself, so this row never plays a landing of its own.
    // pSting is left as it is, and the other attack's script still tells a hit from a miss.
    case Landing::kBecomes:
      if (t != kFlightLanded) return;
      p.pAnim[n] = f.becomes;  // that attack's landing runs from the next tick
      p.pAnimTim[n] = kLastAirborne;
      return;
    case Landing::kClothesline:
      if (t >= 1001 && t <= 1004) {
        Pose(person, 79, 3);
        HoldLevel(person);
      }
      if (t != 1005) return;
      if (hit) {
        Pose(person, 79, 3);
        ChangeAnim(person, kOnAllFours);
        return;
      }
      FrontFall(person, Ahead(person, 30));
      // Any other state chosen by SellFrontFall is left alone; only the plain fall is turned into
      // the jolt.
      if (p.pAnim[n] == kFrontFall) Jolt(person, kJoltedOnFront, 4);
      return;
    case Landing::kHeelKick:
      if (!hit) {
        if (t == 1001) {
          Pose(person, 675, 2);
          HoldLevel(person);
        }
        if (t == 1002) BackFall(person, Ahead(person, 30));
        return;
      }
      if (t >= 1001 && t <= 1003) {
        Pose(person, 675, 2);
        HoldLevel(person);
      }
      if (t >= 1004 && t <= 1006) Pose(person, 10, 3);
      if (t == 1007) ChangeAnim(person, kKneeling);
      return;
    case Landing::kFrontDropkick:
      if (t >= 1001 && t <= 1002) {
        Pose(person, 1016, 2);
        p.pOffsetY[n] = kHipOffsetY + 40;
      }
      if (t >= 1003 && t <= 1004) Pose(person, 84, 2);
      if (t != 1004) return;
      if (hit)
        ChangeAnim(person, kJoltedOnBack);
      else
        BackFall(person, Ahead(person, 30));
      return;
  }
}

// --- One tick of a flying attack.

void Spread(int person, const Flying& f, int t) {
  auto& p = players;
  const size_t n = R(person);
  if (t <= 1) {
    if (f.legs == Legs::kDropkick) {
      p.pRightSell[n] = ToWhole(RandomUnit() * 20) - 10;
      p.pLeftSell[n] = ToWhole(RandomUnit() * 50);
    } else {
      p.pRightSell[n] = Rnd(-5, 20);
      p.pLeftSell[n] = Rnd(-5, 20);
    }
  }
  if (t >= f.legsFrom && t <= kLastAirborne) {
    // Opposite signs part the legs: a right value of 10 and a left value of 20 add 10 to one thigh
    // and take 20 from the other.
    p.pLimbOffsetA[n][L(kRightThigh)] += p.pRightSell[n];
    p.pLimbOffsetA[n][L(kLeftThigh)] -= p.pLeftSell[n];
  }
}

void DrawDepth(int person, const Flying& f, int t) {
  auto& p = players;
  const size_t n = R(person);
  if (f.draw == Draw::kNone) return;
  // The flight step sets pOverrideZ back to the ground line on each airborne tick, so this 5 does
  // not add up in the air. Zero is left untouched.
  if (p.pOverrideZ[n] != 0) p.pOverrideZ[n] += 5;
  switch (f.draw) {
    case Draw::kArmsSplit:
      LimbsZ(person, {kRightShoulder, kRightForearm, kRightHand}, kFront);
      LimbsZ(person, {kLeftShoulder, kLeftForearm, kLeftHand}, kBehind);
      break;
    case Draw::kRightArm:
      LimbsZ(person, {kRightShoulder, kRightForearm, kRightHand}, kFront);
      break;
    // Falls through on purpose: the left side goes behind on all ticks, while the right leg comes
    // to the front only until 1003, as long as landing pose 127 is held.
    case Draw::kLegDrop:
      if (t <= 1003) LimbsZ(person, {kRightThigh, kRightShin}, kFront);
      [[fallthrough]];
    case Draw::kLeftSide:
      LimbsZ(person, {kLeftThigh, kLeftShin, kLeftShoulder, kLeftForearm, kLeftHand}, kBehind);
      break;
    case Draw::kNone:
    case Draw::kRaised:
      break;
  }
}

// Plays one tick in a fixed order: pose, flight step, hit scan, drawing depth, landing. The scan
// needs the position the step has just produced, and the landing needs the tick that step may have
// raised to 1000.
void RunFlying(int person, const Flying& f) {
  auto& p = players;
  const size_t n = R(person);
  // Makes the swing sound and a turn set for tick 1 happen in the same call as the launch. Rows
  // without fromOne show tick 0 first.
  if (f.fromOne && p.pAnimTim[n] == 0) p.pAnimTim[n] = 1;
  const int t = p.pAnimTim[n];
  if (t == 1) {
    const double volume = f.id == 1320 ? RndDec(0.5, 1) : 1;
    SoundAt(person, sounds.sSwing, volume);
  }
  if (f.id == 1320 && t == 5) SoundAt(person, sounds.sSwing, RndDec(0.5, 1));
  if (f.turnTick != 0 && t == f.turnTick) p.pDir[n] = -p.pDir[n];
  if (t < kFlightLanded) {
    // Where windows overlap the later one wins: on tick 3 the Splash matches both 0-3 and 3-8 and
    // ends in pose 258. The added angles below are summed instead, so that tick gets both of its
    // entries.
    for (const Span& s : f.poses)
      if (s.to != 0 && t >= s.from && t <= s.to) Pose(person, s.pose, s.transition);
    for (const Adds& a : f.adds) {
      if (a.to == 0 || t < a.from || t > a.to) continue;
      p.pLimbOffsetA[n][L(kHips)] += a.hips;
      p.pLimbOffsetA[n][L(kBody)] += a.body;
      p.pLimbOffsetA[n][L(kHead)] += a.head;
      p.pOffsetY[n] += a.offsetY;
    }
    if (f.legs != Legs::kNone) Spread(person, f, t);
    if (f.id == kAxeHandle && t >= 7 && p.pHolding[n] > 0) p.pLimbOffsetA[n][L(kRightHand)] += 45;
  }
  FlightPhysics(person);
  // Read again because the flight step may have just set 1000. The scan is then skipped and Land
  // plays its first tick at once, so a victim has to be hit before the touch-down.
  const int now = p.pAnimTim[n];
  if (now >= f.scanFrom && now < kFlightLanded && p.pGravity[n] > 0) {
    FindFlyingImpacts(person, f.range, f.pain, f.style, f.weapon);
    // A changed state belongs to another script. Going on would put this attack's depth or landing
    // on top of it.
    if (p.pAnim[n] != f.id) return;  // caught, or the flyer's own move from the air
    FindSmashes(person, f.smashLimb, f.smashLanding);
    if (p.pAnim[n] != f.id) return;  // come down on a table
  }
  DrawDepth(person, f, now);
  if (now >= kFlightLanded) Land(person, f, now);
}

// --- The catch.

struct CatchMove {
  // A range gives one move out of several: 212 to 215 draws one of four. Equal ends skip the draw.
  int first = 0, last = 0;  // one of these ids, drawn with Rnd
  int tick = 0;
  int facing = 0;  // 1 the flyer's way, -1 against it, 0 unchanged
};

constexpr std::array<CatchMove, 16> kOrdinaryCatches = {{
    {231, 231, 6, 1},
    {337, 337, 13, 0},
    {212, 215, 14, -1},
    {229, 229, 5, 1},
    {281, 281, 14, 0},
    {286, 286, 10, -1},
    {225, 225, 14, -1},
    {228, 228, 13, 1},
    {341, 341, 4, 0},
    {219, 219, 11, -1},
    {295, 295, 4, -1},
    {285, 285, 6, -1},
    {319, 319, 6, 1},
    {324, 324, 9, 1},
    {359, 360, 6, -1},
    {375, 375, 6, -1},
}};

constexpr std::array<CatchMove, 3> kBodyCatches = {{
    {369, 369, 6, -1},
    {364, 366, 10, -1},
    {362, 362, 14, 1},
}};

// Picks the table Catch draws from. The Leg Drop and Axe-Handle are rolled anew on each call,
// about one in three for the body catches, so ask once per catch.
bool BodyCatch(int attack) {
  switch (attack) {
    case kSwanton:
    case kElbowDrop:
    case kReverseElbowDrop:
    case kSomersaultSenton:
    case kSomersaultLegDrop:
    case kHeelKick:
    case kFrontDropkick:
      return true;
    case kLegDrop:
    case kAxeHandle:
      return Rnd(0, 2) == 0;
    default:
      return false;
  }
}

// Whether v would rather catch the flyer than take the blow.
bool MayCatch(int flyer, int v) {
  const auto& p = players;
  const size_t s = R(flyer), n = R(v);
  if (p.pFreezeFrame[n] != 0) return false;
  // Anger at this flyer outweighs friendship and team; without it, both a relationship of 0 or
  // less and different teams are needed.
  if (p.pAnger[n] == flyer) return true;
  return GetRelationship(p.pChar[n], p.pChar[s], p.pCostume[s]) <= 0 && TeamMates(v, flyer) == 0;
}

bool CatchRoll(int flyer, int v) {
  int chance = GetReversalChance(flyer, v);
  const int a = players.pAnim[R(v)];
  // A smaller number means a likelier catch, since a draw of 0 to 5 succeeds. Halving 20 to 10 for
  // someone grabbing or guarding keeps the same winning draws out of fewer, and at 5 or below Rnd
  // cannot fail.
  if (a == kGrab || a == kGuard) chance = ToWhole(chance / 2.0);
  const int draw = catchDraw != nullptr ? catchDraw(chance) : Rnd(0, chance);
  return draw <= 5;
}

void Catch(int flyer, int v) {
  auto& p = players;
  const size_t s = R(flyer), n = R(v);
  PainSound(v, 1);
  SoundAt(v, SoundVariant(sounds.sLowImpact, 1 + Rnd(0, 1)), 1);
  CounterStatEffects(flyer, v);
  ImpactChecks(flyer, v);
  // Puts the flyer on the catcher's height, ground line and platform before the move begins, so
  // both start it from the same place.
  p.pY[s] = p.pY[n];
  p.pGround[s] = p.pGround[n];
  p.pPlatform[s] = p.pPlatform[n];
  const int attack = p.pAnim[s];
  const CatchMove& c = BodyCatch(attack) ? kBodyCatches[static_cast<size_t>(Rnd(0, 2))]
                                         : kOrdinaryCatches[static_cast<size_t>(Rnd(0, 15))];
  const int move = c.first == c.last ? c.first : Rnd(c.first, c.last);
  // With -1 the catcher faces against the flyer's direction: a flyer with pDir 1 gives the catcher
  // -1. This has to come before ExecuteMove, which takes the catcher as the one doing the move.
  if (c.facing != 0) p.pDir[n] = c.facing * p.pDir[s];
  ExecuteMove(v, flyer, move, c.tick);
  platform::Log(Who(v) + " starts anim " + std::to_string(move) + " on " + Who(flyer) +
                " at tick " + std::to_string(platform::TickCount()) + ", catching the flyer");
}

void Strike(int flyer, int v, double pain, int style, int weapon, double flyerX, int attack) {
  auto& p = players;
  const size_t s = R(flyer), n = R(v);
  PainSound(v, 1);
  SoundAt(v, SoundVariant(sounds.sHighImpact, 3 + Rnd(0, 1)), 1);
  // A body drop that meets someone upright does half its pain; Crush takes the full amount.
  if (style == kBodyDrop) pain = ToWhole(pain / 2);
  p.pHealth[n] -= pain;
  p.pHP[n] = 0;
  // Replaces any down time left over, where a crash landing adds to it. Health is lowered first,
  // so the weaker body gives the longer time.
  p.pDT[n] = GetDT(v, ToWhole(pain));
  if (weapon > 0) WeaponImpact(flyer, v, 1, weapon);
  RiskHeadDamage(v, 1);
  ImpactChecks(flyer, v);
  ChangeAnim(v, kStaggered);
  p.pHurtTim[n] = 5;
  // The target lies 100 units away from the flyer: a flyer at 300 sends someone at 350 to 450. At
  // equal x the push goes toward lower x.
  p.pStagger[n] = flyerX < p.pX[n] ? p.pX[n] + 100 : p.pX[n] - 100;
  // A hit brakes the flyer, from 12 to 3, but speeds up to 4 are left as they are.
  if (p.pFlight[s] > 4 || p.pFlight[s] < -4) p.pFlight[s] /= 4;
  platform::Log("pY[cyc]=" + std::to_string(ToWhole(p.pY[s])) +
                " pY[v]=" + std::to_string(ToWhole(p.pY[n])));
  // AttackMoves may give the flyer a new state. The scan loop and RunFlying both compare pAnim
  // afterwards for that reason.
  if (p.pY[s] < p.pY[n] - 30 || attack == kClothesline || attack == kShoulderBlock)
    AttackMoves(flyer, v);
  if (p.pY[s] < p.pY[n]) {
    p.pY[s] += 5;
    p.pY[n] -= 5;
  }
}

void Crush(int flyer, int v, double pain, int weapon) {
  auto& p = players;
  const size_t s = R(flyer), n = R(v);
  PainSound(v, 1);
  SoundAt(v, SoundVariant(sounds.sLowImpact, 3 + Rnd(0, 1)), 1);
  SoundAt(flyer, sounds.sHardFall, 1);
  p.pHealth[n] -= pain;
  RiskInjury(v, 0, 1);
  ShakePlatform(v, 1);
  FindSmashes(v, 0, -2);
  if (weapon > 0) WeaponImpact(flyer, v, 0, weapon);
  ImpactChecks(flyer, v);
  // GroundReaction reads the state the victim is still in, so it must be worked out before
  // ChangeAnim replaces it. It also sets the victim's stagger target to its own x.
  ChangeAnim(v, GroundReaction(v));
  p.pHurtTim[n] = 6;
  if (p.pFlight[s] > 2 || p.pFlight[s] < -2) p.pFlight[s] /= 2;
  if (p.pY[s] < p.pY[n]) {
    p.pY[s] += 5;
    p.pY[n] -= 5;
  }
}

}  // namespace

// Tests each person in turn against the flyer, so one descent can hit several. The attack id, x
// and ground line are noted before the loop, because a hit may change the flyer while later
// persons are still to be measured.
void FindFlyingImpacts(int person, double range, double painLevel, int style, int weapon) {
  if (!InRows(person)) return;
  auto& p = players;
  const size_t s = R(person);
  const int attack = p.pAnim[s];
  // Accepts pain in two scales: 750 becomes 7.5, while a value of 10 or less is used as it stands.
  const double level = (painLevel > 10 ? painLevel / 100 : painLevel) * opt.optPain;
  const int reach = ToWhole(range / 100 * p.pScale[s]);
  const double x = p.pX[s], ground = p.pGround[s];
  const int last = std::min(p.no_plays, kMaxPlays);
  for (int v = 1; v <= last; ++v) {
    const size_t n = R(v);
    // A person whose own sting is spent is skipped, which limits each victim to one hit per launch
    // although the scan runs on many ticks.
    if (v == person || p.pActive[n] <= 0 || p.pMultiSting[s][n] <= 0) continue;
    // A flyer caught or moving its victim belongs to that move: nobody else is touched.
    if (p.pAnim[s] != attack) break;
    const double distance = std::abs(p.pX[n] - x);
    // For someone on a platform the ground line is compared instead of pY.
    const double tY = p.pPlatform[n] > 0 ? p.pGround[n] : p.pY[n];
    const int hitClass = AttackViable(v);
    const bool faces = Facing(person, p.pX[n]);
    // An upright target needs a near ground line, the flyer's height between 20 below the head and
    // the target's own pY, and distance. With a reach of 75, a target the flyer does not face must
    // be closer than 37.5.
    const bool strike = (hitClass == 1 || hitClass == 2) && distance < reach &&
                        ground >= p.pY[n] - 15 && ground <= tY + 15 &&
                        p.pY[s] >= LimbHeight(v, kHead) + 20 && p.pY[s] <= p.pY[n] &&
                        (faces || distance < reach / 2.0);
    // Only body drops can hurt someone down. The distance is more generous than for a strike: with
    // a reach of 75, up to 112.5 when facing the victim and 75 otherwise.
    const bool crush = (hitClass == 3 || hitClass == 4) && style == kBodyDrop &&
                       distance < reach * 1.5 && ground >= tY - 20 && ground <= tY + 20 &&
                       p.pY[s] >= p.pY[n] - 40 && p.pY[s] <= p.pY[n] + 20 &&
                       (faces || distance < reach);
    // The order of the tests matters: the random draw is made only for a strike on someone willing
    // to catch. A crush cannot be caught.
    const bool caught = strike && MayCatch(person, v) && CatchRoll(person, v);
    if (!strike && !crush) continue;
    // Power 80 against defence 60 at level 7.5 gives (80 - 30) x 7.5 = 375. The next line keeps a
    // much stronger defence from bringing it below 10 x level, here 75.
    double pain = ToWhole((p.pStat[s][kPower] - p.pStat[n][kDefence] / 2) * level);
    if (pain < ToWhole(10 * level)) pain = ToWhole(10 * level);
    if (caught)
      Catch(person, v);
    else if (strike)
      Strike(person, v, pain, style, weapon, x, attack);
    else
      Crush(person, v, pain, weapon);
    // Clearing pSting tells FlightPhysics that the fall was broken and Land that the attack hit.
    // The per-victim sting is cleared separately, so others can still be struck in the same
    // flight.
    p.pSting[s] = 0;
    p.pMultiSting[s][n] = 0;
  }
}

void FlyingAnims(int person) {
  TraceStep("FlyingAnims", person);
  if (!ValidPersonRow(person, "FlyingAnims")) return;
  auto& p = players;
  const size_t n = R(person);
  if (p.pAnim[n] == kFlyingAim) Aim(person);
  // pAnim is read again for each row, so an attack launched by Aim just above already plays its
  // first tick in this call.
  for (const Flying& f : kFlyings)
    if (p.pAnim[n] == f.id) RunFlying(person, f);
  const int a = p.pAnim[n];
  if (a > kLastFlyingAttack && a < 1400) ChangeAnim(person, 0);  // no such attack: stand
}
