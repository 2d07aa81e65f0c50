// The --export-save and --import-save options, run against a profile in a data folder.

#include "game/SaveCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../platform/prefs/TempFolder.h"
#include "BootstrapWorld.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SafeFile.h"

namespace fw::game {
namespace {

using fw::testing::TempFolder;

// A profile folder with a saved store, opened as the game opens it, in a fresh world.
struct ProfileFolder {
  explicit ProfileFolder(const PrefsMap& values) {
    Prefs::Open(dir.path());
    for (const auto& [k, v] : values)
      Prefs::SetInt(k, v);
    EXPECT_TRUE(Prefs::Flush());
  }
  PrefsMap OnDisk() const {
    PrefsStore store(dir.File(std::string(Prefs::kFileName)));
    store.Load();
    return store.values();
  }
  testing::BootstrapWorld world;
  TempFolder dir;
};

TEST(SaveCommands, ExportPrintsTheSnapshotForTheShippedLists) {
  // car20 and rm are saved here but missing from the expected line, while lvl49 and stars50, the
  // last of their lists, are in it.
  ProfileFolder profile(
      {{"car19", 1}, {"car20", 1}, {"lvl49", 1}, {"stars50", 1}, {"g", 7}, {"rm", 1}});
  const SaveCommandResult result = ExportSave(Prefs::Store());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "{\"car19\":1,\"lvl49\":1,\"stars50\":1,\"g\":7}\n");
  EXPECT_TRUE(result.err.empty());
}

TEST(SaveCommands, ImportWritesAndSavesOrSaysWhyNot) {
  struct Case {
    const char* name;
    std::string argument;  // "@" + a file name in the folder: the file is written first
    std::string fileText;
    int status;
    PrefsMap onDisk;
    std::string message;  // part of what it prints
  };
  const PrefsMap before = {{"g", 1}, {"sm", 80}};
  const Case cases[] = {
      {"text", R"({"g":500,"lvl0":1})", "", 0, {{"g", 500}, {"lvl0", 1}, {"sm", 80}}, "imported 2"},
      {"file", "@snap.txt", "{\"g\":\"42\"}\r\n", 0, {{"g", 42}, {"sm", 80}}, "imported 1"},
      {"too short", "{\"g\"", "", 1, before, "nothing imported"},
      {"not a snapshot", "hello there", "", 1, before, "nothing imported"},
      {"bad piece", R"({"g":500,oops})", "", 1, before, "Error in SETSaves: "},
      {"missing file", "@absent.txt", "", 1, before, "does not exist"},
      {"no file name", "@", "", 1, before, "needs a file name"},
      {"a folder for a file", "@sub", "", 1, before, "not a regular file"},
      // Editors on Windows save UTF-8 with a byte-order mark in front.
      {"file with a byte-order mark",
       "@bom.txt",
       "\xEF\xBB\xBF{\"g\":42}\r\n",
       0,
       {{"g", 42}, {"sm", 80}},
       "imported 1 value into"},
      {"text with a byte-order mark",
       "\xEF\xBB\xBF{\"lvl3\":1}",
       "",
       0,
       {{"g", 1}, {"lvl3", 1}, {"sm", 80}},
       "imported 1 value into"},
      {"UTF-16 file", "@wide.txt", std::string("\xFF\xFE{\0\"\0g\0\"\0:\0\x35\0}\0", 16), 1, before,
       "UTF-16"},
      {"only white space", "        ", "", 1, before, "not a save snapshot"},
      {"a byte-order mark and nothing else", "\xEF\xBB\xBF", "", 1, before, "not a save snapshot"},
      // The count is what changed, not what the text held.
      {"values it holds already",
       R"({"g":1,"sm":"80","lvl0":1})",
       "",
       0,
       {{"g", 1}, {"lvl0", 1}, {"sm", 80}},
       "imported 1 value into"},
      {"nothing new", R"({"g":1,"sm":80})", "", 0, before, "2 values were the same already"},
      // A space before a key's quote keeps the quotes in the key: stored, but no game key.
      {"spaced key",
       R"({ "g" : 5 })",
       "",
       0,
       {{" \"g\" ", 5}, {"g", 1}, {"sm", 80}},
       "imported 0 values into"},
      {"no value reads", R"({"g":"abc","sm":"8O"})", "", 1, before, "no value"},
      {"an empty snapshot", "{}\n", "", 0, before, "the snapshot is empty"},
  };
  for (const Case& c : cases) {
    ProfileFolder profile(before);
    std::string argument = c.argument;
    if (argument.size() > 1 && argument[0] == '@') {
      const std::string file = profile.dir.File(argument.substr(1));
      if (!c.fileText.empty()) TempFolder::WriteText(file, c.fileText);
      if (argument == "@sub") std::filesystem::create_directory(file);
      argument = "@" + file;
    }
    const SaveCommandResult result = ImportSave(argument, Prefs::Store());
    EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err << result.out;
    EXPECT_EQ(profile.OnDisk(), c.onDisk) << c.name;
    EXPECT_NE((result.out + result.err).find(c.message), std::string::npos)
        << c.name << ": " << result.out << result.err;
    if (c.status != 0) {
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
  }
}

TEST(SaveCommands, AnImportThatCannotBeSavedFails) {
  ProfileFolder profile({{"g", 1}});
  // A folder occupying the temporary file's path makes the save fail without touching the real
  // file, which is why the old value 1 can still be read back at the end.
  std::filesystem::create_directory(
      SafeFile::TemporaryPath(profile.dir.File(std::string(Prefs::kFileName))));
  const SaveCommandResult result = ImportSave(R"({"g":900})", Prefs::Store());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("could not be saved"), std::string::npos) << result.err;
  EXPECT_EQ(profile.OnDisk(), (PrefsMap{{"g", 1}}));
}

// What an import prints is what it did: values of the game it changed, values that were the
// same already, and keys it stored that the game never reads, named.
TEST(SaveCommands, TheImportSaysWhatItChanged) {
  ProfileFolder profile({{"g", 1}, {"sm", 80}});
  const std::string file = profile.dir.File(std::string(Prefs::kFileName));
  const std::pair<std::string, std::string> cases[] = {
      {R"({"g":2,"sm":80,"car3":1})",
       "imported 2 values into " + file + "; 1 value was the same already\n"},
      {R"({ "g" : 5 })", "imported 0 values into " + file +
                             "; also stored 1 key the game does not use: ' \"g\" ' (a space "
                             "around a key is part of the key)\n"},
      {R"({"a":1,"b":2,"c":3,"d\n":4,"lvl50":1})",
       "imported 0 values into " + file +
           "; also stored 5 keys the game does not use: 'a', 'b', 'c', ...\n"},
  };
  for (const auto& [text, printed] : cases) {
    const SaveCommandResult result = ImportSave(text, Prefs::Store());
    EXPECT_EQ(result.status, 0) << text;
    EXPECT_EQ(result.out, printed) << text;
    EXPECT_TRUE(result.err.empty()) << result.err;
  }
}

// Imports of junk keys once grew the profile past what the reader takes; the next start set
// it aside and went back to the backup, losing the run. Such an import is refused whole.
TEST(SaveCommands, AnImportThatWouldOverfillTheProfileChangesNothing) {
  // A profile a few kilobytes short of the limit, held by one long junk key.
  const size_t room = 4000;
  const std::string filler(PrefsStore::kMaxFileBytes - room, 'j');
  ProfileFolder profile({{"g", 1}, {filler, 0}});
  const PrefsMap before = profile.OnDisk();
  ASSERT_EQ(before.size(), 2u);

  std::string junk = "{\"g\":2";
  for (int i = 0; junk.size() < 2 * room; ++i)
    junk += ",\"junk" + std::to_string(i) + "\":1";
  junk += "}";
  const SaveCommandResult refused = ImportSave(junk, Prefs::Store());
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("nothing imported: the profile would take"), std::string::npos)
      << refused.err;
  EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
  EXPECT_EQ(Prefs::Store().values(), before) << "not one key of it, not even \"g\"";
  EXPECT_EQ(profile.OnDisk(), before);

