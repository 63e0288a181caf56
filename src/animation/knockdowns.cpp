/*
 * Knocks people down and plays the fall. The trigger picks a thrown flight, a topple or a skid
 * from the person's height and from where the stagger point pStagger lies, frees anyone held, and
 * sets the time on the floor. From then on each tick runs the script of the current state, which
 * chooses poses by pAnimTim and moves the body, often toward pStagger. Thrown flights end in one
 * of the landing falls 50 to 55, and these in turn end in the lying states. The reel and the guard
 * after a blow are run here too.
 */
#include "animation/knockdowns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_frame.h"
#include "animation/pain_poses.h"
#include "bodies/condition.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "combat/down_time.h"
#include "combat/flight_physics.h"
#include "combat/grapple/ground_moves.h"
#include "control/control_queries.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/smashes.h"
#include "platform/log.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace {

constexpr int kReputation = 1;  // pStat columns
constexpr int kSlungBody = 433;
constexpr int kLanded = kFlightLanded;
constexpr int kCageLocation = 7;
constexpr double kCageLine = 502;  // depth of that location's front cage line
constexpr int kSwungWeapon = 1;    // weapHold
constexpr int kShield = -2;
constexpr int kWeaponGuard = 1167;

size_t Row(int person) { return static_cast<size_t>(person); }
// Row 0 is no person, so a hold or target of 0 fails this test as well.
bool InRows(int person) { return person >= 1 && person < kPlayerRows; }

void Pose(size_t n, int frame, int blend) {
  players.pAnimFrame[n] = frame;
  players.pTransition[n] = blend;
}

// +1 when the stagger point lies ahead of the facing, -1 behind, 0 level.
int StaggerSide(size_t n) {
  const auto& p = players;
  if (p.pStagger[n] == p.pX[n]) return 0;
  // For example, a stagger point at 120 for a person at 100 who faces left is behind, so -1.
  return ((p.pStagger[n] > p.pX[n]) == (p.pDir[n] > 0)) ? 1 : -1;
}

// Moves by a share of what is left, so the body slows as it nears the stagger point: with a share
// of 8 a gap of 80 closes by 10, then by 8.75.
void Glide(size_t n, double share) {
  players.pX[n] += (players.pStagger[n] - players.pX[n]) / share;
}
void Drift(size_t n, double k) { players.pX[n] += k * players.pDir[n]; }
void Bounce(size_t n) {
  players.pBounceTarget[n] = 5;
  players.pBounceState[n] = 1;
}
void SoftThud(int person, double v) { FallSound(person, -v); }
void HardThud(int person, double v) { FallSound(person, v); }
int Tick(size_t n) { return players.pAnimTim[n]; }
std::string Who(int person) { return "P" + std::to_string(person); }

// The other end of a hold stands again with its commands held off for 5 ticks.
void LetGo(int other) {
  if (!InRows(other)) return;
  ChangeAnim(other, 0);
  players.pAnimTim[Row(other)] = -5;
}

// Both ends of a hold are cleared, so that neither person goes on pointing at the other. The
// person's own side is cleared even when the other number is no valid row.
void ReleaseHolds(int person) {
  auto& p = players;
  const size_t n = Row(person);
  if (p.pGrappling[n] > 0) {
    const int victim = p.pGrappling[n];
    LetGo(victim);
    if (InRows(victim)) p.pGrappler[Row(victim)] = 0;
    p.pGrappling[n] = 0;
  }
  if (p.pGrappler[n] > 0) {
    const int mover = p.pGrappler[n];
    LetGo(mover);
    if (InRows(mover)) p.pGrappling[Row(mover)] = 0;
    p.pGrappler[n] = 0;
  }
  const int seat = p.pSeat[n];
  // The seat is freed only if it still names this person, which leaves a later rider in place.
  if (SceneItemRow(seat) && items.iRider[Row(seat)] == person) items.iRider[Row(seat)] = 0;
  p.pSeat[n] = 0;
}

bool SmashedItemUnder(size_t n) {
  const int item = players.pPlatform[n] - 100;
  return SceneItemRow(item) && items.iBroken[Row(item)] > 0;
}

// Ends a fall face down in the kept pose 69 rather than a fresh pain pose.
void LandFaceDown(int person, double staggerAhead) {
  auto& p = players;
  const size_t n = Row(person);
  ChangeAnim(person, 91);
  p.pAnimTim[n] = 2;
  p.pStagger[n] = p.pX[n] + p.pDir[n] * staggerAhead;
  p.pSell[n] = 69;
  p.pLeftSell[n] = p.pRightSell[n] = 0;
}

