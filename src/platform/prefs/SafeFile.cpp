#include "platform/prefs/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fw::SafeFile {
namespace {

std::string Reason(std::string_view what, const std::string& path, int err) {
  return std::string(what) + " '" + path + "': " + std::strerror(err);
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string DamagedPath(const std::string& path, int n) {
  return n == 1 ? path + ".damaged" : path + ".damaged." + std::to_string(n);
}

// Removes the damaged copies of `path` other than `kept` ("F.damaged", "F.damaged.<n>"):
// plain files only, a folder that was set aside is the player's to clear.
void RemoveOtherDamagedCopies(const std::string& path, const std::string& kept) {
  const std::string folder = FolderOf(path);
  const size_t slash = path.rfind('/');
  const std::string prefix =
      (slash == std::string::npos ? path : path.substr(slash + 1)) + ".damaged";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> doomed;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    std::string_view number = name.substr(prefix.size());
    if (!number.empty()) {
      if (number.front() != '.' || number.size() < 2) continue;
      number.remove_prefix(1);
      if (number.find_first_not_of("0123456789") != std::string_view::npos) continue;
    }
    std::string full = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    full += name;
    if (full != kept && IsRegularFile(full)) doomed.push_back(std::move(full));
  }
  ::closedir(dir);
  for (const std::string& file : doomed)
    ::unlink(file.c_str());
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes a rename in the folder durable. File systems that cannot sync a folder say EINVAL;
// there is nothing more to do on those.
bool SyncFolder(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Reason("cannot open the folder", folder, errno));
    return false;
  }
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  const int err = errno;
  ::close(fd);
  if (!ok) SetError(error, Reason("cannot sync the folder", folder, err));
  return ok;
}

// Writes and syncs the temporary file; on failure removes it again.
bool WriteTemporary(const std::string& tmp, std::string_view contents, std::string* error) {
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, Reason("cannot create", tmp, errno));
    return false;
  }
  bool ok = WriteAll(fd, contents);
  int err = errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    SetError(error, Reason("cannot write", tmp, err));
    ::unlink(tmp.c_str());
  }
  return ok;
}

// The current file becomes the backup. A hard link costs nothing and keeps the very bytes;
// where links are not allowed the file is copied through the same safe write.
void MakeBackup(const std::string& path) {
  if (!IsRegularFile(path)) return;
  const std::string backup = BackupPath(path);
  const std::string staging = TemporaryPath(backup);
  ::unlink(staging.c_str());
  if (::link(path.c_str(), staging.c_str()) == 0) {
    if (::rename(staging.c_str(), backup.c_str()) != 0) ::unlink(staging.c_str());
    return;
  }
  ReadResult old = Read(path, 64u << 20);
  if (old.status == ReadStatus::Ok) Write(backup, old.contents, false, nullptr);
}

}  // namespace

std::string TemporaryPath(const std::string& path) {
  return path + ".tmp";
}
std::string BackupPath(const std::string& path) {
  return path + ".bak";
}

std::string FollowLinks(const std::string& path) {
  // The same limit the system puts on a chain of links it follows.
  constexpr int kMaxHops = 40;
  std::string current = path;
  for (int hop = 0; hop <= kMaxHops; ++hop) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) {
      // Nothing there: a new file, or the file a dangling link names (the write creates it).
      return hop == 0 ? path : current;
    }
    if (S_ISREG(st.st_mode)) return current;
    if (!S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) >= target.size()) return path;
    target.resize(static_cast<size_t>(n));
    if (target.front() != '/') {
      const size_t slash = current.rfind('/');
      if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    }
    current = std::move(target);
  }
  return path;  // a loop
}

bool Write(const std::string& target, std::string_view contents, bool keepBackup,
           std::string* error) {
  const std::string path = FollowLinks(target);
  const std::string tmp = TemporaryPath(path);
  if (!WriteTemporary(tmp, contents, error)) return false;
  if (keepBackup) MakeBackup(path);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    SetError(error, Reason("cannot rename the new file over", path, errno));
    ::unlink(tmp.c_str());
    return false;
  }
  return SyncFolder(FolderOf(path), error);
}

ReadResult Read(const std::string& path, size_t maxBytes) {
  ReadResult result;
  // Without O_NONBLOCK, opening a pipe or a device that stands where the file should be waits
  // until something writes to it, before it can be found not to be a file. Reads of a regular
  // file do not change with it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return result;  // Missing
    result.status = ReadStatus::Unreadable;
    result.error = Reason("cannot open", path, errno);
    return result;
  }
  result.status = ReadStatus::Unreadable;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    result.error = Reason("cannot inspect", path, errno);
  } else if (!S_ISREG(st.st_mode)) {
    result.error = "'" + path + "' is not a regular file";
  } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    result.error = "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    std::string contents;
    char buffer[16384];
    while (true) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = Reason("cannot read", path, errno);
        break;
      }
      if (n == 0) {
        result.status = ReadStatus::Ok;
        result.contents = std::move(contents);
        break;
      }
      contents.append(buffer, static_cast<size_t>(n));
      if (contents.size() > maxBytes) {
        result.error = "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes";
        break;
      }
    }
  }
  ::close(fd);
  return result;
}

void RemoveStaleTemporaries(const std::string& path) {
  ::unlink(TemporaryPath(path).c_str());
  ::unlink(TemporaryPath(BackupPath(path)).c_str());
}

std::optional<std::string> SetAside(const std::string& path, std::string* error) {
  const bool movingFolder = IsFolder(path);
  for (int n = 1; n <= 1000; ++n) {
    const std::string candidate = DamagedPath(path, n);
    if (IsFolder(candidate)) {
      // A folder may take the place of an empty one; anything else goes past it.
      if (!movingFolder) continue;
    } else if (movingFolder && Exists(candidate)) {
      // A folder cannot be renamed over a file: the older copy goes first.
      ::unlink(candidate.c_str());
    }
    if (::rename(path.c_str(), candidate.c_str()) != 0) {
      if (errno == ENOTEMPTY || errno == EEXIST) continue;
      SetError(error, Reason("cannot move aside", path, errno));
      return std::nullopt;
    }
    RemoveOtherDamagedCopies(path, candidate);
    return candidate;
  }
  SetError(error, "too many folders named like damaged copies of '" + path + "' are in the way");
  return std::nullopt;
}

}  // namespace fw::SafeFile
