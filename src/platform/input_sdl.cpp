/*
 * Turns SDL events into queued input events and keeps open the devices some of them come from.
 * Start opens the controllers and an accelerometer; after that OnSdlEvent translates one event at
 * a time, with pointer and finger positions converted to design units, and queues it. BeginTick
 * adds the scripted events for the tick, and DispatchPending hands the queue on. The open handles,
 * the finger numbering and the record of initialised subsystems live in one shared SdlInput, which
 * Stop releases and resets.
 */
#include "platform/input_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/text_input.h"

namespace platform::input {
namespace {

struct OpenPad {
  SDL_JoystickID id = -1;
  SDL_GameController* pad = nullptr;
};

struct SdlInput {
  std::vector<OpenPad> pads;
  SDL_Sensor* accel = nullptr;
  SDL_SensorID accelId = -1;
  std::map<SDL_FingerID, int> fingers;  // the platform's finger ids to ours (1 and up)
  Uint32 subsystems = 0;                // what Start initialised and Stop must quit
};

// Built on first use, so ControllersSupported may ask before Start has run and sees no subsystems.
SdlInput& Sdl() {
  static SdlInput sdl;
  return sdl;
}

// The mapping is pixel = design × scale + offset, centred, so it also tells the window's size.
void WindowSize(double* w, double* h) {
  // Were the design 800 wide, a scale of 1.5 and an offset of 40 would give 2 × 40 + 800 × 1.5 =
  // 1280 pixels.
  const StageMapping m = CurrentMapping();
  *w = 2 * m.offsetX + kDesignWidth * m.scaleX;
  *h = 2 * m.offsetY + kDesignHeight * m.scaleY;
}

// Takes one mapping a line. It has to run before pads are opened, because SDL_IsGameController
// accepts only joysticks that have a mapping.
void AddMappingsFromEnvironment() {
  const char* env = std::getenv("SDL_GAMECONTROLLERCONFIG");
  if (!env) return;
  std::string all = env;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    // A last line without a newline ends at the text's end; start then lands past it and the loop
    // stops.
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(start, end - start);
    start = end + 1;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (SDL_GameControllerAddMapping(line.c_str()) < 0) {
      LogError("input: controller mapping refused (" + std::string(SDL_GetError()) + "): " + line);
    }
  }
}

void OpenPadAt(int deviceIndex) {
  // Opened by index, known by instance id: SDL also announces pads that Start already opened.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  SdlInput& sdl = Sdl();
  for (const OpenPad& p : sdl.pads) {
    if (p.id == id) return;
  }
  if (!SDL_IsGameController(deviceIndex)) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    Log("input: joystick \"" + std::string(name ? name : "") + "\" has no controller mapping");
    return;
  }
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    LogError("input: cannot open controller " + std::to_string(deviceIndex) + ": " +
             SDL_GetError());
    return;
  }
  const char* name = SDL_GameControllerName(pad);
  // The id is read from the opened handle, since device indexes shift as devices come and go while
  // instance ids do not.
  const SDL_JoystickID opened = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // A pad that AddController refuses is closed and left out of the list, so IsOurPad drops its
  // events.
  if (!AddController(opened, name ? name : "")) {
    SDL_GameControllerClose(pad);
    return;
  }
  sdl.pads.push_back({opened, pad});
}

// Ids not in the list are ignored: a pad that was never opened or was refused also sends a
// removal.
void ClosePad(SDL_JoystickID id) {
  SdlInput& sdl = Sdl();
  auto it =
      std::find_if(sdl.pads.begin(), sdl.pads.end(), [id](const OpenPad& p) { return p.id == id; });
  if (it == sdl.pads.end()) return;
  SDL_GameControllerClose(it->pad);
  sdl.pads.erase(it);
  RemoveController(id);
}

// Takes the first accelerometer that opens; one that fails to open is passed over for the next.
void OpenAccelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    SDL_Sensor* sensor = SDL_SensorOpen(i);
    if (!sensor) continue;
    Sdl().accel = sensor;
    Sdl().accelId = SDL_SensorGetInstanceID(sensor);
    return;
  }
}

bool IsOurPad(SDL_JoystickID id) {
  for (const OpenPad& p : Sdl().pads) {
    if (p.id == id) return true;
  }
  return false;
}

// Raw values run from -32768 to 32767, so the lowest gives about -1.00003 and is clamped to -1.
double AxisValue(Sint16 raw) { return std::clamp(raw / 32767.0, -1.0, 1.0); }

void OnFinger(const SDL_TouchFingerEvent& f, InputKind kind) {
  double w = 0, h = 0, x = 0, y = 0;
  WindowSize(&w, &h);
  // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 wide is pixel
  // 640, which is then mapped to design units.
  WindowToDesign(f.x * w, f.y * h, &x, &y);
  auto& fingers = Sdl().fingers;
  int id = 0;
  // With fingers 1 and 2 down, lifting 1 frees its number, and the next finger to land becomes 1
  // again while 2 keeps its own.
  if (kind == InputKind::kTouchBegin) {
    // The smallest free number: finger ids of the platform may be 0, which is the mouse here.
    std::set<int> used;
    for (const auto& entry : fingers) used.insert(entry.second);
    id = 1;
    while (used.count(id)) ++id;
    fingers[f.fingerId] = id;
  } else {
    auto it = fingers.find(f.fingerId);
    if (it == fingers.end()) return;  // began before we started listening
    id = it->second;
    // The number is copied out before the entry goes, so the end event still carries it.
    if (kind == InputKind::kTouchEnd) fingers.erase(it);
  }
  QueueTouch(kind, id, x, y);
}

}  // namespace

