/*
 * Writes the profile as one line of quoted keys and integers, and reads such a line back by
 * cutting it at commas and colons. ImportSnapshot lets ParseSnapshot gather the entries in a map
 * first and touches the store only after the whole text has been split, so a piece without a colon
 * changes nothing there. A value that is no valid number costs just its own entry.
 */
#include "bootstrap/SaveSnapshot.h"

#include <limits>

#include "bootstrap/ProfileKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace fw::game {
namespace {

// A quoted part loses its first and last character; "" and a lone quote stay as they are.
std::string_view Unquote(std::string_view part) {
  if (part.size() > 2 && part.front() == '"') return part.substr(1, part.size() - 2);
  return part;
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A piece quoted in an error line: short, on one line.
std::string Shown(std::string_view piece) {
  constexpr size_t kMax = 40;
  std::string shown;
  // The cast keeps bytes from 0x80 up, negative where char is signed, from being taken for control
  // characters.
  for (char c : piece.substr(0, kMax))
    shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  if (piece.size() > kMax) shown += "...";
  return shown;
}

}  // namespace

std::string ExportSnapshot(const PrefsStore& store, int totalCars, int totalLevels) {
  std::string text = "{";
  bool first = true;
  for (const ProfileKey& entry : ProfileKeys::kTable) {
    if (!entry.inSnapshot) continue;
    for (const std::string& key : ExpandKeys(entry, totalCars, totalLevels)) {
      // Absent keys are left out instead of being written with their fallback, so code that tests
      // for a key's presence still sees the difference after an import into an empty store.
      if (!store.HasKey(key)) continue;
      if (!first) text += ',';
      first = false;
      text += '"';
      text += key;
      text += "\":";
      text += std::to_string(store.GetInt(key));
    }
  }
  // A store with none of these keys gives "{}", which is under the minimum length and so ignored
  // by an import.
  text += '}';
  return text;
}

std::optional<int32_t> ParseSnapshotInt(std::string_view text) {
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back()))
    text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text and a sign on its own end here.
  if (text.empty()) return std::nullopt;
  // Accumulate towards the negative side, which holds one more value than the positive.
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 - (c - '0');
    // Checking after every digit keeps the 64-bit value from overflowing, however long the text
    // is.
    if (value < std::numeric_limits<int32_t>::min()) return std::nullopt;
  }
  if (!negative) {
    value = -value;
    // "2147483648" gets this far as the lowest 32-bit value and is refused once its sign is
    // turned; "-2147483648" is accepted.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

SnapshotParse ParseSnapshot(std::string_view text) {
  SnapshotParse parse;
  // The minimum length also guarantees a body of at least four characters, so the size() - 3 below
  // cannot wrap around.
  if (text.size() < kSnapshotMinLength || text.front() != '{') return parse;
  parse.result = SnapshotParse::Result::Parsed;

  // Drop the braces. A closing brace followed by up to two more characters (a line break)
  // leaves the brace inside: cut there.
  std::string_view body = text.substr(1, text.size() - 2);
  // For {"g":5} followed by "\r\n" the body is "g":5} and "\r"; the brace is found at index 5 and
  // the cut leaves "g":5.
  const size_t close = body.find('}', body.size() - 3);
  if (close != std::string_view::npos && close > 0) body = body.substr(0, close);

  size_t start = 0;
  while (true) {
    const size_t comma = body.find(',', start);
    const std::string_view piece = body.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const size_t colon = piece.find(':');
    if (colon == std::string_view::npos) {
      parse.result = SnapshotParse::Result::Failed;
      parse.error = "the entry '" + Shown(piece) + "' has no ':'";
      // Entries read before the bad piece are dropped, so a failed parse never hands out a partial
      // profile.
      parse.entries.clear();
      return parse;
    }
    const std::string_view key = Unquote(piece.substr(0, colon));
    const std::string_view rest = piece.substr(colon + 1);
    // The value ends at a second colon, if there is one: "g":5:7 reads as 5.
    const std::string_view value = Unquote(rest.substr(0, rest.find(':')));
    if (auto number = ParseSnapshotInt(value)) {
      parse.entries.emplace(std::string(key), *number);  // the first occurrence wins
    } else {
      Log::Error("Problem. Key: {}, Val: {}", key, value);
    }
    if (comma == std::string_view::npos) break;
    // After a trailing comma the next piece is empty, has no colon and fails the parse.
    start = comma + 1;
  }
  return parse;
}

SnapshotImport ImportSnapshot(std::string_view text, PrefsStore& store,
                              SnapshotEntries& lastParsed) {
  SnapshotImport import;
  if (text.size() < kSnapshotMinLength) return import;
  SnapshotParse parse = ParseSnapshot(text);
  if (parse.result == SnapshotParse::Result::Ignored) return import;
  if (parse.result == SnapshotParse::Result::Failed) {
    import.result = SnapshotImport::Result::Failed;
    import.error = "Error in SETSaves: " + parse.error;
    Log::Error("{}", import.error);
    return import;
  }
  // Replaced only after a successful parse; ignored or failed text leaves the entries of the
  // previous import in place.
  lastParsed = std::move(parse.entries);
  // Writes go in key order, and written counts distinct keys: {"g":5,"g":9} stores 5 and counts 1.
  for (const auto& [key, value] : lastParsed) {
    store.SetInt(key, value);
    ++import.written;
  }
  import.result = SnapshotImport::Result::Imported;
  return import;
}

}  // namespace fw::game
