#pragma once
// The preference store: a persistent map from text keys to 32-bit integers. The whole store
// lives in memory; it is written to its file only on Flush (and when the application quits,
// see Prefs.h), through SafeFile, so a crash or a kill at any moment leaves either the old or
// the new file whole on disk.
//
// Loading never fails: a damaged or unreadable file is set aside ("F.damaged") with an error
// in the log and the store falls back to the backup of the previous write, or starts empty.
// The store knows nothing of what the keys mean.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsText.h"

namespace fw {

/// Where the contents came from when the store was loaded.
enum class PrefsSource {
  Memory,  ///< no file: a store that is never written (tests, tools)
  New,     ///< no file yet: a fresh store
  Main,    ///< the file itself
  Backup,  ///< the file was missing or damaged; the backup of the previous write was good
  Reset,   ///< the file (and any backup) were damaged and set aside: a fresh store
};
const char* PrefsSourceName(PrefsSource source);

class PrefsStore {
 public:
  /// Files larger than this are not preference files; they are set aside as damaged.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  /// A store in memory only: Flush keeps the values and writes nothing.
  PrefsStore() = default;
  /// A store kept in the file at `path` (call Load before use).
  explicit PrefsStore(std::string path) : path_(std::move(path)) {}

  /// Removes stale temporaries, then reads the file (or its backup) as described above.
  PrefsSource Load();
  PrefsSource source() const { return source_; }
  const std::string& path() const { return path_; }

  /// The value under `key`, or `fallback` when there is none.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  void SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the store to its file when anything changed since the last write. False, with
  /// the reason in the log, when the write failed (the values stay in memory and the next
  /// Flush tries again) or when the file must not be replaced (a damaged file that could not
  /// be set aside).
  bool Flush();
  /// True when there are changes that Flush has not written yet.
  bool dirty() const { return dirty_; }

  /// Every entry, keys in byte order.
  const PrefsMap& values() const { return values_; }

 private:
  // Reads one file; true when it held a good store (then values_ holds it).
  enum class Attempt { Good, Missing, Damaged, Stuck };
  Attempt TryLoad(const std::string& file, std::string_view what);

  std::string path_;
  PrefsMap values_;
  PrefsSource source_ = PrefsSource::Memory;
  bool dirty_ = false;
  bool writeBlocked_ = false;  // a damaged file is still in the way: never overwrite it
};

}  // namespace fw
