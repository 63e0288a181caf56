// The sheets of the Irish whip and the Body Slam (with the two moves that open as it).

#include "combat/standing/move_sheet.h"

namespace {

// LastRow passes over rows that open with E when it looks for a script's end, while a row from a
// numbered tick to F leaves that end open.
constexpr int E = kEveryTick, F = kForever;
// Marks rows that must not replay while the victim reverses and ReversalRewind runs the tick
// backward.
constexpr std::uint8_t kNR = kNotReversing;

// The mover swings the victim round by the arm and sends it running across the floor.
constexpr int kWhipIds[] = {210};
// Rows run in order within a tick. Through tick 3 the two step toward each other, and the reversal
// roll comes before the turn, so a victim that starts reversing there stops the turn and swing in
// the same pass. From tick 4 the victim travels a quarter of the mover's scale per tick, 25 at
// scale 100. At tick 8 the run-off needs the link and kStance ends the pass by changing state, so
// kStance stays last.
constexpr Step kWhip[] = {
    {E, F, Op::kCarry, kVictim},
    {0, 3, Op::kPose, kMover, 46},
    {0, 3, Op::kTransition, kMover, 3},
    {0, 3, Op::kForward, kMover, -10, 0, 0, 0, 0, kNR | kNotPreview},
    {0, 3, Op::kPose, kVictim, 47},
    {0, 3, Op::kTransition, kVictim, 3},
    {0, 2, Op::kFaceMover, kVictim},
    {0, 3, Op::kVictimX, kVictim, 30, 2, 0, 0, 0, kOnlyRewind},
    {0, 3, Op::kForward, kVictim, 10, 0, 0, 0, 0, kNR | kNotPreview | kOwnFacing},
    {3, 3, Op::kReversal, kMover, 1},
    {2, 4, Op::kPose, kMover, 1},
    {2, 4, Op::kTransition, kMover, 3},
    {3, 3, Op::kTurnRound, kMover, 0, 0, 0, 0, 0, kNR},
    {3, 3, Op::kSwingSound, kMover, 0.5, 0, 0, 0, 0, kNR},
    {4, F, Op::kForward, kMover, 1},
    {4, F, Op::kPose, kVictim, 18},
    {4, F, Op::kTransition, kVictim, 4},
    {4, F, Op::kForward, kVictim, 0.25, 0, 0, 0, 0, kOwnFacing | kByScale},
    {4, 4, Op::kBreak, kMover, 0, 1},
    {4, 4, Op::kStepSound, kVictim, 0.5},
    {5, 7, Op::kPose, kMover, 48},
    {5, 7, Op::kTransition, kMover, 3},
    {E, F, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10})},
    {E, F, Op::kDepth, kVictim, 1},
    {8, 8, Op::kRunOff, kVictim},
    {8, 8, Op::kSlip, kMover},
    {8, 8, Op::kSlip, kVictim},
    {8, 8, Op::kStance, kMover, 1},
};

