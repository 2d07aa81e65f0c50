/*
 * Collects key and value pairs whose values are already JSON text, then joins them into one
 * object. The Add overloads format their value and pass through Set, while keys are escaped only
 * in ToString.
 */
#include "platform/app/ResultJson.h"

#include <cmath>
#include <cstdio>

namespace fw {

// A repeated key keeps its first position and takes the new value, so the object has no duplicate
// keys.
void ResultJson::Set(std::string_view key, std::string rawJson) {
  for (auto& [k, v] : fields_) {
    if (k == key) {
      v = std::move(rawJson);
      return;
    }
  }
  fields_.emplace_back(std::string(key), std::move(rawJson));
}

void ResultJson::Add(std::string_view key, int64_t value) { Set(key, std::to_string(value)); }

void ResultJson::Add(std::string_view key, double value) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(value)) {
    Set(key, "null");
    return;
  }
  char buffer[64];
  // Six significant digits: 12.3456789 becomes 12.3457.
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  Set(key, buffer);
}

void ResultJson::Add(std::string_view key, std::string_view value) { Set(key, Quote(value)); }
void ResultJson::Add(std::string_view key, bool value) { Set(key, value ? "true" : "false"); }
void ResultJson::AddRaw(std::string_view key, std::string rawJson) { Set(key, std::move(rawJson)); }

std::string ResultJson::Quote(std::string_view text) {
  std::string out = "\"";
  // Unsigned, because as negative chars the bytes of UTF-8 text would pass the control-character
  // test below and be escaped wrongly.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string ResultJson::ToString() const {
  std::string out = "{";
  bool first = true;
  for (const auto& [k, v] : fields_) {
    if (!first) out += ",";
    first = false;
    out += Quote(k);
    out += ":";
    out += v;
  }
  out += "}";
  return out;
}

}  // namespace fw
