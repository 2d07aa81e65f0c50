// One running game per data folder: the lock a second game finds held, and the lock a dead
// game leaves behind (none).

#include "platform/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TempFolder dir;
  DataFolderLock first, second;
  ASSERT_EQ(first.Acquire(dir.path()), DataFolderLock::Result::Locked) << first.error();
  EXPECT_TRUE(first.held());

  // The same folder by other names is the same lock.
  fs::create_directory_symlink(dir.path(), dir.File("alias"));
  for (const std::string& name : {dir.path(), dir.path() + "/.", dir.File("alias")}) {
    EXPECT_EQ(second.Acquire(name), DataFolderLock::Result::Busy) << name;
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid())) << "the holder says who it is";
    EXPECT_FALSE(second.held());
  }

  first.Release();
  EXPECT_FALSE(first.held());
  EXPECT_EQ(second.Acquire(dir.path()), DataFolderLock::Result::Locked);
  // Taking it again from the same object lets go of the old one first.
  EXPECT_EQ(second.Acquire(dir.path()), DataFolderLock::Result::Locked);
  EXPECT_TRUE(fs::exists(DataFolderLock::PathIn(dir.path())));
}

// A game killed while it runs must not lock its folder for ever.
TEST(DataFolderLock, TheSystemDropsTheLockOfAProcessThatWasKilled) {
  TempFolder dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataFolderLock lock;
    const char ok = lock.Acquire(dir.path()) == DataFolderLock::Result::Locked ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
    while (true)
      ::pause();
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(ok, 'y');

  DataFolderLock lock;
  EXPECT_EQ(lock.Acquire(dir.path()), DataFolderLock::Result::Busy);
  EXPECT_EQ(lock.holder(), static_cast<long>(child));
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(lock.Acquire(dir.path()), DataFolderLock::Result::Locked) << lock.error();
}

// A folder where no lock file can be made is not "in use": the caller is told why and goes on.
TEST(DataFolderLock, AFolderThatCannotHoldALockSaysWhy) {
  TempFolder dir;
  TempFolder::WriteText(dir.File("a file"), "x");
  for (const std::string& folder : {dir.File("absent"), dir.File("a file")}) {
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(folder), DataFolderLock::Result::Unavailable) << folder;
    EXPECT_NE(lock.error().find(DataFolderLock::PathIn(folder)), std::string::npos) << lock.error();
    EXPECT_FALSE(lock.held());
  }
}

}  // namespace
}  // namespace fw
