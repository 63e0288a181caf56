#include "control/input_devices.h"

#include "control/menu_input.h"
#include "core/screen_state.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

void HandleInput(const platform::InputEvent& event) {
  using platform::InputKind;
  switch (event.kind) {
    case InputKind::kPointerDown:
      // A press that is already held keeps where it began.
      if (ctl.cClick <= 0) {
        ctl.cMouseSX = event.x;
        ctl.cMouseSY = event.y;
      }
      ctl.cClick = 1;
      FeedMenuInput(event);
      break;
    case InputKind::kPointerUp:
      ctl.cClick = -1;
      FeedMenuInput(event);
      break;
    case InputKind::kPointerMove:
    case InputKind::kControllerAdded:
    case InputKind::kControllerRemoved:
    case InputKind::kControllerButton:
    case InputKind::kControllerAxis:
      FeedMenuInput(event);
      break;
    case InputKind::kKeyDown:
      if (event.name == "Escape" || event.name == "AC Back") ctl.cExit = 1;
      if (event.name == "Menu" || event.name == "F1") ctl.cPause = 1;
      break;
    case InputKind::kFocusLost:
      if (scr.screenPaused == 0) {
        platform::sound::PauseAll();
        scr.screenPaused = 1;
      }
      break;
    case InputKind::kFocusGained:
      if (scr.screenPaused > 0) {
        platform::sound::ResumeAll();
        scr.screenPaused = 0;
      }
      break;
    case InputKind::kQuit:
      // A closed window ends the program the way the title screen's back key does.
      scr.screen = ScreenId::kStartUp;
      platform::RequestQuit();
      break;
    default:
      break;
  }
}

}  // namespace

void LoadInputDevices() {
  ctl = {};
  pads = {};
  platform::SetInputHandler(HandleInput);
}
