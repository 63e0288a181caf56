#include "core/startup.h"

#include <unistd.h>

#include <filesystem>

#include "characters/character_record.h"
#include "characters/roster_loading.h"
#include "control/input_devices.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/loader.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/stores.h"
#include "frontend/editor_state.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/device.h"
#include "ui/ad_service.h"
#include "ui/online_notice.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

bool Desktop() { return opt.optDevice == 0 || opt.optDevice == 1; }

// What follows from the kind of device.
void ApplyBuildSettings() {
  if (opt.optDevice >= 2) {
    opt.optLoad = 2;
    opt.optRestore = 1;
  }
  if (opt.optDevice == 5) {  // a television: driven by a controller, names typed natively
    opt.optTV = 1;
    opt.optGamepad = 1;
    opt.optMultiplayer = 0;
    opt.optTextInput = 2;
  }
}

// The game works in design units (600 x 400, resX = resY = 1); only the device's own
// figures are measured. The surface's proportions decide the device-dependent options.
double MeasureScreen() {
  const platform::ScreenInfo info = platform::Screen();
  scr.screenDeviceWidth = info.deviceWidth;
  scr.screenDeviceHeight = info.deviceHeight;
  scr.screenSize = info.diagonalInches;
  return info.surfaceHeight > 0
             ? static_cast<double>(info.surfaceWidth) / static_cast<double>(info.surfaceHeight)
             : 1.5;
}

}  // namespace

std::string StoreFolderProblem(const std::string& dir, platform::StoreDirClaim claim,
                               const std::string& claimProblem) {
  if (dir.empty()) return "could not be chosen (" + claimProblem + ")";
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(dir, error);
  if (!std::filesystem::exists(status)) return "does not exist and could not be made";
  if (!std::filesystem::is_directory(status)) return "is not a folder";
  // Only a file actually made there proves it: permissions alone miss read-only mounts, and a
  // full disk shows only once the byte leaves the buffer, at the write, the sync or the close.
  const std::filesystem::path probe =
      std::filesystem::path(dir) / (".write-check-" + std::to_string(getpid()));
  std::string reason;
  if (!platform::WriteSyncedFile(probe, "x", &reason)) return "cannot be written (" + reason + ")";
  if (!std::filesystem::remove(probe, error) && error)
    return "cannot be written (cannot remove " + probe.string() + ": " + error.message() + ")";
  // Without the lock a second copy could save over this one's world, or mix the two.
  if (claim != platform::StoreDirClaim::kHeld)
    return "cannot be locked (" + claimProblem + "), so it cannot be kept to one game at a time";
  return {};
}

void StartUp() {
  // Every field its start value; then the build settings.
  ResetGameState();
  ApplyBuildSettings();

  // The screen, and the desktop full-screen rule.
  const double aspect = MeasureScreen();
  if (opt.optDevice == 0 && scr.screenDeviceWidth == 1280 && scr.screenDeviceHeight == 800) {
    opt.optFullscreen = 2;
  }
  if (opt.optFullscreen > 0) ApplyFullscreen();

  // The options that depend on the device.
  opt.optButtonSize = scr.screenSize >= 5 && aspect < 1.5 ? 0.9 : 1;
  opt.optQuality = opt.optDevice == 3 && aspect >= 1.5 ? 1 : 0;
  SetQuality(opt.optQuality);
  opt.optOrigin = Desktop() ? 1 : 0;

  if (opt.optRestore == 1) LoadSystem();

  // The online notice and the ad service start; nothing waits for either.
  RequestOnlineNotice();
  StartAdService();

  // Sounds; then the text pool (the fonts are shared formats, the name and label tables fixed
  // data).
  LoadSounds();
  LoadTextFields(10);

  LoadInputDevices();

  // The pose library starts sized and empty, the limb table is fixed data.

  // The roster starts empty; the editor opens on one random character, which the roster
  // browser focuses too. The read's completion runs on a later tick, once the loader is
  // up: it needs the locations, the stocks and the options read below.
  const int first = Rnd(1, no_chars);
  editor.editChar = first;
  editor.focChar = first;
  rosterServices.releaseProp = ReleaseProp;
  rosterServices.randomLocation = RandomLocation;
  rosterServices.relocateChar = RelocateChar;
  LoadDefaultChars();

  // Persons, casts, the animation lists and the camera start from their defaults;
  // the move catalogues are fixed data (combat/move_lists.h).

  // The locations and the stocks.
  LoadLocations();
  // The city's first lay-out is made aside from the run's draws, so that a seeded run's people
  // and scenes come out as they would without it.
  const RandomSnapshot draws = TakeRandomSnapshot();
  LayoutItems();
  LayoutWeapons();
  RestoreRandomSnapshot(draws);

  // Conversations start from their defaults.

  LoadOptions();

  // Last, the loader sets its screen fields, places its pictures and takes the ticks.
  ShowLoader();
}
