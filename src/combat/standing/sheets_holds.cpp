// The sheets of the standing holds (the headlock, the abdominal stretch, the bear hug) and of the
// bulldog, which runs off with the headlock's grip. A hold poses its grip, jumps its tick to the
// loop at 100 and there wrenches the victim through HoldEffects until the release roll, a
// counter or a turn into another move ends it. The jump to the loop is not made while the victim
// reverses, so a rewind runs back through the set-up instead of jumping up again for ever.

#include "bodies/player.h"
#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_tests.h"

namespace {

using namespace sheet_tests;

constexpr int E = kEveryTick, F = kForever;
constexpr int kLoop = 100;  // the wrench cycle runs from here; HoldEffects returns the tick to it

// The wrench phase of the victim, by its sign (a hold entered past its set-up, at phase 0, takes
// the easier poses).
bool Negative(int, int victim) { return victim > 0 && players.pStretched[PlayerRow(victim)] < 0; }
bool Positive(int mover, int victim) { return !Negative(mover, victim); }

// The headlock eases in more slowly when it comes back from the Crossface Clutch.
bool FromClutch(int mover, int) { return Before(mover) == 417; }
bool NotFromClutch(int mover, int) { return Before(mover) != 417; }

// The bulldog after the Leaping Bulldog blends faster; after the Leapfrog Bulldog the victim runs
// and the mover is placed by it; after any other move but the clinch (a continuation) the mover's
// right arm comes from its rear approach.
bool AfterLeap(int mover, int) { return Before(mover) == 284; }
bool NotAfterLeap(int mover, int) { return Before(mover) != 284; }
bool AfterLeapfrog(int mover, int) { return Before(mover) == 358; }
bool NotAfterLeapfrog(int mover, int) { return Before(mover) != 358; }
bool Continued(int mover, int) {
  const int b = Before(mover);
  return b > 0 && b != 201 && b != 358;
}
// The mover runs from tick 4, or from the start when the victim ran in; after the Leapfrog
// Bulldog the victim runs instead.
bool MoverRunsEarly(int mover, int victim) {
  return RanIn(mover, victim) && NotAfterLeapfrog(mover, victim);
}
bool VictimRunsEarly(int mover, int victim) {
  return RanIn(mover, victim) && AfterLeapfrog(mover, victim);
}
bool LyingFaceDown(int, int victim) { return victim > 0 && players.pAnim[PlayerRow(victim)] == 91; }

// The headlock: both face the same way, the mover 45 ahead, the victim's head under its right
// arm and wrenched. It may turn into the Crossface Clutch on the floor.
constexpr int kHeadlockIds[] = {267};
constexpr Step kHeadlock[] = {
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({3, 9, 10})},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10})},
    {E, 5, Op::kTakeFacing},
    {E, 5, Op::kPose, kMover, 461},
    {E, 1, Op::kPose, kMover, 29},
    {E, 1, Op::kLimbOffset, kMover, 20, 0, 0, 0, Limbs({8})},
    {E, 1, Op::kSnap, kMover, 29, 0, 0, 0, Limbs({2, 8})},
    If(NotFromClutch, {E, 5, Op::kTransition, kMover, 3}),
    If(FromClutch, {E, 5, Op::kTransition, kMover, 5}),
    {E, 5, Op::kPose, kVictim, 462},
    If(NotFromClutch, {E, 5, Op::kTransition, kVictim, 3}),
    If(FromClutch, {E, 5, Op::kTransition, kVictim, 5}),
    {E, 5, Op::kVictimX, kVictim, -45},
    {E, 5, Op::kWrench, kVictim, 1},
    {E, 5, Op::kRelease, kMover, 0, 0},
    {2, 2, Op::kStepSound, kMover, 0.5},
    {kLoop, F, Op::kHold, kMover, 0.2, 5, 1, -1, 1},
    If(Negative, {kLoop, F, Op::kPose, kMover, 461}),
    If(Negative, {kLoop, F, Op::kPose, kVictim, 462}),
    If(Positive, {kLoop, F, Op::kPose, kMover, 463}),
    If(Positive, {kLoop, F, Op::kPose, kVictim, 464}),
    {kLoop, F, Op::kToVictimY},
    {kLoop, F, Op::kToVictim, kMover, 45, 5, 0, 0, 0, kOwnFacing},
    // The turn into the Crossface Clutch, then (in the same tick, even after the turn) the
    // counter rolls.
    {kLoop, F, Op::kChance, kMover, 1000, 1, 2, 0, 0, kNotPreview},
    {kLoop, F, Op::kFallSound, kMover, 0.25},
    {kLoop, F, Op::kContinueAs, kMover, 417, 4},
    {kLoop, F, Op::kChance, kMover, 100, 5, 2, 0, 0, kAfterChain},
    {kLoop, F, Op::kCounterList, kMover, kBackList, 0, 0, 0, 0, kAfterChain},
    {kLoop, F, Op::kCounter, kMover, 1, 210, 210, 0, 0, kAfterChain},
    {6, 99, Op::kMinTick, kMover, 110, 0, 0, 0, 0, kNotReversing},
};

