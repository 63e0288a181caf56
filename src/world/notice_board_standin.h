// Stand-in for the notice board of the location shown until the backgrounds carry one.
#pragma once

struct SceneBoardStandin {
  int boardPresent = 0;  // 1 when the background has a notice board
  double boardX = 0;     // its x, world units
};
static_assert(sizeof(SceneBoardStandin) < 1 << 20, "reset on the stack: keep it small");

inline SceneBoardStandin sceneBoard;
