// The character editor's and the roster browser's choices that outlive their screens, and the
// editor's own state while it is open.
#pragma once

#include <array>

namespace platform {
class Clip;
class TextField;
}  // namespace platform

struct EditorState {
  int editChar = 0;  // the roster number the editor works on; start-up draws it
  int focChar = 0;   // the roster browser's focused character; start-up draws it

  // The editor while it is open.
  std::array<int, 5> tabHome = {0, 21, 15, 22, 25};  // home page of tabs 1-4
  int confirmer = 0;          // 1 while "Control" waits for its confirming press
  bool controlTaken = false;  // "Control" made the edited character the user's on this visit
  int limbFoc = 3;            // costume slot 1-32 the colour sliders tint
  int limbOldFoc = 3;         // its value when the tint target last blinked

  // The screen's own drawables; null when absent or once the editor has left.
  platform::Clip* background = nullptr;
  platform::Clip* tabs = nullptr;
  platform::Clip* copyArrow = nullptr;
  std::array<platform::Clip*, 4> slider{};  // 1 red, 2 green, 3 blue
  platform::Clip* nameFrame = nullptr;      // the name box's art
  platform::TextField* nameBox = nullptr;   // the name as typed
  bool nameTyping = false;                  // the name box has the keyboard
  double lastPointerY = 0;                  // the pointer at the end of the last tick, design units
};

inline EditorState editor;
