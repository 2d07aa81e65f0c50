#pragma once
// Lays a plain text out in a box: paragraphs at line feeds, lines broken where the language
// allows (words, Thai syllables, between CJK characters; inside a word only when it cannot
// fit on a line of its own), aligned in nine ways, with line spacing, overflow rules and an
// optional best fit that picks the largest size that fits.
//
// Positions are in the box's units (the canvas's reference units), x to the right and y down
// from the box's top-left corner; a glyph's position is its pen point on the baseline.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"

namespace fw::ui {

class FontFace;

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };

struct TextLayoutSettings {
  Font font;
  std::string language = "en";  ///< BCP 47 tag: shaping, line breaking, CJK face
  float fontSize = 14.0f;
  float lineSpacing = 1.0f;  ///< multiple of the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int minSize = 10;  ///< best-fit range
  int maxSize = 40;
  float width = 0.0f;  ///< the box
  float height = 0.0f;
};

struct LaidOutGlyph {
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  uint32_t cluster = 0;  ///< byte offset of its character in the text laid out
  float x = 0.0f;        ///< pen point, on the baseline
  float y = 0.0f;
};

struct LaidOutLine {
  uint32_t begin = 0;  ///< bytes of the text on this line
  uint32_t end = 0;
  float x = 0.0f;         ///< left edge of the line's text
  float baseline = 0.0f;  ///< y of the baseline
  float width = 0.0f;     ///< without trailing spaces
};

struct TextLayout {
  std::vector<LaidOutGlyph> glyphs;  ///< visible glyphs only (no spaces)
  std::vector<LaidOutLine> lines;
  float fontSize = 0.0f;  ///< the size used (best fit changes it)
  float width = 0.0f;     ///< widest line
  float height = 0.0f;    ///< from the first line's top to the last line's bottom
  bool truncated = false;  ///< lines were dropped because the box is too short
};

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings);

/// Width of the text on one line per paragraph, and the height it needs when wrapped at the
/// box's width: what a size fitter asks.
float PreferredTextWidth(std::string_view text, const TextLayoutSettings& settings);
float PreferredTextHeight(std::string_view text, const TextLayoutSettings& settings);

}  // namespace fw::ui
