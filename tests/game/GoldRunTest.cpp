// Gold through the real executable: a replayed solution collects coins, and a real win of
// level 1 pays the profile what its win panel says (the gold, the completion bonus, the star
// bonus the first time only), as the save snapshot shows before and after.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "RunGame.h"

namespace fw::test {
namespace {

std::string Field(const std::string& json, const std::string& key) {
  std::smatch m;
  std::regex pattern("\"" + key + "\":(\"[^\"]*\"|[^,}]+)");
  return std::regex_search(json, m, pattern) ? m[1].str() : std::string();
}

int Number(const std::string& json, const std::string& key) {
  const std::string value = Field(json, key);
  return value.empty() ? 0 : std::stoi(value);
}

// The profile's gold in the save snapshot ("g" is absent in a new profile).
int SavedGold(const std::string& dir) {
  GameRun save = RunGame({"--headless", "--data-dir", dir, "--export-save"});
  EXPECT_EQ(save.status, 0) << save.err;
  return Number(save.out, "g");
}

TEST(GoldRun, TheLevelThreeSolutionCollectsGold) {
  GameRun run =
      RunGame({"--headless", "--replay", std::string(FW_SOURCE_DIR) + "/content/levels/03.solution",
               "--until", "win", "--result-json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Field(run.out, "outcome"), "\"win\"") << run.out;
  EXPECT_GT(Number(run.out, "gold"), 0) << run.out;
  EXPECT_EQ(Field(run.out, "star"), "true") << run.out;
}

TEST(GoldRun, WinningLevelOnePaysGoldBonusAndTheStarOnce) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(SavedGold(dir), 0);
  int expected = 0;
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "first win" : "second win");
    GameRun run = RunGame({"--headless", "--data-dir", dir, "--level", "1", "--autodrive",
                           "--until", "win", "--result-json"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Field(run.out, "outcome"), "\"win\"") << run.out;
    const int gold = Number(run.out, "gold");
    EXPECT_GT(gold, 0) << "the racing line is lined with coins";
    // The star of level 1 is on the line too, but only the first win finds it.
    EXPECT_EQ(Field(run.out, "star"), first ? "true" : "false") << run.out;
    expected += gold + 240 + (first ? 380 : 0);
    EXPECT_EQ(Number(run.out, "goldTotal"), expected) << run.out;
    EXPECT_EQ(SavedGold(dir), expected);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
