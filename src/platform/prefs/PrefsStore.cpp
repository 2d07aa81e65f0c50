/*
 * Keeps preferences in a map in memory and moves them to and from one file. Load tries the main
 * file, then the backup, and leaves in writeBlocked_ and dirty_ what a later Flush may or must do.
 * Each change updates entryBytes_, the running size of the entry lines, so SetInt can check the
 * size limit without encoding the store. Flush encodes the whole map and keeps dirty_ set when the
 * write fails.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/SafeFile.h"

namespace fw {

const char* PrefsSourceName(PrefsSource source) {
  switch (source) {
    case PrefsSource::Memory:
      return "memory";
    case PrefsSource::New:
      return "new";
    case PrefsSource::Main:
      return "main";
    case PrefsSource::Backup:
      return "backup";
    case PrefsSource::Reset:
      return "reset";
  }
  return "?";
}

// An unreadable file and one that does not decode are handled alike, while a missing one is no
// damage and returns early. values_ is assigned only on Good, so a failed try leaves it as it was.
// Stuck means that a store opened for writing could not move the bad file away.
PrefsStore::Attempt PrefsStore::TryLoad(const std::string& file, std::string_view what) {
  SafeFile::ReadResult read = SafeFile::Read(file, kMaxFileBytes);
  if (read.status == SafeFile::ReadStatus::Missing) return Attempt::Missing;
  std::string reason = read.error;
  if (read.status == SafeFile::ReadStatus::Ok) {
    if (auto decoded = DecodePrefsText(read.contents, &reason)) {
      values_ = std::move(*decoded);
      return Attempt::Good;
    }
  }
  if (readOnly_) {
    Log::Warning("the {} {} cannot be used ({}); it is left as it is", what, file, reason);
    return Attempt::Damaged;
  }
  std::string moveError;
  if (auto aside = SafeFile::SetAside(file, &moveError)) {
    Log::Error("the {} {} cannot be used ({}); it is kept as {}", what, file, reason, *aside);
    return Attempt::Damaged;
  }
  Log::Error(
      "the {} {} cannot be used ({}) and cannot be moved aside ({}); it will not be "
      "overwritten",
      what, file, reason, moveError);
  return Attempt::Stuck;
}

PrefsSource PrefsStore::Load() {
  values_.clear();
  dirty_ = false;
  writeBlocked_ = false;
  refusalLogged_ = false;
  source_ = LoadFiles();
  // For the two entries g=1430 and lvl0=1 the text is 47 bytes, 33 of them the frame, so
  // entryBytes_ starts at 14.
  entryBytes_ = EncodedPrefsSize(values_) - EncodedFrameSize(values_.size());
  return source_;
}

PrefsSource PrefsStore::LoadFiles() {
  if (path_.empty()) return PrefsSource::Memory;
  // Through a link, the temporaries and the backup sit next to the file it names.
  const std::string file = SafeFile::FollowLinks(path_);
  if (!readOnly_) SafeFile::RemoveStaleTemporaries(file);
  const Attempt main = TryLoad(file, "preference file");
  if (main == Attempt::Good) return PrefsSource::Main;
  // This holds even when the backup then loads well: Flush refuses until another Load clears the
  // flag.
  writeBlocked_ = main == Attempt::Stuck;
  const std::string backupPath = SafeFile::BackupPath(file);
  const Attempt backup = TryLoad(backupPath, "preference backup");
  PrefsSource source;
  if (backup == Attempt::Good) {
    source = PrefsSource::Backup;
    dirty_ = !readOnly_;  // the next flush puts the main file back
    Log::Warning("preferences restored from the backup {} ({} entries)", backupPath,
                 values_.size());
  } else if (main == Attempt::Missing && backup == Attempt::Missing) {
    source = PrefsSource::New;
    Log::Info("no preference file at {} yet: starting with a new one", path_);
  } else {
    // Also reached when one file is missing and the other damaged. dirty_ stays false, so Flush
    // writes nothing until an entry changes.
    source = PrefsSource::Reset;
    Log::Error("no usable preference file or backup at {}: starting with defaults", path_);
  }
  return source;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool PrefsStore::SetInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  // Storing the value already there leaves dirty_ alone, so it causes no disk write.
  if (it != values_.end() && it->second == value) return true;
  const bool added = it == values_.end();
  // entryBytes_ already contains the old line, so taking its size off cannot wrap below zero.
  // Changing 9 to 10 makes the sum one byte larger.
  const size_t entryBytes =
      entryBytes_ + EncodedEntrySize(key, value) - (added ? 0 : EncodedEntrySize(key, it->second));
  // The frame is sized for the count after the change: a tenth entry adds a digit to the end line.
  if (EncodedFrameSize(values_.size() + (added ? 1 : 0)) + entryBytes > kMaxFileBytes) {
    // A host's snapshot full of junk keys lands here one key at a time: one line says it.
    if (!refusalLogged_) {
      Log::Error(
          "preference '{}' not stored: the preference file would grow past {} bytes, the most "
          "it may hold (further refusals are not logged)",
          EscapePrefsKey(key.substr(0, 40)), kMaxFileBytes);
      refusalLogged_ = true;
    }
    return false;
  }
  if (added) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  entryBytes_ = entryBytes;
  dirty_ = true;
  return true;
}

bool PrefsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // Must come before the erase, which invalidates the iterator read here.
  entryBytes_ -= EncodedEntrySize(it->first, it->second);
  values_.erase(it);
  dirty_ = true;
  refusalLogged_ = false;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  entryBytes_ = 0;
  dirty_ = true;
  refusalLogged_ = false;
}

bool PrefsStore::Flush() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  // Checked before dirty_, so a blocked store reports failure even with nothing to save; a
  // read-only store without changes succeeds.
  if (writeBlocked_) {
    Log::Error("preferences not saved: the damaged file {} is still in the way", path_);
    return false;
  }
  if (!dirty_) return true;
  if (readOnly_) {
    Log::Error("preferences not saved: {} was opened to be read only", path_);
    return false;
  }
  const std::string text = EncodePrefsText(values_);
  if (text.size() > kMaxFileBytes) {
    // SetInt keeps the store smaller than this; a file the reader would refuse is never written.
    Log::Error("preferences not saved: {} bytes is more than a preference file may hold",
               text.size());
    return false;
  }
  std::string error;
  if (!SafeFile::Write(path_, text, true, &error)) {
    Log::Error("preferences not saved: {}", error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace fw
