// The sheets of the suplexes and DDTs: the rear waist-lock family (the back suplex and the moves
// that open as it), the DDT and the Tornado DDT, and the suplexes taken from the front.

#include "bodies/player.h"
#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_tests.h"

namespace {

using namespace sheet_tests;

constexpr int E = kEveryTick, F = kForever;
constexpr std::uint8_t kNR = kNotReversing;

bool Held(int mover, int victim) {
  return victim > 0 && players.pGrappling[PlayerRow(mover)] == victim;
}
bool NotAtomicDrop(int mover, int) { return players.pAnim[PlayerRow(mover)] != 266; }
// A counter into the Spinning Heel Kick leaves the former mover facing the other way.
bool TookHeelKick(int mover, int victim) {
  return victim > 0 && players.pAnim[PlayerRow(victim)] == 281 &&
         players.pGrappling[PlayerRow(victim)] == mover;
}
// The DDT after the Tornado DDT, or with a victim that ran in, carries the mover back.
bool RushedIn(int mover, int victim) { return RanIn(mover, victim) || Before(mover) == 265; }
bool NotRushedIn(int mover, int victim) { return !RushedIn(mover, victim); }
// The Tornado DDT leaps and spins round the victim only when begun from the clinch.
bool Spins(int mover, int victim) { return FromClinch(mover, victim) || Preview(); }
bool Leaps(int mover, int victim) { return !Spins(mover, victim); }
bool RunsEarly(int mover, int victim) { return FromClinch(mover, victim) && RanIn(mover, victim); }
bool StandingStill(int, int victim) { return victim > 0 && players.pRunUp[PlayerRow(victim)] <= 0; }

// The back suplex: from behind, both facing the same way, the mover lifts the victim, jumps and
// falls backward with it onto both their backs. The German Back Suplex goes on as the German
// Suplex, the Back Suplex Powerbomb as the Powerbomb and the Back Suplex Facebuster as the
// Falling Facebuster; the Atomic Drop brings the victim down on the mover's knee.
constexpr int kBackSuplexIds[] = {262, 263, 266, 271, 272};
constexpr Step kBackSuplex[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kCarry, kMover},
    If(RanIn, {E, 3, Op::kMinTick, kMover, 4, 0, 0, 0, 0, kNR}),
    {E, 14, Op::kDepth, kVictim, 1},
    {E, 14, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10})},
    {E, 14, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm},
    {E, 14, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftArm},
    {15, F, Op::kDepth, kVictim, 1, 0, 0, 0, 0, 0, 262},
    {15, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10}), 0, 262},
    {15, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm, 0, 262},
    {15, F, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftArm, 0, 262},
    {E, 22, Op::kSameFacing, kVictim},
    {E, 3, Op::kPose, kMover, 281},
    {E, 3, Op::kTransition, kMover, 2},
    {E, 3, Op::kPose, kVictim, 282},
    {E, 3, Op::kTransition, kVictim, 2},
    {E, 3, Op::kVictimX, kVictim, 35},
    {4, 8, Op::kPose, kMover, 433},
    {4, 8, Op::kTransition, kMover, 3},
    {4, 8, Op::kPose, kVictim, 434},
    {4, 8, Op::kTransition, kVictim, 3},
    {4, 8, Op::kVictimX, kVictim, 0},
    {5, 5, Op::kStepSound, kMover, 0.5},
    {8, 8, Op::kCounterList, kMover, kRearList},
    {9, 13, Op::kPose, kMover, 435},
    {9, 13, Op::kTransition, kMover, 2},
    {9, 13, Op::kPose, kVictim, 436},
    {9, 13, Op::kTransition, kVictim, 2},
    {9, 13, Op::kVictimX, kVictim, -10},
    {9, 13, Op::kLift, kVictim, 0, 0.35, 0, 1},
    {14, 14, Op::kPose, kMover, 435, 0, 0, 0, 0, 0, 266},
    {14, 14, Op::kPose, kVictim, 436, 0, 0, 0, 0, 0, 266},
    {14, 14, Op::kVictimX, kVictim, -10, 0, 0, 0, 0, 0, 266},
    {14, 14, Op::kLift, kVictim, 0, 0.35, 0, 1, 0, 0, 266},
    // The German Back Suplex turns into the German Suplex; the tick's rolls are still made.
    {11, 11, Op::kContinueAs, kMover, 223, 13, 0, 0, 0, 0, 263},
    {11, 11, Op::kReversal, kMover, 1, 0, 0, 0, 0, kAfterChain},
    {11, 11, Op::kBreak, kMover, 0, 1, 0, 0, 0, kAfterChain},
    If(NotAtomicDrop, {13, 13, Op::kDirect, kMover, -1}),
    {13, 13, Op::kDirect, kMover, 1, 0, 0, 0, 0, 0, 266},
    {13, 13, Op::kCounter, kMover, 1, 268, 268, 4},
    {13, 13, Op::kCounter, kMover, 0, 231, 231, 6},
    {13, 13, Op::kCounter, kMover, 0, 281, 281, 14},
    {13, 13, Op::kCounter, kMover, 0, 356, 356, 8},
    {13, 13, Op::kCounter, kMover, 0, 357, 357, 8},
    If(TookHeelKick, {13, 13, Op::kTurnRound, kMover, 0, 0, 0, 0, 0, kAfterChain}),
    {13, 13, Op::kTurnRound, kMover, 0, 0, 0, 0, 0, 0, 271},
    {13, 13, Op::kContinueAs, kMover, 226, 21, 0, 0, 0, 0, 271},
    {13, 13, Op::kContinueAs, kMover, 231, 6, 0, 0, 0, 0, 272},
    // The back suplex's jump, fall and landing.
    If(NotAtomicDrop, {14, 17, Op::kPose, kMover, 437}),
    If(NotAtomicDrop, {14, 17, Op::kTransition, kMover, 3}),
    If(NotAtomicDrop, {14, 17, Op::kLift, kMover, 30}),
    If(NotAtomicDrop, {15, 16, Op::kLift, kMover, 30}),
    If(NotAtomicDrop, {14, 17, Op::kPose, kVictim, 438}),
    If(NotAtomicDrop, {14, 17, Op::kTransition, kVictim, 3}),
    If(NotAtomicDrop, {14, 17, Op::kVictimX, kVictim, -25}),
    If(NotAtomicDrop, {14, 17, Op::kLift, kVictim, 30, 0.1}),
    If(NotAtomicDrop, {15, 16, Op::kLift, kVictim, 30}),
    If(NotAtomicDrop, {15, 21, Op::kSmashes, kMover, 1, 1}),
    If(NotAtomicDrop, {16, 16, Op::kThrowOut, kMover, -1, 80, 81}),
    If(NotAtomicDrop, {18, 22, Op::kPose, kMover, 439}),
    If(NotAtomicDrop, {18, 22, Op::kTransition, kMover, 3}),
    If(NotAtomicDrop, {18, 22, Op::kPose, kVictim, 440}),
    If(NotAtomicDrop, {18, 22, Op::kTransition, kVictim, 3}),
    If(NotAtomicDrop, {18, 22, Op::kVictimX, kVictim, -35}),
    If(NotAtomicDrop, {19, 19, Op::kImpact, kMover, 1, 6, 2}),
    // The landing puts both bodies on the floor at once: eased, they would still hang above it
    // when the link ends.
    If(NotAtomicDrop, {19, 19, Op::kSharp, kMover, 0, 0, 0, 0, Limbs({1})}),
    If(NotAtomicDrop, {19, 19, Op::kSharp, kVictim, 0, 0, 0, 0, Limbs({1})}),
    If(NotAtomicDrop, {22, 22, Op::kBounce, kMover, 10}),
    If(NotAtomicDrop, {22, 22, Op::kBounce, kVictim, 10}),
    If(NotAtomicDrop, {22, 22, Op::kLift, kVictim, -20}),
    If(NotAtomicDrop, {23, F, Op::kRelease, kMover, 68, 50}),
    If(NotAtomicDrop, {23, F, Op::kNudgeY, kVictim, 1}),
    If(NotAtomicDrop, {23, F, Op::kStagger, kVictim, -30, 0, 0, 0, 0, kOwnFacing}),
    If(NotAtomicDrop, {23, F, Op::kBackFall, kVictim}),
    If(NotAtomicDrop, {23, F, Op::kNudgeY, kMover, -1}),
    If(NotAtomicDrop, {23, F, Op::kHurtTim, kMover, 4}),
    If(NotAtomicDrop, {23, F, Op::kEndIn, kMover, 68}),
    // The Atomic Drop: the lifted victim brought down hard, the mover seated on the floor and
    // the victim pushed away off balance.
    {15, 18, Op::kDepth, kVictim, 1, 0, 0, 0, 0, 0, 266},
    {15, 18, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm, 0, 266},
    {15, 18, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm, 0, 266},
    {15, 18, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftLeg, 0, 266},
    {15, 18, Op::kPose, kMover, 458, 0, 0, 0, 0, 0, 266},
    {15, 18, Op::kTransition, kMover, 2, 0, 0, 0, 0, 0, 266},
    {15, 18, Op::kPose, kVictim, 459, 0, 0, 0, 0, 0, 266},
    {15, 18, Op::kTransition, kVictim, 2, 0, 0, 0, 0, 0, 266},
    {15, 18, Op::kVictimX, kVictim, 25, 0, 0, 0, 0, 0, 266},
    {15, 15, Op::kForward, kVictim, 10, 0, 0, 0, 0, 0, 266},
    {15, 15, Op::kLift, kVictim, 40, 0, 0, 0, 0, 0, 266},
    {16, 16, Op::kForward, kVictim, 5, 0, 0, 0, 0, 0, 266},
    {16, 16, Op::kLift, kVictim, 20, 0, 0, 0, 0, 0, 266},
    {16, 16, Op::kImpact, kMover, 0, 6, 2, 0, 0, 0, 266},
    {18, 18, Op::kBounce, kMover, 5, 0, 0, 0, 0, 0, 266},
    {18, 18, Op::kBounce, kVictim, 5, 0, 0, 0, 0, 0, 266},
    {19, 22, Op::kPose, kMover, 10, 0, 0, 0, 0, 0, 266},
    {19, 22, Op::kTransition, kMover, 3, 0, 0, 0, 0, 0, 266},
    {19, 22, Op::kPose, kVictim, 460, 0, 0, 0, 0, 0, 266},
    {19, 22, Op::kTransition, kVictim, 3, 0, 0, 0, 0, 0, 266},
    {19, 22, Op::kVictimX, kVictim, 65, 0, 0, 0, 0, 0, 266},
    {23, F, Op::kStagger, kVictim, 50, 0, 0, 0, 0, kOwnFacing, 266},
    {23, F, Op::kNudgeY, kVictim, 1, 0, 0, 0, 0, 0, 266},
    {23, F, Op::kNoBalance, kVictim, 0, 0, 0, 0, 0, 0, 266},
    {23, F, Op::kFallInto, kVictim, 0, 0, 0, 0, 0, 0, 266},
    {23, F, Op::kNudgeY, kMover, -1, 0, 0, 0, 0, 0, 266},
    {23, F, Op::kEndIn, kMover, 96, 0, 0, 0, 0, 0, 266},
};

