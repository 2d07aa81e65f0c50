/*
 * Options are registered first; Parse then walks the arguments once, left to right, and runs each
 * handler as soon as its option is accepted. An error stops the walk but undoes nothing, so
 * settings made by earlier handlers remain. Names are stored without the leading dashes and
 * matched exactly.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace fw {

void CommandLine::AddFlag(std::string name, std::string help, FlagHandler handler) {
  options_.push_back({std::move(name), {}, std::move(help), std::move(handler), {}});
}

void CommandLine::AddValue(std::string name, std::string valueName, std::string help,
                           ValueHandler handler) {
  options_.push_back(
      {std::move(name), std::move(valueName), std::move(help), {}, std::move(handler)});
}

void CommandLine::AddExclusive(std::vector<std::string> names) {
  exclusive_.push_back(std::move(names));
}

const CommandLine::Option* CommandLine::Find(std::string_view name) const {
  for (const Option& o : options_) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args) const {
  // Holds views of the names inside options_, so a handler must not add options while Parse runs.
  std::vector<std::string_view> given;
  auto wasGiven = [&given](std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view inlineValue;
    bool hasInline = false;
    // A bare "--" is refused here too, since it would leave an empty name.
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
      return "unexpected argument '" + std::string(arg) + "'";
    }
    std::string_view name = arg.substr(2);
    // Splits at the first '=': "--a=b=c" gives the name "a" and the value "b=c". hasInline tells
    // "--a=", an empty value, from no value at all.
    if (auto eq = name.find('='); eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasInline = true;
    }
    const Option* option = Find(name);
    if (!option) return "unknown option '--" + std::string(name) + "'";
    if (wasGiven(option->name)) return "option '--" + option->name + "' is given twice";
    for (const std::vector<std::string>& set : exclusive_) {
      if (std::find(set.begin(), set.end(), option->name) == set.end()) continue;
      for (const std::string& other : set) {
        if (wasGiven(other)) {
          return "options '--" + other + "' and '--" + option->name + "' cannot be used together";
        }
      }
    }
    given.push_back(option->name);
    if (option->flag) {
      if (hasInline) return "option '--" + std::string(name) + "' takes no value";
      option->flag();
      continue;
    }
    std::string_view value;
    if (hasInline) {
      value = inlineValue;
    } else {
      if (i + 1 >= args.size()) {
        return "option '--" + std::string(name) + "' needs a value (" + option->valueName + ")";
      }
      // Takes the next argument whatever it looks like, so "-1" works as a value, and "--other"
      // would also be consumed as one.
      value = args[++i];
    }
    if (auto error = option->value(value)) {
      return "bad value '" + std::string(value) + "' for '--" + std::string(name) + "': " + *error;
    }
  }
  return std::nullopt;
}

std::string CommandLine::Usage(std::string_view program) const {
  std::ostringstream out;
  out << "usage: " << program << " [options]\n\noptions:\n";
  for (const Option& o : options_) {
    std::string left = "  --" + o.name;
    if (!o.valueName.empty()) left += " " + o.valueName;
    out << left;
    // Help starts at column 26: a left part of 12 characters gets 14 spaces, while one of 26 or
    // more moves its help to the next line.
    if (left.size() < 26) {
      out << std::string(26 - left.size(), ' ');
    } else {
      out << "\n" << std::string(26, ' ');
    }
    out << o.help << "\n";
  }
  return out.str();
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and sets ec on overflow; ptr short of end means trailing
  // characters, as in "12x".
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // strtod needs a terminated string, which a view does not promise.
  std::string copy(text);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  // strtod reads "inf" and "nan" and overflows "1e999" to infinity; isfinite turns them all away.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto w = ParseInteger(text.substr(0, x));
  auto h = ParseInteger(text.substr(x + 1));
  // The range is checked on the 64-bit values, before the casts to int could cut them.
  // "1280x720x2" has already failed, because "720x2" is no integer.
  if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxSizeSide || *h > kMaxSizeSide) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(*w), static_cast<int>(*h)};
}

}  // namespace fw
