#pragma once
// Files that must never be lost or left half written. A write goes to a temporary file in the
// same folder, is synced to disk, then renamed over the old file, and the folder is synced, so
// at every moment the file holds either the old or the new contents, whole. Before the rename
// the old file becomes the backup (a hard link where the file system has them, a copy
// otherwise), so one earlier good version is always at hand.
//
// Names, for a file "F": "F.tmp" (the write in progress), "F.bak" (the backup, "F.bak.tmp"
// while it is replaced) and "F.damaged" (the newest file set aside).
//
// A file that is a symbolic link stays one: the player may keep the real file elsewhere (a
// synced folder, say). The write replaces the file the link names, in that file's own folder,
// where its temporary and its backup live too (FollowLinks gives that name).

#include <optional>
#include <string>
#include <string_view>

namespace fw::SafeFile {

std::string TemporaryPath(const std::string& path);
std::string BackupPath(const std::string& path);

/// The file a write to `path` replaces: `path` itself, or, when it is a symbolic link (or a
/// chain of them) that ends at a regular file or at a name not taken yet, that file. A link
/// that ends at anything else (a folder, a pipe) or goes round in a loop gives `path`: such a
/// link is no place for a file and is treated like any other damaged file in its place.
std::string FollowLinks(const std::string& path);

/// Writes `contents` to FollowLinks(path) as above; when `keepBackup`, the file it replaces
/// becomes its BackupPath. False, with a one-line reason in `error`, when any step fails; the
/// old file is then untouched.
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

/// Renames a damaged file (the name itself, a link is not followed) out of the way to
/// "F.damaged", in place of the copy set aside before: only the newest is worth keeping, and a
/// file that keeps being damaged must not fill the disk with copies. The numbered copies
/// "F.damaged.2", ... that earlier versions kept are removed. A folder already standing at the
/// name is never removed: the copy takes the next free "F.damaged.n". Returns the new name, or
/// nothing (with the reason in `error`) when it could not be moved.
std::optional<std::string> SetAside(const std::string& path, std::string* error = nullptr);

}  // namespace fw::SafeFile
