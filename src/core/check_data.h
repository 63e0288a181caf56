// `hallowmere --check-data`: every problem in the data folder, all of them, then a verdict.
#pragma once

#include <string>

// Prints each problem (file and record or line) and returns how many there were.
int CheckData(const std::string& dataDir);
