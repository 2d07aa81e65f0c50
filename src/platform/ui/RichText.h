#pragma once
// Colour tags inside texts: "<color=#RRGGBB>...</color>", "<color=#RRGGBBAA>...</color>" and
// "<color=red>...</color>" with a few dozen colour names. Tags nest; a tag left open colours
// to the end of the text; anything that is not a well-formed colour tag (a stray "</color>",
// "<b>", "a < b") stays as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace fw::ui {

/// Bytes [begin, end) of the plain text have this colour instead of the element's.
struct ColorSpan {
  uint32_t begin = 0;
  uint32_t end = 0;
  Color color;
};

struct RichText {
  std::string plain;             ///< the text without its tags
  std::vector<ColorSpan> spans;  ///< in order, not overlapping (nested tags flattened)

  /// The colour of the character at a byte offset of the plain text, or none.
  std::optional<Color> ColorAt(uint32_t offset) const;
};

RichText ParseRichText(std::string_view text);

/// A colour by name ("red", "orange", ...), or by "#RRGGBB[AA]"; none for anything else.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace fw::ui
