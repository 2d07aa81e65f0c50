#pragma once
// One binding entry as an action asset stores it: a plain binding (a control path), a
// composite (its path names the composite: "1DAxis", "2DVector") or a part of the composite
// above it (its name says which part: "negative", "up"...). Groups name the control schemes a
// binding belongs to, separated by ';' ("Keyboard&Mouse;Gamepad"; empty pieces mean nothing).
//
// The same struct serves as a binding mask: every field that is set must match, the others
// are ignored. A mask's groups match a binding that lists any of them, or that lists none.

#include <string>
#include <string_view>

namespace fw {

struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  /// A mask that keeps the bindings of these groups ("Gamepad", or "Keyboard&Mouse;Touch").
  static InputBinding MaskByGroup(std::string_view groups);
  /// This binding, used as a mask, lets `binding` through.
  bool Matches(const InputBinding& binding) const;
};

}  // namespace fw
