#pragma once
// Collects the log lines written while it lives, with their levels, for tests that check what
// was logged.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace fw::testing {

class LogCapture {
 public:
  LogCapture() {
    handle_ = Log::AddSink([this](LogLevel level, std::string_view text) {
      lines.emplace_back(level, std::string(text));
    });
  }
  ~LogCapture() { Log::RemoveSink(handle_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// True when a line at `level` or above contains `part`.
  bool Has(std::string_view part, LogLevel level = LogLevel::Debug) const {
    for (const auto& [l, text] : lines) {
      if (l >= level && text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines)
      n += line.first == level ? 1 : 0;
    return n;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  int handle_;
};

}  // namespace fw::testing