// The stagger point is set after the state change and measured along the facing: at 200 facing
// right, -50 puts it at 150, and the next state's Glide pulls the body back.
void ChangeWithStagger(int person, int anim, double staggerAhead) {
  ChangeAnim(person, anim);
  const size_t n = Row(person);
  players.pStagger[n] = players.pX[n] + players.pDir[n] * staggerAhead;
}

void Stagger(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  // Each blow starts the stagger afresh at tick 0.
  if (t == 0) platform::Log(Who(person) + " reels");
  Pose(n, p.pSell[n], 3);
  if (t <= 5) {
    // The lean comes from the distance still to go, so it fades as Glide closes the gap: 40 left
    // gives 20, 8 left gives 4.
    const double d = std::fabs(p.pStagger[n] - p.pX[n]);
    auto& off = p.pLimbOffsetA[n];
    if (p.pSell[n] == 29) {
      off[kBody] -= d / 2;
      off[kHead] += 10 + d / 2;
      off[kLeftShoulder] -= d / 2;
    } else if (p.pSell[n] == 100) {
      off[kBody] += d / 2;
      off[kHead] += d / 2;
      off[kRightShoulder] -= d / 2;
      off[kLeftShoulder] += d / 2;
    }
  }
  if (p.pGrappler[n] == 0) {
    // Once the hurt time is over, each tick draws for recovery, which comes sooner with a higher
    // reputation: the draw spans 20 at 100 but 70 at 50. From tick 6 it is certain. Tick 100 marks
    // the recovery, which shows the standing pose and then ends the state; t < 100 keeps the timer
    // from being set back to 100 again and again.
    if (t > p.pHurtTim[n] && t < 100) {
      const double reputation = p.pStat[n][kReputation];
      if (ToWhole(RandomUnit() * (120 - reputation)) <= 1 || t >= 6) p.pAnimTim[n] = 100;
    }
    if (Tick(n) >= 100) Pose(n, 1, 3);
    if (Tick(n) >= 101) ChangeAnim(person, 0);
  }
  Glide(n, 8);
  const int mover = p.pGrappler[n];
  if (InRows(mover)) {
    const size_t m = Row(mover);
    // A held victim is drawn to a spot in front of the holder, 50 away when both have a scale of
    // 100. It closes a fifth of the gap each tick and cannot recover while held, as the block
    // above is skipped.
    const double front = p.pX[m] + p.pDir[m] * 0.5 * (p.pScale[n] + p.pScale[m]) / 2;
    p.pX[n] += (front - p.pX[n]) / 5;
    if (p.pPlatform[n] == 0) p.pY[n] += (p.pY[m] - p.pY[n]) / 3;
    if (t >= 3) Pose(n, 37, 5);
  }
}

void Guard(int person) {
  auto& p = players;
  const size_t n = Row(person);
  // Read before the state can change below, as it decides both where the guard ends and how the
  // legs are posed.
  const bool fromKneeling = p.pOldAnim[n] == 96;
  int pose = p.pSell[n];
  const int type = p.pHolding[n] > 0 ? PropType(p.pHolding[n]) : 0;
  const int hold = type > 0 ? WeaponHold(type) : 0;
  if (type > 0 && (hold == kSwungWeapon || WeaponTaunt(type) == kWeaponGuard)) {
    pose = kWeaponGuard;
  } else if (hold == kShield) {
    if (pose == 1154) pose = 1158;
    if (pose == 1156) pose = 1159;
  }
  // While a blow is being absorbed the guard neither turns nor ends; this is also where the hurt
  // time is counted down.
  if (p.pHurtTim[n] > 0) {
    if (pose == 1154) pose = 1155;
    if (pose == 1156) pose = 1157;
    if (pose == kWeaponGuard) pose = 1168;
    --p.pHurtTim[n];
  } else {
    FaceTarget(person, p.pTX[n]);
  }
  Pose(n, pose, 2);
  if (p.pHurtTim[n] <= 0 && (p.pBlock[n] <= 0 || ActionPressed(person))) {
    ChangeAnim(person, fromKneeling ? 96 : 0);
    p.pSell[n] = 0;
  }
  if (fromKneeling || p.pAnim[n] == 96) p.pLowerFrame[n] = 10;
  Glide(n, 8);
}