// The DDT: face to face, the mover takes the victim's head, both jump and fall and the victim's
// head is driven into the floor; the victim ends face down or rolling, the mover on its back.
constexpr int kDdtIds[] = {264};
constexpr Step kDdt[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kCarry, kMover},
    If(RanIn, {E, 4, Op::kMinTick, kMover, 5, 0, 0, 0, 0, kNR}),
    {E, F, Op::kDepth, kVictim, 1},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({8, 9})},
    If(RushedIn, {E, 14, Op::kForward, kMover, -5}),
    {E, 5, Op::kPose, kMover, 446},
    {E, 5, Op::kTransition, kMover, 3},
    {E, 5, Op::kPose, kVictim, 447},
    {E, 5, Op::kTransition, kVictim, 3},
    {E, 5, Op::kFaceMover, kVictim},
    {E, 5, Op::kVictimX, kVictim, 45},
    {4, 4, Op::kStepSound, kMover, 0.5},
    {5, 5, Op::kCounterList, kMover, kBuriedHeadList},
    {6, 9, Op::kPose, kMover, 448},
    {6, 9, Op::kTransition, kMover, 3},
    {7, 8, Op::kLift, kMover, 30},
    {6, 9, Op::kPose, kVictim, 449},
    {6, 9, Op::kTransition, kVictim, 3},
    {6, 9, Op::kVictimX, kVictim, 15},
    {6, 9, Op::kLift, kVictim, 0, 0.35},
    {7, 8, Op::kLift, kVictim, 30},
    {7, 7, Op::kReversal, kMover, 2},
    {7, 13, Op::kSmashes, kMover, 3, 0},
    {9, 9, Op::kBreak, kMover, 0, 1},
    {10, 14, Op::kPose, kMover, 450},
    {10, 14, Op::kTransition, kMover, 3},
    {10, 14, Op::kPose, kVictim, 451},
    {10, 14, Op::kTransition, kVictim, 3},
    {10, 14, Op::kVictimX, kVictim, -20},
    {11, 11, Op::kImpact, kMover, 2, 7, 2},
    {13, 13, Op::kBounce, kMover, 10},
    {13, 13, Op::kBounce, kVictim, 10},
    {13, 13, Op::kLift, kVictim, -20},
    {14, 14, Op::kSeamless, kMover, 428, 4, 1},
    // The fall: one half a rolling front fall, one third face down, one sixth a fall back.
    {15, F, Op::kNudgeY, kVictim, 1},
    {15, F, Op::kChance, kMover, 2, 0, 3},
    If(NotRushedIn, {15, F, Op::kStagger, kVictim, 50, 0, 0, 0, 0, kOwnFacing}),
    If(RushedIn, {15, F, Op::kStagger, kVictim, 75, 0, 0, 0, 0, kOwnFacing}),
    {15, F, Op::kFallInto, kVictim, 55, 5},
    {15, F, Op::kChance, kMover, 3, 1, 3},
    {15, F, Op::kStagger, kVictim, -30, 0, 0, 0, 0, kOwnFacing},
    {15, F, Op::kLift, kVictim, -20},
    {15, F, Op::kFallInto, kVictim, 54},
    If(Held, {15, F, Op::kStagger, kVictim, -75, 0, 0, 0, 0, kOwnFacing}),
    {15, F, Op::kFallInto, kVictim, 53},
    {15, F, Op::kStagger, kMover, 0},
    {15, F, Op::kNudgeY, kMover, -1},
    {15, F, Op::kEndIn, kMover, 68},
};

