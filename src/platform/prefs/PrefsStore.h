#pragma once
// The preference store: a persistent map from text keys to 32-bit integers. The whole store
// lives in memory; it is written to its file only on Flush (and when the application quits,
// see Prefs.h), through SafeFile, so a crash or a kill at any moment leaves either the old or
// the new file whole on disk.
//
// Loading never fails: a damaged or unreadable file is set aside ("F.damaged") with an error
// in the log and the store falls back to the backup of the previous write, or starts empty.
// The store knows nothing of what the keys mean.
//
// The store never holds what it could not write back: a file larger than kMaxFileBytes is
// refused by the reader (it is no preference file), so a write that would take the file past
// that size is refused and changes nothing. Were it kept, the next start would set the file
// aside and go back to the backup, and the whole run would be lost with it.
//
// A file that is a symbolic link is read and written through the link (SafeFile::FollowLinks).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsText.h"

namespace fw {

/// Where the contents came from when the store was loaded.
/// How a store may use its file.
enum class PrefsAccess {
  Write,     ///< the store owns the file: it tidies the folder on load and writes on Flush
  ReadOnly,  ///< a look at a file another process may own: nothing on disk is touched
};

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
  /// Files larger than this are not preference files; they are set aside as damaged. The
  /// store never grows its file past it.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  /// A store in memory only: Flush keeps the values and writes nothing.
  PrefsStore() = default;
  /// A store kept in the file at `path` (call Load before use).
  explicit PrefsStore(std::string path, PrefsAccess access = PrefsAccess::Write)
      : path_(std::move(path)), readOnly_(access == PrefsAccess::ReadOnly) {}

  /// Removes stale temporaries, then reads the file (or its backup) as described above. A
  /// read-only store removes nothing and sets nothing aside: it reads the backup in place of
  /// a damaged file and leaves both as they are.
  PrefsSource Load();
  PrefsSource source() const { return source_; }
  const std::string& path() const { return path_; }

  /// The value under `key`, or `fallback` when there is none.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  /// False, with an error in the log (once, until a key is deleted), when the file would grow
  /// past kMaxFileBytes; the store is then unchanged.
  bool SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the store to its file when anything changed since the last write. False, with
  /// the reason in the log, when the write failed (the values stay in memory and the next
  /// Flush tries again) or when the file must not be replaced (a damaged file that could not
  /// be set aside, or a read-only store).
  bool Flush();
  /// True when there are changes that Flush has not written yet.
  bool dirty() const { return dirty_; }
  /// The size in bytes of the file a flush writes now (at most kMaxFileBytes).
  size_t FileBytes() const { return EncodedFrameSize(values_.size()) + entryBytes_; }

  /// Every entry, keys in byte order.
  const PrefsMap& values() const { return values_; }

 private:
  // Reads one file; true when it held a good store (then values_ holds it).
  enum class Attempt { Good, Missing, Damaged, Stuck };
  Attempt TryLoad(const std::string& file, std::string_view what);
  // Load without the bookkeeping: where the values came from.
  PrefsSource LoadFiles();

  std::string path_;
  bool readOnly_ = false;
  PrefsMap values_;
  size_t entryBytes_ = 0;  // the entry lines of the file, as EncodedEntrySize counts them
  PrefsSource source_ = PrefsSource::Memory;
  bool dirty_ = false;
  bool writeBlocked_ = false;   // a damaged file is still in the way: never overwrite it
  bool refusalLogged_ = false;  // a write past the size limit was logged; later ones are not
};

}  // namespace fw
