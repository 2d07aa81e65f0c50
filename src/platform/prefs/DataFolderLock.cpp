#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace fw {
namespace {

// The process id at the start of the lock file, 0 when there is none.
long ReadHolder(int fd) {
  char text[32];
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  long pid = 0;
  auto [ptr, ec] = std::from_chars(text, text + n, pid);
  return ec == std::errc() && ptr != text && pid > 0 ? pid : 0;
}

}  // namespace

std::string DataFolderLock::PathIn(const std::string& folder) {
  return folder.empty() ? std::string(kFileName) : folder + "/" + std::string(kFileName);
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder) {
  Release();
  holder_ = 0;
  error_.clear();
  const std::string path = PathIn(folder);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file that cannot be written (a read-only folder that has one) still takes a lock.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = "cannot open '" + path + "': " + std::strerror(errno);
    return Result::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) holder_ = ReadHolder(fd);
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::Busy;
    error_ = "cannot lock '" + path + "': " + std::strerror(err);
    return Result::Unavailable;
  }
  fd_ = fd;
  // Who holds it, for the message a second game gives; a lock file it cannot write says less.
  const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
  return Result::Locked;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
}

}  // namespace fw
