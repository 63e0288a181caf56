/*
 * Keeps one custom pad layout and its four invert flags in step with a store, and fills them from
 * live input. Loading applies the layout only when the stored device name matches port 1's. During
 * calibration, menu.foc is the slot being filled: CalibrationCapture writes it and moves on, and
 * the calibration screen saves the result once the step passes the closing page. Both share
 * scr.keytim as a lock-out between steps.
 */
#include "control/calibration.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "control/calibration_screen.h"
#include "control/control_state.h"
#include "core/screen_state.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "platform/store.h"
#include "ui/menu_boxes.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr const char* kStore = "Calibration";
constexpr int kClosingPage = kCalibrationClosingPage, kDone = kCalibrationClosingPage + 1;

std::size_t At(int n) { return static_cast<std::size_t>(n); }

struct InvertKey {
  const char* key;
  // A pointer to a member array, so loading, saving and capture can share one table for all four
  // axes.
  std::array<int, kPadLayouts + 1> GamepadPorts::*flags;
  int slot;  // the stick axis it belongs to
};
constexpr std::array<InvertKey, 4> kInvertKeys = {{
    {"padInvertLeftX", &GamepadPorts::padInvertLeftX, 13},
    {"padInvertLeftY", &GamepadPorts::padInvertLeftY, 14},
    {"padInvertRightX", &GamepadPorts::padInvertRightX, 16},
    {"padInvertRightY", &GamepadPorts::padInvertRightY, 17},
}};

}  // namespace

void LoadCalibration() {
  platform::Log("Loading calibration");
  platform::Store& store = platform::OpenStore(kStore);
  const std::optional<std::string> name = store.GetText("padCalibrated");
  // An empty name would fit a port without a device: it belongs to nothing.
  if (!name || name->empty() || *name != pads.padDeviceName[1]) return;

  pads.padCalibrated = *name;
  PadLayoutIds& custom = pads.padMap[kPadCustomSlot];
  // Emptied first, so a slot the store does not hold ends up blank instead of keeping an earlier
  // id.
  custom.fill("");
  if (const platform::StoreValue* map = store.GetTable("padMap")) {
    if (const platform::StoreValue* ids = map->TableAt(kPadCustomSlot)) {
      for (int slot = 1; slot <= kPadSlots; ++slot) {
        if (std::optional<std::string> id = ids->TextAt(slot)) custom[At(slot)] = *id;
      }
    }
  }
  for (const InvertKey& k : kInvertKeys) {
    const platform::StoreValue* flags = store.GetTable(k.key);
    if (flags == nullptr) continue;
    const std::optional<double> v = flags->NumberAt(kPadCustomSlot);
    if (!v) continue;
    // A stored flag goes through the 0 to 1 limits before use; when no number comes back, the
    // present flag stays.
    if (const std::optional<double> held = HoldStoredNumber(
            kStore, std::string(k.key) + " " + std::to_string(kPadCustomSlot), *v, {0, 1}))
      (pads.*k.flags)[kPadCustomSlot] = ToWhole(*held);
  }
  // Must run before port 1 changes: the comparison needs port 1's old type to find the ports that
  // shared it.
  for (int port = 2; port <= kPadPorts; ++port) {
    if (pads.padType[At(port)] == pads.padType[1]) pads.padType[At(port)] = kPadCustomSlot;
  }
  pads.padType[1] = kPadCustomSlot;
  platform::Log("Identified saved data for controller '" + *name + "' (" +
                std::to_string(pads.padType[1]) + ")");
}

void SaveCalibration() {
  platform::Log("Saving calibration for " + pads.padCalibrated);
  platform::Store& store = platform::OpenStore(kStore);
  store.SetText("padCalibrated", pads.padCalibrated);
  platform::StoreValue& ids = store.EnsureTable("padMap").EnsureTableAt(kPadCustomSlot);
  for (int slot = 1; slot <= kPadSlots; ++slot) {
    ids.SetAt(slot, platform::StoreValue::Text(pads.padMap[kPadCustomSlot][At(slot)]));
  }
  for (const InvertKey& k : kInvertKeys) {
    store.EnsureTable(k.key).SetAt(kPadCustomSlot,
                                   platform::StoreValue::Number((pads.*k.flags)[kPadCustomSlot]));
  }
  store.Flush();
}

void CalibrationCapture(int port, const std::string& id, double value) {
  // Only the controller being calibrated is heard: another pad's ids would land in its layout.
  if (port != 1) return;
  if (scr.screen != ScreenId::kCalibration || std::abs(value) < 0.9 || scr.keytim > 0) return;
  int& foc = menu.foc;
  // Any strong input on the closing page only moves the step on; its id is not recorded.
  if (foc == kClosingPage) {
    foc = kDone;
    return;
  }
  if (foc < 1 || foc > kPadSlots) return;
  ProduceSound(sounds.sBrowse, 0, 0, 1);
  scr.keytim = 5;
  // The user pushes each stick axis left or up: a positive report means that axis reads reversed.
  for (const InvertKey& k : kInvertKeys) {
    // Capture only ever raises a flag. The zero for a normal axis comes from SetUpCalibration,
    // which clears all four at the start.
    if (foc == k.slot && value > 0) (pads.*k.flags)[kPadCustomSlot] = 1;
  }
  pads.padMap[kPadCustomSlot][At(foc)] = id;
  ++foc;
  // Select and the spare slot are never captured.
  if (foc == 19 || foc == 21) {
    pads.padMap[kPadCustomSlot][At(foc)] = "???";
    ++foc;
  }
}
