// The data check of the conversations: every script's words, questions and gestures, and the
// war family's lines, the tips and world records, against the pose library the game reads.
#pragma once

#include <string>
#include <vector>

#include "bodies/pose_library.h"

// One line per fault, "promos: ..." or "war promos: ...".
std::vector<std::string> PromoScriptProblems(const PoseLibrary& library);
