/*
 * Passes each line to the sink if one is set, otherwise to stdout or stderr.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {
LogSink g_sink;
}

void Log(const std::string& line) {
  if (g_sink) {
    g_sink(LogLevel::kInfo, line);
    return;
  }
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  // Shows the line at once even when stdout is a buffered pipe.
  std::fflush(stdout);
}

void LogError(const std::string& line) {
  if (g_sink) {
    g_sink(LogLevel::kError, line);
    return;
  }
  std::fputs(line.c_str(), stderr);
  std::fputc('\n', stderr);
}

void SetLogSink(LogSink sink) { g_sink = std::move(sink); }

}  // namespace platform