// The abdominal stretch: from behind, both facing the same way, the mover hooks a leg and
// stretches the victim's side over its arm.
constexpr int kStretchIds[] = {269};
constexpr Step kStretch[] = {
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftArm | Limbs({6, 5})},
    {E, 2, Op::kPose, kMover, 137},
    {E, 2, Op::kTransition, kMover, 3},
    {E, 2, Op::kPose, kVictim, 234},
    {E, 2, Op::kTransition, kVictim, 3},
    {E, 8, Op::kSameFacing, kVictim},
    {E, 2, Op::kVictimX, kVictim, 30},
    {3, 8, Op::kPose, kMover, 470},
    {3, 8, Op::kTransition, kMover, 3},
    {3, 8, Op::kPose, kVictim, 471},
    {3, 8, Op::kTransition, kVictim, 3},
    {3, 8, Op::kVictimX, kVictim, 10},
    {3, 8, Op::kWrench, kVictim, -1},
    {3, 8, Op::kRelease, kMover, 0, 0},
    {3, 3, Op::kStepSound, kMover, 0.5},
    {kLoop, F, Op::kHold, kMover, 0.2, 5, 2, -1, 1},
    If(Negative, {kLoop, F, Op::kPose, kMover, 472}),
    If(Negative, {kLoop, F, Op::kPose, kVictim, 473}),
    If(Positive, {kLoop, F, Op::kPose, kMover, 470}),
    If(Positive, {kLoop, F, Op::kPose, kVictim, 471}),
    {kLoop, F, Op::kToVictimY},
    {kLoop, F, Op::kToVictim, kMover, -10, 0, 0, 0, 0, kOwnFacing},
    {kLoop, F, Op::kChance, kMover, 100, 5, 1},
    {kLoop, F, Op::kCounterList, kMover, kRearList},
    {9, 99, Op::kMinTick, kMover, kLoop, 0, 0, 0, 0, kNotReversing},
};

// The bear hug: face to face at close range, the mover squeezes the victim, lifting it by the
// difference of their sizes when the mover is the larger.
constexpr int kBearHugIds[] = {270};
constexpr Step kBearHug[] = {
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftArm | kLeftLeg},
    {E, F, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftArm},
    {E, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm},
    {E, 5, Op::kPose, kMover, 476},
    {E, 5, Op::kTransition, kMover, 3},
    {E, 5, Op::kPose, kVictim, 477},
    {E, 5, Op::kTransition, kVictim, 3},
    {E, 5, Op::kFaceMover, kVictim},
    {E, 5, Op::kVictimX, kVictim, 20, 0, 1},
    {E, 5, Op::kLift, kVictim, 0, 0, 0, 2},
    {E, 5, Op::kWrench, kVictim, -1},
    {E, 5, Op::kRelease, kMover, 0, 0},
    {2, 2, Op::kStepSound, kMover, 0.5},
    {kLoop, F, Op::kHold, kMover, 0.2, 5, 2, -1, 1},
    If(Negative, {kLoop, F, Op::kPose, kMover, 474}),
    If(Negative, {kLoop, F, Op::kPose, kVictim, 475}),
    If(Positive, {kLoop, F, Op::kPose, kMover, 476}),
    If(Positive, {kLoop, F, Op::kPose, kVictim, 477}),
    {kLoop, F, Op::kToVictimY},
    {kLoop, F, Op::kToVictim, kMover, 20, 0, 0, 0, 0, kOwnFacing},
    {kLoop, F, Op::kChance, kMover, 100, 5, 6},
    {kLoop, F, Op::kCounter, kMover, 1, 286, 286, 4},
    {kLoop, F, Op::kCounter, kMover, 0, 337, 337, 8},
    {kLoop, F, Op::kCounter, kMover, 1, 344, 344, 1},
    {kLoop, F, Op::kCounter, kMover, 1, 342, 342, 1},
    {kLoop, F, Op::kCounter, kMover, 1, 370, 370, 1},
    {kLoop, F, Op::kCounter, kMover, 1, 378, 378, 0},
    {6, 99, Op::kMinTick, kMover, kLoop, 0, 0, 0, 0, kNotReversing},
};

