// The store folder a run uses, locked for the whole run: one game per folder.
#pragma once

#include <string>

namespace platform {

// What became of the store folder chosen for a run.
enum class StoreDirClaim {
  kHeld,      // locked by this process: its stores are read and saved there
  kInUse,     // another running copy of the game holds it: nothing there is read or touched
  kUnusable,  // it could not be locked: its stores are read, and none is saved (the game does not
              // start on it: one game per folder could not be promised)
};

// Chooses the folder of the store files (DIR, or the platform's own when empty), creates it
// when missing and locks it for this process until another folder is chosen or the process
// ends (the system frees the lock however the process ends). Only under the lock does it
// finish or discard what an interrupted save left. `reason` says why a folder is not held; the
// caller says it. Stores opened later use the folder; SetStoreDir is this, with a folder that is
// not held logged.
StoreDirClaim ClaimStoreDir(const std::string& path, std::string* reason = nullptr);

// Opens the named store; true when its file is there but what it holds could not be read (it
// opened empty, and is not saved this run).
bool StoreReadFailed(const std::string& name);

}  // namespace platform
