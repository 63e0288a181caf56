/*
 * Checks that saving the roster writes a file that parses back to the same data, and that a
 * skipped or failed save leaves the disk as it was. The fixture loads the shipped roster, points
 * the data folder at a temporary one and sorts log lines into errors and the rest, so a test can
 * judge a save by both its files and its messages.
 */
#include "characters/roster_saving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/options.h"
#include "core/random.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

// Binary mode keeps line ends as they are, so texts compare byte for byte. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped roster read in, an application folder of the test's own, and the log kept.
class RosterSavingTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(folder.ok());
    SeedRandom(3);
    RosterReport report;
    ParseDefaultChars(ReadFile(hallowmere_test::SourceDir() + "/data/Characters.txt"),
                      MoveArsenalLists(), report);
    platform::SetDataDir(folder.path().string());
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      (level == platform::LogLevel::kError ? errors : lines).push_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    platform::SetLogSink(nullptr);
    platform::SetDataDir("data");
  }
  bool Logged(const std::vector<std::string>& log, const std::string& part) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }

  hallowmere_test::TempDir folder{"roster-saving"};
  std::vector<std::string> lines, errors;
};

TEST_F(RosterSavingTest, WritesTheWholeRosterThatTheStartUpReadsBack) {
  roster.charName[7][kSuper] = "Renamed";
  // The file keeps two decimals. 0.125 is exact in binary and so a true tie, which must go up to
  // 0.13.
  roster.charR[7][kCivilian][kSlotHead] = 0.125;
  SaveDefaultChars();
  EXPECT_EQ(lines.front(), "Saving default characters");
  EXPECT_TRUE(errors.empty());
  const std::string saved = ReadFile(folder / "Characters.txt");
  RosterReport report;
  EXPECT_EQ(saved, WriteDefaultChars(report));
  EXPECT_FALSE(std::filesystem::exists(folder / "Characters.txt.tmp"));

  // Emptied so that the values checked below can come only from the saved text.
  roster = {};
  EXPECT_EQ(ParseDefaultChars(saved, MoveArsenalLists(), report), no_chars);
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(roster.charName[7][kSuper], "Renamed");
  EXPECT_DOUBLE_EQ(roster.charR[7][kCivilian][kSlotHead], 0.13);
}

TEST_F(RosterSavingTest, AWebRosterIsNotWrittenAndAFailedWriteKeepsTheOldFile) {
  opt.optLoad = 1;
  SaveDefaultChars();
  EXPECT_EQ(lines, std::vector<std::string>{"Saving default characters"});
  EXPECT_FALSE(std::filesystem::exists(folder / "Characters.txt"));

  // A folder that cannot take the temporary file: the write fails, is logged, changes nothing.
  opt.optLoad = 2;
  // The unnamed stream closes at the end of this statement, so "old" is on disk before the save.
  std::ofstream(folder / "Characters.txt") << "old";
  std::filesystem::create_directory(folder / "Characters.txt.tmp");
  roster.charName[1][kCivilian] = "A | B";  // a "|" would split the record
  SaveDefaultChars();
  EXPECT_TRUE(Logged(errors, "Cannot write"));
  EXPECT_TRUE(Logged(errors, "Characters.txt: "));
  EXPECT_EQ(ReadFile(folder / "Characters.txt"), "old");
}

}  // namespace
