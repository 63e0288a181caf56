// Reading the pose source folder (every *.txt, in name order) and replacing a file whole, for
// the programs that compile the source and write edits back into it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "platform/app_files.h"

namespace pose_folder {

namespace fs = std::filesystem;

// The source files of `folder`; false with the reason in *error.
inline bool Read(const fs::path& folder, std::vector<PoseSource>* sources, std::string* error) {
  std::vector<fs::path> paths;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".txt") paths.push_back(it->path());
  }
  if (ec) {
    *error = folder.string() + ": cannot list the pose source: " + ec.message();
    return false;
  }
  std::sort(paths.begin(), paths.end());  // the same order on every machine
  if (paths.empty()) {
    *error = folder.string() + ": no pose source (*.txt) found";
    return false;
  }
  for (const fs::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      *error = path.string() + ": cannot be read";
      return false;
    }
    sources->push_back({path.string(), text.str()});
  }
  return true;
}

// Replaces `path` with `text` through a synced temporary file; false with the reason in *error.
inline bool Replace(const std::string& path, const std::string& text, std::string* error) {
  std::string reason;
  const std::string temp = path + ".tmp";
  if (!platform::WriteSyncedFile(temp, text, &reason) ||
      !platform::ReplaceWithFile(temp, path, &reason)) {
    *error = path + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace pose_folder
