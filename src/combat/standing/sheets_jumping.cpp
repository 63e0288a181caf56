// The jumping, flipping and sweeping moves: the Jumping Facebuster, the Arm Drag, the Flying
// Crossbody that a flyer lands with, the Seated Roll-Up, the Monkey Flip, the Russian Legsweep
// and the Brontax Smash, swung overhead from side to side until a roll ends it.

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

// --- The Jumping Facebuster: both jump together; the mover drops onto its back and drives the
// victim face first into the floor. Each window places the two about their midpoint.
constexpr int kFacebusterIds[] = {375};

constexpr auto BuildFacebuster() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Add(If(RanIn, Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR)));
  r.Add(Row(E, 15, Op::kFaceMover, V));
  r.Pose(E, 5, M, 285, 3);
  r.Pose(E, 5, V, 943, 3);
  r.Add(Row(E, 5, Op::kMid, M, -45));
  r.Add(Row(3, 3, Op::kStepSound, M, 0.5));
  r.Add(Row(5, 5, Op::kCounterList, M, kBuriedHeadList));
  r.Pose(6, 8, M, 944, 2);
  r.Pose(6, 8, V, 945, 2);
  r.Add(Row(6, 8, Op::kMid, M, -25));
  r.Add(Row(6, 6, Op::kSwingSound, M, 0.25));
  r.Add(Row(6, 6, Op::kReversal, M, 2));
  r.Add(Row(6, 6, Op::kBreak, M, 2, 2));
  r.Pose(9, 11, M, 946, 2);
  r.Pose(9, 11, V, 947, 2);
  r.Add(Row(9, 11, Op::kMid, M, -43));
  r.Add(Row(9, 15, Op::kSmashes, V, 3, -1));
  r.Add(Row(9, 15, Op::kSmashes, M, 1, 0));
  r.Pose(12, 15, M, 948, 2);
  r.Pose(12, 15, V, 949, 2);
  r.Add(Row(12, 15, Op::kMid, M, -45));
  r.Add(Row(13, 13, Op::kImpact, M, 2, 8, 2));
  // Out of the clinch the two drift back as they jump.
  r.Add({6, 15, Op::kForward, M, -4, 0, 0, 0, 0, 0, 0, 201});
  r.Add({6, 15, Op::kForward, V, -4, 0, 0, 0, 0, 0, 0, 201});
  // The jump: both lifted together.
  for (const Side who : {M, V}) {
    r.Add(Row(6, 11, Op::kLift, who, 15));
    r.Add(Row(7, 10, Op::kLift, who, 15));
    r.Add(Row(8, 9, Op::kLift, who, 15));
  }
  r.Add(Row(15, F, Op::kNudgeY, V, -1));
  r.Add(Row(15, F, Op::kBounce, V, 10));
  r.Add(Row(15, F, Op::kStagger, V, 0, 20));
  r.Add(Row(15, F, Op::kFrontFall, V));
  r.Add(Row(15, F, Op::kNudgeY, M, 1));
  r.Add(Row(15, F, Op::kBounce, M, 10));
  r.Add(Row(15, F, Op::kStagger, M, -10));
  r.Add(Row(15, F, Op::kState, M, 68, 0, 5));
  return r;
}
constexpr auto kFacebuster = BuildFacebuster();

// --- The Arm Drag: the mover turns its back to the victim and throws it over its shoulder
// into a back fall, ending on all fours.
constexpr int kArmDragIds[] = {377};

