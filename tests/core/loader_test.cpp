// The loader: its drawables, the meter's rise and hold, when it ends, the first screen it picks,
// and what it shows when a file could not be read.
#include "core/loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/input_devices.h"
#include "core/game_state.h"
#include "core/load_status.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"
#include "test_support.h"
#include "ui/music.h"
#include "ui/online_notice_state.h"

namespace {

// Runs the loader tick by tick against an empty stage and reads the results from the drawn clips,
// the installed tick handler and the captured log lines.
class LoaderTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The notice is cleared by hand; the cross-promotion test does the same beside its own
    // ResetGameState for each case.
    notice = {};
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    InstallTickHandler(nullptr);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
    // Error lines are kept apart so that a test can count them.
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      (level == platform::LogLevel::kError ? errors : lines).push_back(line);
    });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    platform::ClearStage();
    InstallTickHandler(nullptr);
  }

  // Gives null both when there is no screen layer and when the layer has no such child, so a test
  // can ask for a picture at any time.
  platform::Clip* Drawn(const std::string& name) {
    platform::Clip* layer = ScreenLayer();
    return layer ? layer->Child(name) : nullptr;
  }
  // A missing meter reads as -1, which cannot be mistaken for an empty one at 0.
  double Meter() {
    platform::Clip* meter = Drawn("LoadMeter");
    return meter ? meter->scaleX : -1;
  }
  std::string Problem() {
    platform::Clip* found = Drawn("LoadProblem");
    platform::TextField* text = found ? found->AsTextField() : nullptr;
    return text ? text->Text() : "";
  }
  // Handing over shows as a tick handler other than LoaderScreen being installed.
  bool Loading() { return CurrentTickHandler() == &LoaderScreen; }
  // Ticks the loader until it hands over; the tick it ended on, or 0 within `limit`.
  int TickUntilHandOver(int limit) {
    // The count starts at this call, so a caller that has already ticked adds its own ticks to the
    // result.
    for (int i = 1; i <= limit; ++i) {
      ScreenTick();
      if (!Loading()) return i;
    }
    return 0;
  }

  // The redirect's last "Screen: " line (a screen's own set-up may log more after it).
  std::string LastScreenLine() const {
    // Searches from the newest line back. Calling rfind with position 0 matches only at the start
    // of the line, so it works as a prefix test.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->rfind("Screen: ", 0) == 0) return *it;
    return "";
  }

  std::vector<std::string> lines, errors;
};

TEST_F(LoaderTest, PlacesItsPicturesWithAnEmptyMeter) {
  // Both start away from 0, so the zeros below show that ShowLoader wrote them.
  scr.screen = 7;
  scr.oldScreen = 7;
  ShowLoader();
  EXPECT_EQ(scr.screen, 0);
  EXPECT_EQ(scr.oldScreen, 0);
  EXPECT_EQ(scr.keytim, 10);
  EXPECT_TRUE(Loading());
  struct Placed {
    const char* name;
    double x, y;
  };
  for (const Placed p :
       {Placed{"IntroBG", 0, 0}, Placed{"LoadFrame", 296, 335}, Placed{"LoadMeter", 200, 335}}) {
    SCOPED_TRACE(p.name);
    platform::Clip* clip = Drawn(p.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->x, p.x);
    EXPECT_EQ(clip->y, p.y);
  }
  EXPECT_EQ(Meter(), 0);
}

