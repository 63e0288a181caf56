// Reading Frames.txt after the roster and the stores; the loader waits for it.
#pragma once

#include <cstddef>

// The most a pose file may hold: a library of the largest count the reader takes.
inline constexpr std::size_t kMaxFramesFileBytes = 8u << 20;

void LoadFrames();
