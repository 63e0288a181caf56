// Sleep, floor rest, digging and the tunnel states: lying down on a bed, what sleep restores and
// the clock that runs fast while the user sleeps, who wakes when, the bed intrusion, the rest on
// the floor, a dig that opens a tunnel, and the climb in and out.
#include "animation/sleep.h"

#include <gtest/gtest.h>

#include <set>

#include "animation_test_support.h"
#include "control/control_state.h"
#include "core/game_clock.h"
#include "core/scene_end.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "storylines/relationships.h"
#include "world/locations.h"
#include "world/platforms.h"
#include "world/tunnels.h"

namespace {

using hallowmere_test::AnimationTest;

constexpr int kShovel = 49, kSewer = 3;

class SleepTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    sounds.sSnore = "snore";
    for (int c = 1; c <= 2; ++c) players.pGamepad[static_cast<size_t>(c)] = c;
  }
  void TearDown() override {
    RemoveSceneDrawables();
    AnimationTest::TearDown();
  }
  static void Tick(int person, int ticks = 1) {
    for (int i = 0; i < ticks; ++i) ManageAnimations(person);
  }
  // Scene item 1, a bed at x 400, with person `person` on it.
  static void OnBed(int person) {
    sceneObjects.no_items = 1;
    items.iType[1] = kBed;
    items.iX[1] = 400;
    items.iY[1] = items.iGround[1] = 300;
    players.pPlatform[static_cast<size_t>(person)] = kItemPlatform + 1;
  }
  static void Asleep(int person) {
    ChangeAnim(person, 104);
    players.pAnimTim[static_cast<size_t>(person)] = 20;
  }
};

TEST_F(SleepTest, LyingDownOnABedSlidesToItsMiddleAndSleepsFromTickTwelve) {
  auto& p = players;
  OnBed(1);
  p.pX[1] = 380;
  ChangeAnim(1, 103);
  const int poses[] = {8, 8, 8, 8, 78, 78, 78, 78, 1052, 1052, 1052, 1052};
  for (int t = 0; t < 12; ++t) {
    Tick(1);
    EXPECT_EQ(p.pAnimFrame[1], poses[t]) << "tick " << t;
    EXPECT_EQ(p.pAnim[1], 103);
  }
  EXPECT_GT(p.pX[1], 395);
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 104);
  EXPECT_EQ(p.pAnimFrame[1], 1052);
}

TEST_F(SleepTest, SleepRestoresAndTheUsersSleepRunsTheClockFast) {
  auto& p = players;
  p.matchPlayer = 1;
  p.pControl[1] = 1;
  p.pHealth[1] = 600;  // too weak to wake
  p.pHP[1] = 0;
  p.pFuel[1] = 0;
  opt.optSpeedUp = 1;
  gam.gamHours = 23;
  gam.gamMins = 0;
  ChangeAnim(1, 104);
  for (int t = 0; t < 20; ++t) {
    ManageTime();
    Tick(1);
  }
  EXPECT_EQ(p.pAnim[1], 104);
  EXPECT_EQ(p.pHP[1], 20);
  EXPECT_EQ(p.pHealth[1], 600 + 20 * 6);
  EXPECT_EQ(p.pFuel[1], 20 * 3);
  // From its tenth tick asleep every tick is two minutes; before, one in thirty.
  EXPECT_EQ(gam.gamSpeedUp, 1);
  EXPECT_EQ(gam.gamMins, 2 * 10);
  // On a bed it restores twice as fast.
  OnBed(1);
  const double before = p.pHealth[1];
  Tick(1);
  EXPECT_EQ(p.pHealth[1], before + 12);
}

TEST_F(SleepTest, WhoWakesAndWhen) {
  auto& p = players;
  gam.gamHours = 12;  // waking hours
  p.pHealth[2] = 10000;
  EXPECT_EQ(WakeBound(2), 1000 / 2 / 4);
  gam.gamSpeedUp = 1;
  EXPECT_EQ(WakeBound(2), 62);
  gam.gamSpeedUp = 0;
  gam.gamHours = 23;
  p.pHealth[2] = 5000;
  EXPECT_EQ(WakeBound(2), 1000);
  promo.matchPromo = 5;
  promo.promoFoc = 2;
  EXPECT_EQ(WakeBound(2), 0);
  // The focus of a running promo wakes on the first tick it may: tick 5.
  ChangeAnim(2, 104);
  for (int t = 0; t < 5; ++t) Tick(2);
  EXPECT_EQ(p.pAnim[2], 104);
  Tick(2);
  EXPECT_EQ(p.pAnim[2], 105);
  promo = {};

  // A human wakes rested without pressing, or by pressing, but not while too weak.
  struct Case {
    double health, hp;
    bool press, wakes;
  };
  for (const Case c : {Case{10000, 100, false, true}, Case{10000, 50, false, false},
                       Case{5000, 100, true, true}, Case{900, 100, true, false}}) {
    SCOPED_TRACE(c.health);
    p.pControl[1] = 1;
    p.pHealth[1] = c.health;
    p.pHP[1] = c.hp;
    pads.padLeft[1] = c.press ? 1 : 0;
    Asleep(1);
    Tick(1);
    EXPECT_EQ(p.pAnim[1] == 105, c.wakes);
  }
  pads.padLeft[1] = 0;
  // Waking: up in eleven ticks, balance at least 100.
  ChangeAnim(1, 105);
  p.pHP[1] = 30;
  for (int t = 0; t < 11; ++t) Tick(1);
  EXPECT_EQ(p.pAnimFrame[1], 235);
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 0);
  EXPECT_EQ(p.pHP[1], 100);
}

