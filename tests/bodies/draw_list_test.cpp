/*
 * Exercises a depth-sorted draw list: sprites are registered with a numeric key, and a sort then
 * rewrites their child order inside the container. The fixture empties the shared list before each
 * test, fills a scene with clips registered in order, and reads the outcome back as child indices.
 * A key changed through SetEntityDepth shows in the stacking after the next DepthSorting call.
 */
#include "bodies/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "test_support.h"

namespace {

using platform::Clip;

class DrawListTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    drawList = {};
  }
  // A scene container holding n drawables registered with the given keys, plus one drawable
  // (a meter) that is not in the list, added last.
  std::vector<Clip*> Scene(const std::vector<double>& keys) {
    std::vector<Clip*> clips;
    for (double k : keys) {
      clips.push_back(scene.AddChild(std::make_unique<Clip>()));
      // The list starts empty, so clips[i] becomes entry i, the index the tests later pass to
      // SetEntityDepth.
      LogEntity(clips.back(), k);
    }
    meter = scene.AddChild(std::make_unique<Clip>());
    return clips;
  }
  std::vector<int> Places(const std::vector<Clip*>& clips) const {
    std::vector<int> places;
    for (Clip* c : clips) places.push_back(scene.GetChildIndex(c));
    return places;
  }
  Clip scene;
  Clip* meter = nullptr;
};

TEST_F(DrawListTest, LogEntityKeepsWholeKeysAndIndices) {
  Clip a, b;
  LogEntity(&a, 12345.9);
  // no_entities is the index of the newest entry, not a count: one registration leaves it at 0.
  EXPECT_EQ(drawList.no_entities, 0);
  LogEntity(&b, -7.5);
  EXPECT_EQ(drawList.no_entities, 1);
  EXPECT_EQ(drawList.unsortedEntities[0].displayZ, 12345);
  // Keys are cut toward zero, so -7.5 gives -7 where rounding down would give -8.
  EXPECT_EQ(drawList.unsortedEntities[1].displayZ, -7);
  LogEntity(&b, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(drawList.unsortedEntities[2].displayZ, 0);
}

TEST_F(DrawListTest, SortStacksByKeyBelowUnlistedDrawables) {
  auto clips = Scene({300, 100, 200});
  DepthSorting();
  EXPECT_EQ(Places(clips), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(scene.GetChildIndex(meter), 3) << "things outside the list stay on top";

  // A key that rises above another's is stacked in front of it at the next sort.
  SetEntityDepth(1, 250.5);
  DepthSorting();
  EXPECT_EQ(Places(clips), (std::vector<int>{2, 1, 0}));
}

TEST_F(DrawListTest, SortKeepsRegistrationOrderOnTiesAndSurvivesBadEntries) {
  auto clips = Scene({5, 5, 1, 5});
  SetEntityDepth(3, std::numeric_limits<double>::quiet_NaN());  // sorts as 0
  LogEntity(nullptr, 0);                                        // drawn by nobody
  SetEntityDepth(99, 1);                                        // logged, ignored
  DepthSorting();
  // The keys are now 5, 5, 1 and 0. Entry 3 goes to the bottom, entry 2 above it, and the tied
  // entries 0 and 1 keep their order at 2 and 3.
  EXPECT_EQ(Places(clips), (std::vector<int>{2, 3, 1, 0}));
  EXPECT_EQ(drawList.sortedEntities.size(), 5u);
}

TEST_F(DrawListTest, ResortAfterAKeyDropsBehindTheRest) {
  auto clips = Scene({1, 2, 3, 4});
  DepthSorting();
  EXPECT_EQ(Places(clips), (std::vector<int>{0, 1, 2, 3}));
  SetEntityDepth(3, 0);
  DepthSorting();
  EXPECT_EQ(Places(clips), (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(DrawListTest, ReplacedSpriteTakesOverItsEntry) {
  auto clips = Scene({20, 10});
  Clip* replacement = scene.AddChild(std::make_unique<Clip>());
  SetEntitySprite(0, replacement);
  EXPECT_EQ(EntitySprite(0), replacement);
  EXPECT_EQ(EntitySprite(7), nullptr);
  DepthSorting();
  EXPECT_EQ(scene.GetChildIndex(clips[1]), 0);
  EXPECT_EQ(scene.GetChildIndex(replacement), 1);
}

}  // namespace
