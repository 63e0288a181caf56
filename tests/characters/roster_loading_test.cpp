// The roster file's read and the completion that carries the start-up on: its
// order, what a second read skips, and what a missing or empty file leaves for
// the loader to show.
#include "characters/roster_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/load_status.h"
#include "core/options.h"
#include "core/random.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "test_support.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

namespace fs = std::filesystem;

class RosterLoadingTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SeedRandom(21);
    keptDataDir_ = platform::DataDir();
    platform::SetDataDir(data_.path().string());
    platform::SetStoreDir(stores_.path().string());
    platform::CloseAllStores();
    // As the start-up wires them: the roster's reset places characters in the
    // world.
    rosterServices.releaseProp = ReleaseProp;
    rosterServices.randomLocation = RandomLocation;
    rosterServices.relocateChar = RelocateChar;
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    platform::DropFileCompletions();
    platform::CloseAllStores();
    platform::SetDataDir(keptDataDir_);
    rosterServices = {};
  }

  // The shipped file, or `text` in its place (nullptr: no file at all).
  void Provide(const std::string& name, const char* text = nullptr, bool shipped = true) {
    if (shipped) {
      fs::copy_file(hallowmere_test::SourceDir() + "/data/" + name, data_ / name);
    } else if (text) {
      ASSERT_TRUE(platform::WriteTextFile(name, text));
    }
  }
  // Every file read that is due, and the ones those start, to the end.
  static void CompleteReads() {
    for (int i = 0; i < 3; ++i) platform::PollFileCompletions();
  }
  // Where the first line starting with `start` was logged; lines.size() when it
  // never was.
  std::size_t At(const std::string& start) const {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    return static_cast<std::size_t>(it - lines.begin());
  }
  bool Logged(const std::string& start) const { return At(start) < lines.size(); }

  std::vector<std::string> lines;

 private:
  hallowmere_test::TempDir data_{"roster-data"};
  hallowmere_test::TempDir stores_{"roster-stores"};
  std::string keptDataDir_;
};

TEST_F(RosterLoadingTest, TheCompletionParsesSeedsRulesReadsTheStoresThenThePoses) {
  Provide("Characters.txt");
  Provide("Frames.txt");
  loadStatus.charactersProblem = "an earlier read's problem";
  LoadDefaultChars();
  EXPECT_EQ(gam.loadedDefaultChars, 0) << "the completion waits for the next tick";
  EXPECT_TRUE(loadStatus.charactersProblem.empty());
  CompleteReads();

  EXPECT_EQ(gam.loadedDefaultChars, 1);
  EXPECT_EQ(gam.loadedFrames, 1);
  const std::vector<std::string> order = {"Loading characters.",
                                          "Loaded 160 characters.",
                                          "Generating relationships for char=1",
                                          "Generating relationships for char=160",
                                          "Loading time machine data",
                                          "Loading animation.",
                                          "Loaded 1300 frames of animation."};
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(Logged(order[i])) << order[i];
    if (i > 0) {
      EXPECT_LT(At(order[i - 1]), At(order[i])) << order[i - 1] << " / " << order[i];
    }
  }
  // The rulers come from the roster just parsed: placed, alive and powered.
  for (int area = kFirstDistrict; area <= kLastDistrict; ++area) {
    const auto boss = static_cast<std::size_t>(locations.mapBoss[static_cast<std::size_t>(area)]);
    EXPECT_GT(roster.charLocation[boss], 0) << area;
    EXPECT_EQ(roster.charDead[boss], 0) << area;
    EXPECT_NE(roster.charTransform[boss], 0) << area;
  }
  EXPECT_TRUE(loadStatus.charactersProblem.empty());
  EXPECT_TRUE(loadStatus.framesProblem.empty());
}

TEST_F(RosterLoadingTest, StoredRulersOverrideTheOnesJustChosen) {
  Provide("Characters.txt");
  Provide("Frames.txt");
  {
    platform::Store& progress = platform::OpenStore("Progress");
    platform::StoreValue bosses = platform::StoreValue::Table();
    bosses.SetAt(3, platform::StoreValue::Number(77));
    progress.SetTable("mapBoss", bosses);
    ASSERT_TRUE(progress.Flush());
    platform::CloseAllStores();
  }
  LoadDefaultChars();
  CompleteReads();
  EXPECT_EQ(locations.mapBoss[3], 77);
  // The districts the store does not name keep a ruler fit to rule.
  const auto boss = static_cast<std::size_t>(locations.mapBoss[4]);
  EXPECT_NE(roster.charTransform[boss], 0);
}

TEST_F(RosterLoadingTest, ALaterReadSkipsWhatARunReadsOnce) {
  struct Case {
    int restore, deviceChars, frames;
    bool seeds, stores, poses;
  };
  const Case cases[] = {
      {1, 1, 1, true, false, false},  // restoring the default roster later in a run
      {0, 0, 0, false, false, true},  // a build without stores
  };
  Provide("Characters.txt");
  Provide("Frames.txt");
  for (const Case& c : cases) {
    ResetGameState();
    lines.clear();
    opt.optRestore = c.restore;
    gam.loadedDeviceChars = c.deviceChars;
    gam.loadedFrames = c.frames;
    LoadDefaultChars();
    CompleteReads();
    SCOPED_TRACE(c.restore);
    EXPECT_EQ(gam.loadedDefaultChars, 1);
    EXPECT_EQ(Logged("Generating relationships"), c.seeds);
    EXPECT_EQ(Logged("Loading time machine data"), c.stores);
    EXPECT_EQ(Logged("Loading animation."), c.poses);
  }
}

TEST_F(RosterLoadingTest, AMissingOrEmptyRosterIsReportedAndNothingWaitsOnIt) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
  };
  const Case cases[] = {{"missing", nullptr}, {"empty", ""}, {"blank", " \n"}, {"no one", "0|"}};
  Provide("Frames.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    lines.clear();
    std::error_code ignored;
    fs::remove(platform::DataDir() + "/Characters.txt", ignored);
    Provide("Characters.txt", c.text, false);
    LoadDefaultChars();
    CompleteReads();
    EXPECT_FALSE(loadStatus.charactersProblem.empty());
    EXPECT_TRUE(Logged("Characters.txt could not be read: " + loadStatus.charactersProblem));
    EXPECT_EQ(gam.loadedDefaultChars, 0);
    // Nothing is built on a roster that is not there.
    EXPECT_FALSE(Logged("Loading time machine data"));
    EXPECT_FALSE(Logged("Loading animation."));
  }
}

TEST_F(RosterLoadingTest, AMissingOrEmptyPoseFileIsReported) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {{"missing", nullptr}, {"empty", ""}};
  Provide("Characters.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    lines.clear();
    std::error_code ignored;
    fs::remove(platform::DataDir() + "/Frames.txt", ignored);
    Provide("Frames.txt", c.text, false);
    LoadDefaultChars();
    CompleteReads();
    EXPECT_EQ(gam.loadedDefaultChars, 1);
    EXPECT_EQ(gam.loadedFrames, 0);
    EXPECT_FALSE(loadStatus.framesProblem.empty());
    EXPECT_TRUE(Logged("Frames.txt could not be read: " + loadStatus.framesProblem));
  }
}

}  // namespace
