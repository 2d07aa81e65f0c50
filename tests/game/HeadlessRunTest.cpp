// Whole runs of the game inside one process (game/HeadlessRun), as the solution finder plays
// its thousands of candidates: each must end exactly where the game binary ends with the same
// recording, whatever ran in the process before it, and a recording handed over in memory is
// held to the same rules as a file given to --replay.

#include "game/HeadlessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "RunGame.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecording.h"

namespace fw::test {
namespace {

std::string Field(const std::string& json, const std::string& key) {
  std::smatch m;
  std::regex pattern("\"" + key + "\":\"?([^\",}]*)");
  return std::regex_search(json, m, pattern) ? m[1].str() : std::string();
}

std::shared_ptr<const InputRecording> Load(const std::string& path) {
  std::string error;
  auto loaded = InputRecording::LoadFromFile(path, &error);
  EXPECT_TRUE(loaded) << error;
  return loaded ? std::make_shared<const InputRecording>(std::move(*loaded)) : nullptr;
}

game::HeadlessRunResult RunInProcess(std::shared_ptr<const InputRecording> recording,
                                     const std::string& until = "win") {
  game::HeadlessRun run;
  run.recording = std::move(recording);
  run.dataDir = MakeTempDir();
  run.until = until;
  game::HeadlessRunResult result = game::RunHeadless(run);
  std::filesystem::remove_all(run.dataDir);
  return result;
}

TEST(HeadlessRun, RunsInOneProcessEndWhereTheGameBinaryEnds) {
  Log::SetStderr(false);
  const std::string levels = std::string(FW_SOURCE_DIR) + "/content/levels/";
  // Level 1's solution to its win, and level 2's cut short: a run that ends with no panel.
  const auto one = Load(levels + "01.solution");
  auto shortTwo = std::make_shared<InputRecording>(*Load(levels + "02.solution"));
  shortTwo->frames.resize(400);
  const std::string dir = MakeTempDir();
  ASSERT_TRUE(shortTwo->SaveToFile(dir + "/short.replay", nullptr));

  struct Case {
    std::string file;
    std::shared_ptr<const InputRecording> recording;
    std::string outcome;
  };
  const Case cases[] = {{levels + "01.solution", one, "win"},
                        {dir + "/short.replay", shortTwo, "none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameRun binary = RunGame({"--headless", "--replay", c.file, "--until", "win", "--result-json"});
    ASSERT_EQ(binary.status, 0) << binary.err;
    // Twice, with the other case's runs in between: nothing of a run may reach the next.
    for (int round = 0; round < 2; ++round) {
      for (const Case& other : cases) {
        if (&other != &c) RunInProcess(other.recording);
      }
      const game::HeadlessRunResult r = RunInProcess(c.recording);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.outcome, c.outcome);
      EXPECT_EQ(r.outcome, Field(binary.out, "outcome"));
      EXPECT_EQ(r.stateHash, Field(binary.out, "stateHash")) << "round " << round;
      EXPECT_EQ(std::to_string(r.frames), Field(binary.out, "frames"));
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, ARecordingInMemoryIsHeldToTheRulesOfAReplayFile) {
  Log::SetStderr(false);
  const auto good = Load(std::string(FW_SOURCE_DIR) + "/content/levels/01.solution");
  struct Case {
    const char* what;
    std::function<void(InputRecording&)> spoil;
  };
  const Case cases[] = {
      {"a level out of range", [](InputRecording& r) { r.SetHeader("level", "99"); }},
      {"a car out of range", [](InputRecording& r) { r.SetHeader("car", "20"); }},
      {"a physics step of a second", [](InputRecording& r) { r.SetHeader("physicsStep", "1"); }},
      {"a frame of two seconds", [](InputRecording& r) { r.frames[10].dt = 2.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bad = std::make_shared<InputRecording>(*good);
    c.spoil(*bad);
    const game::HeadlessRunResult r = RunInProcess(bad);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.frames, 0);
  }
  // And the process goes on to play a good one as if nothing had been refused.
  EXPECT_EQ(RunInProcess(good).outcome, "win");
}

}  // namespace
}  // namespace fw::test
