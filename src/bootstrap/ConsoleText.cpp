#include "bootstrap/ConsoleText.h"

#include <algorithm>

namespace fw::game {

size_t ConsoleText::characterCount() const {
  // Every UTF-8 character has exactly one byte that is not a continuation byte.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void ConsoleText::Reflect(TypeBuilder<ConsoleText>& t) {
  t.Field("text", &ConsoleText::text);
}

}  // namespace fw::game
