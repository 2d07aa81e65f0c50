// Every screen of the menu with one device alone: the same tour (the main menu, the car stand,
// the level strip and back, the credits and back, the settings and back, the exit question and
// Stay) with the mouse alone and with the pad alone. The keys' own tour is MenuFlowTest's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "platform/core/AppInfo.h"
#include "platform/input/Mouse.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fw::game::testing {
namespace {

// A left click in the middle of an element, as a player's mouse makes it.
void ClickOn(MenuWorld& w, const std::string& path) {
  GameObject* element = MenuWorld::Find(path);
  ASSERT_NE(element, nullptr) << path;
  ui::Canvas::UpdateAllScreenLayouts();
  Vector3 c[4];
  element->GetComponent<ui::RectTransform>()->GetWorldCorners(c);
  Mouse& mouse = InputSystem::Main().mouseDevice();
  mouse.SetPosition({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
  w.Frames(1);
  mouse.SetButton(MouseButton::Left, true);
  w.Frames(1);
  mouse.SetButton(MouseButton::Left, false);
  w.Frames(1);
}

struct Step {
  const char* what;
  const char* click;               // the mouse's way: the button clicked
  std::vector<GamepadButton> pad;  // the pad's way: its buttons in turn
  const char* shown;               // what shows after it
};

const std::string kMenu = "Canvas/MainCanvas/MainMenu/Body";
const std::string kStand = "CarStandCanvas/CarSelect";
const std::string kStrip = "Canvas/LevelsCanvas/Levels/Body";
const std::string kCredits = "Canvas/CreditsCanvas/Credits/Body";
const std::string kSettings = "Canvas/SettingsCanvas/Settings/Body";
const std::string kExit = "Canvas/ExitMenu";

using GB = GamepadButton;
const std::vector<Step>& Tour() {
  static const std::vector<Step> steps = {
      {"Play", "Canvas/MainCanvas/MainMenu/Body/Column/Play", {GB::South}, "stand"},
      {"Select", "CarStandCanvas/CarSelect/Select", {GB::South}, "strip"},
      {"the strip's Back", "Canvas/LevelsCanvas/Levels/Body/Back", {GB::East}, "stand"},
      {"the stand's Back", "CarStandCanvas/CarSelect/Back", {GB::East}, "menu"},
      {"Credits",
       "Canvas/MainCanvas/MainMenu/Body/Column/Credits",
       {GB::DpadDown, GB::South},
       "credits"},
      {"the credits' Back", "Canvas/CreditsCanvas/Credits/Body/Card/Back", {GB::East}, "menu"},
      {"Settings",
       "Canvas/MainCanvas/MainMenu/Body/Column/Settings",
       {GB::DpadDown, GB::DpadDown, GB::South},
       "settings"},
      {"the settings' Back", "Canvas/SettingsCanvas/Settings/Body/Card/Back", {GB::East}, "menu"},
      {"Exit",
       "Canvas/MainCanvas/MainMenu/Body/Column/Exit",
       {GB::DpadDown, GB::DpadDown, GB::DpadDown, GB::South},
       "exit"},
      {"Stay", "Canvas/ExitMenu/Card/No", {GB::East}, "menu"},
  };
  return steps;
}

// Which screen shows: exactly one of them.
std::string ScreenShown() {
  std::vector<std::string> shown;
  if (MenuWorld::Shown(kExit)) return "exit";
  if (MenuWorld::Shown(kMenu)) shown.push_back("menu");
  if (MenuWorld::Shown(kStand)) shown.push_back("stand");
  if (MenuWorld::Shown(kStrip)) shown.push_back("strip");
  if (MenuWorld::Shown(kCredits)) shown.push_back("credits");
  if (MenuWorld::Shown(kSettings)) shown.push_back("settings");
  if (shown.size() != 1) return shown.empty() ? "none" : "several";
  return shown.front();
}

enum class Device { Mouse, Pad };

class MenuByOneDevice : public ::testing::TestWithParam<Device> {};

TEST_P(MenuByOneDevice, TakesThePlayerThroughEveryScreenAndBack) {
  MenuWorld w;
  if (GetParam() == Device::Pad) w.Pad();
  w.OpenMenuAndEnter();
  ASSERT_EQ(ScreenShown(), "menu");
  for (const Step& step : Tour()) {
    SCOPED_TRACE(step.what);
    if (GetParam() == Device::Mouse) {
      ClickOn(w, step.click);
    } else {
      for (GamepadButton b : step.pad)
        w.PadButton(b);
    }
    w.Seconds(1.6f);
    EXPECT_EQ(ScreenShown(), step.shown);
  }
  EXPECT_FALSE(AppInfo::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuByOneDevice, ::testing::Values(Device::Mouse, Device::Pad),
                         [](const auto& info) {
                           return info.param == Device::Mouse ? "MouseAlone" : "PadAlone";
                         });

}  // namespace
}  // namespace fw::game::testing
