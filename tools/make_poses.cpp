// Compiles the readable pose source (every *.txt of a folder, data/poses/README.md tells the
// format) into the pose file the game reads. Any error in the source: every one is listed as
// file:line, and the old pose file is left as it was.
//
//   make_poses data/poses data/Frames.txt

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "platform/app_files.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_poses SOURCE_FOLDER OUTPUT_FILE\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const std::string output = argv[2];

  std::vector<fs::path> paths;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".txt") paths.push_back(it->path());
  }
  if (error) {
    std::cerr << folder.string() << ": cannot list the pose source: " << error.message() << "\n";
    return 1;
  }
  std::sort(paths.begin(), paths.end());  // the same order on every machine
  if (paths.empty()) {
    std::cerr << folder.string() << ": no pose source (*.txt) found\n";
    return 1;
  }

  std::vector<PoseSource> sources;
  for (const fs::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << path.string() << ": cannot be read\n";
      return 1;
    }
    sources.push_back({path.string(), text.str()});
  }

  const PoseCompile compiled = CompilePoses(sources);
  for (const std::string& line : compiled.errors) std::cerr << line << "\n";
  if (!compiled.errors.empty()) {
    std::cerr << compiled.errors.size() << " errors; " << output << " not written\n";
    return 1;
  }

  std::string reason;
  const std::string temp = output + ".tmp";
  if (!platform::WriteSyncedFile(temp, WriteFrames(compiled.library), &reason) ||
      !platform::ReplaceWithFile(temp, output, &reason)) {
    std::cerr << output << ": " << reason << "\n";
    return 1;
  }
  std::cout << "Wrote " << output << ": poses 0 to " << compiled.library.no_frames << ", "
            << compiled.authored << " from the source, the rest neutral\n";
  return 0;
}
