// Recordings as a player may hand them to --replay: edited, damaged, or not files at all.
// Every value a replay reads from its header decides the run (a car index, a physics step
// that runs thousands of steps a frame, a seed), so each is held to the range the command line
// allows, and a bad one ends the run with status 1 and one line naming the file, the line and
// the range, before anything is played.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunGame.h"

namespace fw::test {
namespace {

// What `--record` writes for three frames of level 1 at full throttle, a line at a time.
const std::vector<std::string> kRecording = {
    "flipwheel-input 1",
    "header game flipwheel%200.1.0",
    "header level 1",                    // line 3
    "header car -1",                     // line 4
    "header autodrive 1",                // line 5
    "header frameTime 0.0166666667",     // line 6
    "header physicsStep 0.00999999978",  // line 7
    "header seed 1",                     // line 8
    "header pref.g 250",                 // line 9
    "frames 3",
    "initial",
    "f dt:0.01666666753590107",  // line 12
    "repeat 2",
    "end",
};

// The recording with line `number` (from 1) in place of its own.
std::string WithLine(size_t number, const std::string& line) {
  std::string text;
  for (size_t i = 0; i < kRecording.size(); ++i)
    text += (i + 1 == number ? line : kRecording[i]) + "\n";
  return text;
}

std::string Write(const std::string& dir, const std::string& name, const std::string& text) {
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The last line of what the game printed on stderr (the log comes before it).
std::string LastLine(const std::string& err) {
  std::string text = err;
  while (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

TEST(ReplayRun, ARecordingOutOfRangeIsRefusedOnItsLineWithTheRange) {
  const std::string dir = MakeTempDir();
  struct Case {
    size_t line;
    std::string text;
    std::string range;
  };
  const std::string cars = "expected a whole number from -1 to 19";
  const std::string levels = "expected a whole number from 1 to 50";
  const std::string steps = "expected a number of seconds from 0.001 to 0.1";
  const std::string frames = "expected a number of seconds in (0, 1]";
  const std::string seeds = "expected a whole number from 0 to 2147483647";
  const Case cases[] = {
      // Car numbers index the car list: past its end they read memory that is not there.
      {4, "header car 20", cars},
      {4, "header car 25", cars},
      {4, "header car 100", cars},
      {4, "header car 2147483647", cars},
      {4, "header car -2", cars},
      {4, "header car 1.5", cars},
      {3, "header level 0", levels},
      {3, "header level 51", levels},
      {3, "header level -1", levels},
      {5, "header autodrive yes", "expected 0 or 1"},
      {6, "header frameTime 0", frames},
      {6, "header frameTime 2", frames},
      {6, "header frameTime fast", frames},
      // A step of 0 or less never ends a frame; a tiny one runs for minutes; a huge one does
      // not fit the physics clock's float.
      {7, "header physicsStep 0", steps},
      {7, "header physicsStep -0.01", steps},
      {7, "header physicsStep 1e-5", steps},
      {7, "header physicsStep 1e300", steps},
      {8, "header seed -1", seeds},
      {8, "header seed 2147483648", seeds},
      {8, "header seed 4294967297", seeds},
      {9, "header pref.g 2147483648", "expected a whole number from -2147483648 to 2147483647"},
      {12, "f dt:0", "a frame lasts 0 s; " + frames},
      {12, "f dt:1e200", "a frame lasts 1e+200 s; " + frames},
  };
  for (const Case& c : cases) {
    const std::string file = Write(dir, "bad.replay", WithLine(c.line, c.text));
    GameRun run = RunGame({"--headless", "--replay", file, "--result-json"});
    EXPECT_EQ(run.status, 1) << c.text << "\n" << run.err;
    EXPECT_TRUE(run.out.empty()) << c.text << ": nothing was played\n" << run.out;
    const std::string prefix =
        "flipwheel: cannot replay: " + file + " line " + std::to_string(c.line) + ": ";
    const std::string last = LastLine(run.err);
    EXPECT_EQ(last.rfind(prefix, 0), 0u) << c.text << "\n" << last;
    EXPECT_NE(last.find(c.range), std::string::npos) << c.text << "\n" << last;
  }

  // The recording the cases change plays, to its end.
  GameRun good = RunGame(
      {"--headless", "--replay", Write(dir, "good.replay", WithLine(0, "")), "--result-json"});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out.rfind("{\"frames\":3,", 0), 0u) << good.out;
  std::filesystem::remove_all(dir);
}

// A replay ends with its recording: the frame cap of a headless run told no end does not cut
// a long one short.
TEST(ReplayRun, ALongRecordingPlaysToItsEnd) {
  const std::string dir = MakeTempDir();
  std::string text;
  for (const std::string& line : kRecording) {
    if (line == "frames 3") {
      text += "frames 40000\n";
    } else if (line == "f dt:0.01666666753590107") {
      text += "f dt:0.001\n";
    } else if (line == "repeat 2") {
      text += "repeat 39999\n";
    } else {
      text += line + "\n";
    }
  }
  GameRun run =
      RunGame({"--headless", "--replay", Write(dir, "long.replay", text), "--result-json"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"frames\":40000,", 0), 0u) << run.out;
  std::filesystem::remove_all(dir);
}

// A device would be read for gigabytes before it failed, and a named pipe waited on for ever.
TEST(ReplayRun, OnlyARegularFileIsReadAsARecording) {
  const std::string dir = MakeTempDir();
  const std::string fifo = dir + "/pipe.replay";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "flipwheel: cannot replay: '/dev/zero' is not a regular file"},
      {fifo, "flipwheel: cannot replay: '" + fifo + "' is not a regular file"},
      {dir, "flipwheel: cannot replay: '" + dir + "' is not a regular file"},
      {dir + "/none.replay", "flipwheel: cannot replay: " + dir + "/none.replay: no such file"},
  };
  for (const auto& [path, line] : cases) {
    GameRun run = RunGame({"--headless", "--replay", path});
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_EQ(LastLine(run.err), line);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
