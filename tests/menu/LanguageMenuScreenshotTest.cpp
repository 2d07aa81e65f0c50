// The main menu and the level strip in English, Thai, Japanese and Ukrainian, drawn for real
// (GL under the test display) and kept beside the test program as main_menu_<tag>.png for
// people to look at; the buttons carry the language's rows and their captions are drawn.
// A language chosen in the profile is the one the menu opens in. Without a display the test
// is skipped.

#include <gtest/gtest.h>

#include "../platform/render/ImagePixels.h"

#include <filesystem>

#include "MenuWorld.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Draw2D.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiScene.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using fw::testing::PixelAt;
using fw::testing::Rgb;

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

// The caption of a button and whether white ink shows across its face.
std::string Caption(const std::string& path) {
  GameObject* button = MenuWorld::Find(path);
  return button ? button->GetComponentInChildren<ui::Text>(true)->text() : "(none)";
}
int WhiteInk(const fw::Image& shot, const std::string& path) {
  GameObject* button = MenuWorld::Find(path);
  if (!button) return 0;
  Vector3 w[4];
  button->GetComponent<ui::RectTransform>()->GetWorldCorners(w);
  int white = 0;
  for (int y = kHeight - static_cast<int>(w[1].y) + 8; y < kHeight - static_cast<int>(w[0].y) - 8;
       ++y) {
    for (int x = static_cast<int>(w[0].x) + 8; x < static_cast<int>(w[2].x) - 8; ++x) {
      const Rgb p = PixelAt(shot, x, y);
      white += p.r > 230 && p.g > 230 && p.b > 230 ? 1 : 0;
    }
  }
  return white;
}

TEST(LanguageMenuScreenshot, TheMainMenuInFourScripts) {
  std::string error;
  auto context = HiddenGlContext::Create(kWidth, kHeight, error);
  if (!context) GTEST_SKIP() << "no display to draw on: " << error;
  struct Case {
    int lan;
    const char* play;
    const char* credits;
    const char* exit;
  };
  const Case cases[] = {
      {0, "Start", "Credits", "Exit"},
      {20, "เริ่ม", "ผู้จัดทำ", "ออก"},
      {16, "スタート", "クレジット", "終了"},
      {1, "Старт", "Автори", "Вихід"},
  };
  const std::string column = "Canvas/MainCanvas/MainMenu/Body/Column/";
  for (const Case& c : cases) {
    const std::string tag = LanguageAt(c.lan).tag;
    SCOPED_TRACE(tag);
    MenuWorld world;
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    ui::Screen::SetHeadlessSize(kWidth, kHeight);
    RenderSystem::Attach(world.loop(), std::move(device));
    RenderSystem::SetOutputSize(kWidth, kHeight);
    Prefs::SetInt("lan", c.lan);
    world.OpenMenuAndEnter();
    const fw::Image shot = Shoot("main_menu_" + tag + ".png");
    EXPECT_EQ(Caption(column + "Play"), c.play);
    EXPECT_EQ(Caption(column + "Credits"), c.credits);
    EXPECT_EQ(Caption(column + "Exit"), c.exit);
    for (const char* button : {"Play", "Credits", "Exit"})
      EXPECT_GT(WhiteInk(shot, column + button), 60) << button << "'s caption is drawn";
    // The profile's language is the one shown, and the interface's follows it.
    EXPECT_EQ(LanguageMain::CurrentIndex(), c.lan);
    EXPECT_EQ(ui::InterfaceLanguage(), tag);
    RenderSystem::Detach();
  }
}

}  // namespace
}  // namespace fw::game::testing
