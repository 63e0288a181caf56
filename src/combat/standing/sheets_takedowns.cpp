// The takedowns: the finish every backbreaker reaches, the Code Breaker, the Spear and the leg
// takedowns, the Headlock Takedown and the Back Body Drop, the two presses (the Plancha with the
// leap up onto the victim, the Brannock Press), the sunset flips and the roll-ups. Each takes the
// victim from its feet to the floor and hands both to a state of their own, a ground hold or
// another move's finish.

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
constexpr std::uint16_t kRightLeg = Limbs({4, 5});

// The end of a press or a roll-up in a pin position, with no pin hold: the victim falls into
// `fall` with its stagger point `stagger` along its own facing, the mover takes `state` (hurt for
// `hurt` ticks when above 0); both keep these as release states and settle one unit apart in
// depth, the mover by `moverY`.
template <std::size_t N>
constexpr void PinEnding(SheetRows<N>& r, int at, int state, int fall, double stagger,
                         double moverStagger, int moverY, int hurt = 0) {
  r.Add(Row(at, F, Op::kRelease, M, state, fall));
  r.Add(Row(at, F, Op::kNudgeY, V, -moverY));
  r.Add(Row(at, F, Op::kStagger, V, stagger, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(at, F, Op::kFallInto, V, fall));
  r.Add(Row(at, F, Op::kNudgeY, M, moverY));
  r.Add(Row(at, F, Op::kStagger, M, moverStagger, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(at, F, Op::kState, M, state, 0, hurt));
}

bool SameFacingAsMover(int mover, int victim) {
  return victim > 0 && players.pDir[PlayerRow(victim)] == players.pDir[PlayerRow(mover)];
}
bool FacesMover(int mover, int victim) {
  return victim > 0 && players.pDir[PlayerRow(victim)] != players.pDir[PlayerRow(mover)];
}

// --- The backbreaker finish (96-111): the victim, held up across the mover's knee, is carried
// forward and dropped with it, then rolls off and lies face down beside the sitting mover. Its
// lift (4-16) belongs to the press family; entered past the lift and below the finish, the move
// lets go at once.
constexpr int kBackbreakerIds[] = {332};

constexpr auto BuildBackbreaker() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(17, 95, Op::kLetGo, M));
  r.Add(Row(17, 95, Op::kStance, M));
  r.Pose(96, 99, M, 715, 3);
  r.Add(Row(96, 99, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10, 12, 13})));
  r.Pose(96, 99, V, 716, 3);
  r.Add(Row(96, 99, Op::kSameFacing, V));
  r.Add(Row(96, 99, Op::kVictimX, V, -15));
  r.Add(Row(96, 99, Op::kLift, V, 0, 0.5, 0, 2));
  r.Add(Row(96, 110, Op::kDepth, V, 1));
  r.Add(Row(96, 99, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(99, 99, Op::kBreak, M, 1, 1));
  r.Add(Row(96, 102, Op::kForward, M, 3));
  r.Add(Row(96, 102, Op::kForward, V, 3));
  // The drop: the victim's facing is tested before anything turns.
  r.Add(If(SameFacingAsMover, Row(100, 105, Op::kAngles, V, 176, 0, 0, 0, Limbs({1, 2}))));
  r.Pose(100, 105, M, 712, 3);
  r.Add({100, 100, Op::kFaceAgainst, M, 0, 0, 0, 0, 0, 0, 0, 355});
  r.Add({100, 100, Op::kAngles, M, 712, 0, 0, 0, Limbs({1, 2}), 0, 0, 355});
  r.Add(Row(100, 105, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Pose(100, 105, V, 713, 3);
  r.Add(Row(100, 105, Op::kFaceMover, V));
  r.Add(Row(100, 105, Op::kVictimX, V, 20));
  r.Add(Row(100, 105, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(102, 102, Op::kImpact, M, 3, 6, 2));
  r.Add(Row(103, 103, Op::kBounce, M, 5));
  r.Add(Row(103, 103, Op::kBounce, V, 5));
  r.Add(Row(103, 103, Op::kLift, V, -10));
  r.Add(Row(102, 109, Op::kSmashes, V, 1, 0));
  // The roll off, face down.
  r.Pose(106, 110, M, 8, 3);
  r.Add(If(FacesMover, Row(106, 110, Op::kAngles, V, 225, 0, 0, 0, Limbs({1, 2, 3, 4, 5, 6, 7}))));
  r.Pose(106, 107, V, 225, 3);
  r.Pose(108, 110, V, 56, 3);
  r.Add(Row(106, 110, Op::kSameFacing, V));
  r.Add(Row(106, 110, Op::kVictimX, V, 25));
  r.Add(Row(107, 107, Op::kFallSound, V, 0.25));
  r.Add(Row(109, 109, Op::kBounce, M, 5));
  r.Add(Row(109, 109, Op::kBounce, V, 5));
  r.Add(Row(109, 109, Op::kLift, V, -10));
  r.Add(Row(110, 110, Op::kSeamless, M, 418, 4, 1));
  r.Add(Row(111, F, Op::kSell, V, 74));
  r.Add(Row(111, F, Op::kNudgeY, V, 1));
  r.Add(Row(111, F, Op::kStagger, V, 5));
  r.Add(Row(111, F, Op::kFallInto, V, 91, 2));
  r.Add(Row(111, F, Op::kNudgeY, M, -1));
  r.Add(Row(111, F, Op::kEndIn, M, 96, -5));
  return r;
}
constexpr auto kBackbreaker = BuildBackbreaker();

// --- The Code Breaker: the mover leaps up face to face and comes down driving its knees into
// the victim's head; both go down, the mover hurt on its back.
constexpr int kCodeBreakerIds[] = {337};

constexpr auto BuildCodeBreaker() {
  SheetRows<80> r;
  r.Add(Row(E, F, Op::kCarry, V));
  LeapIn(r);
  r.Add(Row(5, 5, Op::kReversal, M, 2));
  LeapDepths(r, F);
  r.Pose(8, 12, M, 718, 3);
  r.Add(Row(8, 12, Op::kFaceAgainst, M));
  r.Add(Row(8, 12, Op::kToVictim, M, 50, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(8, 12, Op::kLift, M, 0, 0, 0.15));
  r.Pose(8, 12, V, 719, 3);
  r.Add(Row(11, 11, Op::kCounter, M, 1, 286, 286, 7));
  r.Add(Row(11, 11, Op::kCounter, M, 2, 226, 226, 20));
  r.Add(Row(11, 11, Op::kCounter, M, 1, 338, 338, 0));
  r.Add(Row(11, 11, Op::kCounter, M, 1, 344, 344, 5));
  r.Add(Row(11, 11, Op::kCounter, M, 0, 359, 360, 6));
  r.Add(Row(12, 12, Op::kBreak, M, 0, 3));
  r.Add(Row(12, 12, Op::kCounter, M, 1, 433, 433, 5));
  r.Pose(13, 17, M, 720, 3);
  r.Pose(13, 17, V, 721, 3);
  r.Add(Row(13, 17, Op::kFaceMover, V));
  r.Add(Row(13, 17, Op::kVictimX, V, 40));
  r.Add(Row(13, 17, Op::kSmashes, M, 1, 0));
  r.Add(Row(13, 17, Op::kSmashes, V, 3, 0));
  r.Add(Row(14, 14, Op::kImpact, M, 2, 8, 2));
  r.Add(Row(16, 16, Op::kBounce, M, 5));
  r.Add(Row(16, 16, Op::kLift, M, -10));
  r.Add(Row(16, 16, Op::kBounce, V, 10));
  r.Add(Row(16, 16, Op::kLift, V, -20));
  // No chain into the face lock for a flyer caught out of the air.
  r.Add(Row(17, 17, Op::kSeamless, M, 428, 4, 1, 0, 0, kNotFlyer));
  r.Add(Row(18, F, Op::kNudgeY, V, -1));
  r.Add(Row(18, F, Op::kStagger, V, -25, 25, 0, 0, 0, kOwnFacing));
  r.Add(Row(18, F, Op::kLean, V, -30));
  r.Add(Row(18, F, Op::kState, V, 73, 0, 0, 71));
  r.Add(Row(18, F, Op::kLetGo, M));
  r.Add(Row(18, F, Op::kNudgeY, M, 1));
  r.Add(Row(18, F, Op::kState, M, 68, 0, 4));
  return r;
}
constexpr auto kCodeBreaker = BuildCodeBreaker();

// --- The Spear: a charging tackle; both travel while the mover drives into the victim's
// middle, the victim goes down on its back and the mover onto hands and knees.
constexpr int kSpearIds[] = {338};

constexpr auto BuildSpear() {
  SheetRows<60> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kCarry, M));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 13, Op::kLimbZ, V, 2000, 0, 0, 0, kRightLeg));
  r.Add(Row(E, 10, Op::kForward, M, 5));
  r.Add(Row(E, 10, Op::kForward, V, 5, 0, 0, 0, 0, kOwnFacing));
  r.Pose(E, 4, M, 761, 3);
  r.Pose(E, 4, V, 762, 3);
  r.Add(Row(E, 8, Op::kFaceMover, V));
  r.Add(Row(E, 8, Op::kVictimX, V, 0.5, 0, 0, 0, 0, kByScale));
  r.Add(Row(2, 2, Op::kStepSound, M, 1));
  r.Add(Row(4, 4, Op::kReversal, M, 1));
  r.Add(Row(4, 4, Op::kCounterList, M, kLowHeadList));
  r.Add(Row(4, 4, Op::kCounter, M, 1, 264, 264, 5));
  r.Add(Row(4, 4, Op::kBreak, M, 1, 1));
  r.Pose(5, 8, M, 763, 3);
  r.Pose(5, 8, V, 764, 3);
  r.Add(Row(5, 8, Op::kSmashes, V, 1, 1));
  r.Add(Row(6, 6, Op::kImpact, M, 1, 4, 2));
  r.Add(Row(8, 8, Op::kCounter, M, 2, 428, 428, 4));
  r.Add(Row(8, 8, Op::kBounce, M, 5));
  r.Add(Row(8, 8, Op::kLift, M, -10));
  r.Add(Row(8, 8, Op::kBounce, V, 10));
  r.Add(Row(8, 8, Op::kLift, V, -20));
  r.Pose(9, 13, M, 79, 3);
  r.Pose(9, 13, V, 58, 3);
  r.Add(Row(9, 13, Op::kFaceMover, V));
  r.Add(Row(9, 13, Op::kVictimX, V, 0.3, 0, 0, 0, 0, kByScale));
  r.Add(Row(13, 13, Op::kSeamless, M, 424, 6, 0));
  r.Add(Row(14, F, Op::kNudgeY, V, -1));
  r.Add(Row(14, F, Op::kStagger, V, 0));
  r.Add(Row(14, F, Op::kFallInto, V, 90));
  r.Add(Row(14, F, Op::kNudgeY, M, 1));
  r.Add(Row(14, F, Op::kEndIn, M, 93));
  return r;
}
constexpr auto kSpear = BuildSpear();

