// The online notice on any text: one that is not a notice changes nothing and crashes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "ui/online_notice.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::FreshGame();
  RetrievedOnlineData(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
