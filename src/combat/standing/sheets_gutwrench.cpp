// The gutwrench lifts and the neckbreakers: the gutwrench grip about the bent victim's waist (the
// Gutwrench Suplex turns and throws it; the lifts take it up and finish as the crucifix drop, the
// shoulder breaker, the Dominator, or go on as other moves), the Backslide from back to back, the
// sitting and falling neckbreakers, and the Falling Clothesline with the Step Through Neckbreaker.

#include "bodies/player.h"
#include "combat/grapple/move_kit.h"
#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_rows.h"
#include "combat/standing/sheet_tests.h"

namespace {

using namespace sheet_tests;

constexpr int E = kEveryTick, F = kForever;
constexpr std::uint16_t kNR = kNotReversing;
constexpr Side M = kMover, V = kVictim;
constexpr std::uint16_t kRightLeg = Limbs({4, 5});

int Move(int mover) { return players.pAnim[PlayerRow(mover)]; }
// The lifts (every member but the Gutwrench Suplex); those that leave the lift at 16 for 21.
bool Lifting(int mover, int) { return Move(mover) != 363; }
bool LeavesAt16(int mover, int) { return Move(mover) != 363 && Move(mover) != 364; }
bool Crucifix(int mover, int) { return Move(mover) == 366 || Move(mover) == 374; }
bool StillHeld(int mover, int victim) { return victim > 0 && VictimOf(mover) == victim; }

// --- The gutwrench: the bent victim gripped about the waist, face to face.
constexpr int kGutwrenchIds[] = {363, 364, 365, 366, 372, 374};

constexpr auto BuildGutwrench() {
  SheetRows<255> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR));
  r.Pose(E, 5, M, 889, 3);
  r.Pose(E, 5, V, 890, 3);
  r.Add(Row(E, 9, Op::kFaceMover, V));
  r.Add(Row(E, 5, Op::kVictimX, V, 30));
  r.Add(Row(E, 5, Op::kLimbZ, V, 2000, 0, 0, 0, kRightLeg));
  r.Add(Row(5, 5, Op::kStepSound, M, 0.5));
  r.Add(Row(5, 5, Op::kCounterList, M, kBuriedHeadList));
  r.Pose(6, 9, M, 891, 3);
  r.Pose(6, 9, V, 892, 3);
  r.Add(Row(6, 9, Op::kVictimX, V, 5));
  r.Add(Row(6, 9, Op::kLift, V, 0, 0.55));
  r.Add(Row(9, 9, Op::kBreak, M, 0, 1));
  r.Add(Row(9, 9, Op::kReversal, M, 1));
  r.Add(Row(9, 9, Op::kCounter, M, 0, 281, 281, 8));
  // The Gutwrench Suplex: the mover turns its back and throws the victim over onto its back.
  r.Add(MemberRow(363, 10, 10, Op::kTurnRound, M));
  r.Add(MemberRow(363, 10, 10, Op::kDirect, M, 1));
  r.Add(MemberRow(363, 10, 10, Op::kSnap, M, 893, 0, 0, 0, Limbs({10, 11})));
  r.Pose(10, 13, M, 893, 3, 363);
  r.Pose(10, 13, V, 894, 3, 363);
  r.Add(MemberRow(363, 10, 18, Op::kSameFacing, V));
  r.Add(MemberRow(363, 10, 13, Op::kVictimX, V, 35, 2));
  r.Add(MemberRow(363, 10, 13, Op::kLift, V, 0, 0.5));
  r.Add(MemberRow(363, 13, 13, Op::kCounter, M, 0, 231, 231, 6));
  r.Pose(14, 18, M, 895, 3, 363);
  r.Pose(14, 18, V, 896, 3, 363);
  r.Add(MemberRow(363, 14, 18, Op::kVictimX, V, 65));
  r.Add(MemberRow(363, 14, 14, Op::kThrowOut, M, 1, 80));
  r.Add(MemberRow(363, 14, 18, Op::kSmashes, V, 1, 1));
  r.Add(MemberRow(363, 16, 16, Op::kImpact, M, 1, 6, 2));
  r.Add(MemberRow(363, 18, 18, Op::kBounce, M, 5));
  r.Add(MemberRow(363, 18, 18, Op::kLift, M, -10));
  r.Add(MemberRow(363, 18, 18, Op::kBounce, V, 10));
  r.Add(MemberRow(363, 18, 18, Op::kLift, V, -20));
  r.Add(MemberRow(363, 19, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(363, 19, F, Op::kStagger, V, 30));
  r.Add(MemberRow(363, 19, F, Op::kBackFall, V));
  r.Add(MemberRow(363, 19, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(363, 19, F, Op::kStagger, M, 0));
  r.Add(MemberRow(363, 19, F, Op::kEndIn, M, 93));
  // The lift, shared by the others; the shoulder breaker holds it through 20.
  r.Add(If(Lifting, Row(10, 15, Op::kPose, M, 897)));
  r.Add(If(Lifting, Row(10, 15, Op::kPose, V, 898)));
  r.Add(If(Lifting, Row(10, 15, Op::kFaceMover, V)));
  r.Add(If(Lifting, Row(10, 15, Op::kVictimX, V, -10)));
  r.Add(If(Lifting, Row(10, 15, Op::kLift, V, 0, 0.55)));
  r.Add(If(Lifting, Row(10, 10, Op::kDirect, M, 1)));
  r.Add(If(Lifting, Row(15, 15, Op::kStepSound, M, 0.5)));
  r.Add(If(Lifting, Row(15, 15, Op::kBreak, M, 0, 1)));
  r.Add(If(Lifting, Row(15, 15, Op::kReversal, M, 1)));
  r.Add(If(Lifting, Row(15, 15, Op::kCounter, M, 1, 281, 281, 14)));
  r.Add(If(LeavesAt16, Row(16, 16, Op::kMinTick, M, 21, 0, 0, 0, 0, kNR)));
  r.Add(MemberRow(364, 16, 20, Op::kPose, M, 897));
  r.Add(MemberRow(364, 16, 20, Op::kPose, V, 898));
  r.Add(MemberRow(364, 16, 20, Op::kFaceMover, V));
  r.Add(MemberRow(364, 16, 20, Op::kVictimX, V, -10));
  r.Add(MemberRow(364, 16, 20, Op::kLift, V, 0, 0.55));
  r.Add(If(Lifting, Row(21, 21, Op::kCounter, M, 0, 367, 367, 4)));
  r.Add(If(Lifting, Row(21, 21, Op::kCounter, M, 0, 368, 369, 0)));
  r.Add(If(Lifting, Row(21, 21, Op::kCounter, M, 1, 370, 370, 4)));
  r.Add(MemberRow(372, 21, 21, Op::kContinueAs, M, 369, 6));
  // The crucifix: up over the mover's head, spread, and dropped in a powerbomb.
  r.Add(If(Crucifix, Row(21, 44, Op::kFaceMover, V)));
  r.Add(If(Crucifix, Row(21, 26, Op::kPose, M, 906)));
  r.Add(If(Crucifix, Row(21, 26, Op::kPose, V, 907)));
  r.Add(If(Crucifix, Row(21, 26, Op::kVictimX, V, -30)));
  r.Add(If(Crucifix, Row(21, 26, Op::kLift, V, 0, 0.35)));
  r.Add(If(Crucifix, Row(26, 26, Op::kCounter, M, 1, 367, 367, 4)));
  r.Add(If(Crucifix, Row(26, 26, Op::kCounter, M, 1, 368, 369, 0)));
  r.Add(If(Crucifix, Row(27, 35, Op::kPose, M, 908)));
  r.Add(If(Crucifix, Row(27, 35, Op::kPose, V, 909)));
  r.Add(If(Crucifix, Row(27, 35, Op::kVictimX, V, 0)));
  r.Add(If(Crucifix, Row(27, 35, Op::kLift, V, 0, 0.75)));
  r.Add(If(Crucifix, Row(27, 27, Op::kDirect, M, 1)));
  r.Add(If(Crucifix, Row(28, 28, Op::kBreak, M, 1, 2)));
  r.Add(MemberRow(374, 32, 32, Op::kContinueAs, M, 227, 24));
  r.Add(MemberRow(366, 35, 35, Op::kCounter, M, 1, 281, 281, 14));
  r.Pose(36, 39, M, 910, 3, 366);
  r.Pose(36, 39, V, 911, 3, 366);
  r.Add(MemberRow(366, 36, 39, Op::kVictimX, V, 55));
  r.Add(MemberRow(366, 36, 39, Op::kLift, V, 0, 0.35));
  r.Add(MemberRow(366, 38, 38, Op::kThrowOut, M, 1, 80));
  r.Add(MemberRow(366, 38, 44, Op::kSmashes, V, 3, 1));
  r.Add(MemberRow(366, 42, 42, Op::kImpact, M, 1, 8, 2));
  r.Pose(40, 44, M, 912, 3, 366);
  r.Add(MemberRow(366, 40, 44, Op::kForward, M, 5));
  r.Add(MemberRow(366, 40, 44, Op::kForward, V, 5));
  r.Pose(40, 44, V, 913, 3, 366);
  r.Add(MemberRow(366, 40, 44, Op::kVictimX, V, 60));
  r.Add(MemberRow(366, 44, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(366, 44, F, Op::kBounce, V, 12));
  r.Add(MemberRow(366, 44, F, Op::kLift, V, -20));
  r.Add(MemberRow(366, 44, F, Op::kStagger, V, 50));
  r.Add(If(StillHeld, MemberRow(366, 44, F, Op::kState, V, 50, 2, 0, 51)));
  r.Add(MemberRow(366, 44, F, Op::kLetGo, M));
  r.Add(MemberRow(366, 44, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(366, 44, F, Op::kEndIn, M, 93, -3));
  // The Reverse Shoulder Breaker: dropped across the mover's shoulder as it sits down.
  r.Pose(21, 28, M, 899, 3, 364);
  r.Pose(21, 28, V, 900, 3, 364);
  r.Add(MemberRow(364, 21, 33, Op::kFaceMover, V));
  r.Add(MemberRow(364, 21, 28, Op::kVictimX, V, 25));
  r.Add(MemberRow(364, 21, 28, Op::kLift, V, 0, 0.15));
  r.Add(MemberRow(364, 21, 21, Op::kSwingSound, M, 0.25));
  r.Add(MemberRow(364, 23, 33, Op::kSmashes, V, 3, 0));
  r.Add(MemberRow(364, 23, 23, Op::kImpact, M, 3, 7, 2));
  r.Add(MemberRow(364, 24, 24, Op::kBounce, M, 5));
  r.Add(MemberRow(364, 24, 24, Op::kLift, M, -10));
  r.Add(MemberRow(364, 24, 24, Op::kBounce, V, 10));
  r.Add(MemberRow(364, 24, 24, Op::kLift, V, -20));
  r.Pose(29, 33, M, 901, 3, 364);
  r.Pose(29, 33, V, 902, 3, 364);
  r.Add(MemberRow(364, 29, 33, Op::kVictimX, V, 65));
  r.Add(MemberRow(364, 30, 30, Op::kFallSound, V, 0.25));
  r.Add(MemberRow(364, 33, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(364, 33, F, Op::kStagger, V, 0));
  r.Add(MemberRow(364, 33, F, Op::kFallInto, V, 93, 3));
  r.Add(MemberRow(364, 33, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(364, 33, F, Op::kStagger, M, 0));
  r.Add(MemberRow(364, 33, F, Op::kEndIn, M, 96));
  // The Dominator: swung round and thrown face down ahead.
  r.Pose(21, 24, M, 903, 3, 365);
  r.Pose(21, 24, V, 904, 3, 365);
  r.Add(MemberRow(365, 21, 29, Op::kFaceMover, V));
  r.Add(MemberRow(365, 21, 24, Op::kVictimX, V, 30));
  r.Add(MemberRow(365, 21, 24, Op::kLift, V, 0, 0.35));
  r.Add(MemberRow(365, 21, 21, Op::kSwingSound, M, 0.25));
  r.Pose(25, 29, M, 905, 3, 365);
  r.Pose(25, 29, V, 224, 3, 365);
  r.Add(MemberRow(365, 25, 29, Op::kVictimX, V, 70));
  r.Add(MemberRow(365, 25, 25, Op::kThrowOut, M, 1, 82));
  r.Add(MemberRow(365, 25, 29, Op::kSmashes, V, 1, -1));
  r.Add(MemberRow(365, 27, 27, Op::kImpact, M, 1, 7, 2));
  r.Add(MemberRow(365, 28, 28, Op::kBounce, V, 10));
  r.Add(MemberRow(365, 29, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(365, 29, F, Op::kStagger, V, 30));
  r.Add(MemberRow(365, 29, F, Op::kFrontFall, V));
  r.Add(MemberRow(365, 29, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(365, 29, F, Op::kEndIn, M, 0, -3));
  // The grip's depths, the victim drawn in front last.
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  return r;
}
constexpr auto kGutwrench = BuildGutwrench();

// --- The Backslide: back to back, the mover hooks the victim's arms and pulls it down
// backwards over itself.
constexpr int kBackslideIds[] = {367};

constexpr auto BuildBackslide() {
  SheetRows<105> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8})));
  r.Add(Row(E, 3, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Add(Row(4, F, Op::kLimbZ, M, 4000, 0, 0, 0, Limbs({9, 10})));
  r.Add(Row(16, 20, Op::kLimbZ, M, 4000, 0, 0, 0, Limbs({8})));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  // From the clinch or a caught limb the mover turns its back first.
  r.Add({1, 1, Op::kTakeFacing, M, 0, 0, 0, 0, 0, kNR, 0, 201});
  r.Add({1, 1, Op::kTakeFacing, M, 0, 0, 0, 0, 0, kNR, 0, 209});
  r.Add(Row(1, F, Op::kFaceMover, V));
  r.Pose(E, 3, M, 29, 3);
  r.Pose(E, 3, V, 29, 3);
  r.Add(Row(1, 3, Op::kVictimX, V, -40));
  r.Pose(4, 7, M, 914, 3);
  r.Pose(4, 7, V, 914, 3);
  r.Add(Row(4, 7, Op::kVictimX, V, -25));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(7, 7, Op::kCounter, M, 1, 368, 369, 0));
  r.Add(Row(7, 7, Op::kCounter, M, 0, 366, 366, 21));
  r.Pose(8, 11, M, 915, 3);
  r.Pose(8, 11, V, 916, 3);
  r.Add(Row(8, 11, Op::kVictimX, V, -10));
  r.Add(Row(8, 8, Op::kStepSound, M, 0.5));
  r.Add(Row(11, 11, Op::kReversal, M, 1));
  r.Add(Row(11, 11, Op::kBreak, M, 0, 1));
  r.Add(Row(11, 11, Op::kCounter, M, 5, 367, 367, 4));
  r.Pose(12, 15, M, 917, 3);
  r.Pose(12, 15, V, 918, 3);
  r.Add(Row(12, 15, Op::kVictimX, V, 15));
  r.Add(Row(12, 19, Op::kSmashes, V, 3, 0));
  r.Pose(16, 20, M, 919, 3);
  r.Pose(16, 20, V, 920, 3);
  // A victim held back by a wall or an item stays; the mover comes to it instead.
  r.Add(Row(16, 20, Op::kVictimX, V, 40, 0, 0, 0, 0, kNotHeldBack));
  r.Add(Row(16, 20, Op::kToVictim, M, 40, 0, 0, 0, 0, kOwnFacing | kHeldBack));
  r.Add(Row(18, 18, Op::kImpact, M, -1, 4, 1));
  r.Add(Row(18, 18, Op::kBounce, V, 5));
  r.Add(Row(18, 18, Op::kLift, V, -10));
  r.Add(Row(20, F, Op::kNudgeY, V, 1));
  r.Add(Row(20, F, Op::kStagger, V, -30, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(20, F, Op::kFallInto, V, 50));
  r.Add(Row(20, F, Op::kNudgeY, M, -1));
  r.Add(Row(20, F, Op::kStagger, M, 0));
  r.Add(Row(20, F, Op::kEndIn, M, 93));
  return r;
}
constexpr auto kBackslide = BuildBackslide();

// The escape rolls of a neckbreaker's grip, at tick `at`.
template <std::size_t N>
constexpr void NeckbreakerRolls(SheetRows<N>& r, int at, int backslideRisk) {
  r.Add(Row(at, at, Op::kCounter, M, backslideRisk, 367, 367, 4));
  r.Add(Row(at, at, Op::kCounter, M, 0, 366, 366, 21));
  r.Add(Row(at, at, Op::kCounter, M, 1, 368, 369, 0));
  r.Add(Row(at, at, Op::kReversal, M, 1));
  r.Add(Row(at, at, Op::kBreak, M, 0, 1));
}

// The grip of both neckbreakers (ticks first to last): the head taken, blended faster from the
// clinch; from the clinch or a caught limb the mover turns round into it.
template <std::size_t N>
constexpr void NeckbreakerGrip(SheetRows<N>& r, int first, int last) {
  r.Pose(E, last, M, 416, 2);
  r.Add({E, last, Op::kTransition, M, 3, 0, 0, 0, 0, 0, 0, -201});
  r.Pose(E, last, V, 234, 2);
  r.Add({E, last, Op::kTransition, V, 3, 0, 0, 0, 0, 0, 0, -201});
  r.Add(Row(E, last, Op::kFaceMover, V));
  r.Add(Row(first, first, Op::kSnap, M, 416, 0, 0, 0, Limbs({2})));
  r.Add({first, first, Op::kTurnRound, M, 0, 0, 0, 0, 0, kNR, 0, 201});
  r.Add({first, first, Op::kTurnRound, M, 0, 0, 0, 0, 0, kNR, 0, 209});
  r.Add(Row(2, 2, Op::kStepSound, M, 0.5));
}

// --- The Sitting Neckbreaker: the mover takes the victim's head, jumps and sits down with it.
constexpr int kSittingIds[] = {368};

constexpr auto BuildSitting() {
  SheetRows<105> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Add(Row(E, 13, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, 13, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({3})));
  NeckbreakerGrip(r, 1, 8);
  r.Add(Row(E, 8, Op::kToVictim, M, -50, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(E, 5, Op::kLimbOffset, M, -60, 0, 0, 0, Limbs({5})));
  r.Add(Row(6, 9, Op::kLift, M, 15));
  r.Add(Row(6, 9, Op::kLift, V, 15));
  r.Add(Row(7, 8, Op::kLift, M, 15));
  r.Add(Row(7, 8, Op::kLift, V, 15));
  NeckbreakerRolls(r, 8, 2);
  r.Pose(9, 13, M, 418, 3);
  r.Add(Row(9, 13, Op::kForward, M, 1));
  r.Add(Row(9, 13, Op::kForward, V, 1));
  r.Pose(9, 13, V, 922, 3);
  r.Add(Row(9, 18, Op::kFaceMover, V));
  r.Add(Row(9, 18, Op::kVictimX, V, -35));
  r.Add(Row(9, 13, Op::kSmashes, V, 1, 0));
  r.Add(Row(9, 13, Op::kSmashes, M, 1, 0));
  r.Add(Row(10, 10, Op::kImpact, M, 3, 7, 2));
  r.Add(Row(13, 13, Op::kBounce, M, 10));
  r.Add(Row(13, 13, Op::kBounce, V, 10));
  r.Pose(14, 18, M, 421, 3);
  r.Pose(14, 18, V, 923, 3);
  r.Add(Row(18, F, Op::kFallSound, V, 0.25));
  r.Add(Row(18, F, Op::kNudgeY, V, -1));
  r.Add(Row(18, F, Op::kStagger, V, 0));
  r.Add(Row(18, F, Op::kFallInto, V, 52, 9));
  r.Add(Row(18, F, Op::kNudgeY, M, 1));
  r.Add(Row(18, F, Op::kStagger, M, 0));
  r.Add(Row(18, F, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kSitting = BuildSitting();

// --- The Falling Neckbreaker: the same grip, both placed about their midpoint and falling
// together; the victim is let go as they land and the mover lies down after it.
constexpr int kFallingIds[] = {369};

constexpr auto BuildFalling() {
  SheetRows<105> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, 12, Op::kDepth, V, -1));
  r.Add(Row(E, 12, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({3})));
  r.Add(Row(E, 12, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR));
  NeckbreakerGrip(r, 2, 5);
  r.Add(Row(E, 5, Op::kMid, M, 25));
  NeckbreakerRolls(r, 5, 1);
  r.Add(Row(5, 8, Op::kLift, M, 15));
  r.Add(Row(5, 8, Op::kLift, V, 15));
  r.Add(Row(6, 7, Op::kLift, M, 15));
  r.Add(Row(6, 7, Op::kLift, V, 15));
  r.Pose(6, 8, M, 424, 2);
  r.Pose(6, 8, V, 922, 3);
  r.Add(Row(6, 12, Op::kFaceMover, V));
  r.Add(Row(6, 8, Op::kMid, M, 40));
  r.Add(Row(6, 8, Op::kLimbOffset, V, -10, 0, 0, 0, Limbs({1})));
  r.Add(Row(6, 12, Op::kSmashes, V, 1, 0));
  r.Add(Row(6, 12, Op::kSmashes, M, 1, 0));
  r.Pose(9, 12, M, 422, 2);
  r.Pose(9, 12, V, 924, 3);
  r.Add(Row(9, 12, Op::kMid, M, 52));
  r.Add(Row(9, 9, Op::kImpact, M, 3, 6, 2));
  r.Add(Row(2, 12, Op::kForward, M, 1));
  r.Add(Row(2, 12, Op::kForward, V, 1));
  // The landing: the victim free at 13, the mover lying by 17.
  r.Add(Row(13, 13, Op::kNudgeY, V, -1));
  r.Add(Row(13, 13, Op::kBounce, V, 10));
  r.Add(Row(13, 13, Op::kStagger, V, 0));
  r.Add(If(StillHeld, Row(13, 13, Op::kState, V, 52, 0, 0, 51)));
  r.Add(Row(13, 13, Op::kLetGo, M));
  r.Add(Row(13, 13, Op::kNudgeY, M, 1));
  r.Add(Row(13, 13, Op::kBounce, M, 10));
  r.Pose(13, 17, M, 421, 3);
  r.Add(Row(13, 17, Op::kForward, M, 1));
  r.Add(Row(17, F, Op::kLetGo, M));
  r.Add(Row(17, F, Op::kStagger, M, 0));
  r.Add(Row(17, F, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kFalling = BuildFalling();

// --- The Falling Clothesline: the mover throws itself arm first at the victim and both fall;
// the Step Through Neckbreaker opens the same way and goes on as the falling neckbreaker.
constexpr int kClotheslineIds[] = {370, 371};

constexpr auto BuildClothesline() {
  SheetRows<120> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Add(Row(E, F, Op::kFaceAgainst, M));
  r.Add(MemberRow(370, E, 6, Op::kDepth, V, 1));
  r.Add(MemberRow(370, E, 6, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(MemberRow(370, E, 6, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(MemberRow(371, E, F, Op::kDepth, V, 1));
  r.Add(MemberRow(371, E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(MemberRow(371, E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Pose(E, 3, M, 925, 2);
  r.Add(Row(E, 3, Op::kToVictim, M, 25, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(E, 3, Op::kLift, M, 0, 0, 0.1));
  r.Pose(E, 3, V, 926, 2);
  r.Add(Row(3, 3, Op::kSwingSound, M, 0.5, 0, 0, 0, 0, kNR));
  r.Add(Row(3, 3, Op::kReversal, M, 1));
  r.Add(Row(3, 3, Op::kCounter, M, 2, 286, 286, 7));
  r.Add(Row(4, 12, Op::kForward, M, 2));
  r.Add(Row(4, 12, Op::kForward, V, 2));
  r.Pose(4, 6, M, 927, 2);
  r.Add(Row(4, 6, Op::kToVictim, M, -10, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(4, 6, Op::kLift, M, 0, 0, 0.15));
  r.Pose(4, 6, V, 928, 2);
  r.Add(MemberRow(371, 5, 5, Op::kContinueAs, M, 369, 6));
  r.Add(MemberRow(370, 6, 6, Op::kBreak, M, 2, 1));
  r.Add(MemberRow(370, 6, 6, Op::kCounter, M, 0, 364, 366, 10));
  r.Pose(7, 11, M, 929, 3, 370);
  r.Add(MemberRow(370, 7, 11, Op::kToVictim, M, -30, 0, 0, 0, 0, kOwnFacing));
  r.Pose(7, 11, V, 930, 3, 370);
  r.Add(MemberRow(370, 7, 11, Op::kSmashes, V, 1, 0));
  r.Add(MemberRow(370, 7, 11, Op::kSmashes, M, 1, 0));
  r.Add(MemberRow(370, 9, 9, Op::kImpact, M, 2, 5, 2));
  r.Add(MemberRow(370, 11, 11, Op::kSeamless, M, 429, 4, 0));
  // The victim falls one of three ways: 51 half the time, 50 or 52 a quarter each; the stagger
  // point lies ahead of it in 52 and behind it otherwise.
  r.Add(MemberRow(370, 12, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(370, 12, F, Op::kBounce, V, 10));
  r.Add(MemberRow(370, 12, F, Op::kChance, M, 4, 0, 2));
  r.Add(MemberRow(370, 12, F, Op::kStagger, V, 20, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(370, 12, F, Op::kFallInto, V, 52));
  r.Add(MemberRow(370, 12, F, Op::kChance, M, 3, 0, 2));
  r.Add(MemberRow(370, 12, F, Op::kStagger, V, -20, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(370, 12, F, Op::kFallInto, V, 50));
  r.Add(If(StillHeld, MemberRow(370, 12, F, Op::kStagger, V, -20, 0, 0, 0, 0, kOwnFacing)));
  r.Add(MemberRow(370, 12, F, Op::kFallInto, V, 51));
  r.Add(MemberRow(370, 12, F, Op::kLetGo, M));
  r.Add(MemberRow(370, 12, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(370, 12, F, Op::kBounce, M, 10));
  r.Add(MemberRow(370, 12, F, Op::kStagger, M, 30, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(370, 12, F, Op::kEndIn, M, 52, 9));
  return r;
}
constexpr auto kClothesline = BuildClothesline();

// The gutwrench before the falling neckbreaker, which the Shoulder Neckbreaker runs in the same
// pass; the clothesline after it, so the Step Through Neckbreaker first runs it next pass.
constexpr MoveSheet kSheets[] = {
    {kGutwrenchIds, 44, kGutwrench.Span()},     {kBackslideIds, 20, kBackslide.Span()},
    {kSittingIds, 18, kSitting.Span()},         {kFallingIds, 17, kFalling.Span()},
    {kClotheslineIds, 12, kClothesline.Span()},
};

}  // namespace

std::span<const MoveSheet> GutwrenchSheets() { return kSheets; }
