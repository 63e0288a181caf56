/*
 * Turns controller events into the per-port levels in `pads`, and decides which device drives
 * which port. ControllerActivated gives a device a port and a layout. ControllerControlChanged
 * then turns each change into a control id through TranslateControl, and MapGamepad stores the
 * value in the fields that the port's layout gives to that id. ReconcileDirectionInput and
 * MapKeysToGamepad fill the directions that play reads, from the stored d-pad and stick or from
 * the key states. ControllerRemoved frees the port again. Apart from `pads`, the code shares
 * `ctl`, `opt`, `scr` and `players` with the rest of the program.
 */
#include "control/gamepads.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bodies/player.h"
#include "control/calibration.h"
#include "control/virtual_controls.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

using Ids = std::array<const char*, kPadLayouts + 1>;

// clang-format off
// Slots 1..21 down, layouts 0..10 across.
constexpr std::array<Ids, kPadSlots> kLayoutTable = {{
  {"BUTTON_19",  "BUTTON_16", "BUTTON_6",  "BUTTON_19",  "AXIS_16",    "BUTTON_6",  "BUTTON_8",  "AXIS_16",    "AXIS_16",    "AXIS_16",    "DirectionPad Up"},
  {"BUTTON_20",  "BUTTON_17", "BUTTON_7",  "BUTTON_20",  "AXIS_16",    "BUTTON_7",  "BUTTON_10", "AXIS_16",    "AXIS_16",    "AXIS_16",    "DirectionPad Down"},
  {"BUTTON_21",  "BUTTON_18", "BUTTON_8",  "BUTTON_21",  "AXIS_15",    "BUTTON_8",  "BUTTON_11", "AXIS_15",    "AXIS_15",    "AXIS_15",    "DirectionPad Left"},
  {"BUTTON_22",  "BUTTON_19", "BUTTON_9",  "BUTTON_22",  "AXIS_15",    "BUTTON_9",  "BUTTON_9",  "AXIS_15",    "AXIS_15",    "AXIS_15",    "DirectionPad Right"},
  {"BUTTON_96",  "BUTTON_4",  "BUTTON_12", "BUTTON_96",  "BUTTON_96",  "BUTTON_11", "BUTTON_18", "BUTTON_96",  "BUTTON_97",  "BUTTON_96",  "Button A"},
  {"BUTTON_97",  "BUTTON_5",  "BUTTON_11", "BUTTON_97",  "BUTTON_97",  "BUTTON_12", "BUTTON_17", "BUTTON_97",  "BUTTON_98",  "BUTTON_97",  "Button B"},
  {"BUTTON_99",  "BUTTON_6",  "BUTTON_13", "BUTTON_99",  "BUTTON_99",  "BUTTON_10", "BUTTON_19", "BUTTON_99",  "BUTTON_96",  "BUTTON_98",  "Button X"},
  {"BUTTON_100", "BUTTON_7",  "BUTTON_10", "BUTTON_100", "BUTTON_100", "BUTTON_13", "BUTTON_16", "BUTTON_100", "BUTTON_99",  "BUTTON_99",  "Button Y"},
  {"BUTTON_102", "BUTTON_8",  "BUTTON_14", "BUTTON_102", "BUTTON_102", "BUTTON_14", "BUTTON_14", "BUTTON_102", "BUTTON_100", "BUTTON_100", "Left Shoulder"},
  {"BUTTON_103", "BUTTON_9",  "BUTTON_15", "BUTTON_103", "BUTTON_103", "BUTTON_15", "BUTTON_15", "BUTTON_103", "BUTTON_101", "BUTTON_101", "Right Shoulder"},
  {"AXIS_17",    "BUTTON_10", "BUTTON_16", "AXIS_23",    "AXIS_17",    "BUTTON_16", "BUTTON_12", "AXIS_23",    "AXIS_12",    "AXIS_11",    "Left Trigger"},
  {"AXIS_18",    "BUTTON_11", "BUTTON_17", "AXIS_22",    "AXIS_18",    "BUTTON_17", "BUTTON_13", "AXIS_22",    "AXIS_13",    "AXIS_14",    "Right Trigger"},
  {"AXIS_0",     "AXIS_0",    "AXIS_0",    "AXIS_0",     "AXIS_0",     "AXIS_0",    "AXIS_0",    "AXIS_0",     "AXIS_0",     "AXIS_0",     "Left Thumbstick X"},
  {"AXIS_1",     "AXIS_1",    "AXIS_1",    "AXIS_1",     "AXIS_1",     "AXIS_1",    "AXIS_1",    "AXIS_1",     "AXIS_1",     "AXIS_1",     "Left Thumbstick Y"},
  {"BUTTON_106", "BUTTON_14", "BUTTON_19", "BUTTON_106", "BUTTON_106", "BUTTON_20", "BUTTON_5",  "BUTTON_106", "BUTTON_109", "BUTTON_104", "N/A"},
  {"AXIS_11",    "AXIS_2",    "AXIS_2",    "AXIS_11",    "AXIS_11",    "AXIS_2",    "AXIS_2",    "AXIS_11",    "AXIS_11",    "AXIS_12",    "Right Thumbstick X"},
  {"AXIS_14",    "AXIS_3",    "AXIS_3",    "AXIS_14",    "AXIS_14",    "AXIS_5",    "AXIS_3",    "AXIS_14",    "AXIS_14",    "AXIS_13",    "Right Thumbstick Y"},
  {"BUTTON_107", "BUTTON_15", "BUTTON_20", "BUTTON_107", "BUTTON_107", "BUTTON_21", "BUTTON_6",  "BUTTON_107", "BUTTON_108", "BUTTON_105", "N/A"},
  {"???",        "BUTTON_12", "BUTTON_18", "???",        "???",        "BUTTON_18", "BUTTON_4",  "BUTTON_109", "BUTTON_104", "BUTTON_102", "???"},
  {"BUTTON_108", "BUTTON_13", "BUTTON_21", "BUTTON_108", "BUTTON_108", "BUTTON_19", "BUTTON_7",  "BUTTON_108", "BUTTON_105", "BUTTON_103", "Pause Button"},
  {"???",        "???",       "BUTTON_22", "???",        "???",        "BUTTON_22", "BUTTON_20", "BUTTON_110", "BUTTON_110", "???",        "???"},
}};
// clang-format on

