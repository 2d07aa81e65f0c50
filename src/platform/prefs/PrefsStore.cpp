/*
 * Keeps the entries in a map and decides when they go to disk and which file they come from. Load
 * tries the main file, then the backup, and records the outcome in source_; TryLoad fills values_
 * only from a file that decodes whole. The setters and deleters mark the store dirty on a real
 * change, and Flush uses that flag, together with the write block left by Load, to decide whether
 * to write.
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

PrefsStore::Attempt PrefsStore::TryLoad(const std::string& file, std::string_view what) {
  SafeFile::ReadResult read = SafeFile::Read(file, kMaxFileBytes);
  if (read.status == SafeFile::ReadStatus::Missing) return Attempt::Missing;
  // This is empty after a successful read; the decoder then supplies the reason if the text is
  // bad.
  std::string reason = read.error;
  if (read.status == SafeFile::ReadStatus::Ok) {
    if (auto decoded = DecodePrefsText(read.contents, &reason)) {
      values_ = std::move(*decoded);
      return Attempt::Good;
    }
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
  // Loading again starts from nothing, so changes not yet flushed are dropped.
  values_.clear();
  dirty_ = false;
  writeBlocked_ = false;
  if (path_.empty()) {
    source_ = PrefsSource::Memory;
    return source_;
  }
  SafeFile::RemoveStaleTemporaries(path_);
  const Attempt main = TryLoad(path_, "preference file");
  if (main == Attempt::Good) {
    source_ = PrefsSource::Main;
    return source_;
  }
  // Set before the backup is tried: a store restored from the backup still refuses to write while
  // the bad main file is in its place.
  writeBlocked_ = main == Attempt::Stuck;
  const std::string backupPath = SafeFile::BackupPath(path_);
  const Attempt backup = TryLoad(backupPath, "preference backup");
  if (backup == Attempt::Good) {
    source_ = PrefsSource::Backup;
    dirty_ = true;  // the next flush puts the main file back
    Log::Warning("preferences restored from the backup {} ({} entries)", backupPath,
                 values_.size());
  } else if (main == Attempt::Missing && backup == Attempt::Missing) {
    source_ = PrefsSource::New;
    Log::Info("no preference file at {} yet: starting with a new one", path_);
  } else {
    // Also reached when the main file is missing and the backup is bad. The store stays clean, so
    // nothing is written until a value changes.
    source_ = PrefsSource::Reset;
    Log::Error("no usable preference file or backup at {}: starting with defaults", path_);
  }
  return source_;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else if (it->second != value) {
    it->second = value;
  } else {
    // Setting the value already held leaves dirty_ as it was, so it causes no write.
    return;
  }
  dirty_ = true;
}

bool PrefsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PrefsStore::Flush() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  if (writeBlocked_) {
    Log::Error("preferences not saved: the damaged file {} is still in the way", path_);
    return false;
  }
  // Skipping an unchanged store also spares the backup: each write turns the current file into the
  // backup, so writing the same contents twice would push out the older ones.
  if (!dirty_) return true;
  std::string error;
  if (!SafeFile::Write(path_, EncodePrefsText(values_), true, &error)) {
    Log::Error("preferences not saved: {}", error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace fw
