// Ticks per second of a fight scene of computer-controlled people, 20 against 20 and side against
// side: the whole game tick (input, behaviour, command resolution, animation, strikes, collision,
// condition, posing and the depth sort) without the raster drawing, which scene_bench measures.
// Every figure is processor time of the one thread the game runs on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "frontend/roster_screens.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "render_scenes.h"

namespace {

// A fight logs every reel, fall and parry: thousands of lines that would bury the table, with
// their printing timed as part of the ticks. Errors still show.
void QuietLog() {
  platform::SetLogSink([](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::kError) std::fprintf(stderr, "%s\n", line.c_str());
  });
}

// 2 against 2 and 20 against 20, to see how the tick grows with the crowd; the first 600 ticks
// after the warm-up, both casts still on their feet and in the thick of it.
void BM_FightTickN(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QuietLog();
  if (!render_scenes::LoadFight("fight_bench", side)) {
    platform::SetLogSink(nullptr);
    state.SkipWithError("the fight could not be set up");
    return;
  }
  for (int tick = 0; tick < 30; ++tick) GameScreen();  // art and first choices warm up
  for (auto _ : state) GameScreen();
  state.SetItemsProcessed(state.iterations());
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::SetLogSink(nullptr);
}

BENCHMARK(BM_FightTickN)->Arg(2)->Arg(20)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