TEST_F(SleepTest, LyingDownBesideASleeperWakesItUnlessTheyAreLovers) {
  auto& p = players;
  for (const bool lovers : {false, true}) {
    SCOPED_TRACE(lovers);
    roster.charRelationship[1][2] = lovers ? kLover : kFriend;
    OnBed(1);
    OnBed(2);
    p.pHealth[2] = 5000;
    Asleep(2);
    ChangeAnim(1, 103);
    Tick(1, 5);
    EXPECT_EQ(p.pAnim[2], 104);
    Tick(1);  // tick 5
    EXPECT_EQ(p.pAnim[2], lovers ? 104 : 105);
  }
}

TEST_F(SleepTest, ARestOnTheFloorShowsRestingPosesAndEndsRising) {
  auto& p = players;
  const std::set<int> rest = {78, 1089, 1090, 1091, 1092, 10};
  for (int trial = 0; trial < 20; ++trial) {
    p.pControl[2] = 0;
    p.pAgenda[2] = 5;  // leaving: gets up soon
    ChangeAnim(2, 109);
    int ticks = 0;
    while (p.pAnim[2] == 109 && ticks < 20000) {
      Tick(2);
      ++ticks;
      if (p.pAnim[2] == 109) {
        EXPECT_TRUE(rest.count(p.pAnimFrame[2])) << p.pAnimFrame[2];
      }
    }
    EXPECT_EQ(p.pAnim[2], 97);
  }
}

TEST_F(SleepTest, BlowsWithAShovelDigATunnelThatOpens) {
  auto& p = players;
  gam.gamMode = 1;
  gam.gamLocation = kSewer;
  arena.arenaHorizon = locations.mapHorizon[kSewer];
  p.pControl[1] = 1;
  p.pX[1] = 600;
  p.pY[1] = p.pGround[1] = 450;
  p.pDir[1] = 1;
  p.pHealth[1] = 5;
  Hold(1, kShovel);
  int blows = 0;
  while (tunnels.no_tunnels == 0 || tunnels.tunnelStage[1] < kTunnelOpen) {
    ASSERT_LT(blows, 200);
    ChangeAnim(1, 110);
    for (int t = 0; t <= 10; ++t) {
      Tick(1);
      EXPECT_EQ(p.pAnimFrame[1], t < 7 ? 1060 : 1059);
    }
    EXPECT_EQ(p.pAnim[1], 0);
    ++blows;
  }
  EXPECT_GE(blows, 7);
  EXPECT_EQ(tunnels.no_tunnels, 1);
  EXPECT_NEAR(tunnels.tunnelX[1], 660, 1);
  EXPECT_EQ(p.pHealth[1], 0) << "digging tires down to nothing, not below";
  // A blow at the back wall where no end may lie digs nothing.
  tunnels = {};
  p.pX[1] = 100;
  p.pY[1] = p.pGround[1] = arena.arenaHorizon + 2;
  for (int b = 0; b < 10; ++b) {
    ChangeAnim(1, 110);
    Tick(1, 11);
    EXPECT_EQ(p.pAnimFrame[1], 1072);
  }
  EXPECT_EQ(tunnels.no_tunnels, 0);
}

TEST_F(SleepTest, ClimbingIntoATunnelEndsTheSceneAndOutOfOneCrouches) {
  auto& p = players;
  tunnels.tunnelGo = 100 + 8;
  ChangeAnim(1, 112);
  for (int t = 0; t < 7; ++t) {
    Tick(1);
    EXPECT_EQ(scr.go, 0);
  }
  Tick(1);
  EXPECT_EQ(scr.go, 108) << "from tick 7";
  ChangeAnim(1, 113);
  for (int t = 0; t < 7; ++t) Tick(1);
  EXPECT_EQ(p.pAnimFrame[1], 10);
  Tick(1);
  EXPECT_EQ(p.pAnim[1], 96);
}

}  // namespace