// The platform's control names, by the slot each stands for (see gamepads.h).
constexpr std::array<std::string_view, kPadSlots + 1> kSlotControls = {"",
                                                                       "dpup",
                                                                       "dpdown",
                                                                       "dpleft",
                                                                       "dpright",
                                                                       "a",
                                                                       "b",
                                                                       "x",
                                                                       "y",
                                                                       "leftshoulder",
                                                                       "rightshoulder",
                                                                       "lefttrigger",
                                                                       "righttrigger",
                                                                       "leftx",
                                                                       "lefty",
                                                                       "leftstick",
                                                                       "rightx",
                                                                       "righty",
                                                                       "rightstick",
                                                                       "back",
                                                                       "start",
                                                                       ""};

// The inversions the built-in layouts start with; the reported value is pre-negated for them.
bool BuiltInInverts(int layout, int slot) {
  // Must agree with the starting values of padInvertLeftY and padInvertRightY, which are 1 for
  // layout 1 alone. A "lefty" of 0.8 leaves TranslateControl as -0.8, and MapGamepad negates it
  // back to 0.8.
  if (layout != 1) return false;
  return slot == 14 || slot == 17;
}

// Port 0 passes too, although no controller is ever assigned to it.
bool ValidPort(int port) { return port >= 0 && port <= kPadPorts; }
// Layout 0, the custom one, is valid; the -1 that LayoutForDevice returns for a refused device is
// not.
bool ValidLayout(int layout) { return layout >= 0 && layout <= kPadLayouts; }

// Checks nothing: a negative number would become a huge index, so ports and layouts have to be
// validated before they get here.
std::size_t At(int n) { return static_cast<std::size_t>(n); }