TEST_F(LoaderTest, FilesReadAtOnceShowTheMeterRisingForTwentySixTicks) {
  gam.loadedFrames = 1;
  scr.screenPaused = 1;  // the loader runs on in the background
  ctl.cExit = 1;         // and takes no input while the load goes well
  ShowLoader();
  // The meter gains 4 points a tick: 0.04 after the first, 1.0 after the 25th. The loader must
  // still be running at the full meter; it hands over on the next tick.
  for (int tick = 1; tick <= 25; ++tick) {
    ScreenTick();
    ASSERT_TRUE(Loading()) << "ended early, on tick " << tick;
    EXPECT_DOUBLE_EQ(Meter(), (tick * 4 < 100 ? tick * 4 : 100) / 100.0) << "tick " << tick;
  }
  ScreenTick();
  EXPECT_FALSE(Loading());
  EXPECT_EQ(scr.screen, ScreenId::kTitles);
  EXPECT_EQ(Drawn("IntroBG"), nullptr) << "the loader's pictures stay behind";
  EXPECT_EQ(music.chThemePlaying, 1);
  EXPECT_EQ(LastScreenLine(), "Screen: Titles");
}

TEST_F(LoaderTest, TheMeterHoldsAtNinetyUntilThePosesAreIn) {
  ShowLoader();
  // Tick 22 gives 88 points and tick 23 would give 92, so the meter stands at 0.9 from tick 23 on,
  // for as long as loadedFrames stays 0.
  for (int tick = 1; tick <= 40; ++tick) {
    ScreenTick();
    EXPECT_DOUBLE_EQ(Meter(), (tick * 4 < 90 ? tick * 4 : 90) / 100.0) << "tick " << tick;
  }
  EXPECT_TRUE(Loading());

  // The poses arrive after tick `arrive`: the loader ends on the first tick after the 25th
  // that sees them.
  struct Case {
    int arrive;
    int endsOn;
  };
  // Poses that arrive by tick 25 do not shorten or lengthen the run, which ends on tick 26. After
  // that the loader ends one tick after they arrive: 26 gives 27, and 40 gives 41.
  for (const Case c : {Case{0, 26}, Case{10, 26}, Case{25, 26}, Case{26, 27}, Case{40, 41}}) {
    SCOPED_TRACE(c.arrive);
    ResetGameState();
    platform::ClearStage();
    ShowLoader();
    for (int tick = 1; tick <= c.arrive; ++tick) ScreenTick();
    ASSERT_TRUE(Loading());
    gam.loadedFrames = 1;
    EXPECT_EQ(c.arrive + TickUntilHandOver(50), c.endsOn);
  }
}

TEST_F(LoaderTest, TheHalfSpeedDesktopBuildShowsTheLoaderTwiceAsLong) {
  opt.optDevice = 1;
  gam.loadedFrames = 1;
  ShowLoader();
  // Ten ticks fill 0.2, which is 2 points a tick instead of 4. The meter is then full after 50
  // ticks, and the hand-over comes on tick 51.
  for (int i = 0; i < 10; ++i) ScreenTick();
  EXPECT_DOUBLE_EQ(Meter(), 0.2);
  EXPECT_EQ(10 + TickUntilHandOver(60), 51);
}

TEST_F(LoaderTest, TheTitleMusicStartsUnlessItPlaysAlready) {
  gam.loadedFrames = 1;
  // The volume option is a percentage and the channel takes a fraction, so 40 becomes 0.4.
  opt.optMusicVol = 40;
  ShowLoader();
  TickUntilHandOver(30);
  EXPECT_EQ(music.chThemePlaying, 1);
  EXPECT_DOUBLE_EQ(music.chThemeVol, 0.4);

  ResetGameState();
  music.chThemePlaying = 1;
  music.chThemeVol = 0.7;
  gam.loadedFrames = 1;
  ShowLoader();
  TickUntilHandOver(30);
  EXPECT_DOUBLE_EQ(music.chThemeVol, 0.7) << "theme 1 was restarted";
}

// A seed whose loader draw forgets the offer last shown (or keeps it).
std::uint64_t SeedThatForgets(bool forget) {
  // Tries seeds from 1 upwards and returns the first whose opening draw has the wanted outcome.
  // The draw has to match the loader's own, or the seed found would not steer it.
  for (std::uint64_t seed = 1;; ++seed) {
    SeedRandom(seed);
    if ((Rnd(0, 5) == 0) == forget) return seed;
  }
}

