/*
 * Turns a PrefsMap into the file text and back, and predicts the text's length. The encoder writes
 * the header and the entries, then an end line with the entry count and a checksum of all that
 * precedes it. The decoder walks the lines in one pass, fills a local map and returns it only
 * after the end line agrees with what was read. The size functions mirror the encoder byte for
 * byte, so a change to the format has to be made in all three places.
 */
#include "platform/prefs/PrefsText.h"

#include <array>
#include <charconv>

namespace fw {
namespace {

constexpr std::string_view kHeader = "flipwheel-prefs 1";
constexpr std::string_view kEnd = "end ";
constexpr char kHex[] = "0123456789ABCDEF";

// Space, control bytes and everything from 0x7f up are not plain. The escaper, the unescaper and
// EncodedEntrySize share this test, which keeps the predicted size equal to the written one.
bool IsPlainKeyByte(unsigned char c) {
  return c > 0x20 && c < 0x7f && c != '%' && c != '=';
}

// Takes both letter cases, so a key escape may be %3d or %3D; ParseHex32 turns lower case away
// before it calls this.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Decimal as the encoder writes it: an optional '-' and digits, nothing else.
std::optional<int32_t> ParseStrictInt32(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // For "12x" parsing stops at the x, so ptr is not end; 2147483648 is reported in ec as out of
  // range.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<uint32_t> ParseHex32(std::string_view text) {
  // With exactly eight digits the shifts below cannot push a digit out of the 32 bits.
  if (text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    // Upper case only, as written: a checksum must not read the same after a flipped bit.
    if (c >= 'a' && c <= 'f') return std::nullopt;
    int v = HexValue(c);
    if (v < 0) return std::nullopt;
    value = (value << 4) | static_cast<uint32_t>(v);
  }
  return value;
}

// Digits of a decimal number as std::to_string writes it, with the sign.
size_t DecimalLength(int64_t value) {
  size_t length = value < 0 ? 2 : 1;
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does not
  // fit the signed type. For -12 the length starts at 2, sign and one digit, and one division
  // makes it 3.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  while (magnitude >= 10) {
    magnitude /= 10;
    ++length;
  }
  return length;
}

std::optional<PrefsMap> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    // Each entry is the result of running one byte through eight single-bit steps, low bit first,
    // so Crc32 can take a whole byte per lookup.
    uint32_t c = i;
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes)
    crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string EscapePrefsKey(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  // Read as unsigned so that c >> 4 stays within 0 to 15 for bytes of 0x80 and above. The key
  // "a=b" comes out as "a%3Db".
  for (unsigned char c : key) {
    if (IsPlainKeyByte(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::optional<std::string> UnescapePrefsKey(std::string_view escaped) {
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(escaped[i]);
    if (c == '%') {
      // Both digits must be there: "%4" has size 2 and fails at i = 0, as 2 >= 2, while "%41" has
      // size 3 and passes.
      if (i + 2 >= escaped.size()) return std::nullopt;
      int hi = HexValue(escaped[i + 1]);
      int lo = HexValue(escaped[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else if (IsPlainKeyByte(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      return std::nullopt;
    }
  }
  return out;
}

size_t EncodedEntrySize(std::string_view key, int32_t value) {
  size_t size = 2 + DecimalLength(value);  // '=' and the line break
  for (unsigned char c : key)
    size += IsPlainKeyByte(c) ? 1 : 3;
  return size;
}

size_t EncodedFrameSize(size_t count) {
  // The header line, and "end <count> <8 hex digits>" with its line break.
  return kHeader.size() + 1 + kEnd.size() + DecimalLength(static_cast<int64_t>(count)) + 1 + 8 + 1;
}

size_t EncodedPrefsSize(const PrefsMap& values) {
  size_t size = EncodedFrameSize(values.size());
  for (const auto& [key, value] : values)
    size += EncodedEntrySize(key, value);
  return size;
}

std::string EncodePrefsText(const PrefsMap& values) {
  std::string text;
  // Only an estimate; longer entries make the string grow as usual.
  text.reserve(32 + values.size() * 12);
  text.append(kHeader).push_back('\n');
  for (const auto& [key, value] : values) {
    text.append(EscapePrefsKey(key)).push_back('=');
    text.append(std::to_string(value)).push_back('\n');
  }
  // Taken before the end line is appended, so it covers the header and the entries but not itself.
  const uint32_t crc = Crc32(text);
  char hex[9];
  // The highest four bits come first and leading zeros are kept, since ParseHex32 accepts nothing
  // but eight digits.
  for (int i = 0; i < 8; ++i)
    hex[i] = kHex[(crc >> (28 - 4 * i)) & 15];
  hex[8] = '\0';
  text.append(kEnd).append(std::to_string(values.size())).append(" ").append(hex).push_back('\n');
  return text;
}

std::optional<PrefsMap> DecodePrefsText(std::string_view text, std::string* error) {
  if (text.empty()) return Fail(error, "the file is empty");
  // The size test stands before the index: a text that is just the header has no byte after it to
  // look at.
  if (text.substr(0, kHeader.size()) != kHeader || text.size() == kHeader.size() ||
      text[kHeader.size()] != '\n') {
    return Fail(error, "the first line is not a preference file header");
  }
  PrefsMap values;
  size_t pos = kHeader.size() + 1;
  size_t lineNumber = 1;
  while (true) {
    ++lineNumber;
    const size_t newline = text.find('\n', pos);
    if (newline == std::string_view::npos) {
      return Fail(error, "the file ends before its end line (line " + std::to_string(lineNumber) +
                             " is cut short)");
    }
    const std::string_view line = text.substr(pos, newline - pos);
    // No entry line can be mistaken for this one, because the encoder writes a space in a key as
    // %20: the key "end 5" begins its line with "end%205".
    if (line.substr(0, kEnd.size()) == kEnd) {
      // The end line: "end <count> <crc>", the last bytes of the file.
      const std::string_view rest = line.substr(kEnd.size());
      const size_t space = rest.find(' ');
      if (space == std::string_view::npos) return Fail(error, "the end line is malformed");
      size_t count = 0;
      const std::string_view countText = rest.substr(0, space);
      auto [ptr, ec] =
          std::from_chars(countText.data(), countText.data() + countText.size(), count);
      auto crc = ParseHex32(rest.substr(space + 1));
      if (countText.empty() || ec != std::errc() || ptr != countText.data() + countText.size() ||
          !crc) {
        return Fail(error, "the end line is malformed");
      }
      // Compared before the checksum, so a lost or extra entry line gets the more telling reason.
      if (count != values.size()) {
        return Fail(error, "the end line counts " + std::to_string(count) +
                               " entries, the file holds " + std::to_string(values.size()));
      }
      // pos is still the start of the end line, so this sums the same bytes the encoder did.
      if (*crc != Crc32(text.substr(0, pos))) return Fail(error, "the checksum does not match");
      if (newline + 1 != text.size()) return Fail(error, "there are bytes after the end line");
      return values;
    }
    // The first '=' is the separator, since one inside a key is written as %3D. An empty key is
    // accepted.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      return Fail(error, "line " + std::to_string(lineNumber) + " is not key=value");
    auto key = UnescapePrefsKey(line.substr(0, eq));
    if (!key) return Fail(error, "line " + std::to_string(lineNumber) + " has a malformed key");
    auto value = ParseStrictInt32(line.substr(eq + 1));
    if (!value)
      return Fail(error, "line " + std::to_string(lineNumber) +
                             " has a value that is not a 32-bit integer");
    // Compared after unescaping, so "a" and "%61" count as the same key.
    if (!values.emplace(std::move(*key), *value).second) {
      return Fail(error, "line " + std::to_string(lineNumber) + " repeats a key");
    }
    pos = newline + 1;
  }
}

}  // namespace fw
