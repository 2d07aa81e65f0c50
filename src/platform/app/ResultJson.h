#pragma once
// The one line of JSON a run prints at exit with --result-json: fields in the order added.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class ResultJson {
 public:
  void Add(std::string_view key, int64_t value);
  void Add(std::string_view key, int value) { Add(key, static_cast<int64_t>(value)); }
  void Add(std::string_view key, double value);
  void Add(std::string_view key, std::string_view value);
  void Add(std::string_view key, const char* value) { Add(key, std::string_view(value)); }
  void Add(std::string_view key, bool value);
  /// A value that is already JSON (an array or an object).
  void AddRaw(std::string_view key, std::string rawJson);

  std::string ToString() const;

  static std::string Quote(std::string_view text);

 private:
  void Set(std::string_view key, std::string rawJson);
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace fw
