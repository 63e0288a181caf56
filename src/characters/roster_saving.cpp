#include "characters/roster_saving.h"

#include <string>

#include "characters/roster_file.h"
#include "core/options.h"
#include "platform/app_files.h"
#include "platform/log.h"

namespace {

constexpr const char* kCharactersFile = "Characters.txt";

}  // namespace

void SaveDefaultChars() {
  platform::Log("Saving default characters");
  // A roster fetched from the web has no folder of ours to go back to.
  if (opt.optLoad == 1) return;
  RosterReport report;
  const std::string text = WriteDefaultChars(report);
  for (const std::string& line : report)
    platform::LogError(std::string(kCharactersFile) + ": " + line);
  // The platform replaces the file through a synced temporary one, or logs why it could not.
  platform::WriteTextFile(kCharactersFile, text);
}