// Serves states 68 and 69, which differ only in their pose and in whether they end on the back
// (90) or the front (91). pHurtTim sets both the blend and the length.
void Jolt(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const bool back = p.pAnim[n] == 68;
  const int t = Tick(n);
  Pose(n, back ? 84 : 85, p.pHurtTim[n]);
  if (t == 1) p.pOffsetY[n] += 10;
  if (t == 2) Bounce(n);
  // A holder thrown off by a kick-out slides clear of its victim as it lands.
  if (GroundHold(p.pOldAnim[n])) Glide(n, 2);
  if (t > p.pHurtTim[n]) {
    ChangeAnim(person, back ? 90 : 91);
    // With the stagger point on the body itself, a later Glide has nothing to pull toward.
    p.pStagger[n] = p.pX[n];
    p.pSell[n] = 0;
  }
}

void SinkToKnees(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  // The blend shrinks each tick and is 1 at tick 4, so the kneeling pose is reached just as the
  // state ends.
  Pose(n, 10, 5 - t);
  p.pUpperFrame[n] = 29;
  p.pLimbOffsetA[n][kBody] += p.pSellA[n];
  // The head takes back what the body leans: with pSellA 30 the body gets 30 and the head -20.
  p.pLimbOffsetA[n][kHead] += 10 - p.pSellA[n];
  if (t == 1) {
    SoftThud(person, 0.5);
    ShakePlatform(person, 0);
  }
  if (t == 2) Bounce(n);
  if (t == 4) {
    ChangeAnim(person, 96);
    GetSellSet(person);
  }
  Drift(n, 1);
}

void ToppleBackward(int person) {
  const size_t n = Row(person);
  const int t = Tick(n);
  if (t <= 2)
    Pose(n, 83, 3);
  else if (t <= 5)
    Pose(n, 86, 3);
  else if (t <= 8)
    Pose(n, 54, 3);
  else
    Pose(n, 55, 3);
  if (t >= 3 && t <= 7) FindSmashes(person, 1, t == 4 ? 1 : 0);
  if (t == 4) {
    SoftThud(person, 0.5);
    ShakePlatform(person, 0);
  }
  if (t == 6) {
    Bounce(n);
    // State 50 has a lower number than this one, so its script was already passed over in this
    // tick and starts in the next.
    if (Rnd(0, 2) == 0) ChangeWithStagger(person, 50, -50);
  }
  if (t == 12) ChangeWithStagger(person, 90, -10);
  Drift(n, -3);
}

void ToppleForward(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  const bool slung = p.pOldAnim[n] == kSlungBody;
  if (t <= 2)
    Pose(n, 90, 3);
  else if (t <= 5)
    Pose(n, 87, 3);
  else if (t <= 9)
    Pose(n, 79, 10 - t);
  else
    Pose(n, 89, 15 - t);
  if (slung && t >= 3 && t <= 5) p.pOffsetY[n] -= 15;
  if (t >= 3 && t <= 7) FindSmashes(person, 1, (slung || t == 5) ? -1 : 0);
  if (t == 6) {
    SoftThud(person, 0.5);
    ShakePlatform(person, 0);
    RiskHeadDamage(person, 0);
    if (!slung) Bounce(n);
  }
  // A body that was slung draws 2 to 4, others 0 to 3. At tick 9 a 0 or 1 ends on the front in
  // state 91, a 2 goes into landing fall 55, and higher numbers let the topple run on to tick 15.
  // A slung body therefore never takes the first way out.
  const int die = slung ? Rnd(2, 4) : Rnd(0, 3);
  if (t == 9) {
    if (slung) {
      HardThud(person, 1);
      PainSound(person, 1);
      if (sounds.sLowImpact.size() > 5) ProduceSound(sounds.sLowImpact[5], p.pX[n], p.pY[n], 0.5);
      p.pHealth[n] = std::max(p.pHealth[n] - 400, 0.0);
      p.pHP[n] = 0;
      // Replaces the down time set by the trigger, where the skids add to it.
      p.pDT[n] = GetDT(person, 100 * Rnd(1, 4));
      Bounce(n);
    }
    if (die <= 1)
      ChangeWithStagger(person, 91, 50);
    else if (die == 2)
      ChangeWithStagger(person, 55, 50);
  }
  if (t == 15) LandFaceDown(person, 25);
  Drift(n, 5);
}

