#pragma once
// UTF-8 for texts: decoding for the text stack, mending and counting for whatever writes or
// measures text. Damaged bytes never stop a text from showing: each bad
// byte decodes to U+FFFD and the next byte starts afresh.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct Utf8Char {
  char32_t codepoint = 0;
  uint32_t offset = 0;  ///< byte offset of the first byte in the text
  uint32_t length = 0;  ///< bytes used (1 for a damaged byte)
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The characters of a UTF-8 text, with their byte offsets.
std::vector<Utf8Char> DecodeUtf8(std::string_view text);
/// Appends one character as UTF-8 (surrogates and values past U+10FFFF become U+FFFD).
void AppendUtf8(std::string& out, char32_t codepoint);
/// The text with every damaged sequence replaced by U+FFFD, so libraries that want valid
/// UTF-8 can take it.
std::string SanitizeUtf8(std::string_view text);
/// How many characters a UTF-8 text holds: the bytes that do not continue a sequence.
size_t CountUtf8Characters(std::string_view text);

}  // namespace fw
