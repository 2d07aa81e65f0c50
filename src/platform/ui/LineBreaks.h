#pragma once
// Where a text may be broken into lines and where a character ends, by the rules of its
// language: between words for Latin scripts, between syllables found by dictionary for Thai,
// between most characters for Chinese and Japanese.

#include <cstdint>
#include <string_view>
#include <vector>

namespace fw::ui {

struct LineBreak {
  uint32_t offset = 0;     ///< byte offset where the next line may start
  bool mandatory = false;  ///< a line feed (or paragraph end) forces the break
};

/// Break opportunities after the start of the text, in order; the last one is the text's end.
/// The text must be valid UTF-8 (SanitizeUtf8).
std::vector<LineBreak> FindLineBreaks(std::string_view text, std::string_view language);

/// Byte offsets where user-perceived characters (grapheme clusters) begin, in order, plus
/// the text's end. Text must be valid UTF-8.
std::vector<uint32_t> FindCharacterBoundaries(std::string_view text);

}  // namespace fw::ui