// %g drops trailing zeros, so 1.0 reads "1" and 0.5 reads "0.5" in the log and in testInput.
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Returns 0 for a device without a port, which is unambiguous because the search starts at 1. The
// padConnected test matters because a free port holds instance 0, which must not match a device.
int PortOfInstance(int instance) {
  for (int p = 1; p <= kPadPorts; ++p) {
    if (pads.padConnected[At(p)] > 0 && pads.padInstance[At(p)] == instance) return p;
  }
  return 0;
}

// Extras hold no port, so PortOfInstance gives 0 for them and this list is the only way to
// recognise them.
bool IsExtra(int instance) {
  const auto& extras = pads.padExtraInstances;
  return std::find(extras.begin(), extras.end(), instance) != extras.end();
}

// The lowest free port, one last held by a device of this name first; 0 when all are taken.
int FreePort(const std::string& name) {
  int first = 0;
  for (int p = 1; p <= kPadPorts; ++p) {
    if (pads.padConnected[At(p)] > 0) continue;
    // Names outlive a disconnection, so a returning pad gets its old port even when a lower one is
    // free: with 1 and 2 both free and the name last seen on 2, the result is 2.
    if (!name.empty() && pads.padDeviceName[At(p)] == name) return p;
    if (first == 0) first = p;
  }
  return first;
}

// Counts the extras as well as the occupied ports, since an extra can still drive port 1. Refused
// devices are in neither place and are not counted.
int DevicesKnown() {
  int n = static_cast<int>(pads.padExtraInstances.size());
  for (int p = 1; p <= kPadPorts; ++p) n += pads.padConnected[At(p)] > 0 ? 1 : 0;
  return n;
}

// Sets a d-pad pair from one control: on a shared axis by the value's sign.
void Cursor(const PadLayoutIds& m, int first, const std::string& id, double v, double& negative,
            double& positive) {
  const std::string& a = m[At(first)];
  const std::string& b = m[At(first + 1)];
  // Both directions carry the same id, so only the sign tells them apart: -1 stores 1 in
  // `negative`. A centred axis does not say which side was let go, so 0 clears both.
  if (id == a && a == b) {
    if (v < 0) {
      negative = -v;
    } else if (v == 0) {
      negative = positive = 0;
    } else {
      positive = v;
    }
    return;
  }
  // With separate ids each direction follows its own control, and a release, reported as 0, clears
  // that one alone.
  if (id == a) negative = v;
  if (id == b) positive = v;
}

}  // namespace

// Turns the table from slot-by-layout into layout-by-slot. Table rows count from 0 and slots from
// 1, so slot 5 of layout 2 comes from row 4, column 2: "BUTTON_12". Slot 0 stays an empty string.
// This runs while the global `pads` is being initialised, which works because the table is
// constexpr and needs no start-up code of its own.
std::array<PadLayoutIds, kPadLayouts + 1> DefaultPadMap() {
  std::array<PadLayoutIds, kPadLayouts + 1> map;
  for (int layout = 0; layout <= kPadLayouts; ++layout) {
    for (int slot = 1; slot <= kPadSlots; ++slot) {
      map[At(layout)][At(slot)] = kLayoutTable[At(slot - 1)][At(layout)];
    }
  }
  return map;
}

// Returns the built-in layout for a device name, or -1 to refuse the device. The tests run from
// general to specific and later ones overwrite earlier ones, so their order decides the result.
int LayoutForDevice(const std::string& name) {
  // Devices that are not controllers (fingerprint readers and the like) announce themselves too.
  if (name.rfind("uinput", 0) == 0 || name == "S8") return -1;
  // Comes after the refusal test, so a refused name stays refused here as well; every other name
  // gets the custom layout.
  if (opt.optDevice == 5) return 0;
  int layout = 1;
  const char first =
      name.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  // `first` is already lower-cased, so the case of the name does not matter. Names matching none
  // of these letters keep layout 1.
  if (first == 'm') layout = 3;
  if (first == 'n') layout = 4;
  if (first == 'p') layout = 2;
  if (name == "Wireless Controller" || name.find("DualSense") != std::string::npos) layout = 5;
  // Swaps layouts 1, 2 and 5 for this device's variants; 3 and 4 stay as they are.
  if (opt.optDevice == 2) {
    if (layout == 1) layout = 7;
    if (layout == 2 || layout == 5) layout = 8;
  }
  // Exact names are tested after the optDevice 2 swap so that they win over it: this one would
  // have become 7 there and is set back to 1.
  if (name == "Xbox 360 Controller (XInput STANDARD GAMEPAD)") layout = 1;
  if (name == "PLAYSTATION(R)3 Controller" || name == "MotioninJoy Virtual Game Controller") {
    layout = 2;
  }
  if (opt.optDevice == 3 && name == "Xbox Wireless Controller") layout = 10;
  return layout;
}