// The Tornado DDT: from the clinch the mover runs at the victim, leaps up against it and swings
// round it, then finishes as the DDT; begun any other way it leaps straight into the DDT.
constexpr int kTornadoIds[] = {265};
constexpr Step kTornado[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kCarry, kMover},
    If(RanIn, {E, 5, Op::kMinTick, kMover, 6, 0, 0, 0, 0, kNR}),
    {E, F, Op::kDepth, kVictim, 1},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({8, 9})},
    If(RunsEarly, {E, 7, Op::kForward, kMover, 5}),
    If(FromClinch, {8, 12, Op::kForward, kMover, 5}),
    If(FromClinch, {13, 13, Op::kTurnRound, kMover}),
    If(FromClinch, {13, F, Op::kForward, kMover, -5}),
    {E, 3, Op::kPose, kMover, 446},
    {E, 3, Op::kTransition, kMover, 3},
    {E, 3, Op::kPose, kVictim, 447},
    {E, 3, Op::kTransition, kVictim, 3},
    {E, 10, Op::kFaceMover, kVictim},
    {E, 7, Op::kVictimX, kVictim, 45},
    {3, 3, Op::kStepSound, kMover, 0.5},
    {4, 7, Op::kPose, kMover, 454},
    {4, 7, Op::kTransition, kMover, 3},
    {4, 7, Op::kPose, kVictim, 455},
    {4, 7, Op::kTransition, kVictim, 2},
    If(FromClinch, {6, 6, Op::kReversal, kMover, 2}),
    {8, 10, Op::kPose, kMover, 452},
    {8, 10, Op::kTransition, kMover, 2},
    {8, 10, Op::kLift, kMover, 0, 0, 0.55},
    If(StandingStill, {8, 10, Op::kToVictim, kMover, 10, 0, 0, 0, 0, kOwnFacing}),
    {8, 10, Op::kPose, kVictim, 453},
    {8, 10, Op::kTransition, kVictim, 2},
    If(RanIn, {8, 10, Op::kVictimX, kVictim, 10}),
    If(FromClinch, {9, 9, Op::kBreak, kMover, 2, 2}),
    {10, 10, Op::kCounterList, kMover, kLeapList, 1},
    If(Leaps, {11, 11, Op::kContinueAs, kMover, 264, 5}),
    // The swing round the victim.
    If(Spins, {11, 13, Op::kPose, kMover, 456}),
    If(Spins, {11, 13, Op::kTransition, kMover, 2}),
    If(Spins, {11, 13, Op::kLift, kMover, 0, 0, 0.3}),
    If(Spins, {11, 13, Op::kLimbZ, kMover, 0, 0, 0, 0, Limbs({9})}),
    If(Spins, {11, 13, Op::kPose, kVictim, 457}),
    If(Spins, {11, 13, Op::kTransition, kVictim, 2}),
    If(Spins, {11, 13, Op::kFaceMover, kVictim}),
    If(Spins, {11, 13, Op::kVictimX, kVictim, 10}),
    If(FromClinch, {13, 13, Op::kForward, kVictim, 5}),
    {14, F, Op::kContinueAs, kMover, 264, 5},
};

