// The start-up sequence: every field its start value, every table filled, the stores read, the
// roster file's read started, and the loader shown.
#pragma once

#include <string>

void StartUp();

// Why the game cannot keep its saves in `dir` (not a folder, or no file can be made there);
// empty when it can. A run on such a folder would lose every save, so it is not started.
std::string StoreFolderProblem(const std::string& dir);
