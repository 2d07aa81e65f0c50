#pragma once
// A piece's own parameters as its builder reads them: each read names the parameter, its
// default and the values it may take, so a bad value is caught with a message that says what
// was expected and what was found. The builder asks for every parameter it knows; whatever is
// left unasked in the file is an unknown parameter (a typo that would otherwise do nothing).

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/JsonValue.h"
#include "platform/math/Vector3.h"

namespace fw::game {

class PieceParams {
 public:
  /// `object` is the piece's entry; `reserved` are the keys the level file itself reads
  /// (type, id, x, y), which never count as unknown.
  PieceParams(const JsonValue& object, std::vector<std::string> reserved);

  /// A number in [min, max]; `fallback` when the file leaves it out.
  float Number(std::string_view name, float fallback, float min, float max);
  /// A whole number in [min, max].
  int Integer(std::string_view name, int fallback, int min, int max);
  bool Flag(std::string_view name, bool fallback);
  /// One of a list of words.
  std::string Choice(std::string_view name, std::string_view fallback,
                     std::initializer_list<std::string_view> choices);
  /// Three numbers, [x, y, z].
  Vector3 Vector(std::string_view name, Vector3 fallback);
  /// Whether the file gives this parameter.
  bool Has(std::string_view name) const;

  /// A check of the builder's own ("the lip must be lower than the length"); the first
  /// problem is the one reported.
  void Fail(std::string message);
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  /// The first parameter in file order that no read asked for.
  std::optional<std::string> Unread() const;

 private:
  const JsonValue* Take(std::string_view name);
  void Expected(std::string_view name, const std::string& what, const JsonValue& found);

  const JsonValue& object_;
  std::vector<std::string> read_;
  std::string error_;
};

}  // namespace fw::game
