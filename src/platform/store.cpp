#include "platform/store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/app_files.h"
#include "platform/log.h"
#include "platform/store_folder.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int kMaxElements = 1 << 20;  // far above any table the game keeps; guards bad indices
constexpr int kMaxDepth = 64;          // tables nested deeper than this are not the game's

// The record of a store set being saved: a line per file, the store file's name and its
// temporary file's, split by a tab (a line of a name alone, from older saves, means NAME.tmp). It
// exists only from the moment every file of the set is written and synced until all are renamed.
constexpr const char* kSetRecord = "SaveSet.pending";
constexpr const char* kTempSuffix = ".tmp";
constexpr std::size_t kMaxSetRecordBytes = 64 * 1024;
// Held locked by the one game that uses the folder, for the whole run.
constexpr const char* kLockFile = "Hallowmere.lock";
// The folder where the pictures were kept before they moved to the platform's cache folder.
constexpr const char* kOldPictureFolder = "cache";

std::string g_storeDir;
bool g_storeDirChosen = false;
bool g_flushFailpoint = false;
int g_setCrashPoint = 0;
std::map<std::string, std::unique_ptr<Store>> g_stores;

int g_lockFd = -1;         // the open lock file of the folder this process holds
std::string g_lockedDir;   // that folder
std::string g_dirBlocked;  // why nothing may be saved in the store folder; empty when it may
std::set<std::string> g_readFailed;  // the stores open now whose files could not be read

struct StagedFile {
  std::string temp;  // written and synced
  std::string path;  // the store file it replaces
};
struct StoreSet {
  bool open = false;
  bool failed = false;  // a store could not be prepared: the set is not saved
  std::vector<StagedFile> files;
};
StoreSet g_set;

const char* KindName(StoreValue::Kind kind) {
  switch (kind) {
    case StoreValue::Kind::kAbsent:
      return "nothing";
    case StoreValue::Kind::kNumber:
      return "a number";
    case StoreValue::Kind::kText:
      return "a text";
    case StoreValue::Kind::kTable:
      return "a table";
  }
  return "?";
}

void LogWrongKind(const std::string& where, const StoreValue& found, StoreValue::Kind wanted) {
  LogError(where + " holds " + KindName(found.kind()) + ", not " + KindName(wanted) +
           "; read as absent");
}

bool NameIsSafe(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    LogError("Cannot create the store folder " + path + ": " + error.message());
    return false;
  }
  return true;
}

void ChooseDefaultDir() {
  if (!g_storeDirChosen) SetStoreDir("");
}

std::string InFolder(const std::string& folder, const std::string& file) {
  if (folder.empty() || folder.back() == '/') return folder + file;
  return folder + "/" + file;
}

std::string FileOf(const std::string& name) {
  if (g_storeDir.empty()) return "";
  return InFolder(g_storeDir, name + ".json");
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Renames and removals in the folder must reach the disk before the next step relies on them.
void SyncFolder(const std::string& folder) {
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);  // a file system that cannot sync a folder is as safe as it gets
  close(dir);
}

// A file name the set record may hold: a store file directly in the folder.
bool IsStoreFileName(const std::string& file) {
  return EndsWith(file, ".json") && NameIsSafe(file.substr(0, file.size() - 5));
}

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Each process writes temporary files of its own: FILE.PID.tmp.
std::string TempOf(const std::string& path) {
  return path + "." + std::to_string(static_cast<long long>(getpid())) + kTempSuffix;
}

// Whether `temp` is a temporary file of `file`: FILE.tmp (older saves) or FILE.PID.tmp.
bool IsTempOf(const std::string& temp, const std::string& file) {
  if (temp.size() <= file.size() || temp.compare(0, file.size(), file) != 0 ||
      !EndsWith(temp, kTempSuffix))
    return false;
  std::string middle = temp.substr(file.size(), temp.size() - file.size() - 4);
  if (middle.empty()) return true;
  return middle.front() == '.' && AllDigits(middle.substr(1));
}

// A temporary file of a store or of the set record, by its name.
bool IsLeftoverName(const std::string& file) {
  if (!EndsWith(file, kTempSuffix)) return false;
  std::string stem = file.substr(0, file.size() - 4);
  const std::size_t dot = stem.rfind('.');
  if (dot != std::string::npos && AllDigits(stem.substr(dot + 1))) stem.resize(dot);
  return EndsWith(stem, ".json") || stem == kSetRecord;
}

