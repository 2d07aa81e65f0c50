#pragma once
// JSON text as a small tree of values, for the level files; the headers that use it stay free
// of the JSON library. Objects keep their keys in file order and refuse a key given twice (a
// level author's copy-and-paste slip must not silently win or lose); numbers are doubles.
// Any text is taken without a crash: nesting deeper than 64 levels and texts over 16 MiB
// count as damage.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::game {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  static JsonValue Boolean(bool value);
  static JsonValue Number(double value);
  static JsonValue String(std::string value);
  static JsonValue Array(std::vector<JsonValue> items);
  /// Keys and values side by side, in order.
  static JsonValue Object(std::vector<std::string> keys, std::vector<JsonValue> values);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool boolValue() const { return bool_; }
  double number() const { return number_; }
  const std::string& string() const { return string_; }
  /// The elements of an array, or the values of an object (in key order).
  const std::vector<JsonValue>& items() const { return items_; }
  /// The keys of an object.
  const std::vector<std::string>& keys() const { return keys_; }
  /// The value under a key of an object; null when absent or not an object.
  const JsonValue* Find(std::string_view key) const;

  /// How messages name the value: "the number -3", "the string \"big\"", "a list", ...
  std::string Describe() const;

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0.0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::vector<std::string> keys_;
};

struct JsonParseResult {
  std::optional<JsonValue> value;
  /// Why the text is not a JSON document ("parse error at line 4, column 12: ...").
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

JsonParseResult ParseJson(std::string_view text);

}  // namespace fw::game
