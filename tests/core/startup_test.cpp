// The start-up sequence: its store reads in order, the roster read completing
// only once the loader is up, the editor's first choice and the roster's hooks
// into the world.
#include "core/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/loader.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/screens.h"
#include "frontend/editor_state.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/store.h"
#include "test_support.h"
#include "world/locations.h"

namespace {

class StartUpTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SeedRandom(8);
    keptDataDir_ = platform::DataDir();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::SetStoreDir(stores_.path().string());
    platform::CloseAllStores();
    platform::ClearStage();
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    platform::DropFileCompletions();
    platform::ClearStage();
    InstallTickHandler(nullptr);
    platform::CloseAllStores();
    platform::SetDataDir(keptDataDir_);
    rosterServices = {};
  }

  std::size_t At(const std::string& start) const {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    return static_cast<std::size_t>(it - lines.begin());
  }

  std::vector<std::string> lines;

 private:
  hallowmere_test::TempDir stores_{"startup-stores"};
  std::string keptDataDir_;
};

TEST_F(StartUpTest, TheRosterCompletesOnlyAfterTheLoaderIsUp) {
  StartUp();
  ASSERT_LT(At("Loading system"), lines.size());
  EXPECT_LT(At("Loading system"), At("Loading characters."));
  EXPECT_LT(At("Loading characters."), At("Loading options"));
  EXPECT_LT(At("Loading options"), lines.size());

  // The file is read, but its completion waits for the next tick, behind the
  // loader.
  EXPECT_EQ(scr.screen, ScreenId::kStartUp);
  EXPECT_EQ(CurrentTickHandler(), &LoaderScreen);
  EXPECT_EQ(gam.loadedDefaultChars, 0);
  EXPECT_EQ(At("Loaded 160 characters."), lines.size());

  platform::PollFileCompletions();
  EXPECT_EQ(gam.loadedDefaultChars, 1);
  EXPECT_EQ(gam.loadedFrames, 0);
  platform::PollFileCompletions();
  EXPECT_EQ(gam.loadedFrames, 1);
}

TEST_F(StartUpTest, TheEditorOpensOnOneCharacterAndEveryoneLivesInTheCity) {
  StartUp();
  platform::PollFileCompletions();
  EXPECT_GE(editor.editChar, 1);
  EXPECT_LE(editor.editChar, no_chars);
  EXPECT_EQ(editor.focChar, editor.editChar);
  // The roster's reset sends each character to a district in play.
  for (int c = 1; c <= no_chars; ++c) {
    const double place = roster.charLocation[static_cast<std::size_t>(c)];
    ASSERT_GE(place, kFirstDistrict) << c;
    ASSERT_LE(place, kLastDistrict) << c;
    EXPECT_EQ(ActiveArea(static_cast<int>(place)), 1) << c;
  }
  const double formation = locations.mapFormation[kClassroom];
  EXPECT_TRUE(formation == 1 || formation == 3);
}

// Each reason a run's saves would be lost, or could be shared with another copy: the start is
// refused with it. The write check leaves nothing behind.
TEST(StoreFolderProblem, EachReasonTheSavesWouldBeLostIsFound) {
  using platform::StoreDirClaim;
  hallowmere_test::TempDir dir("store-folder");
  ASSERT_TRUE(dir.ok());
  const std::string folder = dir.path().string();
  EXPECT_EQ(StoreFolderProblem(folder, StoreDirClaim::kHeld, ""), "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  std::ofstream(dir / "a-file") << "x";
  EXPECT_EQ(StoreFolderProblem(dir / "a-file", StoreDirClaim::kUnusable, "cannot lock"),
            "is not a folder");
  std::filesystem::remove(dir / "a-file");

  // A full disk shows only when the byte reaches it: the probe is synced and closed first.
  platform::SetDiskFullForTests(true);
  const std::string full = StoreFolderProblem(folder, StoreDirClaim::kHeld, "");
  platform::SetDiskFullForTests(false);
  EXPECT_EQ(full.rfind("cannot be written (", 0), 0u) << full;
  EXPECT_NE(full.find("No space left on device"), std::string::npos) << full;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // Without the lock, another copy could start on the folder.
  EXPECT_EQ(StoreFolderProblem(folder, StoreDirClaim::kUnusable, "cannot open the lock file"),
            "cannot be locked (cannot open the lock file), so it cannot be kept to one game at a "
            "time");
  EXPECT_EQ(StoreFolderProblem("", StoreDirClaim::kUnusable, "no folder for saves"),
            "could not be chosen (no folder for saves)");
}

}  // namespace
