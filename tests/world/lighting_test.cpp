// The light overlay: the hour's light at once, the easing toward it, and the one-tick glow.
#include "world/lighting.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/display.h"
#include "test_support.h"
#include "world/arena.h"

namespace {

// Checks the light overlay in its three ways of changing: InstantLighting sets the light for the
// hour and place at once, ManageLighting eases it a little per call, and a light offset adds a
// glow that lasts one call. The values live in the global light, reset by SetUp, and reach the
// screen through arena.gLighting, which exists after LoadLighting. Hour, location and mode must be
// set before the call, because they choose the target.
class LightingTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    light = {};
    platform::ClearStage();
  }
  void TearDown() override { platform::ClearStage(); }
};

TEST_F(LightingTest, InstantLightingTakesTheHoursLightWhereThereIsDaylight) {
  struct Case {
    int hour, location;
    double alpha, r, g, b;
  };
  // Alpha 0 with white is full daylight, which runs from 8 to 18. Hours 7 and 19 share one light,
  // as do 6 and 21.
  const Case cases[] = {
      {19, 37, 0, 1, 1, 1},  // the Bar has no daylight
      {3, 37, 0, 1, 1, 1},         {19, 1, 0.3, 0.5, 0.2, 0.1},   {7, 14, 0.3, 0.5, 0.2, 0.1},
      {6, 1, 0.4, 0.1, 0.25, 0.5}, {21, 25, 0.4, 0.1, 0.25, 0.5}, {8, 1, 0, 1, 1, 1},
      {18, 1, 0, 1, 1, 1},         {0, 1, 0.5, 0.1, 0.2, 0.3},    {23, 1, 0.5, 0.1, 0.2, 0.3},
  };
  for (const Case& c : cases) {
    gam.gamHours = c.hour;
    gam.gamLocation = c.location;
    gam.gamMode = 0;  // it does not look at the mode
    InstantLighting();
    EXPECT_EQ(light.lightAlpha, c.alpha) << c.hour << ":00 in " << c.location;
    EXPECT_EQ(light.lightR, c.r) << c.hour << ":00 in " << c.location;
    EXPECT_EQ(light.lightG, c.g) << c.hour << ":00 in " << c.location;
    EXPECT_EQ(light.lightB, c.b) << c.hour << ":00 in " << c.location;
  }
}

TEST_F(LightingTest, TheLightEasesTowardTheHourAndSettlesWithoutSwinging) {
  gam.gamMode = 1;
  gam.gamLocation = 1;
  gam.gamHours = 2;
  light.lightR = light.lightG = light.lightB = 1;
  LoadLighting();
  ASSERT_NE(arena.gLighting, nullptr);
  EXPECT_FALSE(arena.gLighting->visible);
  EXPECT_EQ(arena.gLighting->blendMode, platform::BlendMode::kMultiply);
  int ticks = 0;
  // The limit is one step short of the target: 0.5 in 200 ticks is 0.0025 a tick.
  while (light.lightAlpha < 0.5 - 0.0025 && ticks < 1000) {
    ManageLighting();
    ++ticks;
  }
  EXPECT_NEAR(ticks, 200, 1) << "day to the deepest night";
  // Blue has to fall from 1 to 0.3, a way of 0.7 against the 0.5 that alpha covered.
  for (int i = 0; i < 300; ++i) ManageLighting();  // the colour has further to go
  EXPECT_NEAR(light.lightAlpha, 0.5, 0.0025);
  EXPECT_NEAR(light.lightB, 0.3, 0.0025);
  EXPECT_TRUE(arena.gLighting->visible);
  EXPECT_NEAR(arena.gLighting->Alpha(), light.lightAlpha, 1e-12);
  EXPECT_NEAR(arena.gLighting->GetColourTransform().blueMultiplier, light.lightB, 1e-12);

  // Sped up, the way back takes half as long.
  gam.gamHours = 12;
  gam.gamSpeedUp = 1;
  ticks = 0;
  // At double speed a tick takes off 0.005, so 0.5 is gone after 100.
  while (light.lightAlpha > 0 && ticks < 1000) {
    ManageLighting();
    ++ticks;
  }
  EXPECT_NEAR(ticks, 100, 1);
  EXPECT_FALSE(arena.gLighting->visible);
}

TEST_F(LightingTest, AFightSceneAimsAtDaylight) {
  gam.gamMode = 0;
  gam.gamHours = 2;
  gam.gamLocation = 1;
  // Starting above 0 leaves room for a visible step down.
  light.lightAlpha = 0.1;
  ManageLighting();
  EXPECT_EQ(light.lightTarget, 0);
  EXPECT_LT(light.lightAlpha, 0.1);
}

TEST_F(LightingTest, AGlowLightsTheOverlayForOneTick) {
  gam.gamMode = 1;
  gam.gamLocation = 1;
  gam.gamHours = 22;
  InstantLighting();
  LoadLighting();
  light.lightOffsetR = 0.3;
  ManageLighting();
  const platform::ColourTransform& t = arena.gLighting->GetColourTransform();
  // At 22 the overlay rests at alpha 0.4. A red offset of 0.3 lowers it to 0.3 and lifts red from
  // 0.1 to 0.4, while green keeps its 0.25.
  EXPECT_NEAR(arena.gLighting->Alpha(), 0.3, 1e-12);
  EXPECT_NEAR(t.redMultiplier, 0.1 + 0.3, 1e-12);
  EXPECT_NEAR(t.greenMultiplier, 0.25, 1e-12);
  EXPECT_EQ(light.lightOffsetR, 0) << "cleared for the next tick";
  ManageLighting();
  // The glow changes only what is shown, so the next tick is back at the hour's light without
  // easing.
  EXPECT_NEAR(arena.gLighting->Alpha(), 0.4, 1e-12);
  EXPECT_NEAR(arena.gLighting->GetColourTransform().redMultiplier, 0.1, 1e-12);

  light.lightOffsetR = light.lightOffsetG = light.lightOffsetB = 1;  // a blinding flash
  ManageLighting();
  EXPECT_EQ(arena.gLighting->Alpha(), 0) << "never below clear";
}

}  // namespace
