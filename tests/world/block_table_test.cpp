// The collision blocks of every location as data.
#include "world/block_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "test_support.h"
#include "world/door_table.h"
#include "world/locations.h"

namespace {

class BlockTableTest : public hallowmere_test::GameTest {
 protected:
  static int Size(const std::vector<double>& column, int l) {
    return static_cast<int>(column[static_cast<std::size_t>(l)]);
  }
  static std::vector<BlockRow> BlocksOf(int l) {
    return LocationBlocks(l, Size(locations.mapWidth, l), Size(locations.mapHorizon, l),
                          Size(locations.mapHeight, l));
  }
};

TEST_F(BlockTableTest, EveryBlockIsAQuadrilateralWhereItsLocationsPeopleCanReach) {
  const std::vector<int> withBlocks = {1, 2, 4, 5, 10, 12, 14, 17, 20, 25, 36, 37, 38, 39, 40};
  for (int l = 0; l <= no_locations; ++l) {
    const std::vector<BlockRow> blocks = BlocksOf(l);
    const bool listed = std::find(withBlocks.begin(), withBlocks.end(), l) != withBlocks.end();
    EXPECT_EQ(!blocks.empty(), listed) << l;
    const int W = Size(locations.mapWidth, l), H = Size(locations.mapHorizon, l),
              D = Size(locations.mapHeight, l);
    const int doorCount = static_cast<int>(LocationDoors(l, W, D, H).size());
    for (std::size_t n = 0; n < blocks.size(); ++n) {
      const BlockRow& b = blocks[n];
      SCOPED_TRACE(testing::Message() << "location " << l << " block " << n + 1);
      // East corners east of the west ones, south corners south of the north ones.
      EXPECT_LE(b.x[kNW], b.x[kNE]);
      EXPECT_LE(b.x[kSW], b.x[kSE]);
      EXPECT_LE(b.y[kNE], b.y[kSE]);
      EXPECT_LE(b.y[kNW], b.y[kSW]);
      // It overlaps the ground people may stand on: x -100..W+100, depth H..D+200.
      const int west = std::min(b.x[kNW], b.x[kSW]), east = std::max(b.x[kNE], b.x[kSE]);
      const int north = std::min(b.y[kNW], b.y[kNE]), south = std::max(b.y[kSW], b.y[kSE]);
      EXPECT_TRUE(east >= -100 && west <= W + 100) << west << ".." << east;
      EXPECT_TRUE(south >= H - 1 && north <= D + 200) << north << ".." << south;
      // A door code names the character editor or a door of this very location.
      if (b.door != 0) {
        EXPECT_TRUE(b.door == kDoorEditor || (b.door >= 1 && b.door <= doorCount));
      }
    }
  }
}

TEST_F(BlockTableTest, ThePrisonWallsFollowTheCells) {
  // Cells 1 and 4 open each row of three with a wall on the west; every cell has one east.
  const int cellX[] = {184, 504, 824, 1576, 1896, 2216};
  std::vector<BlockRow> expected;
  for (int cell = 0; cell < 6; ++cell) {
    const int x = cellX[cell];
    if (cell == 0 || cell == 3) {
      BlockRow west;
      west.x = {0, x - 85, x - 118, x - 200, x - 235};
      west.y = {0, 164, 265, 265, 164};
      expected.push_back(west);
    }
    BlockRow east;
    east.x = {0, x + 235, x + 200, x + 118, x + 85};
    east.y = {0, 164, 265, 265, 164};
    expected.push_back(east);
  }
  const std::vector<BlockRow> blocks = BlocksOf(14);
  ASSERT_EQ(blocks.size(), expected.size());
  for (std::size_t n = 0; n < blocks.size(); ++n) {
    EXPECT_EQ(blocks[n].x, expected[n].x) << "block " << n + 1;
    EXPECT_EQ(blocks[n].y, expected[n].y) << "block " << n + 1;
    EXPECT_EQ(blocks[n].door, 0);
  }
}

TEST_F(BlockTableTest, CornersFollowTheFloorTheyAreMeasuredOn) {
  struct Case {
    int location, block;
    int W, H, D;
    BlockRow::Corners x, y;
    int door;
  };
  const Case cases[] = {
      // The Rooftop's walls lead down its stairs; its front strip ends the floor at 485.
      {25, 1, 2723, 265, 600, {0, 235, 0, -1000, -1000}, {0, 264, 545, 545, 264}, 2},
      {25, 2, 2723, 265, 600, {0, 3723, 3723, 2723, 2490}, {0, 264, 545, 545, 264}, 1},
      {25, 3, 2723, 265, 600, {0, 2723, 2723, 0, 0}, {0, 485, 600, 600, 485}, 0},
      // The Docks' strip sits one unit before whatever front depth the arena has.
      {39, 1, 1686, 255, 500, {0, 2186, 2186, -500, -500}, {0, 499, 600, 600, 499}, 0},
      {39, 1, 1686, 255, 700, {0, 2186, 2186, -500, -500}, {0, 699, 800, 800, 699}, 0},
      // The Bedroom's wardrobe opens the editor.
      {40, 3, 730, 220, 400, {0, 600, 600, 475, 475}, {0, 219, 245, 230, 219}, kDoorEditor},
      // The Classroom's east wall hangs on the width.
      {2, 2, 850, 225, 400, {0, 875, 875, 655, 655}, {0, 0, 275, 224, 0}, 0},
  };
  for (const Case& c : cases) {
    const std::vector<BlockRow> blocks = LocationBlocks(c.location, c.W, c.H, c.D);
    ASSERT_GE(blocks.size(), static_cast<std::size_t>(c.block)) << c.location;
    const BlockRow& b = blocks[static_cast<std::size_t>(c.block - 1)];
    SCOPED_TRACE(testing::Message() << "location " << c.location << " block " << c.block);
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.door, c.door);
  }
}

}  // namespace
