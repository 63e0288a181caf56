// The headless frame time of a 40-person scene: roster characters dressed onto the headless
// renderer, then per tick every person posed, the depth sort, and the frame drawn and presented.
// Google Benchmark's CPU column counts the process's processor time, every thread of it (the
// drawing's bands too); `cpu_ms_per_frame` says the same per frame. A plain copy of one frame's
// pixels, timed in the same run, is the yardstick to read the frames against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_clock.h"
#include "platform/pixman_canvas.h"
#include "platform/renderer.h"
#include "render_scenes.h"

namespace {

// One steady frame: the crowd posed, then the frame drawn and shown. Kept out of line so that a
// profiler can count the steady frames alone (see BM_SceneFrameCounted).
[[gnu::noinline]] void SteadyFrame(int tick) {
  render_scenes::PoseCrowd(tick);
  platform::DrawFrame();
  platform::PresentFrame();
}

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
  for (; tick < 30; ++tick) {
    render_scenes::PoseCrowd(tick);
    platform::DrawFrame();
  }
  const double cpu0 = bench_clock::ProcessCpuSeconds();
  for (auto _ : state) SteadyFrame(++tick);
  const double frames = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * render_scenes::kCrowd);
  state.counters["cpu_ms_per_frame"] = (bench_clock::ProcessCpuSeconds() - cpu0) * 1000 / frames;
  state.counters["clips_on_stage"] = platform::Stage().NumChildren();
}
void BM_SceneFrame(benchmark::State& state) { SceneFrames(state); }
BENCHMARK(BM_SceneFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same frames drawn by the calling thread alone: the whole work of a frame.
void BM_SceneFrameOneThread(benchmark::State& state) {
  platform::PixmanCanvas::SetBands(1);
  SceneFrames(state);
  platform::PixmanCanvas::SetBands(0);
}
BENCHMARK(BM_SceneFrameOneThread)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The one-thread frames again, sixty steady frames exactly: the same frames in every run, to
// compare instruction counts (callgrind --toggle-collect='*SteadyFrame*'
// --benchmark_filter=Counted).
void BM_SceneFrameCounted(benchmark::State& state) { BM_SceneFrameOneThread(state); }
BENCHMARK(BM_SceneFrameCounted)
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// And in bands: the band thread's share is counted with --toggle-collect='*BandPool*_M_run*'.
void BM_SceneFrameBandedCounted(benchmark::State& state) { SceneFrames(state); }
BENCHMARK(BM_SceneFrameBandedCounted)
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// memcpy of one 600 × 400 frame of four-byte pixels, one thread.
void BM_FrameCopy(benchmark::State& state) { bench_clock::CopyFrames(state, 600, 400); }
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

// The host's readings (see bench_clock.h), to tell a slow machine from a slow frame: the frame's
// processor time follows the chase over 6 MB (whether the frame's 6 MB stay in the cache the host
// leaves it), not the core's own speed. The sizes between show where the host's share ends.
void BM_HostMemoryChase(benchmark::State& state) {
  bench_clock::ChaseMemory(state, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(BM_HostMemoryChase)->ArgName("MB")->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);
void BM_HostCore(benchmark::State& state) { bench_clock::SpinCore(state); }
BENCHMARK(BM_HostCore)->Unit(benchmark::kMicrosecond);

}  // namespace
