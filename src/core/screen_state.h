// The fields every screen shares, the screen numbers, and the screen's measured geometry.
#pragma once

#include <string>

// The value of `screen`: which screen is shown. 0 only during start-up and at the very end.
namespace ScreenId {
inline constexpr int kFramer = -1;
inline constexpr int kStartUp = 0;
inline constexpr int kTitles = 1;
inline constexpr int kOptions = 2;
inline constexpr int kCrossover = 6;
inline constexpr int kCalibration = 9;
inline constexpr int kControls = 10;
inline constexpr int kGame = 50;
inline constexpr int kEditor = 60;
inline constexpr int kEditSelect = 61;
inline constexpr int kMatchSetup = 62;
inline constexpr int kSave = 90;
inline constexpr int kMap = 91;
inline constexpr int kTimeMachine = 92;
inline constexpr int kCommercialBreak = 100;
}  // namespace ScreenId

struct ScreenState {
  int screen = 0;        // ScreenId shown, or the next one once the current screen leaves
  int newScreen = 0;     // where a transitional screen (save, map, advert break) hands on to
  int oldScreen = 0;     // the screen recorded by the last set-up that records it
  int screenPage = 0;    // menu page of the current screen
  int screenTab = 0;     // editor tab or roster-browser category
  int screenAgenda = 0;  // why the current screen was entered (100 store / 101 restore snapshot)
  int screenPaused = 0;  // 1 while the program is in the background
  int go = 0;            // non-zero when the current screen is to end (a GoCode on the Game screen)
  int gotim = 0;         // ticks since the screen began
  int keytim = 0;        // input lock-out, ticks

  // Geometry, measured once at start-up. The game works in design units, so resX = resY = 1.
  int screenWidth = 600, screenHeight = 400;  // the stage, design units
  double resX = 1, resY = 1;                  // design units per stage unit
  int screenDeviceWidth = 600, screenDeviceHeight = 400;  // the display, pixels, larger first
  double screenSize = 0;                                  // longer side of the display, inches
};
static_assert(sizeof(ScreenState) < 1 << 20, "reset on the stack: keep it small");

inline ScreenState scr;
