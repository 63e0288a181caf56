// What the benchmarks share: the shipped roster and pose library loaded from data/, on a reset
// state with a seeded random source and the headless renderer open.
#pragma once

#include <cstdio>
#include <string>

#include "bodies/pose_library.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/app_files.h"
#include "platform/renderer.h"
#include "core/source_tree.h"

namespace bench_support {

// False, with a line naming `bench`, when data/ holds fewer than `characters` characters, the
// poses do not load or no renderer opens.
inline bool LoadShippedData(const char* bench, int characters) {
  ResetGameState();
  SeedRandom(1);
  const std::string data = std::string(SourceTreeDir()) + "/data";
  platform::SetDataDir(data);
  std::string roster, frames, reason;
  RosterReport report;
  if (!platform::ReadWholeFile(data + "/Characters.txt", &roster, &reason) ||
      ParseDefaultChars(roster, MoveArsenalLists(), report) < characters) {
    std::fprintf(stderr, "%s: data/Characters.txt holds fewer than %d characters\n", bench,
                 characters);
    return false;
  }
  if (!platform::ReadWholeFile(data + "/Frames.txt", &frames, &reason) || !FramesLoaded(frames)) {
    std::fprintf(stderr, "%s: data/Frames.txt could not be read\n", bench);
    return false;
  }
  if (!platform::RendererOpen() && !platform::OpenHeadlessRenderer()) {
    std::fprintf(stderr, "%s: no headless renderer\n", bench);
    return false;
  }
  return true;
}

}  // namespace bench_support