// The Northern Lights Suplex: the bent-over victim lifted high and thrown back over the mover
// onto its back; the mover lands on its own back.
constexpr int kNorthernIds[] = {285};
constexpr Step kNorthern[] = {
    {E, F, Op::kCarry, kVictim},
    If(RanIn, {E, 2, Op::kMinTick, kMover, 3, 0, 0, 0, 0, kNR}),
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm},
    {E, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm},
    {E, F, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftLeg},
    {E, 5, Op::kPose, kMover, 524},
    {E, 5, Op::kTransition, kMover, 3},
    {E, 5, Op::kPose, kVictim, 525},
    {E, 5, Op::kTransition, kVictim, 3},
    {E, 5, Op::kFaceMover, kVictim},
    {E, 5, Op::kVictimX, kVictim, 50},
    {4, 4, Op::kStepSound, kMover, 0.5},
    {5, 5, Op::kCounterList, kMover, kLowHeadList},
    {6, 9, Op::kPose, kMover, 526},
    {6, 9, Op::kTransition, kMover, 3},
    {6, 9, Op::kPose, kVictim, 527},
    {6, 9, Op::kTransition, kVictim, 3},
    {6, 9, Op::kVictimX, kVictim, -10},
    {6, 9, Op::kLift, kVictim, 0, 0.85},
    {9, 9, Op::kReversal, kMover, 2},
    {9, 9, Op::kBreak, kMover, 0, 2},
    {9, 9, Op::kDirect, kMover, -1},
    {10, 15, Op::kPose, kMover, 528},
    {10, 15, Op::kTransition, kMover, 4},
    {10, 15, Op::kPose, kVictim, 529},
    {10, 15, Op::kTransition, kVictim, 4},
    {10, 15, Op::kVictimX, kVictim, -65, 3},
    {10, 10, Op::kLift, kVictim, 20},
    {10, 10, Op::kThrowOut, kMover, -1, 83},
    {10, 15, Op::kSmashes, kMover, 1, 1},
    {11, 11, Op::kImpact, kMover, 1, 6, 2},
    {15, 15, Op::kBounce, kMover, 5},
    {15, 15, Op::kBounce, kVictim, 10},
    {16, F, Op::kRelease, kMover, 68, 68},
    {16, F, Op::kPose, kVictim, 176},
    // Thrown over, it lands flat at once: eased, it would still be turning when the link ends.
    {16, F, Op::kSharp, kVictim, 0, 0, 0, 0, Limbs({1})},
    {16, F, Op::kStagger, kVictim, 30, 0, 0, 0, 0, kOwnFacing},
    {16, F, Op::kNudgeY, kVictim, -1},
    {16, F, Op::kBackFall, kVictim},
    {16, F, Op::kStagger, kMover, -10},
    {16, F, Op::kNudgeY, kMover, 1},
    {16, F, Op::kEndIn, kMover, 68},
};

