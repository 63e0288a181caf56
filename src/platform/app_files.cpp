/*
 * Reads and writes whole files for the application folder and for callers that pass full paths. A
 * requested text read is done at once, but its outcome waits in a queue until the next poll hands
 * it to one of the caller's two handlers. Writes build a temporary file, sync it and rename it
 * over the target, so a failed write leaves the earlier contents in place. The folder, the queue
 * and the test switch are plain globals without a lock, so requests and polls belong on one
 * thread.
 */
#include "platform/app_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

std::string g_dataDir = "data";

struct Completion {
  bool ok = false;
  std::string payload;  // the contents, or the reason of the failure
  FileSuccess onSuccess;
  FileFailure onFailure;
};
std::vector<Completion> g_due;  // run by the next poll
bool g_diskFull = false;        // the test seam: every write fails for want of room

std::string ErrnoText(int err) { return std::strerror(err); }

// A name stays inside the application folder: relative, no ".." step, no NUL.
bool NameIsSafe(const std::string& name) {
  // Backslashes are refused outright, so the scan below has only "/" to split on. It compares
  // whole steps: "a/../b" is refused at its second step, while "a..b" passes.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// With the folder "data", "x.txt" becomes "data/x.txt"; an empty folder leaves the name relative
// to the working directory.
std::string PathOf(const std::string& name) {
  if (g_dataDir.empty()) return name;
  if (g_dataDir.back() == '/') return g_dataDir + name;
  return g_dataDir + "/" + name;
}

// "data/x.txt" gives "data", "x.txt" gives "." and "/x.txt" gives "/", so the result can always be
// opened as a folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

// A file of exactly maxBytes is accepted. On false, reason is set, and contents may hold part of
// the file after a read error. missing may be null; it turns true only when the open finds no such
// path, so callers can tell absence from other failures.
bool ReadWholeFile(const std::string& path, std::string* contents, std::string* reason,
                   bool* missing, std::size_t maxBytes) {
  if (missing) *missing = false;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
    *reason = ErrnoText(errno);
    return false;
  }
  struct stat info {};
  // Opening a folder for reading succeeds, so the kind is checked here, on the descriptor rather
  // than the path, which could name another file by now.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *reason = "not a regular file";
    close(fd);
    return false;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    *reason = tooLarge;
    close(fd);
    return false;
  }
  contents->clear();
  contents->reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *reason = ErrnoText(errno);
      close(fd);
      return false;
    }
    if (got == 0) break;
    if (contents->size() + static_cast<size_t>(got) > maxBytes) {  // it grew while read
      *reason = tooLarge;
      close(fd);
      contents->clear();
      return false;
    }
    contents->append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return true;
}

void SetDataDir(const std::string& path) { g_dataDir = path; }
const std::string& DataDir() { return g_dataDir; }

void ReadTextFileAsync(const std::string& name, FileSuccess onSuccess, FileFailure onFailure,
                       std::size_t maxBytes) {
  Completion done;
  done.onSuccess = std::move(onSuccess);
  done.onFailure = std::move(onFailure);
  if (!NameIsSafe(name)) {
    done.payload = "Refused file name \"" + name + "\": it must stay inside the application folder";
  } else {
    std::string reason;
    done.ok = ReadWholeFile(PathOf(name), &done.payload, &reason, nullptr, maxBytes);
    if (!done.ok) done.payload = "Cannot read " + PathOf(name) + ": " + reason;
  }
  if (!done.ok) LogError(done.payload);
  // Refusals and failed reads are queued too, so no handler runs inside the request itself.
  g_due.push_back(std::move(done));
}

bool WriteTextFile(const std::string& name, const std::string& contents) {
  if (!NameIsSafe(name)) {
    LogError("Refused file name \"" + name + "\": it must stay inside the application folder");
    return false;
  }
  std::string path = PathOf(name);
  std::string temp = path + ".tmp";
  std::string reason;
  // The temporary file lies beside the target because a rename cannot cross file systems. If
  // writing it fails, the rename is skipped and the target is untouched.
  if (!WriteSyncedFile(temp, contents, &reason) || !ReplaceWithFile(temp, path, &reason)) {
    LogError("Cannot write " + path + ": " + reason);
    return false;
  }
  return true;
}

// Handlers run in the order of the requests, and an empty one is skipped. DropFileCompletions
// called from a handler clears only newly queued work; the batch in hand still runs to its end.
void PollFileCompletions() {
  // Taken out first: a completion queued by a handler belongs to the next tick.
  std::vector<Completion> due = std::move(g_due);
  g_due.clear();
  for (Completion& done : due) {
    if (done.ok) {
      if (done.onSuccess) done.onSuccess(std::move(done.payload));
    } else if (done.onFailure) {
      done.onFailure(std::move(done.payload));
    }
  }
}

void DropFileCompletions() { g_due.clear(); }

// Answers 0 or an errno value. A write may take only part of the data: if 4 of 10 bytes go out,
// the next round starts at byte 4 with 6 left. A write of nothing counts as an I/O error, since
// retrying it could loop for ever.
int WriteFully(int fd, const void* data, std::size_t bytes) {
  if (g_diskFull && bytes > 0) return ENOSPC;
  const auto* at = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t put = write(fd, at, bytes);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return EIO;
    at += put;
    bytes -= static_cast<std::size_t>(put);
  }
  return 0;
}

bool WriteWholeFile(const std::string& path, std::string_view contents, bool sync,
                    std::string* reason) {
  // Opening empties an existing file before the first byte is written, so a caller that must keep
  // the old contents on failure writes to another name and renames.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *reason = "cannot create " + path + ": " + ErrnoText(errno);
    return false;
  }
  // Only a file closed without an error is known to be on the disk: a full disk may show only
  // at the sync or the close.
  std::string failed;
  if (const int error = WriteFully(fd, contents.data(), contents.size()); error != 0) {
    failed = "cannot write " + path + ": " + ErrnoText(error);
  } else if (sync && fsync(fd) != 0) {
    failed = "cannot sync " + path + ": " + ErrnoText(errno);
  }
  // The close runs even after a failed write, to release the descriptor, but the first failure's
  // text is the one reported.
  if (close(fd) != 0 && failed.empty()) failed = "cannot close " + path + ": " + ErrnoText(errno);
  if (failed.empty()) return true;
  *reason = failed;
  unlink(path.c_str());
  return false;
}

void SetDiskFullForTests(bool full) { g_diskFull = full; }

bool WriteSyncedFile(const std::string& tempPath, const std::string& contents,
                     std::string* reason) {
  return WriteWholeFile(tempPath, contents, true, reason);
}

bool ReplaceWithFile(const std::string& tempPath, const std::string& path, std::string* reason) {
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    *reason = "cannot rename " + tempPath + " to " + path + ": " + ErrnoText(errno);
    unlink(tempPath.c_str());
    return false;
  }
  // The rename itself must reach the disk, or a crash could bring the old file back.
  std::string folder = FolderOf(path);
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file already stands at path from here on: false now means that the rename is not known
  // to be on the disk, not that the old contents remain.
  if (dir < 0) {
    *reason = "cannot open folder " + folder + ": " + ErrnoText(errno);
    return false;
  }
  int synced = fsync(dir);
  // Saved before close, which may overwrite errno.
  int err = errno;
  close(dir);
  // Some file systems cannot sync a folder at all; the rename is then as safe as it gets.
  if (synced != 0 && err != EINVAL && err != ENOTSUP) {
    *reason = "cannot sync folder " + folder + ": " + ErrnoText(err);
    return false;
  }
  return true;
}

}  // namespace platform
