// The scene of the location shown: its floor, the person the camera follows, and the scene
// clips the assembly builds (each exists only while its scene is shown; null otherwise).
#pragma once

#include <array>

#include "world/locations.h"

namespace platform {
class Clip;
}

struct ArenaState {
  double arenaWidth = 1200;   // floor length, world units; x runs from 0 to it
  double arenaHeight = 400;   // depth of the floor's front edge; never less than the screen's
  double arenaHorizon = 225;  // depth of the back-wall line
  int camFoc = 0;             // the person the camera follows

  // Scene clips, children of the stage.
  platform::Clip* gBGClip = nullptr;      // background, frame = location
  platform::Clip* gFGClip = nullptr;      // foreground: Rooftop and Docks
  platform::Clip* gUpperCells = nullptr;  // the Prison Block's upper tier and its doors
  platform::Clip* gShower = nullptr;      // the Bathroom's water
  platform::Clip* gBasket = nullptr;      // the basketball net
  platform::Clip* gLighting = nullptr;    // the light overlay, above the depth-sorted scene
  double basketX = 624, basketY = 60;     // the net's world point

  // The city map and its markers, and the border round the game scene.
  platform::Clip* gMap = nullptr;
  platform::Clip* gMapHighlightSmall = nullptr;
  platform::Clip* gMapHighlightLarge = nullptr;
  std::array<platform::Clip*, kLastDistrict + 1> mapSegment{};  // per location 1-40; null none
  platform::Clip* gScreenBorder = nullptr;                      // made by the game scene's set-up
  int mapBorderTim = 0;                                         // border updates during a war, 0-9
};
static_assert(sizeof(ArenaState) < 1 << 20, "reset on the stack: keep it small");

inline ArenaState arena;