// Finds the slot of a platform control name and gives the id that slot has in the built-in table,
// not in pads.padMap, which may hold a custom layout. An empty id in the result means that the
// control has no place in the layout.
PadControl TranslateControl(int layout, const std::string& control, double value) {
  PadControl out;
  if (!ValidLayout(layout)) return out;
  int slot = 0;
  for (int s = 1; s <= kPadSlots; ++s) {
    // Slot 21 has no platform name; without the empty test an empty control name would match it.
    if (!kSlotControls[At(s)].empty() && kSlotControls[At(s)] == control) slot = s;
  }
  if (slot == 0) return out;
  const std::string id = kLayoutTable[At(slot - 1)][At(layout)];
  if (id == "???" || id == "N/A") return out;
  out.id = id;
  // Subtracting from 0 keeps a released control at plain 0, where a unary minus would give
  // negative zero, printed as "-0".
  out.value = BuiltInInverts(layout, slot) ? 0 - value : value;
  // A d-pad carried on one axis: the first direction of the pair is its negative end.
  if (slot <= 4) {
    // Slots 1 and 2 are up and down, 3 and 4 left and right. In layout 4 both slots of the first
    // pair are "AXIS_16", so "dpup" at 1 becomes -1 and "dpdown" at 1 stays 1; Cursor later splits
    // the axis again by sign.
    const int pairFirst = slot <= 2 ? 1 : 3;
    if (std::string_view(kLayoutTable[At(pairFirst - 1)][At(layout)]) ==
        kLayoutTable[At(pairFirst)][At(layout)]) {
      out.value = slot == pairFirst ? 0 - value : value;
    }
  }
  return out;
}

