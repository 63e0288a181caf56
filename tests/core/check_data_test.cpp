// The data check: the shipped data folder is clean, and a damaged one has every planted problem
// reported, each naming its file.
#include "core/check_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

// The fixture gathers the error lines that CheckData logs, so a test can look at the text of the
// reports as well as the returned count.
class CheckDataTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The sink holds a pointer to this fixture, so TearDown has to take it off before the fixture
    // is destroyed. Lines below error level are dropped and can neither satisfy nor fail a test.
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      if (level == platform::LogLevel::kError) errors.push_back(line);
    });
  }
  void TearDown() override { platform::SetLogSink(nullptr); }

  // Both texts must occur in the same line. rfind from position 0 matches only at the very
  // beginning, and an empty part is found in any string, so an empty part asks only for the
  // beginning.
  bool Reported(const std::string& start, const std::string& part) const {
    for (const std::string& line : errors) {
      if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> errors;
};

TEST_F(CheckDataTest, TheShippedDataHasNoProblem) {
  EXPECT_EQ(CheckData(hallowmere_test::SourceDir() + "/data"), 0);
  // Each unexpected line becomes its own failure, so a count other than 0 is explained by the
  // reports behind it.
  for (const std::string& line : errors) ADD_FAILURE() << line;
}

TEST_F(CheckDataTest, EveryPlantedProblemIsReportedWithItsFile) {
  // A marker planted in the live roster before the check; the end of the test looks for it again.
  roster.charName[5][1] = "Kept";
  const std::string before = platform::DataDir();
  const int count = CheckData(hallowmere_test::FixturesDir() + "/bad_data");

  struct Planted {
    const char* start;  // the file the line must begin with
    const char* part;   // and what it must say
  };
  const Planted planted[] = {
      {"Characters.txt: record 1 ", "field 3 (gender)"},
      {"Characters.txt: record 1 ends after field", ""},
      {"Characters.txt: row 2 missing", ""},
      {"Frames.txt:", "count"},
      {"art/NoJson/symbol.json:", "manifest"},
      {"art/LostFrame/2.svg: frame 2:", "missing"},
      {"art/BadDrawing/1.svg: frame 1:", "does not load"},
      {"art/Orphan/symbol.json: sub-clip \"Part\":", "Nowhere"},
      {"art/IntroBG:", "no symbol"},
      {"art/LoadFrame:", "no symbol"},
      {"art/LoadMeter:", "no symbol"},
      {"art/ControlsLegend:", "no symbol"},
      {"art/GuideDeck:", "no symbol"},
      {"art/GuideKeys:", "no symbol"},
      {"art/CommercialBreak/symbol.json:", "sub-clip \"Break\""},
  };
  for (const Planted& p : planted) EXPECT_TRUE(Reported(p.start, p.part)) << p.start;
  // A lower bound, because one planted fault may lead to more than one report.
  EXPECT_GE(count, static_cast<int>(std::size(planted)));
  // The empty part makes this fail on any report at all about art/Good. In the next check the
  // inner quotes matter: without them the folder name CommercialBreak would itself match.
  EXPECT_FALSE(Reported("art/Good", ""));
  EXPECT_FALSE(Reported("art/CommercialBreak", "\"Commercial\""));

  // Checking reads into no game state: the roster and the application folder are as they were.
  EXPECT_EQ(roster.charName[5][1], "Kept");
  EXPECT_EQ(platform::DataDir(), before);
}

TEST_F(CheckDataTest, HugeStatsTintsSizesAndPoseValuesAreReported) {
  const hallowmere_test::TempDir dir("check-data");
  // This local roster hides the game's global of the same name for the rest of the test.
  std::string roster, frames, reason;
  // An assertion, not an expectation: the edits below index as far as fields[21], which would run
  // past the end of the vector if the read had failed.
  ASSERT_TRUE(platform::ReadWholeFile(hallowmere_test::SourceDir() + "/data/Characters.txt",
                                      &roster, &reason));
  ASSERT_TRUE(
      platform::ReadWholeFile(hallowmere_test::SourceDir() + "/data/Frames.txt", &frames, &reason));
  // Record 1's civilian power (field 11), overall size (18), hips size (19) and hips red (21).
  std::vector<std::string> fields;
  // Each pass takes the text up to the next bar, so "a|b|" gives "a" and "b"; text after the last
  // bar would be dropped. The join below puts a bar after every field again.
  for (size_t start = 0, bar; (bar = roster.find('|', start)) != std::string::npos; start = bar + 1)
    fields.push_back(roster.substr(start, bar - start));
  // In Characters.txt the reported field number equals the index here. In Frames.txt it is one
  // higher: values[1] is reported as field 2 and values[5] as field 6.
  for (int position : {11, 18, 19, 21}) fields[static_cast<size_t>(position)] = "2e9";
  roster.clear();
  for (const std::string& field : fields) roster += field + "|";
  // Pose 0's hips: x offset 2e9 and size 2e9.
  std::vector<std::string> values;
  for (size_t start = 0, bar; (bar = frames.find('|', start)) != std::string::npos; start = bar + 1)
    values.push_back(frames.substr(start, bar - start));
  values[1] = "2e9";
  values[5] = "2000000000";
  frames.clear();
  for (const std::string& value : values) frames += value + "|";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before CheckData opens it.
  std::ofstream(dir.path() / "Characters.txt") << roster;
  std::ofstream(dir.path() / "Frames.txt") << frames;

  EXPECT_GT(CheckData(dir.path().string()), 0);
  EXPECT_TRUE(Reported("Characters.txt: record 1 ",
                       "field 11 (civilian power): 2000000000 is "
                       "outside 50-99; clamped to 99"));
  EXPECT_TRUE(Reported("Characters.txt: record 1 ", "field 18 (civilian overall size)"));
  EXPECT_TRUE(Reported("Characters.txt: record 1 ", "field 19 (civilian hips size)"));
  EXPECT_TRUE(Reported("Characters.txt: record 1 ", "field 21 (civilian hips red)"));
  EXPECT_TRUE(Reported("Frames.txt:1: field 2 (pose 0, Hips, x offset)", "outside -600 to 600"));
  EXPECT_TRUE(Reported("Frames.txt:1: field 6 (pose 0, Hips, size)", "outside 0 to 400"));

  // A file past its size limit is refused before it is read.
  std::filesystem::resize_file(dir.path() / "Characters.txt", (4u << 20) + 1);
  // The file is now 4 × 1048576 + 1 = 4194305 bytes, one over the 4 MiB limit. Earlier reports are
  // cleared so that only the second run can satisfy the check.
  errors.clear();
  CheckData(dir.path().string());
  EXPECT_TRUE(Reported("Characters.txt: cannot be read", "larger than"));
}

TEST_F(CheckDataTest, AMissingFolderIsReportedNotFatal) {
  const hallowmere_test::TempDir empty("check-data");
  // The folder exists but is empty. Three is one report for each text file and one for the art
  // folder, as checked below.
  EXPECT_GE(CheckData(empty.path().string()), 3);
  EXPECT_TRUE(Reported("Characters.txt: cannot be read", ""));
  EXPECT_TRUE(Reported("Frames.txt: cannot be read", ""));
  EXPECT_TRUE(Reported("art:", "missing"));
}

}  // namespace
