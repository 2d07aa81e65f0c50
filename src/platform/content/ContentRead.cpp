/*
 * Checks parsed content nodes and turns them into C++ values, with a thrown ContentError for each
 * refusal. A typed read tests the node's kind and range, then returns the value or goes through
 * Expected to Fail, which adds file, path and position. ObjectReader wraps the Entry of an object:
 * its reads look a key up, record it in read_ and leave the check to the member's own Entry.
 * Finish compares the file's keys with that record, so it belongs after the last read. Entries
 * point into the Document instead of copying it, so the Document has to outlive them.
 */
#include "platform/content/ContentRead.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Log.h"

namespace fw::content {

std::string QuotedList(std::span<const std::string_view> words) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ", ";
    out += "\"" + std::string(w) + "\"";
  }
  return out;
}

// ---- Entry ----

Entry::Entry(const Document& document) : file_(&document.file), node_(&document.root) {}

Entry::Entry(const std::string& file, const Node& node, std::string path)
    : file_(&file), node_(&node), path_(std::move(path)) {}

// The root has an empty path, so its members are named by the key alone; below it, "body" and
// "mass" give "body.mass". The result is not itself named, so under a named entry only the first
// step takes ": " and deeper ones go back to dots.
Entry Entry::Member(std::string_view key, const Node& value) const {
  std::string path;
  if (path_.empty()) {
    path = std::string(key);
  } else {
    path = path_ + (named_ ? ": " : ".") + std::string(key);
  }
  return Entry(*file_, value, std::move(path));
}

// Does no range check of its own: callers keep `index` below the list's size.
Entry Entry::Element(size_t index) const {
  return Entry(*file_, (*node_)[index], path_ + "[" + std::to_string(index) + "]");
}

Entry Entry::Named(std::string name) const {
  Entry e(*file_, *node_, std::move(name));
  e.named_ = true;
  return e;
}

void Entry::Fail(std::string_view problem) const {
  throw ContentError(*file_, path_, std::string(problem), node_->position());
}

void Entry::Expected(std::string_view what) const {
  Fail(fmt::format("expected {}, found {}", what, node_->Describe()));
}

bool Entry::Bool() const {
  if (!node_->isBool()) Expected("true or false");
  return node_->boolean();
}

double Entry::Number() const {
  if (!node_->isNumber()) Expected("a number");
  return node_->number();
}

// Both ends are allowed. The kind is tested first, so the range test only sees a node that holds a
// number.
double Entry::Number(double min, double max) const {
  if (!node_->isNumber() || node_->number() < min || node_->number() > max) {
    Expected(fmt::format("a number from {} to {}", min, max));
  }
  return node_->number();
}

float Entry::Float() const {
  // 1e39 fits a double but not a float, and converting a double beyond float range is undefined,
  // so the size is tested before the cast.
  if (!node_->isNumber() || std::fabs(node_->number()) > FLT_MAX) {
    Expected("a number in float range");
  }
  return static_cast<float>(node_->number());
}

float Entry::Float(float min, float max) const {
  if (!node_->isNumber() || node_->number() < min || node_->number() > max) {
    Expected(fmt::format("a number from {} to {}", min, max));
  }
  return static_cast<float>(node_->number());
}

double Entry::NumberOrInfinite() const {
  if (node_->isString()) {
    if (node_->string() == kInfinity) return std::numeric_limits<double>::infinity();
    if (node_->string() == kMinusInfinity) return -std::numeric_limits<double>::infinity();
  }
  // Any other string drops through to here and is refused as not a number.
  if (!node_->isNumber()) Expected("a number, \"Infinity\" or \"-Infinity\"");
  return node_->number();
}

float Entry::FloatOrInfinite() const {
  const double v = NumberOrInfinite();
  // Infinity also exceeds FLT_MAX, so isfinite keeps the limit to finite values and lets the two
  // infinite ones pass.
  if (std::isfinite(v) && std::fabs(v) > FLT_MAX) Expected("a number in float range");
  return static_cast<float>(v);
}