void Crumple(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  const double lean = p.pSellA[n];
  Pose(n, 82, 6 - t);
  auto& off = p.pLimbOffsetA[n];
  off[kBody] += lean;
  off[kRightShoulder] -= lean;
  off[kLeftShoulder] += lean;
  // The sign of pSellA, drawn by TriggerFall from 10 to 50 either way, decides to which side the
  // head drops.
  off[kHead] += lean < 0 ? -60 : 50;
  if (t == 1) {
    SoftThud(person, 0.5);
    ShakePlatform(person, 0);
  }
  if (t == 2) FindSmashes(person, 0, 0);
  if (t == 3) Bounce(n);
  if (t == 5) ChangeAnim(person, 93);
  Drift(n, 1);
}

void SkidBackward(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  if (t <= 5)
    Pose(n, 1137, 5);
  else if (t <= 10)
    Pose(n, 86, 4);
  else if (t <= 13)
    Pose(n, 54, 3);
  else
    Pose(n, 55, 3);
  // Items are looked for on every tick of the skid, not only in a short window as in the topples,
  // because the body keeps sliding.
  FindSmashes(person, 1, t <= 6 ? 1 : 0);
  if (t == 10) {
    HardThud(person, 1);
    ShakePlatform(person, 0);
    p.pDT[n] += Rnd(100, 500);
    if (Rnd(0, 2) == 0) ChangeWithStagger(person, 50, -100);
  }
  if (t == 11) Bounce(n);
  if (t == 17) ChangeWithStagger(person, 90, -20);
  // The slide loses a twentieth of its speed each tick: 20 becomes 19, then 18.05. TriggerFall
  // drew it from 10 to 30.
  p.pFlight[n] *= 0.95;
  p.pX[n] -= p.pFlight[n] * p.pDir[n];
}

void SkidForward(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  if (t <= 5)
    Pose(n, 1138, 5);
  else if (t <= 9)
    Pose(n, 87, 4);
  else if (t <= 13)
    Pose(n, 79, 14 - t);
  else
    Pose(n, 89, 19 - t);
  FindSmashes(person, 1, t <= 10 ? -1 : 0);
  // The skid forward hits the floor at tick 13, three ticks later than the one backward, and also
  // puts the head at risk.
  if (t == 13) {
    HardThud(person, 1);
    ShakePlatform(person, 0);
    RiskHeadDamage(person, 0);
    p.pDT[n] += Rnd(100, 500);
    Bounce(n);
    if (Rnd(0, 2) == 0) ChangeWithStagger(person, 55, 100);
  }
  if (t == 19) LandFaceDown(person, 50);
  p.pFlight[n] *= 0.95;
  p.pX[n] += p.pFlight[n] * p.pDir[n];
}

void SlumpOntoBack(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int t = Tick(n);
  Pose(n, 56, 6 - t);
  if (t == 1) SoftThud(person, 0.15);
  if (t == 2) Bounce(n);
  if (t == 5) {
    // The facing is reversed in a single tick, so the hips are put straight into pose 54 instead
    // of blending from their old place.
    SharpTransition(person, kHips, 54);
    p.pDir[n] = -p.pDir[n];
    ChangeWithStagger(person, 90, 0);
  }
}

void SinkOntoAllFours(int person) {
  const size_t n = Row(person);
  const int t = Tick(n);
  Pose(n, 79, 7 - t);
  if (t == 1) SoftThud(person, 0.15);
  if (t == 4) Bounce(n);
  if (t == 6) ChangeAnim(person, 93);
}

// Where a thrown body lands in depth when the thrower left it open, kept on the floor.
double ChooseLandingDepth(size_t n) {
  const auto& p = players;
  double y = p.pGround[n] + Rnd(-50, 50);
  if (y < arena.arenaHorizon) y = arena.arenaHorizon + Rnd(0, 50);
  if (y > arena.arenaHeight) y = arena.arenaHeight - Rnd(0, 50);
  if (gam.gamLocation == kCageLocation) {
    // Keeps the body on its own side of the cage line: from 520 a drawn depth of 490 becomes 517
    // or a little more, and from 480 a depth of 500 becomes 497 or a little less.
    if (p.pGround[n] > kCageLine && y < kCageLine + 15) y = kCageLine + 15 + Rnd(0, 25);
    if (p.pGround[n] < kCageLine && y > kCageLine - 5) y = kCageLine - 5 - Rnd(0, 50);
  }
  return y;
}