// The Belly-To-Belly Suplex: face to face in the bear hug's grip, the mover lifts the victim and
// throws it back over itself; both end on their backs.
constexpr int kBellyIds[] = {286};
constexpr Step kBelly[] = {
    {E, F, Op::kCarry, kVictim},
    {E, 1, Op::kMinTick, kMover, 2, 0, 0, 0, 0, kNR},
    If(RanIn, {E, 3, Op::kMinTick, kMover, 4, 0, 0, 0, 0, kNR}),
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm},
    {E, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm},
    {E, F, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftLeg},
    {E, 6, Op::kPose, kMover, 530},
    {E, 6, Op::kTransition, kMover, 3},
    {E, 6, Op::kPose, kVictim, 531},
    {E, 6, Op::kTransition, kVictim, 3},
    {E, 6, Op::kFaceMover, kVictim},
    {E, 6, Op::kVictimX, kVictim, 30, 2},
    {5, 5, Op::kCounter, kMover, 0, 294, 294, 6},
    {5, 5, Op::kStepSound, kMover, 0.5},
    {7, 9, Op::kPose, kMover, 474},
    {7, 9, Op::kTransition, kMover, 3},
    {7, 9, Op::kPose, kVictim, 475},
    {7, 9, Op::kTransition, kVictim, 3},
    {7, 9, Op::kVictimX, kVictim, 20},
    {9, 9, Op::kCounter, kMover, 1, 344, 344, 5},
    {9, 9, Op::kCounter, kMover, 1, 370, 370, 2},
    {9, 9, Op::kReversal, kMover, 2},
    {9, 9, Op::kBreak, kMover, 1, 2},
    {10, 21, Op::kForward, kMover, -1},
    {10, 13, Op::kPose, kMover, 532},
    {10, 13, Op::kTransition, kMover, 3},
    {10, 13, Op::kPose, kVictim, 533},
    {10, 13, Op::kTransition, kVictim, 3},
    {10, 13, Op::kLift, kVictim, 0, 0.8},
    {10, 17, Op::kForward, kVictim, 15, 0, 0, 0, 0, kOwnFacing},
    {13, 13, Op::kThrowOut, kMover, -1, 83},
    {14, 17, Op::kPose, kMover, 535},
    {14, 17, Op::kTransition, kMover, 3},
    {14, 17, Op::kPose, kVictim, 534},
    {14, 17, Op::kTransition, kVictim, 3},
    {14, 17, Op::kLift, kVictim, 0, 0.5},
    {14, 21, Op::kSmashes, kMover, 1, 1},
    {15, 15, Op::kThrowOut, kMover, -1, 80},
    {18, 21, Op::kPose, kMover, 84},
    {18, 21, Op::kTransition, kMover, 3},
    {18, 21, Op::kPose, kVictim, 84},
    {18, 21, Op::kTransition, kVictim, 3},
    {18, 21, Op::kForward, kVictim, 10, 0, 0, 0, 0, kOwnFacing},
    {19, 19, Op::kImpact, kMover, 1, 7, 0},
    // Both come down on the floor at the impact, not eased onto it after the link ends.
    {19, 19, Op::kSharp, kMover, 0, 0, 0, 0, Limbs({1})},
    {19, 19, Op::kSharp, kVictim, 0, 0, 0, 0, Limbs({1})},
    {21, 21, Op::kBounce, kMover, 5},
    {21, 21, Op::kBounce, kVictim, 10},
    {22, F, Op::kStagger, kVictim, 40, 0, 0, 0, 0, kOwnFacing},
    {22, F, Op::kBackFall, kVictim},
    {22, F, Op::kStagger, kMover, 0},
    {22, F, Op::kEndIn, kMover, 90},
};

