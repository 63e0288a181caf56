// Shared set-up of the scene tests: a location measured as a scene has it, a few persons in it
// with person 1 the user's, and the sounds the scene asked for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/player.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/locations.h"

namespace world_test {

inline std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Every sound asked for since the test's set-up, by name.
inline std::vector<std::string> played;
inline void Record(const SoundName& sound, double) { played.push_back(sound); }

class SceneTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadSounds();
    played.clear();
    effectSink = Record;
    gam.gamMode = 1;
  }
  void TearDown() override { effectSink = nullptr; }

  // Persons 1..count play characters 1..count; person 1 is the user's.
  static void Cast(int count) {
    players.no_plays = count;
    players.matchPlayer = 1;
    for (int v = 1; v <= count; ++v) {
      players.pChar[Row(v)] = v;
      players.pActive[Row(v)] = 100;
    }
    players.pControl[1] = 1;
  }
  // The scene is in the location, its arena sized as the scene sizes it; nothing measured yet.
  static void FitArena(int location) {
    gam.gamLocation = location;
    const std::size_t l = Row(location);
    arena.arenaWidth = locations.mapWidth[l];
    arena.arenaHeight = std::max(locations.mapHeight[l], 400.0);
    arena.arenaHorizon = locations.mapHorizon[l];
  }
  // The location with its walls and doors in place.
  static void Show(int location) {
    FitArena(location);
    MeasureBlocks();
    MeasureDoors();
  }
  // One collision step of a person that moved from `from` to `to`, on the floor at `to`.
  static void Step(int person, double fromX, double fromY, double toX, double toY) {
    auto& p = players;
    const std::size_t n = Row(person);
    p.pOldX[n] = fromX;
    p.pOldY[n] = fromY;
    p.pX[n] = toX;
    p.pY[n] = p.pGround[n] = toY;
    EnforceBlocks(person);
  }
  static bool Played(const SoundName& sound) {
    return std::find(played.begin(), played.end(), sound) != played.end();
  }
};

}  // namespace world_test
