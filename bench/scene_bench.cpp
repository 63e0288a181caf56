// The headless frame time of a 40-person scene: roster characters dressed onto the headless
// renderer, then per tick every person posed, the depth sort, and the frame drawn and presented.
#include <benchmark/benchmark.h>

#include "platform/pixman_canvas.h"
#include "platform/renderer.h"
#include "render_scenes.h"

namespace {

void SceneFrames(benchmark::State& state) {
  // A fresh stage each run: Google Benchmark may call this more than once, and only the 40
  // persons of this run are drawn.
  if (!render_scenes::LoadCrowd("scene_bench")) {
    state.SkipWithError("the scene could not be loaded");
    return;
  }
  // Art is rasterised on first use: the warm-up ticks fill the caches, so the figure is the
  // steady frame time.
  int tick = 0;
  for (; tick < 30; ++tick) render_scenes::PoseCrowd(tick);
  for (auto _ : state) {
    render_scenes::PoseCrowd(++tick);
    platform::DrawFrame();
    platform::PresentFrame();
  }
  state.SetItemsProcessed(state.iterations() * render_scenes::kCrowd);
  state.counters["clips_on_stage"] = platform::Stage().NumChildren();
}
void BM_SceneFrame(benchmark::State& state) { SceneFrames(state); }
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// The same frames drawn by the calling thread alone: the whole work of a frame, which a loaded
// machine cannot hide by sharing it out.
void BM_SceneFrameOneThread(benchmark::State& state) {
  platform::PixmanCanvas::SetBands(1);
  SceneFrames(state);
  platform::PixmanCanvas::SetBands(0);
}
BENCHMARK(BM_SceneFrameOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
