// Large rasters kept on disk between runs (a screen's background takes long to draw from its
// SVG), in the platform's cache folder, apart from the saves. The folder is bounded in bytes and
// the least recently used files go first. Nothing here may cost more than time: a file that
// cannot be read is drawn afresh, one that cannot be written is not kept, and no file is written
// when the disk is nearly full, so that the room stays for the saves.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct Picture;

// The folder of the kept rasters: DIR, or, when empty, the platform's cache folder
// ($XDG_CACHE_HOME/hallowmere, else ~/.cache/hallowmere). Nothing is kept when neither is known.
void SetPictureFileDir(const std::string& dir);
const std::string& PictureFileDir();

// The most the folder may hold, in bytes.
void SetPictureFileBudget(std::uintmax_t bytes);
inline constexpr std::uintmax_t kDefaultPictureFileBytes = 64u << 20;
// Room a file leaves free on its disk, or it is not written.
inline constexpr std::uintmax_t kPictureFileReserve = 64u << 20;

// The raster kept as `name`, when it was drawn from a source of this hash and size: true with
// *picture filled (0 × 0 for a drawing known to be empty; its id is the caller's to give).
bool ReadPictureFile(const std::string& name, std::uint64_t sourceHash, std::uint64_t sourceBytes,
                     Picture* picture);
// Keeps the raster (null: the drawing is empty) as `name`, then prunes the folder to its budget.
void WritePictureFile(const std::string& name, std::uint64_t sourceHash, std::uint64_t sourceBytes,
                      const Picture* picture);

}  // namespace platform
