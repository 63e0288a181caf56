// The headless frame time of a 40-person scene: roster characters dressed onto the headless
// renderer, then per tick every person drawn, the depth sort, and the frame drawn and presented.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "platform/app_files.h"
#include "platform/renderer.h"
#include "world/camera.h"

namespace {

constexpr int kPersons = 40;

// Roster characters 1-40 loaded as the persons of a game scene, standing in a crowd.
bool LoadScene() {
  if (!bench_support::LoadShippedData("scene_bench", kPersons)) return false;
  cam = {};
  drawList = {};
  players = {};
  scr.screen = ScreenId::kGame;
  players.no_plays = kPersons;
  for (int person = 1; person <= kPersons; ++person) {
    const auto n = static_cast<size_t>(person);
    players.pChar[n] = person;
    LoadPlayer(person);
    players.pX[n] = 20 + (person - 1) % 10 * 60;
    players.pY[n] = 250 + (person - 1) / 10 * 30;
    players.pFilterZ[n] = players.pY[n];
  }
  return true;
}

// One tick's drawing: every person posed and drawn, the depth sort, the frame presented.
void DrawTick(int tick) {
  for (int person = 1; person <= kPersons; ++person) {
    const auto n = static_cast<size_t>(person);
    players.pAnimFrame[n] = (tick / 10 + person) % 2 + 1;
    players.pFilterZ[n] = players.pY[n] + (person * 7 + tick) % 20;  // people pass each other
    RenderFrame(person);
  }
  DepthSorting();
  platform::DrawFrame();
  platform::PresentFrame();
}

void BM_SceneFrame(benchmark::State& state) {
  if (!LoadScene()) {
    state.SkipWithError("the scene could not be loaded");
    return;
  }
  // Art is rasterised on first use: the warm-up ticks fill the cache, so the figure is the
  // steady frame time.
  int tick = 0;
  for (; tick < 30; ++tick) DrawTick(tick);
  for (auto _ : state) DrawTick(++tick);
  state.SetItemsProcessed(state.iterations() * kPersons);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
