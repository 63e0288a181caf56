// Whole frames of a 20-against-20 fight: the game tick, then the frame drawn and presented,
// headless or in a 1920 × 1080 window (which needs a display: run it under Xvfb). Reports the
// process's processor time per frame, every thread counted (the drawing's own threads and the
// GL driver's), and its peak resident memory. Run one benchmark per process
// (--benchmark_filter), since the peak is the process's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/renderer.h"
#include "render_scenes.h"

namespace {

double ProcessCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

double PeakMegabytes() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_maxrss) / 1024;
}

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
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : state) {
    GameScreen();
    platform::DrawFrame();
    platform::PresentFrame();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_frame"] = (ProcessCpuSeconds() - cpu0) * 1000 / frames;
  state.counters["peak_mb"] = PeakMegabytes();
  state.counters["pictures_mb"] = static_cast<double>(platform::PictureBytes()) / (1 << 20);
  platform::SetLogSink(nullptr);
}

void BM_HeadlessFightFrame(benchmark::State& state) { FightFrames(state, false); }
BENCHMARK(BM_HeadlessFightFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_WindowFightFrame(benchmark::State& state) { FightFrames(state, true); }
BENCHMARK(BM_WindowFightFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
