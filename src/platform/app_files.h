// Text files of the application folder: read "asynchronously" (completed on the next tick), written
// atomically.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The application folder; names below are relative to it ("data" until set).
void SetDataDir(const std::string& path);
const std::string& DataDir();

using FileSuccess = std::function<void(std::string contents)>;
using FileFailure = std::function<void(std::string reason)>;

// The most any file the game reads may hold unless its reader says otherwise; far above any
// file of its own, so that a huge one is refused before it is read into memory.
inline constexpr std::size_t kMaxReadBytes = 16u << 20;

// Reads the file now; exactly one of the handlers runs from the next PollFileCompletions.
// A missing, unreadable, refused (absolute, or with "..") or larger than `maxBytes` name gives
// onFailure with the reason.
void ReadTextFileAsync(const std::string& name, FileSuccess onSuccess, FileFailure onFailure,
                       std::size_t maxBytes = kMaxReadBytes);

// Replaces the file as a whole (temporary file, sync, rename). False and a log line on failure.
bool WriteTextFile(const std::string& name, const std::string& contents);

// The run loop calls this once per tick, before the game's tick: due completions run here.
// A completion queued while these run waits for the next call.
void PollFileCompletions();
// Drops completions not yet run (tests start clean).
void DropFileCompletions();

// Every file the platform writes goes through these two, so that the test seam below reaches
// them all. Writes all of `bytes` to `fd`: 0, or the error number.
int WriteFully(int fd, const void* data, std::size_t bytes);
// Writes `path` whole (made, or emptied first), synced to the disk when `sync`, and closed; false
// with *reason set on failure (the file removed).
bool WriteWholeFile(const std::string& path, std::string_view contents, bool sync,
                    std::string* reason);

// A test seam: while on, every write above fails for want of room (ENOSPC), as on a full disk.
void SetDiskFullForTests(bool full);

// For the platform's own files (stores): the two halves of an atomic replace.
// Writes and syncs `tempPath`; false with *reason set on failure (the temporary file removed).
bool WriteSyncedFile(const std::string& tempPath, const std::string& contents, std::string* reason);
// The whole of a regular file of at most `maxBytes`; false with *reason set otherwise (and
// *missing when it is not there).
bool ReadWholeFile(const std::string& path, std::string* contents, std::string* reason,
                   bool* missing = nullptr, std::size_t maxBytes = kMaxReadBytes);
// Renames `tempPath` over `path` and syncs the folder; false with *reason set on failure.
bool ReplaceWithFile(const std::string& tempPath, const std::string& path, std::string* reason);

}  // namespace platform
