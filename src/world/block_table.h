// The collision blocks of every location: quadrilaterals on the floor plan that people cannot
// walk through, some of which lead through a door when pushed.
#pragma once

#include <array>
#include <vector>

// What a corner coordinate is measured from: 0, the floor's width W, its horizon H or its
// front depth D.
enum class BlockBase { kZero, kWidth, kHorizon, kDepth };
struct BlockCoord {
  BlockBase base = BlockBase::kZero;
  int offset = 0;
};

// Corners in the order north-east, south-east, south-west, north-west.
inline constexpr int kNE = 1, kSE = 2, kSW = 3, kNW = 4;

// One line of the block table.
struct BlockSpec {
  int location;
  std::array<BlockCoord, 4> x, y;  // NE, SE, SW, NW
  int door;                        // 0 none, 1-100 a door of the location, -3 the character editor
};

// One block with its corners worked out; corners are indexed 1-4 (kNE..kNW), 0 unused.
struct BlockRow {
  using Corners = std::array<int, 5>;
  Corners x{}, y{};
  int door = 0;
};

// The blocks of `location` on a floor of width W, horizon H and front depth D, in number order.
// Empty for a location without blocks (the School Yard's cage blocks belong to the cage).
std::vector<BlockRow> LocationBlocks(int location, int W, int H, int D);
