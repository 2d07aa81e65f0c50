// The main menu and the level strip in English, Thai, Japanese and Ukrainian, drawn for real
// (GL under the test display) and kept beside the test program as main_menu_<tag>.png for
// people to look at; the buttons carry the language's rows and their captions are drawn.
// A language chosen in the profile is the one the menu opens in. Without a display the test
// is skipped.

#include <gtest/gtest.h>

#include <string>

#include "../platform/ui/ScreenshotRig.h"
#include "MenuWorld.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

using fw::testing::Rgb;
using fw::testing::ScreenshotRig;

// The caption of a button and whether white ink shows across its face.
std::string Caption(const std::string& path) {
  GameObject* button = MenuWorld::Find(path);
  return button ? button->GetComponentInChildren<ui::Text>(true)->text() : "(none)";
}
int WhiteInk(const ScreenshotRig& rig, const fw::Image& shot, const std::string& path) {
  GameObject* button = MenuWorld::Find(path);
  if (!button) return 0;
  fw::testing::Box face = rig.BoxOf(*button);
  face = {face.x0 + 8, face.y0 + 8, face.x1 - 8, face.y1 - 8};
  return fw::testing::CountIn(
      shot, face, [](Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; }, 1);
}

TEST(LanguageMenuScreenshot, TheMainMenuInFourScripts) {
  std::string error;
  ScreenshotRig rig;
  if (!rig.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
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
    rig.Attach(world.loop());
    Prefs::SetInt("lan", c.lan);
    world.OpenMenuAndEnter();
    const fw::Image shot = rig.Shoot("main_menu_" + tag + ".png");
    EXPECT_EQ(Caption(column + "Play"), c.play);
    EXPECT_EQ(Caption(column + "Credits"), c.credits);
    EXPECT_EQ(Caption(column + "Exit"), c.exit);
    for (const char* button : {"Play", "Credits", "Exit"})
      EXPECT_GT(WhiteInk(rig, shot, column + button), 60) << button << "'s caption is drawn";
    // The profile's language is the one shown, and the interface's follows it.
    EXPECT_EQ(LanguageMain::CurrentIndex(), c.lan);
    EXPECT_EQ(ui::InterfaceLanguage(), tag);
    rig.Detach();
  }
  rig.Close();
}

}  // namespace
}  // namespace fw::game::testing