constexpr auto BuildArmDrag() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Add(If(RanIn, Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR)));
  r.Add(Row(E, 4, Op::kFaceAgainst, M));
  r.Add(Row(5, F, Op::kTakeFacing, M));
  r.Pose(E, 4, M, 963, 3);
  r.Pose(E, 4, V, 235, 3);
  r.Add(Row(E, 4, Op::kVictimX, V, 45));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Pose(5, 8, M, 964, 3);
  r.Add(Row(5, 8, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Pose(5, 8, V, 965, 3);
  r.Add(Row(5, 8, Op::kVictimX, V, -20));
  r.Add(Row(5, 8, Op::kLift, V, 0, 0.4));
  r.Add(Row(5, 5, Op::kCounterList, M, kBackList));
  r.Add(Row(8, 8, Op::kReversal, M, 1));
  r.Add(Row(8, 8, Op::kBreak, M, 0, 1));
  r.Pose(9, 12, M, 966, 3);
  r.Pose(9, 12, V, 967, 3);
  r.Add(Row(9, 12, Op::kVictimX, V, 75));
  r.Add(Row(9, 12, Op::kLift, V, 0, 0.2));
  r.Add(Row(11, 17, Op::kSmashes, V, 3, 1));
  r.Pose(13, 17, M, 80, 3);
  r.Pose(13, 17, V, 968, 3);
  r.Add(Row(13, 17, Op::kVictimX, V, 120));
  r.Add(Row(14, 14, Op::kImpact, M, 1, 5, 2));
  r.Add(Row(16, 16, Op::kBounce, V, 5));
  r.Add(Row(16, 16, Op::kLift, V, -10));
  r.Add(Row(16, 16, Op::kSeamless, M, 427, 0, 0));
  r.Add(Row(17, F, Op::kNudgeY, V, -1));
  r.Add(Row(17, F, Op::kStagger, V, 20));
  r.Add(Row(17, F, Op::kBackFall, V));
  r.Add(Row(17, F, Op::kNudgeY, M, 1));
  r.Add(Row(17, F, Op::kEndIn, M, 93, -5));
  return r;
}
constexpr auto kArmDrag = BuildArmDrag();

// --- The Flying Crossbody: the flyer comes down across the victim at its height and bears it
// to the floor. The victim may catch it at tick 4 into a press, a backbreaker, a powerslam or a
// tombstone.
constexpr int kCrossbodyIds[] = {378};

constexpr auto BuildCrossbody() {
  SheetRows<75> r;
  r.Add(Row(E, F, Op::kToVictimY, M));
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm | kLeftArm));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, F, Op::kFaceMover, V));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Pose(E, 4, M, 975, 3);
  r.Add(Row(E, 4, Op::kToVictim, M, -25));
  r.Add(Row(E, 4, Op::kLift, M, 0, 0, 0.3));
  r.Pose(E, 4, V, 976, 3);
  r.Add(Row(4, 4, Op::kCounter, M, 1, 228, 228, 9));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 332, 332, 9));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 229, 229, 5));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 329, 329, 5));
  r.Add(Row(4, 4, Op::kBreak, M, 1, 1));
  r.Add(Row(4, 8, Op::kSmashes, V, 3, 0));
  r.Pose(5, 8, M, 178, 3);
  r.Add(Row(5, 11, Op::kToVictim, M, 10));
  r.Pose(5, 8, V, 412, 3);
  r.Add(Row(5, 8, Op::kLift, V, -5));
  r.Add(Row(6, 6, Op::kImpact, M, 1, 5, 1));
  r.Add(Row(8, 8, Op::kBounce, M, 10));
  r.Add(Row(8, 8, Op::kBounce, V, 10));
  r.Pose(9, 11, M, 177, 3);
  r.Pose(9, 11, V, 176, 3);
  r.Add(Row(11, F, Op::kNudgeY, V, 1));
  r.Add(Row(11, F, Op::kStagger, V, 0));
  r.Add(Row(11, F, Op::kFallInto, V, 51));
  r.Add(Row(11, F, Op::kLetGo, M));
  r.Add(Row(11, F, Op::kNudgeY, M, -1));
  r.Add(Row(11, F, Op::kStagger, M, 0));
  r.Add(Row(11, F, Op::kEndIn, M, 96, -5));
  return r;
}
constexpr auto kCrossbody = BuildCrossbody();

// --- The Seated Roll-Up: from behind, the mover sits down and rolls the victim back over
// itself.
constexpr int kRollUpIds[] = {379};

