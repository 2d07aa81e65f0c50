/*
 * Sends each line that passes the level check to stderr, then the file, then the sinks. One static
 * state holds the settings, the open file and the sinks; it is built on first use, so other static
 * objects can log while they are being set up.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <utility>

namespace fw::Log {
namespace {

struct State {
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  std::FILE* file = nullptr;
  std::map<int, Sink> sinks;  // ordered by handle, so listeners run in the order they came
  int nextHandle = 1;
  bool inSink = false;  // a sink that logs must not recurse into itself
};

State& S() {
  static State state;
  return state;
}

}  // namespace

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Write(LogLevel level, std::string_view text) {
  State& s = S();
  if (level < s.minLevel) return;
  if (s.toStderr) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    // Flushed after each line, so the last lines are not lost in the buffer if the process dies.
    std::fflush(s.file);
  }
  // A line logged from inside a sink still reaches stderr and the file, but no sink.
  if (!s.inSink && !s.sinks.empty()) {
    s.inSink = true;
    // Copy: a sink may add or remove sinks.
    auto sinks = s.sinks;
    for (auto& [handle, sink] : sinks) sink(level, text);
    s.inSink = false;
  }
}

bool SetFile(const std::string& path) {
  State& s = S();
  // The old file is closed before the new one is tried, so a failed open leaves no log file.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void SetMinLevel(LogLevel level) { S().minLevel = level; }
LogLevel MinLevel() { return S().minLevel; }
void SetStderr(bool on) { S().toStderr = on; }

int AddSink(Sink sink) {
  State& s = S();
  int handle = s.nextHandle++;
  s.sinks.emplace(handle, std::move(sink));
  return handle;
}

void RemoveSink(int handle) { S().sinks.erase(handle); }

}  // namespace fw::Log
