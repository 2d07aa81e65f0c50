/*
 * Drives a preferences store over real files: load, change in memory, flush, then load again
 * through a second store on the same path. The tests first arrange the disk, through `Saved` or by
 * writing raw bytes, and then check the source that `Load` reports, the values it gives and the
 * files left beside the main one. Backup, temporary and ".damaged" names derive from the main
 * path, so a separate folder keeps the cases apart. The last test uses the static `Prefs` calls
 * instead and has to put them back to a store in memory.
 */
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SafeFile.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::TempFolder;

// Loads before it sets, so `values` are merged into what the path already holds and the merged map
// is returned. The check is EXPECT because a fatal assertion cannot be used in a function that
// returns a value.
PrefsMap Saved(const std::string& path, const PrefsMap& values) {
  PrefsStore store(path);
  store.Load();
  for (const auto& [k, v] : values)
    store.SetInt(k, v);
  EXPECT_TRUE(store.Flush());
  return store.values();
}

TEST(PrefsStore, KeepsValuesInMemoryUntilFlushedAndReadsThemBack) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  PrefsStore store(path);
  EXPECT_EQ(store.Load(), PrefsSource::New);
  // A missing key reads as 0, or as the default the caller passes.
  EXPECT_EQ(store.GetInt("g"), 0);
  EXPECT_EQ(store.GetInt("tr", -1), -1);
  store.SetInt("g", 1430);
  // This key contains both a line break and an equals sign, the file's own separators, so it comes
  // back whole only when keys are escaped on writing.
  store.SetInt("line\nkey=1", -7);
  store.SetInt("lvl0", 1);
  store.DeleteKey("lvl0");
  EXPECT_TRUE(store.HasKey("g"));
  EXPECT_FALSE(store.HasKey("lvl0"));
  EXPECT_FALSE(fs::exists(path)) << "nothing is written before a flush";

  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(store.dirty());
  PrefsStore again(path);
  EXPECT_EQ(again.Load(), PrefsSource::Main);
  EXPECT_EQ(again.values(), (PrefsMap{{"g", 1430}, {"line\nkey=1", -7}}));

  // Clearing has to reach the disk too: without the flush the next store would still read both
  // entries.
  again.DeleteAll();
  ASSERT_TRUE(again.Flush());
  PrefsStore cleared(path);
  cleared.Load();
  EXPECT_TRUE(cleared.values().empty());
}

TEST(PrefsStore, AStoreInMemoryNeverTouchesTheDisk) {
  PrefsStore store;
  EXPECT_EQ(store.Load(), PrefsSource::Memory);
  store.SetInt("g", 5);
  // With no path there is nothing to write, and the flush still counts as a success, so callers
  // need no special case.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.GetInt("g"), 5);
}

TEST(PrefsStore, TheBackupHoldsThePreviousWrite) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  // The backup trails the main file by one flush: after writing 1, 2 and 3 the main file holds 3
  // and the backup 2.
  Saved(path, {{"g", 1}});
  Saved(path, {{"g", 2}});
  Saved(path, {{"g", 3}});
  auto backup = DecodePrefsText(TempFolder::ReadText(SafeFile::BackupPath(path)));
  ASSERT_TRUE(backup);
  EXPECT_EQ(backup->at("g"), 2);
}

TEST(PrefsStore, SetsADamagedFileAsideAndFallsBackToTheBackup) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  Saved(path, {{"g", 100}});
  Saved(path, {{"g", 200}});
  // Cutting the text in half loses the end line, which makes the main file unusable. The two saves
  // left 200 in the main file and 100 in the backup, so reading 100 shows which copy was used.
  const std::string good = TempFolder::ReadText(path);
  TempFolder::WriteText(path, good.substr(0, good.size() / 2));

  LogCapture log;
  PrefsStore store(path);
  EXPECT_EQ(store.Load(), PrefsSource::Backup);
  EXPECT_EQ(store.GetInt("g"), 100);
  EXPECT_TRUE(log.Has("cannot be used", LogLevel::Error)) << "the damage is logged";
  EXPECT_TRUE(log.Has(path + ".damaged"));
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged"), good.substr(0, good.size() / 2))
      << "the damaged bytes are kept";

  // The next flush writes the main file again and leaves the good backup alone.
  ASSERT_TRUE(store.Flush());
  // Nothing was set since the load, so a store recovered from its backup must still write on
  // flush; otherwise the main file would be absent here.
  PrefsStore again(path);
  EXPECT_EQ(again.Load(), PrefsSource::Main);
  EXPECT_EQ(again.GetInt("g"), 100);
}

