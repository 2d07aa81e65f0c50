/*
 * Parses the name(parameter=value,...) notation into a name and a list of numbers, using SplitList
 * to part the parameters. The results are views into the caller's text, which must outlive them.
 */
#include "platform/input/NamedCall.h"

#include <charconv>
#include <cmath>

#include "platform/input/NameMatch.h"

namespace fw {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = Trim(text.substr(start, end - start));
    if (!piece.empty()) out.push_back(piece);
    // Without a further separator, end is the text size, so start passes it and the loop ends.
    start = end + 1;
  }
  return out;
}

std::optional<NamedCall> ParseNamedCall(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<NamedCall> {
    if (error) *error = "'" + std::string(text) + "': " + why;
    return std::nullopt;
  };
  text = Trim(text);
  NamedCall call;
  size_t open = text.find('(');
  // Without a parenthesis, open is npos and the whole text is the name.
  call.name = Trim(text.substr(0, open));
  if (call.name.empty()) return fail("no name");
  if (open == std::string_view::npos) return call;
  if (text.back() != ')') return fail("no closing ')'");
  // Leaves out both parentheses: "Hold(a=1)" has size 9 and open 4, so 3 characters remain.
  // "Hold()" leaves none and gives no parameters.
  std::string_view inside = text.substr(open + 1, text.size() - open - 2);
  for (std::string_view item : SplitList(inside, ',')) {
    size_t eq = item.find('=');
    if (eq == std::string_view::npos) return fail("expected name=value");
    std::string_view key = Trim(item.substr(0, eq)), value = Trim(item.substr(eq + 1));
    float number = 0.0f;
    if (SameName(value, "true")) {
      number = 1.0f;
    } else if (SameName(value, "false")) {
      number = 0.0f;
    } else {
      auto r = std::from_chars(value.data(), value.data() + value.size(), number);
      // from_chars stops at the first character that does not fit, so "0.6x" is caught only by the
      // end pointer. It also accepts "inf" and "nan", which isfinite turns away.
      if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || !std::isfinite(number)) {
        return fail("'" + std::string(value) + "' is not a number");
      }
    }
    if (key.empty()) return fail("a parameter without a name");
    call.parameters.emplace_back(key, number);
  }
  return call;
}

}  // namespace fw
