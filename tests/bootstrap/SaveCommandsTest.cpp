// The --export-save and --import-save options, run against a profile in a data folder.

#include "game/SaveCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../platform/prefs/TempFolder.h"
#include "BootstrapWorld.h"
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
      {"too short", "{\"g\"", "", 0, before, "nothing imported"},
      {"not a snapshot", "hello there", "", 0, before, "nothing imported"},
      {"bad piece", R"({"g":500,oops})", "", 1, before, "Error in SETSaves: "},
      {"missing file", "@absent.txt", "", 1, before, "does not exist"},
      {"no file name", "@", "", 1, before, "needs a file name"},
      {"a folder for a file", "@sub", "", 1, before, "not a regular file"},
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
    EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err;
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
  std::filesystem::create_directory(
      SafeFile::TemporaryPath(profile.dir.File(std::string(Prefs::kFileName))));
  const SaveCommandResult result = ImportSave(R"({"g":900})", Prefs::Store());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("could not be saved"), std::string::npos) << result.err;
  EXPECT_EQ(profile.OnDisk(), (PrefsMap{{"g", 1}}));
}

}  // namespace
}  // namespace fw::game