// Stores one control change in every field whose slot carries the id in the port's current layout.
// The tests are separate ifs, not a chain, because a layout may use one id for several slots.
void MapGamepad(int port, const std::string& id, double value) {
  if (!ValidPort(port)) {
    platform::LogError("MapGamepad: no port " + std::to_string(port) + "; " + id + " ignored");
    return;
  }
  // Slots left empty by a saved layout must not match anything.
  if (id.empty()) return;
  // Infinite or NaN readings count as released. Drift below the dead zone becomes exactly 0,
  // because readers treat any value above 0 as pressed.
  double v = std::isfinite(value) ? value : 0;
  if (v != 0 && std::abs(v) < kPadDeadZone) v = 0;
  // Releases are skipped, so the last press stays readable after the control is let go.
  if (v != 0) pads.testInput = id + " (" + Number(v) + ")";
  // Headless runs show what a scripted controller did, as they show the sounds it caused.
  if (platform::IsHeadless()) {
    platform::Log("Pad input: port " + std::to_string(port) + " " + id + " (" + Number(v) + ")");
  }

  const std::size_t p = At(port);
  // An out-of-range padType falls back to the custom layout instead of indexing past the tables.
  const int layout = ValidLayout(pads.padType[p]) ? pads.padType[p] : 0;
  const std::size_t l = At(layout);
  const PadLayoutIds& m = pads.padMap[l];

  Cursor(m, 1, id, v, pads.padCursorUp[p], pads.padCursorDown[p]);
  Cursor(m, 3, id, v, pads.padCursorLeft[p], pads.padCursorRight[p]);
  if (id == m[15]) pads.padLeftStickPress[p] = v;
  // The inversion belongs to the layout, not to the port, so two ports on the same layout share
  // it.
  if (id == m[13]) pads.padLeftStickX[p] = pads.padInvertLeftX[l] > 0 ? 0 - v : v;
  if (id == m[14]) pads.padLeftStickY[p] = pads.padInvertLeftY[l] > 0 ? 0 - v : v;
  if (id == m[18]) pads.padRightStickPress[p] = v;
  if (id == m[16]) pads.padRightStickX[p] = pads.padInvertRightX[l] > 0 ? 0 - v : v;
  if (id == m[17]) pads.padRightStickY[p] = pads.padInvertRightY[l] > 0 ? 0 - v : v;
  if (id == m[5]) pads.padButtonZ[p] = v;
  if (id == m[6]) {
    pads.padButtonX[p] = v;
    // On port 1 this button doubles as the back request outside play and calibration. Its release
    // arrives here too and takes the request back.
    if (port == 1 && scr.screen != ScreenId::kGame && scr.screen != ScreenId::kCalibration) {
      ctl.cExit = ToWhole(v);
    }
  }
  if (id == m[7]) pads.padButtonA[p] = v;
  if (id == m[8]) pads.padButtonS[p] = v;
  if (id == m[9]) pads.padLeftShoulder[p] = v;
  if (id == m[10]) pads.padRightShoulder[p] = v;
  if (id == m[11]) pads.padLeftTrigger[p] = v;
  if (id == m[12]) pads.padRightTrigger[p] = v;
  // When a layout puts select and start on one control, the press counts as start alone.
  if (id == m[19] && m[19] != m[20]) {
    pads.padSelect[p] = v;
    if (port == 1) ctl.keyP = ToWhole(v);
  }
  if (id == m[20]) {
    pads.padStart[p] = v;
    if (port == 1) ctl.keyP = ToWhole(v);
  }
  // Passes on the cleaned value, after the dead zone and before any layout inversion.
  CalibrationCapture(port, id, v);
}

// Sets every level of the port to 0 but leaves its connection, instance, name and layout alone, so
// it serves both for taking a port and for giving it up.
void ReleasePort(int port) {
  if (!ValidPort(port)) return;
  const std::size_t p = At(port);
  for (auto* field : {&pads.padCursorUp,
                      &pads.padCursorDown,
                      &pads.padCursorLeft,
                      &pads.padCursorRight,
                      &pads.padLeftStickX,
                      &pads.padLeftStickY,
                      &pads.padRightStickX,
                      &pads.padRightStickY,
                      &pads.padLeftStickPress,
                      &pads.padRightStickPress,
                      &pads.padButtonZ,
                      &pads.padButtonX,
                      &pads.padButtonA,
                      &pads.padButtonS,
                      &pads.padLeftShoulder,
                      &pads.padRightShoulder,
                      &pads.padLeftTrigger,
                      &pads.padRightTrigger,
                      &pads.padSelect,
                      &pads.padStart,
                      &pads.padUp,
                      &pads.padDown,
                      &pads.padLeft,
                      &pads.padRight}) {
    (*field)[p] = 0;
  }
  // Cleared apart from the loop because it is a table of int, while the loop's pointers are all to
  // tables of double.
  pads.padTaunt[p] = 0;
  // MapGamepad sets keyP from port 1 only, so releasing another port must not end a pause press
  // held there.
  if (port == 1) ctl.keyP = 0;
}

// Clears the key states and port 0 together: clearing only the port would let the next
// MapKeysToGamepad copy the held keys back in.
void ReleaseKeyStates() {
  ctl.cUp = ctl.cDown = ctl.cLeft = ctl.cRight = 0;
  ctl.keyA = ctl.keyS = ctl.keyZ = ctl.keyX = ctl.keyB = ctl.keySpace = ctl.keyShift = 0;
  ctl.keyCtrl = 0;
  ReleasePort(0);
}

