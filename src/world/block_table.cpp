/*
 * Holds the walls, floor edges and furniture of the locations as four-cornered blocks and works
 * out their coordinates for a given arena size. Each table coordinate is an offset from zero or
 * from the arena's width, horizon or depth, so one row can follow a changing arena. LocationBlocks
 * picks the rows of one location and has Resolve turn each coordinate into a plain number.
 */
#include "world/block_table.h"

#include <cstddef>

namespace {

using enum BlockBase;

// N is a fixed coordinate; W, H and D measure from the arena's width, horizon and depth. With
// horizon 225, H(-1) is 224, and with width 1200, W(25) is 1225.
constexpr BlockCoord N(int v) { return {kZero, v}; }
constexpr BlockCoord W(int v = 0) { return {kWidth, v}; }
constexpr BlockCoord H(int v = 0) { return {kHorizon, v}; }
constexpr BlockCoord D(int v = 0) { return {kDepth, v}; }

// A block from its corners NE, SE, SW, NW.
constexpr BlockSpec Q(int loc, BlockCoord neX, BlockCoord neY, BlockCoord seX, BlockCoord seY,
                      BlockCoord swX, BlockCoord swY, BlockCoord nwX, BlockCoord nwY,
                      int door = 0) {
  // The arguments come as x, y pairs per corner but are stored as four x values, then four y
  // values, both in the order NE, SE, SW, NW.
  return {loc, {neX, seX, swX, nwX}, {neY, seY, swY, nwY}, door};
}

// Rows of one location come out in table order, so moving a row renumbers its blocks. Some blocks
// mix bases: the second row of location 1 has its east edge at W(25) and its west edge at N(1095),
// so another width moves only the east edge and changes the slant of the front line.
constexpr BlockSpec kBlockTable[] = {
    // 1 Junction: side walls with slanted front lines
    Q(1, N(245), N(0), N(245), H(-1), N(-25), N(350), N(-25), N(0)),
    Q(1, W(25), N(0), W(25), N(330), N(1095), H(-1), N(1095), N(0)),
    // 2 Classroom
    Q(2, N(200), N(0), N(200), H(-1), N(-25), N(260), N(-25), N(0)),
    Q(2, W(25), N(0), W(25), N(275), W(-195), H(-1), W(-195), N(0)),
    // 4 Subway
    Q(4, N(65), N(0), N(65), H(-1), N(-25), N(340), N(-25), N(0)),
    Q(4, W(25), N(0), W(25), N(340), W(-65), H(-1), W(-65), N(0)),
    // 5 Bathroom
    Q(5, N(40), H(-1), N(0), N(270), N(-1000), N(270), N(-1000), H(-1)),
    // 10 Elevator: walls slanting out toward the front
    Q(10, N(195), H(-1), N(0), N(485), N(-1000), N(485), N(-1000), H(-1)),
    Q(10, W(1000), H(-1), W(1000), N(485), W(), N(485), W(-195), H(-1)),
    // 12 Hall
    Q(12, N(110), H(-1), N(0), N(265), N(-1000), N(265), N(-1000), H(-1)),
    // 14 Prison Block: the walls between the cells, west to east
    Q(14, N(99), N(164), N(66), N(265), N(-16), N(265), N(-51), N(164)),
    Q(14, N(419), N(164), N(384), N(265), N(302), N(265), N(269), N(164)),
    Q(14, N(739), N(164), N(704), N(265), N(622), N(265), N(589), N(164)),
    Q(14, N(1059), N(164), N(1024), N(265), N(942), N(265), N(909), N(164)),
    Q(14, N(1491), N(164), N(1458), N(265), N(1376), N(265), N(1341), N(164)),
    Q(14, N(1811), N(164), N(1776), N(265), N(1694), N(265), N(1661), N(164)),
    Q(14, N(2131), N(164), N(2096), N(265), N(2014), N(265), N(1981), N(164)),
    Q(14, N(2451), N(164), N(2416), N(265), N(2334), N(265), N(2301), N(164)),
    // 17 Dojo
    Q(17, N(110), N(0), N(110), H(-1), N(-25), N(330), N(-25), N(0)),
    Q(17, W(25), N(0), W(25), N(330), N(850), H(-1), N(850), N(0)),
    // 20 Office
    Q(20, N(346), N(0), N(346), H(-1), N(-25), N(310), N(-25), N(0)),
    Q(20, W(25), N(0), W(25), N(275), N(344), H(-1), N(344), N(0)),
    // 25 Rooftop: the side walls lead down the stairs; the floor ends at depth 485
    Q(25, N(235), H(-1), N(0), N(545), N(-1000), N(545), N(-1000), H(-1), 2),
    Q(25, W(1000), H(-1), W(1000), N(545), W(), N(545), N(2490), H(-1), 1),
    Q(25, W(), N(485), W(), D(), N(0), D(), N(0), N(485)),
    // 36 Car Park
    Q(36, N(120), H(-1), N(120), H(-1), N(-50), N(250), N(-50), H(-1)),
    Q(36, W(25), N(0), W(25), N(275), N(1065), H(-1), N(1065), N(0)),
    // 37 Bar
    Q(37, N(65), H(-1), N(0), N(315), N(-1000), N(315), N(-1000), H(-1)),
    Q(37, W(1000), H(-1), W(1000), N(315), N(945), N(315), N(880), H(-1)),
    // 38 Store
    Q(38, N(170), H(-1), N(0), N(345), N(-1000), N(345), N(-1000), H(-1)),
    Q(38, W(1000), H(-1), W(1000), N(345), W(), N(345), N(605), H(-1)),
    // 39 Docks: the floor ends one unit before the front edge
    Q(39, W(500), D(-1), W(500), D(100), N(-500), D(100), N(-500), D(-1)),
    // 40 Bedroom; block 3 is the wardrobe
    Q(40, N(165), H(-1), N(0), N(320), N(-1000), N(320), N(-1000), H(-1)),
    Q(40, W(1000), H(-1), W(1000), N(310), W(), N(310), N(550), H(-1)),
    Q(40, N(600), H(-1), N(600), N(245), N(475), N(230), N(475), H(-1), -3),
};

int Resolve(BlockCoord c, int width, int horizon, int depth) {
  switch (c.base) {
    case kZero:
      return c.offset;
    case kWidth:
      return width + c.offset;
    case kHorizon:
      return horizon + c.offset;
    case kDepth:
      return depth + c.offset;
  }
  // Reached only by a base outside the four cases; the offset then counts from zero.
  return c.offset;
}

}  // namespace

// The parameters W, H and D hide the helper functions of the same names inside this body. A
// location without rows in the table gives an empty list.
std::vector<BlockRow> LocationBlocks(int location, int W, int H, int D) {
  std::vector<BlockRow> rows;
  for (const BlockSpec& spec : kBlockTable) {
    if (spec.location != location) continue;
    BlockRow row;
    for (std::size_t c = 0; c < 4; ++c) {
      // Corners are numbered from 1 in the result, so table entry 0 (NE) goes to slot 1 and entry
      // 3 (NW) to slot 4; slot 0 is not written here.
      row.x[c + 1] = Resolve(spec.x[c], W, H, D);
      row.y[c + 1] = Resolve(spec.y[c], W, H, D);
    }
    // Passed on unchanged, sign included: the wardrobe's -3 stays -3, and rows that give no door
    // carry 0.
    row.door = spec.door;
    rows.push_back(row);
  }
  return rows;
}