// The bulldog: from the headlock's grip the mover runs on with the victim's head, jumps and
// falls, driving the victim face first into the floor; the mover lands on its back.
constexpr int kBulldogIds[] = {268};
constexpr Step kBulldog[] = {
    {E, F, Op::kDepth, kVictim, -1},
    {E, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({3, 9, 10})},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10})},
    {E, 13, Op::kTakeFacing},
    {E, 3, Op::kPose, kMover, 461},
    {E, 1, Op::kPose, kMover, 29},
    {E, 1, Op::kLimbOffset, kMover, 20, 0, 0, 0, Limbs({8})},
    {E, 1, Op::kSnap, kMover, 29, 0, 0, 0, Limbs({2, 8})},
    {E, 3, Op::kTransition, kMover, 2},
    {E, 3, Op::kPose, kVictim, 462},
    {E, 3, Op::kTransition, kVictim, 2},
    {E, 3, Op::kVictimX, kVictim, -45},
    {3, 3, Op::kStepSound, kMover, 0.5},
    {3, 3, Op::kCounterList, kMover, kBackList},
    {4, 8, Op::kPose, kMover, 466},
    If(NotAfterLeap, {4, 8, Op::kTransition, kMover, 3}),
    If(AfterLeap, {4, 8, Op::kTransition, kMover, 2}),
    {4, 8, Op::kLift, kMover, 0, 0, 0.35},
    If(AfterLeapfrog, {4, 8, Op::kToVictim, kMover, 35, 0, 0, 0, 0, kOwnFacing}),
    If(Continued, {4, 6, Op::kLimbFrame, kMover, 137, 0, 0, 0, kRightArm}),
    {4, 8, Op::kPose, kVictim, 467},
    If(NotAfterLeap, {4, 8, Op::kTransition, kVictim, 3}),
    If(AfterLeap, {4, 8, Op::kTransition, kVictim, 2}),
    If(NotAfterLeapfrog, {4, 8, Op::kVictimX, kVictim, -35}),
    If(MoverRunsEarly, {E, 3, Op::kForward, kMover, 5}),
    If(NotAfterLeapfrog, {4, 8, Op::kForward, kMover, 5}),
    If(VictimRunsEarly, {E, 3, Op::kForward, kVictim, 5}),
    If(AfterLeapfrog, {4, 8, Op::kForward, kVictim, 5}),
    {9, 14, Op::kForward, kVictim, 5},
    {5, 5, Op::kReversal, kMover, 1},
    {7, 12, Op::kSmashes, kMover, 3, -1},
    {8, 8, Op::kBreak, kMover, 0, 1},
    {9, 14, Op::kPose, kMover, 468},
    {9, 14, Op::kTransition, kMover, 3},
    {9, 14, Op::kToVictim, kMover, 60, 0, 0, 0, 0, kOwnFacing},
    {9, 14, Op::kPose, kVictim, 469},
    {9, 14, Op::kTransition, kVictim, 3},
    {11, 11, Op::kImpact, kMover, 2, 7, 2},
    {12, 12, Op::kBounce, kMover, 10},
    {12, 12, Op::kBounce, kVictim, 10},
    {13, 13, Op::kSeamless, kMover, 417, 4, 1},
    // The victim falls face first (never face down into 54: it lies there at once), then the
    // mover takes its back fall.
    {14, 14, Op::kNudgeY, kVictim, 1},
    {14, 14, Op::kStagger, kVictim, 0, 25},
    {14, 14, Op::kFrontFall, kVictim},
    {14, 14, Op::kSwapState, kVictim, 54, 91},
    If(LyingFaceDown, {14, 14, Op::kStagger, kVictim, 20, 0, 0, 0, 0, kOwnFacing}),
    {14, 14, Op::kNudgeY, kMover, -1},
    {14, 14, Op::kStagger, kMover, 40},
    {14, 14, Op::kEndIn, kMover, 52, 6},
};

constexpr MoveSheet kSheets[] = {
    {kHeadlockIds, 121, kHeadlock},
    {kBulldogIds, 14, kBulldog},
    {kStretchIds, 121, kStretch},
    {kBearHugIds, 121, kBearHug},
};

}  // namespace

std::span<const MoveSheet> HoldSheets() { return kSheets; }
