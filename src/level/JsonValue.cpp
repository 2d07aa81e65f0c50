/*
 * Builds a JsonValue tree from the JSON library's parse events, without first building the
 * library's own document. TreeBuilder keeps a stack of open containers: a finished value goes into
 * the innermost one, and a closing bracket folds the top frame into a value for its parent. With
 * the stack empty, the value becomes the result. A callback that returns false stops the parse,
 * and ParseJson then reports the recorded reason.
 */
#include "level/JsonValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace fw::game {
namespace {

constexpr int kMaxDepth = 64;
// 16 x 1,048,576 = 16,777,216 bytes; a text of exactly this size is still accepted.
constexpr size_t kMaxText = 16u << 20;

// Builds the tree as the reader goes, refusing a key given twice in one object and nesting
// past the limit (the tree is freed recursively, so its depth must stay small).
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Add(JsonValue()); }
  bool boolean(bool v) override { return Add(JsonValue::Boolean(v)); }
  // Whole numbers become doubles, so those beyond 2^53 in size may be rounded.
  bool number_integer(number_integer_t v) override {
    return Add(JsonValue::Number(static_cast<double>(v)));
  }
  bool number_unsigned(number_unsigned_t v) override {
    return Add(JsonValue::Number(static_cast<double>(v)));
  }
  bool number_float(number_float_t v, const string_t&) override {
    if (!std::isfinite(v)) return Refuse("a number out of range");
    return Add(JsonValue::Number(v));
  }
  bool string(string_t& v) override { return Add(JsonValue::String(std::move(v))); }
  bool binary(binary_t&) override { return Refuse("binary data"); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& k) override {
    // The parser reports keys only inside an open object, so the stack is not empty here.
    Frame& f = stack_.back();
    for (const std::string& existing : f.keys) {
      if (existing == k) return Refuse("the key \"" + k + "\" is given twice");
    }
    // The key goes in before its value arrives through Add, which keeps keys and items at matching
    // indexes.
    f.keys.push_back(std::move(k));
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // "[json.exception.parse_error.101] parse error at line 2, column 5: ..." without its tag.
    std::string what = e.what();
    // In the example above the bracket is at index 31, so the text kept starts at 33. A message
    // without a tag is kept whole.
    const size_t tag = what.find("] ");
    return Refuse(tag == std::string::npos ? what : what.substr(tag + 2));
  }

  std::optional<JsonValue> result;
  std::string error;

 private:
  struct Frame {
    bool object;
    std::vector<std::string> keys;
    std::vector<JsonValue> items;
  };

  bool Add(JsonValue v) {
    if (stack_.empty()) {
      result = std::move(v);
    } else {
      stack_.back().items.push_back(std::move(v));
    }
    return true;
  }
  bool Open(bool object) {
    // Tested before the push: 64 open containers are allowed and the 65th is refused.
    if (static_cast<int>(stack_.size()) >= kMaxDepth) return Refuse("nested deeper than 64 levels");
    stack_.push_back({object, {}, {}});
    return true;
  }
  bool Close() {
    // The frame is moved out and popped before Add runs, so that Add sees the parent on top, or an
    // empty stack for the root.
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    return Add(f.object ? JsonValue::Object(std::move(f.keys), std::move(f.items))
                        : JsonValue::Array(std::move(f.items)));
  }
  // Keeps the first reason only. The false it returns is what the callbacks hand back to stop the
  // parser.
  bool Refuse(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }

  std::vector<Frame> stack_;
};

}  // namespace

// Like the other factories, fills only the members that belong to its kind. The rest keep their
// defaults, so boolValue() of a number is false and number() of a string is 0.
JsonValue JsonValue::Boolean(bool value) {
  JsonValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = value;
  return v;
}

JsonValue JsonValue::Number(double value) {
  JsonValue v;
  v.kind_ = Kind::Number;
  v.number_ = value;
  return v;
}

JsonValue JsonValue::String(std::string value) {
  JsonValue v;
  v.kind_ = Kind::String;
  v.string_ = std::move(value);
  return v;
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
  JsonValue v;
  v.kind_ = Kind::Array;
  v.items_ = std::move(items);
  return v;
}

// Both lists must have the same length, because Find uses a key's index to pick the value.
JsonValue JsonValue::Object(std::vector<std::string> keys, std::vector<JsonValue> values) {
  JsonValue v;
  v.kind_ = Kind::Object;
  v.keys_ = std::move(keys);
  v.items_ = std::move(values);
  return v;
}

// The pointer leads into this value's own storage, so it must not outlive the value.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

std::string JsonValue::Describe() const {
  switch (kind_) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return bool_ ? "true" : "false";
    case Kind::Number:
      return fmt::format("the number {}", number_);
    case Kind::String: {
      // Long strings are cut so that a message stays one readable line.
      std::string s = string_.size() > 40 ? string_.substr(0, 40) + "..." : string_;
      return "the string \"" + s + "\"";
    }
    case Kind::Array:
      return "a list";
    case Kind::Object:
      return "an object";
  }
  return "a value";
}

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult out;
  // Checked before parsing, so an oversized text costs no work.
  if (text.size() > kMaxText) {
    out.error = "the text is larger than 16 MiB";
    return out;
  }
  TreeBuilder builder;
  const bool ok = nlohmann::json::sax_parse(text, &builder);
  // A failure that recorded no reason gets the general message.
  if (!ok || !builder.result) {
    out.error = builder.error.empty() ? "not a JSON document" : builder.error;
    return out;
  }
  out.value = std::move(builder.result);
  return out;
}

}  // namespace fw::game
