/*
 * Converts between UTF-8 bytes and code points, and mends or counts text. DecodeUtf8 walks the
 * bytes and asks DecodeOne for one character at a time; a result of 0 becomes a one-byte
 * replacement character. SanitizeUtf8 runs that decoder and feeds its output to AppendUtf8, so
 * what counts as damage is decided in DecodeOne alone.
 */
#include "platform/core/Utf8.h"

#include <algorithm>

namespace fw {
namespace {

// Decodes one character at text[i]; returns its length (0 for a damaged sequence).
uint32_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  uint32_t length;
  char32_t cp;
  // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, so it
  // is refused as overlong.
  char32_t minimum;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is damage; this test also keeps the loop below
  // inside the view.
  if (i + length > text.size()) return 0;
  for (uint32_t k = 1; k < length; ++k) {
    const uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are damage, not characters.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return length;
}

}  // namespace

std::vector<Utf8Char> DecodeUtf8(std::string_view text) {
  std::vector<Utf8Char> chars;
  // A character takes at least one byte, so the vector never has to grow.
  chars.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    uint32_t length = DecodeOne(text, i, cp);
    if (length == 0) {
      cp = kReplacementCharacter;
      length = 1;
    }
    chars.push_back({cp, static_cast<uint32_t>(i), length});
    i += length;
  }
  return chars;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string SanitizeUtf8(std::string_view text) {
  // Valid characters encode back to the very bytes they came from (overlong forms are
  // rejected), so this changes only the damage.
  std::string out;
  // Only a starting size: one damaged byte becomes the three bytes of U+FFFD.
  out.reserve(text.size());
  for (const Utf8Char& c : DecodeUtf8(text))
    AppendUtf8(out, c.codepoint);
  return out;
}

size_t CountUtf8Characters(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace fw
