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
// folder: session_main_menu.png and session_level_strip.png.
//
// The screens after level 2's win would need a windowed replay of the whole level (minutes on
// a busy machine). They depend on nothing but the profile the win leaves, so the replay runs
// headless up to the session's return to the menu and exports that profile, and the menu is
// drawn from it in this process (GL under the test display) with the session's keys: the
// stand with the owned starter and the locked car 1, the purchase confirmation, and the strip
// with level 3 open (session_car_stand_owned.png, session_car_stand_locked.png,
// session_purchase_confirm.png, session_level_strip_after_win.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../menu/MenuWorld.h"
#include "../platform/ui/ScreenshotRig.h"
#include "RunGame.h"
#include "bootstrap/SaveSnapshot.h"
#include "menu/LevelUnlockStatus.h"
#include "menu/MenuUiManager.h"
#include "platform/input/InputRecording.h"
#include "platform/input/Key.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/ui/Text.h"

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

// A header entry of a recording, or "" when it has none.
std::string Header(const InputRecording& recording, std::string_view key) {
  for (const auto& [k, v] : recording.headers()) {
    if (k == key) return v;
  }
  return "";
}

// Mean brightness of a box of a picture (0..765, the three channels summed).
double Brightness(const Image& image, const fw::testing::Box& box) {
  double sum = 0;
  int n = 0;
  for (int y = std::max(0, box.y0); y < std::min(image.height, box.y1); y += 2) {
    for (int x = std::max(0, box.x0); x < std::min(image.width, box.x1); x += 2) {
      const fw::testing::Rgb p = fw::testing::PixelAt(image, x, y);
      sum += p.r + p.g + p.b;
      ++n;
    }
  }
  return n ? sum / n : 0;
}

TEST(SessionPlay, AfterTheWinTheStandAndTheStripAreDrawnFromItsProfile) {
  std::string error;
  fw::testing::ScreenshotRig rig;
  if (!rig.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
  auto session = InputRecording::LoadFromFile(kSession, &error);
  ASSERT_TRUE(session) << error;
  const std::vector<size_t> enter = Presses(*session, Key::Enter);
  ASSERT_GE(enter.size(), 9u);
  // Up to the Play that takes the player from the menu to the stand after the win.
  InputRecording cut = *session;
  cut.frames.resize(enter[4]);
  const std::string dir = MakeTempDir();
  const std::string file = dir + "/back_in_menu.replay";
  ASSERT_TRUE(cut.SaveToFile(file, &error)) << error;
  GameRun run = RunGame({"--headless", "--data-dir", dir, "--replay", file, "--export-save"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Saved(run.out, "lvl1"), 1) << "level 2 won: " << run.out;
  EXPECT_EQ(Saved(run.out, "car1"), -1) << "car 1 not bought yet: " << run.out;

  using fw::game::testing::MenuWorld;
  using fw::testing::RingShows;
  {
    MenuWorld w;
    fw::game::SnapshotEntries parsed;
    ASSERT_EQ(fw::game::ImportSnapshot(run.out, Prefs::Store(), parsed).result,
              fw::game::SnapshotImport::Result::Imported);
    // The session's own settings that a save does not carry (the rate prompt answered).
    EXPECT_EQ(Header(*session, "pref.rm"), "1");
    Prefs::SetInt("rm", 1);
    rig.Attach(w.loop());
    auto box = [&](const std::string& path) {
      GameObject* object = MenuWorld::Find(path);
      EXPECT_NE(object, nullptr) << path;
      return object ? rig.BoxOf(*object) : fw::testing::Box{0, 0, 0, 0};
    };
    w.OpenMenuAndEnter();
    auto* manager = GameObject::FindObjectOfType<fw::game::MenuUiManager>(true);
    ASSERT_NE(manager, nullptr);

    w.Key(Key::Enter);  // Play
    w.Seconds(1.5f);
    const Image owned = rig.Shoot("session_car_stand_owned.png");
    EXPECT_TRUE(RingShows(owned, box("CarStandCanvas/CarSelect/Select"))) << "Select focused";
    EXPECT_EQ(manager->carName->text(), "DIZIVERU");

    w.Key(Key::D);
    w.Seconds(1.1f);
    const Image locked = rig.Shoot("session_car_stand_locked.png");
    EXPECT_TRUE(RingShows(locked, box("CarStandCanvas/CarSelect/ForSale/Buy"))) << "Buy focused";
    EXPECT_TRUE(fw::testing::GoldAlongMiddle(
        locked, box("CarStandCanvas/CarSelect/ForSale/Row/Price/Amount")))
        << "the price in gold";

    w.Key(Key::Enter);  // Buy
    w.Seconds(0.6f);
    const Image confirm = rig.Shoot("session_purchase_confirm.png");
    EXPECT_TRUE(RingShows(confirm, box("CarStandCanvas/BuyConfirm/Card/Yes")));
    EXPECT_EQ(manager->confirmQuestion->text(), "Buy LEAFE?");

    w.Key(Key::Enter);  // Yes
    w.Seconds(2.5f);
    EXPECT_EQ(Prefs::GetInt("car1", 0), 1);
    w.Key(Key::Enter);  // Select: on to the strip
    w.Seconds(2.0f);
    const Image strip = rig.Shoot("session_level_strip_after_win.png");
    // The strip opens on level 3, focused and open: its card is drawn bright,
    // not under the dark veil the shut level 4 beside it wears.
    const std::string content = "Canvas/LevelsCanvas/Levels/Body/Strip/Content/";
    const fw::testing::Box third = box(content + "Level 3"), fourth = box(content + "Level 4");
    EXPECT_TRUE(RingShows(strip, third)) << "level 3 is focused";
    const double open =
        Brightness(strip, {third.x0 + 20, third.y0 + 20, third.x1 - 20, third.cy()});
    const double shut =
        Brightness(strip, {fourth.x0 + 20, fourth.y0 + 20, fourth.x1 - 20, fourth.cy()});
    EXPECT_GT(open, shut * 1.5) << "level 3 " << open << ", level 4 " << shut;
    rig.Detach();
  }
  rig.Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
