// Diagnostic lines to standard output, errors to standard error; tests may listen in.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class LogLevel { kInfo, kError };

void Log(const std::string& line);       // a diagnostic line, exactly as given
void LogError(const std::string& line);  // a problem worth a developer's attention

// A sink sees every line (tests capture them); with no sink lines go to stdout and stderr.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void SetLogSink(LogSink sink);

}  // namespace platform
