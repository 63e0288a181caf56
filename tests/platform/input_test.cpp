/*
 * Drives the input queue from both ends: InputTest calls the Queue functions directly, while
 * SdlInputTest feeds SDL events through OnSdlEvent and expects the same described events in design
 * units. Queued events wait until Dispatch hands them to the handler, which notes them in `seen`;
 * refusals collect in `logged`. Pressed buttons, focus, known controllers and open text input are
 * state that persists between calls, so the order of calls within a test is part of what it
 * checks, and the fixture resets the input around each test.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/input_sdl.h"
#include "platform/log.h"
#include "platform/text_input.h"

namespace {

using platform::InputEvent;
using platform::InputKind;
namespace input = platform::input;

class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    input::ResetInput();
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { logged.push_back(line); });
    platform::SetInputHandler(
        [this](const InputEvent& e) { seen.push_back(platform::DescribeInputEvent(e)); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    if (platform::IsTextInputActive()) platform::EndTextInput();
    input::ResetInput();
  }
  // One tick's dispatch; what it saw, and nothing left over.
  std::vector<std::string> Dispatch() {
    // Cleared first, so the result covers this one dispatch. The callback passed below counts the
    // quits that found no handler.
    seen.clear();
    input::DispatchQueued([this] { ++quitsWithoutHandler; });
    return seen;
  }

  std::vector<std::string> seen;
  std::vector<std::string> logged;
  int quitsWithoutHandler = 0;
};

using Lines = std::vector<std::string>;

TEST_F(InputTest, EventsQueuedDuringDispatchWaitForTheNextTick) {
  platform::SetInputHandler([this](const InputEvent& e) {
    seen.push_back(platform::DescribeInputEvent(e));
    // Each KeyDown queues another B, so the first tick shows A down and A up, and each later tick
    // shows exactly one B. If dispatch also took in events queued meanwhile, this handler would
    // keep it going without end.
    if (e.kind == InputKind::kKeyDown) input::QueueKey("B", true);  // a handler's own echo
  });
  input::QueueKey("A", true);
  input::QueueKey("A", false);
  EXPECT_EQ(Dispatch(), (Lines{"KeyDown A", "KeyUp A"}));
  EXPECT_EQ(Dispatch(), (Lines{"KeyDown B"}));
  EXPECT_EQ(Dispatch(), (Lines{"KeyDown B"}));
}

TEST_F(InputTest, QuitGoesToTheHandlerOrEndsTheRunWithoutOne) {
  input::QueueQuit();
  EXPECT_EQ(Dispatch(), (Lines{"Quit"}));
  EXPECT_EQ(quitsWithoutHandler, 0);

  // With no handler the key goes nowhere and the quit falls to the callback, which must run once.
  // The handler case above must leave the count at 0, or the game could not decide for itself
  // about quitting.
  platform::SetInputHandler(nullptr);
  input::QueueKey("A", true);
  input::QueueQuit();
  Dispatch();
  EXPECT_EQ(quitsWithoutHandler, 1);
}

// Swallowing stops only the platform's own handling of a key: the game still gets its events.
TEST_F(InputTest, SwallowedKeysStillReachTheHandler) {
  platform::SwallowKey("AC Back");
  EXPECT_TRUE(platform::KeySwallowed("AC Back"));
  input::QueueKey("AC Back", true);
  input::QueueKey("Escape", true);
  input::QueueKey("AC Back", false);
  EXPECT_EQ(Dispatch(), (Lines{"KeyDown AC Back", "KeyDown Escape", "KeyUp AC Back"}));

  platform::UnswallowKey("AC Back");
  EXPECT_FALSE(platform::KeySwallowed("AC Back"));
}

// The mouse is the pointer and touch 0; a pointer the platform derives from a finger is only the
// pointer, since that finger arrives as a touch of its own.
TEST_F(InputTest, MouseIsPointerAndTouchZero) {
  // The last argument tells a real mouse (true) from a pointer derived from a finger (false). Only
  // the former doubles as touch 0, and only while the button is down.
  input::QueueMouseMove(5, 6, true);  // hovering: no touch
  input::QueueMouseButton(true, 10, 20, true);
  input::QueueMouseButton(true, 11, 21, true);  // a press while pressed says nothing new
  input::QueueMouseMove(30, 40, true);
  input::QueueMouseButton(false, 31, 41, true);
  EXPECT_EQ(Dispatch(), (Lines{"PointerMove 5 6", "PointerDown 10 20", "TouchBegin 0 10 20",
                               "PointerMove 30 40", "TouchMove 0 30 40", "PointerUp 31 41",
                               "TouchEnd 0 31 41"}));

  input::QueueMouseButton(true, 1, 2, false);
  input::QueueMouseMove(3, 4, false);
  input::QueueMouseButton(false, 3, 4, false);
  EXPECT_EQ(Dispatch(), (Lines{"PointerDown 1 2", "PointerMove 3 4", "PointerUp 3 4"}));
}

TEST_F(InputTest, ControllersAreKnownByIdentity) {
  EXPECT_TRUE(input::AddController(7, "Xbox Controller"));
  EXPECT_TRUE(input::AddController(2, "PS3 Controller"));
  // The refusal must also leave the first pad's name in place and queue no second ControllerAdded,
  // which the list and the dispatch below show.
  EXPECT_FALSE(input::AddController(7, "Another Pad"));  // the id is taken: refused, logged
  EXPECT_EQ(logged.size(), 1u);
  EXPECT_EQ(platform::ConnectedControllers(),
            (std::vector<platform::ControllerInfo>{{7, "Xbox Controller"}, {2, "PS3 Controller"}}));

  // -1.5 lies outside the axis range and arrives as -1; it is not refused, so the log count rises
  // only for the unknown pad 9.
  input::QueueControllerAxis(7, "leftx", -1.5);  // held to the range
  input::QueueControllerButton(9, "a", true);    // no such pad: dropped, logged
  EXPECT_EQ(logged.size(), 2u);
  EXPECT_EQ(Dispatch(), (Lines{"ControllerAdded 7 Xbox Controller",
                               "ControllerAdded 2 PS3 Controller", "ControllerAxis 7 leftx -1"}));

  input::RemoveController(7);
  input::RemoveController(7);  // gone already: nothing
  EXPECT_EQ(platform::ConnectedControllers(),
            (std::vector<platform::ControllerInfo>{{2, "PS3 Controller"}}));
}

TEST_F(InputTest, RemovingAControllerReleasesWhatItHeld) {
  input::AddController(3, "Pad");
  input::QueueControllerButton(3, "a", true);
  input::QueueControllerButton(3, "b", true);
  input::QueueControllerButton(3, "b", false);  // already up: not released again
  input::QueueControllerAxis(3, "lefty", 0.75);
  input::QueueControllerAxis(3, "rightx", 0.5);
  input::QueueControllerAxis(3, "rightx", 0);  // at rest: not zeroed again
  input::QueueControllerButton(3, "start", true);
  // Empties the queue, so that the next dispatch shows only what the removal itself causes.
  Dispatch();

  input::RemoveController(3);
  // Of the three buttons and two axes used, "b" and "rightx" are back at rest and get no event.
  // The others are released in the order they were first used, buttons and axes mixed, and
  // ControllerRemoved comes last so the game still knows the pad while it lets go.
  EXPECT_EQ(Dispatch(), (Lines{"ControllerButton 3 a 0", "ControllerAxis 3 lefty 0",
                               "ControllerButton 3 start 0", "ControllerRemoved 3"}));

  // Back again under the same id: it starts with nothing held.
  input::AddController(3, "Pad");
  input::RemoveController(3);
  EXPECT_EQ(Dispatch(), (Lines{"ControllerAdded 3 Pad", "ControllerRemoved 3"}));
}

TEST_F(InputTest, FocusIsPassedOnOnlyWhenItChanges) {
  // Focus starts as held, so this changes nothing, and neither does the second loss. Four calls
  // leave two events.
  input::QueueFocus(true);  // focused from the start
  input::QueueFocus(false);
  input::QueueFocus(false);
  input::QueueFocus(true);
  EXPECT_EQ(Dispatch(), (Lines{"FocusLost", "FocusGained"}));
}

TEST_F(InputTest, TextArrivesOnlyWhileTextInputIsOn) {
  input::QueueText("lost");
  platform::BeginTextInput();
  EXPECT_TRUE(platform::IsTextInputActive());
  input::QueueText("Zoë");
  // Text input is off again before the dispatch, yet "Zoë" arrives: whether text is wanted is
  // decided when it is queued, not when it is handed out.
  platform::EndTextInput();
  input::QueueText("lost too");
  EXPECT_EQ(Dispatch(), (Lines{"TextInput Zoë"}));
}

// The SDL side: what the platform reports becomes the same events, in design units.
class SdlInputTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // SDL's event subsystem has to be running before the input layer starts on it; TearDown undoes
    // the two in reverse.
    input::Start();
    platform::SetFitMode(0);
    platform::SetWindowPixels(1200, 800);  // two pixels a design unit
  }
  void TearDown() override {
    input::Stop();
    platform::SetWindowPixels(platform::kDesignWidth, platform::kDesignHeight);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    InputTest::TearDown();
    // The handler captures this fixture, so it must not stay registered once the fixture is
    // destroyed.
    platform::SetInputHandler(nullptr);
  }
  // The run loop's part: pump what SDL has, then hand it to the game.
  std::vector<std::string> Pump() {
    // Takes the events from SDL's own queue, which the controller test needs because SDL itself
    // posts the plug, button and axis events there. The other tests build events by hand and pass
    // them straight to OnSdlEvent.
    SDL_Event e;
    while (SDL_PollEvent(&e)) input::OnSdlEvent(e);
    return Dispatch();
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // SDL_Event is a union, and motion and button events lay out their fields differently, so the
  // position has to be written through the member that fits the type. `which` names the source:
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. At 1200 ×
  // 800 with two pixels a unit, (0.25, 0.5) is pixel (300, 400) and design point (150, 200).
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Of(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    return e;
  }
};

TEST_F(SdlInputTest, PlatformEventsBecomeInputEvents) {
  struct Case {
    std::string what;
    std::vector<SDL_Event> sdl;
    Lines events;
  };
  SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
  right.button.button = SDL_BUTTON_RIGHT;
  // In the finger case id 0 becomes touch 1 and id 77 touch 2. Lifting id 0 frees number 1, which
  // id 5 then takes, and the motion of id 999 gives nothing because it never went down. In the
  // focus case two reports of loss and two of return leave one event each.
  const std::vector<Case> cases = {
      {"keys by name; a held key's repeats are not new presses",
       {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, true),
        Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_MENU),
        Key(SDL_KEYDOWN, SDLK_F1), Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_a)},
       {"KeyDown Escape", "KeyUp Escape", "KeyDown AC Back", "KeyDown Menu", "KeyDown F1",
        "KeyDown Left", "KeyDown A"}},
      {"the mouse, in design units, is the pointer and touch 0",
       {Mouse(SDL_MOUSEBUTTONDOWN, 600, 400), Mouse(SDL_MOUSEMOTION, 100, 50),
        Mouse(SDL_MOUSEBUTTONUP, 100, 50), right},
       {"PointerDown 300 200", "TouchBegin 0 300 200", "PointerMove 50 25", "TouchMove 0 50 25",
        "PointerUp 50 25", "TouchEnd 0 50 25"}},
      {"a pointer made from a finger is the pointer only",
       {Mouse(SDL_MOUSEBUTTONDOWN, 600, 400, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEBUTTONUP, 600, 400, SDL_TOUCH_MOUSEID)},
       {"PointerDown 300 200", "PointerUp 300 200"}},
      {"fingers get numbers from 1, the lowest free first, whatever the platform's ids",
       {Finger(SDL_FINGERDOWN, 0, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
        Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 5, 1, 1), Finger(SDL_FINGERMOTION, 999, 0, 0)},
       {"TouchBegin 1 150 200", "TouchBegin 2 300 100", "TouchMove 1 300 200", "TouchEnd 1 300 200",
        "TouchBegin 1 600 400"}},
      {"focus from the window and from the application",
       {Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST), Of(SDL_APP_WILLENTERBACKGROUND),
        Of(SDL_APP_DIDENTERFOREGROUND), Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"FocusLost", "FocusGained"}},
      {"quit", {Of(SDL_QUIT)}, {"Quit"}},
  };
  // The cases share one input state, with no reset between them, so each must leave the mouse
  // button and the focus as the next expects them. The finger case ends with two fingers still
  // down, which matters to a finger case added after it.
  for (const Case& c : cases) {
    for (const SDL_Event& e : c.sdl) input::OnSdlEvent(e);
    EXPECT_EQ(Dispatch(), c.events) << c.what;
  }
}

TEST_F(SdlInputTest, TypingReachesTheGameOnlyWhileTextInputIsOn) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
  input::OnSdlEvent(text);
  // A repeat is dropped while no field is open, as for the other keys. The same event passes
  // further down, where text input is on and a held Backspace must go on deleting.
  input::OnSdlEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
  EXPECT_EQ(Dispatch(), Lines{});

  platform::BeginTextInput();
  input::OnSdlEvent(text);
  input::OnSdlEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
  input::OnSdlEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));  // held: keeps deleting
  EXPECT_EQ(Dispatch(), (Lines{"TextInput é", "KeyDown Backspace", "KeyDown Backspace"}));
}

// A controller plugged in, used and pulled out, as SDL reports a real one.
TEST_F(SdlInputTest, AControllerIsFollowedByIdentityFromPlugToUnplug) {
  // Attaches a virtual pad with 6 axes, 15 buttons and no hat, so no hardware is needed. The
  // result is a device index, which can shift as devices come and go; the instance id fetched from
  // it stays with this pad and is what the events carry.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  const std::string added = "ControllerAdded " + std::to_string(id) + " Virtual Controller";
  EXPECT_EQ(Pump(), Lines{added});
  ASSERT_EQ(platform::ConnectedControllers(),
            (std::vector<platform::ControllerInfo>{{id, "Virtual Controller"}}));

  // SDL finds a joystick by instance id only once it has been opened, so a non-null result shows
  // that the input layer opened the pad when it handled the plug event.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  // Values set on a virtual pad turn into events only at an update. The axis is reported before
  // the button although it was set second, and -32768, the lowest raw value, becomes -1.
  SDL_JoystickUpdate();
  const std::string pad = std::to_string(id);
  EXPECT_EQ(Pump(),
            (Lines{"ControllerAxis " + pad + " leftx -1", "ControllerButton " + pad + " a 1"}));

  // Pulled out while held: nothing stays held, and the id is gone.
  SDL_JoystickDetachVirtual(index);
  // Only the last event is held to its place. The two releases are searched for anywhere before
  // it, so the test does not depend on the order in which they come.
  const Lines gone = Pump();
  ASSERT_FALSE(gone.empty());
  EXPECT_EQ(gone.back(), "ControllerRemoved " + pad);
  EXPECT_NE(std::find(gone.begin(), gone.end(), "ControllerButton " + pad + " a 0"), gone.end());
  EXPECT_NE(std::find(gone.begin(), gone.end(), "ControllerAxis " + pad + " leftx 0"), gone.end());
  EXPECT_TRUE(platform::ConnectedControllers().empty());
}

}  // namespace
