// Strikes at a person who is down: the stomp, the double axe-handle and the kick, delivered
// standing, and the drops, in which the attacker leaps and lands body first on the victim; and
// the ground hit scan every strike at a grounded person goes through (the ground grab too).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "animation/state_predicates.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "combat/strike_choice.h"
#include "combat/strike_scripts.h"
#include "control/control_queries.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/impact_hurts.h"
#include "objects/smashes.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"

namespace {

constexpr int kGroundGrab = 400;
constexpr int kGroundApproach = 401;
constexpr int kStomp = 1201, kLegDrop = 1202, kAxeHandle = 1203, kSplash = 1206, kKick = 1207;
constexpr int kSwungSlam = 1194;
constexpr int kLanded = 1000;  // a drop's timer from its landing on
constexpr int kKneeling = 96, kLyingBack = 90, kOnAllFours = 92, kRisingToKneel = 95;
constexpr int kJoltedOnBack = 68, kSprawl = 55, kSlungFall = 72, kFrontFallState = 54;
constexpr int kDyingBack = 100, kDyingFront = 101, kLandedFront = 102, kLandedOnFront = 69;

// Row 0 is refused too, so a focus of 0 counts as nobody.
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }
size_t R(int person) { return PlayerRow(person); }
size_t L(int limb) { return static_cast<size_t>(limb); }

void Pose(int person, int pose, int transition) {
  players.pAnimFrame[R(person)] = pose;
  players.pTransition[R(person)] = transition;
}

// Sets the bias rather than adding to it, so where two calls name the same limb in a tick the
// later one wins.
void LimbsZ(int person, std::initializer_list<int> limbs, double bias) {
  for (const int limb : limbs) players.pLimbZ[R(person)][L(limb)] = bias;
}

// Whether the striker may strike v at all (relationship, presence, focus).
bool MayStrike(int striker, int v) {
  // The striker's focus, the person it is angry at, and everyone while its pMental is above 0 may
  // be struck whatever the ties. Otherwise the victim must be neither a friend (relationship above
  // 0) nor a team mate.
  const auto& p = players;
  const size_t s = R(striker), n = R(v);
  if (v == striker || p.pActive[n] <= 0) return false;
  if (v == p.pFoc[s] || v == p.pAnger[s] || p.pMental[s] > 0) return true;
  return GetRelationship(p.pChar[s], p.pChar[n], p.pCostume[n]) <= 0 && TeamMates(striker, v) == 0;
}

// How the scan sees v: its hit class, adjusted for the ground grab and for platforms.
int GroundHitClass(int striker, int v) {
  // Starts from AttackViable and only the ground grab may raise it: a dying person becomes class 4
  // for a grab but 0 for a strike. The later tests can only lower it to 0, so their order after
  // the dying test matters. A striker on platform 3 can still hit someone on no platform, but
  // cannot grab them.
  const auto& p = players;
  const size_t s = R(striker), n = R(v);
  const bool grab = p.pAnim[s] == kGroundGrab;
  const bool dying = p.pAnim[n] == kDyingBack || p.pAnim[n] == kDyingFront;
  int hitClass = AttackViable(v);
  if (grab) {
    if (dying) hitClass = 4;
    if (p.pGrappling[n] > 0 || p.pGrappler[n] > 0) hitClass = 0;
    if (p.pPlatform[s] == 0 && p.pPlatform[n] > 0) hitClass = 0;
    if (p.pPlatform[s] > 0 && p.pPlatform[n] != p.pPlatform[s]) hitClass = 0;
  } else if (dying) {
    hitClass = 0;
  }
  if (p.pPlatform[n] > 0 && p.pPlatform[n] != p.pPlatform[s]) hitClass = 0;
  return hitClass;
}

}  // namespace