TEST_F(LoaderTest, TheCrossPromotionComesFirstOnlyForANewOfferAfterTheFirstStart) {
  struct Case {
    const char* what;
    int device, bootCount, offer, offeredBefore;
    bool forget;  // the 1-in-10 draw
    int firstScreen, offeredAfter;
  };
  const Case cases[] = {
      {"first start", 2, 1, 3, 0, false, 1, 0},
      {"a new offer", 2, 2, 3, 0, false, 6, 3},
      {"on iOS too", 3, 5, 3, 0, false, 6, 3},
      {"the offer last shown", 2, 2, 3, 3, false, 1, 3},
      {"the last one again, 1 in 10", 2, 2, 3, 3, true, 6, 3},
      {"no offer", 2, 2, 0, 4, false, 1, 4},
      {"no offer, 1 in 10", 2, 2, 0, 4, true, 1, 0},
      {"a stored -1 is dropped", 2, 2, 0, -1, false, 1, 0},
      {"a stored -1 then a new offer", 2, 2, 3, -1, false, 6, 3},
      {"a desktop build", 0, 2, 3, 0, false, 1, 0},
      {"a TV build", 5, 2, 3, 0, false, 1, 0},
  };
  // In these cases screen 6 comes up only on device 2 or 3, with a boot count above 1 and an offer
  // that is not 0 and differs from the remembered one. Forgetting sets the remembered offer to 0
  // first: with 3 remembered and 3 on offer, the draw turns 3 into 0, the offer counts as new, and
  // 3 is stored again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    notice = {};
    platform::ClearStage();
    opt.optDevice = c.device;
    gam.gamBootCount = c.bootCount;
    gam.gamCrossoverOffered = c.offeredBefore;
    notice.adCrossover = c.offer;
    gam.loadedFrames = 1;
    ShowLoader();
    // The search has used up the draw it tested, so the generator is seeded again with the seed it
    // found. This comes after ShowLoader so that the loader's ticks start from that seed.
    SeedRandom(SeedThatForgets(c.forget));
    ASSERT_NE(TickUntilHandOver(60), 0);
    EXPECT_EQ(scr.screen, c.firstScreen);
    EXPECT_EQ(gam.gamCrossoverOffered, c.offeredAfter);
    EXPECT_EQ(LastScreenLine(), "Screen: " + ScreenLabel(c.firstScreen));
  }
}

TEST_F(LoaderTest, AFileThatCouldNotBeReadIsShownAndTheBackKeyCloses) {
  ShowLoader();
  for (int i = 0; i < 3; ++i) ScreenTick();
  EXPECT_EQ(Problem(), "");
  loadStatus.charactersProblem = "no such file";
  // Forty ticks go well past the 26 that a good load takes, so a loader that ignored the problem
  // would have had time to move on if it could.
  for (int i = 0; i < 40; ++i) ScreenTick();
  EXPECT_TRUE(Loading());
  EXPECT_EQ(Meter(), 0.9);
  EXPECT_NE(Problem().find("Characters.txt could not be read: no such file"), std::string::npos);
  ASSERT_EQ(errors.size(), 1u) << "said once, not every tick";

  // A second problem joins the first on the screen and adds one error line of its own.
  loadStatus.framesProblem = "line 3: not a number";
  ScreenTick();
  EXPECT_NE(Problem().find("Characters.txt could not be read: no such file"), std::string::npos);
  EXPECT_NE(Problem().find("Frames.txt could not be read: line 3: not a number"),
            std::string::npos);
  EXPECT_EQ(errors.size(), 2u);

  // With a problem showing, the loader takes the key and clears it, unlike in a load that goes
  // well. The screen stays 0 and no "Screen: " line is logged, so closing does not pass through a
  // redirect to another screen.
  ctl.cExit = 1;
  ScreenTick();
  EXPECT_EQ(scr.screen, 0);
  EXPECT_EQ(ctl.cExit, 0);
  for (const std::string& line : lines) EXPECT_NE(line.rfind("Screen: ", 0), 0u) << line;
}

}  // namespace
