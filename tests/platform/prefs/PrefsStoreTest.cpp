#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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

// A file that keeps being damaged (or a game that keeps refusing it) must not fill the disk:
// the newest damaged copy is kept, in place of the one before, and the numbered copies earlier
// versions kept are cleared. A folder that stood in the file's place is the player's to clear.
TEST(PrefsStore, KeepsOnlyTheNewestDamagedCopy) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  TempFolder::WriteText(path + ".damaged.2", "left by an older version");
  TempFolder::WriteText(path + ".damaged.17", "left by an older version");
  TempFolder::WriteText(dir.File("p.txt.damaged.notes"), "not a copy");
  TempFolder::WriteText(dir.File("other.txt.damaged"), "another file's copy");
  for (const char* text : {"first", "second", "third"}) {
    TempFolder::WriteText(path, text);
    PrefsStore(path).Load();
  }
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged"), "third");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"other.txt.damaged", "p.txt.damaged",
                                             "p.txt.damaged.notes"}));

  // A folder in the file's place is set aside too; the next damaged file goes past it.
  fs::remove(path + ".damaged");
  fs::create_directory(path);
  TempFolder::WriteText(path + "/inside", "the player's");
  PrefsStore(path).Load();
  ASSERT_TRUE(fs::is_directory(path + ".damaged"));
  for (const char* text : {"fourth", "fifth"}) {
    TempFolder::WriteText(path, text);
    PrefsStore(path).Load();
  }
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged/inside"), "the player's");
  EXPECT_EQ(TempFolder::ReadText(path + ".damaged.2"), "fifth");
  EXPECT_FALSE(fs::exists(path + ".damaged.3"));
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

// The reader refuses files past kMaxFileBytes, so the store must never write one: the next
// start would set the file aside, go back to the backup and lose the run. A store filled to
// the last byte by one long junk key shows where the line is.
TEST(PrefsStore, RefusesEveryWriteThatWouldGrowTheFilePastTheReadersLimit) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  PrefsStore store(path);
  store.Load();
  ASSERT_TRUE(store.SetInt("a", 5));
  ASSERT_TRUE(store.SetInt("b", 0));
  // "<key>=0\n" takes the key's length and three bytes; the count on the end line stays at one
  // digit, so this fills the file to the limit exactly.
  const std::string junk(PrefsStore::kMaxFileBytes - store.FileBytes() - 3, 'j');
  ASSERT_TRUE(store.SetInt(junk, 0));
  ASSERT_EQ(store.FileBytes(), PrefsStore::kMaxFileBytes);

  struct Case {
    const char* name;
    std::string key;
    int32_t value;
    bool stored;
  };
  const Case cases[] = {
      {"a new key", "c", 0, false},
      {"a new empty key", "", 0, false},
      {"a value one digit longer", "a", 10, false},
      {"a value that gains a sign", "b", -1, false},
      {"the long key one digit longer", junk, 10, false},
      {"a value as long as before", "a", 9, true},
      {"the value it holds", "b", 0, true},
  };
  LogCapture log;
  for (const Case& c : cases) {
    const PrefsMap before = store.values();
    EXPECT_EQ(store.SetInt(c.key, c.value), c.stored) << c.name;
    if (!c.stored) {
      EXPECT_EQ(store.values(), before) << c.name << ": a refused write changes nothing";
    }
    EXPECT_LE(store.FileBytes(), PrefsStore::kMaxFileBytes) << c.name;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line says the store is full, not one per key";
  EXPECT_TRUE(log.Has("not stored", LogLevel::Error));

  // The full store is written, and the next start reads it: nothing is set aside.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(fs::file_size(path), PrefsStore::kMaxFileBytes);
  PrefsStore again(path);
  EXPECT_EQ(again.Load(), PrefsSource::Main);
  EXPECT_EQ(again.values(), store.values());
  EXPECT_FALSE(fs::exists(path + ".damaged"));

  // Room made is room to use.
  again.DeleteKey("a");
  EXPECT_TRUE(again.SetInt("c", 0));
  EXPECT_FALSE(again.SetInt("d", 0));
}

