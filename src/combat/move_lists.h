// The fighting catalogues the roster draws its arsenals from: the learnable standing moves, the
// ground moves of each end, the strikes and crushes of each slot, the arrest holds, and the names
// the editor and the pick lists show for every id. Fixed data; index 0 of each list is a real
// entry.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "characters/roster_file.h"  // ArsenalLists

// Standing moves: 210 to 382 without 217 (no move) and 353 (never offered), rising.
inline constexpr int kLearnableMoves = 171;
extern const std::array<int, kLearnableMoves> libMove;

// Ground moves: [1] the head end of a lying opponent (first 410), [2] the leg end (first 411).
extern const std::array<std::span<const int>, 3> libGroundMove;

// Strike slots 1-5 (slots 3 and 4 share one list, which also holds the crush 1206) and crush
// slots 1-5 (1 and 2 share one list, 3 and 4 another). Entry 0 of each outer table is empty.
extern const std::array<std::span<const int>, 6> libAttack;
extern const std::array<std::span<const int>, 6> libCrush;

// Holds a law officer would use for an arrest; filled, never consulted (no warrant is opened).
extern const std::array<int, 9> libArrestHold;

// Names by id: textMove[id - 200] (ids 200-382), textGroundMove[id - 410] (410-437),
// textAttack[id - 1000] (1000-1320). An id without a name reads "".
extern const std::array<std::string_view, 183> textMove;
extern const std::array<std::string_view, 28> textGroundMove;
extern const std::array<std::string_view, 321> textAttack;

// The lists as the roster file's reader and writer take them.
ArsenalLists MoveArsenalLists();