void Launch(int person) {
  auto& p = players;
  const size_t n = Row(person);
  AgonyVoice(person, 1, RandomUnit());
  ProduceSound(sounds.sSwing, p.pX[n], p.pY[n], 0.5);
  // A pLandY of 0 means that the depth was left open, so 0 cannot be used as a real landing depth.
  if (p.pLandY[n] == 0) p.pLandY[n] = ChooseLandingDepth(n);
  p.pLandY[n] = std::min(p.pLandY[n], arena.arenaHeight + 25);
  p.pFlight[n] = Rnd(5, 10);
  // The drawn speed does not depend on the distance; only its sign follows the landing point.
  if (p.pLandX[n] < p.pX[n]) p.pFlight[n] = -p.pFlight[n];
  p.pGravity[n] = -Rnd(10, 20);
  p.pSpinner[n] = 0;
  // The item's place must be copied before pPlatform is cleared, since it is found through that
  // field.
  const int item = p.pPlatform[n] - 100;
  if (p.pPlatform[n] > 0 && SceneItemRow(item)) {
    p.pOldX[n] = items.iX[Row(item)];
    p.pOldY[n] = items.iGround[Row(item)];
  }
  p.pPlatform[n] = 0;
  ResetStings(person);
  platform::Log("LandX: " + std::to_string(p.pLandX[n]) +
                ", LandY: " + std::to_string(p.pLandY[n]));
}

struct FlightPoses {
  int firstEnd, first, firstBlend;     // ticks 1..firstEnd
  int secondEnd, second, secondBlend;  // ..secondEnd
  int third, thirdBlend;               // later in the air
  int landed, landedBlend, end;        // from tick 1000 until tick `end`
  int land;                            // 1 onto the back, -1 onto the front
};

// Row 0 belongs to state 80 and row 3 to state 83, so rows must stay in the order of the states.
// States 80 and 83 come down on the back, 81 and 82 on the front.
constexpr FlightPoses kFlights[] = {
    {5, 83, 3, 10, 86, 3, 221, 4, 54, 3, 1004, 1},
    {4, 217, 4, 8, 227, 4, 226, 4, 224, 2, 1003, -1},
    {5, 222, 3, 5, 222, 3, 223, 4, 224, 2, 1003, -1},
    {4, 226, 4, 8, 227, 4, 228, 4, 54, 3, 1004, 1},
};

void Thrown(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const FlightPoses& f = kFlights[p.pAnim[n] - 80];
  // The flight is set up at tick 1, so an earlier timer is raised to it; otherwise the body would
  // move with speeds left over from before.
  if (p.pAnimTim[n] < 1) p.pAnimTim[n] = 1;
  if (Tick(n) == 1) Launch(person);
  FlightPhysics(person);  // once down, the body slides on at its halved speed
  // A flight that never touches down would leave the body in the air for good.
  if (Tick(n) >= kLanded - 1 && Tick(n) < kLanded) {
    platform::LogError("Thrown: person " + std::to_string(person) + " never landed");
    p.pY[n] = p.pLandY[n];
    p.pAnimTim[n] = kLanded;
  }
  // Read only now, because the forced landing above may have moved the timer into the landed
  // phase.
  const int t = Tick(n);
  if (t < kLanded) {
    if (t <= f.firstEnd)
      Pose(n, f.first, f.firstBlend);
    else if (t <= f.secondEnd)
      Pose(n, f.second, f.secondBlend);
    else
      Pose(n, f.third, f.thirdBlend);
    // Items are smashed only on the way down, when the vertical speed has turned positive.
    if (p.pGravity[n] > 0) FindSmashes(person, 1, f.land);
    return;
  }
  Pose(n, f.landed, f.landedBlend);
  if (t >= f.end) {
    // Puts the stagger point five ticks of travel further on, which tells the sell functions below
    // whether the body is moving ahead or back.
    p.pStagger[n] = p.pX[n] + 5 * p.pFlight[n];
    if (f.land > 0)
      SellBackFall(person);
    else
      SellFrontFall(person);
  }
}

// The landing falls 50-55: poses by tick window, a thud and a bounce, and where each ends.
struct LandingFall {
  int until[3];  // last tick of each pose window; 99 for one window
  int pose[3];
  int blend[3];
  int thuds;     // 1: soft thud at 5, bounce at 9
  double drift;  // px per tick along the facing
  int end;       // tick of the end
  int roll;      // state rolled into on 1 in 4 in open space, 0 none
  int lying;     // state ended in otherwise
};

