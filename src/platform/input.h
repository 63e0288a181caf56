// Input as the game receives it: keys, pointer, touch, controllers, tilt, focus, text and quit,
// queued as plain events and handed to the game's one handler once per tick.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class InputKind {
  kKeyDown,
  kKeyUp,
  kPointerDown,
  kPointerMove,
  kPointerUp,
  kTouchBegin,
  kTouchMove,
  kTouchEnd,
  kControllerAdded,
  kControllerRemoved,
  kControllerAxis,
  kControllerButton,
  kTilt,
  kFocusLost,
  kFocusGained,
  kTextInput,
  kQuit,
};

struct InputEvent {
  InputKind kind = InputKind::kQuit;
  // Key name ("Escape", "Menu", "AC Back", "Backspace"), control name ("leftx", "a", "dpup"),
  // device name (controller added) or the typed UTF-8 text.
  std::string name;
  int id = 0;           // touch id (0 = the mouse) or controller instance id
  double x = 0, y = 0;  // design units (pointer, touch); accelerometer x, y (tilt)
  double z = 0;         // accelerometer z (tilt)
  double value = 0;     // controller axis -1..1, button 0 or 1

  bool operator==(const InputEvent&) const = default;
};

// "KeyDown Escape", "ControllerAxis 3 leftx -0.5": for log lines and test messages.
std::string DescribeInputEvent(const InputEvent& event);

// The game's one handler; each tick it sees every event queued since the last tick, in order.
// Without a handler a Quit event ends the run.
using InputHandler = std::function<void(const InputEvent&)>;
void SetInputHandler(InputHandler handler);

// Stops the platform's own handling of a key (a system's Back, Menu or Search action); the key's
// events still reach the game's handler. SDL on a desktop has no handling of its own for any
// key, so there the call only marks the key, which KeySwallowed answers.
void SwallowKey(const std::string& name);
void UnswallowKey(const std::string& name);
bool KeySwallowed(const std::string& name);

struct ControllerInfo {
  int id = 0;  // instance id: stays with the device while it is connected
  std::string name;

  bool operator==(const ControllerInfo&) const = default;
};
// Connected controllers, real and scripted, oldest connection first.
std::vector<ControllerInfo> ConnectedControllers();
// Whether the platform's game-controller service started (scripted pads work either way).
bool ControllersSupported();

}  // namespace platform

// The back ends (SDL events and the input script) feed the queue through these, so both enter
// the game by the same path. Game code does not call them. Coordinates are design units.
namespace platform::input {

void QueueKey(const std::string& name, bool down);
// The mouse is the pointer; `alsoTouch` makes it touch 0 as well (false for the pointer events
// the platform derives from a real finger, which arrives as a touch of its own).
void QueueMouseButton(bool down, double x, double y, bool alsoTouch);
void QueueMouseMove(double x, double y, bool alsoTouch);
// The highest touch id: fingers are 1 to this (0 is the mouse).
inline constexpr int kMaxTouchId = 64;
// kind is kTouchBegin, kTouchMove or kTouchEnd; id 1 to kMaxTouchId (0 is the mouse). Any other id
// is dropped (logged).
void QueueTouch(InputKind kind, int id, double x, double y);
// False (and logged) when a controller with that id is connected already.
bool AddController(int id, const std::string& name);
// Releases every button the controller holds and zeroes its axes before it goes.
void RemoveController(int id);
bool IsControllerConnected(int id);
// Dropped (and logged) for a controller that is not connected.
void QueueControllerAxis(int id, const std::string& control, double value);
void QueueControllerButton(int id, const std::string& control, bool down);
void QueueTilt(double x, double y, double z);
// Only a change of focus is passed on: two "lost" in a row make one event.
void QueueFocus(bool gained);
// Dropped while text input is off, as no field is there to take it.
void QueueText(const std::string& text);
void QueueQuit();

// Hands every queued event to the handler in order; events queued meanwhile wait for the next
// call. A Quit with no handler calls `quitWithoutHandler`.
void DispatchQueued(const std::function<void()>& quitWithoutHandler);
// Forgets the queue, the controllers, the pointer and focus state, swallowed keys and the handler.
void ResetInput();

}  // namespace platform::input
