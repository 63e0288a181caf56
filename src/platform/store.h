// Named persistent stores: numbers, texts and nested tables, one file per name, flushed on request.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A number, a text, a table (a list indexed from 0 whose elements may be absent), or absent.
class StoreValue {
 public:
  enum class Kind { kAbsent, kNumber, kText, kTable };

  StoreValue() = default;  // absent
  // A non-finite number is kept as 0 (with a log line): a file could not hold it.
  static StoreValue Number(double value);
  static StoreValue Text(std::string value);
  static StoreValue Table(std::vector<StoreValue> elements = {});

  Kind kind() const { return kind_; }
  bool IsAbsent() const { return kind_ == Kind::kAbsent; }
  bool IsNumber() const { return kind_ == Kind::kNumber; }
  bool IsText() const { return kind_ == Kind::kText; }
  bool IsTable() const { return kind_ == Kind::kTable; }
  double number() const { return number_; }          // 0 unless a number
  const std::string& text() const { return text_; }  // empty unless a text

  // Table elements. Out of range, absent, or not a table: nothing. A wrong kind logs one line.
  int Size() const;  // 0 unless a table
  const StoreValue* At(int index) const;
  std::optional<double> NumberAt(int index) const;
  std::optional<std::string> TextAt(int index) const;
  const StoreValue* TableAt(int index) const;

  // Sets an element, growing the table with absent elements; false (logged) for a bad index or
  // when this value is not a table.
  bool SetAt(int index, StoreValue value);
  // The table at an element, put there empty when absent or of another kind.
  // Programming error to call on a value that is not a table.
  StoreValue& EnsureTableAt(int index);

  bool operator==(const StoreValue& other) const = default;

 private:
  Kind kind_ = Kind::kAbsent;
  double number_ = 0;
  std::string text_;
  std::vector<StoreValue> elements_;
};

class Store {
 public:
  const std::string& name() const { return name_; }

  bool Has(const std::string& key) const;
  // A key that is absent gives nothing; one of another kind gives nothing and logs one line.
  std::optional<double> GetNumber(const std::string& key) const;
  std::optional<std::string> GetText(const std::string& key) const;
  const StoreValue* GetTable(const std::string& key) const;

  // Setters change the image in memory only; Flush writes it.
  void SetNumber(const std::string& key, double value);
  void SetText(const std::string& key, std::string value);
  void SetTable(const std::string& key, StoreValue table);  // a non-table is refused (logged)
  void Remove(const std::string& key);
  // The table under a key, put there empty when absent (or of another kind, logged).
  StoreValue& EnsureTable(const std::string& key);

  // Writes the whole store to its file so that a crash leaves the old file or the new one.
  // False (with the reason logged) when nothing was saved. Inside a store set (below) it only
  // prepares the file, and the set's commit saves it.
  bool Flush();

  // Internal to the store layer.
  Store(std::string name, std::string path);
  // Reads the file. One that cannot be parsed opens empty and is moved aside alone, or, for a
  // store of a group (below), left where it is for the group to be moved aside whole.
  void LoadFromDisk(bool moveDamagedAside = true);
  const std::string& path() const { return path_; }
  const std::string& damage() const { return damage_; }  // why its file cannot be parsed
  // Opens empty, as a store never written; `blocked` says why it is not saved this run (empty
  // when it may be).
  void StartEmpty(std::string blocked);

 private:
  std::string name_;
  std::string path_;  // the store file; empty when the name was refused
  // Why the file must not be written over this run (it could not be read, or a damaged one could
  // not be moved aside); empty when it may.
  std::string flushBlocked_;
  std::string damage_;  // why the file it was read from cannot be parsed; empty when it could
  std::map<std::string, StoreValue> values_;
};

// The folder of the store files; created when missing. Stores opened later use it.
void SetStoreDir(const std::string& path);
const std::string& StoreDir();

// The one in-memory image of the named store, read from its file on first opening.
// References stay valid until CloseAllStores.
Store& OpenStore(const std::string& name);

// Drops every in-memory image (unflushed changes are lost); the next opening reads the file.
void CloseAllStores();

// Saves several stores as one. Between Begin and Commit every Flush writes and syncs the store's
// temporary file only; Commit then records the set as complete and renames every file into
// place, or, when any store could not be prepared, removes them all and saves none. A crash at
// any moment leaves the old set or the new one: the next choice of the store folder finishes a
// set recorded as complete and discards one that was not.
void BeginStoreSet();
// True when every store of the set was saved; false (logged) when none was.
bool CommitStoreSet();

// Stores that hold one whole between them (the world's five, or the time machine's five copies):
// a damaged one makes the others meaningless, so they are read together or not at all.
struct DamagedStore {
  std::string name;
  std::string why;
};
// Opens each store of the group not open yet, leaving a file that cannot be parsed where it is,
// and gives those that cannot be parsed or that an interrupted save left half new (an image
// opened earlier in the run stands as it was read). Nothing when the group is sound.
std::vector<DamagedStore> FindDamagedStores(const std::vector<std::string>& group);
// What a damaged group is afterwards: read as never written and saved anew (at start, or for
// the time machine's copies), or not saved for the rest of the run (found during play).
enum class AfterMovingAside { kSaveAnew, kSaveNothing };
// Moves every file of the group aside as NAME.json.corrupt-<one time>, the damaged ones last (a
// crash part way leaves the damage for the next start to find), and syncs the folder; the
// images open empty. A file that cannot be read at all is left where it is, as it would be
// alone. False (logged) when a file could not be moved: none of the group is saved this run.
bool MoveStoreGroupAside(const std::vector<std::string>& group,
                         const std::vector<DamagedStore>& damaged, AfterMovingAside then);

// At start, once every group was checked: what is left of a save that could never be finished
// and that touched no group (each store it named is whole by itself) is moved aside, and its
// record removed, so that it refuses no later save.
void SettleUnfinishableSave();

// Makes every flush stop after writing the temporary file, before it replaces the store file
// (a store set is then not saved).
void SetFlushFailpointForTests(bool fail);
// Where a store set's commit stops, as a crash there would: 0 never, 1 before the set is
// recorded as complete, 2 after that but before any rename, 3 after the first rename.
void SetStoreSetCrashPointForTests(int point);

// The most a store file may hold: a larger one is not read (and not written over).
inline constexpr std::size_t kMaxStoreBytes = 8u << 20;

}  // namespace platform
