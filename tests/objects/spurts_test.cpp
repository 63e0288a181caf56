/*
 * Checks liquid and smoke spurts and the pools on the floor: which requests are refused, where the
 * results appear, what they follow and how long they last. Both kinds live in rings of fixed size,
 * where spurtRotor and poolRotor name the newest slot and a new entry overwrites the oldest.
 * Setters such as SetSpurtSpeed act on the spurt made last, so they have to be called right after
 * it is created. SpurtCycle and PoolCycle each advance their ring by one tick, and the tests count
 * those calls to measure lifetimes.
 */
#include "objects/spurts.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "bodies/player.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/explosions.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/camera.h"

namespace hallowmere_test {
namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr int kCigarette = 3;

class SpurtsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    platform::SetDataDir(SourceDir() + "/data");
    SeedRandom(5);
    scr.screen = ScreenId::kGame;
    arena.arenaHorizon = 225;
    arena.arenaHeight = 400;
    // The ring sizes have to be in place before LoadSpurts and LoadPools set up the slots.
    sceneObjects.no_spurts = 30;
    sceneObjects.no_pools = 10;
    LoadSpurts();
    LoadPools();
  }
  void TearDown() override { platform::ClearStage(); }

  // A pool of the style with both size factors set to `size`; its slot.
  static int Pool(int style, double size, double x = 300, double y = 300) {
    CreatePool(style, 1, x, y);
    const auto s = Row(spurts.poolRotor);
    // Both factors are overwritten after creation, so the lifetime follows from the given size and
    // not from whatever CreatePool makes of its own size argument.
    spurts.poolSizeX[s] = spurts.poolSizeY[s] = size;
    return spurts.poolRotor;
  }
  // Ticks until the pool's slot goes idle, wiping its spot first on each when `wipe`.
  static int Lifetime(int slot, bool wipe) {
    int ticks = 0;
    // The limit ends the loop for a pool that never dries, so the test fails on its count instead
    // of hanging.
    while (spurts.poolState[Row(slot)] == 1 && ticks < 5000) {
      ++ticks;
      // Wiping comes before the cycle, so the first tick already counts as a wiped one. The wiper
      // is 10 off the pool's default place on both axes, which is within its reach.
      if (wipe) CleanPuddles(1, 310, 290);
      PoolCycle();
    }
    return ticks;
  }
};

TEST_F(SpurtsTest, APoolDriesUpInItsTimeAndWipingMakesItGoTenTimesAsFast) {
  struct Case {
    int style;
    double size;
    bool wipe;
    int ticks;
  };
  // The counts fit a pool that goes idle once its opacity or size falls below 0.05. Losing 0.00075
  // of opacity a tick, 0.7 / 0.00075 = 933.3 gives 934 ticks; wiped, 0.7 / 0.00825 = 84.8 gives
  // 85. A size of 0.5004 losing 0.001 a tick has 0.4504 to go, hence 451, while a size of 1.2
  // would outlast the opacity.
  const Case cases[] = {
      {kStyleBrown, 1.2, false, 934},  // opacity 0.75 runs out first
      {kStyleBlood, 1.2, false, 934},
      {kStyleBrown, 0.5004, false, 451},  // the size runs out first
      {kStyleBrown, 1.2, true, 85},       // 0.00825 of opacity a tick
  };
  for (const Case& c : cases) {
    const int slot = Pool(c.style, c.size);
    EXPECT_EQ(Lifetime(slot, c.wipe), c.ticks) << c.style << " " << c.size << " " << c.wipe;
    EXPECT_FALSE(spurts.poolSprite[Row(slot)]->visible);
  }
  // Wiping reaches 25 round the spot, fraction dropped, and no further.
  const int near = Pool(kStyleBrown, 1.2, 324, 276);
  const int far = Pool(kStyleBrown, 1.2, 335, 290);
  // Measured from 300, the near pool is 24 off on both axes. The far one is only 10 off in y but
  // 35 in x, so being out of range on one axis is enough to spare it.
  CleanPuddles(1, 300.9, 300.9);
  EXPECT_LT(spurts.poolAlpha[Row(near)], 0.75);
  EXPECT_DOUBLE_EQ(spurts.poolAlpha[Row(far)], 0.75);
}

