/*
 * Runs one person through states 103 to 113, where a counter per state picks the pose, the sound
 * and the moment of the next state. The dispatcher at the end tests the blocks in ascending order
 * and reads the state afresh for each, so lying down can pass into sleep, and sleep into waking,
 * within one call. Sleep, rest and digging also depend on who controls the person, on health and
 * on random rolls. The players table is the shared state, and a newcomer on an occupied item
 * changes the sleeper's row as well as its own.
 */
#include "animation/sleep.h"

#include <algorithm>
#include <cstddef>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "combat/impacts.h"
#include "control/control_queries.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/spurts.h"
#include "platform/display.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/platforms.h"
#include "world/tunnels.h"

namespace {

constexpr int kStanding = 0, kRising = 97, kCrouching = 96, kLyingDown = 103, kAsleep = 104,
              kWaking = 105, kResting = 109, kDigging = 110, kClimbingIn = 112, kClimbingOut = 113;
// Poses.
constexpr int kLowReach = 8, kAllFours = 78, kAsleepPose = 1052, kSwayUp = 235, kKneel = 10;
constexpr int kSitBack = 1089, kSitHugKnees = 1090, kLieOnElbows = 1091, kLieHandsBehind = 1092;
constexpr int kWallDigBack = 1073, kWallDigBlow = 1072, kFloorDigBack = 1060, kFloorDigBlow = 1059;
constexpr int kGettingUp = 1000;  // floor rest's counter mark for the rise
constexpr int kWarningPromo = 324, kLawOfficer = 3;
constexpr int kFollowing = 1, kLeaving = 5;
constexpr double kDigReach = 60;

std::size_t Row(int person) { return static_cast<std::size_t>(person); }

void Pose(std::size_t n, int frame, int transition) {
  players.pAnimFrame[n] = frame;
  players.pTransition[n] = transition;
}

// A person under control whose pMental is above 0 fails this test, so in sleep it wakes by the
// random roll and not by a press.
bool Human104(std::size_t n) { return players.pControl[n] > 0 && players.pMental[n] <= 0; }
bool Pressing(int person) { return DirPressed(person) || ActionPressed(person); }

// The scene item the person lies or stands on, 0 the floor.
int PlatformItem(std::size_t n) {
  // A platform value is an item row plus kItemPlatform. A difference that is no item row becomes
  // 0, so callers need only test for v above 0.
  const int v = players.pPlatform[n] - kItemPlatform;
  return SceneItemRow(v) ? v : 0;
}

void LyingDown(int person, std::size_t n, int t) {
  auto& p = players;
  if (t <= 3) Pose(n, kLowReach, 3);
  if (t == 1) StepSound(person, 0.5);
  if (t >= 4 && t <= 7) Pose(n, kAllFours, 3);
  // Pose has already set this tick's transition, which the slide towards the item's x then uses.
  // On the floor x is left alone.
  if (const int v = PlatformItem(n); v > 0)
    p.pX[n] = SmoothTransition(p.pX[n], items.iX[Row(v)], p.pTransition[n]);
  if (t == 7) FallSound(person, -0.25);
  if (t >= 8) Pose(n, kAsleepPose, 4);
  if (t >= 12) ChangeAnim(person, kAsleep);
}

// Row 0 and numbers past the table read as 0 instead of indexing the roster.
int Gender(int c) {
  return c >= 1 && c < static_cast<int>(roster.charGender.size())
             ? ToWhole(roster.charGender[Row(c)])
             : 0;
}

// Someone lying down beside a sleeper wakes it, unless it is the newcomer's lover.
void BedIntrusion(int person, std::size_t n) {
  auto& p = players;
  const int a = p.pAnim[n], t = p.pAnimTim[n];
  // Only two moments count, tick 5 of lying down and tick 0 of sleep, so one newcomer does not
  // disturb the others on every tick it lies there.
  if (!((a == kLyingDown && t == 5) || (a == kAsleep && t == 0))) return;
  const int v = PlatformItem(n);
  // Sleepers on the floor share no item and do not wake one another.
  if (v == 0) return;
  const int c = p.pChar[n];
  for (int m = 1; m <= p.no_plays && m < kPlayerRows; ++m) {
    const std::size_t s = Row(m);
    if (m == person || p.pPlatform[s] != p.pPlatform[n] || p.pAnim[s] != kAsleep) continue;
    // Stored codes are -21 to 11 by identity (one further from 0 for the super one): 2 and up
    // would spare friends of the costume but not of the civilian, so the level as read counts.
    if (GetRelationship(c, p.pChar[s], p.pCostume[s]) >= 2) continue;
    PainSound(m, 0.5);
    ImpactChecks(person, m);
    ChangeAnim(m, kWaking);
    // Anyone can wake a sleeper, but only the match player risks a warning, and only if an officer
    // is found as witness.
    if (person != p.matchPlayer) continue;
    const int officer = FindWitness(person, m, kLawOfficer);
    if (officer <= 0) continue;
    const bool manOnWoman = Gender(c) == 0 && Gender(p.pChar[s]) == 1;
    RiskPromo(p.pChar[Row(officer)], kWarningPromo, p.pChar[s], manOnWoman ? 1 : 5);
  }
}

// A picture that was never loaded counts as not shown.
bool BlackoutShown() { return music.gBlackout != nullptr && music.gBlackout->visible; }

void Asleep(int person, std::size_t n, int t) {
  auto& p = players;
  Pose(n, kAsleepPose, 3);
  SleepEffects(person);
  // For the first five ticks, and while health is 1000 or less, neither a press nor the roll ends
  // the sleep; the intrusion above still can.
  if (t < 5 || p.pHealth[n] <= 1000) return;
  bool wake = false;
  if (Human104(n)) {
    const bool rested = p.pHealth[n] >= 10000 && p.pHP[n] >= 100;
    // A running promo or a visible blackout blocks both ways of waking here: the press, and being
    // rested with health at 10000 and pHP at 100.
    wake = promo.matchPromo == 0 && !BlackoutShown() && (Pressing(person) || rested);
  } else {
    // The smaller the bound, the sooner the person wakes; a bound of 0 leaves 0 as the sole result
    // and wakes it on this tick.
    wake = Rnd(0, WakeBound(person)) == 0;
  }
  if (wake) ChangeAnim(person, kWaking);
}

void Waking(int person, std::size_t n, int t) {
  if (t <= 3) Pose(n, kAllFours, 3);
  if (t == 1) StepSound(person, 0.5);
  if (t >= 4 && t <= 7) Pose(n, kLowReach, 3);
  if (t >= 8) Pose(n, kSwayUp, 3);
  if (t >= 11) {
    ChangeAnim(person, kStanding);
    // This is a floor, not a reset: a pHP of 40 becomes 100, while 250 stays 250.
    players.pHP[n] = std::max(players.pHP[n], 100.0);
  }
}

// A new resting pose, chosen from the one shown; the kneeling rest goes back to sitting or lying.
int NextRestPose(int current, bool first) {
  switch (current) {
    case kSitBack: {
      const int v = Rnd(kSitBack, kLieHandsBehind);
      // On the first choice a roll of 1090 is replaced by a lying pose, so sitting back is kept or
      // turns into 1091 or 1092. Later choices can also give 1090.
      return Rnd(0, 3) == 0 || (first && v != kSitBack) ? Rnd(kLieOnElbows, kLieHandsBehind) : v;
    }
    case kSitHugKnees: {
      const int v = Rnd(kSitBack, kSitHugKnees);
      // All fours has no case of its own, so the next choice after it takes the default branch.
      return Rnd(0, 3) == 0 ? kAllFours : v;
    }
    case kLieOnElbows:
    case kLieHandsBehind:
      // From lying, the person sits back or takes one of the two lying poses; hugging the knees
      // needs a sitting or kneeling pose first.
      return ToWhole(RndOr(kSitBack, Rnd(kLieOnElbows, kLieHandsBehind)));
    default:
      return Rnd(kSitBack, kLieHandsBehind);
  }
}

// The tests run from most to least urgent, so a person who is both fighting and leaving gets 10,
// not 50. A lower bound means getting up sooner.
int GetUpBound(int person, std::size_t n) {
  const auto& p = players;
  if (FightsAnyone(person)) return 10;
  if (p.pAgenda[n] == kFollowing && p.pAnger[n] > 0) return 10;
  return p.pAgenda[n] == kLeaving ? 50 : 500;
}

void Resting(int person, std::size_t n) {
  auto& p = players;
  // This is a reference, so the assignments to t below move the stored counter itself.
  int& t = p.pAnimTim[n];
  if (t < kGettingUp) {
    if (t <= 5) Pose(n, kAllFours, 4);
    if (t == 5) StepSound(person, 0.5);
    // Jumping to 12 skips the forced choice at tick 11. The person stays on all fours, or hugs its
    // knees by the next roll, until the rare roll below changes the pose.
    if (t == 5 && Rnd(0, 3) == 0) t = 12;
    if (t == 6 && Rnd(0, 3) == 0) {
      Pose(n, kSitHugKnees, 4);
      t = 12;
    }
    if (t >= 6 && t <= 10) Pose(n, kSitBack, 4);
    if (t >= 11) {
      p.pTransition[n] = 5;
      if (t == 11 || Rnd(0, 100) == 0) p.pAnimFrame[n] = NextRestPose(p.pAnimFrame[n], t == 11);
    }
    if (t >= 15) {
      // Control alone decides here; pMental is not read, unlike in sleep.
      const bool up = p.pControl[n] > 0 ? Pressing(person) : Rnd(0, GetUpBound(person, n)) == 0;
      // The jump to 1000 leaves the resting half for good, and the code below starts the rise in
      // this same call.
      if (up) t = kGettingUp;
    }
  }
  if (t < kGettingUp) return;
  if (t == kGettingUp) StepSound(person, 0.5);
  if (t <= kGettingUp + 5) Pose(n, kAllFours, 4);
  if (t >= kGettingUp + 6 && t <= kGettingUp + 10) Pose(n, kKneel, 3);
  // Tick 1010 still sets the kneeling pose before the state changes, so the rise starts from a
  // kneel.
  if (t >= kGettingUp + 10) ChangeAnim(person, kRising);
}

void Debris(std::size_t n, double x, bool wall) {
  const auto& p = players;
  // Wall debris starts above the ground line: with ground 300 and scale 100 it starts at 240. Each
  // style rolls for itself, so a blow throws from none to three spurts.
  const double height = wall ? p.pGround[n] - 0.6 * p.pScale[n] : p.pGround[n];
  for (const int style : {kStyleFoam, kStyleBrown, kStyleBlack})
    if (Rnd(0, 2) == 0)
      CreateSpurt(style, 0.1 + RandomUnit() * 0.5, 0, Rnd(-45, 45), x, height, p.pGround[n]);
}

void Digging(int person, std::size_t n, int t) {
  auto& p = players;
  // With the horizon at 200, a person at ground 209 digs into the wall and one at 210 into the
  // floor.
  const bool wall = p.pGround[n] < arena.arenaHorizon + 10;
  if (t <= 6) Pose(n, wall ? kWallDigBack : kFloorDigBack, 4);
  if (t >= 7 && t <= 10) Pose(n, wall ? kWallDigBlow : kFloorDigBlow, 3);
  if (t == 9) {
    const int tool = p.pHolding[n];
    const bool burning = PropFire(tool) > 0;
    ProduceSound(WeaponSound(PropType(tool)), p.pX[n], p.pGround[n], 0.1 + RandomUnit() * 0.5);
    if (burning) ProduceSound(sounds.sIgnite, p.pX[n], p.pGround[n], RandomUnit() * 0.5);
    // A burning tool opens the ground on every blow; any other tool needs the roll.
    if (Rnd(0, 1) == 0 || burning) {
      // The hole lies ahead of the digger: from x 300 facing -1 it is at 240.
      const double x = p.pX[n] + kDigReach * p.pDir[n];
      CreateTunnel(x, p.pGround[n], 1);
      if (TunnelViable(gam.gamLocation, x, p.pGround[n]) > 0) Debris(n, x, wall);
    }
  }
  if (t >= 10) ChangeAnim(person, kStanding);
  // Digging tires; health stops at nothing.
  p.pHealth[n] = std::max(0.0, p.pHealth[n] - 1);
}

void ClimbingIn(int person, std::size_t n, int t) {
  if (t <= 3) Pose(n, kLowReach, 3);
  if (t == 3) StepSound(person, 0.5);
  if (t >= 4) Pose(n, kAllFours, 3);
  // No state change follows here; the person stays on all fours and the request is repeated on
  // each later tick of this state.
  if (t >= 7) scr.go = tunnels.tunnelGo;
}

void ClimbingOut(int person, std::size_t n, int t) {
  if (t <= 4) Pose(n, kAllFours, 3);
  if (t == 4) StepSound(person, 0.5);
  if (t >= 5) Pose(n, kKneel, 3);
  // The climb ends in a crouch, which leaves the standing up to another state.
  if (t >= 7) ChangeAnim(person, kCrouching);
}

}  // namespace

