// Every file the platform writes, on a disk with no room: each write fails with the reason, and
// what was there before is kept whole, with nothing half-written left beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_files.h"
#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/picture_files.h"
#include "platform/renderer.h"
#include "platform/store.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// The system's own text for a full disk, looked for inside the log lines.
constexpr const char* kNoRoom = "No space left on device";

class DiskFullTest : public hallowmere_test::StoresFolderTest {
 protected:
  // The switch is cleared first, even after a test that stopped early, so the base clean-up and
  // later tests can write again.
  void TearDown() override {
    platform::SetDiskFullForTests(false);
    StoresFolderTest::TearDown();
  }
  int LinesWith(const std::string& text) const {
    int n = 0;
    // Each comparison adds 0 or 1, so this counts matching lines, not matches within a line.
    for (const std::string& line : log_) n += line.find(text) != std::string::npos;
    return n;
  }
  // Every file of a folder, by name.
  static std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of an exception. Sorting
    // makes two listings comparable, since directory order is not fixed.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Closing the stores first makes the value come from disk, not from the copy in memory. A
  // missing number reads as -1, which differs from the 1 and 2 the tests write.
  double SavedBank(const char* store) {
    platform::CloseAllStores();
    return platform::OpenStore(store).GetNumber("gamBank").value_or(-1);
  }
};

TEST_F(DiskFullTest, AStoreFlushKeepsTheOldFile) {
  platform::OpenStore("Progress").SetNumber("gamBank", 1);
  ASSERT_TRUE(platform::OpenStore("Progress").Flush());
  const std::vector<std::string> before = Files(temp_.path());

  platform::SetDiskFullForTests(true);
  platform::OpenStore("Progress").SetNumber("gamBank", 2);
  EXPECT_FALSE(platform::OpenStore("Progress").Flush());
  EXPECT_EQ(LinesWith(kNoRoom), 1);
  EXPECT_EQ(Files(temp_.path()), before) << "no temporary file is left";
  platform::SetDiskFullForTests(false);
  EXPECT_EQ(SavedBank("Progress"), 1);
}

// The set's files may be written before the disk fills: then its record cannot be, and none
// of the set is saved.
TEST_F(DiskFullTest, AStoreSetKeepsTheWholeOldSetWhereverTheRoomRunsOut) {
  // Both passes begin with a committed set holding 1, then try to replace it with 2.
  for (const bool fullBeforeTheFlushes : {true, false}) {
    SCOPED_TRACE(fullBeforeTheFlushes ? "full before the flushes" : "full before the commit");
    for (const char* name : {"Progress", "Items"})
      platform::OpenStore(name).SetNumber("gamBank", 1);
    platform::BeginStoreSet();
    for (const char* name : {"Progress", "Items"}) platform::OpenStore(name).Flush();
    ASSERT_TRUE(platform::CommitStoreSet());
    const std::vector<std::string> before = Files(temp_.path());
    // Earlier lines are dropped so that the count below covers this attempt only.
    log_.clear();

    platform::BeginStoreSet();
    if (fullBeforeTheFlushes) platform::SetDiskFullForTests(true);
    for (const char* name : {"Progress", "Items"}) {
      platform::OpenStore(name).SetNumber("gamBank", 2);
      // The result is not checked here, because it depends on the pass; the commit decides for the
      // whole set.
      platform::OpenStore(name).Flush();
    }
    // In the first pass the disk is already full. In the second the flushes had room, so the
    // commit is the first write to fail.
    platform::SetDiskFullForTests(true);
    EXPECT_FALSE(platform::CommitStoreSet());
    EXPECT_GE(LinesWith(kNoRoom), 1);
    EXPECT_EQ(Files(temp_.path()), before) << "no temporary file or record is left";
    platform::SetDiskFullForTests(false);
    EXPECT_EQ(SavedBank("Progress"), 1);
    EXPECT_EQ(SavedBank("Items"), 1);
  }
}

TEST_F(DiskFullTest, AnApplicationFileKeepsItsOldContents) {
  const std::string oldDataDir = platform::DataDir();
  platform::SetDataDir(temp_.path().string());
  ASSERT_TRUE(platform::WriteTextFile("Frames.txt", "old\n"));
  platform::SetDiskFullForTests(true);
  EXPECT_FALSE(platform::WriteTextFile("Frames.txt", "new\n"));
  // The data folder is shared by the whole program, so it is put back before the checks.
  platform::SetDataDir(oldDataDir);
  EXPECT_EQ(LinesWith(kNoRoom), 1);
  EXPECT_EQ(hallowmere_test::ReadWholeFile(temp_.path() / "Frames.txt"), "old\n");
  EXPECT_EQ(Files(temp_.path()), (std::vector<std::string>{"Frames.txt", "Hallowmere.lock"}));
}

TEST_F(DiskFullTest, APictureIsNotKeptAndNothingIsLeftOfIt) {
  const std::string oldPictureDir = platform::PictureFileDir();
  const fs::path folder = temp_.path() / "pictures";
  platform::SetPictureFileDir(folder.string());
  platform::Picture drawn;
  drawn.width = drawn.height = 4;
  // Sixteen pixels fill the 4 by 4 picture.
  drawn.pixels.assign(16, 0xff102030u);
  platform::SetDiskFullForTests(true);
  platform::WritePictureFile("Sky-1-100", 42, 7, &drawn);
  // With room restored, the failed read below can only mean that no picture was kept.
  platform::SetDiskFullForTests(false);
  platform::Picture read;
  EXPECT_FALSE(platform::ReadPictureFile("Sky-1-100", 42, 7, &read));
  EXPECT_TRUE(Files(folder).empty());
  platform::SetPictureFileDir(oldPictureDir);
}

TEST_F(DiskFullTest, AScreenshotFailsWithTheReasonAndLeavesNoFile) {
  // A screenshot needs an open renderer, and the headless one needs no window.
  ASSERT_TRUE(platform::OpenHeadlessRenderer(600, 400));
  const fs::path shot = temp_.path() / "shot.png";
  platform::SetDiskFullForTests(true);
  EXPECT_FALSE(platform::WriteScreenshot(shot.string()));
  platform::SetDiskFullForTests(false);
  EXPECT_EQ(LinesWith(kNoRoom), 1);
  EXPECT_FALSE(fs::exists(shot));
  // The same path must work now, showing that the earlier failure left nothing behind that blocks
  // a retry.
  EXPECT_TRUE(platform::WriteScreenshot(shot.string())) << "the disk has room again";
  EXPECT_GT(fs::file_size(shot), 0u);
  platform::CloseRenderer();
}

}  // namespace
