// The sheets of the nelsons, the underhooks, the arm holds and the tombstones: the four standing
// holds from behind, the two nelson throws and the tiger suplex, the underhook lift and the moves
// that go on from it, the snapmare, and the tombstone lift with its drops.

#include "bodies/player.h"
#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_rows.h"
#include "combat/standing/sheet_tests.h"

namespace {

using namespace sheet_tests;

constexpr int E = kEveryTick, F = kForever;
constexpr std::uint16_t kNR = kNotReversing;
constexpr int kLoop = 100;  // a hold's wrench cycle runs from here

bool PhaseBelow(int, int victim) { return victim > 0 && players.pStretched[PlayerRow(victim)] < 0; }
bool PhaseAbove(int mover, int victim) { return !PhaseBelow(mover, victim); }
bool NotFromClinch(int mover, int victim) { return !FromClinch(mover, victim); }

// --- The standing holds from behind: both face the same way, the victim a little ahead; the
// grip is set up (arming the victim's wrench phase and time held), then the tick jumps to the
// loop, where HoldEffects wrenches until the release roll, a rear counter or a turn ends it.
struct HoldSpec {
  int id;
  double approach;            // the victim's x ahead of the mover at ticks 0-2
  bool level;                 // the victim's y is set to the mover's at ticks 0-2
  int setMover, setVictim;    // set-up and positive-phase poses
  int backMover, backVictim;  // negative-phase poses
  double ahead;               // the victim's distance ahead in the set-up and the hold
  double travel, power;       // HoldEffects
  int turnInto, turnTick;     // the arm holds' turn into each other (0: none)
  int groundA, groundB;       // their turns into ground holds on a draw of 2 and 3
};

constexpr int kHoldRows = 40;

constexpr SheetRows<kHoldRows> HoldRows(HoldSpec h) {
  SheetRows<kHoldRows> r;
  r.Add(Row(E, F, Op::kDepth, kVictim, 1));
  r.Pose(E, 2, kMover, 137, 3);
  r.Pose(E, 2, kVictim, 234, 3);
  r.Add(Row(E, 8, Op::kSameFacing, kVictim));
  r.Add(Row(E, 2, Op::kVictimX, kVictim, h.approach));
  if (h.level) r.Add(Row(E, 2, Op::kEaseY, kVictim, 1));
  r.Pose(3, 8, kMover, h.setMover, 3);
  r.Pose(3, 8, kVictim, h.setVictim, 3);
  r.Add(Row(3, 8, Op::kVictimX, kVictim, h.ahead));
  r.Add(Row(3, 8, Op::kWrench, kVictim, 1));
  r.Add(Row(3, 8, Op::kRelease, kMover, 0, 0));
  r.Add(Row(3, 3, Op::kStepSound, kMover, 0.5));
  r.Add(Row(kLoop, F, Op::kHold, kMover, h.travel, 5, h.power, -1, 1));
  r.Add(If(PhaseBelow, Row(kLoop, F, Op::kPose, kMover, h.backMover)));
  r.Add(If(PhaseBelow, Row(kLoop, F, Op::kPose, kVictim, h.backVictim)));
  r.Add(If(PhaseAbove, Row(kLoop, F, Op::kPose, kMover, h.setMover)));
  r.Add(If(PhaseAbove, Row(kLoop, F, Op::kPose, kVictim, h.setVictim)));
  r.Add(Row(kLoop, F, Op::kToVictimY, kMover));
  r.Add(Row(kLoop, F, Op::kToVictim, kMover, -h.ahead));
  // One draw a tick turns an arm hold into the other or into a ground hold; the rear counters
  // are still rolled in that tick.
  if (h.turnInto > 0)
    r.Add(Row(kLoop, F, Op::kHoldTurn, kMover, h.turnInto, h.turnTick, h.groundA, h.groundB));
  r.Add(Row(kLoop, F, Op::kCounterList, kMover, kRearList, 0, 5, 0, 0, kAfterChain));
  // Not while reversing, so that a rewind runs back through the set-up.
  r.Add(Row(9, 99, Op::kMinTick, kMover, kLoop, 0, 0, 0, 0, kNR));
  return r;
}

constexpr auto kNelsonHold = [] {
  auto r = HoldRows({306, 30, false, 609, 610, 611, 612, 20, 0.2, 2, 0, 0, 0, 0});
  r.Add(Row(3, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Add(Row(3, F, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(3, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({3})));
  return r;
}();
constexpr auto kCobraHold = [] {
  auto r = HoldRows({308, 30, false, 621, 622, 623, 624, 20, 0.2, 3, 0, 0, 0, 0});
  r.Add(Row(3, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(3, F, Op::kLimbZ, kVictim, -2000, 0, 0, 0, Limbs({11})));
  return r;
}();
constexpr auto kArmBarHold = [] {
  auto r = HoldRows({317, 35, true, 644, 645, 647, 646, 35, 0.3, 1, 318, 3, 427, 432});
  r.Add(Row(E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbOffset, kMover, 0, 0, 1, 0, Limbs({2})));
  return r;
}();
constexpr auto kHammerHold =
    HoldRows({318, 30, true, 648, 649, 651, 650, 25, 0.3, 1, 317, 3, 432, 0});

constexpr int kNelsonIds[] = {306};
constexpr int kCobraIds[] = {308};
constexpr int kArmBarIds[] = {317};
constexpr int kHammerIds[] = {318};

// --- The throws from behind. The nelson throws: the full nelson's grip, then the suplex bridges
// back and drops the victim behind the mover, or the Skull Crusher jumps forward and drives the
// victim down face first.
constexpr int kNelsonThrowIds[] = {307, 309};
constexpr Step kNelsonThrow[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kSameFacing, kVictim},
    {E, F, Op::kDepth, kVictim, 1},
    {E, 7, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10})},
    {E, 7, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftArm},
    {E, 7, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({3})},
    {8, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm},
    {8, F, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm},
    {E, F, Op::kTransition, kMover, 3},
    {E, F, Op::kTransition, kVictim, 3},
    {E, 2, Op::kPose, kMover, 137},
    {E, 2, Op::kPose, kVictim, 234},
    {E, 2, Op::kVictimX, kVictim, 30},
    {3, 7, Op::kPose, kMover, 609},
    {3, 7, Op::kPose, kVictim, 610},
    {3, 7, Op::kVictimX, kVictim, 20},
    {3, 3, Op::kStepSound, kMover, 0.5},
    {7, 7, Op::kCounterList, kMover, kRearList},
    {8, 12, Op::kPose, kMover, 613},
    {8, 12, Op::kPose, kVictim, 614},
    {8, 12, Op::kVictimX, kVictim, 25},
    {8, 8, Op::kStepSound, kMover, 0.5},
    {12, 12, Op::kStepSound, kMover, 0.5},
    // The suplex: the victim hoisted over the bridging mover and dropped behind it.
    MemberRow(307, 13, 16, Op::kPose, kMover, 615),
    MemberRow(307, 13, 16, Op::kPose, kVictim, 616),
    MemberRow(307, 13, 16, Op::kVictimX, kVictim, 10),
    MemberRow(307, 13, 16, Op::kLift, kVictim, 0, 0.2, 0, 2),
    MemberRow(307, 15, 15, Op::kReversal, kMover, 2),
    MemberRow(307, 15, 15, Op::kBreak, kMover, 0, 2),
    MemberRow(307, 16, 16, Op::kCounter, kMover, 1, 268, 268, 4),
    MemberRow(307, 16, 16, Op::kCounter, kMover, 0, 231, 231, 6),
    MemberRow(307, 17, 19, Op::kPose, kMover, 619),
    MemberRow(307, 17, 19, Op::kPose, kVictim, 620),
    MemberRow(307, 17, 19, Op::kVictimX, kVictim, -25),
    MemberRow(307, 17, 19, Op::kLift, kVictim, 0, 0.3, 0, 2),
    MemberRow(307, 19, 19, Op::kThrowOut, kMover, -1, 80, 81),
    MemberRow(307, 19, 23, Op::kForward, kMover, -5),
    MemberRow(307, 19, 23, Op::kForward, kVictim, -5),
    MemberRow(307, 19, 23, Op::kSmashes, kVictim, 3, 0),
    MemberRow(307, 20, 23, Op::kPose, kMover, 617),
    MemberRow(307, 20, 23, Op::kPose, kVictim, 618),
    MemberRow(307, 20, 23, Op::kVictimX, kVictim, -50),
    MemberRow(307, 22, 22, Op::kImpact, kMover, 2, 8, 2),
    MemberRow(307, 23, 23, Op::kBounce, kMover, 5),
    MemberRow(307, 23, 23, Op::kBounce, kVictim, 10),
    MemberRow(307, 24, F, Op::kRelease, kMover, 68, 50),
    MemberRow(307, 24, F, Op::kNudgeY, kVictim, 1),
    MemberRow(307, 24, F, Op::kStagger, kVictim, -75),
    MemberRow(307, 24, F, Op::kFallInto, kVictim, 50, 4),
    MemberRow(307, 24, F, Op::kNudgeY, kMover, -1),
    MemberRow(307, 24, F, Op::kStagger, kMover, 0),
    MemberRow(307, 24, F, Op::kEndIn, kMover, 68),
    // The Skull Crusher: both jump forward, the victim driven down on its face.
    MemberRow(309, 13, 25, Op::kForward, kMover, 5),
    MemberRow(309, 13, 25, Op::kForward, kVictim, 5),
    MemberRow(309, 13, 16, Op::kPose, kMover, 625),
    MemberRow(309, 13, 16, Op::kPose, kVictim, 626),
    MemberRow(309, 13, 16, Op::kVictimX, kVictim, 20),
    MemberRow(309, 13, 16, Op::kLift, kVictim, 0, 0, 0, 2),
    MemberRow(309, 15, 15, Op::kReversal, kMover, 3),
    MemberRow(309, 15, 15, Op::kBreak, kMover, 0, 3),
    MemberRow(309, 15, 18, Op::kLift, kMover, 20),
    MemberRow(309, 15, 18, Op::kLift, kVictim, 20),
    MemberRow(309, 16, 17, Op::kLift, kMover, 20),
    MemberRow(309, 16, 17, Op::kLift, kVictim, 20),
    MemberRow(309, 17, 20, Op::kPose, kMover, 627),
    MemberRow(309, 17, 20, Op::kPose, kVictim, 628),
    MemberRow(309, 17, 20, Op::kVictimX, kVictim, 15),
    MemberRow(309, 17, 20, Op::kLift, kVictim, 0, 0, 0, 2),
    MemberRow(309, 17, 25, Op::kSmashes, kVictim, 3, -1),
    MemberRow(309, 21, 25, Op::kPose, kMover, 629),
    MemberRow(309, 21, 25, Op::kPose, kVictim, 630),
    MemberRow(309, 21, 25, Op::kVictimX, kVictim, 15),
    MemberRow(309, 22, 22, Op::kImpact, kMover, 2, 8, 2),
    MemberRow(309, 25, 25, Op::kBounce, kMover, 5),
    MemberRow(309, 25, 25, Op::kBounce, kVictim, 10),
    MemberRow(309, 25, F, Op::kNudgeY, kVictim, 1),
    MemberRow(309, 25, F, Op::kStagger, kVictim, 20),
    MemberRow(309, 25, F, Op::kFrontFall, kVictim),
    MemberRow(309, 25, F, Op::kNudgeY, kMover, -1),
    MemberRow(309, 25, F, Op::kEndIn, kMover, 93, -5),
};

// The Tiger Suplex: from behind, both arms hooked, the mover bridges back and drops the victim
// behind it.
constexpr int kTigerIds[] = {310};
constexpr Step kTiger[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kSameFacing, kVictim},
    {E, F, Op::kDepth, kVictim, 1},
    {3, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({8, 9})},
    {E, F, Op::kTransition, kMover, 3},
    {E, F, Op::kTransition, kVictim, 3},
    {E, 2, Op::kPose, kMover, 137},
    {E, 2, Op::kPose, kVictim, 29},
    {E, 2, Op::kVictimX, kVictim, 35},
    {3, 7, Op::kPose, kMover, 631},
    {3, 7, Op::kPose, kVictim, 632},
    {3, 7, Op::kVictimX, kVictim, 35},
    {3, 3, Op::kStepSound, kMover, 0.5},
    {7, 7, Op::kCounterList, kMover, kRearList},
    {8, 11, Op::kPose, kMover, 633},
    {8, 11, Op::kPose, kVictim, 634},
    {8, 11, Op::kVictimX, kVictim, 20},
    {8, 11, Op::kLift, kVictim, 0, 0.3, 0, 2},
    {8, 8, Op::kStepSound, kMover, 0.5},
    {10, 10, Op::kReversal, kMover, 2},
    {10, 10, Op::kBreak, kMover, 0, 2},
    {11, 11, Op::kCounter, kMover, 1, 268, 268, 4},
    {11, 11, Op::kCounter, kMover, 0, 231, 231, 6},
    {12, 15, Op::kPose, kMover, 635},
    {12, 15, Op::kPose, kVictim, 636},
    {12, 15, Op::kVictimX, kVictim, -45},
    {12, 15, Op::kLift, kVictim, 0, 0.35, 0, 2},
    {15, 15, Op::kThrowOut, kMover, -1, 80, 81},
    {15, 20, Op::kForward, kMover, -5},
    {15, 20, Op::kForward, kVictim, -5},
    {16, 20, Op::kSmashes, kVictim, 3, 1},
    {16, 20, Op::kPose, kMover, 637},
    {16, 20, Op::kPose, kVictim, 638},
    {16, 20, Op::kVictimX, kVictim, -65},
    {17, 17, Op::kImpact, kMover, 1, 8, 2},
    {20, 20, Op::kBounce, kMover, 5},
    {20, 20, Op::kBounce, kVictim, 10},
    {20, F, Op::kRelease, kMover, 68, 50},
    {20, F, Op::kNudgeY, kVictim, 1},
    {20, F, Op::kStagger, kVictim, -50},
    {20, F, Op::kFallInto, kVictim, 50, 4},
    {20, F, Op::kNudgeY, kMover, -1},
    {20, F, Op::kStagger, kMover, 0},
    {20, F, Op::kEndIn, kMover, 68},
};

// --- The underhook lift: the victim, head low and facing the mover, hooked by both arms and
// lifted high. The Underhook Suplex turns with it and drops it on its back; the DDT goes on from
// the grip, the powerbomb, piledriver and pancake from the top of the lift.
constexpr int kUnderhookIds[] = {311, 312, 313, 314, 315};
constexpr Step kUnderhook[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kDepth, kVictim, 1},
    {3, 16, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({8, 9})},
    MemberRow(311, kLoop, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, kRightArm),
    {E, F, Op::kTransition, kMover, 3},
    {E, F, Op::kTransition, kVictim, 3},
    {E, 16, Op::kFaceMover, kVictim},
    {E, 2, Op::kPose, kMover, 137},
    {E, 2, Op::kPose, kVictim, 235},
    {E, 10, Op::kVictimX, kVictim, 50},
    {3, 7, Op::kPose, kMover, 426},
    {3, 7, Op::kPose, kVictim, 427},
    {3, 3, Op::kStepSound, kMover, 0.5},
    {7, 7, Op::kCounter, kMover, 1, 285, 285, 1},
    {7, 7, Op::kCounter, kMover, 1, 215, 215, 1},
    {8, 10, Op::kPose, kMover, 428},
    {8, 10, Op::kPose, kVictim, 429},
    {8, 8, Op::kStepSound, kMover, 0.5},
    {10, 10, Op::kReversal, kMover, 2},
    {10, 10, Op::kBreak, kMover, 0, 2},
    {11, 16, Op::kPose, kMover, 639},
    {11, 16, Op::kPose, kVictim, 640},
    {11, 16, Op::kVictimX, kVictim, 0, 4},
    {11, 16, Op::kLift, kVictim, 0, 0.9, 0, 2},
    MemberRow(313, 11, 11, Op::kContinueAs, kMover, 264, 5),
    {13, 13, Op::kDirect, kMover, -1},
    // The counter roll at the top comes first; one won leaves no member to go on.
    {16, 16, Op::kCounter, kMover, 1, 281, 281, 13},
    MemberRow(312, 16, 16, Op::kContinueAs, kMover, 227, 23),
    MemberRow(314, 16, 16, Op::kContinueAs, kMover, 225, 13),
    MemberRow(315, 16, 16, Op::kContinueAs, kMover, 232, 17),
    MemberRow(311, 16, 16, Op::kSetTick, kMover, kLoop),
    // The suplex: the mover turns with the victim over its head and drops it behind. The lift of
    // tick 16 still holds in the pass that jumps to 100.
    MemberRow(311, kLoop, kLoop, Op::kTurnRound, kMover),
    MemberRow(311, kLoop, 103, Op::kPose, kMover, 641),
    MemberRow(311, kLoop, 103, Op::kPose, kVictim, 636),
    MemberRow(311, kLoop, 108, Op::kSameFacing, kVictim),
    MemberRow(311, kLoop, 103, Op::kForward, kMover, 5),
    MemberRow(311, kLoop, 103, Op::kForward, kVictim, 5),
    MemberRow(311, kLoop, 103, Op::kVictimX, kVictim, 55),
    MemberRow(311, kLoop + 1, 103, Op::kLift, kVictim, 0, 0.9, 0, 2),
    MemberRow(311, 103, 103, Op::kThrowOut, kMover, 1, 80),
    MemberRow(311, 104, 108, Op::kPose, kMover, 643),
    MemberRow(311, 104, 108, Op::kPose, kVictim, 642),
    MemberRow(311, 104, 108, Op::kVictimX, kVictim, 95),
    MemberRow(311, 104, 108, Op::kSmashes, kVictim, 1, 1),
    MemberRow(311, 106, 106, Op::kImpact, kMover, 1, 7, 2),
    MemberRow(311, 107, 107, Op::kSeamless, kMover, 427, 0, 1),
    MemberRow(311, 108, 108, Op::kBounce, kMover, 5),
    MemberRow(311, 108, 108, Op::kBounce, kVictim, 10),
    MemberRow(311, 108, 108, Op::kLift, kVictim, -20),
    MemberRow(311, 109, F, Op::kNudgeY, kVictim, -1),
    MemberRow(311, 109, F, Op::kStagger, kVictim, 30),
    MemberRow(311, 109, F, Op::kBackFall, kVictim),
    MemberRow(311, 109, F, Op::kSwapState, kVictim, 51, 90),
    MemberRow(311, 109, F, Op::kNudgeY, kMover, 1),
    MemberRow(311, 109, F, Op::kEndIn, kMover, 93, -5),
};