  // An ordinary import still fits.
  const SaveCommandResult normal = ImportSave(R"({"g":2,"lvl0":1})", Prefs::Store());
  EXPECT_EQ(normal.status, 0) << normal.err;
  EXPECT_EQ(profile.OnDisk().at("lvl0"), 1);
}

// The run's command line decides how the profile is opened: the game and an import lock the
// data folder and stop when another game holds it; an export only looks.
struct ProfileRun {
  explicit ProfileRun(const std::vector<std::string>& args) {
    CommandLine commandLine;
    AddSaveOptions(commandLine);
    EXPECT_FALSE(commandLine.Parse(args));
  }
};

TEST(SaveCommands, OnlyAnExportOpensAProfileWhoseFolderIsInUse) {
  ProfileFolder profile({{"g", 3}});
  Prefs::UseMemory();
  AppOptions options;
  options.dataDir = profile.dir.path();
  DataFolderLock runningGame;
  ASSERT_EQ(runningGame.Acquire(options.dataDir), DataFolderLock::Result::Locked);

  for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                               {"--import-save", R"({"g":9})"},
                                               {"--import-save", R"({"g":9})", "--export-save"}}) {
    ProfileRun run(args);
    EXPECT_EQ(OpenProfile(options), 1) << args.size() << " arguments";
    EXPECT_EQ(Prefs::Store().source(), PrefsSource::Memory) << "the profile stays closed";
  }
  EXPECT_EQ(profile.OnDisk(), (PrefsMap{{"g", 3}}));

  ProfileRun exportOnly({"--export-save"});
  EXPECT_EQ(OpenProfile(options), std::nullopt);
  EXPECT_EQ(Prefs::GetInt("g"), 3);
  EXPECT_EQ(RunSaveCommands(), 0);
  CloseProfile();

  // Once the other game has quit, this run holds the folder until it closes the profile.
  runningGame.Release();
  ProfileRun game({});
  EXPECT_EQ(OpenProfile(options), std::nullopt);
  EXPECT_EQ(Prefs::Store().source(), PrefsSource::Main);
  DataFolderLock second;
  EXPECT_EQ(second.Acquire(options.dataDir), DataFolderLock::Result::Busy);
  CloseProfile();
  EXPECT_EQ(second.Acquire(options.dataDir), DataFolderLock::Result::Locked);
}

}  // namespace
}  // namespace fw::game
