#pragma once
// Typed reads of content text (ContentText.h). An Entry is one value of a file together with
// the path that names it in messages; its reads check the value and throw a ContentError that
// says what was expected and what was found, where. An ObjectReader reads the members of an
// object and, at the end, refuses any member nobody asked for (a misspelt key that would
// otherwise do nothing).
//
//   content::Document doc = content::Parse(text, "cars/Bullet.json");
//   content::ObjectReader car{content::Entry(doc)};
//   float mass = car.Float("mass", 1000.0f, 1.0f, 100000.0f);
//   if (auto body = car.Optional("body")) ReadBody(content::ObjectReader(*body));
//   car.Finish();
//
// Paths: a member is "parent.key" and an element "parent[3]"; a loader may give an entry a
// name of its own (Named: "piece 4 \"ramp1\" (ramp)"), and members of a named entry read
// "piece 4 \"ramp1\" (ramp): height".

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentText.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw::content {

/// The strings that stand for infinite numbers, which JSON has no spelling for (curve tangents
/// that make steps).
inline constexpr std::string_view kInfinity = "Infinity";
inline constexpr std::string_view kMinusInfinity = "-Infinity";

class Entry {
 public:
  /// The root of a document.
  explicit Entry(const Document& document);
  Entry(const std::string& file, const Node& node, std::string path = {});

  const Node& node() const { return *node_; }
  const Node* operator->() const { return node_; }
  const std::string& file() const { return *file_; }
  const std::string& path() const { return path_; }

  /// A member of this object (the value given) or an element of this list.
  Entry Member(std::string_view key, const Node& value) const;
  Entry Element(size_t index) const;
  /// The same value under a name of its own in messages.
  Entry Named(std::string name) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  /// "expected <what>, found <the value>".
  [[noreturn]] void Expected(std::string_view what) const;

  bool Bool() const;
  /// Any finite number.
  double Number() const;
  double Number(double min, double max) const;
  /// A finite number in float range.
  float Float() const;
  float Float(float min, float max) const;
  /// A number, or "Infinity" / "-Infinity".
  float FloatOrInfinite() const;
  double NumberOrInfinite() const;
  /// A whole number as written ("3", not "3.0").
  int64_t Integer() const;
  int64_t Integer(int64_t min, int64_t max) const;
  const std::string& String() const;
  /// One of a list of words; returns its index in `choices`.
  size_t Choice(std::span<const std::string_view> choices) const;
  size_t Choice(std::initializer_list<std::string_view> choices) const {
    return Choice(std::span<const std::string_view>(choices.begin(), choices.size()));
  }
  /// A list of exactly `count` finite floats; `what` names the form ("[x, y, z]").
  void Floats(float* out, size_t count, std::string_view what) const;
  fw::Vector2 AsVector2() const;
  fw::Vector3 AsVector3() const;
  fw::Vector4 AsVector4() const;
  /// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
  Color Colour() const;
  /// A list of keys [time, value] or [time, value, inTangent, outTangent], times increasing.
  fw::Curve AsCurve() const;
  /// A reference to another entry of the file by its id: a non-empty string.
  const std::string& Id() const;
  /// The elements of a list.
  std::span<const Node> List() const;
  /// Reads every element of a list in turn, each as its own entry.
  template <class Read>
  void ForEach(Read read) const {
    const size_t count = List().size();
    for (size_t i = 0; i < count; ++i)
      read(Element(i));
  }

 private:
  const std::string* file_;
  const Node* node_;
  std::string path_;
  bool named_ = false;
};

class ObjectReader {
 public:
  /// Refuses anything but an object.
  explicit ObjectReader(Entry object);

  const Entry& entry() const { return object_; }
  bool Has(std::string_view key) const { return object_->Find(key) != nullptr; }
  /// The member under `key`, when the file gives it; either way the key counts as known.
  std::optional<Entry> Optional(std::string_view key);
  /// The member under `key`; "missing \"key\"" when the file leaves it out.
  Entry Required(std::string_view key);
  /// Keys that are known but read elsewhere.
  void Skip(std::string_view key);

  bool Bool(std::string_view key, bool fallback);
  float Float(std::string_view key, float fallback, float min, float max);
  /// Any number in float range.
  float Float(std::string_view key, float fallback);
  int Integer(std::string_view key, int fallback, int min, int max);
  std::string String(std::string_view key, std::string_view fallback = {});
  std::string Choice(std::string_view key, std::string_view fallback,
                     std::initializer_list<std::string_view> choices);

  /// The first key in file order that no read asked for.
  std::optional<std::string> FirstUnread() const;
  /// Refuses the first unread key: "unknown <noun> \"key\"".
  void Finish(std::string_view noun = "key") const;

 private:
  void Mark(std::string_view key);

  Entry object_;
  std::vector<std::string> read_;
};

/// How messages list words: "\"a\", \"b\", \"c\"".
std::string QuotedList(std::span<const std::string_view> words);

}  // namespace fw::content
