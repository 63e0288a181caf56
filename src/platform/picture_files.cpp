/*
 * Saves and loads rasters as flat files, a fixed head followed by raw pixels, each tied to its
 * source by hash and byte count. A read accepts a file only when head, source and exact length
 * agree, then renews its modification time. A write goes to a temporary file that is renamed into
 * place, after which the folder is pruned by those same times. Folder and budget are plain globals
 * without a lock, and the folder is settled at its first use unless it was set before.
 */
#include "platform/picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_files.h"
#include "platform/picture_cache.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'H', 'M', 'R', 'A', 'S', 'T', 'R', '2'};  // 2: quarter-octave steps
constexpr const char* kSuffix = ".raster";
constexpr int kMaxSide = 4100;
// A temporary file this old belongs to a run that died while writing it.
constexpr auto kStaleTemp = std::chrono::minutes(10);

// Written and read as raw memory, in the machine's own byte order. The fields fill 64 bytes
// without padding on common 64-bit platforms, so a 100 × 50 picture makes a file of 64 + 20000
// bytes. A changed field or pixel meaning needs a new kMagic, or old files would be misread. A
// picture's rim, id and shape are not kept.
struct RasterFileHead {
  char magic[8];
  std::uint64_t sourceHash, sourceBytes;
  std::int32_t width, height;
  double left, top, ppuX, ppuY;
};

std::string g_dir;
// Tells a folder not chosen yet from one chosen and found empty, which means that nothing is kept.
bool g_dirChosen = false;
std::uintmax_t g_budget = kDefaultPictureFileBytes;

std::string PlatformCacheDir() {
  // A relative path is passed over, as it would move with the working directory.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/hallowmere";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::string(home) + "/.cache/hallowmere";
  return "";
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string FileOf(const std::string& name) { return PictureFileDir() + "/" + name + kSuffix; }

// A read may return fewer bytes than asked, so it goes on until all have come; the file's end
// before that is a failure.
bool ReadFully(int fd, void* into, std::size_t bytes) {
  auto* at = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t got = read(fd, at, bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    bytes -= static_cast<std::size_t>(got);
  }
  return true;
}

// Whether the disk keeps its reserve after `bytes` more; unknown counts as no.
bool RoomFor(const std::string& folder, std::uintmax_t bytes) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return false;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
  const std::uintmax_t free = static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
  return free >= bytes + kPictureFileReserve;
}

// Least recently used first (a read marks a file used) until the folder is within its budget;
// temporary files left by runs that died go too.
void Prune(const std::string& folder) {
  struct Kept {
    fs::file_time_type used;
    std::uintmax_t bytes;
    fs::path path;
  };
  std::vector<Kept> kept;
  std::uintmax_t total = 0;
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string file = entry.path().filename().string();
    std::error_code e;
    if (!entry.is_regular_file(e)) continue;
    const fs::file_time_type used = entry.last_write_time(e);
    if (e) continue;
    // Temporary names look like name.raster.123.tmp. A young one may still be in another process's
    // hands, so it is left alone and not counted in the total.
    if (EndsWith(file, ".tmp") && file.find(kSuffix) != std::string::npos) {
      if (now - used > kStaleTemp) fs::remove(entry.path(), e);
      continue;
    }
    if (!EndsWith(file, kSuffix)) continue;
    const std::uintmax_t bytes = entry.file_size(e);
    if (e) continue;
    kept.push_back({used, bytes, entry.path()});
    total += bytes;
  }
  if (total <= g_budget) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  // With a budget of 64 MB and files of 30, 25 and 20 MB, oldest first, the total of 75 drops to
  // 45 once the first goes, and the rest stay.
  for (const Kept& k : kept) {
    if (total <= g_budget) break;
    std::error_code e;
    if (fs::remove(k.path, e)) total -= k.bytes;
  }
}

}  // namespace

void SetPictureFileDir(const std::string& dir) {
  g_dirChosen = true;
  g_dir = dir.empty() ? PlatformCacheDir() : dir;
}

const std::string& PictureFileDir() {
  if (!g_dirChosen) SetPictureFileDir("");
  return g_dir;
}

void SetPictureFileBudget(std::uintmax_t bytes) { g_budget = bytes; }

bool ReadPictureFile(const std::string& name, std::uint64_t sourceHash, std::uint64_t sourceBytes,
                     Picture* picture) {
  if (PictureFileDir().empty()) return false;
  const std::string file = FileOf(name);
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  RasterFileHead head{};
  // The tests run left to right, so the head is looked at only once it is wholly read, and the
  // sides are bounded before they are multiplied.
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadFully(fd, &head, sizeof head) &&
            std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 && head.sourceHash == sourceHash &&
            head.sourceBytes == sourceBytes && head.width >= 0 && head.height >= 0 &&
            head.width <= kMaxSide && head.height <= kMaxSide && head.ppuX > 0 && head.ppuY > 0;
  const std::size_t pixels =
      ok ? static_cast<std::size_t>(head.width) * static_cast<std::size_t>(head.height) : 0;
  // A file cut short (a crash while it was written, a full disk) is drawn afresh.
  ok = ok && static_cast<std::uintmax_t>(info.st_size) == sizeof head + pixels * 4;
  if (ok) {
    // The pixels are replaced before the read is known to succeed, so after false the picture must
    // not be used.
    picture->pixels.assign(pixels, 0);
    ok = ReadFully(fd, picture->pixels.data(), pixels * 4);
  }
  if (ok) {
    picture->width = head.width;
    picture->height = head.height;
    picture->left = head.left;
    picture->top = head.top;
    picture->ppuX = head.ppuX;
    picture->ppuY = head.ppuY;
    futimens(fd, nullptr);  // used now: the last to be pruned
  }
  close(fd);
  return ok;
}

void WritePictureFile(const std::string& name, std::uint64_t sourceHash, std::uint64_t sourceBytes,
                      const Picture* picture) {
  const std::string& folder = PictureFileDir();
  if (folder.empty()) return;
  RasterFileHead head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.sourceHash = sourceHash;
  head.sourceBytes = sourceBytes;
  // An empty drawing is a head alone, 0 × 0; its scale must still be above zero or ReadPictureFile
  // would refuse it.
  head.ppuX = head.ppuY = 1;
  std::size_t bytes = 0;
  if (picture) {
    head.width = picture->width;
    head.height = picture->height;
    head.left = picture->left;
    head.top = picture->top;
    head.ppuX = picture->ppuX;
    head.ppuY = picture->ppuY;
    bytes = picture->pixels.size() * 4;
  }
  if (sizeof head + bytes > g_budget) return;  // it would push out everything else
  std::error_code error;
  fs::create_directories(folder, error);
  if (!RoomFor(folder, sizeof head + bytes)) return;
  const std::string file = FileOf(name);
  // The process id keeps two running copies from writing into the same temporary file, and the
  // rename within one folder shows readers either the old file or the whole new one.
  const std::string temp = file + "." + std::to_string(static_cast<long long>(getpid())) + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;  // a cache that cannot be written only costs time
  bool ok = WriteFully(fd, &head, sizeof head) == 0 &&
            (bytes == 0 || WriteFully(fd, picture->pixels.data(), bytes) == 0);
  // close comes first in the test so that the descriptor is released even after a failed write.
  ok = close(fd) == 0 && ok;
  // No sync: a file a crash cuts short reads as missing.
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    unlink(temp.c_str());
    return;
  }
  Prune(folder);
}

}  // namespace platform
