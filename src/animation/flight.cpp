/*
 * Carries a person through the air tick by tick. pY is the height on screen (smaller is higher),
 * pGround the ground line beneath, and pGravity the vertical speed added to pY. Flying steers
 * toward pTX and pTY with a speed that builds up in pAccel, while leaping follows an arc with a
 * fixed forward speed in pFlight. Both can break off into a flying attack, and both normally come
 * down into the landing state, which uses up what is left of pFlight as a slide. Only a flier who
 * hits the ground leaning far over falls instead.
 */
#include "animation/flight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "conversations/promo_queue.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_props.h"
#include "objects/smashes.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr int kStanding = 0, kFlying = 20, kLeaping = 21, kLanding = 29, kFallForward = 54,
              kFallForwardHard = 55, kStumble = 79, kFlyingAttack = 1300;
// Poses.
constexpr int kHover = 1120, kArmsFirst = 1122, kMissileFirst = 1126, kWingsFirst = 1130,
              kTurnEnd = 1134, kTurnStart = 1135, kTouchDown = 1136, kLandedStance = 134,
              kLeapCrouch = 1145, kLeapRise = 1146, kLeapTop = 1147, kLeapDrop = 1148;
// Flight kinds (charFlight).
constexpr int kFlightArms = 2, kFlightWings = 4;
constexpr int kSuper = 2;       // pCostume
constexpr int kSpeed = 4;       // pStat column
constexpr int kHips = 1;        // limb
constexpr double kThrust = -5;  // pGravity while thrusting
constexpr double kThrustCost = 5;
constexpr double kFastestSink = 20, kFastestDrop = 30;
constexpr int kTurnTicks = 8;

std::size_t Row(int person) { return static_cast<std::size_t>(person); }

void Pose(std::size_t n, int frame, int transition) {
  players.pAnimFrame[n] = frame;
  players.pTransition[n] = transition;
}

// How far the hips lean from upright, 0 to 180 degrees, whatever turns the live angle has made.
double HipTilt(std::size_t n) {
  // The live angle can hold several turns, so it is folded first: 725 gives 5, 350 gives -10 and
  // so 10, and -200 gives 160.
  double a = std::fmod(players.pLimbA[n][kHips], 360.0);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return std::abs(a);
}