constexpr LandingFall kLandings[] = {
    {{4, 8, 11}, {252, 255, 79}, {3, 3, 3}, 1, -2, 12, 53, 91},
    {{99, 99, 99}, {55, 55, 55}, {4, 4, 4}, 0, 0, 6, 0, 90},
    {{8, 12, 12}, {251, 250, 250}, {5, 3, 3}, 0, 2, 13, 0, 90},
    {{4, 8, 12}, {182, 254, 250}, {3, 3, 3}, 1, -2, 13, 50, 90},
    {{99, 99, 99}, {225, 225, 225}, {4, 4, 4}, 0, 0, 6, 0, 91},
    {{4, 8, 12}, {255, 252, 253}, {3, 3, 3}, 1, 2, 13, 52, 90},
};

void Landing(int person) {
  auto& p = players;
  const size_t n = Row(person);
  const int anim = p.pAnim[n];
  const LandingFall& f = kLandings[anim - 50];
  const int t = Tick(n);
  // Finds the pose window: in state 50 tick 4 is still window 0, tick 6 is window 1, and every
  // tick after 8 is window 2, since the search stops there.
  int w = 0;
  while (w < 2 && t > f.until[w]) ++w;
  Pose(n, f.pose[w], f.blend[w]);
  if (anim == 52 && (p.pOldAnim[n] == 268 || p.pOldAnim[n] == 370))
    for (int l = kRightShoulder; l <= kRightHand; ++l) p.pLimbZ[n][static_cast<size_t>(l)] = 5000;
  if (f.thuds && t == 5) SoftThud(person, 0.25);
  if (f.thuds && t == 9) Bounce(n);
  Glide(n, 10);
  Drift(n, f.drift);
  if (t >= f.end) {
    // Rolls can follow one another: 50 may go to 53 and 53 back to 50, until a draw fails or
    // friction stops it and the body lies still.
    const bool roll = f.roll > 0 && p.pFrictionX[n] <= 0 && Rnd(0, 2) == 0;
    ChangeAnim(person, roll ? f.roll : f.lying);
  }
}

// Runs the script of the present state if it is `anim`; a change to a higher id runs that
// state's script in the same tick, as the ascending order of these checks gives.
void RunIf(int person, int anim, void (*script)(int)) {
  if (players.pAnim[Row(person)] == anim) script(person);
}

}  // namespace

void SharpTransition(int person, int limb, int pose) {
  if (!ValidPersonRow(person, "SharpTransition") || limb < 1 || limb > no_limbs) return;
  auto& p = players;
  const size_t n = Row(person);
  const size_t l = static_cast<size_t>(limb);
  // Writes the live limb values directly, so the limb is in its new place in this tick with no
  // blending.
  const LiveLimb live = SharpTransitionValues(limb, pose, p.pLimbOffsetA[n][l], p.pOffsetY[n]);
  p.pLimbA[n][l] = live.pLimbA;
  p.pLimbX[n][l] = live.pLimbX;
  p.pLimbY[n][l] = live.pLimbY;
  p.pLimbS[n][l] = live.pLimbS;
}

void FallStates(int person) {
  if (!InRows(person)) return;
  const int a = players.pAnim[Row(person)];
  // Keeps the trace to people who are in a fall. The state is read again for every script below,
  // as the one before may have changed it.
  if (a < 50 || a > 89) return;
  TraceStep("FallStates", person);
  // A flight or topple that changes into 50 to 55 further down has missed this loop, so its
  // landing script first runs in the next tick.
  for (int anim = 50; anim <= 55; ++anim) RunIf(person, anim, Landing);
  RunIf(person, 60, Stagger);
  RunIf(person, 61, Guard);
  RunIf(person, 68, Jolt);
  RunIf(person, 69, Jolt);
  RunIf(person, 70, SinkToKnees);
  RunIf(person, 71, ToppleBackward);
  RunIf(person, 72, ToppleForward);
  RunIf(person, 73, Crumple);
  RunIf(person, 74, SkidBackward);
  RunIf(person, 75, SkidForward);
  RunIf(person, 77, SlumpOntoBack);
  RunIf(person, 79, SinkOntoAllFours);
  for (int anim = 80; anim <= 83; ++anim) RunIf(person, anim, Thrown);
}

