// What the online notice left for the game to act on.
#pragma once

struct OnlineNoticeState {
  int adCrossover = 0;  // the cross-promotion offer the notice names, 0 none
};
static_assert(sizeof(OnlineNoticeState) < 1 << 20, "reset on the stack: keep it small");

inline OnlineNoticeState notice;
