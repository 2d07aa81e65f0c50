// Every level ships with its solution (content/levels/NN.solution): a recording of presses
// that wins the level with the starter car. Replaying it through the real executable must win,
// and two replays of one recording must end in the same state.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunGame.h"

namespace fw::test {
namespace {

std::string Field(const std::string& json, const std::string& key) {
  std::smatch m;
  std::regex pattern("\"" + key + "\":(\"[^\"]*\"|[^,}]+)");
  return std::regex_search(json, m, pattern) ? m[1].str() : std::string();
}

std::string Header(const std::filesystem::path& recording, const std::string& key) {
  std::ifstream in(recording);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("header " + key + " ", 0) == 0) return line.substr(key.size() + 8);
  }
  return std::string();
}

TEST(Solutions, EveryLevelIsWonByItsRecordedSolution) {
  const std::filesystem::path levels = std::filesystem::path(FW_SOURCE_DIR) / "content/levels";
  int checked = 0;
  for (int n = 1; n <= 50; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", n);
    if (!std::filesystem::exists(levels / (std::string(name) + ".json"))) continue;
    SCOPED_TRACE(std::string("level ") + name);
    const std::filesystem::path solution = levels / (std::string(name) + ".solution");
    ASSERT_TRUE(std::filesystem::exists(solution)) << "the level has no solution";
    EXPECT_EQ(Header(solution, "level"), std::to_string(n));
    EXPECT_EQ(Header(solution, "car"), "0") << "solutions are driven with the starter car";

    std::string hash;
    for (int replay = 0; replay < 2; ++replay) {
      GameRun run =
          RunGame({"--headless", "--replay", solution.string(), "--until", "win", "--result-json"});
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(Field(run.out, "outcome"), "\"win\"") << run.out;
      EXPECT_EQ(Field(run.out, "level"), std::to_string(n));
      if (replay == 0) {
        hash = Field(run.out, "stateHash");
        EXPECT_FALSE(hash.empty()) << run.out;
      } else {
        EXPECT_EQ(Field(run.out, "stateHash"), hash) << "the second replay ended elsewhere";
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no level files in " << levels;
}

}  // namespace
}  // namespace fw::test
