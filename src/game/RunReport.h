#pragma once
// The level's fields of the run report (--result-json): one table of key and reader, read
// once at the end of the run, in table order, after the run's own fields (level, outcome,
// the car's position) and before the state hash. A field is added with one line in the
// table of RunReport.cpp; a reader that has nothing to say (no level is loaded) gives null.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace fw {
class ResultJson;
}

namespace fw::game {

/// A report value: null, a switch, a whole number, a number or a text.
using ReportValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

struct ReportField {
  std::string_view key;
  ReportValue (*read)();
};

/// Adds every field of the table to the report.
void AddLevelReportFields(ResultJson& result);

}  // namespace fw::game
