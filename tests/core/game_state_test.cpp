/*
 * Checks the values that the global settings and game state hold at the start of a test, and that
 * ResetGameState brings them back. The first test calls no reset itself, so it reads what the
 * shared fixture left behind; the other two call it directly. All three work on the globals opt,
 * gam and mission.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "test_support.h"

namespace {

using GameStateTest = hallowmere_test::GameTest;

TEST_F(GameStateTest, StartValues) {
  // Build and derived settings of this build.
  EXPECT_EQ(opt.optDevice, 2);
  EXPECT_EQ(opt.optRestore, 1);
  EXPECT_EQ(opt.optLoad, 2);
  EXPECT_EQ(opt.optTV, 0);
  EXPECT_EQ(opt.optTextInput, 1);
  EXPECT_EQ(opt.optGamepad, 0);
  EXPECT_EQ(opt.optOrigin, 0);
  EXPECT_EQ(opt.optQuality, 0);
  // Options no screen changes and the fixed tuning.
  EXPECT_EQ(opt.optControl, 1);
  EXPECT_EQ(opt.optFX, 3);
  EXPECT_EQ(opt.optGameOver, 0);
  EXPECT_EQ(opt.optMoveSpeed, 90);
  EXPECT_EQ(opt.optLieTim, 150);
  EXPECT_EQ(opt.optCrawlTim, 50);
  EXPECT_EQ(opt.optHealthTim, 1000);
  EXPECT_EQ(opt.optWakeTime, 8);
  EXPECT_EQ(opt.optBedTime, 21);
  EXPECT_EQ(opt.optLunchTime, 12);
  EXPECT_EQ(opt.optPain, 1.5);
  EXPECT_EQ(opt.optTutorials, 1);
  // Game state.
  EXPECT_EQ(gam.gamVersion, 2.03);
  EXPECT_EQ(gam.gamOldVersion, 0);
  EXPECT_EQ(gam.gamBootCount, 0);
  EXPECT_EQ(gam.gamBank, 10000);
  EXPECT_EQ(gam.gamHours, 9);
  EXPECT_EQ(gam.gamMins, 0);
  EXPECT_EQ(gam.gamDay, 1);
  EXPECT_EQ(gam.gamWeek, 1);
  EXPECT_EQ(gam.gamMonth, 1);
  EXPECT_EQ(gam.gamYear, 2015);
  EXPECT_TRUE(gam.gamTimeLog.empty());
  EXPECT_EQ(gam.matchPaused, 0);
  // The three load flags are checked as one sum, which is 0 while none of them is set.
  EXPECT_EQ(gam.loadedDefaultChars + gam.loadedDeviceChars + gam.loadedFrames, 0);
  EXPECT_EQ(gam.gamMission, 0);
  EXPECT_EQ(gam.gamPhonePromo, 0);
  // The table has one slot more than no_tutorials, so 28 is its last valid index, the one the
  // reset test writes to.
  ASSERT_EQ(gam.gamTutorial.size(), static_cast<std::size_t>(no_tutorials + 1));
  EXPECT_EQ(no_tutorials, 28);
  for (double count : gam.gamTutorial) EXPECT_EQ(count, 0);
  EXPECT_EQ(mission.missionClient, 0);
  EXPECT_EQ(mission.missionContext, 0);
}

TEST_F(GameStateTest, UsersCharacterIsDrawnFromOneToHundred) {
  // A fixed seed makes the run repeat the same draws.
  SeedRandom(1);
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) {
    ResetGameState();
    ASSERT_GE(gam.gamChar, 1);
    ASSERT_LE(gam.gamChar, 100);
    seen.insert(gam.gamChar);
  }
  // With even odds, 4000 draws practically cannot miss one of 100 numbers, so a smaller set points
  // to a range that is too narrow.
  EXPECT_EQ(seen.size(), 100u);
}

TEST_F(GameStateTest, ResetRestoresEveryTopic) {
  // Each value written here differs from its start value (27 against 18 for the frame rate), so a
  // field the reset skipped would fail below.
  opt.optFrameRate = 27;
  opt.optButtonSize = 0.8;
  gam.gamBank = 3;
  gam.gamTimeLog = "9:05";
  gam.gamTutorial[28] = 4;
  gam.loadedFrames = 1;
  mission.missionReward = 500;

  ResetGameState();

  EXPECT_EQ(opt.optFrameRate, 18);
  EXPECT_EQ(opt.optButtonSize, 1);
  EXPECT_EQ(gam.gamBank, 10000);
  EXPECT_TRUE(gam.gamTimeLog.empty());
  EXPECT_EQ(gam.gamTutorial[28], 0);
  EXPECT_EQ(gam.loadedFrames, 0);
  EXPECT_EQ(mission.missionReward, 0);
}

}  // namespace
