// A process killed in the middle of a flush must leave a whole, valid store behind: the one
// before the flush or the one after it, never a mix and never nothing.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SafeFile.h"

namespace fw {
namespace {

constexpr int kKeys = 120;  // about the size of a full profile

std::string KeyOf(int i) {
  return "key" + std::to_string(i);
}

// The child: every flush writes one generation, the same number under every key, so a store
// that mixes two flushes shows at once.
[[noreturn]] void FlushForever(const std::string& path) {
  Log::SetStderr(false);
  PrefsStore store(path);
  store.Load();
  for (int32_t generation = store.GetInt("generation") + 1;; ++generation) {
    for (int i = 0; i < kKeys; ++i)
      store.SetInt(KeyOf(i), generation);
    store.SetInt("generation", generation);
    if (!store.Flush()) ::_exit(3);
  }
}

// True when the store holds one whole generation; sets `generation`.
::testing::AssertionResult IsWhole(const PrefsMap& values, int32_t& generation) {
  if (values.empty()) {
    generation = 0;
    return ::testing::AssertionSuccess();
  }
  if (values.size() != kKeys + 1) {
    return ::testing::AssertionFailure() << values.size() << " entries";
  }
  generation = values.at("generation");
  for (int i = 0; i < kKeys; ++i) {
    if (values.at(KeyOf(i)) != generation) {
      return ::testing::AssertionFailure() << KeyOf(i) << " is from another flush";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PrefsStoreKill, AKilledFlushAlwaysLeavesAWholeStore) {
  testing::TempFolder dir;
  const std::string path = dir.File("p.txt");
  std::mt19937 random(20261222);
  // A flush that syncs to disk takes a few milliseconds: the kills land before, inside and
  // between flushes.
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  int32_t lastGeneration = 0;
  int roundsThatWrote = 0;

  for (int round = 0; round < 250; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) FlushForever(path);
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;

    // The backup is read first: loading the store tidies the folder.
    SafeFile::ReadResult backup = SafeFile::Read(SafeFile::BackupPath(path), 1 << 20);
    if (backup.status == SafeFile::ReadStatus::Ok) {
      auto decoded = DecodePrefsText(backup.contents);
      ASSERT_TRUE(decoded) << "the backup is damaged in round " << round;
      int32_t backupGeneration = 0;
      ASSERT_TRUE(IsWhole(*decoded, backupGeneration)) << "round " << round;
    }

    PrefsStore store(path);
    const PrefsSource source = store.Load();
    ASSERT_TRUE(source == PrefsSource::Main || (source == PrefsSource::New && lastGeneration == 0))
        << "round " << round << ": " << PrefsSourceName(source);
    int32_t generation = 0;
    ASSERT_TRUE(IsWhole(store.values(), generation)) << "round " << round;
    ASSERT_GE(generation, lastGeneration) << "a kill lost a flush that had finished";
    if (generation > lastGeneration) ++roundsThatWrote;
    lastGeneration = generation;
    ASSERT_FALSE(std::filesystem::exists(SafeFile::TemporaryPath(path)));
  }
  // The kills must have landed while the child was writing, not all before its first flush.
  EXPECT_GT(roundsThatWrote, 0);
}

}  // namespace
}  // namespace fw
