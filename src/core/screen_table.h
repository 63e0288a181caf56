// The one table of screens: each ScreenId with its label, set-up step and per-tick handler, the
// common fields its set-up gives, how it leaves and where it leads. The redirect routes by it and
// every screen's set-up and leaving go through the protocol steps below.
#pragma once

#include <span>
#include <string>

#include "core/screens.h"

namespace platform {
class Clip;
}

enum class Leaving {
  kWhileOwnScreen,  // stays while scr.screen holds its own id; leaves at the end of that tick
  kWhileGoZero,     // stays while scr.go is 0; then picks scr.screen itself and leaves
};

// `leadsTo` for the screens that hand on to whatever scr.newScreen names.
inline constexpr int kToNewScreen = -1000;

struct ScreenRow {
  int id;
  const char* label;  // the name the redirect knows the screen by
  TickHandler setUp;
  TickHandler handler;
  int startKeytim;        // input lock at set-up, ticks
  bool clearsGo;          // set-up sets go to 0
  bool recordsOldScreen;  // set-up records oldScreen = screen
  bool setsOwnScreen;     // set-up stores its own id in screen
  bool resetsCameraPosition;
  bool resetsZoom;
  int startPage;  // screenPage at set-up; 0 leaves it as it is
  Leaving leaving;
  int leadsTo;       // where the way back (or the hand-on) goes; 0 ends the program
  int handsOn;       // newScreen given when leadsTo is a transitional screen; 0 none
  int leavesOnTick;  // a transitional screen leaves by itself on this tick; 0 takes input
};

std::span<const ScreenRow> ScreenTable();
// The row of `screenId`, or null for a value outside the table.
const ScreenRow* FindScreenRow(int screenId);

// Set-up protocol: gotim 0, the start keytim, go, oldScreen, camera and page as the row says.
void BeginScreenSetUp(int screenId);
// The container for everything the current screen draws, made by its set-up (any stale one is
// dropped) and removed when it leaves; ScreenLayer() is null between screens.
platform::Clip* OpenScreenLayer();
platform::Clip* ScreenLayer();
void CloseScreenLayer();
// Leaving protocol: the layer goes, the handler stops and the redirect runs.
void LeaveScreen();