int64_t Entry::Integer() const {
  if (!node_->isInteger()) Expected("a whole number");
  return node_->integer();
}

int64_t Entry::Integer(int64_t min, int64_t max) const {
  if (!node_->isInteger() || node_->integer() < min || node_->integer() > max) {
    Expected(fmt::format("a whole number from {} to {}", min, max));
  }
  return node_->integer();
}

const std::string& Entry::String() const {
  if (!node_->isString()) Expected("a string");
  return node_->string();
}

size_t Entry::Choice(std::span<const std::string_view> choices) const {
  if (node_->isString()) {
    for (size_t i = 0; i < choices.size(); ++i) {
      if (node_->string() == choices[i]) return i;
    }
  }
  // Expected throws, so nothing is returned for an unmatched string or a value of another kind.
  Expected("one of " + QuotedList(choices));
}

namespace {

// The value of a number in float range. Elements are read through this first and named (so
// their path built) only when they are wrong: a good file reads many numbers and no message.
std::optional<float> InFloatRange(const Node& n) {
  if (n.isNumber() && std::fabs(n.number()) <= FLT_MAX) return static_cast<float>(n.number());
  return std::nullopt;
}

float ElementFloat(const Entry& list, size_t i) {
  if (std::optional<float> f = InFloatRange(list.node()[i])) return *f;
  // Float() refuses just what InFloatRange refused, so this call is there to throw with the
  // element's path in the message.
  return list.Element(i).Float();
}

}  // namespace

void Entry::Floats(float* out, size_t count, std::string_view what) const {
  // Kind and length are checked before the first write, so a list of the wrong length leaves `out`
  // untouched; a bad element later on does not.
  if (!node_->isList() || node_->size() != count) Expected(what);
  for (size_t i = 0; i < count; ++i)
    out[i] = ElementFloat(*this, i);
}

fw::Vector2 Entry::AsVector2() const {
  float f[2];
  Floats(f, 2, "[x, y]");
  return {f[0], f[1]};
}

fw::Vector3 Entry::AsVector3() const {
  float f[3];
  Floats(f, 3, "[x, y, z]");
  return {f[0], f[1], f[2]};
}

fw::Vector4 Entry::AsVector4() const {
  float f[4];
  Floats(f, 4, "[x, y, z, w]");
  return {f[0], f[1], f[2], f[3]};
}

Color Entry::Colour() const {
  constexpr std::string_view kWhat = "a colour [r, g, b, a], [r, g, b] or \"#RRGGBB[AA]\"";
  if (node_->isString()) {
    std::optional<Color> c = Color::FromHex(node_->string());
    if (!c) Expected(kWhat);
    return *c;
  }
  float f[4] = {0, 0, 0, 1};
  // A list of three fills r, g and b and leaves alpha at 1. Anything else asks for four, so a
  // wrong kind or length fails inside Floats with kWhat.
  Floats(f, node_->isList() && node_->size() == 3 ? 3 : 4, kWhat);
  return Color(f[0], f[1], f[2], f[3]);
}

fw::Curve Entry::AsCurve() const {
  if (!node_->isList()) Expected("a list of keys");
  std::vector<Keyframe> keys;
  keys.reserve(node_->size());
  for (size_t i = 0; i < node_->size(); ++i) {
    const Node& k = (*node_)[i];
    if (!k.isList() || (k.size() != 2 && k.size() != 4)) {
      Element(i).Expected("a key [time, value] or [time, value, inTangent, outTangent]");
    }
    auto value = [&](size_t n) {
      if (std::optional<float> f = InFloatRange(k[n])) return *f;
      return Element(i).Element(n).Float();
    };
    auto tangent = [&](size_t n) {
      if (std::optional<float> f = InFloatRange(k[n])) return *f;
      return Element(i).Element(n).FloatOrInfinite();
    };
    Keyframe key;
    key.time = value(0);
    key.value = value(1);
    // A key of two elements keeps the tangents a Keyframe starts with.
    if (k.size() == 4) {
      key.inTangent = tangent(2);
      key.outTangent = tangent(3);
    }
    // Times are compared as floats, after rounding: 1.0 and 1.00000001 both become 1.0f and are
    // refused as equal.
    if (!keys.empty() && !(key.time > keys.back().time)) {
      Element(i).Fail("the keys' times must increase");
    }
    keys.push_back(key);
  }
  return fw::Curve(std::move(keys));
}

