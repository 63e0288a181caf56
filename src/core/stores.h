// The core's stores (System, Options, Progress), the time-machine copies and the world's read
// at start-up. Saves answer whether the store really reached the disk.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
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
// them, or (false, logged) none when one of their files could not be read. A damaged one (it
// cannot be parsed, or an interrupted save left the five half new) sends all five aside first:
// at start the world then reads as at a first start; during play none is read and the world is
// not saved for the rest of the run; the time machine's copies are read not at all, and the
// time recorded with them is forgotten. The save writes Progress only when asked, then what
// `alsoSave` saves, and saves the stores as one set: all of them, or (false, logged) none when
// any could not be written.
enum class WorldRead { kAtStart, kDuringPlay };
bool LoadWorldStores(WorldRead when = WorldRead::kDuringPlay);
// The damage check of the load above alone: true (logged) when the five (or, while restoring,
// the copies) were found damaged and moved aside.
bool SetAsideDamagedWorld(WorldRead when);
bool SaveWorldStores(bool withProgress, bool (*alsoSave)() = nullptr);

// The store a world save or load uses under the time-machine rule: "Time_" + name while
// storing (screenAgenda 100) for saves, while restoring (101) for loads; else name itself.
std::string StoreForSave(const std::string& name);
std::string StoreForLoad(const std::string& name);

// What a stored number may be for its field, the one rule every store's reader follows: a value
// outside (or no finite number) is logged with its store and key, and a reference or a code then
// leaves the field as it was, as an absent key would, while an amount is held to the nearer end.
struct StoredRange {
  enum class Outside { kKeep, kClamp };
  double min = std::numeric_limits<int>::min();  // the whole-number fields' own bounds by default
  double max = std::numeric_limits<int>::max();
  Outside outside = Outside::kKeep;
  bool whole = true;  // compared without its fraction, which the field drops or keeps by its kind
};

inline constexpr StoredRange::Outside kKeepOutside = StoredRange::Outside::kKeep;
inline constexpr StoredRange::Outside kClampOutside = StoredRange::Outside::kClamp;

// Ranges that several stores share: a place in a scene in design units (no scene is this wide),
// and a count of ticks (far longer than any condition, fire or timer lasts).
inline constexpr StoredRange kStoredPlace = {-100000, 100000, kKeepOutside, false};
inline constexpr double kLongestStoredTimer = 1000000;
inline constexpr StoredRange kStoredTimer = {0, kLongestStoredTimer, kClampOutside};

// Whether `stored` is a value its field may take as it stands.
inline bool StoredInRange(double stored, const StoredRange& range) {
  const double compared = range.whole ? std::trunc(stored) : stored;
  return std::isfinite(stored) && compared >= range.min && compared <= range.max;
}

// The value the field takes from `stored`, or nothing (logged) when it keeps its own. `key` names
// the value within the store as the log shows it ("charLocation 12").
std::optional<double> HoldStoredNumber(const std::string& store, const std::string& key,
                                       double stored, const StoredRange& range);