// A profile kept elsewhere through a symbolic link stays where the player put it: the file
// the link names is replaced, in its own folder, where its backup and temporary go too.
TEST(PrefsStore, WritesThroughASymbolicLinkAndKeepsTheLink) {
  struct Case {
    const char* name;
    std::string link;  // what the link in the data folder holds, "$" for the other folder
    bool targetExists;
  };
  const Case cases[] = {
      {"an absolute link", "$/real.txt", true},
      {"a relative link", "../elsewhere/real.txt", true},
      {"a link to a link", "hop", true},
      {"a link to a file not made yet", "$/real.txt", false},
  };
  for (const Case& c : cases) {
    TempFolder root;
    const std::string data = root.File("data"), other = root.File("elsewhere");
    fs::create_directories(data);
    fs::create_directories(other);
    const std::string path = data + "/p.txt", real = other + "/real.txt";
    if (c.targetExists) Saved(real, {{"g", 1}});
    std::string link = c.link;
    if (link.front() == '$') link = other + link.substr(1);
    if (link == "hop") {
      fs::create_symlink(real, data + "/hop");
    }
    fs::create_symlink(link, path);

    PrefsStore store(path);
    EXPECT_EQ(store.Load(), c.targetExists ? PrefsSource::Main : PrefsSource::New) << c.name;
    EXPECT_EQ(store.GetInt("g"), c.targetExists ? 1 : 0) << c.name;
    store.SetInt("g", 2);
    ASSERT_TRUE(store.Flush()) << c.name;
    store.SetInt("g", 3);
    ASSERT_TRUE(store.Flush()) << c.name;

    EXPECT_TRUE(fs::is_symlink(path)) << c.name;
    EXPECT_EQ(fs::read_symlink(path).string(), link) << c.name;
    EXPECT_EQ(DecodePrefsText(TempFolder::ReadText(real)).value_or(PrefsMap{}),
              (PrefsMap{{"g", 3}}))
        << c.name;
    EXPECT_EQ(DecodePrefsText(TempFolder::ReadText(SafeFile::BackupPath(real)))
                  .value_or(PrefsMap{})
                  .at("g"),
              2)
        << c.name;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "p.txt" || name == "hop")
          << c.name << ": " << name << " in the data folder";
    }
    PrefsStore again(path);
    EXPECT_EQ(again.Load(), PrefsSource::Main) << c.name;
    EXPECT_EQ(again.GetInt("g"), 3) << c.name;
  }
}

// Where a link cannot be followed safely, or the file it names is damaged, the store recovers
// as from any damaged file, and never moves or overwrites what is not a preference file.
TEST(PrefsStore, RecoversFromLinksThatLeadNowhereUseful) {
  {
    // The file the link names is damaged: it is set aside beside itself and the link stays, so
    // the repaired profile goes back where the player keeps it.
    TempFolder root;
    const std::string path = root.File("p.txt"), real = root.File("real.txt");
    Saved(real, {{"g", 1}});
    Saved(real, {{"g", 2}});
    TempFolder::WriteText(real, "garbage");
    fs::create_symlink(real, path);
    PrefsStore store(path);
    EXPECT_EQ(store.Load(), PrefsSource::Backup);
    EXPECT_EQ(store.GetInt("g"), 1);
    EXPECT_EQ(TempFolder::ReadText(real + ".damaged"), "garbage");
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(DecodePrefsText(TempFolder::ReadText(real)).value_or(PrefsMap{}),
              (PrefsMap{{"g", 1}}));
  }
  {
    // A link to a folder, or a loop of links: the link itself is what is damaged. It is set
    // aside (the folder it names is left alone) and a plain file takes its place.
    struct Case {
      const char* name;
      void (*make)(const std::string& path, const std::string& root);
    };
    const Case cases[] = {
        {"a link to a folder",
         [](const std::string& p, const std::string& root) {
           fs::create_directory(root + "/folder");
           TempFolder::WriteText(root + "/folder/keep", "mine");
           fs::create_symlink(root + "/folder", p);
         }},
        {"a loop of links",
         [](const std::string& p, const std::string& root) {
           fs::create_symlink(root + "/loop", p);
           fs::create_symlink(p, root + "/loop");
         }},
    };
    for (const Case& c : cases) {
      TempFolder root;
      const std::string path = root.File("p.txt");
      c.make(path, root.path());
      LogCapture log;
      PrefsStore store(path);
      EXPECT_EQ(store.Load(), PrefsSource::Reset) << c.name;
      EXPECT_TRUE(log.Has("cannot be used", LogLevel::Error)) << c.name;
      EXPECT_TRUE(fs::is_symlink(path + ".damaged")) << c.name;
      store.SetInt("g", 4);
      ASSERT_TRUE(store.Flush()) << c.name;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.name;
      if (fs::exists(root.File("folder/keep"))) {
        EXPECT_EQ(TempFolder::ReadText(root.File("folder/keep")), "mine") << c.name;
        EXPECT_FALSE(fs::exists(root.File("folder/p.txt"))) << c.name;
      }
    }
  }
}

// An export looks at a folder whose game may be running: a read-only store reads what it can
// and leaves every file as it found it, even a damaged one and a running game's temporary.
TEST(PrefsStore, AReadOnlyStoreLeavesTheFolderAsItFoundIt) {
  TempFolder dir;
  const std::string path = dir.File("p.txt");
  Saved(path, {{"g", 1}});
  Saved(path, {{"g", 2}});
  TempFolder::WriteText(path, "damaged");
  TempFolder::WriteText(SafeFile::TemporaryPath(path), "a flush in progress");
  auto listing = [&dir] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      files.emplace_back(entry.path().filename().string(), TempFolder::ReadText(entry.path()));
    std::sort(files.begin(), files.end());
    return files;
  };
  const auto before = listing();

  LogCapture log;
  PrefsStore store(path, PrefsAccess::ReadOnly);
  EXPECT_EQ(store.Load(), PrefsSource::Backup);
  EXPECT_EQ(store.GetInt("g"), 1);
  EXPECT_FALSE(store.dirty()) << "a read-only store has nothing to put back";
  EXPECT_TRUE(store.Flush());
  store.SetInt("g", 9);
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Has("read only", LogLevel::Error));
  EXPECT_EQ(listing(), before);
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