// Whole values are logged without a fraction.
std::string LogNumber(double v) {
  // The size limit is there because the value is turned into a whole number; larger ones go
  // through the text format below.
  if (v == std::trunc(v) && std::abs(v) < 1e9) return std::to_string(ToWhole(v));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

void LogLanding(std::size_t n) {
  platform::Log("Landing with gravity of " + LogNumber(players.pGravity[n]));
}

bool Human(std::size_t n) { return players.pControl[n] > 0; }

// The worn jetpack, 0 none.
int Jetpack(std::size_t n) {
  const int bag = players.pBag[n];
  return bag > 0 && PropType(bag) == kPropJetpack ? bag : 0;
}

int FlightKind(int person) { return ToWhole(roster.charFlight[Row(CharacterOfPerson(person))]); }

// The first of the four flight poses of the person's flight kind.
int FlightPoses(int person) {
  // Any other flight kind gets the missile poses. FlightPose adds 0 to 3 to the value returned, so
  // each set must stay four poses in a row.
  const int kind = FlightKind(person);
  if (kind == kFlightArms) return kArmsFirst;
  if (kind == kFlightWings) return kWingsFirst;
  return kMissileFirst;
}

// Energy is spent down to empty, never below.
void Spend(std::size_t n, double energy) {
  players.pFuel[n] = std::max(0.0, players.pFuel[n] - energy);
}

void Sound(const SoundName& sound, std::size_t n, double volume) {
  ProduceSound(sound, players.pX[n], players.pY[n], volume);
}

// A strike command more than 25 above the ground line turns the flight into a flying attack.
bool AttackInAir(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  // With pGround 400 a pY of 375 is still too low and 374 is high enough. Commands outside 1 to 19
  // leave the flight as it is.
  if (p.pGround[n] - p.pY[n] <= 25 || p.pAttack[n] < 1 || p.pAttack[n] > 19) return false;
  ChangeAnim(person, kFlyingAttack);
  p.pAnimTim[n] = 5;
  return true;
}

void Bounce(std::size_t n) {
  players.pY[n] = players.pGround[n];
  // The bounce is as deep as the fall was fast, so pGravity must still hold the landing speed
  // here.
  players.pBounceTarget[n] = players.pGravity[n];
  players.pBounceState[n] = 1;
}

// Horizontal flight toward pTX; a flier lying flat that must reverse starts the turn in the air.
// Returns whether it moved.
bool FlyAcross(std::size_t n, double sx, int t) {
  auto& p = players;
  const double gap = p.pTX[n] - p.pX[n];
  if (gap == 0) return false;
  const int way = gap < 0 ? -1 : 1;
  // A reversal drops the acceleration to 0.5. An upright flier is turned at once by the line that
  // sets pDir below; one leaning more than 30 has its timer set to -8, which blocks that line and
  // leaves the turn to TurnInAir. The sideways movement goes on meanwhile.
  if (p.pDir[n] != way) {
    p.pAccel[n] = 0.5;
    if (t >= 0 && HipTilt(n) > 30) {
      p.pAnimTim[n] = -kTurnTicks;
      t = -kTurnTicks;
    }
  }
  if (t >= 0) p.pDir[n] = way;
  p.pX[n] += sx * way;
  return sx > 0;
}

// pGround and pY move by the same amount, which keeps the height above the ground unchanged.
// Toward smaller depths the step is halved.
bool FlyInDepth(std::size_t n, double sy) {
  auto& p = players;
  if (p.pTY[n] < p.pGround[n]) {
    p.pGround[n] -= sy / 2;
    p.pY[n] -= sy / 2;
  } else if (p.pTY[n] > p.pGround[n]) {
    p.pGround[n] += sy;
    p.pY[n] += sy;
  } else {
    return false;
  }
  return sy > 0;
}

// Gravity pulls, and a flier with power of its own (or a jetpack) pushes up while it wants to.
void Thrust(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  // Without a push the vertical speed grows by 1 a tick up to kFastestSink. A push sets it back to
  // -5, so a flier who keeps pushing climbs 5 a tick. A controlled person who is already rising
  // faster than that is not slowed by the push.
  p.pGravity[n] += 1;
  const int pack = Jetpack(n);
  if ((p.pCostume[n] == kSuper || pack > 0) && FindActor(person) == 0) {
    bool push = false;
    if (Human(n))
      push = p.pRun[n] > 0 && p.pGravity[n] > kThrust;
    else
      push = std::abs(p.pX[n] - p.pTX[n]) > 10 || std::abs(p.pGround[n] - p.pTY[n]) > 10;
    if (push) {
      p.pGravity[n] = kThrust;
      // A jetpack burns its own fuel, so its wearer spends nothing.
      if (pack == 0) Spend(n, kThrustCost);
    }
    if (pack > 0 && p.pGravity[n] == kThrust) {
      if (Row(pack) < weaps.weapShoot.size()) weaps.weapShoot[Row(pack)] = 5;
      Sound(sounds.sExpire, n, RndDec(0, 1));
    }
  }
  p.pGravity[n] = std::min(p.pGravity[n], kFastestSink);
  p.pY[n] += p.pGravity[n];
}

void FlightPose(int person, bool acrossX) {
  auto& p = players;
  const std::size_t n = Row(person);
  Pose(n, kHover, 5);
  const double g = p.pGravity[n];
  const bool high = p.pGround[n] - p.pY[n] > 30;
  // Low or freshly started flights keep the hover pose, except when moving across while sinking
  // faster than 5.
  if (p.pAnimTim[n] < 5 || !(high || (acrossX && g > 5))) return;
  const int f = FlightPoses(person);
  // Later tests overrule earlier ones. With the arms set, which starts at 1122, moving across
  // gives 1123, thrusting across 1124 and sinking across 1125, while rising on the spot gives
  // 1122.
  int frame = kHover;
  if (acrossX) frame = f + 1;
  if (g < 0 && !acrossX) frame = f;
  if (g == kThrust && acrossX) frame = f + 2;
  if (g > 5 && acrossX) frame = f + 3;
  Pose(n, frame, 10);
}

// Runs after FlightPose so that its poses replace the hover pose. Ticks -8 to -5 show the start of
// the turn and -4 to -1 its end, with the facing flipped at -6. At -1 the timer jumps to 5, the
// first tick at which FlightPose shows flight poses again.
void TurnInAir(std::size_t n) {
  auto& p = players;
  const int t = p.pAnimTim[n];
  if (t < -kTurnTicks || t > -1) return;
  Pose(n, t <= -5 ? kTurnStart : kTurnEnd, 4);
  if (t == -6) {
    Sound(sounds.sSwing, n, 0.25);
    p.pDir[n] = -p.pDir[n];
  }
  if (t == -1) p.pAnimTim[n] = 5;
}

void FlightTouchDown(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  LogLanding(n);
  Bounce(n);
  Sound(sounds.sCape, n, RndDec(0, 0.5));
  if (p.pGravity[n] > 0 && HipTilt(n) > 45) {
    FallSound(person, 1);
    PainSound(person, 1);
    // Faster falls hurt more: a sinking speed of 12 and a draw of 15 cost 180 health.
    const int pain = ToWhole(p.pGravity[n] * Rnd(10, 20));
    p.pHealth[n] -= pain;
    p.pHP[n] = 0;
    p.pDT[n] += GetDT(person, pain);
    RiskInjury(person, 0, 0);
    RiskHeadDamage(person, 1);
    DropWeapon(person, 100);
    ChangeAnim(person, Rnd(kFallForward, kFallForwardHard));
    // The fall is aimed along the flight by its acceleration: at 2 the stagger point lies 100
    // ahead.
    p.pStagger[n] = p.pX[n] + 50 * p.pAccel[n] * p.pDir[n];
    return;
  }
  FallSound(person, 0.5);
  ChangeAnim(person, kLanding);
  p.pFlight[n] = 1;
}

// Off whatever it stood on, and through the items about it, for this tick.
std::size_t TakeToTheAir(int person, const char* step) {
  TraceStep(step, person);
  const std::size_t n = Row(person);
  players.pPlatform[n] = 0;
  players.pExcusedItems[n] = 1;
  return n;
}

void Flying(int person) {
  auto& p = players;
  const std::size_t n = TakeToTheAir(person, "Flying");
  const int t = p.pAnimTim[n];
  // A speed stat of 80 at full acceleration 2 gives 20 a tick. The next line caps this at the
  // distance left, so the flier stops on pTX instead of swinging about it.
  double sx = std::min(p.pStat[n][kSpeed], 100.0) / 8 * p.pAccel[n];
  sx = std::min(sx, std::abs(p.pTX[n] - p.pX[n]));
  const double sy = std::min(sx / 2, std::abs(p.pTY[n] - p.pGround[n]));
  const bool acrossX = FlyAcross(n, sx, t);
  if (p.pAnimTim[n] == -kTurnTicks) {
    Sound(sounds.sFlight, n, RndDec(0, 0.25));
    Sound(sounds.sCape, n, RndDec(0, 0.25));
  }
  const bool inDepth = FlyInDepth(n, sy);
  // From 0.5 after a reversal it takes about 15 ticks of movement to regain the full 2.
  if ((acrossX || inDepth) && p.pAccel[n] < 2) p.pAccel[n] = std::min(2.0, p.pAccel[n] + 0.1);
  Thrust(person);
  FlightPose(person, acrossX);
  TurnInAir(n);
  if (AttackInAir(person)) return;
  if (p.pY[n] >= p.pGround[n]) FlightTouchDown(person);
  if (p.pGravity[n] > 0) {
    // Taken after the floor landing, so the test below reacts only to a landing that LandOnItems
    // itself started.
    const int before = p.pAnim[n];
    LandOnItems(person, HipTilt(n) > 45 ? -1 : 0);
    // On an item's top the flier comes down as gently as on the floor.
    if (p.pAnim[n] == kLanding && before != kLanding) p.pFlight[n] = 1;
  }
}

void LeapTouchDown(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  LogLanding(n);
  Bounce(n);
  Sound(sounds.sHardFall, n, 0.5);
  ChangeAnim(person, kLanding);
  p.pFlight[n] /= 2;
}

void Leaping(int person) {
  auto& p = players;
  const std::size_t n = TakeToTheAir(person, "Leaping");
  // Raises the timer to the tick that sets up the leap, so the speeds below are set however the
  // state was entered.
  if (p.pAnimTim[n] < 2) p.pAnimTim[n] = 2;
  const int t = p.pAnimTim[n];
  if (t == 2) {
    Pose(n, kLeapCrouch, 2);
    // From tick 3 the speed gains 3 before each move, so the rises are 18, 15, 12, 9, 6 and 3, or
    // 63 in all. The fall back takes as long, which puts the touch-down at tick 15 after 13
    // forward moves of 12, or 156, on level ground.
    p.pGravity[n] = -21;
    p.pFlight[n] = 12;
  }
  if (t == 3) Sound(sounds.sSwing, n, 0.5);
  if (p.pGravity[n] <= 0) {
    if (t >= 3) Pose(n, t <= 4 ? kLeapRise : kLeapTop, 4);
    p.pWalkTim[n] = 0;
  }
  platform::Log("Jump TX=" + LogNumber(p.pTX[n]) + " vs X=" + LogNumber(p.pX[n]));
  if (Human(n)) FaceTarget(person, p.pTX[n]);
  const double depth = std::min(3.0, std::abs(p.pTY[n] - p.pGround[n]));
  const double way = p.pTY[n] < p.pGround[n] ? -1 : 1;
  p.pGround[n] += depth * way;
  p.pY[n] += depth * way;
  if (t >= 3) {
    p.pGravity[n] += 3;
    const bool wants = Human(n) ? p.pRun[n] > 0 : std::abs(p.pTX[n] - p.pX[n]) > 100;
    // Takes back 1 of the 3 just added, so the rise lasts longer: 19, 17 and so on down to 3, or
    // 99 instead of 63 when held all the way up.
    if (p.pCostume[n] == kSuper && p.pGravity[n] < 0 && wants) {
      p.pGravity[n] -= 1;
      Spend(n, 1);
    }
    p.pGravity[n] = std::min(p.pGravity[n], kFastestDrop);
    p.pY[n] += p.pGravity[n];
    p.pX[n] += p.pFlight[n] * p.pDir[n];
  }
  if (t >= 5 && AttackInAir(person)) return;
  if (p.pGravity[n] > 0) {
    Pose(n, p.pGravity[n] >= 9 ? kLeapDrop : kLeapTop, 4);
    p.pWalkTim[n] += 1;
    if (p.pY[n] >= p.pGround[n]) LeapTouchDown(person);
    // LeapTouchDown has already halved pFlight on the floor. Reading the state after it keeps the
    // slide from being halved twice, 12 to 6 and not to 3.
    const int before = p.pAnim[n];
    LandOnItems(person, 0);
    if (p.pAnim[n] == kLanding && before != kLanding) p.pFlight[n] /= 2;
  }
  if (Rnd(0, 1000) == 0) ChangeStat(person, kSpeed, 1);
}

void Landing(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  TraceStep("Landing", person);
  const int t = p.pAnimTim[n];
  if (t <= 4) Pose(n, kTouchDown, 4);
  if (t == 4) {
    StepSound(person, RndDec(0, 0.25));
    if (Rnd(0, 10) == 0) ChangeAnim(person, kStumble);
  }
  if (t >= 5) Pose(n, kLandedStance, 4);
  if (t >= 9) ChangeAnim(person, kStanding);
  // After a leap the slide starts from 6 and loses 1 each tick until it is down to 1; a flier who
  // lands gently starts at 1.
  if (p.pFlight[n] > 1) p.pFlight[n] -= 1;
  p.pX[n] += p.pFlight[n] * p.pDir[n];
}

}  // namespace

// Landing has to be tested last: it picks up the state that the other two scripts may just have
// set.
void FlightStates(int person) {
  if (!ValidPersonRow(person, "FlightStates")) return;
  const std::size_t n = Row(person);
  if (players.pAnim[n] == kFlying) Flying(person);
  if (players.pAnim[n] == kLeaping) Leaping(person);
  if (players.pAnim[n] == kLanding) Landing(person);
}