// One line of the set record as the store file and its temporary file; false when it names
// anything but a store file directly in the folder.
bool ParseRecordLine(const std::string& line, std::string* file, std::string* temp) {
  const std::size_t tab = line.find('\t');
  *file = line.substr(0, tab);
  *temp = tab == std::string::npos ? *file + kTempSuffix : line.substr(tab + 1);
  return IsStoreFileName(*file) && IsTempOf(*temp, *file) && NameIsSafe(*temp);
}

// Locks the folder for this process; the system frees the lock when the process ends, however
// it ends. Nothing in the folder changes when another process holds it.
StoreDirClaim LockFolder(const std::string& folder, std::string* reason) {
  if (g_lockFd >= 0 && g_lockedDir == folder) return StoreDirClaim::kHeld;
  if (g_lockFd >= 0) close(g_lockFd);
  g_lockFd = -1;
  g_lockedDir.clear();
  const std::string file = InFolder(folder, kLockFile);
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder we may only read can still be locked through a lock file that is there.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *reason = "cannot open the lock file " + file + ": " + std::strerror(errno);
    return StoreDirClaim::kUnusable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
      *reason = "Another copy of Hallowmere is running on the save folder " + folder +
                "; this one does not start, so that the two cannot mix or lose saves";
      return StoreDirClaim::kInUse;
    }
    *reason = "cannot lock " + file + ": " + std::strerror(error);
    return StoreDirClaim::kUnusable;
  }
  g_lockFd = fd;
  g_lockedDir = folder;
  return StoreDirClaim::kHeld;
}

// The pictures were once kept in the store folder; they have a folder of their own now.
void RemoveOldPictures(const std::string& folder) {
  const std::string pictures = InFolder(folder, kOldPictureFolder);
  std::error_code error;
  if (!std::filesystem::is_directory(pictures, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(pictures, error)) {
    const std::string file = entry.path().filename().string();
    std::error_code kind;
    if ((EndsWith(file, ".raster") || EndsWith(file, ".raster.tmp")) && entry.is_regular_file(kind))
      unlink(entry.path().c_str());
  }
  rmdir(pictures.c_str());  // only when nothing else is in it
}

// The names a set of files moved aside together takes: FILE.corrupt-<time>, with one shared
// time (and number, when a file of that name is there already, even within the same second).
std::string AsideSuffix(const std::vector<std::string>& paths) {
  const std::string base = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string suffix = base;
  for (int n = 1; n < 1000; ++n) {
    const bool taken = std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
      std::error_code error;
      return std::filesystem::exists(std::filesystem::symlink_status(path + suffix, error));
    });
    if (!taken) break;
    suffix = base + "-" + std::to_string(n);
  }
  return suffix;
}

bool PathExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Moves a file that cannot be used to FILE + suffix; false (logged) when it stays in place.
bool MoveAsideAs(const std::string& path, const std::string& suffix) {
  std::error_code error;
  std::filesystem::rename(path, path + suffix, error);
  if (error) {
    LogError("Cannot move " + path + " aside: " + error.message());
    return false;
  }
  LogError("Moved " + path + " aside to " + path + suffix);
  return true;
}

// Moves a store file that cannot be used to a name of its own; false when it stays in place.
bool MoveAside(const std::string& path) { return MoveAsideAs(path, AsideSuffix({path})); }

// Moves the files aside together, under one time, in their order; stops at the first that stays
// in place (false), so that what comes after it is left as it was.
bool MoveAsideTogether(const std::vector<std::string>& paths) {
  const std::string suffix = AsideSuffix(paths);
  for (const std::string& path : paths) {
    if (!MoveAsideAs(path, suffix)) return false;
  }
  return true;
}

// The temporary files of a save record's lines that are still there.
std::vector<std::string> TempsLeft(const std::string& folder,
                                   const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<std::string> temps;
  for (const auto& [file, tempName] : files) {
    const std::string temp = InFolder(folder, tempName);
    if (PathExists(temp)) temps.push_back(temp);
  }
  return temps;
}

