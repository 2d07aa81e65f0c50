// The solution finder (tools/solve) plays every run of its search inside its own process.
// What it finds must be a recording the game binary replays to a win, the same seed must give
// the same search, and a run played inside it must end in the state the game binary reaches
// with the recording it writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "RunGame.h"

namespace fw::test {
namespace {

#ifdef FW_SOLVE_EXECUTABLE

std::string Field(const std::string& json, const std::string& key) {
  std::smatch m;
  std::regex pattern("\"" + key + "\":\"?([^\",}]*)");
  return std::regex_search(json, m, pattern) ? m[1].str() : std::string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

GameRun Replay(const std::string& file) {
  return RunGame({"--headless", "--replay", file, "--until", "win", "--result-json"});
}

TEST(SolveTool, ARunInsideItEndsAsTheGameBinaryReplaysIt) {
  const std::string dir = MakeTempDir();
  // A plan that wins level 1, one that stops short of the finish, and one that taps both tilt
  // keys on the way.
  struct Case {
    const char* presses;
    const char* outcome;
  } const cases[] = {
      {"w 12-3000", "win"},
      {"w 12-240", "none"},
      {"w 12-3000, a 150-190, d 300-330", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    const std::string file = dir + "/plan.replay";
    GameRun tried = RunProgram(FW_SOLVE_EXECUTABLE,
                               {"try", "--level", "1", "--presses", c.presses, "--out", file});
    ASSERT_EQ(tried.status, 0) << tried.err;
    std::smatch hash;
    ASSERT_TRUE(std::regex_search(tried.out, hash, std::regex("stateHash ([0-9a-f]{16})")))
        << tried.out;
    GameRun replayed = Replay(file);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(Field(replayed.out, "stateHash"), hash[1].str()) << tried.out;
    const bool won = tried.out.find("  won at frame") != std::string::npos;
    EXPECT_EQ(won, Field(replayed.out, "outcome") == "win") << tried.out;
    if (*c.outcome) {
      EXPECT_EQ(Field(replayed.out, "outcome"), c.outcome);
    }
  }
  std::filesystem::remove_all(dir);
}

// A copy of the game's content with the fixture level tests/fixtures/levels/<name>.json as
// level 50, for the tool and the game to play through FLIPWHEEL_CONTENT.
std::string ContentWithLevel50(const std::string& dir, const std::string& name) {
  const std::filesystem::path source(FW_SOURCE_DIR);
  const std::filesystem::path content = std::filesystem::path(dir) / "content";
  std::filesystem::copy(source / "content", content, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(source / "tests/fixtures/levels" / (name + ".json"),
                             content / "levels/50.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(content / "levels/50.solution");
  return content.string();
}

TEST(SolveTool, FindsASolutionThatTheGameReplaysToAWinTheSameForTheSameSeed) {
  // Lava Island: full throttle overshoots the island between two pools of lava, so the search
  // has to find a lift of the throttle before the first kicker. With this seed it finds one in
  // its first generations (a change to the search may want another seed to stay this short).
  const std::string dir = MakeTempDir();
  const std::vector<std::string> env = {"FLIPWHEEL_CONTENT=" +
                                        ContentWithLevel50(dir, "lava_island")};
  std::string firstFile, firstLog;
  for (int round = 0; round < 2; ++round) {
    const std::string file = dir + "/found.solution";
    GameRun found = RunProgram(
        FW_SOLVE_EXECUTABLE,
        {"--level", "50", "--generations", "3", "--copies", "2", "--seed", "7", "--out", file},
        env);
    // 0 for a fair solution, 3 for one that wins but not every shifted copy yet.
    ASSERT_TRUE(found.status == 0 || found.status == 3) << found.out << found.err;
    EXPECT_NE(found.out.find("gen   0  as-is    best x"), std::string::npos) << found.out;
    EXPECT_NE(found.out.find("won unshifted"), std::string::npos) << found.out;
    EXPECT_TRUE(std::regex_search(found.out, std::regex("shifted copies: \\d of 4 win")))
        << found.out;
    const std::string text = ReadFile(file);
    EXPECT_NE(text.find("header level 50\n"), std::string::npos);
    EXPECT_NE(text.find("header car 0\n"), std::string::npos);
    GameRun replayed = RunProgram(FW_GAME_EXECUTABLE,
                                  {"--headless", "--data-dir", dir + "/data", "--replay", file,
                                   "--until", "win", "--result-json"},
                                  env);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(Field(replayed.out, "outcome"), "win") << replayed.out;
    if (round == 0) {
      firstFile = text;
      firstLog = found.out;
    } else {
      EXPECT_EQ(text, firstFile) << "the same seed found another solution";
      EXPECT_EQ(found.out, firstLog) << "the same seed searched differently";
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(SolveTool, CheckSaysWhatIsBeyondAPersonAndHowManyShiftedCopiesWin) {
  const std::string dir = MakeTempDir();
  // Level 1 at full throttle, with one thing in each plan that a person cannot do.
  struct Case {
    const char* presses;
    const char* problem;
  } const cases[] = {
      {"w 12-3000, a 100-106", "beyond a person: 1.67 s: a held for only 0.10 s"},
      {"w 5-3000", "beyond a person: 0.08 s: w pressed only 0.08 s after the start"},
      {"w 12-3000, a 100-130, a 136-170",
       "beyond a person: 2.27 s: a pressed again 0.10 s after it was let go"},
      {"w 12-3000, a 100-130, d 120-150", "beyond a person: 2.00 s: both tilt keys held"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    const std::string file = dir + "/plan.replay";
    ASSERT_EQ(RunProgram(FW_SOLVE_EXECUTABLE,
                         {"try", "--level", "1", "--presses", c.presses, "--out", file})
                  .status,
              0);
    GameRun checked = RunProgram(FW_SOLVE_EXECUTABLE, {"check", file, "--copies", "1"});
    EXPECT_EQ(checked.status, 1) << checked.out;
    EXPECT_NE(checked.out.find(c.problem), std::string::npos) << checked.out;
    EXPECT_TRUE(std::regex_search(
        checked.out, std::regex("shifted copies: \\d of 3 win; (not fair|it does not win)")))
        << checked.out;
  }
  std::filesystem::remove_all(dir);
}

#endif

}  // namespace
}  // namespace fw::test
