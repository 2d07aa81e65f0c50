/*
 * Turns the profile's integers into one line of snapshot text and brings such a text back into a
 * store. Export walks the profile table and writes the keys that are present. Import strips a
 * byte-order mark, turns away what is plainly no snapshot, parses the rest into a map, checks the
 * size of the merged profile and only then writes, remembering old values so that a refused write
 * can be undone. Parsing itself never touches the store, which is what lets a malformed text fail
 * without a trace in it.
 */
#include "bootstrap/SaveSnapshot.h"

#include <limits>

#include "bootstrap/ProfileKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsText.h"

namespace fw::game {
namespace {

// A quoted part loses its first and last character; "" and a lone quote stay as they are.
std::string_view Unquote(std::string_view part) {
  // A quoted "g" of three characters becomes g. A value of "" keeps its quotes and is then turned
  // down by ParseSnapshotInt as no number.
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
  // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative where char is signed, which
  // would turn them into '?'. The limit counts bytes, not letters.
  for (char c : piece.substr(0, kMax))
    shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  if (piece.size() > kMax) shown += "...";
  return shown;
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    text.remove_prefix(kUtf8ByteOrderMark.size());
  return text;
}

std::optional<std::string> NotASnapshot(std::string_view text) {
  // Tested before the length and the brace, so that a UTF-16 file is told about its encoding
  // rather than about its first character.
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF")
    return "it is UTF-16 text; save the file as UTF-8";
  if (text.size() < kSnapshotMinLength) {
    return "it is " + std::to_string(text.size()) + (text.size() == 1 ? " byte" : " bytes") +
           " long, a snapshot at least " + std::to_string(kSnapshotMinLength);
  }
  // The length test above guarantees that there is a first character to look at.
  if (text.front() != '{')
    return "a snapshot starts with '{', this text with '" + Shown(text.substr(0, 1)) + "'";
  return std::nullopt;
}

std::string ExportSnapshot(const PrefsStore& store, int totalCars, int totalLevels) {
  std::string text = "{";
  bool first = true;
  for (const ProfileKey& entry : ProfileKeys::kTable) {
    if (!entry.inSnapshot) continue;
    for (const std::string& key : ExpandKeys(entry, totalCars, totalLevels)) {
      // An absent key is left out instead of being written with its fallback, so an import
      // elsewhere does not create it. A store with no snapshot keys gives "{}", which is below the
      // minimum length and is ignored on import.
      if (!store.HasKey(key)) continue;
      if (!first) text += ',';
      first = false;
      text += '"';
      text += key;
      text += "\":";
      text += std::to_string(store.GetInt(key));
    }
  }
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
  if (text.empty()) return std::nullopt;
  // Accumulate towards the negative side, which holds one more value than the positive.
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 - (c - '0');
    // Checking after each digit also keeps the 64-bit value from overflowing on long input.
    // "-2147483648" passes here; the same digits without the sign pass too and are rejected by the
    // positive limit below.
    if (value < std::numeric_limits<int32_t>::min()) return std::nullopt;
  }
  if (!negative) {
    value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

SnapshotParse ParseSnapshot(std::string_view text) {
  SnapshotParse parse;
  if (text.size() < kSnapshotMinLength || text.front() != '{') return parse;
  parse.result = SnapshotParse::Result::Parsed;

  // Drop the braces. A closing brace followed by up to two more characters (a line break)
  // leaves the brace inside: cut there.
  std::string_view body = text.substr(1, text.size() - 2);
  // The text has at least 6 characters, so the body has at least 4 and the subtraction cannot
  // wrap. For {"g":1} plus a line feed the body is "g":1} and the cut leaves "g":1.
  const size_t close = body.find('}', body.size() - 3);
  if (close != std::string_view::npos && close > 0) body = body.substr(0, close);

  size_t start = 0;
  while (true) {
    // Commas split the text even inside quotes. A comma just before the closing brace leaves an
    // empty last piece, which has no colon and fails the whole parse.
    const size_t comma = body.find(',', start);
    const std::string_view piece = body.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const size_t colon = piece.find(':');
    if (colon == std::string_view::npos) {
      parse.result = SnapshotParse::Result::Failed;
      parse.error = "the entry '" + Shown(piece) + "' has no ':'";
      parse.entries.clear();
      return parse;
    }
    const std::string_view key = Unquote(piece.substr(0, colon));
    const std::string_view rest = piece.substr(colon + 1);
    // The value ends at a second colon if there is one, so "g":1:2 reads as 1.
    const std::string_view value = Unquote(rest.substr(0, rest.find(':')));
    if (auto number = ParseSnapshotInt(value)) {
      parse.entries.emplace(std::string(key), *number);  // the first occurrence wins
    } else {
      // Only this entry is dropped; the result stays Parsed and the remaining pieces are still
      // read.
      Log::Error("Problem. Key: {}, Val: {}", key, value);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parse;
}

SnapshotImport ImportSnapshot(std::string_view text, PrefsStore& store,
                              SnapshotEntries& lastParsed) {
  SnapshotImport import;
  text = WithoutByteOrderMark(text);
  if (auto why = NotASnapshot(text)) {
    import.error = std::move(*why);
    return import;
  }
  SnapshotParse parse = ParseSnapshot(text);
  // Returns a copy of the shared result, so whatever must not appear in a failed import has to be
  // cleared before this is called.
  auto fail = [&import](std::string reason) {
    import.result = SnapshotImport::Result::Failed;
    import.error = "Error in SETSaves: " + std::move(reason);
    Log::Error("{}", import.error);
    return import;
  };
  // NotASnapshot has already made the tests that lead to Ignored, so only a failed parse gets
  // here.
  if (parse.result != SnapshotParse::Result::Parsed) return fail(parse.error);

  // Read first, write after: an import that cannot be whole changes nothing.
  PrefsMap after = store.values();
  for (const auto& [key, value] : parse.entries)
    after.insert_or_assign(key, value);
  // The size is taken from the merged copy, since entries may replace existing keys as well as add
  // new ones.
  if (const size_t bytes = EncodedPrefsSize(after); bytes > PrefsStore::kMaxFileBytes) {
    return fail("nothing imported: the profile would take " + std::to_string(bytes) +
                " bytes, more than the " + std::to_string(PrefsStore::kMaxFileBytes) +
                " a preference file may hold");
  }
  std::vector<std::pair<std::string, std::optional<int32_t>>> before;
  for (const auto& [key, value] : parse.entries) {
    // Presence is tested apart from the value: an entry of 0 for an absent key is still written
    // and counted as stored.
    if (store.HasKey(key) && store.GetInt(key) == value) {
      ++import.unchanged;
      continue;
    }
    std::optional<int32_t> old;
    if (store.HasKey(key)) old = store.GetInt(key);
    if (!store.SetInt(key, value)) {
      // The size was counted above, so this is a store that refuses for a reason of its own:
      // what was written goes back.
      for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (it->second) {
          store.SetInt(it->first, *it->second);
        } else {
          // An empty old value means the key was not there before, so it is removed again rather
          // than set to 0.
          store.DeleteKey(it->first);
        }
      }
      import.stored.clear();
      import.unchanged = 0;
      return fail("nothing imported: the profile refused the value of '" + Shown(key) + "'");
    }
    before.emplace_back(key, old);
    import.stored.push_back(key);
  }
  import.written = static_cast<int>(import.stored.size());
  // Moved only after the loop has finished with the entries, and only on success: a failed import
  // leaves the caller's previous entries in place.
  lastParsed = std::move(parse.entries);
  import.result = SnapshotImport::Result::Imported;
  return import;
}

}  // namespace fw::game
