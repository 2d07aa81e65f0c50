// The win panel over level 1 in English, Thai, Japanese and Ukrainian, drawn for real (GL under
// the test display) and kept beside the test program as win_panel_<tag>.png for people to look
// at. Each is checked by its texts (the language's own rows) and by its pixels: the gold title
// is drawn in its box, so no script falls out of the font chain unseen. Without a display the
// test is skipped.

#include <gtest/gtest.h>

#include <string>

#include "../platform/ui/ScreenshotRig.h"
#include "PauseWorld.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

using fw::testing::IsGold;
using fw::testing::ScreenshotRig;

std::string TextOf(const Ref<GameObject>& panel, const std::string& path) {
  Transform* t = panel->transform()->Find(path);
  return t ? t->gameObject()->GetComponentInChildren<ui::Text>(true)->text() : "(none)";
}

TEST(LanguagePanelScreenshot, TheWinPanelInFourScripts) {
  std::string error;
  ScreenshotRig rig;
  if (!rig.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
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
    rig.Attach(world.world.loop());
    Prefs::SetInt("lan", c.lan);
    ASSERT_TRUE(world.Load(fw::testing::SourceText("content/levels/01.json"), "01.json", 1));
    world.Frames(2);
    world.level()->controlsUI->SetActive(false);
    world.level()->winUI->SetActive(true);
    world.Seconds(0.5f);
    const fw::Image shot = rig.Shoot("win_panel_" + tag + ".png");
    const Ref<GameObject>& win = world.level()->winUI;
    EXPECT_EQ(TextOf(win, "Card/Title"), c.title);
    EXPECT_EQ(TextOf(win, "Card/Next"), c.next);
    EXPECT_EQ(TextOf(win, "Card/Subtitle"), c.subtitle);
    EXPECT_EQ(TextOf(win, "Card/Gold collected/Label"),
              LanguageMain::Text(TextRow::kGoldCollected));
    // The title's ink: gold pixels across its box.
    const int gold =
        fw::testing::CountIn(shot, rig.BoxOf(*win->transform()->Find("Card/Title")), IsGold);
    EXPECT_GT(gold, 100) << "the title is drawn";
    rig.Detach();
  }
  rig.Close();
}

}  // namespace
}  // namespace fw::game::testing
