// What start-up could not load, so that the loader can say so instead of waiting for ever.
#pragma once

#include <string>

struct LoadStatus {
  std::string charactersProblem;  // why Characters.txt did not load; empty while all is well
  std::string framesProblem;      // why Frames.txt did not load
};

inline LoadStatus loadStatus;