TEST_F(SpurtsTest, BloodIsMadeOnlyWithGoreOnAndTakesNoSlotWhenRefused) {
  struct Case {
    int gore, style;
    bool made;
  };
  const Case cases[] = {
      {1, kStyleBlood, true},
      {0, kStyleBlood, false},
      {0, kStyleWater, true},
      {0, kStyleSmokeDark, true},
  };
  for (const Case& c : cases) {
    opt.optGore = c.gore;
    // A refused request must leave the rotor where it was; otherwise it would use up a slot and
    // cut short an older spurt for nothing.
    const int spurt = spurts.spurtRotor, pool = spurts.poolRotor;
    CreateSpurt(c.style, 0.5, 0, 0, 300, 250, 300);
    EXPECT_EQ(spurts.spurtRotor != spurt, c.made) << c.gore << " " << c.style;
    // Only liquids are tried as pools; the smoke styles start at kStyleSmokeLight and are skipped.
    if (c.style < kStyleSmokeLight) {
      CreatePool(c.style, 0.5, 300, 300);
      EXPECT_EQ(spurts.poolRotor != pool, c.made);
    }
  }
  // Nor is anything made at a size of 0.1 or less, or outside the game scene.
  opt.optGore = 1;
  // One comparison covers both refusals: the first call fails on its size while the game screen is
  // still on, the second on the screen alone, since 0.5 is a size accepted above.
  const int before = spurts.spurtRotor;
  CreateSpurt(kStyleWater, 0.1, 0, 0, 300, 250, 300);
  scr.screen = ScreenId::kGame + 1;
  CreateSpurt(kStyleWater, 0.5, 0, 0, 300, 250, 300);
  EXPECT_EQ(spurts.spurtRotor, before);
}

TEST_F(SpurtsTest, TheRingsWrapAndATinySprayFromALimbTagsNoOlderSpurt) {
  // Thirty spurts fill the ring exactly, so the next one has to wrap to slot 1. Its clip changes
  // from a liquid to smoke there, which shows that the slot is not merely restarted.
  for (int k = 1; k <= 30; ++k) CreateSpurt(kStyleWater, 0.5, 1, 0, 10.0 * k, 250, 300);
  EXPECT_EQ(spurts.spurtRotor, 30);
  CreateSpurt(kStyleSmokeLight, 0.5, 1, 0, 400, 250, 300);
  EXPECT_EQ(spurts.spurtRotor, 1) << "the thirty-first takes the oldest, still playing";
  EXPECT_EQ(spurts.spurtSprite[1]->ClassName(), "SmokeFX");
  EXPECT_EQ(spurts.spurtSprite[1]->blendMode, platform::BlendMode::kScreen);
  // Ten slots take eleven pools, so the last one, at x 110, replaces the first.
  for (int k = 1; k <= 11; ++k) CreatePool(kStyleWater, 0.5, 10.0 * k, 300);
  EXPECT_EQ(spurts.poolRotor, 1);
  EXPECT_DOUBLE_EQ(spurts.poolX[1], 110);

  players.no_plays = 1;
  players.pLimb[1][3] = platform::Stage().AddChild(platform::CreateClip("EmptyClip"));
  players.pGround[1] = 300;
  SpurtFromLimb(1, 3, 1, kStyleWater, 0.5);
  const int made = spurts.spurtRotor;
  EXPECT_EQ(spurts.spurtSpeed[Row(made)], 1) << "an aimed spurt is an even stream";
  EXPECT_EQ(spurts.spurtParent[Row(made)], players.pLimb[1][3]);
  // The value 2 is a marker: an aimed spurt would set the speed to 1. The next request is refused
  // for its size, so neither its speed nor the parent ID of 7 may land on this older spurt, which
  // is still the newest in the ring.
  spurts.spurtSpeed[Row(made)] = 2;
  SpurtFromLimb(1, 3, 1, kStyleWater, 0.05);
  SetSpurtParentID(7);
  EXPECT_EQ(spurts.spurtRotor, made);
  EXPECT_EQ(spurts.spurtSpeed[Row(made)], 2);
  EXPECT_EQ(spurts.spurtParentID[Row(made)], 0);
}

TEST_F(SpurtsTest, ASpurtFromALimbLeavesInFrontOfTheBodyOrFromTheHipsBehindIt) {
  struct Case {
    int limb, dir, facing, style;
    double depth;  // from the person's floor line
    int mirror;    // 0: either way
    int speed;
  };
  // The side is the aim times the facing: aim 1 with facing -1 gives -1, so x becomes 320 - 10 =
  // 310. A backward aim from limb 1 goes behind the body, at depth 300 - 10 = 290, and the other
  // rows stay just in front at 301. Aim 0 leaves the side open and gives speed 2.
  const Case cases[] = {
      {3, 0, 1, kStyleBlood, 1, 0, 2},      {3, 1, -1, kStyleWater, 1, -1, 1},
      {1, -1, 1, kStyleYellow, -10, -1, 1}, {1, 1, 1, kStyleYellow, 1, 1, 1},
      {3, 0, 1, kStyleSmokeDark, 1, 0, 2},
  };
  players.no_plays = 1;
  players.pGround[1] = 300;
  for (const Case& c : cases) {
    platform::Clip* limb = platform::Stage().AddChild(platform::CreateClip("EmptyClip"));
    limb->x = 320;
    limb->y = 180;
    players.pLimb[1][Row(c.limb)] = limb;
    players.pDir[1] = c.facing;
    SpurtFromLimb(1, c.limb, c.dir, c.style, 0.5);
    const auto s = Row(spurts.spurtRotor);
    EXPECT_DOUBLE_EQ(spurts.spurtZ[s], 300 + c.depth) << c.limb << " " << c.dir;
    if (c.mirror != 0) {
      EXPECT_EQ(spurts.spurtDir[s], c.mirror);
      EXPECT_DOUBLE_EQ(spurts.spurtX[s], 320 + 10 * c.mirror) << "moved to the side it aims";
    }
    EXPECT_EQ(spurts.spurtSpeed[s], c.speed);
    const bool smoke = c.style >= kStyleSmokeLight;
    EXPECT_EQ(spurts.spurtParentID[s], smoke ? 1 : 0) << "smoke follows the person";
    EXPECT_EQ(spurts.spurtParent[s], smoke ? nullptr : limb) << "a liquid follows the limb";
  }
}

