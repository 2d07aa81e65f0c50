#pragma once
// One running game per data folder. A game keeps the whole preference store in memory and
// writes it back when it quits, so two games on one folder undo each other's progress, and a
// save imported from the command line while the game runs is undone when that game quits.
// Whoever means to write the folder's store takes this lock first.
//
// The lock is an advisory lock (flock) on a small file in the folder. The system drops it
// when the process ends, however it ends, so a crash or a kill never leaves the folder locked.
// The file itself stays behind (removing it would let two processes lock two different files
// of one name); it holds the process id of the last holder, for the message a second game
// gives. A folder where no lock can be taken (no lock file can be made, a file system without
// locks) is reported as Unavailable: the caller decides whether to go on without it.

#include <string>
#include <string_view>

namespace fw {

class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "flipwheel.lock";

  enum class Result {
    Locked,       ///< this object holds the folder until Release or its end
    Busy,         ///< another process (or another lock object) holds it; see holder()
    Unavailable,  ///< no lock can be taken in this folder; error() says why
  };

  DataFolderLock() = default;
  ~DataFolderLock() { Release(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// Takes the lock of `folder` without waiting (a lock held already is released first).
  Result Acquire(const std::string& folder);
  void Release();
  bool held() const { return fd_ >= 0; }

  /// After Busy: the process id the holder wrote, or 0 when it cannot be read.
  long holder() const { return holder_; }
  /// After Unavailable: the reason, on one line.
  const std::string& error() const { return error_; }
  /// The lock file of `folder`.
  static std::string PathIn(const std::string& folder);

 private:
  int fd_ = -1;
  long holder_ = 0;
  std::string error_;
};

}  // namespace fw
