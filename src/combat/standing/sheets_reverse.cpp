// The moves from behind and the side slams: the rear grip (the Dragon Sleeper hold, the Reverse
// Suplex and the two reverse DDTs), the side slam swing, the leap onto the shoulders from behind
// (the Reverse Hurricanranna, the Victory Roll, the Leapfrog Bulldog), the lift of a bent-over
// victim (Spinebuster, Inverted Atomic Drop), the Test Of Strength and the Burning Hammer.

#include "bodies/player.h"
#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_rows.h"
#include "combat/standing/sheet_tests.h"

namespace {

using namespace sheet_tests;

constexpr int E = kEveryTick, F = kForever;
constexpr std::uint16_t kNR = kNotReversing;
constexpr Side M = kMover, V = kVictim;
constexpr std::uint16_t kRightLeg = Limbs({4, 5});
constexpr int kLoop = 100;  // a hold's wrench cycle runs from here

// The wrench phase of the victim, by its sign.
bool Negative(int, int victim) { return victim > 0 && players.pStretched[PlayerRow(victim)] < 0; }
bool Positive(int mover, int victim) { return !Negative(mover, victim); }

// --- The rear grip: from behind, both facing the same way, the mover's arm round the victim.
// The Dragon Sleeper holds it; the Reverse Suplex lifts the victim over the mover's head and
// drops it face down behind; the Reverse DDT falls back at once with the victim's head; the High
// Reverse DDT lifts first, then falls back.
constexpr int kRearGripIds[] = {350, 351, 352, 353};

constexpr auto BuildRearGrip() {
  SheetRows<200> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kSameFacing, V));
  r.Add(MemberRow(350, E, F, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8})));
  r.Add(MemberRow(350, E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Each({351, 352, 353}, Row(3, 13, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8})));
  r.Each({351, 352, 353}, Row(3, 13, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  // The Reverse DDT falls from the grip at once.
  r.Add(MemberRow(352, 9, 17, Op::kMinTick, M, 18, 0, 0, 0, 0, kNR));
  r.Pose(E, 3, M, 29, 3);
  r.Pose(E, 3, V, 830, 3);
  r.Add(Row(E, 3, Op::kVictimX, V, 30));
  r.Pose(4, 8, M, 827, 3);
  r.Pose(4, 8, V, 828, 3);
  r.Add(Row(4, 8, Op::kVictimX, V, 15));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  // The Dragon Sleeper: from the grip into the hold's cycle.
  r.Add(MemberRow(350, 9, 99, Op::kWrench, V, -1));
  r.Add(MemberRow(350, 9, 99, Op::kRelease, M, 0, 71));
  r.Add(MemberRow(350, kLoop, F, Op::kHold, M, 0.25, 5, 2, -1, 1));
  r.Add(If(Negative, MemberRow(350, kLoop, F, Op::kPose, M, 829)));
  r.Add(If(Negative, MemberRow(350, kLoop, F, Op::kPose, V, 830)));
  r.Add(If(Positive, MemberRow(350, kLoop, F, Op::kPose, M, 827)));
  r.Add(If(Positive, MemberRow(350, kLoop, F, Op::kPose, V, 828)));
  r.Add(MemberRow(350, kLoop, F, Op::kToVictimY, M));
  r.Add(MemberRow(350, kLoop, F, Op::kToVictim, M, 0, 0, -0.15));
  r.Add(MemberRow(350, kLoop, F, Op::kMorphInto, M, 430));
  r.Add(MemberRow(350, kLoop, F, Op::kChance, M, 100, 14, 1));
  r.Add(MemberRow(350, kLoop, F, Op::kCounterList, M, kRearList));
  r.Add(MemberRow(350, 9, 99, Op::kMinTick, M, kLoop, 0, 0, 0, 0, kNR));
  // The lift of the Reverse Suplex and the High Reverse DDT.
  r.Each({351, 353}, Row(9, 13, Op::kPose, M, 829));
  r.Each({351, 353}, Row(9, 13, Op::kPose, V, 830));
  r.Each({351, 353}, Row(9, 13, Op::kVictimX, V, 15));
  r.Each({351, 353}, Row(13, 13, Op::kReversal, M, 2));
  r.Each({351, 353}, Row(13, 13, Op::kCounterList, M, kRearList));
  r.Each({351, 353}, Row(14, 17, Op::kPose, M, 831));
  r.Each({351, 353}, Row(14, 17, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9})));
  r.Each({351, 353}, Row(14, 17, Op::kPose, V, 832));
  r.Each({351, 353}, Row(14, 17, Op::kVictimX, V, 10));
  r.Each({351, 353}, Row(14, 17, Op::kLift, V, 0, 0.6));
  r.Each({351, 353}, Row(17, 17, Op::kBreak, M, 1, 2));
  // The Reverse Suplex: over the head and down on the face behind the mover, who falls back.
  r.Pose(18, 22, M, 833, 3, 351);
  r.Add(MemberRow(351, 18, 30, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Pose(18, 22, V, 834, 3, 351);
  r.Add(MemberRow(351, 18, 22, Op::kVictimX, V, -25));
  r.Add(MemberRow(351, 18, 22, Op::kLift, V, 0, 0.95));
  r.Add(MemberRow(351, 22, 22, Op::kDirect, M, -1));
  r.Pose(23, 26, M, 835, 3, 351);
  r.Add(MemberRow(351, 23, 30, Op::kForward, M, -3));
  r.Add(MemberRow(351, 23, 30, Op::kForward, V, -3));
  r.Pose(23, 26, V, 832, 3, 351);
  r.Add(MemberRow(351, 23, 26, Op::kVictimX, V, -80));
  r.Add(MemberRow(351, 23, 26, Op::kLift, V, 0, 0.4));
  r.Add(MemberRow(351, 23, 26, Op::kLimbOffset, V, -105, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(351, 25, 25, Op::kThrowOut, M, -1, 82));
  r.Pose(27, 30, M, 836, 3, 351);
  r.Pose(27, 30, V, 56, 3, 351);
  r.Add(MemberRow(351, 27, 30, Op::kVictimX, V, -1, 0, 0, 0, 0, kByScale));
  r.Add(MemberRow(351, 27, 30, Op::kLimbOffset, V, -40, 0, 0, 0, Limbs({3})));
  r.Add(MemberRow(351, 26, 30, Op::kSmashes, V, 3, -1));
  r.Add(MemberRow(351, 28, 28, Op::kImpact, M, 2, 7, 2));
  r.Add(MemberRow(351, 31, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(351, 31, F, Op::kBounce, V, 10));
  r.Add(MemberRow(351, 31, F, Op::kLift, V, -20));
  r.Add(MemberRow(351, 31, F, Op::kStagger, V, -40, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(351, 31, F, Op::kFrontFall, V));
  r.Add(MemberRow(351, 31, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(351, 31, F, Op::kBounce, M, 5));
  r.Add(MemberRow(351, 31, F, Op::kStagger, M, 0));
  r.Add(MemberRow(351, 31, F, Op::kEndIn, M, 90));
  // The drop of both DDTs: the mover falls back driving the victim's head down.
  r.Each({352, 353}, Row(18, 20, Op::kPose, M, 829));
  r.Each({352, 353}, Row(18, 20, Op::kTransition, M, 2));
  r.Each({352, 353}, Row(18, 24, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8})));
  r.Each({352, 353}, Row(18, 23, Op::kForward, M, -3));
  r.Each({352, 353}, Row(18, 23, Op::kForward, V, -3));
  r.Each({352, 353}, Row(18, 20, Op::kPose, V, 830));
  r.Each({352, 353}, Row(18, 20, Op::kTransition, V, 2));
  r.Each({352, 353}, Row(18, 20, Op::kVictimX, V, 15));
  r.Each({352, 353}, Row(18, 18, Op::kSwingSound, M, 0.25));
  r.Each({352, 353}, Row(18, 18, Op::kReversal, M, 1));
  r.Each({352, 353}, Row(18, 18, Op::kCounterList, M, kRearList));
  r.Each({352, 353}, Row(18, 18, Op::kBreak, M, 0, 1));
  r.Each({352, 353}, Row(21, 24, Op::kPose, M, 837));
  r.Each({352, 353}, Row(21, 24, Op::kTransition, M, 2));
  r.Each({352, 353}, Row(21, 24, Op::kPose, V, 838));
  r.Each({352, 353}, Row(21, 24, Op::kTransition, V, 2));
  r.Each({352, 353}, Row(21, 24, Op::kVictimX, V, 20));
  r.Each({352, 353}, Row(20, 23, Op::kSmashes, V, 3, 0));
  r.Each({352, 353}, Row(21, 21, Op::kImpact, M, 2, 7, 2));
  r.Each({352, 353}, Row(24, 24, Op::kBounce, M, 5));
  r.Each({352, 353}, Row(24, 24, Op::kBounce, V, 10));
  r.Each({352, 353}, Row(24, 24, Op::kLift, V, -20));
  r.Each({352, 353}, Row(24, 24, Op::kSeamless, M, 430, 3, 1));
  r.Each({352, 353}, Row(24, F, Op::kNudgeY, V, 1));
  r.Each({352, 353}, Row(24, F, Op::kStagger, V, -10, 0, 0, 0, 0, kOwnFacing));
  r.Each({352, 353}, Row(24, F, Op::kBackFall, V));
  r.Each({352, 353}, Row(24, F, Op::kNudgeY, M, -1));
  r.Each({352, 353}, Row(24, F, Op::kStagger, M, 0));
  r.Each({352, 353}, Row(24, F, Op::kEndIn, M, 90));
  return r;
}
constexpr auto kRearGrip = BuildRearGrip();

// --- The side slam: the victim behind the mover, both facing the same way, is swung up beside
// it and slammed on its back; the Side Backbreaker goes on from the top of the swing as the
// backbreaker's finish.
constexpr int kSideSlamIds[] = {354, 355};

constexpr auto BuildSideSlam() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kTakeFacing, M));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Pose(E, 3, M, 839, 3);
  r.Pose(E, 3, V, 235, 3);
  r.Add(Row(E, 3, Op::kVictimX, V, -35));
  r.Add(Row(3, 3, Op::kCounterList, M, kRearList));
  r.Pose(4, 8, M, 840, 3);
  r.Pose(4, 8, V, 841, 3);
  r.Add(Row(4, 8, Op::kVictimX, V, -15));
  r.Add(Row(4, 8, Op::kLift, V, 0, 0.25));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(8, 8, Op::kReversal, M, 1));
  // The swing: the victim's hips ride 0.2 x S above the mover's.
  r.Pose(9, 12, M, 842, 3);
  r.Add(Row(9, 12, Op::kLift, M, 20));
  r.Add(MemberRow(354, 9, 16, Op::kForward, M, -2));
  r.Add(MemberRow(354, 9, 16, Op::kForward, V, -2));
  r.Pose(9, 12, V, 843, 3);
  r.Add(Row(9, 12, Op::kVictimX, V, -15));
  r.Add(Row(9, 12, Op::kLift, V, 20, 0.2));
  r.Add(Row(9, 9, Op::kSwingSound, M, 0.25));
  r.Add(Row(12, 12, Op::kBreak, M, 1, 2));
  r.Add(MemberRow(355, 12, 12, Op::kContinueAs, M, 332, 99));
  r.Pose(13, 17, M, 844, 3);
  r.Pose(13, 17, V, 845, 3);
  r.Add(Row(13, 17, Op::kVictimX, V, -15));
  r.Add(Row(13, 16, Op::kSmashes, V, 1, 1));
  r.Add(Row(14, 14, Op::kImpact, M, 1, 6, 2));
  r.Add(Row(16, 16, Op::kBounce, M, 5));
  r.Add(Row(16, 16, Op::kBounce, V, 10));
  r.Add(Row(18, F, Op::kNudgeY, V, 1));
  r.Add(Row(18, F, Op::kStagger, V, -20, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(18, F, Op::kBackFall, V));
  r.Add(Row(18, F, Op::kNudgeY, M, -1));
  r.Add(Row(18, F, Op::kStagger, M, -10));
  r.Add(Row(18, F, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kSideSlam = BuildSideSlam();

// --- The leap from behind: the mover runs in at the victim's back and springs up onto its
// shoulders (to tick 13). The Reverse Hurricanranna flips it over backward onto its face; the
// Victory Roll swings over to its front and rolls it down on its back; the Leapfrog Bulldog goes
// on as the bulldog.
constexpr int kRearLeapIds[] = {356, 357, 358};

constexpr auto BuildRearLeap() {
  SheetRows<160> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kSameFacing, V));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(If(RanIn, Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR)));
  // A victim already on the shoulders goes on from the swing at once.
  r.Add(MemberRow(357, 8, 8, Op::kMinTick, M, 9, 0, 0, 0, 0, kNR));
  r.Add(MemberRow(358, 8, 9, Op::kMinTick, M, 11, 0, 0, 0, 0, kNR));
  r.Pose(E, 3, M, 513, 2);
  r.Add(Row(E, 3, Op::kToVictim, M, -35));
  r.Pose(E, 3, V, 514, 2);
  r.Pose(4, 7, M, 515, 3);
  r.Add(Row(4, 7, Op::kToVictim, M, -30));
  r.Add(Row(4, 7, Op::kLift, M, 0, 0, 0.55));
  r.Add(Row(4, 4, Op::kLimbOffset, M, 45, 0, 0, 0, Limbs({8, 11})));
  r.Add(Row(4, 4, Op::kLimbOffset, M, -45, 0, 0, 0, Limbs({9, 12})));
  r.Pose(4, 7, V, 516, 3);
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  r.Add(Row(7, 7, Op::kBreak, M, 2, 1));
  r.Pose(8, 13, M, 846, 3);
  r.Add(Row(8, 13, Op::kToVictim, M, -10));
  r.Add(Row(8, 13, Op::kLift, M, 0, 0, 0.75));
  r.Pose(8, 13, V, 847, 3);
  r.Add(Row(8, 13, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(10, 10, Op::kStepSound, M, 1));
  r.Add(MemberRow(356, 12, 12, Op::kDirect, M, -1));
  r.Add(Row(13, 13, Op::kCounterList, M, kLeapList, -1));
  r.Add(Row(13, 13, Op::kCounter, M, 0, 362, 362, 5));
  r.Add(MemberRow(358, 13, 13, Op::kContinueAs, M, 268, 4));
  // The Reverse Hurricanranna: back off the shoulders and over, both drifting back.
  r.Add(MemberRow(356, 14, 26, Op::kForward, M, -5));
  r.Add(MemberRow(356, 14, 26, Op::kForward, V, -5));
  r.Pose(14, 17, M, 517, 3, 356);
  r.Add(MemberRow(356, 14, 17, Op::kToVictim, M, -40));
  r.Add(MemberRow(356, 14, 17, Op::kLift, M, 0, 0, 0.45));
  r.Pose(14, 17, V, 848, 3, 356);
  r.Add(MemberRow(356, 14, 17, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(MemberRow(356, 17, 17, Op::kBreak, M, 2, 1));
  r.Pose(18, 21, M, 519, 3, 356);
  r.Pose(18, 21, V, 849, 3, 356);
  r.Add(MemberRow(356, 18, 21, Op::kVictimX, V, -20));
  r.Add(MemberRow(356, 18, 19, Op::kLift, V, 0, 0.5));
  r.Add(MemberRow(356, 20, 21, Op::kLift, V, 0, 0.25));
  r.Add(MemberRow(356, 20, 20, Op::kThrowOut, M, -1, 81));
  r.Pose(22, 26, M, 521, 3, 356);
  r.Pose(22, 26, V, 850, 3, 356);
  r.Add(MemberRow(356, 22, 26, Op::kVictimX, V, -50));
  r.Add(MemberRow(356, 20, 26, Op::kSmashes, V, 3, -1));
  r.Add(MemberRow(356, 22, 22, Op::kImpact, M, 2, 8, 2));
  r.Add(MemberRow(356, 26, 26, Op::kBounce, M, 5));
  r.Add(MemberRow(356, 26, 26, Op::kBounce, V, 10));
  r.Add(MemberRow(356, 26, 26, Op::kSeamless, M, 418, 4, 0));
  r.Add(MemberRow(356, 27, F, Op::kNudgeY, V, -1));
  r.Add(MemberRow(356, 27, F, Op::kStagger, V, -50, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(356, 27, F, Op::kFrontFall, V));
  r.Add(MemberRow(356, 27, F, Op::kNudgeY, M, 1));
  r.Add(MemberRow(356, 27, F, Op::kStagger, M, 0));
  r.Add(MemberRow(356, 27, F, Op::kEndIn, M, 93));
  // The Victory Roll: over to the victim's front and down with it, rolled onto its back.
  r.Add(MemberRow(357, 14, 26, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Pose(14, 17, M, 851, 3, 357);
  r.Add(MemberRow(357, 14, 17, Op::kToVictim, M, 45));
  r.Add(MemberRow(357, 14, 17, Op::kLift, M, 0, 0, 0.45));
  r.Pose(14, 17, V, 852, 3, 357);
  r.Add(MemberRow(357, 15, 15, Op::kCounter, M, 1, 211, 211, 8));
  r.Add(MemberRow(357, 15, 15, Op::kCounter, M, 1, 229, 229, 5));
  r.Add(MemberRow(357, 15, 15, Op::kCounter, M, 0, 324, 324, 15));
  r.Add(MemberRow(357, 15, 15, Op::kCounter, M, 0, 329, 329, 15));
  r.Add(MemberRow(357, 15, 15, Op::kCounter, M, 0, 331, 331, 15));
  r.Add(MemberRow(357, 17, 17, Op::kBreak, M, 2, 1));
  r.Pose(18, 21, M, 853, 3, 357);
  r.Add(MemberRow(357, 18, 25, Op::kForward, M, 5));
  r.Pose(18, 21, V, 853, 3, 357);
  r.Add(MemberRow(357, 18, 21, Op::kVictimX, V, -15));
  r.Add(MemberRow(357, 18, 21, Op::kLimbOffset, V, -90, 0, 0, 0, Limbs({1})));
  r.Add(MemberRow(357, 18, 21, Op::kLift, V, 0, 0.8));
  r.Add(MemberRow(357, 19, 19, Op::kCounter, M, 1, 402, 402, 0));
  r.Pose(22, 26, M, 854, 3, 357);
  r.Add(MemberRow(357, 22, 26, Op::kToVictim, M, -60));
  r.Pose(22, 26, V, 855, 3, 357);
  r.Add(MemberRow(357, 22, 26, Op::kVictimX, V, 60));
  r.Add(MemberRow(357, 22, 23, Op::kLift, V, 0, 0.25));
  r.Add(MemberRow(357, 20, 26, Op::kSmashes, V, 3, 0));
  r.Add(MemberRow(357, 22, 22, Op::kImpact, M, -1, 5, 1));
  r.Add(MemberRow(357, 26, 26, Op::kBounce, M, 10));
  r.Add(MemberRow(357, 26, 26, Op::kBounce, V, 10));
  r.Add(MemberRow(357, 27, F, Op::kNudgeY, V, -1));
  r.Add(MemberRow(357, 27, F, Op::kStagger, V, 40, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(357, 27, F, Op::kBackFall, V));
  r.Add(MemberRow(357, 27, F, Op::kNudgeY, M, 1));
  r.Add(MemberRow(357, 27, F, Op::kStagger, M, 20));
  r.Add(MemberRow(357, 27, F, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kRearLeap = BuildRearLeap();

// --- The lift of the bent-over victim: face to face, the mover takes it round the waist and
// lifts it. The Spinebuster carries it forward and drives it down on its back; the Inverted
// Atomic Drop drops it tailbone first onto the mover's knee, and it hops away and collapses.
constexpr int kBentLiftIds[] = {359, 360};

constexpr auto BuildBentLift() {
  SheetRows<160> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(If(RanIn, Row(E, 2, Op::kMinTick, M, 3, 0, 0, 0, 0, kNR)));
  r.Add(If(RanIn, Row(8, 9, Op::kMinTick, M, 10, 0, 0, 0, 0, kNR)));
  r.Add(Row(E, 5, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, 5, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 5, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(MemberRow(359, 15, 18, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(MemberRow(359, 15, 18, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(MemberRow(359, 15, 18, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  for (const int id : {359, 360}) {
    const int to = id == 359 ? 14 : 15;
    r.Add(MemberRow(id, 6, to, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftLeg | kLeftArm));
    r.Add(MemberRow(id, 6, to, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm | Limbs({12, 13})));
    r.Add(MemberRow(id, 6, to, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  }
  r.Add(MemberRow(359, E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftLeg));
  r.Pose(E, 5, M, 869, 3);
  r.Pose(E, 5, V, 525, 3);
  r.Add(Row(E, 10, Op::kFaceMover, V));
  r.Add(Row(E, 5, Op::kVictimX, V, 50));
  r.Add(Row(E, 5, Op::kLimbOffset, V, -25, 0, 0, 0, Limbs({8})));
  r.Add(Row(E, 5, Op::kLimbOffset, V, -20, 0, 0, 0, Limbs({11})));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(5, 5, Op::kCounterList, M, kLowHeadList));
  r.Pose(6, 10, M, 867, 3);
  r.Pose(6, 10, V, 868, 3);
  r.Add(Row(6, 10, Op::kVictimX, V, 10));
  r.Add(Row(6, 10, Op::kLift, V, 0, 0.15));
  r.Add(MemberRow(360, 8, 8, Op::kBreak, M, 0, 1));
  r.Add(Row(9, 9, Op::kReversal, M, 2));
  r.Add(Row(10, 10, Op::kCounter, M, 2, 265, 265, 8));
  r.Add(Row(10, 10, Op::kCounter, M, 0, 337, 337, 4));
  r.Add(Row(10, 10, Op::kCounter, M, 1, 344, 344, 1));
  r.Add(Row(10, 10, Op::kCounter, M, 0, 345, 345, 8));
  r.Add(Row(10, 10, Op::kDirect, M, 1));
  // The Spinebuster: carried forward and driven down on its back.
  r.Pose(11, 14, M, 872, 3, 359);
  r.Add(MemberRow(359, 11, 14, Op::kForward, M, 2));
  r.Add(MemberRow(359, 11, 14, Op::kForward, V, 2));
  r.Add(MemberRow(359, 11, 12, Op::kLift, M, 40));
  r.Pose(11, 14, V, 873, 3, 359);
  r.Add(MemberRow(359, 11, 18, Op::kFaceMover, V));
  r.Add(MemberRow(359, 11, 14, Op::kVictimX, V, 30));
  r.Add(MemberRow(359, 11, 12, Op::kLift, V, 40));
  r.Add(MemberRow(359, 12, 12, Op::kBreak, M, 1, 1));
  r.Pose(15, 18, M, 870, 3, 359);
  r.Add(MemberRow(359, 15, 18, Op::kForward, M, 5));
  r.Add(MemberRow(359, 15, 18, Op::kForward, V, 5));
  r.Add(MemberRow(359, 15, 18, Op::kToVictim, M, -15));
  r.Pose(15, 18, V, 871, 3, 359);
  r.Add(MemberRow(359, 15, 18, Op::kLimbZ, V, 2000, 0, 0, 0, kRightLeg));
  r.Add(MemberRow(359, 14, 18, Op::kSmashes, V, 3, 1));
  r.Add(MemberRow(359, 16, 16, Op::kImpact, M, 1, 6, 2));
  r.Add(MemberRow(359, 18, 18, Op::kBounce, M, 5));
  r.Add(MemberRow(359, 18, 18, Op::kBounce, V, 10));
  r.Add(MemberRow(359, 18, 18, Op::kLift, V, -20));
  r.Add(MemberRow(359, 18, 18, Op::kCounter, M, 1, 428, 428, 0));
  r.Pose(19, 22, M, 78, 3, 359);
  r.Add(MemberRow(359, 19, 22, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Pose(19, 22, V, 874, 3, 359);
  r.Add(MemberRow(359, 22, 22, Op::kSeamless, M, 403, 0, 1));
  r.Add(MemberRow(359, 23, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(359, 23, F, Op::kStagger, V, 0));
  r.Add(MemberRow(359, 23, F, Op::kFallInto, V, 90));
  r.Add(MemberRow(359, 23, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(359, 23, F, Op::kStagger, M, 0));
  r.Add(MemberRow(359, 23, F, Op::kEndIn, M, 96, -5));
  // The Inverted Atomic Drop: down tailbone first; the victim hops away clutching itself.
  r.Pose(11, 15, M, 876, 3, 360);
  r.Add(MemberRow(360, 11, 15, Op::kForward, M, 3));
  r.Add(MemberRow(360, 11, 15, Op::kForward, V, 3));
  r.Add(MemberRow(360, 11, 12, Op::kLift, M, 50));
  r.Pose(11, 15, V, 877, 3, 360);
  r.Add(MemberRow(360, 11, 15, Op::kFaceMover, V));
  r.Add(MemberRow(360, 11, 15, Op::kVictimX, V, 25));
  r.Add(MemberRow(360, 11, 12, Op::kLift, V, 50));
  r.Add(MemberRow(360, 13, 13, Op::kImpact, M, 1, 6, 2));
  r.Add(MemberRow(360, 15, 15, Op::kBounce, M, 5));
  r.Add(MemberRow(360, 15, 15, Op::kBounce, V, 10));
  r.Add(MemberRow(360, 15, 15, Op::kLift, V, -20));
  r.Add(MemberRow(360, 13, 25, Op::kSmashes, V, 1, 0));
  r.Pose(16, 26, M, 10, 3, 360);
  r.Pose(16, 19, V, 878, 3, 360);
  r.Add(MemberRow(360, 16, 24, Op::kForward, V, 2));
  r.Add(MemberRow(360, 16, 26, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftLeg));
  r.Pose(20, 23, V, 879, 3, 360);
  r.Add(MemberRow(360, 22, 22, Op::kFallSound, V, 0.5));
  r.Pose(24, 26, V, 864, 3, 360);
  r.Add(MemberRow(360, 27, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(360, 27, F, Op::kStagger, V, 0));
  r.Add(MemberRow(360, 27, F, Op::kSell, V, 864));
  r.Add(MemberRow(360, 27, F, Op::kFallInto, V, 90, 2));
  r.Add(MemberRow(360, 27, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(360, 27, F, Op::kStagger, M, 0));
  r.Add(MemberRow(360, 27, F, Op::kEndIn, M, 96));
  return r;
}
constexpr auto kBentLift = BuildBentLift();

// --- The Test Of Strength: hands locked overhead, a standing hold either side may take over.
// The level pose and the pressing pose are tilted by the gap of the two sizes so the hands meet.
constexpr int kStrengthIds[] = {361};

double Gap(int mover, int victim) {
  const double v = victim > 0 ? players.pScale[PlayerRow(victim)] : 100;
  return players.pScale[PlayerRow(mover)] - v;
}
bool Level(int mover, int) { return players.pAnimFrame[PlayerRow(mover)] == 880; }
bool Pressing(int mover, int) { return players.pAnimFrame[PlayerRow(mover)] == 881; }
bool LevelLarger(int m, int v) { return Level(m, v) && Gap(m, v) > 0; }
bool LevelSmaller(int m, int v) { return Level(m, v) && Gap(m, v) < 0; }
bool PressingLarger(int m, int v) { return Pressing(m, v) && Gap(m, v) > 0; }
bool PressingSmaller(int m, int v) { return Pressing(m, v) && Gap(m, v) < 0; }

// The arms of both bent by |g|: `sign` is the sign of g.
template <std::size_t N>
constexpr void ArmsByGap(SheetRows<N>& r, bool (*test)(int, int), double sign) {
  for (const Side who : {M, V}) {
    r.Add(If(test, Row(E, F, Op::kLimbOffset, who, 0, 0, -sign, 0, Limbs({8, 11}))));
    r.Add(If(test, Row(E, F, Op::kLimbOffset, who, 0, 0, sign, 0, Limbs({9, 12}))));
  }
}

constexpr auto BuildStrength() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Pose(E, 5, M, 880, 3);
  r.Add(Row(E, 5, Op::kToVictimY, M, 1.0 / 3));
  r.Pose(E, 5, V, 880, 3);
  r.Add(Row(E, 5, Op::kFaceMover, V));
  r.Add(Row(E, 5, Op::kVictimX, V, 40));
  r.Add(Row(E, 5, Op::kEaseY, V, 1.0 / 3));
  r.Add(Row(E, 5, Op::kWrench, V, -1));
  r.Add(Row(E, 5, Op::kRelease, M, 0, 0));
  r.Add(Row(2, 2, Op::kStepSound, M, 0.5));
  r.Add(Row(kLoop, F, Op::kHold, M, 0.1, 5, 1, -1, 1));
  r.Add(If(Negative, Row(kLoop, F, Op::kPose, M, 880)));
  r.Add(If(Negative, Row(kLoop, F, Op::kPose, V, 880)));
  r.Add(If(Positive, Row(kLoop, F, Op::kPose, M, 881)));
  r.Add(If(Positive, Row(kLoop, F, Op::kPose, V, 882)));
  r.Add(Row(kLoop, F, Op::kToVictimY, M));
  r.Add(Row(kLoop, F, Op::kToVictim, M, -40));
  // The victim's drift in the hold must not turn it away from the locked hands.
  r.Add(Row(kLoop, F, Op::kFaceMover, V));
  // The swap, then (on a low value in hand) the victim's way out of the lock.
  r.Add(Row(kLoop, F, Op::kContest, M, 10, 1, 6));
  r.Add(Row(kLoop, F, Op::kCounter, M, 1, 285, 285, 0));
  r.Add(Row(kLoop, F, Op::kCounter, M, 0, 286, 286, 0));
  r.Add(Row(kLoop, F, Op::kCounter, M, 0, 317, 318, 0));
  r.Add(Row(kLoop, F, Op::kCounter, M, 0, 311, 311, 0));
  r.Add(Row(kLoop, F, Op::kCounter, M, 0, 338, 338, 0));
  r.Add(Row(kLoop, F, Op::kCounter, M, 1, 380, 380, 0));
  // The size matching, on the poses chosen.
  r.Add(If(Level, Row(E, F, Op::kLimbOffset, M, 0, 0, 1, 0, Limbs({2}))));
  r.Add(If(Level, Row(E, F, Op::kLimbOffset, V, 0, 0, -1, 0, Limbs({2}))));
  ArmsByGap(r, LevelLarger, 1);
  ArmsByGap(r, LevelSmaller, -1);
  r.Add(If(Pressing, Row(kLoop, F, Op::kLimbOffset, M, 0, 0, 1, 0, Limbs({2}))));
  r.Add(If(PressingSmaller, Row(kLoop, F, Op::kLimbOffset, V, 0, 0, -2, 0, Limbs({2}))));
  r.Add(If(PressingLarger, Row(kLoop, F, Op::kLimbOffset, V, 0, 0, 1, 0, Limbs({2}))));
  r.Add(Row(6, 99, Op::kMinTick, M, 110, 0, 0, 0, 0, kNR));
  return r;
}
constexpr auto kStrength = BuildStrength();

// --- The Burning Hammer: the victim, its back to the mover, is hoisted across the mover's
// shoulders and driven head first behind it; the mover falls back with it and lies.
constexpr int kHammerIds[] = {362};

constexpr auto BuildHammer() {
  SheetRows<120> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kSameFacing, V));
  r.Add(If(RanIn, Row(7, 19, Op::kMinTick, M, 20)));
  r.Add(Row(E, 4, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 4, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Add(Row(E, 4, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, 4, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(5, F, Op::kLimbZ, M, -2000, 0, 0, 0, kRightArm));
  r.Add(Row(5, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm | kRightLeg));
  r.Pose(E, 4, M, 163, 3);
  r.Pose(E, 4, V, 234, 3);
  r.Add(Row(E, 4, Op::kVictimX, V, 55));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 267, 267, 3));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 268, 268, 4));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 341, 341, 4));
  for (const int from : {5, 18}) {
    const int to = from == 5 ? 13 : 19;
    r.Pose(from, to, M, 164, 3);
    r.Add(Row(from, to, Op::kLimbOffset, M, -15, 0, 0, 0, Limbs({9})));
    r.Add(Row(from, to, Op::kLimbOffset, M, -20, 0, 0, 0, Limbs({11})));
    r.Pose(from, to, V, 884, 3);
    r.Add(Row(from, to, Op::kVictimX, V, 5));
    r.Add(Row(from, to, Op::kLift, V, 0.6, 0, 0, 0, 0, kBySquares));
  }
  r.Pose(14, 17, M, 167, 3);
  r.Add(Row(14, 17, Op::kLimbOffset, M, -10, 0, 0, 0, Limbs({2})));
  r.Add(Row(14, 17, Op::kLimbOffset, M, -15, 0, 0, 0, Limbs({9})));
  r.Add(Row(14, 17, Op::kLimbOffset, M, -20, 0, 0, 0, Limbs({11})));
  r.Pose(14, 17, V, 884, 3);
  r.Add(Row(14, 17, Op::kVictimX, V, 10));
  r.Add(Row(14, 17, Op::kLimbOffset, V, -20, 0, 0, 0, Limbs({3})));
  r.Add(Row(14, 17, Op::kLimbOffset, V, 20, 0, 0, 0, Limbs({8, 11, 4, 6})));
  r.Add(Row(14, 17, Op::kLift, V, 0.35, 0, 0, 0, 0, kBySquares));
  r.Add(Row(14, 14, Op::kStepSound, M, 0.5));
  r.Add(Row(17, 17, Op::kReversal, M, 3));
  r.Add(Row(17, 17, Op::kBreak, M, 1, 3));
  r.Add(Row(17, 17, Op::kCounter, M, 1, 356, 357, 8));
  r.Add(Row(18, 18, Op::kDirect, M, -1));
  r.Add(Row(19, 19, Op::kSwingSound, M, 0.25));
  r.Pose(20, 23, M, 886, 3);
  r.Add(Row(20, 21, Op::kLift, M, 30));
  r.Pose(20, 23, V, 885, 3);
  r.Add(Row(20, 23, Op::kVictimX, V, -50));
  r.Add(Row(20, 23, Op::kLift, V, 0.5, 0, 0, 0, 0, kBySquares));
  r.Add(Row(20, 21, Op::kLift, V, 30));
  r.Add(Row(23, 23, Op::kThrowOut, M, -1, 81));
  r.Pose(24, 28, M, 887, 3);
  r.Pose(24, 28, V, 888, 3);
  r.Add(Row(24, 28, Op::kVictimX, V, -50));
  r.Add(Row(23, 29, Op::kSmashes, V, 3, 0));
  r.Add(Row(25, 25, Op::kImpact, M, 2, 10, 2));
  // The victim falls free at 29; the mover lies hurt on its back and settles to 33.
  r.Add(Row(29, 29, Op::kNudgeY, V, -1));
  r.Add(Row(29, 29, Op::kBounce, V, 10));
  r.Add(Row(29, 29, Op::kStagger, V, -50));
  r.Add(Row(29, 29, Op::kFallInto, V, 50, 5));
  r.Pose(29, 33, M, 84, 3);
  r.Add(Row(29, 33, Op::kNudgeY, M, 1));
  r.Add(Row(30, 30, Op::kBounce, M, 5));
  r.Add(Row(30, 30, Op::kLift, M, -10));
  r.Add(Row(33, F, Op::kLetGo, M));
  r.Add(Row(33, F, Op::kStagger, M, 0));
  r.Add(Row(33, F, Op::kEndIn, M, 90));
  return r;
}
constexpr auto kHammer = BuildHammer();

// The family stands after the holds and the takedowns: the Leapfrog Bulldog's bulldog and the
// Side Backbreaker's finish first run in the next pass, at the tick set + 1.
constexpr MoveSheet kSheets[] = {
    {kRearGripIds, 100, kRearGrip.Span()}, {kSideSlamIds, 18, kSideSlam.Span()},
    {kRearLeapIds, 27, kRearLeap.Span()},  {kBentLiftIds, 27, kBentLift.Span()},
    {kStrengthIds, 100, kStrength.Span()}, {kHammerIds, 33, kHammer.Span()},
};

}  // namespace

std::span<const MoveSheet> ReverseSheets() { return kSheets; }
