/*
 * Checks reading and writing of text files in a data folder that the fixture creates afresh and
 * sets with SetDataDir. A read only queues its outcome; PollFileCompletions then runs the
 * callback, so each reading test starts a read, polls and inspects its Results. Writes answer at
 * once, and their failures are counted through the error lines the log sink keeps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app_files.h"
#include "platform/log.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

struct Results {
  std::vector<std::string> contents, reasons;
};

void Read(const std::string& name, Results* results) {
  platform::ReadTextFileAsync(
      name, [results](std::string text) { results->contents.push_back(std::move(text)); },
      [results](std::string reason) { results->reasons.push_back(std::move(reason)); });
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FilesTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(temp_.ok());
    dir_ = temp_.path();
    // The tests work on a copy, so nothing they write can touch the fixtures.
    fs::copy_file(hallowmere_test::FixturesDir() + "/files/two_lines.txt", dir_ / "two_lines.txt");
    platform::SetDataDir(dir_.string());
    platform::DropFileCompletions();
    platform::SetLogSink([this](platform::LogLevel level, const std::string& line) {
      if (level == platform::LogLevel::kError) errors_.push_back(line);
    });
  }
  void TearDown() override {
    // Queued completions may hold pointers to Results that ended with the test body, so they are
    // dropped unrun.
    platform::DropFileCompletions();
    platform::SetLogSink(nullptr);
  }

  hallowmere_test::TempDir temp_{"files"};
  fs::path dir_;
  std::vector<std::string> errors_;
};

TEST_F(FilesTest, CompletionRunsOnTheNextPollOnly) {
  Results results;
  Read("two_lines.txt", &results);
  EXPECT_TRUE(results.contents.empty()) << "never within the call";

  // A read started from a completion belongs to the tick after.
  Results later;
  // The read above is still waiting, so the next poll runs both completions and `results` ends
  // with two texts, while the read begun inside the callback stays queued.
  platform::ReadTextFileAsync(
      "two_lines.txt",
      [&](std::string text) {
        results.contents.push_back(std::move(text));
        Read("two_lines.txt", &later);
      },
      nullptr);
  platform::PollFileCompletions();
  ASSERT_EQ(results.contents.size(), 2u);
  EXPECT_EQ(results.contents[0], ReadAll(dir_ / "two_lines.txt"));
  EXPECT_TRUE(later.contents.empty());

  platform::PollFileCompletions();
  EXPECT_EQ(later.contents.size(), 1u);
  EXPECT_EQ(results.contents.size(), 2u) << "each completion runs once";
  EXPECT_TRUE(results.reasons.empty());
}

TEST_F(FilesTest, FilesThatCannotBeReadFailWithAReason) {
  fs::create_directories(dir_ / "folder");
  // Besides a missing file and a folder, the names try to leave the data folder by "..", by
  // passing through a real subfolder first, and by an absolute path.
  for (const std::string name :
       {"Missing.txt", "folder", "../two_lines.txt", "folder/../../x", "/etc/hostname", ""}) {
    SCOPED_TRACE(name);
    Results results;
    Read(name, &results);
    platform::PollFileCompletions();
    EXPECT_TRUE(results.contents.empty());
    ASSERT_EQ(results.reasons.size(), 1u) << "the loader must hear of the failure";
    EXPECT_FALSE(results.reasons[0].empty());
  }
}

TEST_F(FilesTest, WrittenFileReadsBackWhole) {
  ASSERT_TRUE(platform::WriteTextFile("Frames.txt", "old"));
  const std::string text = "1|2|3\n\xe2\x98\x85 pose\n";
  // The second write must replace the first: appending would leave "old" in front. The text holds
  // a three-byte UTF-8 character to show that the bytes come back unchanged.
  ASSERT_TRUE(platform::WriteTextFile("Frames.txt", text));
  Results results;
  Read("Frames.txt", &results);
  platform::PollFileCompletions();
  ASSERT_EQ(results.contents.size(), 1u);
  EXPECT_EQ(results.contents[0], text);
  EXPECT_FALSE(fs::exists(dir_ / "Frames.txt.tmp"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(FilesTest, WritesOutsideTheFolderOrIntoNothingFail) {
  for (const std::string name : {"../Escape.txt", "/tmp/Escape.txt", "no_such_folder/x.txt"}) {
    SCOPED_TRACE(name);
    // Each name must log exactly one error of its own, so the earlier ones are cleared.
    errors_.clear();
    EXPECT_FALSE(platform::WriteTextFile(name, "x"));
    EXPECT_EQ(errors_.size(), 1u);
  }
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "Escape.txt"));
}

}  // namespace