int WakeBound(int person) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return 0;
  const std::size_t n = Row(person);
  // The cuts multiply in whole numbers: gamSpeedUp 1 gives 500, waking hours 250, and health of
  // 10000 or more 62. The two tests that set 0 come last, so they override all of these.
  int bound = 1000;
  if (gam.gamSpeedUp == 1) bound /= 2;
  if (gam.gamSpeedUp == 2) bound *= 2;
  // The wake hour itself counts as day, the bed hour as night.
  if (gam.gamHours >= opt.optWakeTime && gam.gamHours < opt.optBedTime) bound /= 2;
  if (players.pHealth[n] >= 10000) bound /= 4;
  if (promo.matchPromo != 0 && promo.promoFoc == person) bound = 0;
  if (FightsAnyone(person)) bound = 0;
  return bound;
}

void SleepStates(int person) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) return;
  auto& p = players;
  const std::size_t n = Row(person);
  // The state is looked up at each use, because a block may have changed it since the last test.
  const auto at = [&](int state) { return p.pAnim[n] == state; };
  if (p.pAnim[n] < kLyingDown || p.pAnim[n] > kClimbingOut) return;
  TraceStep("SleepStates", person);
  if (at(kLyingDown)) LyingDown(person, n, p.pAnimTim[n]);
  // Placed here, the check sees tick 0 of a sleep that the block above has just begun.
  BedIntrusion(person, n);
  if (at(kAsleep)) Asleep(person, n, p.pAnimTim[n]);
  if (at(kWaking)) Waking(person, n, p.pAnimTim[n]);
  // 106 to 108 are never entered and 111 is no state: whoever is there stands.
  const int a = p.pAnim[n];
  if ((a >= 106 && a <= 108) || a == 111) ChangeAnim(person, kStanding);
  if (at(kResting)) Resting(person, n);
  if (at(kDigging)) Digging(person, n, p.pAnimTim[n]);
  if (at(kClimbingIn)) ClimbingIn(person, n, p.pAnimTim[n]);
  if (at(kClimbingOut)) ClimbingOut(person, n, p.pAnimTim[n]);
}
