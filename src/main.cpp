// Hallowmere's entry point: reads the command line, picks the back end and runs the game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/check_data.h"
#include "core/command_line.h"
#include "core/game_state.h"
#include "core/loader.h"
#include "core/random.h"
#include "core/screens.h"
#include "core/source_tree.h"
#include "core/startup.h"
#include "frontend/pose_editor.h"
#include "platform/app.h"
#include "platform/app_files.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/picture_files.h"
#include "platform/store.h"
#include "platform/store_folder.h"

namespace {

std::string DefaultDataDir() {
  if (const char* env = std::getenv("HALLOWMERE_DATA_DIR"); env && *env) return env;
  return std::string(SourceTreeDir()) + "/data";
}

// Set, and neither empty nor "0".
bool EnvironmentFlag(const char* name) {
  const char* env = std::getenv(name);
  return env && *env && *env != '0';
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(argc, argv, &cl, &error)) {
    std::fprintf(stderr, "hallowmere: %s\n%s", error.c_str(), CommandLineUsage().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLineUsage().c_str(), stdout);
    return 0;
  }
  const std::string dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  if (cl.checkData) {
    // No window: the data folder is checked and judged, nothing else.
    platform::SetDataDir(dataDir);
    return CheckData(dataDir) == 0 ? 0 : 1;
  }
  // The command line has checked the text.
  if (!cl.clock.empty()) platform::FixClock(cl.clock);
  // Seeded before the first draw (the state's reset draws), so a seeded run repeats.
  if (cl.seed) SeedRandom(*cl.seed);

  // A test seam, never for play: every file write fails as on a full disk, so nothing is written
  // and the start is refused below.
  if (EnvironmentFlag("HALLOWMERE_TEST_DISK_FULL")) {
    platform::SetDiskFullForTests(true);
    platform::LogError(
        "HALLOWMERE_TEST_DISK_FULL is set (a test seam): every file write fails as on a full disk");
  }

  // A save folder the game cannot start on: the reason on standard error and in a window.
  auto refuse = [&](const std::string& why) {
    platform::LogError(why);
    if (!cl.headless) platform::ShowStartProblem(why);
    return 1;
  };
  // One game per save folder: a second copy stops before it touches any file there.
  std::string claimProblem;
  const platform::StoreDirClaim claim = platform::ClaimStoreDir(cl.storeDir, &claimProblem);
  if (claim == platform::StoreDirClaim::kInUse) return refuse(claimProblem);
  // Every save would fail, or another copy could start on the folder: say so now rather than
  // play a game whose saves are lost.
  if (const std::string problem = StoreFolderProblem(platform::StoreDir(), claim, claimProblem);
      !problem.empty()) {
    return refuse("The save folder \"" + platform::StoreDir() + "\" " + problem +
                  "; the game is not started");
  }
  platform::SetPictureFileDir(cl.cacheDir);

  platform::AppConfig config;
  config.headless = cl.headless;
  config.ticks = cl.ticks;
  config.shotPath = cl.shotPath;
  config.shotsFrom = cl.shotsFrom;
  config.dataDir = dataDir;
  config.storeDir = cl.storeDir;
  if (cl.width > 0) {
    config.windowWidth = config.surfaceWidth = cl.width;
    config.windowHeight = config.surfaceHeight = cl.height;
  }
  // Headless, the picture left at the end is read only by the screenshot.
  config.drawLastTick = !cl.shotPath.empty();
  // Tests that compare a run drawn every tick with one drawn only where it is looked at, and one
  // that mixes its sounds with one that only logs them.
  config.drawEveryTick = EnvironmentFlag("HALLOWMERE_DRAW_EVERY_TICK");
  config.mixHeadlessSound = EnvironmentFlag("HALLOWMERE_MIX_SOUND");
  // The script is loaded below, so that a missing one is a clear error.
  if (!platform::Init(config)) {
    std::fprintf(stderr, "hallowmere: could not start the display\n");
    return 1;
  }
  if (!cl.inputScript.empty() && !platform::LoadInputScript(cl.inputScript)) {
    std::fprintf(stderr, "hallowmere: could not read the input script \"%s\"\n",
                 cl.inputScript.c_str());
    platform::Shutdown();
    return 2;
  }

  if (cl.poseEditor) RequestPoseEditor();
  ResetGameState();
  StartUp();
  int status = platform::Run(ScreenTick);
  // Scenarios read this to tell a run that ended by itself from one that spent its budget.
  platform::Log("Run ended after " + std::to_string(platform::TickCount()) + " ticks");
  if (const std::string problem = LoadingStoppedProblem(); !problem.empty()) {
    platform::LogError("The run ended before loading could finish: " + problem);
    if (status == 0) status = 1;
  }
  platform::Shutdown();
  return status;
}
