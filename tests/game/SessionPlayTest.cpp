// A whole session as a player plays it, recorded in a window by keys alone
// (tests/game/sessions/record_session.sh) and replayed here: the game started without a level
// goes through the start-up scene to the menu "Main", on to the level strip, starts level 2,
// wins it at full throttle as its solution drives it, goes back to the menu, buys car 1 at the
// stand and starts the next level with it.
//
// The recording starts from a profile with level 1 won and 1500 gold: level 2's win alone pays
// less than car 1's 2000, and the session is about the purchase, not about earning the gold.
// The replay's profile lives in memory; --export-save prints it as the replay ends it.
//
// The screens are drawn from the same recording cut short just before the key that leaves
// each one (a replay is the same run however much of it is played), into the test program's
// folder: session_main_menu.png and session_level_strip.png. The stand's screens come after
// level 2, and a windowed replay of the whole level takes minutes; the stand's own pictures
// are CarStandScreenshotTest's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunGame.h"
#include "platform/input/InputRecording.h"
#include "platform/input/Key.h"
#include "platform/render/Image.h"

namespace fw::test {
namespace {

const std::string kSession =
    (std::filesystem::path(FW_SOURCE_DIR) / "tests/game/sessions/menu_level2_car1.replay").string();

// A whole number of the export's snapshot, or -1 when it is not there.
int Saved(const std::string& out, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":\\s*\"?(-?[0-9]+)");
  return std::regex_search(out, m, pattern) ? std::stoi(m[1].str()) : -1;
}

std::string LogOf(const std::string& dir) {
  std::ifstream in(dir + "/flipwheel.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The frames at which `key` goes down, in order.
std::vector<size_t> Presses(const InputRecording& recording, Key key) {
  std::vector<size_t> presses;
  const size_t bit = static_cast<size_t>(key);
  for (size_t i = 0; i < recording.frames.size(); ++i) {
    const bool down = recording.frames[i].keyboard.held.test(bit);
    const bool before = i > 0 && recording.frames[i - 1].keyboard.held.test(bit);
    if (down && !before) presses.push_back(i);
  }
  return presses;
}

TEST(SessionPlay, FromTheMenuThroughLevelTwoToTheStandAndCarOne) {
  const std::string dir = MakeTempDir();
  GameRun run = RunGame(
      {"--headless", "--data-dir", dir, "--replay", kSession, "--export-save", "--result-json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log = LogOf(dir);
  const std::vector<std::string> scenes = {"scene \"Startup\" loaded", "scene \"Main\" loaded",
                                           "scene \"Level 2\" loaded", "scene \"Main\" loaded",
                                           "scene \"Level 3\" loaded"};
  size_t at = 0;
  for (const std::string& scene : scenes) {
    at = log.find(scene, at);
    ASSERT_NE(at, std::string::npos) << "no " << scene << " in its turn:\n" << log;
    ++at;
  }
  EXPECT_NE(run.out.find("\"level\":3"), std::string::npos) << run.out;

  // Level 2 won opens level 3, which the strip opens on and the session starts; car 1 is
  // owned and driven; its price came out of the gold.
  EXPECT_EQ(Saved(run.out, "lvl1"), 1) << run.out;
  EXPECT_EQ(Saved(run.out, "ls"), 2) << run.out;
  EXPECT_EQ(Saved(run.out, "car1"), 1) << run.out;
  EXPECT_EQ(Saved(run.out, "sc"), 1) << run.out;
  const int gold = Saved(run.out, "g");
  EXPECT_GE(gold, 0) << run.out;
  EXPECT_LT(gold, 1500) << "1500 to start, level 2's pay, less car 1's 2000: " << run.out;
  std::filesystem::remove_all(dir);
}

TEST(SessionPlay, TheScreensOfTheSessionAreDrawn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string error;
  auto session = InputRecording::LoadFromFile(kSession, &error);
  ASSERT_TRUE(session) << error;
  const std::vector<size_t> enter = Presses(*session, Key::Enter);
  const std::vector<size_t> d = Presses(*session, Key::D);
  ASSERT_EQ(d.size(), 1u);
  // Enter: Play, Select, Start, the win panel's Menu, Play, then after D: Buy, Buy, Select.
  ASSERT_GE(enter.size(), 9u);
  EXPECT_LT(enter[4], d[0]);
  struct Shot {
    const char* name;
    size_t frame;  // the recording is played up to here
  };
  const Shot shots[] = {
      {"session_main_menu.png", enter[0]},
      {"session_level_strip.png", enter[2]},
  };
  const std::filesystem::path out = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string dir = MakeTempDir();
  for (const Shot& shot : shots) {
    InputRecording cut = *session;
    cut.frames.resize(shot.frame);
    const std::string file = dir + "/cut.replay";
    ASSERT_TRUE(cut.SaveToFile(file, &error)) << error;
    const std::string png = (out / shot.name).string();
    GameRun run = RunGame({"--replay", file, "--size", "960x540", "--screenshot", png});
    ASSERT_EQ(run.status, 0) << shot.name << ": " << run.err;
    Image image;
    ASSERT_TRUE(ReadPng(png, image)) << shot.name;
    EXPECT_EQ(image.width, 960) << shot.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
