#include "characters/roster_loading.h"

#include <string>

#include "bodies/pose_loading.h"
#include "characters/character_generation.h"
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/load_status.h"
#include "core/options.h"
#include "core/random.h"
#include "core/stores.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "world/districts.h"

namespace {

constexpr const char* kCharactersFile = "Characters.txt";

// What the loader shows instead of waiting for a roster that will not come.
void CharactersProblem(const std::string& reason) {
  loadStatus.charactersProblem = reason;
  platform::LogError(std::string(kCharactersFile) + " could not be read: " + reason);
}

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// A web build would fetch the file relative to the program; every build here reads the
// application folder.
void LoadDefaultChars() {
  platform::Log("Loading characters.");
  loadStatus.charactersProblem.clear();
  platform::ReadTextFileAsync(
      kCharactersFile, [](std::string text) { LoadedDefaultChars(text); },
      [](std::string reason) { CharactersProblem(reason); }, kMaxRosterFileBytes);
}

void LoadedDefaultChars(const std::string& text) {
  // Nothing to build a city from: the roster, the stores and the poses are left alone.
  if (Blank(text)) {
    CharactersProblem("the file is empty");
    return;
  }
  RosterReport report;
  const int n = ParseDefaultChars(text, MoveArsenalLists(), report);
  for (const std::string& line : report)
    platform::LogError(std::string(kCharactersFile) + ": " + line);
  if (n <= 0) {
    CharactersProblem("it holds no characters");
    return;
  }
  platform::Log("Loaded " + std::to_string(n) + " characters.");
  gam.loadedDefaultChars = 1;

  GenerateCharacter(0);
  if (opt.optRestore > 0) {
    for (int c = 1; c <= no_chars; ++c) GenerateRelationships(c);
  }
  {
    // Handing out props is made aside from the run's draws, like the city's first lay-out.
    const RandomSnapshot draws = TakeRandomSnapshot();
    AssignWeapons(1);
    AssignWeapons(0);
    RestoreRandomSnapshot(draws);
  }
  AssignBosses();
  // Every stored value overrides the file and the seeding above.
  if (opt.optRestore > 0 && gam.loadedDeviceChars == 0) LoadDeviceData();
  if (gam.loadedFrames == 0) LoadFrames();
}
