// What the fuzz targets share: a quiet log, a reset game state and a scratch folder of their own.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "platform/log.h"
#include "core/source_tree.h"

namespace fuzz_support {

// Log lines are the targets' output by the thousand; dropping them keeps the fuzzer fast.
inline void QuietLog() {
  platform::SetLogSink([](platform::LogLevel, const std::string&) {});
}

// A folder under the system's temporary folder, one per process, made once.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    // Memory-backed when the system has it: the stores sync every file they write.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string path = (base / ("hallowmere-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(path);
    return path;
  }();
  return dir;
}

inline std::string DataDir() {
  if (const char* env = std::getenv("HALLOWMERE_DATA_DIR"); env && *env) return env;
  return std::string(SourceTreeDir()) + "/data";
}

// A fresh game: every field at its start value, the random source seeded.
inline void FreshGame() {
  ResetGameState();
  SeedRandom(1);
}

}  // namespace fuzz_support
