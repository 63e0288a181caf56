// The binary's command line: how a run is set up (window or headless, budget, seed, folders).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
  bool headless = false;
  long long ticks = -1;  // -1: until quit
  std::string shotPath;
  long long shotsFrom = -1;  // with shotPath: also one picture per tick from this tick on
  std::optional<std::uint64_t> seed;
  std::string clock;  // "YYYY-MM-DD HH:MM"; empty = the real clock
  std::string storeDir;
  std::string cacheDir;  // where drawn pictures are kept; empty = the platform's cache folder
  std::string dataDir;
  std::string inputScript;
  int width = 0, height = 0;  // --size: the window or headless surface in pixels; 0 = default
  bool checkData = false;
  bool poseEditor = false;  // developers: the pose editor opens instead of the title screen
  bool help = false;
};

// Fills `out` from argv; false with a one-line reason in `error` for a bad command line.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error);
std::string CommandLineUsage();

// The clock a seeded headless run uses when none is given, so that such runs repeat.
inline constexpr const char* kSeededHeadlessClock = "2026-06-01 12:00";
