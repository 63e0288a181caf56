// What several families' sheets test of a move in their rows (Step::test) and the limb groups
// their depth rows name: where the move came from, a victim that ran into it, the preview.
#pragma once

#include "bodies/player.h"
#include "combat/standing/move_sheet.h"
#include "core/screen_state.h"

namespace sheet_tests {

// The state the mover entered the move from.
inline int Before(int mover) { return players.pOldAnim[PlayerRow(mover)]; }
inline bool Preview() { return scr.screen == ScreenId::kEditor; }
// A victim that ran into the move (it stays so for the whole move).
inline bool RanIn(int, int victim) { return victim > 0 && players.pRunUp[PlayerRow(victim)] > 0; }
inline bool FromClinch(int mover, int) { return Before(mover) == 201; }

// A row that runs only when the test holds.
constexpr Step If(bool (*test)(int, int), Step s) {
  s.test = test;
  return s;
}

inline constexpr std::uint16_t kRightArm = Limbs({8, 9, 10});
inline constexpr std::uint16_t kLeftArm = Limbs({11, 12, 13});
inline constexpr std::uint16_t kLeftLeg = Limbs({6, 7});

}  // namespace sheet_tests