// A device ends up in one of three ways: on a port of its own, as an extra that drives port 1, or
// refused. A device announced twice keeps the port or the place among the extras that it already
// has.
void ControllerActivated(int instance, const std::string& name) {
  const int layout = LayoutForDevice(name);
  const bool refused = layout < 0;
  int port = PortOfInstance(instance);
  const bool extra = port == 0 && (IsExtra(instance) || (!refused && FreePort(name) == 0));
  // For a refused device this port is only a number for the log; nothing is stored in it.
  if (port == 0 && !extra) port = FreePort(name);

  if (!refused && !extra) {
    // The port is 1..4 here, because an accepted device that finds no free port has been made an
    // extra above.
    const std::size_t p = At(port);
    ReleasePort(port);
    pads.padConnected[p] = 1;
    pads.padInstance[p] = instance;
    // With optDevice 5 no name is kept, so FreePort cannot match this port by name later.
    pads.padDeviceName[p] = opt.optDevice == 5 ? std::string() : name;
    pads.padType[p] = layout;
  } else if (extra && !IsExtra(instance)) {
    // A device beyond the fourth drives port 1 through port 1's own layout: nothing of it is kept.
    pads.padExtraInstances.push_back(instance);
  }
  // Used for the log only. Extras are numbered after the real ports, so the first one is reported
  // at 4 + 1 + 0 = 5.
  int position = port;
  if (extra) {
    const auto& extras = pads.padExtraInstances;
    position = kPadPorts + 1 +
               static_cast<int>(std::find(extras.begin(), extras.end(), instance) - extras.begin());
  } else if (refused && position == 0) {
    // A refused device that finds every port taken is reported one place past the extras: with two
    // of them, at 7.
    position = kPadPorts + 1 + static_cast<int>(pads.padExtraInstances.size());
  }
  platform::Log("Device added at Port " + std::to_string(position) + " out of " +
                std::to_string(DevicesKnown() + (refused ? 1 : 0)) +
                " devices type=" + std::to_string(refused ? 0 : layout));
  platform::Log("Device ID: " + std::to_string(instance) + " Device Name: " + name);
  // A refused device must not go further, or it would switch the game to controller play and hide
  // the on-screen controls.
  if (refused) return;

  platform::Log("Controller " + name + " on port " + std::to_string(extra ? 1 : port));
  if (!extra && scr.screen == ScreenId::kStartUp && port == 1) LoadCalibration();
  opt.optGamepad = 1;
  // The on-screen controls stop being read at once: what they held must not stay held.
  ReleaseKeyStates();
  HideVirtualControls();
  // Else the user's person would answer neither it nor the hidden controls until next scene.
  if (!extra && port == 1 && scr.screen == ScreenId::kGame) UserTakesFirstController();
}

void UserTakesFirstController() {
  // Moves only a person whose pControl is 1; one driven from the touch slots (2) keeps its port.
  // PersonInScene comes first so that the tables are not read for a person who is not there.
  const int user = players.matchPlayer;
  if (PersonInScene(user) && players.pControl[PlayerRow(user)] == 1 && pads.padConnected[1] > 0)
    players.pGamepad[PlayerRow(user)] = 1;
}

void ControllerRemoved(int instance) {
  platform::Log("Device removed!");
  auto& extras = pads.padExtraInstances;
  // An extra has no port to clear, so leaving the list is all it needs; later extras move up one
  // place.
  extras.erase(std::remove(extras.begin(), extras.end(), instance), extras.end());
  const int port = PortOfInstance(instance);
  if (port == 0) return;
  // Nothing the pad held stays held; its name stays so that it finds its port again.
  ReleasePort(port);
  // Has to follow the PortOfInstance lookup, which finds only connected ports.
  pads.padConnected[At(port)] = 0;
  pads.padInstance[At(port)] = 0;
  // The user's person falls back to the keys rather than to a port nobody holds.
  const int user = players.matchPlayer;
  // A person who reads some other port keeps it.
  if (port == 1 && PersonInScene(user) && players.pGamepad[PlayerRow(user)] == 1)
    players.pGamepad[PlayerRow(user)] = 0;
  // With no controller left the on-screen controls drive again, now and in later scenes;
  // else the user would be left with nothing to play with.
  if (DevicesKnown() == 0) {
    // Cleared on any screen, while the on-screen controls are brought back at once only during
    // play.
    opt.optGamepad = 0;
    if (scr.screen == ScreenId::kGame) RestoreVirtualControls();
  }
}

