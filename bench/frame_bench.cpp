// Whole frames of a 20-against-20 fight: the game tick, then the frame drawn and presented,
// headless or in a 1920 × 1080 window (which needs a display: run it under Xvfb). Reports the
// process's processor time per frame, every thread counted (the drawing's bands and SDL's), its
// peak resident memory and what it holds at the end (`end_mb`). Run one frame benchmark per
// process (--benchmark_filter), since the peak is the process's; the frame copy, the yardstick,
// may share it (it runs last).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_clock.h"
#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/renderer.h"
#include "render_scenes.h"

namespace {

void FightFrames(benchmark::State& state, bool window) {
  platform::SetLogSink([](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::kError) std::fprintf(stderr, "%s\n", line.c_str());
  });
  if (window && !platform::OpenWindowRenderer(1920, 1080, "frame_bench")) {
    state.SkipWithError("no window (run under a display, such as Xvfb)");
    return;
  }
  if (!render_scenes::LoadFight("frame_bench")) {
    state.SkipWithError("the fight could not be set up");
    return;
  }
  for (int tick = 0; tick < 30; ++tick) {  // art and first choices warm up
    GameScreen();
    platform::DrawFrame();
    platform::PresentFrame();
  }
  const double cpu0 = bench_clock::ProcessCpuSeconds();
  for (auto _ : state) {
    GameScreen();
    platform::DrawFrame();
    platform::PresentFrame();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_frame"] = (bench_clock::ProcessCpuSeconds() - cpu0) * 1000 / frames;
  state.counters["end_mb"] = bench_clock::ResidentMegabytes();
  state.counters["peak_mb"] = bench_clock::PeakMegabytes();
  state.counters["pictures_mb"] = static_cast<double>(platform::PictureBytes()) / (1 << 20);
  platform::SetLogSink(nullptr);
}

void BM_HeadlessFightFrame(benchmark::State& state) { FightFrames(state, false); }
BENCHMARK(BM_HeadlessFightFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_WindowFightFrame(benchmark::State& state) { FightFrames(state, true); }
BENCHMARK(BM_WindowFightFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

// memcpy of one 1920 × 1080 frame of four-byte pixels, one thread; after the frames, so their
// peak is read before it.
void BM_FrameCopy1080p(benchmark::State& state) { bench_clock::CopyFrames(state, 1920, 1080); }
BENCHMARK(BM_FrameCopy1080p)->Unit(benchmark::kMicrosecond);

}  // namespace