// The Fisherman's Suplex: face to face, the victim lifted and thrown back over the mover onto its
// back. The Cradle DDT lifts the same way and drives the victim down as the DDT.
constexpr int kFishermanIds[] = {293, 316};
constexpr Step kFisherman[] = {
    {E, F, Op::kCarry, kVictim},
    If(RanIn, {E, 2, Op::kMinTick, kMover, 3, 0, 0, 0, 0, kNR}),
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftArm | kLeftLeg},
    {E, 5, Op::kPose, kMover, 537},
    {E, 5, Op::kTransition, kMover, 3},
    {E, 5, Op::kPose, kVictim, 538},
    {E, 5, Op::kTransition, kVictim, 3},
    {E, 5, Op::kFaceMover, kVictim},
    {E, 5, Op::kVictimX, kVictim, 55},
    {5, 5, Op::kStepSound, kMover, 0.5},
    {5, 5, Op::kCounter, kMover, 1, 285, 285, 1},
    {6, 9, Op::kPose, kMover, 539},
    {6, 9, Op::kTransition, kMover, 3},
    {6, 9, Op::kPose, kVictim, 540},
    {6, 9, Op::kTransition, kVictim, 3},
    {6, 9, Op::kVictimX, kVictim, 25},
    {6, 9, Op::kLift, kVictim, 0, 0.8},
    {9, 9, Op::kReversal, kMover, 2},
    {9, 9, Op::kBreak, kMover, 0, 2},
    {9, F, Op::kContinueAs, kMover, 264, 6, 0, 0, 0, 0, 316},
    {10, 13, Op::kPose, kMover, 541},
    {10, 13, Op::kTransition, kMover, 3},
    {10, 13, Op::kPose, kVictim, 542},
    {10, 13, Op::kTransition, kVictim, 3},
    {10, 13, Op::kVictimX, kVictim, -70},
    {10, 13, Op::kLift, kVictim, 0, 0.5},
    {13, 13, Op::kThrowOut, kMover, -1, 80},
    {14, 18, Op::kPose, kMover, 543},
    {14, 18, Op::kTransition, kMover, 3},
    {14, 18, Op::kPose, kVictim, 544},
    {14, 18, Op::kTransition, kVictim, 3},
    {14, 18, Op::kVictimX, kVictim, -90},
    {14, 17, Op::kSmashes, kMover, 1, 1},
    {16, 16, Op::kImpact, kMover, 1, 6, 2},
    {17, 17, Op::kBounce, kMover, 5},
    {17, 17, Op::kBounce, kVictim, 10},
    {19, F, Op::kRelease, kMover, 68, 68},
    {19, F, Op::kStagger, kVictim, 30, 0, 0, 0, 0, kOwnFacing},
    {19, F, Op::kNudgeY, kVictim, -1},
    {19, F, Op::kBackFall, kVictim},
    {19, F, Op::kStagger, kMover, 0},
    {19, F, Op::kNudgeY, kMover, 1},
    {19, F, Op::kEndIn, kMover, 68},
};

constexpr MoveSheet kSheets[] = {
    {kBackSuplexIds, 23, kBackSuplex}, {kDdtIds, 15, kDdt},     {kTornadoIds, 14, kTornado},
    {kNorthernIds, 16, kNorthern},     {kBellyIds, 22, kBelly}, {kFishermanIds, 19, kFisherman},
};

}  // namespace

std::span<const MoveSheet> SuplexSheets() { return kSheets; }
