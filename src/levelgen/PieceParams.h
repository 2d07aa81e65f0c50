#pragma once
// A piece's own parameters as its builder reads them: each read names the parameter, its
// default and the values it may take, so a bad value is caught with a message that says what
// was expected and what was found, and where in the file. The builder asks for every parameter
// it knows; whatever is left unasked in the file is an unknown parameter (a typo that would
// otherwise do nothing). Builders carry on with the default after a bad value, so only the
// first problem is kept and reported.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/content/ContentRead.h"
#include "platform/math/Vector3.h"

namespace fw::game {

class PieceParams {
 public:
  /// `piece` is the piece's entry; `reserved` are the keys the level file itself reads
  /// (type, id, x, y), which never count as unknown.
  PieceParams(const content::Entry& piece, std::span<const std::string_view> reserved);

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
  bool Has(std::string_view name) const { return piece_.Has(name); }

  /// A check of the builder's own ("the lip must be lower than the length"); the first
  /// problem is the one reported.
  void Fail(std::string message);
  bool ok() const { return !error_; }
  /// The whole message of the first problem: file, piece, parameter, what is wrong, where.
  std::string error() const { return error_ ? error_->message() : std::string(); }
  /// After the builder has read what it knows: the first parameter that no read asked for
  /// becomes the problem, unless there is one already.
  void RefuseUnread();

 private:
  /// Runs one read of the parameter `name`, keeping its error instead of passing it on.
  template <class Read, class T>
  T Try(std::string_view name, T fallback, Read read);

  content::ObjectReader piece_;
  std::optional<content::ContentError> error_;
};

}  // namespace fw::game