void TriggerFall(int person) {
  TraceStep("TriggerFall", person);
  if (!InRows(person)) return;
  auto& p = players;
  const size_t n = Row(person);
  bool big = false;
  // On a platform the chance of a thrown flight is even, and certain if the item underneath is
  // smashed. Off a platform the body must be more than 10 above its ground line.
  if (p.pPlatform[n] > 0) {
    if (Rnd(0, 1) == 0) big = true;
    if (SmashedItemUnder(n)) big = true;
  } else if (p.pY[n] < p.pGround[n] - 10) {
    big = true;
  }
  if (big) {
    // The flight lands where the stagger pointed, and the 0 leaves the depth for Launch to choose.
    p.pLandX[n] = p.pStagger[n];
    p.pLandY[n] = 0;
    int a = Rnd(80, 83);
    // A second draw favours 80 and 82: a first draw of 83 followed by a 1 becomes 82.
    const int b = Rnd(0, 3);
    if (b == 0) a = 80;
    if (b == 1) a = 82;
    ChangeAnim(person, a);
    if (Rnd(0, 2) <= 1) {
      const bool landRight = p.pLandX[n] > p.pX[n];
      // States 80 and 81 fly backward, away from the facing, and 82 and 83 forward. For a landing
      // point to the right, 80 turns the person left.
      if (a <= 81)
        p.pDir[n] = landRight ? -1 : 1;
      else
        p.pDir[n] = landRight ? 1 : -1;
    }
  } else {
    int a = Rnd(70, 73);
    const int now = p.pAnim[n], before = p.pOldAnim[n];
    // Someone already on the knees, or just up from them, cannot sink to them again, so another
    // fall is drawn.
    if (a == 70 && (now == 96 || now == 97 || before == 96 || before == 97 || before == 100))
      a = Rnd(71, 73);
    const bool ahead = StaggerSide(n) > 0;
    const bool far = std::fabs(p.pStagger[n] - p.pX[n]) > 100;
    // The fall must go the way of the stagger. Facing right at 200, a point at 260 turns a drawn
    // 71 into 72, and one at 320 is over 100 away and makes it a skid, 75, whatever was drawn. A
    // level point counts as behind.
    if (ahead) {
      if (a == 71) a = 72;
      if (far) a = 75;
    } else {
      if (a == 72) a = 71;
      if (far) a = 74;
    }
    if (a == 74 || a == 75) p.pFlight[n] = Rnd(10, 30);
    ChangeAnim(person, a);
    if (a == 70 && Rnd(0, 1) == 0) p.pDir[n] = p.pStagger[n] > p.pX[n] ? 1 : -1;
    // Comes after the possible turn above, because StaggerSide depends on the facing.
    p.pSellA[n] = StaggerSide(n) > 0 ? Rnd(10, 50) : Rnd(-50, -10);
  }
  platform::Log(Who(person) + " falls (state " + std::to_string(p.pAnim[n]) + ")");
  ReleaseHolds(person);
  // Down time already running is kept, so a new fall does not shorten it.
  if (p.pDT[n] <= 0) p.pDT[n] = GetDT(person, 100);
  // A tenth of the health but at least 100: 5000 gives 500, and 400 gives 100.
  p.pHP[n] = std::max(p.pHealth[n] / 10, 100.0);
  p.pBreatheSpeed[n] = 10 + ToWhole(RandomUnit() * 10);
  ResetStings(person);
}

void SellBackFall(int person) {
  if (!InRows(person)) return;
  const int side = StaggerSide(Row(person));
  int a = 51;
  // A body moving back relative to its facing may take 50 and one moving ahead 52; with no
  // movement, or when the draw fails, it stays 51.
  if (Rnd(0, 2) == 0 && side != 0) a = side < 0 ? 50 : 52;
  ChangeAnim(person, a);
}

void SellFrontFall(int person) {
  if (!InRows(person)) return;
  auto& p = players;
  const size_t n = Row(person);
  const int side = StaggerSide(n);
  int a = 54;
  if (Rnd(0, 2) == 0 && side != 0) a = side < 0 ? 53 : 55;
  if (a == 55 && Rnd(0, 2) == 0) {
    a = 53;
    // State 53 is the fall for a stagger point behind, so the point is mirrored about the body: at
    // 200 a point at 230 moves to 170.
    p.pStagger[n] = 2 * p.pX[n] - p.pStagger[n];
  }
  ChangeAnim(person, a);
}