// Scans for one victim at the given x and the striker's own pY, then applies the whole hit: sound,
// damage, side effects, reaction and, for the grab, the hold. It needs pSting above 0 and sets it
// to 0 after a hit, which ends further scans and tells Landed that the drop connected. With no
// victim it changes nothing, so a crush can call it tick after tick.
void FindGroundImpacts(int striker, double impactX, double, double painLevel, double propFlag) {
  if (!InRows(striker)) return;
  auto& p = players;
  const size_t s = R(striker);
  const bool grab = p.pAnim[s] == kGroundGrab;
  // Levels above 10 are read as percentages: 300 becomes 3, while 10 stays 10. The pain option
  // then scales the result.
  const double level = (painLevel > 10 ? painLevel / 100 : painLevel) * opt.optPain;
  const int tolerance = grab ? 15 : 10;
  const double x = ToWhole(impactX);

  int pick = 0;
  const int last = std::min(p.no_plays, kMaxPlays);
  for (int v = 1; v <= last; ++v) {
    if (p.pSting[s] <= 0) return;
    // The scan keeps the last person touched, but stops once that is the focus or the anger
    // target. If 2 and 5 are both in reach, 5 is hit, unless 2 is the focus.
    if (pick > 0 && (pick == p.pFoc[s] || pick == p.pAnger[s])) break;
    // In line first: that is cheaper to see than who may be struck.
    if (!InLine(striker, v, tolerance) || !MayStrike(striker, v) || RisingImmunity(v) != 0)
      continue;
    const int hitClass = GroundHitClass(striker, v);
    // Class 2 is enough for a strike but not for the grab, which needs 3 or 4.
    const bool contact = hitClass == 3 || hitClass == 4 || (hitClass == 2 && !grab);
    if (contact && TouchingBody(v, x, p.pY[s], 50) != 0) pick = v;
  }
  if (pick == 0) return;

  const size_t n = R(pick);
  // At level 3, a stat of 80 against 60 gives (80 - 30) * 3 = 150. The floor of 10 * level, here
  // 30, keeps a strong defender from reducing the pain to nothing or below, and the run-up bonus
  // comes after it: 150 becomes 187.5.
  double pain = ToWhole((p.pStat[s][2] - p.pStat[n][3] / 2) * level);
  if (pain < 10 * level) pain = 10 * level;
  if (p.pRunUp[s] > 0) pain *= 1.25;
  // Decided after the run-up bonus; it also picks the upper pair of impact sounds and the longer
  // hurt time.
  const bool loud = pain > 200;
  PainSound(pick, loud ? 0.75 : 0.5);
  const int band = (loud ? 3 : 1) + Rnd(0, 1);
  ProduceSound(SoundVariant(sounds.sLowImpact, band), p.pX[n], p.pY[n], p.pStat[s][2] / 100);
  p.pHealth[n] -= pain;
  platform::Log("Ground impact of " + std::to_string(ToWhole(pain)) + " on P" +
                std::to_string(pick));
  AttackStatEffects(striker, pick);
  if (propFlag > 0) WeaponImpact(striker, pick, 0, propFlag);
  MaterialImpact(striker, pick, 0, 1);
  // Grabbing a dying person revives them: the dead mark goes, health is raised to at least 2500
  // and the relationship is changed with value 1. This stands before ImpactChecks and the
  // reaction, so both work with the restored state, and it tests pAnim before ChangeAnim replaces
  // the dying state.
  if (grab && (p.pAnim[n] == kDyingBack || p.pAnim[n] == kDyingFront)) {
    ChokeVoice(pick, 0.5);
    p.pDead[n] = 0;
    if (p.pHealth[n] < 2500) p.pHealth[n] = 2500;
    ChangeRelationship(p.pChar[s], p.pChar[n], 1);
  }
  ImpactChecks(striker, pick);
  p.pHurtTim[n] = loud ? 5 : 2;
  ChangeAnim(pick, GroundReaction(pick));
  const int a = p.pAnim[s];
  // Only body-first landings shake the platform and look for smashes; the standing strikes, the
  // grab and state 1194 are left out.
  if (a != kGroundGrab && a != kStomp && a != kAxeHandle && a != kKick && a != kSwungSlam) {
    ShakePlatform(pick, 1);
    FindSmashes(pick, 0, -2);
  }
  // Both sides of the hold are written together, since the striker's pGrappling and the victim's
  // pGrappler must name each other. The victim's state is tested after its reaction has been set
  // above.
  if (grab) {
    p.pGrappling[s] = pick;
    p.pGrappler[n] = striker;
    p.pStretched[n] = 0;
    p.pGrapple[s] = 0;
    ChangeAnim(striker, kGroundApproach);
    if (p.pAnim[n] == kLandedFront) ChangeAnim(pick, kLandedOnFront);
  }
  // Spending the strike comes last. A drop that arrives at its landing with pSting still above 0
  // counts as a miss.
  p.pSting[s] = 0;
}

