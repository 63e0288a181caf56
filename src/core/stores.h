// The core's stores (System, Options, Progress), the time-machine copies and the world's read
// at start-up. Saves answer whether the store really reached the disk.
#pragma once

#include <string>

void LoadSystem();
bool SaveSystem();
void LoadOptions();
bool SaveOptions();
void LoadProgress();
bool SaveProgress();
// Reads the world's stores once the roster file has loaded (then generates a fight scene).
void LoadDeviceData();

// The world's five stores in the one order every screen reads and writes them: Progress,
// Characters, Items, Weapons, Tunnels (each under the time-machine rule). The load reads all of
// them, or (false, logged) none when one of their files could not be read. The save writes
// Progress only when asked, then what `alsoSave` saves, and saves the stores as one set: all of
// them, or (false, logged) none when any could not be written.
bool LoadWorldStores();
bool SaveWorldStores(bool withProgress, bool (*alsoSave)() = nullptr);

// The store a world save or load uses under the time-machine rule: "Time_" + name while
// storing (screenAgenda 100) for saves, while restoring (101) for loads; else name itself.
std::string StoreForSave(const std::string& name);
std::string StoreForLoad(const std::string& name);