// The mover scoops the victim up across its chest, turns it over and slams it down on its back
// in front of itself. The Scoop Tombstone and the Michinoku Driver open the same way and go on
// as their own finishes from tick 14.
constexpr int kSlamIds[] = {211, 328, 333};
// The start is raised to tick 1 except while reversing, when the rewind must be able to fall below
// 0 and swap the roles. Countdown rows shrink the transition so a pose is reached on time: 13
// gives 7 at tick 6 and 1 at tick 12. The lift divides the mover's squared scale by the victim's:
// 0.45 with 100 and 90 raises it 50. At tick 14 moves 328 and 333 leave for ticks of 324 and 331,
// so later rows serve 211 alone. The fall at 23 frees the victim, and the mover recovers by itself
// until 27.
constexpr Step kSlam[] = {
    {E, F, Op::kCarry, kVictim},
    {E, 0, Op::kMinTick, kMover, 1, 0, 0, 0, 0, kNR},
    {1, 5, Op::kPose, kMover, 49},
    {1, 5, Op::kTransition, kMover, 3},
    {1, 5, Op::kForward, kMover, 1, 0, 0, 0, 0, kNR},
    {1, 5, Op::kLimbZ, kMover, -2000, 0, 0, 0, Limbs({9, 10})},
    {1, 5, Op::kPose, kVictim, 29},
    {1, 5, Op::kTransition, kVictim, 4},
    {1, 5, Op::kLimbOffset, kVictim, 10, 0, 0, 0, Limbs({4})},
    {1, 5, Op::kFaceMover, kVictim},
    {1, 5, Op::kVictimX, kVictim, 40},
    {1, 5, Op::kDepth, kVictim, -1},
    {1, 5, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({4, 5})},
    {5, 5, Op::kStepSound, kMover, 0.5},
    {5, 5, Op::kCounterList, kMover, kLowHeadList},
    {6, 12, Op::kPose, kMover, 50},
    {6, 12, Op::kCountdown, kMover, 13},
    {6, 12, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({9, 10, 13})},
    {6, 12, Op::kPose, kVictim, 51},
    {6, 12, Op::kCountdown, kVictim, 13},
    {6, 9, Op::kLimbOffset, kVictim, -90, 0, 0, 0, Limbs({4, 6})},
    {6, 12, Op::kSameFacing, kVictim},
    {6, 12, Op::kVictimX, kVictim, -10},
    {6, 12, Op::kLift, kVictim, 0.45, 0, 0, 0, 0, kBySquares},
    {6, 12, Op::kLimbOffset, kVictim, -30, 0, 0, 0, Limbs({1})},
    {6, 12, Op::kDepth, kVictim, 1},
    {6, 12, Op::kLimbZ, kVictim, 2000, 0, 0, 0, Limbs({4, 5})},
    {10, 12, Op::kDirect, kMover, 1},
    {10, 10, Op::kBreak, kMover, 1, 1},
    {12, 12, Op::kReversal, kMover, 1},
    {12, 12, Op::kCounter, kMover, 1, 281, 281, 14},
    {12, 12, Op::kCounter, kMover, 0, 357, 357, 14},
    {15, 15, Op::kThrowOut, kMover, 1, 82},
    {16, 16, Op::kThrowOut, kMover, 1, 80},
    {13, 18, Op::kPose, kMover, 52},
    {13, 18, Op::kCountdown, kMover, 19},
    {13, 18, Op::kLimbZ, kMover, 2000, 0, 0, 0, Limbs({8, 9, 10})},
    {13, 18, Op::kLimbZ, kMover, -2000, 0, 0, 0, Limbs({11, 12, 13})},
    {13, 18, Op::kPose, kVictim, 53},
    {13, 18, Op::kCountdown, kVictim, 19},
    {13, 18, Op::kVictimX, kVictim, 75},
    {13, 18, Op::kLift, kVictim, 15},
    {13, 18, Op::kDepth, kVictim, 1},
    {13, 18, Op::kLimbZ, kVictim, -2000, 0, 0, 0, Limbs({6, 7})},
    {14, 14, Op::kCounter, kMover, 0, 231, 231, 6},
    {14, 14, Op::kContinueAs, kMover, 324, 23, 0, 0, 0, 0, 328},
    {14, 14, Op::kContinueAs, kMover, 331, 23, 0, 0, 0, 0, 333},
    {17, 22, Op::kSmashes, kVictim, 1, 1},
    {19, 19, Op::kImpact, kMover, 1, 5, 2},
    {19, 24, Op::kPose, kMover, 27},
    {19, 24, Op::kCountdown, kMover, 25},
    {19, 22, Op::kPose, kVictim, 54},
    {19, 22, Op::kCountdown, kVictim, 23, 2},
    {19, 20, Op::kLimbOffset, kVictim, 90, 0, 0, 0, Limbs({5, 7})},
    {19, 22, Op::kVictimX, kVictim, 100},
    {21, 21, Op::kSeamless, kMover, 427, 0, 1},
    {22, 22, Op::kBounce, kVictim, 10},
    {23, 23, Op::kNudgeY, kVictim, 1},
    {23, 23, Op::kStagger, kVictim, 20},
    {23, 23, Op::kBackFall, kVictim},
    {25, 26, Op::kPose, kMover, 1},
    {25, 26, Op::kTransition, kMover, 3},
    {27, 27, Op::kStance, kMover},
};

// Each entry joins the move ids to the rows they play; the number between them equals the tick of
// that sheet's kStance row, so moving that row means looking at both.
constexpr MoveSheet kSheets[] = {
    {kWhipIds, 8, kWhip},
    {kSlamIds, 27, kSlam},
};

}  // namespace

// The span refers to the constant table itself, which lives as long as the program, so callers may
// keep it.
std::span<const MoveSheet> ThrowSheets() { return kSheets; }
