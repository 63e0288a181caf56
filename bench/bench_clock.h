// What the frame benchmarks count besides Google Benchmark's own columns: the processor time of
// the whole process (every thread), its peak memory, and the yardstick they are read against, a
// plain copy of one frame's pixels.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

namespace bench_clock {

// Processor time of the whole process so far, every thread counted.
inline double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The process's peak resident memory so far.
inline double PeakMegabytes() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_maxrss) / 1024;
}

// The process's resident memory now.
inline double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One frame of four-byte pixels copied with memcpy per iteration, on one thread.
inline void CopyFrames(benchmark::State& state, int width, int height) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> from(pixels, 0xff336699u), to(pixels, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), pixels * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels * 4));
}

// Two readings of the host rather than of the game, timed beside the frames so that a slow run can
// be told apart from a slow frame. The machine is shared: at times the same binary runs its frames
// 1.8 times as long while the copy hardly changes.

// Dependent reads round a random cycle of cache lines over `megabytes` (per iteration 4096 reads;
// `ns_per_read` is what one costs): a few tens of nanoseconds while the cycle stays in the
// last-level cache, a hundred and more once it is pushed out to memory. The crowd's frame reads
// about 6 MB of pictures, canvas and clips, so a cycle of that size fares as its frames do.
inline void ChaseMemory(benchmark::State& state, std::size_t megabytes) {
  constexpr std::size_t kLine = 64 / sizeof(std::uint32_t);
  const std::size_t lines = megabytes * (1u << 20) / 64;
  std::vector<std::uint32_t> next(lines * kLine, 0);
  std::vector<std::uint32_t> order(lines);
  for (std::size_t i = 0; i < lines; ++i) order[i] = static_cast<std::uint32_t>(i);
  std::uint64_t seed = 0x9e3779b97f4a7c15ull;
  for (std::size_t i = lines - 1; i > 0; --i) {  // a fixed shuffle: the same cycle every run
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    std::swap(order[i], order[static_cast<std::size_t>(seed >> 33) % (i + 1)]);
  }
  for (std::size_t i = 0; i < lines; ++i) next[order[i] * kLine] = order[(i + 1) % lines];
  constexpr int kReads = 4096;
  std::uint32_t at = order[0];
  for (auto _ : state) {
    for (int i = 0; i < kReads; ++i) at = next[at * kLine];
    benchmark::DoNotOptimize(at);
  }
  state.counters["ns_per_read"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kReads,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A chain of multiplies in registers, touching no memory: the core's own speed.
inline void SpinCore(benchmark::State& state) {
  std::uint64_t x = 1;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) x = x * 6364136223846793005ull + 1442695040888963407ull;
    benchmark::DoNotOptimize(x);
  }
}

}  // namespace bench_clock
