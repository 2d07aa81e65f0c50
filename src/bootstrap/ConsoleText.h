#pragma once
// One text block of the developer console: the lines written so far, colour tags and all
// ("<color=#78e938>[3.50]</color>: text"). A stand-in for the interface's text element, which
// draws the tags; until then the console's text is kept here and read by tests and tools.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace fw::game {

class ConsoleText : public Component {
 public:
  std::string text;

  /// Characters of `text` (not bytes: a Cyrillic line counts as long as a Latin one).
  size_t characterCount() const;

  static void Reflect(TypeBuilder<ConsoleText>& t);
};

}  // namespace fw::game
