// The fighting catalogues: every list has its size and first entry, holds each id once, and
// every id a slot can hold has a name to show.
#include "combat/move_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Collapses a list to its distinct ids. A set smaller than its list means an id is repeated, and
// the ground test also uses the set for lookups.
std::set<int> Unique(std::span<const int> list) { return {list.begin(), list.end()}; }

TEST(MoveListsTest, EveryListHasItsSizeAndFirstEntryAndEachIdOnce) {
  struct Case {
    std::string name;
    std::span<const int> list;
    std::size_t size;
    int first;
  };
  const Case cases[] = {
      {"libMove", libMove, 171, 210},
      {"libGroundMove 1", libGroundMove[1], 14, 410},
      {"libGroundMove 2", libGroundMove[2], 13, 411},
      {"libAttack 1", libAttack[1], 14, 1001},
      {"libAttack 2", libAttack[2], 4, 1002},
      {"libAttack 3", libAttack[3], 20, 1101},
      {"libAttack 4", libAttack[4], 20, 1101},
      {"libAttack 5", libAttack[5], 12, 1302},
      {"libCrush 1", libCrush[1], 3, 1201},
      {"libCrush 2", libCrush[2], 3, 1201},
      {"libCrush 3", libCrush[3], 12, 1202},
      {"libCrush 4", libCrush[4], 12, 1202},
      {"libCrush 5", libCrush[5], 13, 1301},
  };
  for (const Case& c : cases) {
    // The assertions below read the same for each row, so this adds the list's name to a failure.
    SCOPED_TRACE(c.name);
    // A wrong size leaves the whole test here, before the first entry is read; on an empty span
    // that read would be undefined.
    ASSERT_EQ(c.list.size(), c.size);
    EXPECT_EQ(c.list[0], c.first);
    EXPECT_EQ(Unique(c.list).size(), c.size);
  }
}

TEST(MoveListsTest, StandingMovesRiseWithoutTheTwoThatAreNeverOffered) {
  // Equal neighbours also pass as sorted; it is the uniqueness check in the test above that rules
  // them out.
  EXPECT_TRUE(std::is_sorted(libMove.begin(), libMove.end()));
  // In a sorted list the last entry is the largest, so no id goes past 382.
  EXPECT_EQ(libMove.back(), 382);
  for (int id : {217, 353}) {
    EXPECT_EQ(std::count(libMove.begin(), libMove.end(), id), 0) << id;
  }
  // The big-strike list also offers the crush 1206, and the ground ends share no move.
  EXPECT_EQ(std::count(libAttack[3].begin(), libAttack[3].end(), 1206), 1);
  const std::set<int> head = Unique(libGroundMove[1]);
  // Looking up one end's ids in the other is enough, since a shared id would be in both.
  for (int id : libGroundMove[2]) EXPECT_EQ(head.count(id), 0u) << id;
  EXPECT_EQ(head.count(428), 0u);
}

TEST(MoveListsTest, EveryIdASlotCanHoldHasAName) {
  // A name's index is its id less the catalogue's base: 210 reads entry 10 and 382 reads entry
  // 182. An id below 200 would turn into a huge index in the cast.
  for (int id : libMove) EXPECT_FALSE(textMove[static_cast<std::size_t>(id - 200)].empty()) << id;
  for (int end = 1; end <= 2; ++end) {
    for (int id : libGroundMove[static_cast<std::size_t>(end)]) {
      // The base here is 410, so id 437 would read entry 27.
      EXPECT_FALSE(textGroundMove[static_cast<std::size_t>(id - 410)].empty()) << id;
    }
  }
  // Attacks and crushes share one name table with base 1000, so crush 1201 reads entry 201.
  for (std::size_t k = 1; k <= 5; ++k) {
    for (int id : libAttack[k])
      EXPECT_FALSE(textAttack[static_cast<std::size_t>(id - 1000)].empty()) << id;
    for (int id : libCrush[k])
      EXPECT_FALSE(textAttack[static_cast<std::size_t>(id - 1000)].empty()) << id;
  }
}

// Indices are ids less their base. Entry 17 is id 217, which the standing list leaves out, so its
// name is empty. Entries 120 and 130 carry the same name, so a name alone does not identify a
// move.
TEST(MoveListsTest, NamesSitAtTheirIds) {
  struct Case {
    std::string_view got, want;
  };
  const Case cases[] = {
      {textMove[10], "Irish Whip"},
      {textMove[11], "Body Slam"},
      {textMove[25], "Piledriver"},
      {textMove[153], "High Reverse DDT"},
      {textMove[120], "Shoulder Snapmare"},
      {textMove[130], "Shoulder Snapmare"},
      {textMove[182], "Brontax Smash"},
      {textMove[17], ""},
      {textMove[9], ""},
      {textGroundMove[0], "Drag Up By Head"},
      {textGroundMove[6], "Figure 4 Leglock"},
      {textGroundMove[27], "Brontax Smash"},
      {textAttack[0], "Random"},
      {textAttack[1], "Punch"},
      {textAttack[105], "Clothesline"},
      {textAttack[201], "Stomp"},
      {textAttack[304], "Moonsault"},
      {textAttack[320], "Super Punch"},
      {textAttack[19], ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(MoveListsTest, TheRosterReaderGetsTheSameLists) {
  const ArsenalLists lists = MoveArsenalLists();
  // Given both ends of both ranges, std::equal also fails on differing lengths. This compares
  // contents, so separate storage would pass.
  EXPECT_TRUE(std::equal(lists.move.begin(), lists.move.end(), libMove.begin(), libMove.end()));
  for (std::size_t k = 1; k <= 5; ++k) {
    // Comparing addresses is stricter about storage: an equal copy held elsewhere would fail.
    // Lengths are not compared here.
    EXPECT_EQ(lists.attack[k].data(), libAttack[k].data()) << k;
    EXPECT_EQ(lists.crush[k].data(), libCrush[k].data()) << k;
  }
  EXPECT_EQ(lists.ground[1].data(), libGroundMove[1].data());
  EXPECT_EQ(lists.ground[2].data(), libGroundMove[2].data());
}

}  // namespace
