// What the online notice left for the game to act on.
#pragma once

#include <string>
#include <vector>

struct OnlineNoticeState {
  int adCrossover = 0;                  // the cross-promotion offer the notice names, 0 none
  std::vector<std::string> onlineData;  // the notice's fields as text; empty until it arrives
};
static_assert(sizeof(OnlineNoticeState) < 1 << 20, "reset on the stack: keep it small");

inline OnlineNoticeState notice;
