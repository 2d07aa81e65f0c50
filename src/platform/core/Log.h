#pragma once
// The engine log: levelled lines to stderr and to a log file in the data folder. Other code
// (the developer console) can listen to every line through a sink.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace fw {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view text)>;

void Write(LogLevel level, std::string_view text);

/// Opens (appends to) the log file; an empty path closes it. Returns false when it cannot
/// be opened, in which case logging continues to stderr only.
bool SetFile(const std::string& path);
/// Lines below this level are dropped (default Info).
void SetMinLevel(LogLevel level);
LogLevel MinLevel();
/// Whether lines go to stderr (default yes).
void SetStderr(bool on);

/// Adds a listener for every line written; returns a handle for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int handle);

const char* LevelName(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (MinLevel() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace fw
