/*
 * Keeps controller ports up to date from platform events and answers what menus ask of them.
 * FeedMenuInput gives devices a port or frees it, and stores button and stick changes in that
 * port's PadPort. ButtonBrowse and ButtonPressed read those fields directly, but the padUp to
 * padRight values change only when ReconcileDirectionInput runs, so it must follow the events. Row
 * 0 belongs to the keyboard and is filled by MapKeysToGamepad.
 */
#include "control/menu_input.h"

#include <algorithm>
#include <cmath>

#include "control/input_devices.h"
#include "core/options.h"
#include "platform/input.h"
#include "platform/log.h"

namespace {

PadPort* PortOf(int instance) {
  for (int p = 1; p <= kPadPorts; ++p) {
    // The connection is tested too, because a freed row holds instance 0, which could match a
    // device's id.
    if (pads.padInstance[p] == instance && pads.padConnected[p] > 0) return &pads.port[p];
  }
  return nullptr;
}

// A reconnecting controller takes the first free port; a fifth one is not given a port.
void Connect(int instance, const std::string& name) {
  // A repeated notice for a device that already has a port changes nothing.
  if (PortOf(instance)) return;
  for (int p = 1; p <= kPadPorts; ++p) {
    if (pads.padConnected[p] > 0) continue;
    pads.port[p] = {};
    pads.padInstance[p] = instance;
    pads.padConnected[p] = 1;
    // Disconnect leaves this set, even when the last controller goes.
    opt.optGamepad = 1;
    platform::Log("Controller " + name + " on port " + std::to_string(p));
    return;
  }
  platform::Log("Controller " + name + " ignored: every port is taken");
}

void Disconnect(int instance) {
  for (int p = 1; p <= kPadPorts; ++p) {
    if (pads.padConnected[p] > 0 && pads.padInstance[p] == instance) {
      pads.port[p] = {};
      pads.padInstance[p] = 0;
      pads.padConnected[p] = 0;
      // These are kept apart from the port's own fields, so without this a direction held at
      // unplugging would stay on.
      pads.padUp[p] = pads.padDown[p] = pads.padLeft[p] = pads.padRight[p] = 0;
    }
  }
}

void SetButton(PadPort& port, const std::string& control, bool down) {
  const double level = down ? 1 : 0;
  if (control == "a") port.buttonA = down;
  if (control == "x") port.buttonS = down;
  if (control == "y") port.buttonZ = down;
  if (control == "b") port.buttonX = down;
  if (control == "start") port.buttonStart = down;
  if (control == "dpup") port.dpadUp = level;
  if (control == "dpdown") port.dpadDown = level;
  if (control == "dpleft") port.dpadLeft = level;
  if (control == "dpright") port.dpadRight = level;
}

void SetAxis(PadPort& port, const std::string& control, double value) {
  // Clamping lets a NaN through, so values that are not finite become 0 first.
  if (!std::isfinite(value)) value = 0;
  value = std::clamp(value, -1.0, 1.0);
  if (control == "leftx") port.stickX = value;
  if (control == "lefty") port.stickY = value;
}

// Row 0 fails this test, so the button queries answer 0 for the keyboard row.
bool ValidPort(int port) { return port >= 1 && port <= kPadPorts; }

}  // namespace

void FeedMenuInput(const platform::InputEvent& event) {
  using platform::InputKind;
  switch (event.kind) {
    case InputKind::kControllerAdded:
      Connect(event.id, event.name);
      break;
    case InputKind::kControllerRemoved:
      Disconnect(event.id);
      break;
    case InputKind::kControllerButton:
      if (PadPort* port = PortOf(event.id)) SetButton(*port, event.name, event.value > 0.5);
      break;
    case InputKind::kControllerAxis:
      if (PadPort* port = PortOf(event.id)) SetAxis(*port, event.name, event.value);
      break;
    case InputKind::kPointerDown:
    case InputKind::kPointerMove:
    case InputKind::kPointerUp:
      pads.cMouseX = event.x;
      pads.cMouseY = event.y;
      break;
    default:
      break;
  }
}

int ButtonBrowse(int port, int /*stick*/) {
  if (!ValidPort(port) || pads.padConnected[port] <= 0) return 0;
  const PadPort& p = pads.port[port];
  if (p.buttonZ) return 1;
  if (p.buttonA) return -1;
  return 0;
}

int ButtonPressed(int port) {
  if (!ValidPort(port) || pads.padConnected[port] <= 0) return 0;
  const PadPort& p = pads.port[port];
  if (p.buttonA || p.buttonS || p.buttonZ || p.buttonStart) return 1;
  if (p.buttonX && ctl.cExit == 0) return 1;
  return 0;
}

void ReconcileDirectionInput(int port) {
  if (!ValidPort(port)) return;
  const PadPort& p = pads.port[port];
  double up = p.dpadUp, down = p.dpadDown, left = p.dpadLeft, right = p.dpadRight;
  // One axis past the dead zone makes the stick replace all four directions, d-pad included. With
  // stickX 0.8, stickY -0.1 and d-pad up held, the result is right 0.8 and up 0.1, since the
  // smaller axis is not filtered by itself.
  if (std::abs(p.stickX) > kStickDeadZone || std::abs(p.stickY) > kStickDeadZone) {
    up = std::max(0.0, -p.stickY);
    down = std::max(0.0, p.stickY);
    left = std::max(0.0, -p.stickX);
    right = std::max(0.0, p.stickX);
  }
  pads.padUp[port] = up;
  pads.padDown[port] = down;
  pads.padLeft[port] = left;
  pads.padRight[port] = right;
}

// Row 0 is written whatever port is passed. It is a copy, so later key changes show only after
// another call.
void MapKeysToGamepad(int /*port*/) {
  pads.padUp[0] = ctl.cUp;
  pads.padDown[0] = ctl.cDown;
  pads.padLeft[0] = ctl.cLeft;
  pads.padRight[0] = ctl.cRight;
  pads.padButtonA[0] = ctl.keyA;
  pads.padButtonS[0] = ctl.keyS;
  pads.padButtonZ[0] = ctl.keyZ;
  pads.padButtonX[0] = ctl.keyX;
  pads.padRightStickX[0] = ctl.keySpace;
  pads.padRightShoulder[0] = ctl.keyShift;
  pads.padLeftStickPress[0] = ctl.keyCtrl;
}
