// The game's command line as players and scripts use it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RunGame.h"

namespace fw::test {
namespace {

TEST(GameCommandLine, HeadlessRunReportsFramesAndExitsCleanly) {
  GameRun run = RunGame({"--headless", "--frames", "120", "--result-json"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(run.out.rfind("{\"frames\":120,", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\"gameTime\":"), std::string::npos);
  EXPECT_NE(run.out.find("\"scene\":"), std::string::npos);
  // One line: machines read it line by line.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
}

TEST(GameCommandLine, BadArgumentsExitWithStatusTwoAndOneLineReason) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;  // a part of the line
  };
  const Case cases[] = {
      {{"--frames", "x"}, "--frames"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--size", "12"}, "--size"},
      {{"--frame-time", "0"}, "in (0, 1]"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
      {{"--frames"}, "'--frames'"},  // its value is the --data-dir RunGame adds
      // A refused value names the limit it is past.
      {{"--seed", "2147483648"}, "from 0 to 2147483647"},
      {{"--size", "16385x100"}, "each from 1 to 16384"},
      {{"--content-dir", "/no/such/folder"}, "expected a folder that exists"},
      // Options that contradict each other, or one given twice, would silently overrule.
      {{"--headless", "--windowed"}, "'--headless' and '--windowed' cannot be used together"},
      {{"--windowed", "--fullscreen"}, "'--windowed' and '--fullscreen' cannot be used"},
      {{"--fullscreen", "--headless"}, "'--fullscreen' and '--headless' cannot be used"},
      {{"--replay", "a.replay", "--record", "b.replay"}, "'--replay' and '--record' cannot"},
      {{"--headless", "--frames", "1", "--frames", "2"}, "option '--frames' is given twice"},
      {{"--headless", "--autodrive", "--autodrive"}, "option '--autodrive' is given twice"},
      {{"--headless", "--level=1", "--level", "2"}, "option '--level' is given twice"},
  };
  for (const Case& c : cases) {
    GameRun run = RunGame(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
}

TEST(GameCommandLine, HeadlessRunWithoutFrameLimitStillEnds) {
  GameRun run = RunGame({"--headless", "--frame-time", "0.001", "--result-json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("{\"frames\":36000,", 0), 0u) << run.out;
}

TEST(GameCommandLine, SecondsLimitCountsGameTime) {
  GameRun run = RunGame({"--headless", "--seconds", "2", "--frame-time", "0.1", "--result-json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("{\"frames\":20,", 0), 0u) << run.out;
  // A run told how long to last is not cut at the frame cap of a run told nothing.
  GameRun longer =
      RunGame({"--headless", "--seconds", "37", "--frame-time", "0.001", "--result-json"});
  EXPECT_EQ(longer.status, 0);
  EXPECT_EQ(longer.out.rfind("{\"frames\":37000,", 0), 0u) << longer.out;
}

// A run that cannot do what it was asked says why and exits 1, instead of running (for
// minutes) and ending as if all was well.
TEST(GameCommandLine, ARunThatCannotDoWhatItWasAskedExitsOne) {
  const std::string dir = MakeTempDir();
  // A content folder of its own: the shipped one gains levels as they are made.
  const std::string content = dir + "/content";
  std::filesystem::create_directories(content);
  for (const char* folder : {"cars", "input"}) {
    std::filesystem::copy(std::string(FW_SOURCE_DIR) + "/content/" + folder, content + "/" + folder,
                          std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(content + "/levels");
  std::ofstream(content + "/levels/03.json") << "{";
  std::filesystem::create_directories(dir + "/folder.replay");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--record", dir + "/folder.replay"},
       "flipwheel: cannot record into '" + dir + "/folder.replay': it is a folder"},
      {{"--record", dir + "/no-folder/run.replay"},
       "flipwheel: cannot record into '" + dir + "/no-folder/run.replay': cannot write"},
      {{"--level", "3"}, "level 3 did not load"},  // a damaged file
      {{"--level", "4"}, "level 4 did not load"},  // no file
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> full = {"--headless", "--frames", "5", "--content-dir", content};
    full.insert(full.end(), args.begin(), args.end());
    GameRun run = RunGame(full);
    EXPECT_EQ(run.status, 1) << args[0] << " " << args[1];
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/no-folder"));
  std::filesystem::remove_all(dir);
}

TEST(GameCommandLine, HelpAndVersionPrintAndExitZero) {
  GameRun help = RunGame({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  GameRun version = RunGame({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("flipwheel ", 0), 0u);
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

TEST(GameSaveCommands, ImportThenExportCarriesTheProfileBetweenRuns) {
  std::string dir = MakeTempDir();
  GameRun imported =
      RunGame({"--data-dir", dir, "--import-save", R"({"g":"1234","ls":"3","sc":"2"})"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  GameRun exported = RunGame({"--data-dir", dir, "--export-save"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_NE(exported.out.find("\"g\":1234"), std::string::npos) << exported.out;
  EXPECT_NE(exported.out.find("\"sc\":2"), std::string::npos) << exported.out;

  // An import that stops on a malformed entry says why, exits 1 and writes nothing.
  GameRun bad = RunGame({"--data-dir", dir, "--import-save", R"({"g":"99","broken"})"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("Error in SETSaves: "), std::string::npos) << bad.err;
  GameRun after = RunGame({"--data-dir", dir, "--export-save"});
  EXPECT_NE(after.out.find("\"g\":1234"), std::string::npos) << after.out;

  // A file that cannot be read is a clear error, not an empty import.
  GameRun missing = RunGame({"--data-dir", dir, "--import-save", "@" + dir + "/nothing-here"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(missing.err.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
