// The menu drawn for real (GL under the test display) at each of its screens, kept beside the
// test program for people to look at: main_menu.png, car_stand.png, level_strip.png,
// credits.png, settings.png, exit_question.png, and rate_prompt.png (with the menu it darkens,
// main_menu_before_prompt.png). Each is checked by its pixels: the 3D world fills the view
// behind the screen (a sky above, not one flat colour), and the focused button wears the gold
// ring. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include <memory>
#include <set>

#include "MenuWorld.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/ProfileKeys.h"
#include "bootstrap/RatePrompt.h"
#include "platform/physics/Physics.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = fw::testing::ScreenshotRig::kWidth;
constexpr int kHeight = fw::testing::ScreenshotRig::kHeight;

using fw::testing::PixelAt;
using fw::testing::Rgb;

class MenuScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!rig_.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
    world_ = std::make_unique<MenuWorld>();
    rig_.Attach(world_->loop());
  }
  void TearDown() override {
    if (!rig_.open()) return;
    rig_.Detach();
    world_.reset();
    rig_.Close();
  }

  fw::Image Shoot(const std::string& file) { return rig_.Shoot(file); }

  // The world is there: many colours across the picture, not a flat page.
  static void CheckWorld(const fw::Image& shot) {
    std::set<int> colours;
    for (int y = 10; y < kHeight; y += 37) {
      for (int x = 10; x < kWidth; x += 41) {
        const Rgb p = PixelAt(shot, x, y);
        colours.insert((p.r / 16) * 256 + (p.g / 16) * 16 + p.b / 16);
      }
    }
    EXPECT_GT(colours.size(), 40u) << "a 3D world behind the screen";
  }

  // The focused button's gold ring shows just above its face.
  static void CheckFocus(const fw::Image& shot, const std::string& path) {
    GameObject* button = MenuWorld::Find(path);
    ASSERT_NE(button, nullptr) << path;
    const fw::testing::Box box = fw::testing::PixelBox(*button, kHeight);
    const int cx = box.cx(), top = box.y0;
    const Rgb ring = PixelAt(shot, cx, top - 3);
    EXPECT_TRUE(fw::testing::RingShows(shot, box))
        << path << " has the focus ring (at " << cx << ", " << top - 3 << ": " << ring.r << " "
        << ring.g << " " << ring.b << ")";
  }

  fw::testing::ScreenshotRig rig_;
  std::unique_ptr<MenuWorld> world_;
};

TEST_F(MenuScreenshot, EveryScreenOverTheMenuWorld) {
  MenuWorld& w = *world_;
  WriteKey(Prefs::Store(), ProfileKeys::kLevels, 0, 1);
  WriteKey(Prefs::Store(), ProfileKeys::kStars, 1, 1);
  w.OpenMenuAndEnter();
  ASSERT_EQ(MenuWorld::Focused(), "Play");
  fw::Image shot = Shoot("main_menu.png");
  CheckWorld(shot);
  CheckFocus(shot, "Canvas/MainCanvas/MainMenu/Body/Column/Play");

  w.Key(Key::Enter);
  w.Seconds(1.5f);
  shot = Shoot("car_stand.png");
  CheckWorld(shot);
  CheckFocus(shot, "CarStandCanvas/CarSelect/Select");

  w.Key(Key::Enter);
  w.Seconds(2.0f);
  shot = Shoot("level_strip.png");
  CheckWorld(shot);
  CheckFocus(shot, "Canvas/LevelsCanvas/Levels/Body/Strip/Content/Level 1");

  w.Key(Key::Escape);
  w.Seconds(1.5f);
  w.Key(Key::Escape);  // the stand's Back
  w.Seconds(1.5f);
  w.Key(Key::DownArrow);
  w.Key(Key::Enter);  // Credits
  w.Seconds(1.5f);
  shot = Shoot("credits.png");
  CheckWorld(shot);
  CheckFocus(shot, "Canvas/CreditsCanvas/Credits/Body/Card/Back");

  w.Key(Key::Escape);
  w.Seconds(1.5f);
  w.Key(Key::DownArrow);
  w.Key(Key::DownArrow);
  w.Key(Key::Enter);  // Settings
  w.Seconds(1.5f);
  shot = Shoot("settings.png");
  CheckWorld(shot);
  CheckFocus(shot, "Canvas/SettingsCanvas/Settings/Body/Card/Back");

  w.Key(Key::Escape);
  w.Seconds(1.5f);
  w.Key(Key::DownArrow);
  w.Key(Key::DownArrow);
  w.Key(Key::DownArrow);
  w.Key(Key::Enter);  // Exit
  w.Seconds(0.3f);
  shot = Shoot("exit_question.png");
  CheckFocus(shot, "Canvas/ExitMenu/Card/No");
}

// The rate prompt over the main menu: the panel in the middle, the menu half dark around it.
TEST_F(MenuScreenshot, TheRatePromptOverTheMainMenu) {
  MenuWorld& w = *world_;
  w.OpenMenuAndEnter();
  const fw::Image before = Shoot("main_menu_before_prompt.png");
  RatePrompt* prompt = PlatformManager::I->ratePrompt.get();
  ASSERT_NE(prompt, nullptr);
  prompt->ShowWindow();
  w.Seconds(0.6f);
  const fw::Image shot = Shoot("rate_prompt.png");
  // A corner of the screen, outside the panel, is darker than it was.
  const Rgb was = PixelAt(before, 40, 40), now = PixelAt(shot, 40, 40);
  EXPECT_LT(now.r + now.g + now.b, (was.r + was.g + was.b) * 3 / 4) << "the half-dark cover";
  // The focused answer, Later, wears the gold ring.
  Transform* later = prompt->windowRect_RateMe->transform()->Find("Later");
  ASSERT_NE(later, nullptr);
  Vector3 c[4];
  later->gameObject()->GetComponent<ui::RectTransform>()->GetWorldCorners(c);
  const Rgb ring = PixelAt(shot, static_cast<int>((c[0].x + c[2].x) / 2),
                           kHeight - static_cast<int>(c[1].y) - 3);
  EXPECT_TRUE(IsGold(ring)) << ring.r << " " << ring.g << " " << ring.b;
}

}  // namespace
}  // namespace fw::game::testing
