#pragma once
// Files that must never be lost or left half written. A write goes to a temporary file in the
// same folder, is synced to disk, then renamed over the old file, and the folder is synced, so
// at every moment the file holds either the old or the new contents, whole. Before the rename
// the old file becomes the backup (a hard link where the file system has them, a copy
// otherwise), so one earlier good version is always at hand.
//
// Names, for a file "F": "F.tmp" (the write in progress), "F.bak" (the backup, "F.bak.tmp"
// while it is replaced) and "F.damaged", "F.damaged.2", ... (files set aside).

#include <optional>
#include <string>
#include <string_view>

namespace fw::SafeFile {

std::string TemporaryPath(const std::string& path);
std::string BackupPath(const std::string& path);

/// Writes `contents` to `path` as above; when `keepBackup`, the file it replaces becomes
/// BackupPath(path). False, with a one-line reason in `error`, when any step fails; the old
/// file is then untouched.
bool Write(const std::string& path, std::string_view contents, bool keepBackup,
           std::string* error = nullptr);

enum class ReadStatus { Ok, Missing, Unreadable };
struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string contents;  ///< the whole file when Ok
  std::string error;     ///< why, when Unreadable
};
/// Reads a whole regular file of at most maxBytes. Anything else in its place (a folder, a
/// pipe) is Unreadable at once; nothing waits for a writer.
ReadResult Read(const std::string& path, size_t maxBytes);

/// Removes the temporaries a write killed halfway left behind ("F.tmp", "F.bak.tmp").
void RemoveStaleTemporaries(const std::string& path);

/// Renames a damaged file out of the way to the first free "F.damaged[.n]"; returns the new
/// name, or nothing (with the reason in `error`) when it could not be moved.
std::optional<std::string> SetAside(const std::string& path, std::string* error = nullptr);

}  // namespace fw::SafeFile
