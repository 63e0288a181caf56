/*
 * Checks the helpers that pass display settings on to the platform layer: a clip's colour, the fit
 * mode, the render quality and fullscreen. The first three take their values as arguments, while
 * ApplyFullscreen reads the device and mode from opt. Platform settings outlast a single test, so
 * the fixture puts them back afterwards.
 */
#include "core/display_utilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/display.h"
#include "test_support.h"

namespace {

// Records the window switches asked of the platform; the window answers as asked.
class DisplayUtilitiesTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The returned value tells the platform whether the window is now fullscreen: true for modes 1
    // and 2, false for 0.
    platform::SetFullscreenHook([this](int mode) {
      switches_.push_back(mode);
      return mode != 0;
    });
  }
  void TearDown() override {
    // Fullscreen is left while the hook can still answer. The hook points to this fixture, so it
    // must then be removed before the fixture goes.
    platform::SetFullscreen(0);
    platform::SetFullscreenHook(nullptr);
    platform::SetFitMode(0);
    platform::SetRenderQuality(0);
  }
  std::vector<int> switches_;
};

TEST_F(DisplayUtilitiesTest, ChangeColourReplacesTheWholeTransform) {
  platform::Clip clip;
  platform::ColourTransform faded;
  // These fields have no argument in ChangeColour, so a version that only changed the three
  // multipliers would leave 0.3, 40 and -12 behind.
  faded.alphaMultiplier = 0.3;
  faded.redOffset = 40;
  faded.blueOffset = -12;
  clip.SetColourTransform(faded);

  ChangeColour(&clip, 0.5, 1.2, 0);
  const platform::ColourTransform& t = clip.GetColourTransform();
  EXPECT_EQ(t.redMultiplier, 0.5);
  EXPECT_EQ(t.greenMultiplier, 1.2);
  EXPECT_EQ(t.blueMultiplier, 0);
  EXPECT_EQ(t.alphaMultiplier, 1);  // full opacity again
  EXPECT_EQ(t.redOffset, 0);
  EXPECT_EQ(t.greenOffset, 0);
  EXPECT_EQ(t.blueOffset, 0);
  EXPECT_EQ(t.alphaOffset, 0);

  ChangeColour(nullptr, 1, 1, 1);  // an absent drawable: nothing happens
}

TEST_F(DisplayUtilitiesTest, ResolutionAndQualityIgnoreUnknownValues) {
  for (int mode : {0, 1, 2, 3}) {
    ChangeResolution(mode);
    EXPECT_EQ(platform::FitMode(), mode);
  }
  ChangeResolution(4);
  // The 3 is left from the last pass of the loop above; an unknown mode keeps it rather than
  // falling back to 0.
  EXPECT_EQ(platform::FitMode(), 3);
  ChangeResolution(-1);
  EXPECT_EQ(platform::FitMode(), 3);
  EXPECT_EQ(opt.optResolution, 0);  // the option is the caller's

  SetQuality(2);
  EXPECT_EQ(platform::RenderQuality(), 2);
  SetQuality(-1);
  EXPECT_EQ(platform::RenderQuality(), 2);
  SetQuality(0);
  EXPECT_EQ(platform::RenderQuality(), 0);
}

TEST_F(DisplayUtilitiesTest, FullscreenSwitchesOnlyDesktopWindows) {
  opt.optDevice = 2;  // this build: no window to switch
  opt.optFullscreen = 2;
  ApplyFullscreen();
  EXPECT_TRUE(switches_.empty());

  opt.optDevice = 0;
  opt.optFullscreen = 0;
  ApplyFullscreen();  // a normal window stays as it is
  EXPECT_TRUE(switches_.empty());

  opt.optFullscreen = 1;
  ApplyFullscreen();
  opt.optDevice = 1;
  opt.optFullscreen = 2;
  ApplyFullscreen();
  opt.optFullscreen = 0;
  ApplyFullscreen();
  // Mode 0 is recorded only at the end, when a fullscreen window has to be left; the earlier
  // request for 0 found a normal window and made no switch.
  EXPECT_EQ(switches_, (std::vector<int>{1, 2, 0}));
  EXPECT_FALSE(platform::IsFullscreen());
}

}  // namespace