// --- The snapmare: back to the victim, the mover reaches over its shoulder for the victim's head
// and pulls it over onto its back; the mover ends seated.
constexpr int kSnapmareIds[] = {319};
constexpr Step kSnapmare[] = {
    {E, F, Op::kCarry, kVictim},
    {E, F, Op::kCarry, kMover},
    // The mover turns its back to the victim before the victim is turned its way.
    {E, 1, Op::kMinTick, kMover, 2, 0, 0, 0, 0, kNR},
    {2, 2, Op::kTakeFacing, kMover, 0, 0, 0, 0, 0, kNR},
    {E, F, Op::kSameFacing, kVictim},
    If(RanIn, {3, 4, Op::kMinTick, kMover, 5, 0, 0, 0, 0, kNR}),
    {E, F, Op::kDepth, kVictim, -1},
    {E, 5, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftArm},
    {E, 5, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({3})},
    {6, F, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftArm | kLeftLeg},
    {E, 5, Op::kPose, kMover, 657},
    {E, 5, Op::kPose, kVictim, 417},
    If(FromClinch, {E, 5, Op::kTransition, kMover, 2}),
    If(FromClinch, {E, 5, Op::kTransition, kVictim, 2}),
    If(NotFromClinch, {E, 5, Op::kTransition, kMover, 3}),
    If(NotFromClinch, {E, 5, Op::kTransition, kVictim, 3}),
    {2, 2, Op::kSnap, kMover, 657, 0, 0, 0, Limbs({2})},
    {E, 5, Op::kVictimX, kVictim, -40},
    {6, 9, Op::kPose, kMover, 658},
    {6, 9, Op::kTransition, kMover, 3},
    {6, 9, Op::kPose, kVictim, 659},
    {6, 9, Op::kTransition, kVictim, 3},
    {6, 9, Op::kVictimX, kVictim, -25},
    {6, 9, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({9, 10})},
    {6, 6, Op::kStepSound, kMover, 0.5},
    {6, 6, Op::kCounterList, kMover, kBackList},
    {7, 7, Op::kReversal, kMover, 1},
    {9, 9, Op::kCounter, kMover, 1, 436, 436, 4},
    {10, 12, Op::kPose, kMover, 660},
    {10, 12, Op::kTransition, kMover, 2},
    {10, 12, Op::kPose, kVictim, 661},
    {10, 12, Op::kTransition, kVictim, 2},
    {10, 12, Op::kVictimX, kVictim, 55},
    {10, 10, Op::kBreak, kMover, 0, 1},
    {13, 16, Op::kPose, kMover, 662},
    {13, 16, Op::kTransition, kMover, 2},
    {13, 16, Op::kPose, kVictim, 663},
    {13, 16, Op::kTransition, kVictim, 2},
    {13, 16, Op::kVictimX, kVictim, 85},
    {13, 16, Op::kSmashes, kVictim, 1, 0},
    {14, 14, Op::kImpact, kMover, 1, 5, 2},
    {16, 16, Op::kBounce, kMover, 5},
    {16, 16, Op::kBounce, kVictim, 10},
    {16, 16, Op::kLift, kVictim, -20},
    {16, 16, Op::kSeamless, kMover, 402, 0, 0},
    {17, F, Op::kNudgeY, kVictim, -1},
    {17, F, Op::kStagger, kVictim, 30},
    {17, F, Op::kBackFall, kVictim},
    {17, F, Op::kNudgeY, kMover, 1},
    {17, F, Op::kEndIn, kMover, 96, -5},
};