// Why a line of the set record can never be put in place, by what it names (empty when it
// can): its temporary file is no plain file, or its store file is a folder.
std::string WhyUnfinishable(const std::string& temp, const std::string& path) {
  struct stat info;
  if (lstat(temp.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return temp + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a plain file");
  if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return path + " is a folder";
  return "";
}

// A save whose record names what can never be put in place after some of its files were: the
// world it touches is half new and half old. The record stays until that world is moved aside
// (FindDamagedStores and MoveStoreGroupAside), so that a crash before then meets it again.
struct HalfSave {
  std::string record;                                      // empty when there is none
  std::vector<std::pair<std::string, std::string>> files;  // store file, temporary file
};
HalfSave g_halfSave;

// Temporary files left by a crash are removed (no other process can be writing them: none
// holds the lock), and the pictures of older versions.
void RemoveLeftovers(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string file = entry.path().filename().string();
    std::error_code kind;
    if (!IsLeftoverName(file) || !entry.is_regular_file(kind)) continue;
    if (unlink(entry.path().c_str()) == 0) {
      Log("Removed the temporary file " + file + " of a save that did not finish");
    }
  }
  RemoveOldPictures(folder);
}

// At the choice of a folder, under its lock and before any store of it is read: a set recorded
// as complete is finished, one that was not is discarded, and what a crash left is removed.
void RecoverStoreFolder(const std::string& folder) {
  assert(g_lockFd >= 0 && g_lockedDir == folder && "recovery needs the folder's lock");
  const std::string record = InFolder(folder, kSetRecord);
  std::string text, reason;
  bool missing = false;
  g_halfSave = {};
  if (ReadWholeFile(record, &text, &reason, &missing, kMaxSetRecordBytes)) {
    std::vector<std::pair<std::string, std::string>> files;  // store file, temporary file
    bool sound = true;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      start = end + 1;
      if (line.empty()) continue;
      std::string file, temp;
      if (!ParseRecordLine(line, &file, &temp)) sound = false;
      files.emplace_back(file, temp);
    }
    // Only the process that held the lock wrote them, and it renames in order after the
    // record: a temporary file that is gone was renamed before the crash.
    int renamed = 0;
    std::string unfinishable;
    for (const auto& [file, tempName] : files) {
      if (!sound) break;
      const std::string temp = InFolder(folder, tempName);
      if (!PathExists(temp)) ++renamed;
      if (unfinishable.empty()) unfinishable = WhyUnfinishable(temp, InFolder(folder, file));
    }
    if (!sound || files.empty()) {
      LogError("The record " + record +
               " of an interrupted save is damaged; that save is discarded");
    } else if (!unfinishable.empty() && renamed == 0) {
      LogError("The interrupted save recorded in " + record + " can never be finished (" +
               unfinishable +
               "); none of its files was put in place, so that save is discarded and the "
               "files it names are moved aside");
      MoveAsideTogether(TempsLeft(folder, files));
    } else if (!unfinishable.empty()) {
      LogError("The interrupted save recorded in " + record + " can never be finished (" +
               unfinishable + "), and " + std::to_string(renamed) + " of its " +
               std::to_string(files.size()) +
               " store files were put in place already: the world it saved is half new and half "
               "old, and is moved aside whole before it is read");
      g_halfSave = {record, std::move(files)};
      return;
    } else {
      int finished = 0;
      for (const auto& [file, tempName] : files) {
        const std::string path = InFolder(folder, file);
        const std::string temp = InFolder(folder, tempName);
        if (access(temp.c_str(), F_OK) != 0) continue;
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
          // Discarding the rest would mix old and new: leave all for the next start.
          LogError("Cannot finish the interrupted save of " + path + ": " + std::strerror(errno) +
                   "; it is left for the next start");
          return;
        }
        ++finished;
      }
      SyncFolder(folder);
      Log("Finished an interrupted save: " + std::to_string(finished) + " of " +
          std::to_string(files.size()) + " store files put in place");
    }
    unlink(record.c_str());
    SyncFolder(folder);
  } else if (!missing) {
    // Which files belong to the set is unknown: leave every one of them.
    LogError("Cannot read the record of an interrupted save " + record + ": " + reason +
             "; it and the temporary files are left as they are");
    return;
  }
  RemoveLeftovers(folder);
}

