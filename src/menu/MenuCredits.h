#pragma once
// What the credits screen says: who made the game and what it stands on, the libraries and
// fonts by name with their licences.

#include <span>
#include <string>

namespace fw::game {

struct CreditLine {
  enum class Kind { Heading, Line };
  Kind kind;
  std::string text;
};

std::span<const CreditLine> CreditLines();

}  // namespace fw::game