namespace {

// --- The crush catalogue: one row per crush, read by one runner.

struct Span {
  // Both end ticks are included. A row with to = 0 is unused, which is how the zero-filled tails
  // of the arrays in Crush are skipped.
  int from = 0, to = 0, pose = 0, transition = 0;
};
struct Height {
  int from = 0, to = 0;
  // Applied on every tick of the span, not once for the row.
  double amount = 0;  // added to pOffsetY: negative lifts
};
struct Turn {
  int from = 0, to = 0;
  // Added to pLimbOffsetA of limbs 1, 2 and 3, in that order.
  double hips = 0, body = 0, head = 0;
};

// How a drop comes down.
enum class Landing : std::uint8_t {
  kStanding,   // a ground strike: no landing, stands at endTick
  kSplash,     // kneels after a hit, falls on the front after a miss
  kMoonsault,  // the splash's, with the lunge point behind on a miss
  kLegDrop,    // stands after a hit, jolted on its back after a miss
  kSwanton,    // lies on its back either way
  kElbow,      // onto all fours after a hit; falls on the front (1208) or back
  kKnee,       // rises to a kneel (or tumbles) after a hit, falls on the front after a miss
  kAsSplash,   // flies its own arc, then is the splash from tick 110
};

// One crush as data. Ticks below 100 are the wind-up, 100 is the release, 101 and later the strike
// or flight, and kLanded onward the landing for those that jump their timer there. A new row must
// give every field whose default does not suit it.
struct Crush {
  int id = 0;
  Span windUp;
  int minTick = 0, lunge = 0;
  int swingTick = 101;
  double swingVolume = 0.5;
  std::array<Span, 7> poses{};
  std::array<Height, 6> heights{};
  std::array<Turn, 2> turns{};
  // The flight rows run only above tick 100, so the default 0 means no fall sound.
  int fallTick = 0;
  int scanFrom = 0, scanTo = 0;
  double scanAhead = 0;  // the hit point: x + this x facing
  double pain = 300, prop = 2;
  int landTick = 0;  // the tick the drop lands on (0: a ground strike)
  Landing landing = Landing::kStanding;
  int endTick = 0;  // a ground strike stands; a flight becomes the splash
  // Divides the distance left to pStagger on each tick, so it must not be 0; a smaller number
  // closes in faster.
  int glide = 15;
  bool armsBiased = false;    // right arm +5000, left arm -10000 on strike ticks
  bool rightArmOnly = false;  // right arm +5000
  bool turnsAbout = false;    // turns about on tick 101
};

// Ids must be unique, since FindCrush takes the first match; the order of the rows is otherwise
// free. The three kAsSplash rows have no landTick because they land through the kSplash row.
constexpr Crush kCrushes[] = {
    {.id = kStomp,
     .windUp = {0, 99, 76, 2},
     .minTick = 0,
     .lunge = 10,
     .swingVolume = 0.25,
     .poses = {{{101, 103, 77, 2}, {104, 107, 1, 2}}},
     .scanFrom = 101,
     .scanTo = 107,
     .scanAhead = 10,
     .pain = 100,
     .prop = 0,
     .endTick = 107,
     .glide = 6},
    {.id = kAxeHandle,
     .windUp = {0, 99, 247, 3},
     .minTick = 3,
     .lunge = 10,
     .swingVolume = 0.5,
     .poses = {{{101, 104, 246, 2}, {105, 108, 245, 3}}},
     .scanFrom = 103,
     .scanTo = 105,
     .scanAhead = 20,
     .pain = 200,
     .prop = 1,
     .endTick = 109,
     .glide = 9},
    {.id = kKick,
     .windUp = {0, 99, 315, 3},
     .minTick = 0,
     .lunge = 10,
     .swingVolume = 0.25,
     .poses = {{{101, 103, 316, 2}, {104, 999, 1, 2}}},
     .scanFrom = 101,
     .scanTo = 103,
     .scanAhead = -10,
     .pain = 100,
     .prop = 0,
     .endTick = 106,
     .glide = 6},
    {.id = kLegDrop,
     .windUp = {0, 99, 76, 2},
     .minTick = 0,
     .lunge = 10,
     .swingTick = 102,
     .swingVolume = 0.25,
     .poses = {{{102, 102, 76, 2}, {103, 105, 126, 2}, {106, 108, 125, 2}}},
     .heights = {{{102, 102, -25}, {103, 105, -60}}},
     .fallTick = 106,
     .scanFrom = 106,
     .scanTo = 108,
     .scanAhead = 20,
     .landTick = 109,
     .landing = Landing::kLegDrop,
     .glide = 9},
    {.id = 1204,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 103, 248, 2}, {104, 106, 227, 3}, {107, 109, 223, 2}}},
     .heights = {{{101, 104, -50}}},
     .turns = {{{101, 103, -10, -25, -35}, {107, 109, 30, 0, 0}}},
     .fallTick = 107,
     .scanFrom = 107,
     .scanTo = 109,
     .landTick = 110,
     .landing = Landing::kMoonsault,
     .armsBiased = true,
     .turnsAbout = true},
    {.id = 1205,
     .windUp = {0, 99, 121, 2},
     .lunge = 100,
     .poses = {{{101, 102, 248, 2}, {103, 104, 226, 2}, {105, 107, 227, 2}, {108, 110, 257, 2}}},
     .heights = {{{101, 104, -50}, {105, 107, -40}}},
     .turns = {{{101, 102, 10, 30, 30}}},
     .fallTick = 108,
     .scanFrom = 108,
     .scanTo = 111,
     .landTick = 111,
     .landing = Landing::kSwanton},
    {.id = kSplash,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 102, 248, 2}, {103, 106, 258, 3}, {107, 109, 223, 2}}},
     .heights = {{{101, 104, -50}}},
     .turns = {{{101, 102, 10, 20, 30}}},
     .fallTick = 107,
     .scanFrom = 107,
     .scanTo = 109,
     .landTick = 110,
     .landing = Landing::kSplash,
     .armsBiased = true},
    {.id = 1208,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 103, 497, 2}, {104, 106, 498, 2}, {107, 110, 499, 2}}},
     .heights =
         {{{101, 101, -20}, {102, 102, -40}, {103, 104, -60}, {105, 105, -40}, {106, 106, -20}}},
     .fallTick = 107,
     .scanFrom = 106,
     .scanTo = 110,
     .scanAhead = 25,
     .landTick = 110,
     .landing = Landing::kElbow,
     .glide = 16},
    {.id = 1209,
     .windUp = {0, 99, 121, 2},
     .lunge = 75,
     .poses = {{{101, 103, 500, 2}, {104, 106, 501, 2}, {107, 110, 502, 2}}},
     .heights =
         {{{101, 101, -20}, {102, 102, -40}, {103, 104, -60}, {105, 105, -40}, {106, 106, -20}}},
     .fallTick = 107,
     .scanFrom = 106,
     .scanTo = 110,
     .scanAhead = -25,
     .landTick = 110,
     .landing = Landing::kElbow,
     .rightArmOnly = true},
    {.id = 1210,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 103, 505, 2}, {104, 106, 504, 2}, {107, 110, 506, 2}}},
     .heights =
         {{{101, 101, -20}, {102, 102, -40}, {103, 104, -60}, {105, 105, -40}, {106, 106, -20}}},
     .fallTick = 107,
     .scanFrom = 106,
     .scanTo = 110,
     .scanAhead = -25,
     .landTick = 110,
     .landing = Landing::kElbow,
     .rightArmOnly = true,
     .turnsAbout = true},
    {.id = 1211,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 103, 76, 2}, {104, 108, 503, 3}}},
     .heights = {{{101, 101, -27}, {102, 103, -54}, {104, 104, -50}, {105, 105, -25}}},
     .fallTick = 106,
     .scanFrom = 105,
     .scanTo = 108,
     .landTick = 108,
     .landing = Landing::kKnee,
     .glide = 13},
    {.id = 1212,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 102, 248, 2}, {103, 106, 227, 3}, {107, 109, 223, 2}}},
     .heights = {{{101, 102, -50}, {103, 104, -75}}},
     .turns = {{{101, 102, -10, -20, -30}}},
     .fallTick = 107,
     .scanFrom = 106,
     .scanTo = 109,
     .pain = 400,
     .landing = Landing::kAsSplash,
     .endTick = 109,
     .armsBiased = true},
    {.id = 1213,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 102, 248, 2},
                {103, 104, 509, 2},
                {105, 106, 510, 2},
                {107, 108, 511, 2},
                {109, 110, 508, 2},
                {111, 112, 509, 2},
                {113, 115, 223, 2}}},
     .heights = {{{101, 102, -50},
                  {103, 104, -80},
                  {105, 106, -55},
                  {107, 108, -30},
                  {109, 110, -5},
                  {111, 112, 20}}},
     .turns = {{{101, 102, 10, 20, 30}}},
     .fallTick = 113,
     .scanFrom = 111,
     .scanTo = 115,
     .pain = 400,
     .landing = Landing::kAsSplash,
     .endTick = 115,
     .glide = 20,
     .armsBiased = true},
    {.id = 1214,
     .windUp = {0, 99, 121, 2},
     .lunge = 50,
     .poses = {{{101, 102, 248, 2}, {103, 107, 512, 3}, {108, 110, 223, 2}}},
     .heights = {{{101, 102, -50}, {103, 104, -70}}},
     .turns = {{{101, 102, 10, 20, 30}}},
     .fallTick = 108,
     .scanFrom = 107,
     .scanTo = 110,
     .landing = Landing::kAsSplash,
     .endTick = 110,
     .glide = 17,
     .armsBiased = true},
};

