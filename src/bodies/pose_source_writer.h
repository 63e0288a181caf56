// Writes poses edited in the pose library back into the readable pose source, so that the source
// stays the one place poses are authored: a pose the pose editor changed gets its limb lines
// rewritten (as the differences from its parent, as a person would write them), and compiling
// the source then gives exactly the edited library.
#pragma once

#include <string>
#include <vector>

#include "bodies/pose_library.h"

struct PoseRewrite {
  std::vector<PoseSource> files;    // every source file, the rewritten ones changed, in order
  std::vector<int> rewritten;       // poses whose limb lines were replaced
  std::vector<int> added;           // poses the source did not hold, written to the new file
  std::vector<std::string> errors;  // "name:line: ..." or a pose that would not come out right
};

// The source `files` brought in line with `edited`. A pose the source does not define but the
// edited library changes is added to the file `newFileName` (made when needed, at the end of
// the list). On any error nothing is to be written: `files` is returned as it came.
PoseRewrite RewritePoseSource(const std::vector<PoseSource>& files, const PoseLibrary& edited,
                              const std::string& newFileName);

// The limb lines that make `target` out of `parent`, one limb a line, depth ranks last.
std::vector<std::string> PoseDifferenceLines(const std::array<LimbPose, no_limbs + 1>& parent,
                                             const std::array<LimbPose, no_limbs + 1>& target);
