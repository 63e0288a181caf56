// Writes the poses changed in a pose file (one the pose editor saved) back into the readable
// pose source, so that the source stays where poses are authored and make_poses gives that very
// file again. A changed pose gets its limb lines rewritten as the differences from its parent,
// and so does every pose built on it; a changed pose the source never held is added to
// edited.txt in the folder. Nothing is written when any pose would not come out as edited.
//
//   refine_poses data/poses data/Frames.txt      then: make_poses data/poses data/Frames.txt

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "bodies/pose_source_writer.h"
#include "platform/app_files.h"
#include "pose_folder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: refine_poses SOURCE_FOLDER EDITED_FRAMES_FILE\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::vector<PoseSource> sources;
  std::string error;
  if (!pose_folder::Read(folder, &sources, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::string framesText;
  if (!platform::ReadWholeFile(argv[2], &framesText, &error)) {
    std::cerr << argv[2] << ": " << error << "\n";
    return 1;
  }
  const FramesRead frames = ReadFrames(framesText, argv[2]);
  for (const std::string& problem : frames.problems) std::cerr << problem << "\n";
  if (!frames.ok || !frames.problems.empty()) {
    std::cerr << argv[2] << ": not a sound pose file; the source is left as it was\n";
    return 1;
  }

  const PoseRewrite rewrite =
      RewritePoseSource(sources, frames.library, (folder / "edited.txt").string());
  for (const std::string& line : rewrite.errors) std::cerr << line << "\n";
  if (!rewrite.errors.empty()) {
    std::cerr << "the source is left as it was\n";
    return 1;
  }
  for (std::size_t i = 0; i < rewrite.files.size(); ++i) {
    const bool fresh = i >= sources.size();
    if (!fresh && rewrite.files[i].text == sources[i].text) continue;
    if (!pose_folder::Replace(rewrite.files[i].name, rewrite.files[i].text, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
    std::cout << "Wrote " << rewrite.files[i].name << "\n";
  }
  for (const int f : rewrite.rewritten) std::cout << "pose " << f << ": limb lines rewritten\n";
  for (const int f : rewrite.added) std::cout << "pose " << f << ": added to edited.txt\n";
  if (rewrite.rewritten.empty() && rewrite.added.empty())
    std::cout << "The source already gives " << argv[2] << "\n";
  return 0;
}
