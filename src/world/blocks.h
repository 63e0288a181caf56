// The collision step: floor limits, the location's collision blocks and their doors, the cell
// bars, then platforms, items as obstacles and the exits, and the push bookkeeping.
#pragma once

#include <array>
#include <vector>

inline constexpr int kMostBlocks = 8;  // the Prison Block's walls; the tables grow if need be

// The blocks of the location shown, rows 1..no_blocks; rows above no_blocks are stale and never
// read. Corners are indexed 1 NE, 2 SE, 3 SW, 4 NW (kNE..kNW of block_table.h), 0 unused.
struct Blocks {
  std::vector<std::array<int, 5>> blockX = std::vector<std::array<int, 5>>(kMostBlocks + 1);
  std::vector<std::array<int, 5>> blockY = std::vector<std::array<int, 5>>(kMostBlocks + 1);
  std::vector<int> blockActive = std::vector<int>(kMostBlocks + 1, 0);  // 1 acts, 0 switched off
  // GoCode pushed by the user: 0 none, 1-100 a door of the location, -3 the character editor.
  std::vector<int> blockDoor = std::vector<int>(kMostBlocks + 1, 0);
  int no_blocks = 0;
  // What stopped the person sideways in the step running now: 0 nothing, -1 a wall or limit,
  // n scene item n. Read by the run-into-wall check.
  int runBlock = 0;
};
static_assert(sizeof(Blocks) < 1 << 20, "reset on the stack: keep it small");

inline Blocks blocks;

// Builds the blocks of gamLocation on the arena's present floor. Called by the scene assembly
// once the floor is measured, before the doors.
void MeasureBlocks();

// Walls, floor limits, platforms and items as obstacles: one collision step of the person.
void EnforceBlocks(int person);
// True while the person is off the ground: flying, leaping, climbing a platform, knocked flying
// or in a flying attack.
bool OffGround(int person);

// The ruling team of the location shown: the charTeam of its ruler, 0 when it has none (or the
// ruler is no character).
int RulerTeam();
// The charTeam of the person's character, 0 for a row that is no character.
int PersonTeam(int person);
