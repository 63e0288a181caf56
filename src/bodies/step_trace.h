// A record of the person tick's sub-steps, for tests that check their order. Off unless a test
// turns it on; the stand-ins of the later subsystems write to it, and a test may act on a step
// (as the real step would) through onStep.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct StepTrace {
  bool on = false;
  std::vector<std::string> steps;                       // "Name person", in call order
  std::function<void(const std::string&, int)> onStep;  // called for every recorded step
};
static_assert(sizeof(StepTrace) < 1 << 20, "reset on the stack: keep it small");

inline StepTrace stepTrace;

[[gnu::noinline]] inline void RecordStep(const char* name, int person) {
  stepTrace.steps.push_back(std::string(name) + " " + std::to_string(person));
  if (stepTrace.onStep) stepTrace.onStep(name, person);
}

// Asked by every sub-step of every person: only the test of the switch is inline.
inline void TraceStep(const char* name, int person) {
  if (stepTrace.on) [[unlikely]]
    RecordStep(name, person);
}