const Crush* FindCrush(int id) {
  for (const Crush& c : kCrushes)
    if (c.id == id) return &c;
  return nullptr;
}

// A drop that missed: it hurts itself in the splash's order.
void MissedDrop(int person) {
  // Takes the down time before the health loss, whereas MissedLegDrop takes it after; keep the two
  // orders apart when changing either.
  auto& p = players;
  const size_t n = R(person);
  p.pDT[n] = GetDT(person, 100);
  ShakePlatform(person, 1);
  FindSmashes(person, 0, 0);
  PainSound(person, 1);
  p.pHealth[n] -= 100;
  RiskInjury(person, 0, -1);
}

// The leg drop's own order of the same self-harm, then the jolt onto its back.
void MissedLegDrop(int person) {
  // The hurt time is set after ChangeAnim, and the jitter is cleared at the end so it does not
  // carry over into the jolt.
  auto& p = players;
  const size_t n = R(person);
  PainSound(person, 1);
  RiskInjury(person, 0, -1);
  p.pHealth[n] -= 100;
  p.pDT[n] = GetDT(person, 100);
  ChangeAnim(person, kJoltedOnBack);
  p.pHurtTim[n] = 4;
  ShakePlatform(person, 1);
  FindSmashes(person, 0, 0);
  p.pRightSell[n] = p.pLeftSell[n] = 0;
}