constexpr auto BuildRollUp() {
  SheetRows<75> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kSameFacing, V));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Pose(E, 4, M, 285, 3);
  r.Pose(E, 4, V, 286, 3);
  r.Add(Row(E, 4, Op::kVictimX, V, 25));
  r.Add(Row(4, 4, Op::kCounterList, M, kRearList));
  r.Pose(5, 8, M, 984, 3);
  r.Pose(5, 8, V, 985, 3);
  r.Add(Row(5, 8, Op::kVictimX, V, 0));
  r.Add(Row(5, 8, Op::kLift, V, 0, 0.25));
  r.Add(Row(6, 6, Op::kFallSound, M, 0.5));
  r.Add(Row(6, 6, Op::kBreak, M, 0, 1));
  r.Add(Row(7, 7, Op::kReversal, M, 1));
  r.Pose(9, 12, M, 986, 3);
  r.Pose(9, 12, V, 987, 3);
  r.Add(Row(9, 12, Op::kVictimX, V, -20));
  r.Add(Row(9, 13, Op::kSmashes, V, 1, 0));
  r.Add(Row(12, 12, Op::kImpact, M, -1, 4, 1));
  r.Pose(13, 16, M, 988, 3);
  r.Pose(17, 19, M, 990, 3);
  r.Add(Row(13, 19, Op::kToVictim, M, -15));
  r.Pose(13, 16, V, 989, 3);
  r.Pose(17, 19, V, 991, 3);
  r.Add(Row(16, 16, Op::kBounce, M, 5));
  r.Add(Row(16, 16, Op::kBounce, V, 5));
  r.Add(Row(20, F, Op::kNudgeY, V, -1));
  r.Add(Row(20, F, Op::kStagger, V, -50));
  r.Add(Row(20, F, Op::kFallInto, V, 50, 4));
  r.Add(Row(20, F, Op::kNudgeY, M, 1));
  r.Add(Row(20, F, Op::kStagger, M, 0));
  r.Add(Row(20, F, Op::kLetGo, M));
  r.Add(Row(20, F, Op::kState, M, 96, 0, 3));
  return r;
}
constexpr auto kRollUp = BuildRollUp();

// --- The Monkey Flip: the mover falls back with its feet in the victim's middle and flips it
// over its head into a back fall behind.
constexpr int kMonkeyFlipIds[] = {380};

constexpr auto BuildMonkeyFlip() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm | kRightLeg));
  r.Add(Row(E, 12, Op::kFaceMover, V));
  r.Add(Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR));
  r.Pose(E, 4, M, 718, 3);
  r.Add(Row(E, 4, Op::kToVictim, M, -50));
  r.Pose(E, 4, V, 719, 3);
  r.Add(Row(4, 4, Op::kReversal, M, 1));
  r.Add(Row(4, 4, Op::kBreak, M, 0, 3));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Pose(5, 8, M, 992, 3);
  r.Pose(5, 8, V, 993, 3);
  r.Add(Row(5, 8, Op::kVictimX, V, 15));
  r.Add(Row(6, 6, Op::kFallSound, M, 0.25));
  r.Add(Row(8, 8, Op::kCounter, M, 1, 424, 425, 6));
  r.Add(Row(8, 8, Op::kCounter, M, 0, 433, 433, 0));
  r.Add(Row(8, 8, Op::kCounter, M, 0, 338, 338, 0));
  r.Pose(9, 12, M, 994, 3);
  r.Pose(9, 12, V, 995, 3);
  r.Add(Row(9, 12, Op::kVictimX, V, -35));
  r.Add(Row(9, 12, Op::kLift, V, 0, 0.7));
  r.Add(Row(9, 9, Op::kSwingSound, M, 0.5));
  r.Add(Row(12, 12, Op::kThrowOut, M, -1, 83));
  r.Pose(13, 13, M, 994, 3);
  r.Pose(14, 16, M, 991, 3);
  r.Pose(13, 16, V, 534, 3);
  r.Add(Row(13, 16, Op::kLimbOffset, V, -30, 0, 0, 0, Limbs({1})));
  r.Add(Row(13, 16, Op::kLift, V, 0, 0.5));
  r.Add(Row(13, 16, Op::kForward, V, -16));
  r.Add(Row(13, 20, Op::kSmashes, V, 1, 1));
  r.Add(Row(15, 15, Op::kThrowOut, M, -1, 80));
  r.Pose(17, 20, M, 985, 3);
  r.Pose(17, 20, V, 84, 3);
  r.Add(Row(17, 20, Op::kForward, V, -10));
  r.Add(Row(18, 18, Op::kImpact, M, 1, 6, 0));
  r.Add(Row(20, 20, Op::kBounce, V, 10));
  r.Add(Row(20, F, Op::kNudgeY, V, 1));
  r.Add(Row(20, F, Op::kStagger, V, -40));
  r.Add(Row(20, F, Op::kBackFall, V));
  r.Add(Row(20, F, Op::kNudgeY, M, -1));
  r.Add(Row(20, F, Op::kStagger, M, 0));
  r.Add(Row(20, F, Op::kEndIn, M, 90));
  return r;
}
constexpr auto kMonkeyFlip = BuildMonkeyFlip();

