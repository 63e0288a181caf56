// Every store the game reads, and the record of an interrupted save, on any file contents: the
// first byte picks which, the rest is the file. Reading must report and go on, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "characters/characters_store.h"
#include "control/calibration.h"
#include "core/stores.h"
#include "fuzz_support.h"
#include "objects/stocks.h"
#include "platform/store.h"
#include "world/tunnels.h"

namespace {

struct Reader {
  const char* file;
  void (*read)();
};

const Reader kReaders[] = {
    {"System.json", LoadSystem},
    {"Options.json", LoadOptions},
    {"Progress.json", LoadProgress},
    {"Characters.json", LoadDeviceChars},
    {"Items.json", LoadItemStock},
    {"Weapons.json", LoadWeaponStock},
    {"Tunnels.json", LoadTunnelStock},
    {"Calibration.json", LoadCalibration},
    // The record of a save cut short, read when the folder is chosen; a store file and its
    // temporary file lie beside it for the record to name.
    {"SaveSet.pending", nullptr},
};

void Write(const std::filesystem::path& path, const char* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<long>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& reader = kReaders[data[0] % std::size(kReaders)];
  const std::filesystem::path dir = std::filesystem::path(fuzz_support::ScratchDir()) / "stores";
  std::error_code error;
  std::filesystem::remove_all(dir, error);
  std::filesystem::create_directories(dir, error);
  fuzz_support::FreshGame();
  platform::CloseAllStores();
  Write(dir / reader.file, reinterpret_cast<const char*>(data) + 1, size - 1);
  if (reader.read == nullptr) {
    Write(dir / "Progress.json", "{\"gamBank\": 1}", 14);
    Write(dir / "Progress.json.tmp", "{\"gamBank\": 2}", 14);
    platform::SetStoreDir(dir.string());
    LoadProgress();
  } else {
    platform::SetStoreDir(dir.string());
    reader.read();
  }
  platform::CloseAllStores();
  return 0;
}
