// The game's command line as players and scripts use it.

#include <gtest/gtest.h>

#include <filesystem>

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
  // In order: a value that is no number, an unknown option, a size without its second part, a
  // frame time of zero, a screenshot without a window, and an option whose value is missing.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "x"}, {"--bogus"}, {"--size", "12"}, {"--frame-time", "0"},
      {"--headless", "--screenshot", "a.png"}, {"--frames"}};
  for (const auto& args : cases) {
    GameRun run = RunGame(args);
    EXPECT_EQ(run.status, 2) << args[0];
    // The reason goes to standard error alone, so a script reading results from standard output
    // gets nothing to misparse.
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST(GameCommandLine, HeadlessRunWithoutFrameLimitStillEnds) {
  GameRun run = RunGame({"--headless", "--frame-time", "1", "--result-json"});
  EXPECT_EQ(run.status, 0);
  // At one second a frame, the built-in end falls at 36000 frames, which is also 36000 seconds of
  // game time.
  EXPECT_EQ(run.out.rfind("{\"frames\":36000,", 0), 0u) << run.out;
}

TEST(GameCommandLine, SecondsLimitCountsGameTime) {
  GameRun run = RunGame({"--headless", "--seconds", "2", "--frame-time", "0.1", "--result-json"});
  EXPECT_EQ(run.status, 0);
  // 2 seconds at 0.1 a frame is 20 frames, however fast the machine runs them.
  EXPECT_EQ(run.out.rfind("{\"frames\":20,", 0), 0u) << run.out;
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
  // The folder is named on each run because RunGame otherwise gives every run a fresh one, and
  // nothing would carry over.
  std::string dir = MakeTempDir();
  GameRun imported = RunGame({"--data-dir", dir, "--import-save", R"({"g":"1234","ls":"3","sc":"2"})"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  GameRun exported = RunGame({"--data-dir", dir, "--export-save"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  // Values go in as quoted strings and come out as plain numbers.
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
