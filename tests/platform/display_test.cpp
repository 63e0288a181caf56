// The display tree without drawing: stacking, frames, coordinates, colour composition, fit modes.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/device_internal.h"

namespace {

using platform::Clip;
using platform::ColourTransform;

std::unique_ptr<Clip> Named(const std::string& n) {
  auto c = platform::CreateContainer();
  c->name = n;
  return c;
}

std::string Order(const Clip& parent) {
  std::string s;
  for (int i = 0; i < parent.NumChildren(); ++i) s += parent.ChildAt(i)->name;
  return s;
}

TEST(DisplayTree, StackingMovesKeepEveryChildOnce) {
  Clip root;
  Clip* a = root.AddChild(Named("a"));
  Clip* b = root.AddChild(Named("b"));
  root.AddChildAt(Named("c"), 0);
  root.AddChildAt(Named("d"), 99);  // clamped to the top
  EXPECT_EQ(Order(root), "cabd");
  root.SetChildIndex(a, 3);
  EXPECT_EQ(Order(root), "cbda");
  root.SetChildIndex(b, -5);
  EXPECT_EQ(Order(root), "bcda");
  EXPECT_EQ(root.GetChildIndex(a), 3);

  Clip stranger;
  EXPECT_EQ(root.GetChildIndex(&stranger), -1);
  EXPECT_EQ(root.GetChildIndex(nullptr), -1);
  root.SetChildIndex(&stranger, 0);  // not ours: nothing moves
  EXPECT_EQ(Order(root), "bcda");
  EXPECT_EQ(root.RemoveChild(&stranger), nullptr);
  EXPECT_EQ(root.ChildAt(4), nullptr);
  EXPECT_EQ(root.ChildAt(-1), nullptr);
  EXPECT_EQ(root.AddChild(nullptr), nullptr);

  std::unique_ptr<Clip> taken = root.RemoveChild(a);
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(Order(root), "bcd");
  Clip* other = root.Child("c");
  ASSERT_NE(other, nullptr);
  other->AddChild(std::move(taken));  // moves to another parent
  EXPECT_EQ(a->Parent(), other);
  EXPECT_EQ(root.Child("missing"), nullptr);
}

// One restacking of many children lands where the moves made one by one would, also when the
// order names a child twice (after it or within the places already held), a clip that is not
// ours or none.
TEST(DisplayTree, StackAtBottomMatchesMovesOneByOne) {
  struct Case {
    const char* order;  // children by name; 'x' a stranger, '0' null
  };
  const Case cases[] = {{"edcba"}, {"ca"},  {""},     {"abcde"}, {"abced"},        {"dad"},
                        {"bxa"},   {"e0b"}, {"abca"}, {"abdb"},  {"aabbccddeeff"}, {"abcdea"}};
  for (const Case& c : cases) {
    Clip once, oneByOne, stranger;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
      once.AddChild(Named(n));
      oneByOne.AddChild(Named(n));
    }
    auto pick = [&](Clip& root, char n) -> Clip* {
      if (n == 'x') return &stranger;
      if (n == '0') return nullptr;
      return root.Child(std::string(1, n));
    };
    std::vector<Clip*> order;
    for (const char* n = c.order; *n; ++n) order.push_back(pick(once, *n));
    once.StackAtBottom(order);
    for (int i = 0; c.order[i]; ++i) oneByOne.SetChildIndex(pick(oneByOne, c.order[i]), i);
    EXPECT_EQ(Order(once), Order(oneByOne)) << "order " << c.order;
  }
  // The marks of one restacking leave nothing behind for the next.
  Clip root;
  Clip* a = root.AddChild(Named("a"));
  Clip* b = root.AddChild(Named("b"));
  root.StackAtBottom({b, a});
  root.StackAtBottom({a, b});
  EXPECT_EQ(Order(root), "ab");
}

TEST(DisplayTree, FramesClampToTheClipsOwn) {
  Clip clip;
  EXPECT_EQ(clip.TotalFrames(), 1);
  clip.SetTotalFrames(3);
  const struct { int asked, shown; } cases[] = {{2, 2}, {3, 3}, {4, 3}, {0, 1}, {-7, 1}};
  for (const auto& c : cases) {
    clip.GotoFrame(c.asked);
    EXPECT_EQ(clip.CurrentFrame(), c.shown) << "asked " << c.asked;
  }
  clip.GotoFrame(3);
  clip.SetTotalFrames(2);
  EXPECT_EQ(clip.CurrentFrame(), 2);
}

