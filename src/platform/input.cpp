/*
 * Collects input as plain events in one queue and hands them over in a batch when DispatchQueued
 * runs. Several Queue functions filter on the way in, against state kept in the one InputState:
 * repeated mouse presses, unchanged focus and controls of unknown controllers make no event. Since
 * that state changes when an event is queued, ConnectedControllers can be ahead of what the
 * handler has seen. Removing a controller first queues the return to rest of what it still holds.
 */
#include "platform/input.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "platform/log.h"
#include "platform/text_input.h"

namespace platform {
namespace {

struct Controller {
  int id = 0;
  std::string name;
  // Controls whose last value was not 0, and whether each is an axis: what removal must undo.
  std::map<std::string, std::pair<double, bool>> live;
};

struct InputState {
  std::vector<InputEvent> queue;
  InputHandler handler;
  std::set<std::string> swallowed;
  std::vector<Controller> controllers;
  bool mouseDown = false;
  bool mouseTouching = false;  // the current press also began touch 0
  bool focused = true;
};

InputState& State() {
  static InputState state;
  return state;
}

void Push(InputEvent event) { State().queue.push_back(std::move(event)); }

InputEvent Event(InputKind kind, int id = 0, double x = 0, double y = 0) {
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.x = x;
  e.y = y;
  return e;
}

InputEvent Named(InputKind kind, std::string name, int id = 0, double value = 0) {
  InputEvent e = Event(kind, id);
  e.name = std::move(name);
  e.value = value;
  return e;
}

// The pointer is into the controllers vector and lasts only until a controller is added or
// removed.
Controller* FindController(int id) {
  for (Controller& c : State().controllers) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const char* KindName(InputKind kind) {
  switch (kind) {
    case InputKind::kKeyDown:
      return "KeyDown";
    case InputKind::kKeyUp:
      return "KeyUp";
    case InputKind::kPointerDown:
      return "PointerDown";
    case InputKind::kPointerMove:
      return "PointerMove";
    case InputKind::kPointerUp:
      return "PointerUp";
    case InputKind::kTouchBegin:
      return "TouchBegin";
    case InputKind::kTouchMove:
      return "TouchMove";
    case InputKind::kTouchEnd:
      return "TouchEnd";
    case InputKind::kControllerAdded:
      return "ControllerAdded";
    case InputKind::kControllerRemoved:
      return "ControllerRemoved";
    case InputKind::kControllerAxis:
      return "ControllerAxis";
    case InputKind::kControllerButton:
      return "ControllerButton";
    case InputKind::kTilt:
      return "Tilt";
    case InputKind::kFocusLost:
      return "FocusLost";
    case InputKind::kFocusGained:
      return "FocusGained";
    case InputKind::kTextInput:
      return "TextInput";
    case InputKind::kQuit:
      return "Quit";
  }
  return "?";
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Records a control's level so that removing the pad can return it to rest.
void QueueControl(int id, const std::string& control, double value, bool axis) {
  Controller* c = FindController(id);
  if (!c) {
    LogError("input: controller " + std::to_string(id) + " is not connected; " + control +
             " ignored");
    return;
  }
  // live holds only controls away from rest; a return to 0 takes the entry out, so removal does
  // not release it a second time.
  if (value != 0) {
    c->live[control] = {value, axis};
  } else {
    c->live.erase(control);
  }
  Push(Named(axis ? InputKind::kControllerAxis : InputKind::kControllerButton, control, id, value));
}

}  // namespace

std::string DescribeInputEvent(const InputEvent& e) {
  std::string s = KindName(e.kind);
  switch (e.kind) {
    case InputKind::kKeyDown:
    case InputKind::kKeyUp:
    case InputKind::kTextInput:
      s += " " + e.name;
      break;
    case InputKind::kPointerDown:
    case InputKind::kPointerMove:
    case InputKind::kPointerUp:
      s += " " + Number(e.x) + " " + Number(e.y);
      break;
    case InputKind::kTouchBegin:
    case InputKind::kTouchMove:
    case InputKind::kTouchEnd:
      s += " " + std::to_string(e.id) + " " + Number(e.x) + " " + Number(e.y);
      break;
    case InputKind::kControllerAdded:
      s += " " + std::to_string(e.id) + " " + e.name;
      break;
    case InputKind::kControllerRemoved:
      s += " " + std::to_string(e.id);
      break;
    case InputKind::kControllerAxis:
    case InputKind::kControllerButton:
      s += " " + std::to_string(e.id) + " " + e.name + " " + Number(e.value);
      break;
    case InputKind::kTilt:
      s += " " + Number(e.x) + " " + Number(e.y) + " " + Number(e.z);
      break;
    case InputKind::kFocusLost:
    case InputKind::kFocusGained:
    case InputKind::kQuit:
      break;
  }
  return s;
}

void SetInputHandler(InputHandler handler) { State().handler = std::move(handler); }

// A set, not a count: one UnswallowKey undoes several calls. QueueKey does not look at it, so
// swallowed keys are queued as usual.
void SwallowKey(const std::string& name) { State().swallowed.insert(name); }
void UnswallowKey(const std::string& name) { State().swallowed.erase(name); }
bool KeySwallowed(const std::string& name) { return State().swallowed.count(name) > 0; }

// A copy, so the list may change while a caller walks it. Appending on connection and erasing in
// place keep the oldest first.
std::vector<ControllerInfo> ConnectedControllers() {
  std::vector<ControllerInfo> out;
  for (const Controller& c : State().controllers) out.push_back({c.id, c.name});
  return out;
}

namespace input {

void QueueKey(const std::string& name, bool down) {
  Push(Named(down ? InputKind::kKeyDown : InputKind::kKeyUp, name));
}

void QueueMouseButton(bool down, double x, double y, bool alsoTouch) {
  InputState& s = State();
  if (down == s.mouseDown) return;  // a second press without a release says nothing new
  s.mouseDown = down;
  Push(Event(down ? InputKind::kPointerDown : InputKind::kPointerUp, 0, x, y));
  if (down) {
    // Remembered from the press, because the release must end touch 0 exactly when the press began
    // it, whatever alsoTouch says by then. A press with touch gives PointerDown, TouchBegin; its
    // release PointerUp, TouchEnd.
    s.mouseTouching = alsoTouch;
    if (alsoTouch) Push(Event(InputKind::kTouchBegin, 0, x, y));
  } else if (s.mouseTouching) {
    s.mouseTouching = false;
    Push(Event(InputKind::kTouchEnd, 0, x, y));
  }
}

void QueueMouseMove(double x, double y, bool alsoTouch) {
  InputState& s = State();
  Push(Event(InputKind::kPointerMove, 0, x, y));
  // Moving with no button down has no touch to move.
  if (alsoTouch && s.mouseTouching) Push(Event(InputKind::kTouchMove, 0, x, y));
}

void QueueTouch(InputKind kind, int id, double x, double y) {
  if (id < 0 || id > kMaxTouchId) {
    LogError("input: touch id " + std::to_string(id) + " is outside 0 to " +
             std::to_string(kMaxTouchId) + "; dropped");
    return;
  }
  Push(Event(kind, id, x, y));
}

bool AddController(int id, const std::string& name) {
  if (FindController(id)) {
    LogError("input: controller " + std::to_string(id) + " is connected already; \"" + name +
             "\" ignored");
    return false;
  }
  Controller c;
  c.id = id;
  c.name = name;
  // In the list before the event is queued, so controls can be sent for it at once, ahead of the
  // dispatch.
  State().controllers.push_back(std::move(c));
  Push(Named(InputKind::kControllerAdded, name, id));
  return true;
}

void RemoveController(int id) {
  Controller* c = FindController(id);
  if (!c) return;
  // Return every control to rest first, so nothing stays held after the pad has gone.
  for (const auto& [control, level] : c->live) {
    // Named's default value of 0 is the rest level. Controller 3 with a held and leftx at -0.5
    // gives ControllerButton 3 a 0, ControllerAxis 3 leftx 0, then ControllerRemoved 3; the map
    // sorts them by control name.
    Push(Named(level.second ? InputKind::kControllerAxis : InputKind::kControllerButton, control,
               id));
  }
  auto& list = State().controllers;
  // c points into this list, and live belongs to it, so neither may be used after the erase.
  list.erase(
      std::remove_if(list.begin(), list.end(), [id](const Controller& k) { return k.id == id; }),
      list.end());
  Push(Event(InputKind::kControllerRemoved, id));
}

bool IsControllerConnected(int id) { return FindController(id) != nullptr; }

void QueueControllerAxis(int id, const std::string& control, double value) {
  QueueControl(id, control, std::clamp(value, -1.0, 1.0), true);
}

void QueueControllerButton(int id, const std::string& control, bool down) {
  QueueControl(id, control, down ? 1.0 : 0.0, false);
}

void QueueTilt(double x, double y, double z) {
  InputEvent e = Event(InputKind::kTilt, 0, x, y);
  e.z = z;
  Push(std::move(e));
}

void QueueFocus(bool gained) {
  InputState& s = State();
  // focused starts true, so a first gain with no loss before it is dropped.
  if (s.focused == gained) return;
  s.focused = gained;
  Push(Event(gained ? InputKind::kFocusGained : InputKind::kFocusLost));
}

void QueueText(const std::string& text) {
  // Tested when the text arrives, not at dispatch: text queued while text input was on is still
  // delivered after it goes off.
  if (text.empty() || !IsTextInputActive()) return;
  Push(Named(InputKind::kTextInput, text));
}

void QueueQuit() { Push(Event(InputKind::kQuit)); }

void DispatchQueued(const std::function<void()>& quitWithoutHandler) {
  // Taken whole first: what the handler's own actions queue belongs to the next tick.
  std::vector<InputEvent> due;
  // The handler can queue events, which would grow the vector under the loop if it ran over the
  // queue itself.
  due.swap(State().queue);
  for (const InputEvent& e : due) {
    InputState& s = State();
    // Read again for each event: a handler replaced or cleared midway changes who gets the rest of
    // the batch. With no handler, events other than Quit are dropped.
    if (s.handler) {
      InputHandler handler = s.handler;  // the handler may replace itself while it runs
      handler(e);
    } else if (e.kind == InputKind::kQuit && quitWithoutHandler) {
      quitWithoutHandler();
    }
  }
}

// focused goes back to true and mouseDown to false, so the next press counts as a new one. A batch
// already taken by DispatchQueued is not stopped by this.
void ResetInput() { State() = {}; }

}  // namespace input
}  // namespace platform