void Bounce(int person) {
  players.pBounceTarget[R(person)] = 10;
  players.pBounceState[R(person)] = 1;
}

// Gives each side a whole offset from about -25 to 25: a draw of 0.5 gives 25 - 25 = 0. RunCrush
// adds them to limbs 4 and 6 of the leg drop.
void NewJitter(int person) {
  players.pRightSell[R(person)] = ToWhole(RandomUnit() * 50) - 25;
  players.pLeftSell[R(person)] = ToWhole(RandomUnit() * 50) - 25;
}

// Moves the glide target before the fall starts. The distance follows the facing, so a negative
// one falls backwards: at x 400 facing -1, ahead 10 gives 390.
void FallOnFront(int person, double ahead) {
  auto& p = players;
  const size_t n = R(person);
  p.pStagger[n] = p.pX[n] + ahead * p.pDir[n];
  SellFrontFall(person);
}

void FallOnBack(int person, double ahead) {
  auto& p = players;
  const size_t n = R(person);
  p.pStagger[n] = p.pX[n] + ahead * p.pDir[n];
  SellBackFall(person);
}

// Turns about and rolls onto all fours (the elbow drops' landed end).
void RollToAllFours(int person) {
  auto& p = players;
  p.pAnimFrame[R(person)] = 56;
  SharpTransition(person, 1, 56);
  p.pDir[R(person)] = -p.pDir[R(person)];
  ChangeAnim(person, kOnAllFours);
}