TEST(DisplayTree, StagePositionsThroughNestedTransforms) {
  Clip root;  // plays the stage: its own placement is not applied
  Clip* outer = root.AddChild(platform::CreateContainer());
  outer->x = 100;
  outer->y = 50;
  outer->rotation = 90;  // clockwise: local +x points down the screen
  outer->scaleX = 2;
  outer->scaleY = 2;
  Clip* inner = outer->AddChild(platform::CreateContainer());
  inner->x = 10;
  inner->scaleX = -1;  // mirrored

  const struct {
    const Clip* clip;
    double lx, ly, sx, sy;
  } cases[] = {
      {outer, 0, 0, 100, 50}, {outer, 10, 0, 100, 70}, {outer, 0, 10, 80, 50},
      {inner, 0, 0, 100, 70}, {inner, 5, 0, 100, 60},  {&root, 3, 4, 3, 4},
  };
  for (const auto& c : cases) {
    double sx = 0, sy = 0;
    c.clip->LocalToStage(c.lx, c.ly, &sx, &sy);
    EXPECT_NEAR(sx, c.sx, 1e-9);
    EXPECT_NEAR(sy, c.sy, 1e-9);
    double lx = 0, ly = 0;
    c.clip->StageToLocal(sx, sy, &lx, &ly);
    EXPECT_NEAR(lx, c.lx, 1e-9);
    EXPECT_NEAR(ly, c.ly, 1e-9);
  }
  inner->scaleX = 0;  // no inverse: answers the origin rather than infinities
  double lx = 1, ly = 1;
  inner->StageToLocal(5, 5, &lx, &ly);
  EXPECT_EQ(lx, 0);
  EXPECT_EQ(ly, 0);
}

TEST(DisplayTree, ColourTransformsComposeAsNested) {
  ColourTransform parent;
  parent.redMultiplier = 1.2;
  parent.redOffset = 10;
  parent.alphaMultiplier = 0.5;
  ColourTransform child;
  child.redMultiplier = 1.5;
  child.redOffset = 20;
  child.alphaOffset = 40;
  const ColourTransform all = platform::Concat(parent, child);
  EXPECT_NEAR(all.redMultiplier, 1.8, 1e-12);
  EXPECT_NEAR(all.redOffset, 20 * 1.2 + 10, 1e-12);  // the child's offset goes through the parent
  EXPECT_NEAR(all.alphaMultiplier, 0.5, 1e-12);
  EXPECT_NEAR(all.alphaOffset, 20, 1e-12);
  // Check against applying the two in turn to a value.
  const double v = 100;
  EXPECT_NEAR(v * all.redMultiplier + all.redOffset,
              (v * child.redMultiplier + child.redOffset) * parent.redMultiplier + parent.redOffset,
              1e-9);

  Clip clip;
  clip.SetColourTransform(child);
  clip.SetAlpha(0.25);
  EXPECT_EQ(clip.GetColourTransform().alphaMultiplier, 0.25);
  EXPECT_EQ(clip.GetColourTransform().redOffset, 20);  // alpha leaves the rest alone
  EXPECT_EQ(clip.Alpha(), 0.25);
}

class FitModeTest : public testing::Test {
 protected:
  void TearDown() override {
    platform::SetFitMode(0);
    platform::SetWindowPixels(600, 400);
  }
};

TEST_F(FitModeTest, FourModesMapTheStage) {
  const struct {
    int mode, w, h;
    double scaleX, scaleY, offsetX, offsetY;
  } cases[] = {
      {0, 1200, 400, 2, 1, 0, 0},       // stretched
      {1, 1200, 400, 1, 1, 300, 0},     // proportionate: borders left and right
      {2, 1200, 400, 2, 2, 0, -200},    // cropped: top and bottom cut
      {3, 1200, 400, 1, 1, 300, 0},     // contained: unscaled, centred
      {1, 300, 400, 0.5, 0.5, 0, 100},  // proportionate, narrow window
      {3, 300, 200, 1, 1, -150, -100},
  };
  for (const auto& c : cases) {
    platform::SetWindowPixels(c.w, c.h);
    platform::SetFitMode(c.mode);
    const platform::StageMapping m = platform::CurrentMapping();
    EXPECT_DOUBLE_EQ(m.scaleX, c.scaleX) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(m.scaleY, c.scaleY) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(m.offsetX, c.offsetX) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(m.offsetY, c.offsetY) << "mode " << c.mode;
    double px = 0, py = 0, x = 0, y = 0;
    platform::DesignToWindow(600, 400, &px, &py);
    platform::WindowToDesign(px, py, &x, &y);
    EXPECT_NEAR(x, 600, 1e-9);
    EXPECT_NEAR(y, 400, 1e-9);
  }
  platform::SetFitMode(7);  // not a mode: ignored
  EXPECT_EQ(platform::FitMode(), 3);
}

TEST_F(FitModeTest, ScaledUpPresentationMapsPointerBack) {
  // Full screen that scales a 600 × 400 picture up 2× with a 100-pixel border at the left.
  platform::SetWindowPixels(600, 400);
  platform::SetPresentation(2, 100, 0);
  double x = 0, y = 0;
  platform::WindowToDesign(100 + 2 * 300, 2 * 200, &x, &y);
  EXPECT_NEAR(x, 300, 1e-9);
  EXPECT_NEAR(y, 200, 1e-9);
  platform::SetPresentation(1, 0, 0);
}

}  // namespace