// Whether the half-new save names this store file.
bool HalfSaved(const std::string& path) {
  if (g_halfSave.record.empty() || path.empty()) return false;
  const std::string file = path.substr(path.rfind('/') + 1);
  return std::any_of(g_halfSave.files.begin(), g_halfSave.files.end(),
                     [&](const auto& line) { return line.first == file; });
}

// Once the world the half-new save touched is moved aside, the rest of that save goes aside
// too and its record is removed: nothing of it is left to finish.
void SettleHalfSave() {
  const std::string folder = g_halfSave.record.substr(0, g_halfSave.record.rfind('/'));
  MoveAsideTogether(TempsLeft(folder, g_halfSave.files));
  SyncFolder(folder);
  unlink(g_halfSave.record.c_str());
  SyncFolder(folder);
  g_halfSave = {};
  RemoveLeftovers(folder);
}

Json ToJson(const StoreValue& value) {
  switch (value.kind()) {
    case StoreValue::Kind::kAbsent:
      return nullptr;
    case StoreValue::Kind::kNumber: {
      // Whole values are written as whole numbers so the file reads naturally.
      double n = value.number();
      if (n == std::trunc(n) && std::fabs(n) < 9007199254740992.0) return static_cast<long long>(n);
      return n;
    }
    case StoreValue::Kind::kText:
      return value.text();
    case StoreValue::Kind::kTable: {
      Json array = Json::array();
      for (int i = 0; i < value.Size(); ++i) {
        const StoreValue* element = value.At(i);
        array.push_back(element ? ToJson(*element) : Json(nullptr));
      }
      return array;
    }
  }
  return nullptr;
}

// What the file holds, as far as it is ours: anything else reads as absent, with a log line.
StoreValue FromJson(const Json& json, const std::string& where, int depth) {
  if (json.is_null()) return {};
  if (json.is_number()) return StoreValue::Number(json.get<double>());
  if (json.is_string()) return StoreValue::Text(json.get<std::string>());
  if (json.is_array() && depth < kMaxDepth) {
    std::vector<StoreValue> elements;
    elements.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i)
      elements.push_back(FromJson(json[i], where + "[" + std::to_string(i) + "]", depth + 1));
    return StoreValue::Table(std::move(elements));
  }
  LogError(where + " holds a value a store cannot (" + std::string(json.type_name()) +
           "); read as absent");
  return {};
}

// The length of the JSON number at text[at] (0 when none starts there).
std::size_t JsonNumberLength(const std::string& text, std::size_t at) {
  auto digits = [&](std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - i;
  };
  std::size_t i = at;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
  i += text[i] == '0' ? 1 : digits(i);
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = digits(i + 1);
    if (fraction == 0) return 0;
    i += 1 + fraction;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t count = digits(exponent);
    if (count == 0) return 0;
    i = exponent + count;
  }
  return i - at;
}

// A number too large for a double (1e400) would make the whole file unreadable to the parser:
// it is written as the largest double of its sign instead, which every key's range then holds
// or refuses as out of range. The text with each replaced (logged); `replaced` counts them.
std::string HoldHugeNumbers(const std::string& text, const std::string& where, int* replaced) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {  // a text, escapes and all
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
      out.append(text, i, end - i);
      i = end;
      continue;
    }
    const std::size_t length = (c == '-' || (c >= '0' && c <= '9')) ? JsonNumberLength(text, i) : 0;
    if (length == 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    const std::string number = text.substr(i, length);
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) {
      char largest[32];
      std::snprintf(largest, sizeof largest, "%.17g",
                    std::copysign(std::numeric_limits<double>::max(), value));
      LogError(where + " holds the number " + number.substr(0, 40) +
               ", beyond what a number can hold; read as " + largest +
               ", outside the range of its key");
      out += largest;
      ++*replaced;
    } else {
      out += number;
    }
    i += length;
  }
  return out;
}

// The file's contents as a store's keys; false, with why, when they are no store.
bool ParseStoreText(const std::string& contents, const std::string& where, Json* json,
                    std::string* why) {
  auto parse = [&](const std::string& text) {
    try {
      *json = Json::parse(text);
      return true;
    } catch (const Json::exception& error) {
      *why = error.what();
      return false;
    }
  };
  bool parsed = parse(contents);
  if (!parsed) {
    int replaced = 0;
    const std::string held = HoldHugeNumbers(contents, where, &replaced);
    if (replaced > 0) parsed = parse(held);
  }
  if (parsed && !json->is_object()) {
    *why = std::string("it holds ") + json->type_name() + ", not a table of keys";
    return false;
  }
  return parsed;
}

}  // namespace

