// The win panel over level 1 in English, Thai, Japanese and Ukrainian, drawn for real (GL under
// the test display) and kept beside the test program as win_panel_<tag>.png for people to look
// at. Each is checked by its texts (the language's own rows) and by its pixels: the gold title
// is drawn in its box, so no script falls out of the font chain unseen. Without a display the
// test is skipped.

#include <gtest/gtest.h>

#include "../platform/render/ImagePixels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PauseWorld.h"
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

bool IsGold(Rgb p) {
  return p.r > 200 && p.g > 150 && p.b < 110;
}

std::string LevelOneText() {
  std::ifstream in(std::filesystem::path(FW_SOURCE_DIR) / "content/levels/01.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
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

std::string TextOf(const Ref<GameObject>& panel, const std::string& path) {
  Transform* t = panel->transform()->Find(path);
  return t ? t->gameObject()->GetComponentInChildren<ui::Text>(true)->text() : "(none)";
}

TEST(LanguagePanelScreenshot, TheWinPanelInFourScripts) {
  std::string error;
  auto context = HiddenGlContext::Create(kWidth, kHeight, error);
  if (!context) GTEST_SKIP() << "no display to draw on: " << error;
  struct Case {
    int lan;
    const char* title;
    const char* next;
    const char* subtitle;
  };
  const Case cases[] = {
      {0, "Well done", "Next", "LEVEL 1"},
      {20, "เยี่ยมมาก", "ถัดไป", "เลเวล 1"},
      {16, "お見事", "次へ", "レベル 1"},
      {1, "Чудово", "Далі", "РІВЕНЬ 1"},
  };
  for (const Case& c : cases) {
    const std::string tag = LanguageAt(c.lan).tag;
    SCOPED_TRACE(tag);
    PauseWorld world("Diziveru");
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    ui::Screen::SetHeadlessSize(kWidth, kHeight);
    RenderSystem::Attach(world.world.loop(), std::move(device));
    RenderSystem::SetOutputSize(kWidth, kHeight);
    Prefs::SetInt("lan", c.lan);
    ASSERT_TRUE(world.Load(LevelOneText(), "01.json", 1));
    world.Frames(2);
    world.level()->controlsUI->SetActive(false);
    world.level()->winUI->SetActive(true);
    world.Seconds(0.5f);
    const fw::Image shot = Shoot("win_panel_" + tag + ".png");
    const Ref<GameObject>& win = world.level()->winUI;
    EXPECT_EQ(TextOf(win, "Card/Title"), c.title);
    EXPECT_EQ(TextOf(win, "Card/Next"), c.next);
    EXPECT_EQ(TextOf(win, "Card/Subtitle"), c.subtitle);
    EXPECT_EQ(TextOf(win, "Card/Gold collected/Label"),
              LanguageMain::Text(TextRow::kGoldCollected));
    // The title's ink: gold pixels across its box.
    Vector3 w[4];
    win->transform()->Find("Card/Title")->GetComponent<ui::RectTransform>()->GetWorldCorners(w);
    int gold = 0;
    for (int y = kHeight - static_cast<int>(w[1].y); y < kHeight - static_cast<int>(w[0].y);
         y += 2) {
      for (int x = static_cast<int>(w[0].x); x < static_cast<int>(w[2].x); x += 2)
        gold += IsGold(PixelAt(shot, x, y)) ? 1 : 0;
    }
    EXPECT_GT(gold, 100) << "the title is drawn";
    RenderSystem::Detach();
  }
}

}  // namespace
}  // namespace fw::game::testing
