// A recording of a whole session (--record --from-start): it starts where the game starts, in
// the start-up scene and then the menu, and its replay goes the same way to the same state.
// A recording of one level names its level; a session's names none and says where it starts.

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

std::string TextOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SessionRecording, ASessionFromTheStartReplaysThroughTheMenuToTheSameState) {
  const std::string dir = MakeTempDir();
  const std::string file = dir + "/session.replay";
  GameRun recorded =
      RunGame({"--headless", "--record", file, "--from-start", "--frames", "400", "--result-json"});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  EXPECT_EQ(Field(recorded.out, "scene"), "\"Main\"") << recorded.out;
  const std::string text = TextOf(file);
  EXPECT_NE(text.find("header start startup\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("header level "), std::string::npos) << text;

  for (int i = 0; i < 2; ++i) {
    GameRun replayed = RunGame({"--headless", "--replay", file, "--result-json"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(Field(replayed.out, "scene"), "\"Main\"") << replayed.out;
    EXPECT_EQ(Field(replayed.out, "frames"), "400") << replayed.out;
    EXPECT_EQ(Field(replayed.out, "stateHash"), Field(recorded.out, "stateHash")) << "replay " << i;
  }
  std::filesystem::remove_all(dir);
}

TEST(SessionRecording, TheStartIsOnlyForARecordingThatStartsThere) {
  const std::string dir = MakeTempDir();
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"without a recording", {"--headless", "--from-start", "--frames", "1"}},
      {"with a level to start at",
       {"--headless", "--from-start", "--level", "2", "--record", dir + "/r", "--frames", "1"}},
  };
  for (const Case& c : cases) {
    GameRun run = RunGame(c.args);
    EXPECT_NE(run.status, 0) << c.what;
    EXPECT_NE(run.err.find("from-start"), std::string::npos) << c.what << ": " << run.err;
  }

  // A replay reads the start it knows and refuses any other.
  std::ofstream(dir + "/odd.replay") << "flipwheel-input 1\nheader start level%202\nframes 1\n"
                                        "initial\nf dt:0.01666666753590107\nend\n";
  GameRun odd = RunGame({"--headless", "--replay", dir + "/odd.replay"});
  EXPECT_EQ(odd.status, 1);
  EXPECT_NE(odd.err.find("expected startup"), std::string::npos) << odd.err;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