// The landing and what follows it, from the landing tick on. Returns true when it handled the
// tick (the flight's own rows do not run then).
bool Landed(int person, const Crush& c, int t) {
  // On the landing tick the splash, moonsault, leg drop and swanton set both the stored timer and
  // the local t to 1000, so the first landed pose shows in that same tick. The elbow drops jump
  // one tick later, and the knee drop never jumps. Returning false leaves the tick to the flight
  // rows in RunCrush.
  auto& p = players;
  const size_t n = R(person);
  const bool missed = p.pSting[n] > 0;
  const int id = c.id;
  switch (c.landing) {
    case Landing::kSplash:
    case Landing::kMoonsault:
      if (t == c.landTick) {
        p.pAnimTim[n] = kLanded;
        Bounce(person);
        if (missed) MissedDrop(person);
        t = kLanded;
      }
      // Still in the air: the flight rows handle this tick.
      if (t < kLanded) return false;
      if (missed) {  // nobody spent the strike: it stays armed past the landing
        if (t <= 1003) Pose(person, 224, 3);
        if (t == 1004) FallOnFront(person, c.landing == Landing::kMoonsault ? -10 : 10);
        return true;
      }
      if (t <= 1003) Pose(person, 249, 3);
      if (t >= 1004 && t <= 1007) Pose(person, 79, 3);
      if (t >= 1008 && t <= 1010) Pose(person, 10, 3);
      if (t == 1011) ChangeAnim(person, kKneeling);
      return true;
    case Landing::kLegDrop:
      if (t == c.landTick) {
        p.pAnimTim[n] = kLanded;
        Bounce(person);
        // MissedLegDrop has already changed the state, so no landed pose may follow.
        if (missed) {
          MissedLegDrop(person);
          return true;
        }
        NewJitter(person);
        t = kLanded;
      }
      if (t < kLanded) return false;
      if (t <= 1001) Pose(person, 127, 2);
      if (t >= 1002 && t <= 1005) Pose(person, 10, 3);
      if (t >= 1006 && t <= 1009) Pose(person, 1, 3);
      if (t == 1010) {
        // Cleared before standing up, or the last jitter would stay in the two fields.
        p.pRightSell[n] = p.pLeftSell[n] = 0;
        ChangeAnim(person, 0);
      }
      return true;
    case Landing::kSwanton:
      if (t == c.landTick) {
        p.pAnimTim[n] = kLanded;
        Bounce(person);
        if (missed) MissedDrop(person);
        t = kLanded;
      }
      if (t < kLanded) return false;
      if (t <= 1002) Pose(person, 55, 2);
      if (t >= 1003 && t <= 1004) Pose(person, 250, 2);
      if (t >= 1005 && t <= 1010) Pose(person, 251, 3);
      if (t >= 1011 && t <= 1013) Pose(person, 250, 2);
      if (t == 1014) {
        // Sets the glide target to the present position, so the person lies where it landed.
        p.pStagger[n] = p.pX[n];
        ChangeAnim(person, kLyingBack);
      }
      return true;
    case Landing::kElbow:
      if (t == c.landTick) {
        Bounce(person);
        // Positive lowers, the reverse of the lifts in the height rows.
        p.pOffsetY[n] += 20;
        if (missed) {
          MissedDrop(person);
          if (id == 1208)
            FallOnFront(person, 25);
          else
            FallOnBack(person, id == 1209 ? 25 : -25);
        }
        return true;
      }
      // Landing on tick 110 leaves the timer alone; tick 111 becomes 1000, and the landed poses
      // start there.
      if (t == c.landTick + 1) p.pAnimTim[n] = t = kLanded;
      if (t < kLanded) return false;
      if (id == 1208) {
        if (t <= 1002) Pose(person, 496, 2);
        if (t == kLanded) {
          // Limb 1 is handled before the facing flips and the four others after it, so the flip
          // must stay between them.
          SharpTransition(person, 1, 496);
          p.pDir[n] = -p.pDir[n];
          for (const int limb : {8, 9, 11, 12}) SharpTransition(person, limb, 496);
        }
        if (t >= 1003 && t <= 1006) Pose(person, 58, 3);
        if (t == 1007) RollToAllFours(person);
      } else {
        if (t <= 1003) Pose(person, 58, 3);
        if (t == 1004) RollToAllFours(person);
      }
      return true;
    case Landing::kKnee:
      if (t == c.landTick) {
        Bounce(person);
        p.pOffsetY[n] += 20;
        if (missed) {
          MissedDrop(person);
          FallOnFront(person, 25);
          // Only when SellFrontFall chose state 54 is it replaced by 72, entered at tick 5;
          // another outcome stands.
          if (p.pAnim[n] == kFrontFallState) {
            ChangeAnim(person, kSlungFall);
            p.pAnimTim[n] = 5;
          }
        }
        return true;
      }
      // This landing keeps counting from 108, so its ticks are 109 to 113 and not 1000 onward.
      if (t < c.landTick) return false;
      if (t >= 109 && t <= 112) Pose(person, 79, 3);
      // Drawn on tick 109 only: half the hits tumble on towards a point 50 ahead, the rest go on
      // to the kneel at 113.
      if (t == 109 && Rnd(0, 1) == 0) {
        p.pStagger[n] = p.pX[n] + 50 * p.pDir[n];
        ChangeAnim(person, kSprawl);
      }
      if (t == 113) ChangeAnim(person, kRisingToKneel);
      return true;
    case Landing::kStanding:
    case Landing::kAsSplash:
      return false;
  }
  return false;
}

