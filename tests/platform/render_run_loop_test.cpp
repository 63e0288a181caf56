// The run loop: headless, the tick budget, quitting from a tick and the closing screenshot; paced
// by a display of the test's own, ticks at the tick rate whatever the display's refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/simulated_display.h"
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

using hallowmere_test::SimulatedDisplay;

// Runs ticks at this rate on the display until the clock passes the end; a tick may stall.
void RunOn(SimulatedDisplay& display, int rate, double end, double stallAt = -1, double stall = 0) {
  hallowmere_test::TempDir dir("run-paced");
  ASSERT_TRUE(platform::Init(Headless(-1, dir)));
  platform::SetPacing(display.Pacing());
  platform::SetTickRate(rate);
  platform::Run([&] {
    display.tickStarts.push_back(display.clock);
    if (stallAt >= 0 && display.clock >= stallAt) {
      display.clock += stall;
      stallAt = -1;
    }
    if (display.clock >= end) platform::RequestQuit();
  });
  platform::SetPacing({});
  platform::SetTickRate(30);
  platform::Shutdown();
}

TEST(PacedRunLoop, TicksAtTheTickRateWhateverTheDisplaysRefresh) {
  struct Case {
    double hz;
    int rate;
    long long ticksPerPresent;  // every present shows exactly this many new ticks
  };
  // The default rate, the speed option's ends, the pause menu's and the sleep speed-up's, on a
  // slow display, a common one and a fast one.
  const Case cases[] = {{30, 18, 1},  {30, 15, 1}, {30, 30, 1},  {30, 60, 2},
                        {60, 18, 1},  {60, 60, 1}, {144, 18, 1}, {144, 30, 1},
                        {144, 60, 1}, {24, 60, 0}, {144, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, " << c.rate << " ticks a second");
    SimulatedDisplay display(c.hz);
    RunOn(display, c.rate, 10);
    // Each tick starts within one refresh of when it was due, so every simulated second holds
    // the tick rate's ticks (the first gives the second its last refresh's ticks): waiting for the
    // display never slows a tick or drops one.
    const long long perRefresh = static_cast<long long>(std::ceil(c.rate / c.hz - 1e-9));
    EXPECT_GE(display.TicksIn(0, 1), c.rate - perRefresh);
    EXPECT_LE(display.TicksIn(0, 1), c.rate);
    for (int second = 1; second < 10; ++second) {
      EXPECT_EQ(display.TicksIn(second, second + 1), c.rate) << "second " << second;
    }
    for (size_t k = 0; k < display.tickStarts.size(); ++k) {
      const double due = static_cast<double>(k) / c.rate;
      ASSERT_GE(display.tickStarts[k], due - 1e-9) << "tick " << k + 1;
      ASSERT_LE(display.tickStarts[k], due + 1 / c.hz + 1e-9) << "tick " << k + 1;
    }
    // No present shows a picture again, and none shows more ticks than fall in one refresh; past
    // the first tick, which runs at once, and before the run's end, a refresh shows its ticks.
    const std::vector<long long> per = display.TicksPerPresent();
    ASSERT_GT(per.size(), 2u);
    for (size_t i = 0; i < per.size(); ++i) {
      EXPECT_GE(per[i], 1) << "present " << i + 1;
      EXPECT_LE(per[i], perRefresh) << "present " << i + 1;
      if (c.ticksPerPresent > 0 && i > 0 && i + 1 < per.size()) {
        EXPECT_EQ(per[i], c.ticksPerPresent) << "present " << i + 1;
      }
    }
    // At most one present a refresh.
    EXPECT_LE(static_cast<double>(per.size()), 10 * c.hz + 1);
  }
}

TEST(PacedRunLoop, AfterAStallTheGameGoesOnWithoutABurst) {
  SimulatedDisplay display(60);
  RunOn(display, 18, 10, 2.0, 5.0);  // the tick at 2 s takes 5 s
  const double back = 7.0 + 1.0 / 60;
  // The ticks owed for the stall are not run in a burst: after it, at most the ticks of the time
  // that is made up come before the next present, and then the game keeps its rate again.
  const std::vector<long long> per = display.TicksPerPresent();
  EXPECT_LE(*std::max_element(per.begin(), per.end()),
            static_cast<long long>((1.0 / 18 + platform::kMostTimeMadeUp) * 18) + 1);
  EXPECT_LE(display.TicksIn(7.0, back + 0.2), 1 + static_cast<long long>(0.2 * 18 + 2));
  EXPECT_EQ(display.TicksIn(8, 9), 18);
  EXPECT_EQ(display.TicksIn(9, 10), 18);
  // No tick was skipped: the tick numbers ran on from the stall's.
  EXPECT_EQ(static_cast<long long>(display.tickStarts.size()), platform::TickCount());
}

}  // namespace
