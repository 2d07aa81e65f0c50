// Whole runs of the first level through the real executable, as players and CI use them.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "RunGame.h"

namespace fw::test {
namespace {

// Gives the raw text after the first match of the quoted key and its colon, or an empty string
// when the key is absent. A string value keeps its quotes, so a win reads "win" with them, while
// numbers and booleans come bare and end at the next comma or closing brace.
std::string Field(const std::string& json, const std::string& key) {
  std::smatch m;
  std::regex pattern("\"" + key + "\":(\"[^\"]*\"|[^,}]+)");
  return std::regex_search(json, m, pattern) ? m[1].str() : std::string();
}

TEST(LevelRun, TheStarterCarWinsLevelOneAtFullThrottle) {
  GameRun run =
      RunGame({"--headless", "--level", "1", "--autodrive", "--until", "win", "--result-json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Field(run.out, "outcome"), "\"win\"") << run.out;
  EXPECT_EQ(Field(run.out, "carDestroyed"), "false") << run.out;
  EXPECT_EQ(Field(run.out, "level"), "1");
  // std::stod throws on empty text, so a report without this field fails here.
  EXPECT_LT(std::stod(Field(run.out, "gameTime")), 60.0) << run.out;
  EXPECT_NE(Field(run.out, "carPosition"), "null");
}

TEST(LevelRun, ARecordedRunReplaysToTheSameState) {
  std::string dir = MakeTempDir();
  std::string file = dir + "/run.replay";
  GameRun recorded = RunGame({"--headless", "--level", "1", "--autodrive", "--frames", "900",
                              "--record", file, "--result-json"});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string hash = Field(recorded.out, "stateHash");
  // Field gives an empty string for a missing key, and two missing hashes would compare equal
  // below.
  ASSERT_FALSE(hash.empty());

  // The recording alone decides the run: no level, car or mode on the command line.
  for (int i = 0; i < 2; ++i) {
    // Without --data-dir each run gets a fresh data folder, so no saved profile carries over from
    // the recording run.
    GameRun replayed = RunGame({"--headless", "--replay", file, "--result-json"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(Field(replayed.out, "frames"), "900") << replayed.out;
    EXPECT_EQ(Field(replayed.out, "stateHash"), hash) << "replay " << i;
  }

  GameRun broken = RunGame({"--headless", "--replay", dir + "/missing.replay"});
  // Status 1 is the game's own refusal: a failed exec would give 127, a death by signal -1.
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("cannot replay"), std::string::npos) << broken.err;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