// Runs one tick of a crush: wind-up, release, then landing or flight, and last the depth and glide
// shared by all phases. t keeps the tick's starting value even when a step below rewrites
// pAnimTim, so on a landing tick the shared part still sees 110, for example, and not 1000.
void RunCrush(int person, const Crush& c) {
  auto& p = players;
  const size_t n = R(person);
  const int t = p.pAnimTim[n];
  if (t < 100) {
    if (c.id == kLegDrop) NewJitter(person);
    Pose(person, c.windUp.pose, c.windUp.transition);
    CockAttack(person, c.minTick, c.lunge);
    // CockAttack may have moved the person to another state, which the rest must not touch.
    if (p.pAnim[n] != c.id) return;
    if (c.id == kLegDrop && p.pAnimTim[n] == 100) p.pAnimTim[n] = 101;  // strikes from 102
  } else if (t == 100) {
    // the release tick: only the glide
  } else if (!Landed(person, c, t)) {
    if (t == c.swingTick) {
      ProduceSound(sounds.sSwing, p.pX[n], p.pY[n], c.swingVolume);
      if (c.landing != Landing::kStanding) ResetStings(person);
    }
    // Comes before the scan, so scanAhead is measured along the new facing: 1210 with -25 strikes
    // on the side it faced before the leap.
    if (t == 101 && c.turnsAbout) p.pDir[n] = -p.pDir[n];
    for (const Span& s : c.poses)
      if (s.to != 0 && t >= s.from && t <= s.to) Pose(person, s.pose, s.transition);
    for (const Height& h : c.heights)
      if (h.to != 0 && t >= h.from && t <= h.to) p.pOffsetY[n] += h.amount;
    for (const Turn& turn : c.turns) {
      if (turn.to == 0 || t < turn.from || t > turn.to) continue;
      p.pLimbOffsetA[n][1] += turn.hips;
      p.pLimbOffsetA[n][2] += turn.body;
      p.pLimbOffsetA[n][3] += turn.head;
    }
    if (c.id == kLegDrop && t <= 1002) {
      p.pLimbOffsetA[n][4] += p.pRightSell[n];
      p.pLimbOffsetA[n][6] += p.pLeftSell[n];
      // Renewed after this tick's offsets are added, so the new values show from tick 107.
      if (t == 106) NewJitter(person);
    }
    // Pose 1 already starts at 104; for two ticks these equal and opposite offsets are laid over
    // it.
    if (c.id == kKick && (t == 104 || t == 105)) {
      p.pLimbOffsetA[n][4] -= 45;
      p.pLimbOffsetA[n][5] += 45;
    }
    if (t == c.fallTick) FallSound(person, 1);
    // While still armed, the splash can also hit someone standing. The hit height is the body
    // clip's y, or 100 above pY when there is no clip.
    if (c.id == kSplash && t >= 103 && t <= 106 && p.pSting[n] > 0) {
      const platform::Clip* body = p.pLimb[n][2];
      const double height = body != nullptr ? body->y : p.pY[n] - 100;
      FindImpacts(person, 1, 60, height, 100, 1);
      if (p.pAnim[n] != c.id) return;  // landed on a standing person: a move of its own
    }
    // The pSting test limits a crush to one ground victim, even with several scan ticks. At x 400
    // facing -1, an ahead of 20 scans at 380.
    if (t >= c.scanFrom && t <= c.scanTo && p.pSting[n] > 0)
      FindGroundImpacts(person, p.pX[n] + c.scanAhead * p.pDir[n], 20, c.pain, c.prop);
    if (c.landing == Landing::kStanding) {
      if (t == 103 && c.id != kAxeHandle) StepSound(person, 1);
      if (t == 104 && c.id == kAxeHandle) {
        StepSound(person, 1);
        ProduceSound(sounds.sThud, p.pX[n], p.pY[n], 0.5);
      }
      if (t == c.endTick) ChangeAnim(person, 0);
    } else if (c.landing == Landing::kAsSplash && t == c.endTick) {
      // Only state and timer are rewritten. pSting keeps its value, so the splash's landing at
      // tick 110 counts a hit made during this flight.
      p.pAnim[n] = kSplash;  // the flight becomes the splash, which lands on the next tick
      p.pAnimTim[n] = 109;
    }
  }
  // A changed state means the crush is over and its depth and glide must not touch the new move.
  // kSplash is let through for the flights that have just become it.
  if (p.pAnim[n] != c.id && p.pAnim[n] != kSplash) return;
  // Every tick of the crush: depth, creep and the glide.
  if (c.id == kStomp) LimbsZ(person, {6, 7}, -1000);
  if (t > 100 && t < kLanded) {
    if (c.armsBiased) {
      LimbsZ(person, {8, 9, 10}, 5000);
      LimbsZ(person, {11, 12, 13}, -10000);
    }
    if (c.rightArmOnly) LimbsZ(person, {8, 9, 10}, 5000);
    if (c.id == kLegDrop) {
      LimbsZ(person, {6, 7, 11, 12, 13}, -10000);
      p.pOverrideZ[n] = p.pGround[n] + 5;
    }
    // These drops creep 1 per tick in pY until they are at least 1 past the focus: from 300 with
    // the focus at 310 they stop at 311, if the flight lasts that long. With no focus they keep
    // their depth.
    const int focus = p.pFoc[n];
    if (c.landing != Landing::kStanding && c.id != kLegDrop && InRows(focus) &&
        p.pY[n] < p.pY[R(focus)] + 1)
      p.pY[n] += 1;
  }
  // Covers a share of what is left, so the steps shrink: 90 away with glide 9 moves 10 and leaves
  // 80. In the wind-up it runs only with a run-up.
  if (t >= 100 || p.pRunUp[n] > 0) p.pX[n] += (p.pStagger[n] - p.pX[n]) / c.glide;
}

}  // namespace

// Entry point for a person's crush tick. A number from 1201 to 1299 without a row sends the person
// back to standing, so it cannot stick in a state nothing runs; other states are left alone.
void CrushAnims(int person) {
  TraceStep("CrushAnims", person);
  if (!ValidPersonRow(person, "CrushAnims")) return;
  const int a = players.pAnim[R(person)];
  const Crush* c = FindCrush(a);
  if (c == nullptr) {
    if (a > 1200 && a < 1300) ChangeAnim(person, 0);  // no such crush: stand
    return;
  }
  RunCrush(person, *c);
}

// Answers from the same table the runner uses, so a new row needs no second list.
bool CrushHasScript(int id) { return FindCrush(id) != nullptr; }
