// Compiles the readable pose source (every *.txt of a folder, data/poses/README.md tells the
// format) into the pose file the game reads. Any error in the source: every one is listed as
// file:line, and the old pose file is left as it was.
//
//   make_poses data/poses data/Frames.txt

#include <iostream>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "pose_folder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_poses SOURCE_FOLDER OUTPUT_FILE\n";
    return 2;
  }
  const std::string output = argv[2];
  std::vector<PoseSource> sources;
  std::string error;
  if (!pose_folder::Read(argv[1], &sources, &error)) {
    std::cerr << error << "\n";
    return 1;
  }

  const PoseCompile compiled = CompilePoses(sources);
  for (const std::string& line : compiled.errors) std::cerr << line << "\n";
  if (!compiled.errors.empty()) {
    std::cerr << compiled.errors.size() << " errors; " << output << " not written\n";
    return 1;
  }
  if (!pose_folder::Replace(output, WriteFrames(compiled.library), &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "Wrote " << output << ": poses 0 to " << compiled.library.no_frames << ", "
            << compiled.authored << " from the source, the rest neutral\n";
  return 0;
}