TEST(PrefsStore, StartsWithDefaultsWhenNothingOnDiskCanBeUsed) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain pointer, and the void return lets a case use
    // ASSERT inside.
    void (*damage)(const std::string& path);
  };
  const Case cases[] = {
      {"garbage",
       [](const std::string& p) { TempFolder::WriteText(p, std::string("\x00\xff garbage", 10)); }},
      {"empty file", [](const std::string& p) { TempFolder::WriteText(p, ""); }},
      {"a folder in its place", [](const std::string& p) { fs::create_directory(p); }},
      // Opening a pipe waits for someone to write into it: the game must not wait for ever.
      {"a pipe in its place",
       [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"old text with no checksum",
       [](const std::string& p) { TempFolder::WriteText(p, "g=5\nlvl0=1\n"); }},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    const std::string path = dir.File("p.txt");
    c.damage(path);
    // The backup is damaged in the same way, since a usable one would make `Load` report Backup
    // instead of Reset.
    c.damage(SafeFile::BackupPath(path));
    LogCapture log;
    PrefsStore store(path);
    EXPECT_EQ(store.Load(), PrefsSource::Reset) << c.name;
    EXPECT_TRUE(store.values().empty()) << c.name;
    EXPECT_TRUE(fs::exists(path + ".damaged")) << c.name;
    EXPECT_TRUE(fs::exists(SafeFile::BackupPath(path) + ".damaged")) << c.name;
    EXPECT_TRUE(log.Has("starting with defaults", LogLevel::Error)) << c.name;
    // Setting the bad entry aside has to free the path, or this flush would meet the folder or
    // pipe that stood there.
    store.SetInt("g", 9);
    EXPECT_TRUE(store.Flush()) << c.name;
  }
}

TEST(PrefsStore, KeepsEveryDamagedCopyUnderItsOwnName) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  for (const char* text : {"first", "second", "third"}) {
    TempFolder::WriteText(path, text);
    // Loading is what moves the bad file away. The first copy takes the plain suffix and numbering
    // starts at 2, so no later copy replaces an earlier one.
    PrefsStore(path).Load();
  }
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged"), "first");
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged.2"), "second");
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged.3"), "third");
}

TEST(PrefsStore, RemovesStaleTemporariesAtStart) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  Saved(path, {{"g", 1}});
  // Both leftovers look like writes that were cut off, one for the main file and one for the
  // backup; the load has to ignore their contents and delete them.
  TempFolder::WriteText(SafeFile::TemporaryPath(path), "half a wr");
  TempFolder::WriteText(SafeFile::TemporaryPath(SafeFile::BackupPath(path)), "half");
  PrefsStore store(path);
  EXPECT_EQ(store.Load(), PrefsSource::Main);
  EXPECT_FALSE(fs::exists(SafeFile::TemporaryPath(path)));
  EXPECT_FALSE(fs::exists(SafeFile::TemporaryPath(SafeFile::BackupPath(path))));
}

TEST(PrefsStore, AFailedFlushIsReportedAndKeepsTheChangesForTheNextOne) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  Saved(path, {{"g", 1}});
  PrefsStore store(path);
  store.Load();
  store.SetInt("g", 2);
  // A folder where the temporary file goes makes the write fail, whoever runs the test.
  fs::create_directory(SafeFile::TemporaryPath(path));
  LogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Has("preferences not saved", LogLevel::Error));
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(DecodePrefsText(TempFolder::ReadText(path))->at("g"), 1) << "the old file is intact";

  // There is no second `SetInt` before the retry, so the 2 on disk can only come from the change
  // that the failed flush kept.
  fs::remove(SafeFile::TemporaryPath(path));
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(DecodePrefsText(TempFolder::ReadText(path))->at("g"), 2);
}

TEST(Prefs, TheApplicationStoreLivesInTheDataFolderAndIsFlushedOnClose) {
  TempFolder dir;
  EXPECT_EQ(Prefs::Open(dir.path()), PrefsSource::New);
  Prefs::SetInt("g", 77);
  // No flush is called by hand: the 77 read after reopening shows that `Close` wrote it.
  EXPECT_TRUE(Prefs::Close());
  EXPECT_EQ(Prefs::Store().source(), PrefsSource::Memory);
  EXPECT_FALSE(Prefs::HasKey("g")) << "after Close the store is an empty one in memory";

  EXPECT_EQ(Prefs::Open(dir.path()), PrefsSource::Main);
  EXPECT_EQ(Prefs::GetInt("g"), 77);
  // The static store outlives this test while its folder does not, so it is switched to memory
  // before `dir` is removed.
  Prefs::UseMemory();
}

}  // namespace
}  // namespace fw
