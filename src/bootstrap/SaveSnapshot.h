#pragma once
// The save snapshot: the profile as one line of text that a host keeps outside the device and
// gives back later, {"car1":1,"lvl0":1,"ls":2,"g":1430}. The format is fixed by the hosts
// that store it, so it is written and read by hand here, exactly as they expect: it looks like
// JSON but is not parsed as JSON (a value may be quoted, the first of two equal keys wins, a
// line break after the closing brace is fine, white space around a key is part of the key).
//
// PlatformManager's GETSaves, JsonParseKostyl and CheckAndSetSaves and the --export-save and
// --import-save options are built on these functions; the menu's import and the command
// line's are one and the same (ImportSnapshot), so a text imports alike through either.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class PrefsStore;
}

namespace fw::game {

/// Keys and values of a parsed snapshot, in key order.
using SnapshotEntries = std::map<std::string, int>;

/// Texts shorter than this are not snapshots (the import ignores them).
constexpr size_t kSnapshotMinLength = 6;

/// The text without the UTF-8 byte-order mark that editors on Windows put in front of it.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Why a text (without its byte-order mark) is no snapshot at all, or nothing when it may be
/// one: too short, not starting with "{", or UTF-16.
std::optional<std::string> NotASnapshot(std::string_view text);

/// The snapshot text of a store: the snapshot keys of the profile table that are present,
/// in table order, numbered keys for the given numbers of cars and levels.
std::string ExportSnapshot(const PrefsStore& store, int totalCars, int totalLevels);

struct SnapshotParse {
  enum class Result {
    Ignored,  ///< not a snapshot (too short, or no "{" in front): nothing was read
    Parsed,   ///< `entries` holds what was read
    Failed,   ///< a piece could not be read at all; `error` says which
  };
  Result result = Result::Ignored;
  SnapshotEntries entries;
  std::string error;
};

/// Reads a snapshot text. A value that is not a 32-bit integer skips its entry with the line
/// "Problem. Key: <key>, Val: <value>" in the error log; a piece without ":" fails the parse.
SnapshotParse ParseSnapshot(std::string_view text);

/// The integer reading hosts' texts get: optional white space around an optional sign and
/// decimal digits, within 32 bits.
std::optional<int32_t> ParseSnapshotInt(std::string_view text);

struct SnapshotImport {
  enum class Result {
    Ignored,   ///< not a snapshot (NotASnapshot): the store is untouched; `error` says why
    Imported,  ///< every parsed entry is in the store
    Failed,    ///< nothing was written; `error` holds the logged reason
  };
  Result result = Result::Ignored;
  /// The keys whose values the import stored (new keys and changed values), in key order.
  std::vector<std::string> stored;
  /// How many entries already held their value.
  int unchanged = 0;
  /// stored.size(): what the import actually changed.
  int written = 0;
  std::string error;
};

/// Imports a snapshot text into the store, whole or not at all: a byte-order mark in front is
/// skipped; a text that is no snapshot is ignored (nothing logged); one whose parse fails, or
/// that would take the store past the size a preference file may hold, logs
/// "Error in SETSaves: " and the reason and writes nothing. Otherwise every entry is written
/// (keys absent from the text are left alone) and the entries are kept in `lastParsed`. The
/// store is not flushed.
SnapshotImport ImportSnapshot(std::string_view text, PrefsStore& store,
                              SnapshotEntries& lastParsed);

}  // namespace fw::game