StoreValue StoreValue::Number(double value) {
  StoreValue v;
  v.kind_ = Kind::kNumber;
  if (!std::isfinite(value)) {
    LogError("A store number is not finite (" + std::to_string(value) + "); kept as 0");
    value = 0;
  }
  v.number_ = value;
  return v;
}

StoreValue StoreValue::Text(std::string value) {
  StoreValue v;
  v.kind_ = Kind::kText;
  v.text_ = std::move(value);
  return v;
}

StoreValue StoreValue::Table(std::vector<StoreValue> elements) {
  StoreValue v;
  v.kind_ = Kind::kTable;
  v.elements_ = std::move(elements);
  return v;
}

int StoreValue::Size() const { return IsTable() ? static_cast<int>(elements_.size()) : 0; }

const StoreValue* StoreValue::At(int index) const {
  if (index < 0 || index >= Size()) return nullptr;
  const StoreValue& element = elements_[static_cast<size_t>(index)];
  return element.IsAbsent() ? nullptr : &element;
}

std::optional<double> StoreValue::NumberAt(int index) const {
  const StoreValue* element = At(index);
  if (element == nullptr) return std::nullopt;
  if (!element->IsNumber()) {
    LogWrongKind("Store element " + std::to_string(index), *element, Kind::kNumber);
    return std::nullopt;
  }
  return element->number();
}

std::optional<std::string> StoreValue::TextAt(int index) const {
  const StoreValue* element = At(index);
  if (element == nullptr) return std::nullopt;
  if (!element->IsText()) {
    LogWrongKind("Store element " + std::to_string(index), *element, Kind::kText);
    return std::nullopt;
  }
  return element->text();
}

const StoreValue* StoreValue::TableAt(int index) const {
  const StoreValue* element = At(index);
  if (element == nullptr) return nullptr;
  if (!element->IsTable()) {
    LogWrongKind("Store element " + std::to_string(index), *element, Kind::kTable);
    return nullptr;
  }
  return element;
}

bool StoreValue::SetAt(int index, StoreValue value) {
  if (!IsTable() || index < 0 || index >= kMaxElements) {
    LogError("Store element " + std::to_string(index) + " cannot be set on " + KindName(kind_));
    return false;
  }
  if (index >= Size()) elements_.resize(static_cast<size_t>(index) + 1);
  elements_[static_cast<size_t>(index)] = std::move(value);
  return true;
}

StoreValue& StoreValue::EnsureTableAt(int index) {
  assert(IsTable() && "EnsureTableAt needs a table: call EnsureTable first");
  if (!IsTable() || index < 0 || index >= kMaxElements) {
    LogError("Store element " + std::to_string(index) + " cannot hold a table here");
    static StoreValue scratch;
    scratch = Table();  // a table nobody keeps, so the caller's writes go nowhere
    return scratch;
  }
  const StoreValue* element = At(index);
  if (element == nullptr || !element->IsTable()) {
    if (element != nullptr)
      LogWrongKind("Store element " + std::to_string(index), *element, Kind::kTable);
    SetAt(index, Table());
  }
  return elements_[static_cast<size_t>(index)];
}