// --- The Russian Legsweep: beside the victim and facing its way, the mover hooks its leg and
// sweeps it backward; both fall.
constexpr int kLegsweepIds[] = {381};

constexpr auto BuildLegsweep() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({3})));
  r.Add(Row(E, F, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftLeg));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({12, 13})));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftLeg));
  r.Add(Row(4, F, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Add(Row(E, F, Op::kTakeFacing, M));
  r.Add(Row(E, 1, Op::kMinTick, M, 2, 0, 0, 0, 0, kNR));
  r.Add(If(RanIn, Row(E, 2, Op::kMinTick, M, 3, 0, 0, 0, 0, kNR)));
  r.Pose(E, 5, M, 1008, 2);
  r.Pose(E, 5, V, 1009, 2);
  r.Add(Row(E, 13, Op::kToVictim, M, 30));
  r.Add(Row(5, 5, Op::kStepSound, M, 0.5));
  r.Pose(6, 10, M, 1010, 3);
  r.Pose(6, 10, V, 1011, 3);
  r.Add(Row(10, 10, Op::kReversal, M, 1));
  r.Add(Row(10, 10, Op::kCounterList, M, kBackList));
  r.Pose(11, 13, M, 1008, 3);
  r.Pose(11, 13, V, 1009, 3);
  r.Add(Row(11, 11, Op::kSwingSound, M, 0.5));
  r.Pose(14, 16, M, 1012, 2);
  r.Pose(14, 16, V, 1013, 2);
  r.Add(Row(14, 16, Op::kToVictim, M, 10));
  r.Add(Row(16, 16, Op::kBreak, M, 0, 1));
  r.Pose(17, 21, M, 1014, 3);
  r.Pose(17, 21, V, 1015, 3);
  r.Add(Row(17, 21, Op::kForward, M, -5));
  r.Add(Row(17, 21, Op::kForward, V, -5));
  r.Add(Row(17, 21, Op::kToVictim, M, -10));
  r.Add(Row(16, 21, Op::kSmashes, V, 1, 0));
  r.Add(Row(18, 18, Op::kImpact, M, 3, 6, 1));
  r.Add(Row(20, 20, Op::kBounce, M, 5));
  r.Add(Row(20, 20, Op::kBounce, V, 5));
  r.Add(Row(20, 20, Op::kLift, M, -10));
  r.Add(Row(20, 20, Op::kLift, V, -10));
  r.Add(Row(21, F, Op::kNudgeY, V, 2));
  r.Add(Row(21, F, Op::kStagger, V, -20, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(21, F, Op::kBackFall, V));
  r.Add(Row(21, F, Op::kNudgeY, M, -3));
  r.Add(Row(21, F, Op::kStagger, M, -40));
  r.Add(Row(21, F, Op::kEndIn, M, 50));
  return r;
}
constexpr auto kLegsweep = BuildLegsweep();

// --- The Brontax Smash: the victim swung from the mover's front up overhead and slammed down
// on the side the mover has turned to, cycle after cycle, burning the mover's power; after each
// slam the move goes on three times in four. The first cycle runs from tick 0, the later ones
// from 1.
constexpr int kBrontaxIds[] = {382};
constexpr int kBrontaxEnd = 22;  // the ending rows, reached when a cycle's roll ends the move

constexpr auto BuildBrontax() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kFuel, M, 25));
  r.Add(Row(E, 21, Op::kFaceMover, V));
  r.Pose(E, 4, M, 1177, 3);
  r.Pose(E, 4, V, 1178, 3);
  r.Add(Row(E, 4, Op::kVictimX, V, 50));
  r.Add(Row(E, 4, Op::kLift, V, 0, 0.25));
  r.Add(Row(1, 1, Op::kSwingSound, M, 0, 0.5));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Pose(5, 8, M, 1179, 3);
  r.Pose(5, 8, V, 1180, 3);
  r.Add(Row(5, 8, Op::kVictimX, V, 30));
  r.Add(Row(5, 8, Op::kLift, V, 0, 1));
  r.Add(Row(8, 8, Op::kStepSound, M, 0.5));
  r.Pose(9, 12, M, 1181, 3);
  r.Add(Row(12, 12, Op::kTurnRound, M));
  r.Add(Row(12, 12, Op::kFaceMover, V));
  r.Pose(9, 12, V, 1182, 3);
  r.Add(Row(9, 12, Op::kVictimX, V, 0));
  r.Add(Row(9, 12, Op::kLift, V, 0, 1));
  r.Add(Row(11, 11, Op::kSwingSound, M, 0, 0.5));
  r.Pose(13, 15, M, 1183, 2);
  r.Pose(13, 15, V, 1184, 2);
  r.Add(Row(13, 15, Op::kVictimX, V, 65));
  r.Add(Row(13, 15, Op::kLift, V, 0, 0.05));
  r.Add(Row(13, 20, Op::kSmashes, V, 3, 0));
  r.Pose(16, 18, M, 1185, 2);
  r.Pose(16, 18, V, 1186, 2);
  r.Add(Row(16, 18, Op::kVictimX, V, 75));
  r.Add(Row(17, 17, Op::kImpact, M, 1, 2, 1));
  r.Add(Row(18, 18, Op::kBounce, V, 5));
  r.Add(Row(18, 18, Op::kLift, V, -10));
  r.Pose(19, 21, M, 1187, 2);
  r.Pose(19, 21, V, 1188, 2);
  r.Add(Row(19, 21, Op::kVictimX, V, 80));
  r.Add(Row(21, 21, Op::kStepSound, M, 0.5));
  r.Add(Row(21, 21, Op::kCycle, M, 0, kBrontaxEnd));
  r.Add(Row(kBrontaxEnd, F, Op::kNudgeY, V, 1));
  r.Add(Row(kBrontaxEnd, F, Op::kStagger, V, 25));
  r.Add(Row(kBrontaxEnd, F, Op::kBackFall, V));
  r.Add(Row(kBrontaxEnd, F, Op::kLetGo, M));
  r.Add(Row(kBrontaxEnd, F, Op::kNudgeY, M, -1));
  r.Add(Row(kBrontaxEnd, F, Op::kEndIn, M, 97));
  return r;
}
constexpr auto kBrontax = BuildBrontax();

constexpr MoveSheet kSheets[] = {
    {kFacebusterIds, 15, kFacebuster.Span()}, {kArmDragIds, 17, kArmDrag.Span()},
    {kCrossbodyIds, 11, kCrossbody.Span()},   {kRollUpIds, 20, kRollUp.Span()},
    {kMonkeyFlipIds, 20, kMonkeyFlip.Span()}, {kLegsweepIds, 21, kLegsweep.Span()},
    {kBrontaxIds, 22, kBrontax.Span()},
};

}  // namespace

std::span<const MoveSheet> JumpingSheets() { return kSheets; }
