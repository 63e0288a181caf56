// The input script on any text, its events then played into the game's input handling for a
// few hundred ticks: bad lines are reported and skipped, and no event upsets the handlers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "control/input_devices.h"
#include "fuzz_support.h"
#include "platform/input.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::FreshGame();
  platform::input::ResetInput();
  LoadInputDevices();
  platform::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  for (long long tick = 1; tick <= 300; ++tick) {
    platform::input::QueueScriptedEvents(tick);
    platform::input::DispatchQueued([] {});
  }
  platform::ClearInputScript();
  platform::input::ResetInput();
  return 0;
}
