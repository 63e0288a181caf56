// The leap shared by the leaping moves, written once for the families that open with it: the
// mover runs in face to face and springs up against the victim (ticks 0-7), and the leap family
// goes on up onto it, sitting at its shoulders (8-13). Each sheet adds its own rolls.
#pragma once

#include "combat/standing/sheet_rows.h"
#include "combat/standing/sheet_tests.h"

namespace leap_rows {

// The run-in and spring (0-7). A victim that ran in is met from tick 2, unless it reverses: the
// rewind would land below 2 again and be sent forward for ever.
template <std::size_t N>
constexpr void LeapIn(SheetRows<N>& r) {
  using namespace sheet_tests;
  r.Add(If(RanIn, Row(kEveryTick, 1, Op::kMinTick, kMover, 2, 0, 0, 0, 0, kNotReversing)));
  r.Pose(kEveryTick, 3, kMover, 513, 2);
  r.Add(Row(kEveryTick, 3, Op::kFaceAgainst, kMover));
  r.Add(Row(kEveryTick, 3, Op::kToVictim, kMover, 50, 0, 0, 0, 0, kOwnFacing));
  r.Pose(kEveryTick, 3, kVictim, 514, 2);
  r.Pose(4, 7, kMover, 515, 3);
  r.Add(Row(4, 7, Op::kFaceAgainst, kMover));
  r.Add(Row(4, 7, Op::kToVictim, kMover, 35, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(4, 7, Op::kLift, kMover, 0, 0, 0.55));
  // The arms thrown wide for the spring.
  r.Add(Row(4, 4, Op::kLimbOffset, kMover, 45, 0, 0, 0, Limbs({8, 11})));
  r.Add(Row(4, 4, Op::kLimbOffset, kMover, -45, 0, 0, 0, Limbs({9, 12})));
  r.Pose(4, 7, kVictim, 516, 3);
}

// Up onto the victim, the thighs round its head (8-13).
template <std::size_t N>
constexpr void LeapUp(SheetRows<N>& r) {
  r.Pose(8, 13, kMover, 385, 3);
  r.Add(Row(8, 13, Op::kFaceAgainst, kMover));
  r.Add(Row(8, 13, Op::kToVictim, kMover, 0, 0, 0, 0, 0, kOwnFacing));
  r.Add(Row(8, 13, Op::kLift, kMover, 0, 0, 0.75));
  r.Add(Row(8, 13, Op::kLimbOffset, kMover, -15, 0, 0, 0, Limbs({11})));
  r.Pose(8, 13, kVictim, 384, 3);
}

// The depths of the leap: the victim behind, the mover's far arm and leg behind, the victim's
// near arm in front, through `to`.
template <std::size_t N>
constexpr void LeapDepths(SheetRows<N>& r, int to, int only = 0) {
  using namespace sheet_tests;
  r.Add(Row(kEveryTick, to, Op::kDepth, kVictim, -1, 0, 0, 0, 0, 0, only));
  r.Add(Row(kEveryTick, to, Op::kLimbZ, kMover, -2000, 0, 0, 0, kLeftArm | kLeftLeg, 0, only));
  r.Add(Row(kEveryTick, to, Op::kLimbZ, kVictim, 2000, 0, 0, 0, kRightArm, 0, only));
}

}  // namespace leap_rows
