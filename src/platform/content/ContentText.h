#pragma once
// Content text: the one reader of every data file the game loads (scenes and templates, levels,
// car definitions, the input asset, animations). The text is JSON; it is read into a small tree
// of nodes that keep where they stand in the file (line and column), so that every loader can
// say exactly where a file is wrong.
//
// The reader is strict: a key given twice in one object is refused (a copy-and-paste slip must
// not silently win or lose), as are numbers out of the double range, texts over the size limit
// and nesting deeper than the depth limit. Every failure is a ContentError whose message names
// the file, the entry and what is wrong: "levels/07.json: settings: expected ... (line 3,
// column 12)". Loaders are thin typed layers over this (ContentRead.h); they catch the error at
// their boundary and report it in their own result, so no failure crosses a component.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw::content {

/// Where a value starts in its file, from 1; 0 when unknown (a value made in code).
struct TextPosition {
  int line = 0;
  int column = 0;
};

/// The one error of content reading: which file, which entry in it, what is wrong, where.
class ContentError : public std::exception {
 public:
  ContentError(std::string file, std::string entry, std::string problem, TextPosition at = {});

  const std::string& file() const { return file_; }
  /// The path of the entry in the file ("settings.sky", "maps[0].actions[2]"); empty for the
  /// file as a whole.
  const std::string& entry() const { return entry_; }
  /// What is wrong ("expected a number from 0 to 5, found the string \"big\"").
  const std::string& problem() const { return problem_; }
  TextPosition position() const { return at_; }
  /// "<file>: <entry>: <problem> (line L, column C)", the parts that are known.
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string file_;
  std::string entry_;
  std::string problem_;
  TextPosition at_;
  std::string message_;
};

/// One value of a content file.
class Node {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, String, List, Object };

  Node() = default;
  /// A null keeps its position too: messages about it point at it.
  static Node MakeNull(TextPosition at = {});
  static Node MakeBool(bool value, TextPosition at = {});
  /// `integral` when the text had neither fraction nor exponent and fits in 64 bits.
  static Node MakeNumber(double value, bool integral, int64_t integer, TextPosition at = {});
  static Node MakeString(std::string value, TextPosition at = {});
  static Node MakeList(std::vector<Node> items, TextPosition at = {});
  /// Keys and values side by side, in file order.
  static Node MakeObject(std::vector<std::string> keys, std::vector<Node> values,
                         TextPosition at = {});

  Kind kind() const { return kind_; }
  TextPosition position() const { return at_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  /// A number written as a whole number ("3", "-12"), within 64 bits.
  bool isInteger() const { return kind_ == Kind::Number && integral_; }
  bool isString() const { return kind_ == Kind::String; }
  bool isList() const { return kind_ == Kind::List; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool boolean() const { return bool_; }
  double number() const { return number_; }
  /// The exact value of an integer node (isInteger()).
  int64_t integer() const { return integer_; }
  const std::string& string() const { return string_; }

  /// The elements of a list, or the values of an object in key order.
  std::span<const Node> items() const { return items_; }
  size_t size() const { return items_.size(); }
  const Node& operator[](size_t index) const { return items_[index]; }
  /// The keys of an object, in file order.
  const std::vector<std::string>& keys() const { return keys_; }
  /// The value under a key of an object; null when absent or not an object.
  const Node* Find(std::string_view key) const;

  /// How messages name the value: "the number -3", "the string \"big\"", "a list", ...
  std::string Describe() const;

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  bool integral_ = false;
  TextPosition at_;
  double number_ = 0.0;
  int64_t integer_ = 0;
  std::string string_;
  std::vector<Node> items_;
  std::vector<std::string> keys_;
};

struct ParseLimits {
  /// Texts larger than this are taken for damage.
  size_t maxBytes = 16u << 20;
  /// Lists and objects nested deeper than this are taken for damage (the tree is freed
  /// recursively, so its depth must stay small).
  int maxDepth = 64;
};

/// A parsed file: its name (as messages call it) and its root value.
struct Document {
  std::string file;
  Node root;
};

/// Parses content text; `file` is what messages call it. Throws ContentError.
Document Parse(std::string_view text, std::string_view file, ParseLimits limits = {});

/// Reads a whole regular file of at most `maxBytes` (a pipe, a device or a folder is refused at
/// once, and nothing larger than the cap is read into memory). Messages call it `file`.
/// Throws ContentError ("no such file", "larger than ...", "cannot be read: ...").
std::string ReadFileText(const std::string& path, std::string_view file, size_t maxBytes);

/// ReadFileText then Parse, with the same cap for both.
Document ParseFile(const std::string& path, std::string_view file, ParseLimits limits = {});

}  // namespace fw::content
