// The start-up sequence: every field its start value, every table filled, the stores read, the
// roster file's read started, and the loader shown.
#pragma once

#include <string>

#include "platform/store_folder.h"

void StartUp();

// Why the game cannot keep its saves in `dir`, which ClaimStoreDir left as `claim` with
// `claimProblem` (not a folder, no file can be made there, or it cannot be locked); empty when it
// can. A run on such a folder would lose every save, or could share it with another copy, so it
// is not started.
std::string StoreFolderProblem(const std::string& dir, platform::StoreDirClaim claim,
                               const std::string& claimProblem);