const std::string& Entry::Id() const {
  if (!node_->isString() || node_->string().empty()) Expected("an id (a non-empty string)");
  return node_->string();
}

std::span<const Node> Entry::List() const {
  if (!node_->isList()) Expected("a list");
  return node_->items();
}

// ---- ObjectReader ----

ObjectReader::ObjectReader(Entry object) : object_(std::move(object)) {
  if (!object_->isObject()) object_.Expected("an object");
}

void ObjectReader::Mark(std::string_view key) {
  if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
}

// A member written as null is present, so it comes back as an entry and fails its typed read; the
// fallbacks of Bool, Float and the rest serve absent keys only.
std::optional<Entry> ObjectReader::Optional(std::string_view key) {
  const Node* value = object_->Find(key);
  if (!value) return std::nullopt;  // only keys the file has can be left unread
  Mark(key);
  return object_.Member(key, *value);
}

Entry ObjectReader::Required(std::string_view key) {
  std::optional<Entry> e = Optional(key);
  if (!e) object_.Fail(fmt::format("missing \"{}\"", key));
  return std::move(*e);
}

void ObjectReader::Skip(std::string_view key) {
  // Marking a key the file lacks does no harm, because FirstUnread and Finish walk the file's
  // keys, not read_.
  Mark(key);
}

bool ObjectReader::Bool(std::string_view key, bool fallback) {
  std::optional<Entry> e = Optional(key);
  return e ? e->Bool() : fallback;
}

float ObjectReader::Float(std::string_view key, float fallback, float min, float max) {
  std::optional<Entry> e = Optional(key);
  // The range binds the file's value; the fallback is returned unchecked.
  return e ? e->Float(min, max) : fallback;
}

float ObjectReader::Float(std::string_view key, float fallback) {
  std::optional<Entry> e = Optional(key);
  return e ? e->Float() : fallback;
}

int ObjectReader::Integer(std::string_view key, int fallback, int min, int max) {
  std::optional<Entry> e = Optional(key);
  // The bounds are ints, so a value that lies between them fits the cast.
  return e ? static_cast<int>(e->Integer(min, max)) : fallback;
}

std::string ObjectReader::String(std::string_view key, std::string_view fallback) {
  std::optional<Entry> e = Optional(key);
  return e ? e->String() : std::string(fallback);
}

std::string ObjectReader::Choice(std::string_view key, std::string_view fallback,
                                 std::initializer_list<std::string_view> choices) {
  std::optional<Entry> e = Optional(key);
  if (!e) return std::string(fallback);
  return std::string(*(choices.begin() + e->Choice(choices)));
}

std::optional<std::string> ObjectReader::FirstUnread() const {
  for (const std::string& key : object_->keys()) {
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) return key;
  }
  return std::nullopt;
}

void ObjectReader::Finish(std::string_view noun) const {
  const std::vector<std::string>& keys = object_->keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    // keys() and items() run in parallel, so index i also finds the value whose position the
    // message gives.
    if (std::find(read_.begin(), read_.end(), keys[i]) != read_.end()) continue;
    // The message points at the unknown member, under the object's name.
    Entry at(object_.file(), object_->items()[i], object_.path());
    at.Fail(fmt::format("unknown {} \"{}\"", noun, keys[i]));
  }
}

}  // namespace fw::content