TEST_F(SpurtsTest, APoolLaidBehindTheBackWallLiesOnItsLine) {
  // The horizon of 225 is the least y a pool may have: 200 is raised to it, while 260 is already
  // on the floor and stays.
  CreatePool(kStyleWater, 0.5, 300, 200);
  EXPECT_DOUBLE_EQ(spurts.poolY[Row(spurts.poolRotor)], 225);
  CreatePool(kStyleWater, 0.5, 300, 260);
  EXPECT_DOUBLE_EQ(spurts.poolY[Row(spurts.poolRotor)], 260);
}

TEST_F(SpurtsTest, ALiquidLivesNineTicksAtMostAndSmokeFourteen) {
  CreateSpurt(kStyleWater, 0.5, 1, 0, 300, 250, 300);
  const int liquid = spurts.spurtRotor;
  // This has to stand before the smoke is created, or the speed would go to the smoke instead of
  // the liquid.
  SetSpurtSpeed(1);
  CreateSpurt(kStyleSmokeDark, 0.5, 1, 0, 300, 250, 300);
  const int smoke = spurts.spurtRotor;
  EXPECT_EQ(spurts.spurtSprite[Row(smoke)]->blendMode, platform::BlendMode::kDifference);
  for (int t = 1; t <= 14; ++t) {
    SpurtCycle();
    // The ninth cycle is the one that ends the liquid, so it is still active after eight; the
    // smoke likewise ends on the fourteenth.
    EXPECT_EQ(spurts.spurtState[Row(liquid)], t < 9 ? 1 : 0) << t;
    EXPECT_EQ(spurts.spurtState[Row(smoke)], t < 14 ? 1 : 0) << t;
  }
}

TEST_F(SpurtsTest, APuffOfABurningPropFollowsTheFlameForSevenTicksThenStays) {
  MakeSceneProps({kCigarette});
  weaps.weapSprite[1] = platform::Stage().AddChild(platform::CreateClip("Cigarette"));
  ASSERT_NE(weaps.weapSprite[1]->Child("Flame"), nullptr);
  weaps.weapX[1] = 300;
  weaps.weapY[1] = weaps.weapGround[1] = 300;
  CreateSpurt(kStyleSmokeLight, 0.5, 1, 0, 300, 300, 300);
  // An ID above kPropParent names a prop instead of a person, here prop 1.
  SetSpurtParentID(kPropParent + 1);
  const auto s = Row(spurts.spurtRotor);
  for (int t = 1; t <= 10; ++t) {
    // The prop moves before the cycle, so a spurt that follows it must pick up the new place
    // within the same tick.
    weaps.weapX[1] += 10;
    SpurtCycle();
    // The flame's x is an offset inside the prop's sprite, so the prop's own x is added. From tick
    // 8 the puff stays put while the flame gains 10 a tick, which makes it trail by 30 at tick 10.
    const double flameX = weaps.weapX[1] + weaps.weapSprite[1]->Child("Flame")->x;
    if (t <= 7)
      EXPECT_DOUBLE_EQ(spurts.spurtX[s], flameX) << t;
    else
      EXPECT_DOUBLE_EQ(spurts.spurtX[s], flameX - 10 * (t - 7)) << t;
  }
}

TEST_F(SpurtsTest, PoolsMoveWithTheCameraOnlyWhenItMoves) {
  const int slot = Pool(kStyleWater, 1, 300, 300);
  platform::Clip* clip = spurts.poolSprite[Row(slot)];
  // Equal old and new positions mean no movement, so the clip keeps its 300 although the camera is
  // at -100.
  cam.camX = cam.camOldX = -100;
  PoolCycle();
  EXPECT_DOUBLE_EQ(clip->x, 300) << "the camera stood still";
  // Now the old position differs from the current one and the clip is placed anew: (300 - 100) * 2
  // = 400 across and (300 - 20) * 2 = 560 down.
  cam.camOldX = 0;
  cam.camY = -20;
  cam.camZoom = 2;
  PoolCycle();
  EXPECT_DOUBLE_EQ(clip->x, 400);
  EXPECT_DOUBLE_EQ(clip->y, 560);
}

}  // namespace
}  // namespace hallowmere_test
