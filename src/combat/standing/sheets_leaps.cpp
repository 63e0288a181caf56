// The leaps and choke lifts: the leap family (the mover springs up onto the victim's shoulders;
// the Hurricanranna flips it over backward, the other members go on as other moves' finishes),
// the Collar Bone Slam, and the choke lift family (the victim lifted by the throat; the Choke
// Slam drives it down, the other members go on as other moves).

#include "bodies/player.h"
#include "combat/standing/leap_rows.h"
#include "combat/standing/move_sheet.h"
#include "combat/standing/sheet_rows.h"
#include "combat/standing/sheet_tests.h"

namespace {

using namespace sheet_tests;
using namespace leap_rows;

constexpr int E = kEveryTick, F = kForever;
constexpr std::uint16_t kNR = kNotReversing;
constexpr Side M = kMover, V = kVictim;

// --- The leap family: up onto the victim to tick 13; the Hurricanranna then swings back and
// flips it over onto its back behind the mover, who lands on all fours.
constexpr int kLeapIds[] = {281, 282, 283, 284};

constexpr auto BuildLeap() {
  SheetRows<120> r;
  r.Add(Row(E, F, Op::kCarry, V));
  LeapIn(r);
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  r.Add(Row(7, 7, Op::kBreak, M, 2, 1));
  LeapUp(r);
  r.Add(Row(10, 10, Op::kStepSound, M, 1));
  r.Add(MemberRow(281, 12, 12, Op::kDirect, M, -1));
  r.Add(Row(13, 13, Op::kCounterList, M, kLeapList, 1));
  // The others go on from the top of the leap (a counter just won leaves nothing to go on).
  r.Add(MemberRow(282, 13, 13, Op::kContinueAs, M, 232, 13));
  r.Add(MemberRow(283, 13, 13, Op::kContinueAs, M, 265, 7));
  r.Add(MemberRow(284, 13, 13, Op::kContinueAs, M, 268, 4));
  LeapDepths(r, 13);
  // The Hurricanranna's swing, flip and landing; both drift back 5 a tick.
  r.Add(MemberRow(281, 14, F, Op::kDepth, V, -1));
  r.Add(MemberRow(281, 14, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(MemberRow(281, 14, 21, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(MemberRow(281, 14, 26, Op::kForward, M, -5));
  r.Add(MemberRow(281, 14, 26, Op::kForward, V, -5));
  r.Pose(14, 17, M, 517, 3, 281);
  r.Add(MemberRow(281, 14, 17, Op::kFaceAgainst, M));
  r.Add(MemberRow(281, 14, 17, Op::kToVictim, M, 40, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(281, 14, 17, Op::kLift, M, 0, 0, 0.4));
  r.Pose(14, 17, V, 518, 3, 281);
  // A victim that wins the Elevated Crab or the Slingshot here takes the mover down with it.
  r.Add(MemberRow(281, 17, 17, Op::kCounter, M, 1, 415, 415, 0));
  r.Add(MemberRow(281, 17, 17, Op::kCounter, M, 1, 433, 433, 0));
  r.Add(MemberRow(281, 17, 17, Op::kBreak, M, 2, 1));
  r.Pose(18, 21, M, 519, 3, 281);
  r.Pose(18, 21, V, 520, 3, 281);
  r.Add(MemberRow(281, 18, 21, Op::kFaceMover, V));
  r.Add(MemberRow(281, 18, 21, Op::kVictimX, V, -20, 4));
  r.Add(MemberRow(281, 18, 20, Op::kLift, V, 0, 0.2));
  r.Add(MemberRow(281, 20, 20, Op::kThrowOut, M, -1, 83));
  r.Add(MemberRow(281, 20, 25, Op::kSmashes, V, 1, 1));
  r.Pose(22, 26, M, 521, 3, 281);
  r.Pose(22, 25, V, 522, 3, 281);
  r.Pose(26, 26, V, 176, 3, 281);
  r.Add(MemberRow(281, 22, 26, Op::kFaceMover, V));
  r.Add(MemberRow(281, 22, 26, Op::kVictimX, V, -45));
  r.Add(MemberRow(281, 22, 23, Op::kLift, V, 0, 0.3));
  r.Add(MemberRow(281, 22, 22, Op::kImpact, M, 2, 8, 2));
  r.Add(MemberRow(281, 26, 26, Op::kBounce, M, 5));
  r.Add(MemberRow(281, 26, 26, Op::kBounce, V, 10));
  r.Add(MemberRow(281, 27, F, Op::kRelease, M, 93, 52));
  r.Add(MemberRow(281, 27, F, Op::kStagger, V, 60, 0, 0, 0, 0, kOwnFacing));
  r.Add(MemberRow(281, 27, F, Op::kNudgeY, V, -1));
  r.Add(MemberRow(281, 27, F, Op::kBackFall, V));
  r.Add(MemberRow(281, 27, F, Op::kStagger, M, 0));
  r.Add(MemberRow(281, 27, F, Op::kNudgeY, M, 1));
  r.Add(MemberRow(281, 27, F, Op::kEndIn, M, 93));
  return r;
}
constexpr auto kLeap = BuildLeap();

// --- The Collar Bone Slam: the victim taken up against the mover's chest, run forward with and
// slammed down on its back; the mover ends on all fours.
constexpr int kCollarBoneIds[] = {294};

constexpr auto BuildCollarBone() {
  SheetRows<80> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(If(RanIn, Row(E, 6, Op::kMinTick, M, 7, 0, 0, 0, 0, kNR)));
  r.Add(Row(E, 24, Op::kDepth, V, 1));
  r.Add(Row(E, 7, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(16, 24, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Pose(E, 2, M, 513, 3);
  r.Pose(E, 2, V, 514, 3);
  r.Add(Row(E, 2, Op::kFaceMover, V));
  r.Add(Row(E, 2, Op::kVictimX, V, 50));
  r.Pose(3, 7, M, 554, 3);
  r.Pose(3, 7, V, 555, 3);
  r.Add(Row(3, 7, Op::kFaceMover, V));
  r.Add(Row(3, 7, Op::kVictimX, V, 30));
  r.Add(Row(5, 5, Op::kStepSound, M, 0.5));
  r.Pose(8, 11, M, 558, 3);
  r.Add(Row(8, 11, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({12, 13})));
  r.Pose(8, 11, V, 559, 3);
  r.Add(Row(8, 11, Op::kVictimX, V, -15, 2));
  r.Add(Row(8, 8, Op::kDirect, M, 1));
  r.Add(Row(10, 10, Op::kStepSound, M, 0.5));
  r.Add(Row(11, 11, Op::kCounter, M, 1, 264, 264, 6));
  r.Add(Row(11, 11, Op::kReversal, M, 3));
  r.Pose(12, 15, M, 556, 3);
  r.Add(Row(15, 15, Op::kLift, M, 20));
  r.Pose(12, 15, V, 557, 3);
  r.Add(Row(12, 15, Op::kVictimX, V, -30));
  r.Add(Row(12, 19, Op::kLift, V, 0, 0, 0, 2));
  r.Add(Row(15, 16, Op::kLift, V, 20));
  r.Add(Row(14, 14, Op::kBreak, M, 1, 3));
  r.Pose(16, 19, M, 560, 3);
  r.Add(Row(16, 16, Op::kLift, M, 20));
  r.Pose(16, 19, V, 561, 3);
  r.Add(Row(16, 19, Op::kVictimX, V, 10, 2));
  r.Add(Row(17, 24, Op::kForward, M, 5));
  r.Add(Row(17, 24, Op::kForward, V, 5));
  r.Pose(20, 24, M, 562, 3);
  r.Pose(20, 24, V, 563, 3);
  r.Add(Row(20, 24, Op::kVictimX, V, 10));
  r.Add(Row(20, 24, Op::kSmashes, V, 1, 1));
  r.Add(Row(22, 22, Op::kImpact, M, 1, 10, 2));
  r.Add(Row(24, 24, Op::kBounce, M, 5));
  r.Add(Row(24, 24, Op::kBounce, V, 10));
  r.Add(Row(25, F, Op::kStagger, V, 20));
  r.Add(Row(25, F, Op::kBackFall, V));
  r.Add(Row(25, F, Op::kNudgeY, V, 1));
  r.Add(Row(25, F, Op::kNudgeY, M, -1));
  r.Add(Row(25, F, Op::kEndIn, M, 93, -5));
  return r;
}
constexpr auto kCollarBone = BuildCollarBone();

// --- The choke lift: face to face, the mover takes the victim by the throat and lifts it; the
// Choke Slam drives it down on its back, the others go on as other moves from the top.
constexpr int kChokeIds[] = {295, 296, 297, 298, 299, 300, 301, 302, 303, 334};

bool TookChokeHold(int mover, int) { return players.pAnim[PlayerRow(mover)] == 425; }

constexpr auto BuildChoke() {
  SheetRows<120> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(If(RanIn, Row(E, 4, Op::kMinTick, M, 5, 0, 0, 0, 0, kNR)));
  r.Add(Row(E, 21, Op::kDepth, V, 1));
  r.Add(Row(E, 21, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 21, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm | Limbs({3})));
  r.Add(Row(E, 21, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Pose(E, 3, M, 599, 3);
  r.Pose(E, 3, V, 600, 3);
  r.Add(Row(E, 3, Op::kFaceMover, V));
  r.Add(Row(E, 3, Op::kVictimX, V, 50));
  r.Pose(4, 7, M, 601, 2);
  r.Pose(4, 7, V, 602, 2);
  r.Add(Row(4, 7, Op::kFaceMover, V));
  r.Add(Row(4, 7, Op::kVictimX, V, 35));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(7, 7, Op::kReversal, M, 2));
  r.Pose(8, 12, M, 603, 3);
  r.Pose(8, 12, V, 604, 3);
  r.Add(Row(8, 12, Op::kVictimX, V, 0.15, 0, 0, 0, 0, kByScale));
  r.Add(Row(8, 12, Op::kLift, V, 0, 0.35, 0, 2));
  r.Add(Row(8, 8, Op::kStepSound, M, 0.5));
  r.Add(Row(10, 10, Op::kBreak, M, 1, 2));
  r.Add(Row(10, 10, Op::kDirect, M, 1));
  r.Add(Row(12, 12, Op::kCounter, M, 1, 265, 265, 8));
  r.Add(Row(12, 12, Op::kCounter, M, 0, 281, 281, 14));
  r.Add(Row(12, 12, Op::kCounter, M, 1, 343, 343, 14));
  r.Add(Row(12, 12, Op::kCounter, M, 1, 344, 344, 1));
  r.Add(Row(12, 12, Op::kCounter, M, 0, 345, 345, 8));
  r.Add(Row(12, 12, Op::kCounter, M, 1, 370, 370, 0));
  // The others go on from the top of the lift.
  r.Add(MemberRow(296, 12, 12, Op::kContinueAs, M, 294, 15));
  r.Add(MemberRow(297, 12, 12, Op::kContinueAs, M, 226, 17));
  r.Add(MemberRow(298, 12, 12, Op::kContinueAs, M, 264, 6));
  r.Add(MemberRow(299, 12, 12, Op::kContinueAs, M, 215, 14));
  r.Add(MemberRow(300, 12, 12, Op::kContinueAs, M, 285, 5));
  r.Each({301, 302, 303}, Row(12, 12, Op::kTurnRound, M));
  r.Add(MemberRow(301, 12, 12, Op::kContinueAs, M, 228, 19));
  r.Add(MemberRow(302, 12, 12, Op::kContinueAs, M, 229, 6));
  r.Add(MemberRow(303, 12, 12, Op::kContinueAs, M, 230, 3));
  r.Add(MemberRow(334, 12, 12, Op::kContinueAs, M, 332, 100));
  // The Choke Slam: held high, then driven down, the victim falling in pose 53.
  r.Pose(13, 16, M, 605, 3, 295);
  r.Pose(13, 16, V, 606, 3, 295);
  r.Add(MemberRow(295, 13, 16, Op::kVictimX, V, 15));
  r.Add(MemberRow(295, 13, 16, Op::kLift, V, 0, 0, 0, 2));
  r.Add(MemberRow(295, 13, 16, Op::kSell, V, 53));
  r.Add(MemberRow(295, 14, 14, Op::kThrowOut, M, 1, 80));
  r.Add(MemberRow(295, 14, 20, Op::kSmashes, V, 1, 1));
  r.Pose(17, 21, M, 607, 3, 295);
  r.Pose(17, 21, V, 53, 3, 295);
  r.Add(MemberRow(295, 17, 21, Op::kFaceMover, V));
  r.Add(MemberRow(295, 17, 21, Op::kForward, V, 5));
  r.Add(MemberRow(295, 17, 21, Op::kLift, V, -25));
  r.Add(MemberRow(295, 17, 17, Op::kThrowOut, M, 1, 81));
  r.Add(MemberRow(295, 19, 19, Op::kImpact, M, 1, 8, 2));
  r.Add(MemberRow(295, 20, 20, Op::kSeamless, M, 425, 6, 1));
  // The landing bounce comes at once when the choke hold was taken.
  r.Add(If(TookChokeHold, MemberRow(295, 20, 20, Op::kBounce, M, 5, 0, 0, 0, 0, kAfterChain)));
  r.Add(If(TookChokeHold, MemberRow(295, 20, 20, Op::kBounce, V, 10, 0, 0, 0, 0, kAfterChain)));
  r.Add(MemberRow(295, 21, 21, Op::kBounce, M, 5));
  r.Add(MemberRow(295, 21, 21, Op::kBounce, V, 10));
  // The end: the mover standing or seated on the floor, with equal chance.
  r.Add(MemberRow(295, 22, F, Op::kStagger, V, 20));
  r.Add(MemberRow(295, 22, F, Op::kNudgeY, V, 1));
  r.Add(MemberRow(295, 22, F, Op::kNudgeY, M, -1));
  r.Add(MemberRow(295, 22, F, Op::kChance, M, 2, 0, 1));
  r.Add(MemberRow(295, 22, F, Op::kEndIn, M, 96, -5));
  r.Add(MemberRow(295, 22, F, Op::kEndIn, M, 0, -5));
  r.Add(MemberRow(295, 22, F, Op::kBackFall, V, 0, 0, 0, 0, 0, kAfterChain));
  return r;
}
constexpr auto kChoke = BuildChoke();

// The Collar Bone Slam before the choke lift: the Choke Spike Slam goes on as it next pass.
constexpr MoveSheet kSheets[] = {
    {kLeapIds, 27, kLeap.Span()},
    {kCollarBoneIds, 25, kCollarBone.Span()},
    {kChokeIds, 22, kChoke.Span()},
};

}  // namespace

std::span<const MoveSheet> LeapSheets() { return kSheets; }