Store::Store(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

void Store::LoadFromDisk(bool moveDamagedAside) {
  if (path_.empty()) return;
  std::string contents, reason;
  bool missing = false;
  if (!ReadWholeFile(path_, &contents, &reason, &missing, kMaxStoreBytes)) {
    if (missing) return;  // never written: a store with no keys
    // Nothing says the contents are bad: the file stays, and nothing is written over it.
    LogError("Cannot read store " + name_ + " (" + path_ + "): " + reason +
             "; the file is left as it is, and the store opens empty and is not saved this run");
    flushBlocked_ = "its file could not be read (" + reason + ")";
    g_readFailed.insert(name_);
    return;
  }
  Json json;
  std::string why;
  const bool parsed = ParseStoreText(contents, "Store " + name_, &json, &why);
  contents = {};
  if (!parsed) {
    if (!moveDamagedAside) {  // its group reports it and moves it aside
      damage_ = why;
      return;
    }
    LogError("Store " + name_ + " (" + path_ + ") is damaged (" + why + "); it opens empty");
    if (!MoveAside(path_)) {
      flushBlocked_ = "its damaged file could not be moved aside";
      g_readFailed.insert(name_);
    }
    return;
  }
  for (const auto& [key, value] : json.items()) {
    StoreValue read = FromJson(value, "Store " + name_ + " key \"" + key + "\"", 0);
    if (!read.IsAbsent()) values_[key] = std::move(read);
  }
}

void Store::StartEmpty(std::string blocked) {
  values_.clear();
  damage_.clear();
  flushBlocked_ = std::move(blocked);
  if (flushBlocked_.empty()) {
    g_readFailed.erase(name_);
  } else {
    g_readFailed.insert(name_);
  }
}

bool Store::Has(const std::string& key) const { return values_.count(key) != 0; }

std::optional<double> Store::GetNumber(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (!found->second.IsNumber()) {
    LogWrongKind("Store " + name_ + " key \"" + key + "\"", found->second,
                 StoreValue::Kind::kNumber);
    return std::nullopt;
  }
  return found->second.number();
}

std::optional<std::string> Store::GetText(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (!found->second.IsText()) {
    LogWrongKind("Store " + name_ + " key \"" + key + "\"", found->second, StoreValue::Kind::kText);
    return std::nullopt;
  }
  return found->second.text();
}

const StoreValue* Store::GetTable(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  if (!found->second.IsTable()) {
    LogWrongKind("Store " + name_ + " key \"" + key + "\"", found->second,
                 StoreValue::Kind::kTable);
    return nullptr;
  }
  return &found->second;
}

void Store::SetNumber(const std::string& key, double value) {
  values_[key] = StoreValue::Number(value);
}

void Store::SetText(const std::string& key, std::string value) {
  values_[key] = StoreValue::Text(std::move(value));
}

void Store::SetTable(const std::string& key, StoreValue table) {
  if (!table.IsTable()) {
    LogError("Store " + name_ + " key \"" + key + "\": SetTable was given " +
             KindName(table.kind()) + "; unchanged");
    return;
  }
  values_[key] = std::move(table);
}

void Store::Remove(const std::string& key) { values_.erase(key); }

StoreValue& Store::EnsureTable(const std::string& key) {
  StoreValue& value = values_[key];
  if (!value.IsTable()) {
    if (!value.IsAbsent())
      LogWrongKind("Store " + name_ + " key \"" + key + "\"", value, StoreValue::Kind::kTable);
    value = StoreValue::Table();
  }
  return value;
}

bool Store::Flush() {
  std::string block = path_.empty() ? "it has no file" : flushBlocked_;
  if (block.empty() && !damage_.empty()) block = "its damaged file has not been moved aside";
  if (block.empty()) block = g_dirBlocked;
  if (!block.empty()) {
    LogError("Store " + name_ + " was not saved: " + block);
    if (g_set.open) g_set.failed = true;
    return false;
  }
  Json json = Json::object();
  for (const auto& [key, value] : values_) json[key] = ToJson(value);
  // Invalid UTF-8 in a text is replaced rather than thrown over.
  std::string contents = json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
  if (contents.size() > kMaxStoreBytes) {  // it could not be read back
    LogError("Store " + name_ + " was not saved: it would be larger than " +
             std::to_string(kMaxStoreBytes) + " bytes");
    if (g_set.open) g_set.failed = true;
    return false;
  }

  std::string folder = path_.substr(0, path_.rfind('/'));
  std::error_code error;
  std::filesystem::create_directories(folder, error);  // the folder may have gone since
  const std::string temp = TempOf(path_);
  std::string reason;
  bool saved = WriteSyncedFile(temp, contents, &reason);
  if (saved && g_set.open) {
    // A store flushed again within the set writes the same file again: the last one counts.
    const bool listed = std::any_of(g_set.files.begin(), g_set.files.end(),
                                    [&](const StagedFile& f) { return f.path == path_; });
    if (!listed) g_set.files.push_back({temp, path_});
    return true;
  }
  if (saved && g_flushFailpoint) {
    reason = "stopped before the rename (test failpoint)";
    unlink(temp.c_str());
    saved = false;
  }
  if (saved) saved = ReplaceWithFile(temp, path_, &reason);
  if (!saved) {
    LogError("Store " + name_ + " was not saved: " + reason);
    if (g_set.open) g_set.failed = true;
    return false;
  }
  return true;
}

void BeginStoreSet() {
  assert(!g_set.open && "CommitStoreSet the open store set first");
  g_set = {};
  g_set.open = true;
  // A set of this run that could not finish its renames is finished first: this one would
  // write its files and its record over that one's.
  if (g_lockFd < 0) return;
  const std::string record = InFolder(g_lockedDir, kSetRecord);
  if (access(record.c_str(), F_OK) != 0) return;
  RecoverStoreFolder(g_lockedDir);
  if (access(record.c_str(), F_OK) == 0) {
    LogError("An earlier save in " + g_lockedDir + " is still unfinished; this one is not made");
    g_set.failed = true;
  }
}

bool CommitStoreSet() {
  assert(g_set.open && "BeginStoreSet first");
  StoreSet set = std::move(g_set);
  g_set = {};
  auto discard = [&set]() {
    for (const StagedFile& f : set.files) unlink(f.temp.c_str());
  };
  if (set.failed || g_flushFailpoint) {
    discard();
    LogError(set.failed ? "No store of the set was saved, as one of them could not be"
                        : "No store of the set was saved (test failpoint)");
    return false;
  }
  if (set.files.empty()) return true;
  if (g_setCrashPoint == 1) return false;

  const std::string folder = set.files.front().path.substr(0, set.files.front().path.rfind('/'));
  const std::string record = InFolder(folder, kSetRecord);
  std::string lines;
  for (const StagedFile& f : set.files) {
    lines +=
        f.path.substr(f.path.rfind('/') + 1) + "\t" + f.temp.substr(f.temp.rfind('/') + 1) + "\n";
  }
  std::string reason;
  const std::string recordTemp = TempOf(record);
  if (!WriteSyncedFile(recordTemp, lines, &reason) ||
      !ReplaceWithFile(recordTemp, record, &reason)) {
    discard();
    unlink(record.c_str());
    LogError("No store of the set was saved: " + reason);
    return false;
  }
  if (g_setCrashPoint == 2) return false;

  // From here the set is saved: what a crash interrupts, the next start finishes.
  for (const StagedFile& f : set.files) {
    if (std::rename(f.temp.c_str(), f.path.c_str()) != 0) {
      LogError("Cannot rename " + f.temp + " to " + f.path + ": " + std::strerror(errno) +
               "; the next start finishes the save");
      return false;
    }
    if (g_setCrashPoint == 3) return false;
  }
  SyncFolder(folder);
  unlink(record.c_str());
  SyncFolder(folder);
  return true;
}

StoreDirClaim ClaimStoreDir(const std::string& path, std::string* reason) {
  g_storeDirChosen = true;
  g_dirBlocked.clear();
  std::string folder = path;
  std::string why;
  if (folder.empty()) {
    char* pref = SDL_GetPrefPath("Hallowmere", "Hallowmere");  // creates the folder
    if (pref == nullptr) {
      why = std::string("the system gives no folder for saves: ") + SDL_GetError();
      g_storeDir.clear();
      if (reason) *reason = why;
      return StoreDirClaim::kUnusable;
    }
    folder = pref;
    SDL_free(pref);
  }
  StoreDirClaim claim = StoreDirClaim::kUnusable;
  if (CreateFolder(folder)) {
    claim = LockFolder(folder, &why);
  } else {
    why = "cannot create the store folder " + folder;
  }
  switch (claim) {
    case StoreDirClaim::kHeld:
      g_storeDir = folder;
      RecoverStoreFolder(folder);
      break;
    case StoreDirClaim::kInUse:
      g_storeDir.clear();  // nothing there is read or written
      break;
    case StoreDirClaim::kUnusable:
      // Nobody who saves can be at work there without the lock file: reading is safe.
      g_storeDir = folder;
      g_dirBlocked = "the store folder is not held (" + why + ")";
      break;
  }
  if (reason) *reason = why;
  return claim;
}

void SetStoreDir(const std::string& path) {
  std::string why;
  switch (ClaimStoreDir(path, &why)) {
    case StoreDirClaim::kHeld:
      break;
    case StoreDirClaim::kInUse:
      LogError(why);
      break;
    case StoreDirClaim::kUnusable:
      LogError(g_storeDir.empty() ? "No store folder (" + why + "): stores will not be saved"
                                  : "The store folder " + g_storeDir + " cannot be locked (" + why +
                                        "); the stores are read but not saved this run");
      break;
  }
}

const std::string& StoreDir() {
  ChooseDefaultDir();
  return g_storeDir;
}

namespace {

Store& OpenImage(const std::string& name, bool moveDamagedAside) {
  auto found = g_stores.find(name);
  if (found != g_stores.end()) return *found->second;
  ChooseDefaultDir();
  std::string path;
  if (NameIsSafe(name)) {
    path = FileOf(name);
  } else {
    LogError("Refused store name \"" + name + "\": it would leave the store folder");
  }
  auto store = std::make_unique<Store>(name, path);
  store->LoadFromDisk(moveDamagedAside);
  return *g_stores.emplace(name, std::move(store)).first->second;
}

}  // namespace

Store& OpenStore(const std::string& name) { return OpenImage(name, true); }

std::vector<DamagedStore> FindDamagedStores(const std::vector<std::string>& group) {
  std::vector<DamagedStore> damaged;
  for (const std::string& name : group) {
    const Store& store = OpenImage(name, false);
    if (HalfSaved(store.path())) {
      damaged.push_back({name, "an interrupted save put only some of its set's files in place"});
    } else if (!store.damage().empty()) {
      damaged.push_back({name, "it cannot be parsed: " + store.damage()});
    }
  }
  return damaged;
}

void SettleUnfinishableSave() {
  if (g_halfSave.record.empty() || g_lockFd < 0) return;
  LogError(
      "The save that could never be finished touched none of the world's stores; what is "
      "left of it is moved aside");
  SettleHalfSave();
}

bool MoveStoreGroupAside(const std::vector<std::string>& group,
                         const std::vector<DamagedStore>& damaged, AfterMovingAside then) {
  auto isDamaged = [&](const std::string& name) {
    return std::any_of(damaged.begin(), damaged.end(),
                       [&](const DamagedStore& d) { return d.name == name; });
  };
  // The sound ones first: until the damaged ones have gone, the next start finds the damage.
  std::vector<Store*> order;
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& name : group) {
      if (isDamaged(name) == (pass == 1)) order.push_back(&OpenImage(name, false));
    }
  }
  if (!g_dirBlocked.empty()) {
    // Only the folder's holder may move its files: without the lock, the group stays as it is.
    LogError("The damaged stores are left where they are, as " + g_dirBlocked +
             "; none of their group is read or saved this run");
    for (Store* store : order) store->StartEmpty(g_dirBlocked);
    return false;
  }
  std::vector<std::string> paths;
  for (const Store* store : order) {
    // One that cannot be read at all stays, and keeps the group unread and unsaved this run.
    if (!store->path().empty() && PathExists(store->path()) && !g_readFailed.count(store->name()))
      paths.push_back(store->path());
  }
  const bool moved = MoveAsideTogether(paths);
  if (!paths.empty()) SyncFolder(paths.front().substr(0, paths.front().rfind('/')));
  const bool halfSave =
      std::any_of(order.begin(), order.end(), [](const Store* s) { return HalfSaved(s->path()); });
  if (moved && halfSave) SettleHalfSave();

  std::string blocked;
  if (!moved) {
    blocked = "its group's damaged files could not all be moved aside";
  } else if (then == AfterMovingAside::kSaveNothing) {
    blocked = "its group was found damaged during the run and moved aside";
  }
  for (Store* store : order) {
    if (g_readFailed.count(store->name()) && store->damage().empty()) continue;  // unreadable
    store->StartEmpty(blocked);
  }
  return moved;
}

void CloseAllStores() {
  g_stores.clear();
  g_readFailed.clear();
}

bool StoreReadFailed(const std::string& name) {
  OpenStore(name);
  return g_readFailed.count(name) != 0;
}

void SetFlushFailpointForTests(bool fail) { g_flushFailpoint = fail; }

void SetStoreSetCrashPointForTests(int point) { g_setCrashPoint = point; }

}  // namespace platform