void Start() {
  SdlInput& sdl = Sdl();
  // The mouse becomes touch 0 here; SDL must not make touches of it as well.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Each subsystem is tried on its own, so without sensors the controllers still work, and the
  // other way round.
  for (Uint32 flag : {Uint32{SDL_INIT_GAMECONTROLLER}, Uint32{SDL_INIT_SENSOR}}) {
    if (SDL_InitSubSystem(flag) == 0) {
      sdl.subsystems |= flag;
    } else {
      LogError(std::string("input: ") + (flag == SDL_INIT_SENSOR ? "sensors" : "game controllers") +
               " unavailable: " + SDL_GetError());
    }
  }
  if (sdl.subsystems & SDL_INIT_GAMECONTROLLER) {
    AddMappingsFromEnvironment();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPadAt(i);
  }
  if (sdl.subsystems & SDL_INIT_SENSOR) OpenAccelerometer();
  // Desktop SDL starts text input with the video; it stays off until a name field asks.
  if (!IsTextInputActive()) SDL_StopTextInput();
}

void OnSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Keys are levels; only a name field wants a held key (Backspace) to repeat.
      if (e.key.repeat && !IsTextInputActive()) return;
      std::string name = SDL_GetKeyName(e.key.keysym.sym);
      // Keys without a name for their symbol fall back to the physical key's name; a key with
      // neither is dropped.
      if (name.empty()) name = SDL_GetScancodeName(e.key.keysym.scancode);
      if (name.empty()) return;
      QueueKey(name, e.type == SDL_KEYDOWN);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) return;
      double x = 0, y = 0;
      WindowToDesign(e.button.x, e.button.y, &x, &y);
      // The last argument is true for a real mouse and false for mouse events that SDL made from a
      // touch.
      QueueMouseButton(e.type == SDL_MOUSEBUTTONDOWN, x, y, e.button.which != SDL_TOUCH_MOUSEID);
      return;
    }
    case SDL_MOUSEMOTION: {
      double x = 0, y = 0;
      WindowToDesign(e.motion.x, e.motion.y, &x, &y);
      QueueMouseMove(x, y, e.motion.which != SDL_TOUCH_MOUSEID);
      return;
    }
    case SDL_FINGERDOWN:
      OnFinger(e.tfinger, InputKind::kTouchBegin);
      return;
    case SDL_FINGERMOTION:
      OnFinger(e.tfinger, InputKind::kTouchMove);
      return;
    case SDL_FINGERUP:
      OnFinger(e.tfinger, InputKind::kTouchEnd);
      return;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index; in the removal event below it is an instance id.
      OpenPadAt(e.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      return;
    case SDL_CONTROLLERAXISMOTION: {
      if (!IsOurPad(e.caxis.which)) return;
      const char* control =
          SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      if (control) QueueControllerAxis(e.caxis.which, control, AxisValue(e.caxis.value));
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (!IsOurPad(e.cbutton.which)) return;
      const char* control = SDL_GameControllerGetStringForButton(
          static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (control) {
        QueueControllerButton(e.cbutton.which, control, e.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return;
    }
    case SDL_SENSORUPDATE:
      if (Sdl().accel && e.sensor.which == Sdl().accelId) {
        QueueTilt(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]);
      }
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) QueueFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) QueueFocus(true);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      QueueFocus(false);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      QueueFocus(true);
      return;
    case SDL_TEXTINPUT:
      QueueText(e.text.text);
      return;
    case SDL_QUIT:
      QueueQuit();
      return;
    default:
      return;
  }
}

void BeginTick(long long tick) { QueueScriptedEvents(tick); }

void DispatchPending() {
  DispatchQueued([] { RequestQuit(); });
}

// Handles are closed before their subsystems quit, and only subsystems that Start initialised are
// quit, because SDL counts each init against a quit.
void Stop() {
  SdlInput& sdl = Sdl();
  for (const OpenPad& p : sdl.pads) SDL_GameControllerClose(p.pad);
  if (sdl.accel) SDL_SensorClose(sdl.accel);
  for (Uint32 flag : {Uint32{SDL_INIT_SENSOR}, Uint32{SDL_INIT_GAMECONTROLLER}}) {
    if (sdl.subsystems & flag) SDL_QuitSubSystem(flag);
  }
  // Clears the closed handles and the finger numbers, so a second Stop closes nothing twice.
  sdl = {};
  if (IsTextInputActive()) EndTextInput();
  ClearInputScript();
  ResetInput();
}

}  // namespace platform::input

namespace platform {

// False before Start, after Stop and when SDL's controller support failed to start; true does not
// mean that a pad is connected.
bool ControllersSupported() { return (input::Sdl().subsystems & SDL_INIT_GAMECONTROLLER) != 0; }

}  // namespace platform