// --- Grab Legs: the mover dives at the victim's legs, bowls it over and takes it straight into
// the hold at the legs, with the left shoulder already snapped to the hold's grip. No reversal
// or break roll, and neither passes through items.
constexpr int kGrabLegsIds[] = {339};

constexpr auto BuildGrabLegs() {
  SheetRows<50> r;
  r.Add(Row(E, 6, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 6, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, F, Op::kDepth, V, 1));
  r.Add(Row(E, 6, Op::kLimbZ, V, -4000, 0, 0, 0, kLeftArm));
  r.Add(Row(E, 6, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftLeg));
  r.Add(Row(E, F, Op::kFaceMover, V));
  r.Add(Row(E, F, Op::kVictimX, V, 50));
  r.Pose(E, 2, M, 765, 2);
  r.Pose(E, 2, V, 766, 2);
  r.Pose(3, 6, M, 772, 3);
  r.Pose(3, 6, V, 773, 3);
  r.Add(Row(4, 4, Op::kImpact, M, 1, 2, 1));
  r.Add(Row(6, 6, Op::kBounce, V, 10));
  r.Add(Row(6, 6, Op::kLift, V, -20));
  r.Pose(7, F, M, 106, 3);
  r.Add(Row(7, 7, Op::kSnap, M, 106, 0, 0, 0, Limbs({11})));
  r.Add(Row(7, F, Op::kLimbZ, M, -5000, 0, 0, 0, Limbs({11, 12})));
  r.Add(Row(7, F, Op::kLimbZ, M, 5000, 0, 0, 0, kRightArm));
  r.Pose(7, F, V, 107, 3);
  r.Add(Row(7, F, Op::kLimbZ, V, -5000, 0, 0, 0, kLeftLeg));
  r.Add(Row(7, 7, Op::kCounter, M, 1, 428, 428, 4));
  // The hold at the legs from its tick 3, this same pass; its set-up is done.
  r.Add(Row(10, F, Op::kContinueAs, M, 403, 3));
  return r;
}
constexpr auto kGrabLegs = BuildGrabLegs();

