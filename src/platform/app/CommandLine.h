#pragma once
// A small command-line parser that the engine and the game both add options to. Every
// option is "--name" or "--name VALUE"; anything else is an error with a one-line reason.
// An option may be given once: a second one (a script that appends to a command line, say)
// would silently win or lose, so it is an error too, as are two options of one exclusive set
// ("--headless --windowed").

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
  /// At most one of these options may be given (the names are those of added options).
  void AddExclusive(std::vector<std::string> names);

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
  std::vector<std::vector<std::string>> exclusive_;
};

/// Value parsers for option handlers: whole strings only, no trailing characters.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// The longest side ParseSize takes.
constexpr int kMaxSizeSide = 16384;
/// "WxH" with whole numbers from 1 to kMaxSizeSide.
std::optional<std::pair<int, int>> ParseSize(std::string_view text);

}  // namespace fw
