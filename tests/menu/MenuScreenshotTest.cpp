// The menu drawn for real (GL under the test display) at each of its screens, kept beside the
// test program for people to look at: main_menu.png, car_stand.png, level_strip.png,
// credits.png, settings.png, exit_question.png, and rate_prompt.png (with the menu it darkens,
// main_menu_before_prompt.png). Each is checked by its pixels: the 3D world fills the view
// behind the screen (a sky above, not one flat colour), and the focused button wears the gold
// ring. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/render/ImagePixels.h"

#include <filesystem>
#include <memory>
#include <set>

#include "MenuWorld.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/ProfileKeys.h"
#include "bootstrap/RatePrompt.h"
#include "platform/physics/Physics.h"
#include "platform/render/Draw2D.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiScene.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using fw::testing::PixelAt;
using fw::testing::Rgb;

bool IsGold(Rgb p) {
  return p.r > 200 && p.g > 150 && p.b < 110;
}

class MenuScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = HiddenGlContext::Create(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no display to draw on: " << error;
    world_ = std::make_unique<MenuWorld>();
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    ui::Screen::SetHeadlessSize(kWidth, kHeight);
    RenderSystem::Attach(world_->loop(), std::move(device));
    RenderSystem::SetOutputSize(kWidth, kHeight);
  }
  void TearDown() override {
    if (!context_) return;
    RenderSystem::Detach();
    world_.reset();
    context_.reset();
  }

  fw::Image Shoot(const std::string& file) {
    ui::Canvas::UpdateAllScreenLayouts();
    RenderSystem::Render();
    Draw2D draw;
    draw.SetOutput(RenderSystem::device()->draw2DOutput());
    ui::UiScene scene;
    draw.Begin(kWidth, kHeight);
    ui::DrawUi(draw, kHeight, scene);
    draw.End();
    fw::Image shot;
    EXPECT_TRUE(RenderSystem::device()->ReadOutput(shot));
    const std::string path =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / file).string();
    EXPECT_TRUE(WritePng(path, shot)) << path;
    return shot;
  }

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
    Vector3 w[4];
    button->GetComponent<ui::RectTransform>()->GetWorldCorners(w);
    const int cx = static_cast<int>((w[0].x + w[2].x) / 2);
    const int top = kHeight - static_cast<int>(w[1].y);
    const Rgb ring = PixelAt(shot, cx, top - 3);
    EXPECT_TRUE(IsGold(ring)) << path << " has the focus ring (at " << cx << ", " << top - 3 << ": "
                              << ring.r << " " << ring.g << " " << ring.b << ")";
  }

  std::unique_ptr<HiddenGlContext> context_;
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
