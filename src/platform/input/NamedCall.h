#pragma once
// The "Name(parameter=value,...)" form that interactions and composites are written in:
// "Hold", "Press(pressPoint=0.6)", "1DAxis(minValue=0)". Values are numbers (true and false
// read as 1 and 0).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

struct NamedCall {
  std::string_view name;
  std::vector<std::pair<std::string_view, float>> parameters;
};

/// On failure returns nothing and says why in `error`.
std::optional<NamedCall> ParseNamedCall(std::string_view text, std::string* error);

/// Splits "A;B(x=1)" at the semicolons; empty pieces are dropped.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ';');

}  // namespace fw