// Entry point for each control event. On a port using the default layout 1, "a" at 1 becomes
// "BUTTON_4", which MapGamepad finds in slot 5 and stores as padButtonZ = 1.
void ControllerControlChanged(int instance, const std::string& control, double value) {
  int port = PortOfInstance(instance);
  if (port == 0 && IsExtra(instance)) port = 1;
  if (port == 0) return;  // a refused device, or one already gone
  // The id comes from the layout of the device's name, while MapGamepad reads it through padType.
  // The two can differ, which is how a custom layout can reassign the controls. An extra is
  // translated by the name stored for port 1.
  const int base = LayoutForDevice(pads.padDeviceName[At(port)]);
  // A refused name gives -1, which is no column of the table, so layout 7 stands in.
  PadControl c = TranslateControl(base < 0 ? 7 : base, control, value);
  if (c.id.empty()) {
    c.id = control;  // stands in no slot: only testInput shows it
    c.value = value;
  }
  MapGamepad(port, c.id, c.value);
}

// Starts from the d-pad on each call, so a direction the stick gave earlier goes away once it is
// centred. A stick off centre replaces the d-pad on its own side only: d-pad left at 1 with x =
// -0.4 gives padLeft 0.4, and with x = 0.4 gives padLeft 1 and padRight 0.4.
void ReconcileDirectionInput(int port) {
  if (!ValidPort(port)) return;
  const std::size_t p = At(port);
  pads.padUp[p] = pads.padCursorUp[p];
  pads.padDown[p] = pads.padCursorDown[p];
  pads.padLeft[p] = pads.padCursorLeft[p];
  pads.padRight[p] = pads.padCursorRight[p];
  const double x = pads.padLeftStickX[p], y = pads.padLeftStickY[p];
  if (x < 0) pads.padLeft[p] = -x;
  if (x > 0) pads.padRight[p] = x;
  if (y < 0) pads.padUp[p] = -y;
  if (y > 0) pads.padDown[p] = y;
}

// Copies zeros too, so a key let go is released on the port. The directions go straight to the
// merged fields and not to the padCursor ones, so a later ReconcileDirectionInput on the same port
// would overwrite them.
void MapKeysToGamepad(int port) {
  if (!ValidPort(port)) return;
  const std::size_t p = At(port);
  pads.padUp[p] = ctl.cUp;
  pads.padDown[p] = ctl.cDown;
  pads.padLeft[p] = ctl.cLeft;
  pads.padRight[p] = ctl.cRight;
  pads.padButtonA[p] = ctl.keyA;
  pads.padButtonS[p] = ctl.keyS;
  pads.padButtonZ[p] = ctl.keyZ;
  pads.padButtonX[p] = ctl.keyX;
  pads.padRightStickX[p] = ctl.keySpace;
  pads.padRightShoulder[p] = ctl.keyShift;
  pads.padLeftStickPress[p] = ctl.keyCtrl;
}

int ButtonPressed(int port) {
  if (!ValidPort(port)) return 0;
  const std::size_t p = At(port);
  if (pads.padButtonA[p] > 0 || pads.padButtonS[p] > 0 || pads.padButtonZ[p] > 0) return 1;
  // While a back request is active this button is taken to be that request and does not also count
  // as a confirming press.
  if (pads.padButtonX[p] > 0 && ctl.cExit == 0) return 1;
  return pads.padStart[p] > 0 ? 1 : 0;
}

int ButtonBrowse(int port, int /*stick*/) {
  if (!ValidPort(port)) return 0;
  const std::size_t p = At(port);
  // Tested first, so holding both buttons gives 1.
  if (pads.padButtonZ[p] > 0) return 1;
  return pads.padButtonA[p] > 0 ? -1 : 0;
}

// Judges by the layout the port is read through, not by the device name, so a pad on the custom
// layout 0 gives 1, as does an invalid port.
int ControllerBrand(int port) {
  if (!ValidPort(port)) return 1;
  const int t = pads.padType[At(port)];
  return t == 2 || t == 5 || t == 6 || t == 8 ? 2 : 1;
}