// --- The Dragon Screw: from the caught leg the mover spins twice with it and screws the victim
// down onto its back.
constexpr int kDragonScrewIds[] = {340};

constexpr auto BuildDragonScrew() {
  SheetRows<70> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kFaceMover, V));
  r.Pose(E, 3, M, 653, 2);
  r.Add(Row(E, 3, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Pose(E, 6, V, 119, 2);
  r.Add(Row(E, 6, Op::kVictimX, V, 50));
  r.Add(Row(E, 3, Op::kDepth, V, 1));
  r.Pose(4, 6, M, 768, 2);
  r.Add(Row(4, 6, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(4, 6, Op::kDepth, V, -1));
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  // The first spin.
  r.Pose(7, 9, M, 767, 2);
  r.Add(Row(7, 7, Op::kTurnRound, M));
  r.Add(Row(7, 9, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(7, 9, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm));
  r.Pose(7, 9, V, 770, 2);
  r.Add(Row(7, 7, Op::kSnap, V, 770, 0, 0, 0, kLeftLeg));
  r.Add(Row(7, 7, Op::kFaceMover, V));
  r.Add(Row(7, 9, Op::kVictimX, V, -60));
  r.Add(Row(7, F, Op::kDepth, V, 1));
  r.Add(Row(7, 9, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(7, 7, Op::kSwingSound, M, 0.5));
  r.Add(Row(7, 7, Op::kPainCry, V, 0.5));
  r.Add(Row(8, 8, Op::kBreak, M, 0, 1));
  // The second spin and the screw down.
  r.Pose(10, 10, M, 771, 2);
  r.Add(Row(10, 10, Op::kTurnRound, M));
  r.Add(Row(10, 10, Op::kSnap, M, 771, 0, 0, 0, Limbs({1, 4, 5, 6, 7})));
  r.Pose(11, 12, M, 8, 3);
  r.Pose(13, 15, M, 8, 2);
  r.Add(Row(10, 15, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Pose(10, 11, V, 769, 2);
  r.Add(Row(10, 10, Op::kSnap, V, 769, 0, 0, 0, Limbs({1, 6, 7})));
  r.Add(Row(10, 10, Op::kFaceMover, V));
  r.Pose(12, 13, V, 62, 2);
  r.Pose(14, 15, V, 61, 2);
  r.Add(Row(10, 15, Op::kVictimX, V, 60));
  r.Add(Row(10, 15, Op::kSmashes, V, 1, 0));
  r.Add(Row(13, 13, Op::kImpact, M, 1, 5, 2));
  r.Add(Row(15, 15, Op::kBounce, V, 10));
  r.Add(Row(15, 15, Op::kLift, V, -20));
  r.Add(Row(15, 15, Op::kSeamless, M, 403, 0, 0));
  r.Add(Row(16, F, Op::kSell, V, 61));
  r.Add(Row(16, F, Op::kNudgeY, V, 1));
  r.Add(Row(16, F, Op::kStagger, V, 0));
  r.Add(Row(16, F, Op::kFallInto, V, 90, 2));
  r.Add(Row(16, F, Op::kNudgeY, M, -1));
  r.Add(Row(16, F, Op::kEndIn, M, 96));
  return r;
}
constexpr auto kDragonScrew = BuildDragonScrew();

// --- The Headlock Takedown: from the side headlock the mover turns and throws the victim down
// on its back, landing on hands and knees.
constexpr int kHeadlockTakedownIds[] = {341};

bool FromClutch(int mover, int) { return Before(mover) == 417; }

constexpr auto BuildHeadlockTakedown() {
  SheetRows<70> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Pose(E, 3, M, 463, 3);
  r.Add(Row(E, 1, Op::kPose, M, 29));
  r.Add(Row(E, 1, Op::kLimbOffset, M, 20, 0, 0, 0, Limbs({8})));
  r.Add(Row(E, 1, Op::kSnap, M, 29, 0, 0, 0, Limbs({2, 8})));
  r.Add(Row(E, 6, Op::kTakeFacing, M));
  r.Pose(E, 3, V, 464, 3);
  r.Add(If(FromClutch, Row(E, 3, Op::kTransition, M, 5)));
  r.Add(If(FromClutch, Row(E, 3, Op::kTransition, V, 5)));
  r.Add(Row(E, 3, Op::kVictimX, V, -45));
  r.Add(Row(3, 3, Op::kStepSound, M, 0.5));
  r.Add(Row(3, 3, Op::kCounterList, M, kBackList));
  r.Pose(4, 6, M, 774, 2);
  r.Pose(4, 6, V, 775, 2);
  r.Add(Row(4, 6, Op::kVictimX, V, 0));
  r.Add(Row(5, 5, Op::kReversal, M, 1));
  r.Add(Row(6, 6, Op::kBreak, M, 0, 1));
  r.Pose(7, 9, M, 776, 2);
  r.Pose(7, 9, V, 777, 2);
  r.Add(Row(7, 9, Op::kSameFacing, V));
  r.Add(Row(7, 9, Op::kVictimX, V, 30));
  r.Add(Row(9, 13, Op::kSmashes, V, 3, 1));
  r.Pose(10, 13, M, 778, 3);
  r.Add(Row(10, 10, Op::kTurnRound, M));
  r.Add(Row(10, 10, Op::kSnap, M, 778, 0, 0, 0, Limbs({1})));
  r.Pose(10, 13, V, 779, 3);
  r.Add(Row(10, 13, Op::kFaceMover, V));
  r.Add(Row(10, 13, Op::kVictimX, V, -70));
  r.Add(Row(4, 13, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(4, 13, Op::kDepth, V, 1));
  r.Add(Row(4, 13, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm));
  r.Add(Row(10, 10, Op::kImpact, M, 1, 5, 2));
  r.Add(Row(13, 13, Op::kBounce, M, 5));
  r.Add(Row(13, 13, Op::kLift, M, -10));
  r.Add(Row(13, 13, Op::kBounce, V, 10));
  r.Add(Row(13, 13, Op::kLift, V, -20));
  r.Add(Row(13, 13, Op::kSeamless, M, 429, 4, 0));
  // Unless chained into the lying headlock: the victim falls, the mover drops to all fours.
  r.Add(Row(13, F, Op::kStagger, V, 30, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(13, F, Op::kNudgeY, V, -1));
  r.Add(Row(13, F, Op::kBackFall, V));
  r.Add(Row(13, F, Op::kTurnRound, M));
  r.Add(Row(13, F, Op::kPose, M, 56));
  r.Add(Row(13, F, Op::kAngles, M, 56, 0, 0, 0, Limbs({1})));
  r.Add(Row(13, F, Op::kSnap, M, 56, 0, 0, 0, Limbs({2})));
  r.Add(Row(13, F, Op::kNudgeY, M, 1));
  r.Add(Row(13, F, Op::kEndIn, M, 93));
  return r;
}
constexpr auto kHeadlockTakedown = BuildHeadlockTakedown();

// --- The Back Body Drop: the mover ducks under the victim's low head, lifts it over its back,
// drops it behind onto its back and stands turned toward it.
constexpr int kBackBodyDropIds[] = {342};

constexpr auto BuildBackBodyDrop() {
  SheetRows<70> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Pose(E, 5, M, 524, 3);
  r.Pose(E, 5, V, 525, 3);
  r.Add(Row(E, 9, Op::kFaceMover, V));
  r.Add(Row(E, 5, Op::kVictimX, V, 50));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(5, 5, Op::kCounterList, M, kLowHeadList));
  r.Pose(6, 9, M, 782, 3);
  r.Pose(6, 9, V, 783, 3);
  r.Add(Row(6, 9, Op::kVictimX, V, -25));
  r.Add(Row(6, 9, Op::kLift, V, 0, 1.3));
  r.Add(Row(6, 6, Op::kSwingSound, M, 0.5));
  r.Add(Row(6, 6, Op::kPainCry, V, 0.5));
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  r.Add(Row(7, 7, Op::kCounter, M, 1, 265, 265, 8));
  r.Add(Row(7, 7, Op::kCounter, M, 0, 281, 281, 8));
  r.Add(Row(7, 7, Op::kCounter, M, 0, 343, 343, 14));
  r.Add(Row(7, 7, Op::kCounter, M, 1, 344, 344, 1));
  r.Add(Row(7, 7, Op::kCounter, M, 1, 345, 345, 11));
  r.Add(Row(7, 7, Op::kBreak, M, 0, 1));
  r.Add(Row(9, 9, Op::kThrowOut, M, -1, 83));
  r.Pose(10, 13, M, 784, 3);
  r.Pose(10, 13, V, 785, 3);
  r.Add(Row(10, 13, Op::kForward, V, 15, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(10, 13, Op::kLift, V, 0, 0.8));
  r.Add(Row(13, 13, Op::kThrowOut, M, -1, 80));
  r.Pose(14, 17, M, 1, 3);
  r.Add(Row(14, 14, Op::kTurnRound, M));
  r.Pose(14, 17, V, 534, 3);
  r.Add(Row(14, 17, Op::kForward, V, 10, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(14, 18, Op::kSmashes, V, 1, 1));
  r.Add(Row(15, 15, Op::kImpact, M, 1, 6, 0));
  r.Add(Row(17, 17, Op::kBounce, V, 10));
  r.Add(Row(18, F, Op::kStagger, V, 40, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(18, F, Op::kBackFall, V));
  r.Add(Row(18, F, Op::kStance, M));
  return r;
}
constexpr auto kBackBodyDrop = BuildBackBodyDrop();

// --- The Plancha: the leap up onto the victim, then the mover rides it down onto its back and
// both slide forward.
constexpr int kPlanchaIds[] = {343};

constexpr auto BuildPlancha() {
  SheetRows<90> r;
  r.Add(Row(E, F, Op::kCarry, V));
  LeapIn(r);
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  r.Add(Row(7, 7, Op::kBreak, M, 2, 1));
  LeapUp(r);
  r.Add(Row(10, 10, Op::kStepSound, M, 1));
  r.Add(Row(13, 13, Op::kCounterList, M, kLeapList, 1));
  LeapDepths(r, 13);
  r.Add(Row(14, F, Op::kDepth, V, -1));
  r.Add(Row(14, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Pose(14, 17, M, 786, 3);
  r.Add(Row(14, 21, Op::kFaceAgainst, M));
  r.Add(Row(14, 17, Op::kToVictim, M, -10, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(14, 17, Op::kLift, M, 0, 0, 0.45));
  r.Pose(14, 17, V, 787, 3);
  r.Add(Row(17, 17, Op::kBreak, M, 2, 1));
  r.Add(Row(14, 21, Op::kForward, M, 5));
  r.Add(Row(14, 21, Op::kForward, V, 5));
  r.Add(Row(17, 21, Op::kSmashes, V, 1, 1));
  r.Pose(18, 21, M, 788, 3);
  r.Add(Row(18, 21, Op::kToVictim, M, -20, 0, 0, 0, 0, kOwnFacing));
  r.Pose(18, 21, V, 789, 3);
  r.Add(Row(18, 21, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(19, 19, Op::kImpact, M, 1, 5, 2));
  r.Add(Row(21, 21, Op::kBounce, M, 10));
  r.Add(Row(21, 21, Op::kBounce, V, 10));
  r.Add(Row(22, F, Op::kPose, V, 176));
  PinEnding(r, 22, 96, 51, -20, 0, 1);
  return r;
}
constexpr auto kPlancha = BuildPlancha();

// --- The Brannock Press: the mover springs onto the victim face to face and bears it down onto
// its back; both slide forward, unless the press came out of the sunset flip or a strike.
constexpr int kBrannockIds[] = {344};

bool Slides(int mover, int) {
  const int before = Before(mover);
  return before != 345 && before < 1000;
}

constexpr auto BuildBrannock() {
  SheetRows<60> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(E, F, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, F, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(E, 12, Op::kFaceAgainst, M));
  r.Pose(E, 4, M, 791, 3);
  r.Add(Row(E, 4, Op::kToVictim, M, 15, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(E, 4, Op::kLift, M, 0, 0, 0.35));
  r.Pose(E, 4, V, 790, 3);
  r.Add(Row(4, 4, Op::kCounter, M, 1, 286, 286, 7));
  r.Add(Row(5, 5, Op::kReversal, M, 1));
  r.Add(If(Slides, Row(5, 13, Op::kForward, M, 5)));
  r.Add(If(Slides, Row(5, 13, Op::kForward, V, 5)));
  r.Pose(5, 8, M, 792, 3);
  r.Add(Row(5, 8, Op::kToVictim, M, 10, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(5, 8, Op::kLift, M, 0, 0, 0.1));
  r.Pose(5, 8, V, 787, 3);
  r.Add(Row(6, 6, Op::kBreak, M, 2, 1));
  r.Add(Row(8, 12, Op::kSmashes, V, 1, 1));
  r.Pose(9, 12, M, 793, 3);
  r.Add(Row(9, 12, Op::kToVictim, M, -10, 0, 0, 0, 0, kOwnFacing));
  r.Pose(9, 12, V, 789, 3);
  r.Add(Row(10, 10, Op::kImpact, M, 1, 5, 2));
  r.Add(Row(12, 12, Op::kBounce, M, 5));
  r.Add(Row(12, 12, Op::kBounce, V, 5));
  r.Add(Row(12, 12, Op::kCounter, M, 1, 428, 428, 0));
  r.Add(Row(12, 12, Op::kSeamless, M, 424, 6, 0));
  PinEnding(r, 13, 93, 51, 0, 0, 1);
  return r;
}
constexpr auto kBrannock = BuildBrannock();

// --- The Sunset Flip and the Sunset Piledriver: the mover leaps in, vaults over the victim,
// comes down behind it and pulls it back; the flip ends in the sitting pin of the Sitting
// Powerbomb, the piledriver goes on as the Piledriver's drop.
constexpr int kSunsetIds[] = {345, 346};

constexpr auto BuildSunset() {
  SheetRows<110> r;
  r.Add(Row(E, F, Op::kCarry, V));
  LeapIn(r);
  r.Add(Row(5, 5, Op::kReversal, M, 2));
  LeapDepths(r, 7);
  r.Pose(8, 10, M, 452, 2);
  r.Add(Row(8, 10, Op::kToVictim, M, 10, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(8, 10, Op::kLift, M, 0, 0, 0.65));
  r.Add(Row(8, 10, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({8, 9})));
  r.Pose(8, 10, V, 453, 2);
  r.Add(Row(8, 10, Op::kFaceMover, V));
  r.Add(Row(8, 10, Op::kDepth, V, 1));
  r.Add(Row(10, 10, Op::kCounterList, M, kLeapList, 1));
  r.Add(Row(10, 10, Op::kBreak, M, 2, 1));
  r.Pose(11, 14, M, 794, 3);
  r.Add(Row(11, 18, Op::kFaceAgainst, M));
  r.Add(Row(11, 14, Op::kToVictim, M, -40, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(11, 14, Op::kLift, M, 0, 0, 0.45));
  r.Add(Row(11, 14, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Pose(11, 14, V, 790, 3);
  r.Add(Row(11, 14, Op::kDepth, V, -1));
  r.Add(Row(14, 14, Op::kBreak, M, 2, 1));
  r.Pose(15, 18, M, 795, 3);
  r.Add(Row(15, 18, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({4, 5, 9, 10})));
  r.Pose(15, 18, V, 787, 3);
  r.Add(Row(15, 18, Op::kVictimX, V, -15));
  r.Add(Row(15, F, Op::kDepth, V, 1));
  r.Add(Row(15, 18, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftArm | kLeftLeg));
  r.Add(Row(15, 18, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(Row(15, 18, Op::kSmashes, M, 1, 0));
  r.Add(Row(18, 23, Op::kSmashes, V, 1, 0));
  r.Add(Row(18, 18, Op::kCounter, M, 1, 424, 425, 3));
  r.Add(Row(18, 18, Op::kCounter, M, 1, 281, 281, 22));
  r.Add(Row(18, 18, Op::kCounter, M, 1, 343, 343, 17));
  r.Add(MemberRow(346, 18, F, Op::kContinueAs, M, 225, 19));
  // The flip's pull back into the sitting pin; a victim held against a wall stays put and the
  // mover comes to it.
  r.Pose(19, 23, M, 393, 3, 345);
  r.Add(MemberRow(345, 19, 23, Op::kLimbZ, M, 2000, 0, 0, 0, kRightLeg));
  r.Add(MemberRow(345, 19, 23, Op::kLimbZ, M, 4000, 0, 0, 0, kRightArm));
  r.Pose(19, 23, V, 394, 3, 345);
  r.Add(MemberRow(345, 19, 23, Op::kFaceMover, V));
  r.Add(MemberRow(345, 19, 23, Op::kVictimX, V, 25, 0, 0, 0, 0, kNotHeldBack));
  r.Add(MemberRow(345, 19, 23, Op::kToVictim, M, -25, 0, 0, 0, 0, kHeldBack));
  r.Add(MemberRow(345, 19, 23, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Add(MemberRow(345, 20, 20, Op::kImpact, M, -1, 5, 1));
  r.Add(MemberRow(345, 22, 22, Op::kBounce, M, 5));
  r.Add(MemberRow(345, 22, 22, Op::kBounce, V, 5));
  r.Add(MemberRow(345, 23, F, Op::kContinueAs, M, 227, 32));
  return r;
}
constexpr auto kSunset = BuildSunset();

// --- The Schoolboy Roll-Up: from behind the victim the mover turns, hooks it and rolls it back
// over itself; the mover ends sitting, the victim rolled onto its back.
constexpr int kSchoolboyIds[] = {347};

constexpr auto BuildSchoolboy() {
  SheetRows<70> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, 0, Op::kMinTick, M, 1, 0, 0, 0, 0, kNR));
  r.Pose(E, 3, M, 796, 2);
  r.Pose(E, 3, V, 235, 2);
  r.Add(Row(E, 3, Op::kSameFacing, V));
  r.Add(Row(E, 3, Op::kVictimX, V, 40));
  r.Add(Row(E, 3, Op::kLimbOffset, V, -20, 0, 0, 0, Limbs({4})));
  r.Add(Row(E, 3, Op::kLimbOffset, V, 40, 0, 0, 0, Limbs({5})));
  r.Add(Row(4, 12, Op::kFaceAgainst, M));
  r.Pose(4, 6, M, 810, 2);
  r.Pose(4, 6, V, 790, 2);
  r.Add(Row(4, 6, Op::kVictimX, V, -15));
  r.Add(Row(4, 6, Op::kLimbOffset, V, -40, 0, 0, 0, Limbs({4})));
  r.Add(Row(4, 6, Op::kLimbOffset, V, 50, 0, 0, 0, Limbs({5})));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  r.Add(Row(E, 9, Op::kDepth, V, -1));
  r.Add(Row(E, 9, Op::kLimbZ, V, 2000, 0, 0, 0, kRightLeg | kRightArm));
  r.Pose(7, 9, M, 798, 2);
  r.Add(Row(7, 9, Op::kLimbZ, M, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Pose(7, 9, V, 787, 2);
  r.Add(Row(7, 9, Op::kVictimX, V, 30));
  r.Add(Row(8, 8, Op::kBreak, M, 0, 1));
  r.Add(Row(9, 13, Op::kSmashes, V, 1, 0));
  r.Pose(10, 13, M, 797, 3);
  r.Add(Row(10, 13, Op::kToVictim, M, 20, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(10, 13, Op::kLimbZ, M, 2000, 0, 0, 0, kRightArm | Limbs({12, 13})));
  r.Pose(10, 13, V, 443, 3);
  r.Add(Row(10, 13, Op::kForward, V, -5, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(10, 13, Op::kDepth, V, 1));
  r.Add(Row(10, 13, Op::kLimbZ, V, -2000, 0, 0, 0, kLeftLeg));
  r.Add(Row(11, 11, Op::kImpact, M, -1, 4, 1));
  r.Add(Row(13, 13, Op::kBounce, M, 5));
  r.Add(Row(13, 13, Op::kBounce, V, 5));
  PinEnding(r, 13, 96, 50, -30, 0, -1);
  return r;
}
constexpr auto kSchoolboy = BuildSchoolboy();

// --- The Small Package: the mover hooks the bent-over victim and rolls it up; both go down, the
// mover hurt on its back too.
constexpr int kSmallPackageIds[] = {348};

constexpr auto BuildSmallPackage() {
  SheetRows<70> r;
  r.Add(Row(E, F, Op::kCarry, V));
  r.Add(Row(E, F, Op::kDepth, V, -1));
  r.Add(Row(E, F, Op::kFaceMover, V));
  r.Pose(E, 3, M, 800, 2);
  r.Pose(E, 3, V, 801, 2);
  r.Add(Row(E, 3, Op::kVictimX, V, 50));
  r.Add(Row(3, 3, Op::kCounterList, M, kLowHeadList));
  r.Pose(4, 6, M, 808, 2);
  r.Pose(4, 6, V, 809, 2);
  r.Add(Row(4, 6, Op::kVictimX, V, 30));
  r.Add(Row(4, 4, Op::kStepSound, M, 0.5));
  r.Add(Row(6, 6, Op::kReversal, M, 1));
  r.Add(Row(6, 6, Op::kBreak, M, 0, 1));
  r.Add(Row(E, 6, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({12, 13})));
  r.Add(Row(E, 6, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm));
  r.Pose(7, 9, M, 802, 2);
  r.Add(Row(7, 9, Op::kLimbZ, M, -2000, 0, 0, 0, Limbs({13})));
  r.Pose(7, 9, V, 803, 2);
  r.Add(Row(7, 9, Op::kVictimX, V, -15));
  r.Add(Row(7, 9, Op::kLimbZ, V, 2000, 0, 0, 0, kRightArm | kRightLeg));
  r.Add(Row(8, 8, Op::kImpact, M, -1, 4, 1));
  r.Pose(10, 11, M, 804, 2);
  r.Pose(10, 11, V, 805, 2);
  r.Pose(12, 15, M, 806, 4);
  r.Pose(12, 15, V, 807, 4);
  r.Add(Row(10, 15, Op::kLimbZ, M, -2000, 0, 0, 0, kLeftLeg | Limbs({12, 13})));
  r.Add(Row(10, 15, Op::kVictimX, V, -40));
  r.Add(Row(10, 15, Op::kLimbZ, V, 2000, 0, 0, 0, Limbs({9, 10})));
  r.Add(Row(12, 12, Op::kBounce, M, 5));
  r.Add(Row(12, 12, Op::kBounce, V, 5));
  r.Add(Row(13, 13, Op::kStepSound, M, 0.5));
  PinEnding(r, 15, 68, 51, 20, 20, 1, 3);
  return r;
}
constexpr auto kSmallPackage = BuildSmallPackage();

constexpr MoveSheet kSheets[] = {
    {kBackbreakerIds, 111, kBackbreaker.Span()},
    {kCodeBreakerIds, 18, kCodeBreaker.Span()},
    {kSpearIds, 14, kSpear.Span()},
    {kGrabLegsIds, 10, kGrabLegs.Span()},
    {kDragonScrewIds, 16, kDragonScrew.Span()},
    {kHeadlockTakedownIds, 13, kHeadlockTakedown.Span()},
    {kBackBodyDropIds, 18, kBackBodyDrop.Span()},
    {kPlanchaIds, 22, kPlancha.Span()},
    {kBrannockIds, 13, kBrannock.Span()},
    {kSunsetIds, 23, kSunset.Span()},
    {kSchoolboyIds, 13, kSchoolboy.Span()},
    {kSmallPackageIds, 15, kSmallPackage.Span()},
};

}  // namespace

std::span<const MoveSheet> TakedownSheets() { return kSheets; }
