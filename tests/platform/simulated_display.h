// A display of the test's own for the run loop's pacing: a clock that moves only when the loop
// waits, when a tick takes time or when a present waits for the next refresh of a display of
// this many hertz.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app.h"
#include "platform/renderer.h"

namespace hallowmere_test {

struct SimulatedDisplay {
  explicit SimulatedDisplay(double hz, bool presents = false) : hz(hz), presents(presents) {}
  double hz;
  bool presents;                   // a present shows the picture in the window first
  double clock = 0;                // seconds
  std::vector<double> tickStarts;  // the clock as each tick began, for a test that keeps them
  std::vector<long long> shown;    // ticks run by each present

  platform::Pacing Pacing() {
    return {[this] { return clock; }, [this](double reading) { clock = std::max(clock, reading); },
            [this] {
              if (presents) platform::PresentFrame();
              shown.push_back(platform::TickCount());
              clock = (std::floor(clock * hz + 1e-9) + 1) / hz;
            }};
  }
  long long TicksIn(double from, double to) const {
    return std::count_if(tickStarts.begin(), tickStarts.end(),
                         [&](double t) { return t >= from - 1e-9 && t < to - 1e-9; });
  }
  // How many ticks each present showed that the one before did not.
  std::vector<long long> TicksPerPresent() const {
    std::vector<long long> per;
    for (size_t i = 0; i < shown.size(); ++i) per.push_back(shown[i] - (i ? shown[i - 1] : 0));
    return per;
  }
};

}  // namespace hallowmere_test
