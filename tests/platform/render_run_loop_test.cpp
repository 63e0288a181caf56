// The run loop, headless: tick budget, quitting from a tick, and the closing screenshot.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "test_support.h"

namespace {

platform::AppConfig Headless(long long ticks, const hallowmere_test::TempDir& dir) {
  platform::AppConfig config;
  config.headless = true;
  config.ticks = ticks;
  config.dataDir = hallowmere_test::SourceDir() + "/data";
  config.storeDir = dir / "stores";
  return config;
}

TEST(RunLoop, RunsTheBudgetThenWritesTheShot) {
  hallowmere_test::TempDir dir("run-loop");
  platform::AppConfig config = Headless(3, dir);
  config.shotPath = dir / "shot.png";
  ASSERT_TRUE(platform::Init(config));
  EXPECT_TRUE(platform::IsHeadless());
  int ticks = 0;
  platform::Stage().AddChild(platform::CreateClip("IntroBG"));
  EXPECT_EQ(platform::Run([&] { ++ticks; }), 0);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(platform::TickCount(), 3);
  EXPECT_GT(platform::ReadPixel(300, 10), 0u);  // the picture was drawn
  platform::Shutdown();
  EXPECT_TRUE(std::filesystem::exists(config.shotPath));
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
}

TEST(RunLoop, QuitFromATickEndsTheRun) {
  hallowmere_test::TempDir dir("run-loop");
  ASSERT_TRUE(platform::Init(Headless(-1, dir)));
  int ticks = 0;
  platform::Run([&] {
    if (++ticks == 2) platform::RequestQuit();
  });
  EXPECT_EQ(ticks, 2);
  platform::SetTickRate(99);
  EXPECT_EQ(platform::TickRate(), platform::kMaxTickRate);
  platform::SetTickRate(0);
  EXPECT_EQ(platform::TickRate(), platform::kMinTickRate);
  platform::SetTickRate(30);
  platform::Shutdown();
}

}  // namespace
