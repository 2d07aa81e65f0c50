#pragma once
// A small command-line parser that the engine and the game both add options to. Every
// option is "--name" or "--name VALUE"; anything else is an error with a one-line reason.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class CommandLine {
 public:
  /// Called with the option's value; returns an error text, or nothing when the value is good.
  using ValueHandler = std::function<std::optional<std::string>(std::string_view value)>;
  using FlagHandler = std::function<void()>;

  void AddFlag(std::string name, std::string help, FlagHandler handler);
  void AddValue(std::string name, std::string valueName, std::string help, ValueHandler handler);

  /// Parses the arguments after the program name; returns the first error, if any.
  std::optional<std::string> Parse(const std::vector<std::string>& args) const;

  /// The option list for --help.
  std::string Usage(std::string_view program) const;

 private:
  struct Option {
    std::string name;
    std::string valueName;  // empty for flags
    std::string help;
    FlagHandler flag;
    ValueHandler value;
  };
  const Option* Find(std::string_view name) const;
  std::vector<Option> options_;
};

/// Value parsers for option handlers: whole strings only, no trailing characters.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// "WxH" with positive integers.
std::optional<std::pair<int, int>> ParseSize(std::string_view text);

}  // namespace fw
