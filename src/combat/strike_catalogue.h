// The standing strikes as data: each row holds one strike's wind-up, swing poses, hit windows,
// reach, impact height, pain, sounds, body rules and end. One script runner plays every row.
#pragma once

#include <array>
#include <span>

// A run of ticks showing one pose. A countdown span blends faster each tick and snaps on its
// last one (transition = to + 1 - tick). `to` 0 marks an unused entry.
struct StrikeSpan {
  int from = 0, to = 0;
  int pose = 0;
  int transition = 0;
  bool countdown = false;
};

// Ticks on which the blow may land, with its reach (percent of the striker's scale).
struct StrikeWindow {
  int from = 0, to = 0;
  double range = 0;
};

// Limbs (0-terminated) drawn nearer (+5000) or farther (-1000) on ticks from..to.
struct StrikeDepth {
  int from = 0, to = 0;
  std::array<int, 6> limbs{};
  double bias = 0;
};

// On `tick`, limbs (0-terminated) snap at once to `pose`. tick 0 marks an unused entry.
struct StrikeSnap {
  int tick = 0;
  std::array<int, 3> limbs{};
  int pose = 0;
};

// An extra limb angle, degrees, on ticks from..to (set before that tick's snaps).
struct StrikeTurn {
  int from = 0, to = 0;
  int limb = 0;
  double degrees = 0;
};

enum class KneelingLegs { kNone, kAlways, kWindUpOnly };
enum class StrikeLean { kNone, kBigger, kBothWays };

inline constexpr int kEveryTick = 100000;  // `to` of a rule that holds on every tick
inline constexpr int kFixedHeight = 0;     // impactLimb: 125 units above the feet

struct StandingStrike {
  int id = 0;
  // Wind-up: `earlyPose` on ticks 0..earlyTo (0: none), then the wind-up pose.
  int windUpPose = 0, windUpTransition = 0;
  int earlyPose = 0, earlyTo = -1;
  int minTick = 0, travel = 0;  // CockAttack's release tick and lunge, scene units
  std::array<StrikeSpan, 4> swing{};
  int stepTick = 0, stepDivisor = 4;  // step sound volume: a uniform draw / divisor
  int endTick = 0, endPose = 0, endState = 0;
  bool kneelingRule = false;  // begun kneeling: ends in pose 10, state 96
  std::array<StrikeWindow, 2> windows{};
  int attackDir = 1;   // 1 ahead, -1 behind
  int impactLimb = 0;  // limb whose drawn height the blow takes, or kFixedHeight
  double painLevel = 0;
  double weapon = 0;  // divisor of a held prop's damage; 0 leaves the prop out
  KneelingLegs kneeling = KneelingLegs::kNone;
  StrikeLean lean = StrikeLean::kNone;
  int leanLimb = 0;
  std::array<StrikeDepth, 1> depth{};
  std::array<StrikeSnap, 3> snaps{};
  std::array<StrikeTurn, 1> turns{};
  int lungeDivisor = 8;
};

// The limbs whose costume material counts for a strike state, 0 for none; the second counts only
// when the first has no material. States with no named strike give {0, 0}.
std::array<int, 2> CatalogueStrikingLimbs(int anim);

// Every standing strike, 1001 to 1020, in id order.
std::span<const StandingStrike> StandingStrikes();
// The row of a standing strike; null for any other id.
const StandingStrike* FindStandingStrike(int id);
