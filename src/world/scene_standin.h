// Stand-in for the scene assembly's state until the world's scene code exists: the floor of the
// location shown, and the person the camera follows. The assembly sets them for each scene.
#pragma once

struct ArenaState {
  double arenaWidth = 1000;   // floor length, world units
  double arenaHeight = 500;   // depth of the floor's front edge
  double arenaHorizon = 220;  // depth of the back-wall line
  int camFoc = 0;             // the person the camera follows
};
static_assert(sizeof(ArenaState) < 1 << 20, "reset on the stack: keep it small");

inline ArenaState arena;
