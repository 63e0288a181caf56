// What the scripted war stories share: picking a cast from the roster, bringing it to the
// district, setting the scene up as a fight scene would (so the roster's off-screen moves leave
// the cast where it was put) and going on in story mode, and the screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace war_kit {

inline std::size_t Row(int n) { return static_cast<std::size_t>(n); }
inline int Team(int c) { return ToWhole(roster.charTeam[Row(c)]); }
inline bool Powered(int c) { return ToWhole(roster.charTransform[Row(c)]) != 0; }

// The first characters of a team (0: independents) with powers, not yet taken.
inline std::vector<int> Pick(int team, int count, const std::vector<int>& taken) {
  std::vector<int> found;
  for (int c = 1; c <= no_chars && static_cast<int>(found.size()) < count; ++c) {
    bool used = false;
    for (int t : taken) used = used || t == c;
    if (!used && Team(c) == team && (team == 0 || Powered(c))) found.push_back(c);
  }
  return found;
}

// Everyone else leaves the district, so the scene holds only the cast brought to it.
inline void EmptyDistrict(int place) {
  for (int c = 1; c <= no_chars; ++c)
    if (ToWhole(roster.charLocation[Row(c)]) == place)
      roster.charLocation[Row(c)] = place == 1 ? 2 : 1;
}

// The character comes to the district, alive and well, in the identity given.
inline void Bring(int c, int place, int identity) {
  RelocateChar(c, place, 0, 0);
  roster.charCostume[Row(c)] = identity;
  roster.charDead[Row(c)] = 0;
  roster.charHealth[Row(c)] = 10000;
}

// The scene at the district, set up as a fight scene and then run in story mode.
inline void OpenScene(int place) {
  gam.gamLocation = place;
  gam.gamMode = 0;
  scr.screen = ScreenId::kGame;
  SetUpGame();
  gam.gamMode = 1;
}

// The stories' command line: --out DIR, --seed N and --place LOCATION (a district in play).
struct StoryArgs {
  std::string out;
  std::uint64_t seed = 1;
  int place = 29;
};
// False, having said why, on an unknown option, no --out or a place that is not a district.
inline bool ReadStoryArgs(const char* tool, int argc, char** argv, StoryArgs& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue) {
      args.out = argv[++i];
    } else if (a == "--seed" && hasValue) {
      args.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--place" && hasValue) {
      args.place = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "%s: unknown option %s (see tools/%s.cpp)\n", tool, a.c_str(), tool);
      return false;
    }
  }
  if (args.out.empty() || args.place < kFirstDistrict || args.place > kLastDistrict ||
      !kLocationTable[Row(args.place)].inPlay) {
    std::fprintf(stderr, "%s: --out DIR is needed, and --place a district in play\n", tool);
    return false;
  }
  return true;
}

inline bool Shot(const char* tool, const std::string& dir, const std::string& name) {
  const std::string path = dir + "/" + name;
  const bool ok = platform::WriteScreenshot(path);
  std::printf("%s: %s%s\n", tool, path.c_str(), ok ? "" : " (not written)");
  return ok;
}

}  // namespace war_kit
