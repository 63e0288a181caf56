/*
 * Requests the pose file's text and passes it to FramesLoaded, which fills the shared pose
 * library; a failed read, a blank file and a refused text all end in FramesProblem, which stores
 * the reason in loadStatus and logs it.
 */
#include "bodies/pose_loading.h"

#include <string>

#include "bodies/pose_library.h"
#include "core/load_status.h"
#include "platform/app_files.h"
#include "platform/log.h"

namespace {

constexpr const char* kFramesFile = "Frames.txt";

void FramesProblem(const std::string& reason) {
  loadStatus.framesProblem = reason;
  platform::LogError(std::string(kFramesFile) + " could not be read: " + reason);
}

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// A web build would fetch the file relative to the program; every build here reads the
// application folder.
void LoadFrames() {
  platform::Log("Loading animation.");
  // Success writes nothing here, so a reason left from an earlier load would otherwise remain.
  loadStatus.framesProblem.clear();
  platform::ReadTextFileAsync(
      kFramesFile,
      [](std::string text) {
        // Text of only spaces, tabs and line ends stops here, before the parser, and gets its own
        // reason.
        if (Blank(text)) {
          FramesProblem("the file is empty");
          return;
        }
        if (!FramesLoaded(text)) {
          FramesProblem("it holds no poses");
        }
      },
      [](std::string reason) { FramesProblem(reason); }, kMaxFramesFileBytes);
}
