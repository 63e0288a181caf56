// Shared test set-up: headless SDL drivers, and fixtures that start from a reset game state.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/source_tree.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/store.h"

namespace hallowmere_test {

// The five stores that hold the saved world: one damaged sends all five aside together.
inline constexpr const char* kWorldStores[] = {"Progress", "Characters", "Items", "Weapons",
                                               "Tunnels"};

// A file's whole contents, "" when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh folder of its own under the system's temporary folder, removed with all it holds when
// the test ends. Tests run in parallel (and twice: in order and shuffled), so nothing is shared.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("hallowmere-" + tag + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The store folder of the whole test run: no test ever writes into the player's own saves.
// Tests that want a folder of their own set it and hand this one back when they end.
inline const std::string& RunStoreDir() {
  static TempDir dir("run-stores");
  static const std::string path = dir.path().string();
  return path;
}

class Environment : public testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SetStoreDir(RunStoreDir());
  }
};

// Every test of game code starts from the start values of every field, with the run's store
// folder in place.
class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetStoreDir(RunStoreDir());
    ResetGameState();
    // The display's fitting outlives the game state: a test that steps the options leaves it.
    platform::SetFitMode(0);
  }
};

// A game test whose stores live in a fresh folder of their own, with every log line kept in log_.
class StoresFolderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(temp_.ok());
    platform::SetStoreDir(temp_.path().string());
    platform::CloseAllStores();
    platform::SetFlushFailpointForTests(false);
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    platform::SetFlushFailpointForTests(false);
    platform::CloseAllStores();
    platform::SetLogSink(nullptr);
    platform::SetStoreDir(RunStoreDir());
  }

  // Takes every file out of the folder but its lock, so that a case starts on an empty one.
  void EmptyFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
      if (entry.path().filename() != "Hallowmere.lock") std::filesystem::remove_all(entry.path());
    platform::CloseAllStores();
  }

  // Every store file moved aside as damaged, by the store it came from ("Time_Items"), and the
  // times of the moves into `times` when given.
  std::map<std::string, std::string> MovedAside(std::set<std::string>* times = nullptr) const {
    std::map<std::string, std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
      const std::string file = entry.path().filename().string();
      const std::size_t mark = file.find(".json.corrupt-");
      if (mark == std::string::npos) continue;
      if (times != nullptr) times->insert(file.substr(mark));
      aside[file.substr(0, mark)] = ReadWholeFile(entry.path());
    }
    return aside;
  }

  TempDir temp_{"stores"};
  std::vector<std::string> log_;
};

// The names whose contents differ between two sets of files (or that only one holds), so that a
// failure names the stores rather than printing whole files.
inline std::string DifferingFiles(const std::map<std::string, std::string>& got,
                                  const std::map<std::string, std::string>& want) {
  std::string names;
  for (const auto& [name, contents] : got) {
    const auto other = want.find(name);
    if (other == want.end() || other->second != contents) names += name + " ";
  }
  for (const auto& [name, contents] : want)
    if (got.count(name) == 0) names += name + " (missing) ";
  return names;
}

inline std::string SourceDir() { return SourceTreeDir(); }
inline std::string FixturesDir() { return SourceDir() + "/tests/fixtures"; }

}  // namespace hallowmere_test