// --- The tombstone lift: scooped up as in the body slam, turned upside down against the mover's
// chest, and dropped as the mover kneels. The Shoulder Powerslam and the Shoulder Snapmare go on
// from the lift; the Shoulder Breaker drops the victim across the mover's knee and kneels as the
// tombstone; the Inverted Piledriver sits down with the victim's head between its knees.
constexpr int kTombstoneIds[] = {324, 244, 329, 330, 331};
constexpr Step kTombstone[] = {
    {E, F, Op::kCarry, kVictim},
    If(RanIn, {5, 14, Op::kMinTick, kMover, 15, 0, 0, 0, 0, kNR}),
    {E, F, Op::kTransition, kMover, 3},
    {E, 4, Op::kTransition, kVictim, 4},
    {5, F, Op::kTransition, kVictim, 3},
    {5, F, Op::kSameFacing, kVictim},
    {E, 4, Op::kPose, kMover, 49},
    {E, 4, Op::kForward, kMover, 1, 0, 0, 0, 0, kNR},
    {E, 4, Op::kLimbZ, kMover, -2000, 0, 0, 0, Limbs({9, 10})},
    {E, 4, Op::kPose, kVictim, 29},
    {E, 4, Op::kLimbOffset, kVictim, 10, 0, 0, 0, Limbs({4})},
    {E, 4, Op::kFaceMover, kVictim},
    {E, 4, Op::kVictimX, kVictim, 40},
    {E, 4, Op::kDepth, kVictim, -1},
    {E, 4, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({4, 5})},
    {5, 8, Op::kPose, kMover, 397},
    {5, 6, Op::kLimbFrame, kMover, 137, 0, 0, 0, kLeftArm},
    {7, 8, Op::kLimbFrame, kMover, 137, 0, 0, 0, kRightArm},
    {5, 8, Op::kPose, kVictim, 398},
    {5, 8, Op::kVictimX, kVictim, -10},
    {5, 8, Op::kLift, kVictim, 0, 0.1},
    {5, 8, Op::kLimbZ, kVictim, -2000, 0, 0, 0, kLeftArm | kLeftLeg},
    {5, 5, Op::kStepSound, kMover, 0.5},
    {5, 28, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10, 12, 13})},
    {5, F, Op::kDepth, kVictim, 1},
    {9, 14, Op::kPose, kMover, 700},
    {9, 14, Op::kPose, kVictim, 701},
    {9, 14, Op::kVictimX, kVictim, -5},
    {9, 14, Op::kLift, kVictim, 0, 0.55, 0, 2},
    {10, 10, Op::kDirect, kMover, 1},
    {14, 14, Op::kReversal, kMover, 1},
    {14, 14, Op::kCounter, kMover, 1, 357, 357, 14},
    // The Shoulder Snapmare goes on at 14, or, with a victim that ran in (sent past 14 to 15),
    // at once: the lift has no ending of its own for it.
    MemberRow(330, 14, F, Op::kContinueAs, kMover, 319, 6),
    {15, 18, Op::kPose, kMover, 707},
    {15, 18, Op::kPose, kVictim, 701},
    {15, 18, Op::kVictimX, kVictim, 0},
    {15, 18, Op::kLift, kVictim, 0, 0.25, 0, 2},
    {19, 22, Op::kPose, kMover, 705},
    {19, 22, Op::kPose, kVictim, 706},
    {19, 22, Op::kVictimX, kVictim, -5},
    {19, 22, Op::kLift, kVictim, 0, 0.6, 0, 2},
    MemberRow(329, 19, 21, Op::kLimbFrame, kMover, 715, 0, 0, 0, kLeftLeg),
    {19, 19, Op::kDirect, kMover, 1},
    {20, 20, Op::kBreak, kMover, 1, 2},
    MemberRow(244, 20, 20, Op::kContinueAs, kMover, 229, 5),
    {21, 21, Op::kCounter, kMover, 0, 230, 231, 6},
    {19, 25, Op::kForward, kMover, 3},
    {19, 25, Op::kForward, kVictim, 3},
    {19, 23, Op::kLift, kMover, 20},
    {19, 23, Op::kLift, kVictim, 20},
    {20, 21, Op::kLift, kMover, 20},
    {20, 21, Op::kLift, kVictim, 20},
    // The drop: the kneel of the tombstone, the Shoulder Breaker's knee, the piledriver's sit.
    MemberRow(324, 23, 28, Op::kPose, kMover, 702),
    MemberRow(324, 23, 28, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({4, 5})),
    MemberRow(324, 23, 28, Op::kPose, kVictim, 703),
    MemberRow(324, 23, 28, Op::kVictimX, kVictim, 15),
    MemberRow(329, 23, 28, Op::kPose, kMover, 709),
    MemberRow(329, 23, 28, Op::kPose, kVictim, 710),
    MemberRow(329, 23, 28, Op::kVictimX, kVictim, 10),
    MemberRow(329, 23, 28, Op::kLift, kVictim, 0, 0.2),
    MemberRow(331, 23, 28, Op::kPose, kMover, 711),
    MemberRow(331, 23, 28, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({4, 5})),
    MemberRow(331, 23, 28, Op::kPose, kVictim, 703),
    MemberRow(331, 23, 28, Op::kVictimX, kVictim, 15),
    MemberRow(331, 23, 28, Op::kLift, kVictim, -5),
    {23, 33, Op::kSmashes, kVictim, 3, 0},
    MemberRow(324, 25, 25, Op::kImpact, kMover, 2, 8, 2),
    MemberRow(331, 25, 25, Op::kImpact, kMover, 2, 8, 2),
    MemberRow(329, 25, 25, Op::kImpact, kMover, 2, 6, 2),
    MemberRow(324, 27, 27, Op::kBounce, kMover, 10),
    MemberRow(324, 27, 27, Op::kBounce, kVictim, 10),
    MemberRow(324, 27, 27, Op::kLift, kVictim, -20),
    MemberRow(331, 27, 27, Op::kBounce, kMover, 10),
    MemberRow(331, 27, 27, Op::kBounce, kVictim, 10),
    MemberRow(331, 27, 27, Op::kLift, kVictim, -20),
    MemberRow(329, 26, 26, Op::kBounce, kMover, 10),
    MemberRow(329, 26, 26, Op::kBounce, kVictim, 10),
    MemberRow(329, 26, 26, Op::kLift, kVictim, -20),
    MemberRow(329, 29, F, Op::kContinueAs, kMover, 324, 28),
    // The victim topples off.
    MemberRow(324, 29, 33, Op::kPose, kMover, 78),
    MemberRow(324, 29, 33, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({4, 5, 8, 9, 10})),
    MemberRow(331, 29, 33, Op::kPose, kMover, 714),
    MemberRow(331, 29, 33, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({4, 5})),
    MemberRow(331, 29, 33, Op::kForward, kMover, -2),
    {29, 33, Op::kPose, kVictim, 704},
    {29, 33, Op::kVictimX, kVictim, 60},
    {30, 30, Op::kFallSound, kVictim, 0.25},
    MemberRow(331, 33, 33, Op::kSeamless, kMover, 426, 4, 0),
    {34, F, Op::kNudgeY, kVictim, -1},
    {34, F, Op::kStagger, kVictim, 10},
    {34, F, Op::kFallInto, kVictim, 90, -5},
    {34, F, Op::kNudgeY, kMover, 1},
    MemberRow(331, 34, F, Op::kEndIn, kMover, 90, -5),
    {34, F, Op::kEndIn, kMover, 93, -5},
};

// The arm bar before the hammer lock: a turn into the hammer lock runs it in the same tick; the
// snapmare before the tombstones, so the Shoulder Snapmare runs it from the next tick.
constexpr MoveSheet kSheets[] = {
    {kNelsonIds, 121, kNelsonHold.Span()}, {kCobraIds, 121, kCobraHold.Span()},
    {kArmBarIds, 121, kArmBarHold.Span()}, {kHammerIds, 121, kHammerHold.Span()},
    {kNelsonThrowIds, 25, kNelsonThrow},   {kTigerIds, 20, kTiger},
    {kUnderhookIds, 109, kUnderhook},      {kSnapmareIds, 17, kSnapmare},
    {kTombstoneIds, 34, kTombstone},
};

}  // namespace

std::span<const MoveSheet> NelsonSheets() { return kSheets; }
