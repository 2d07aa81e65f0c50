// The main menu's flow with the keys and the pad alone: Play to the car stand, on to the
// level strip, back again, the credits and the exit question; the camera flights between the
// viewpoints, and presses that come while a screen is still on its way.

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/ControlsInfoSwap.h"
#include "menu/CreditsBackButton.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Time.h"

namespace fw::game::testing {
namespace {

TEST(MenuFlights, ASmoothOfTwoArrivesAtHalfTimeAndRestsUntilTheTimerEnds) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  FromCarToLevels* f = MenuWorld::flights();
  f->smooth = 2.0f;
  f->ResetTimers();
  f->credits = true;
  w.Seconds(0.3f);
  EXPECT_GT(MenuWorld::CameraFrom("CreditsAnchor"), 0.5f);
  w.Seconds(0.25f);
  EXPECT_LT(MenuWorld::CameraFrom("CreditsAnchor"), 0.01f) << "there by half a second";
  EXPECT_TRUE(f->credits) << "the flight is not over before its timer";
  w.Seconds(0.5f);
  EXPECT_FALSE(f->credits);
  EXPECT_EQ(f->timer6, 0.0f);
  EXPECT_LT(MenuWorld::CameraFrom("CreditsAnchor"), 0.01f);
}

TEST(MenuFlights, TheRaceFlightTakesTenSecondsAndStaysAtItsEnd) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  FromCarToLevels* f = MenuWorld::flights();
  f->StartRace();
  EXPECT_TRUE(MenuWorld::Shown("Canvas/StartRace"));
  w.Seconds(9.0f);
  EXPECT_GT(MenuWorld::CameraFrom("StartRacingAnchor"), 0.05f);
  w.Seconds(1.5f);
  EXPECT_LT(MenuWorld::CameraFrom("StartRacingAnchor"), 0.01f);
  EXPECT_TRUE(f->starRace) << "it waits there for the level";
}

TEST(MainMenu, TwoQuickPressesOfPlayStartOneFlight) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  ASSERT_EQ(MenuWorld::Focused(), "Play");
  auto* buttons = GameObject::FindObjectOfType<MainMenuButtonsLogic>();
  buttons->StartButton();
  w.Frames(10);
  const float timer = MenuWorld::flights()->timer3;
  buttons->StartButton();  // the second press finds the buttons locked
  w.Frames(1);
  EXPECT_NEAR(MenuWorld::flights()->timer3, timer + kFrame, 1e-4f);
}

TEST(MainMenu, KeysAloneReachTheStripAndComeBack) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  w.Key(Key::Enter);  // Play
  w.Seconds(1.2f);
  // Arrived, and the stand's orbit already drifting it round the car (StandOrbitTest).
  EXPECT_FALSE(MenuWorld::flights()->startToCars);
  EXPECT_LT(MenuWorld::CameraFromStand(), 0.5f);
  EXPECT_TRUE(MenuWorld::Shown("CarStandCanvas/CarSelect"));
  EXPECT_FALSE(MenuWorld::Shown("Canvas/MainCanvas/MainMenu/Body"));
  EXPECT_EQ(MenuWorld::Focused(), "Select");

  w.Key(Key::Space);  // Select: on to the strip
  w.Seconds(1.2f);
  EXPECT_LT(MenuWorld::CameraFrom("LevelSelectAnchor"), 0.01f);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/LevelsCanvas/Levels/Body"));
  EXPECT_EQ(MenuWorld::Focused(), "Level 1");

  w.Key(Key::Escape);  // Back to the stand, to the pose the camera left it from
  w.Seconds(1.2f);
  EXPECT_FALSE(MenuWorld::flights()->levelsToCars);
  EXPECT_LT(MenuWorld::Distance(MenuWorld::flights()->transform()->position(),
                                MenuWorld::flights()->startPos),
            0.5f);
  EXPECT_TRUE(MenuWorld::Shown("CarStandCanvas/CarSelect"));
  EXPECT_FALSE(MenuWorld::Shown("Canvas/LevelsCanvas/Levels/Body"));

  w.Key(Key::Escape);  // the stand's Back
  w.Seconds(1.2f);
  EXPECT_LT(MenuWorld::CameraFrom("MainMenuAnchor"), 0.01f);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/MainCanvas/MainMenu/Body"));
  EXPECT_EQ(MenuWorld::Focused(), "Play");
}

TEST(MainMenu, ThePadAloneOpensTheCreditsAndComesBack) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  w.Pad();
  w.Pad()->SetLeftStick({0, -1});
  w.Frames(1);
  w.Pad()->SetLeftStick({0, 0});
  w.Frames(1);
  ASSERT_EQ(MenuWorld::Focused(), "Credits");
  w.PadButton(GamepadButton::South);
  w.Seconds(1.2f);
  EXPECT_LT(MenuWorld::CameraFrom("CreditsAnchor"), 0.01f);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/CreditsCanvas/Credits/Body"));
  EXPECT_FALSE(GameObject::FindObjectOfType<CreditsBackButton>()->inProgress);
  w.PadButton(GamepadButton::East);  // B: back
  w.Seconds(1.2f);
  EXPECT_LT(MenuWorld::CameraFrom("MainMenuAnchor"), 0.01f);
  EXPECT_FALSE(MenuWorld::Shown("Canvas/CreditsCanvas/Credits/Body"));
  EXPECT_EQ(MenuWorld::Focused(), "Play");
}

TEST(MainMenu, ExitAsksFirstAndItsYesQuits) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  w.Key(Key::DownArrow);
  w.Key(Key::DownArrow);
  w.Key(Key::DownArrow);
  ASSERT_EQ(MenuWorld::Focused(), "Exit");
  w.Key(Key::Enter);
  EXPECT_TRUE(MenuWorld::Shown("Canvas/ExitMenu"));
  EXPECT_EQ(MenuWorld::Focused(), "No");
  w.Key(Key::Escape);  // No
  EXPECT_FALSE(MenuWorld::Shown("Canvas/ExitMenu"));
  EXPECT_FALSE(AppInfo::QuitRequested());
  w.Key(Key::Enter);
  ASSERT_TRUE(MenuWorld::Shown("Canvas/ExitMenu"));
  w.Key(Key::RightArrow);
  EXPECT_EQ(MenuWorld::Focused(), "Yes");
  w.Key(Key::Enter);
  EXPECT_TRUE(AppInfo::QuitRequested());
  AppInfo::ClearQuitRequest();
}

TEST(MainMenu, TheControlsLineNamesTheDeviceInUse) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  auto* swap = GameObject::FindObjectOfType<ControlsInfoSwap>();
  ASSERT_NE(swap, nullptr);
  const std::string keys = "Canvas/MainCanvas/MainMenu/Body/Hints/Keys";
  const std::string pad = "Canvas/MainCanvas/MainMenu/Body/Hints/Pad";
  EXPECT_TRUE(MenuWorld::Shown(keys));
  EXPECT_FALSE(MenuWorld::Shown(pad));
  swap->ChangeToGamepad();
  EXPECT_FALSE(MenuWorld::Shown(keys));
  EXPECT_TRUE(MenuWorld::Shown(pad));
  swap->ChangeToSwitch();  // a Switch controller reads the keyboard's line
  EXPECT_TRUE(MenuWorld::Shown(keys));
  EXPECT_FALSE(MenuWorld::Shown(pad));
}

// The device prompts switch the main menu's and the strip's controls lines with the stand's:
// a pad plugged in and used shows the pad's lines, a key brings the keys' back.
TEST(MainMenu, TheControlsLinesFollowTheDeviceInUse) {
  MenuWorld w;
  w.OpenMenuAndEnter();
  const std::string menuLine = "Canvas/MainCanvas/MainMenu/Body/Hints/";
  const std::string stripLine = "Canvas/LevelsCanvas/Levels/Body/Hints/";
  auto showing = [](const std::string& line) {
    GameObject* keys = MenuWorld::Find(line + "Keys");
    GameObject* pad = MenuWorld::Find(line + "Pad");
    EXPECT_TRUE(keys && pad) << line;
    if (!keys || !pad) return std::string("none");
    if (keys->activeSelf() == pad->activeSelf()) return std::string("both or neither");
    return std::string(keys->activeSelf() ? "keys" : "pad");
  };
  EXPECT_EQ(showing(menuLine), "keys");
  EXPECT_EQ(showing(stripLine), "keys");
  w.PadButton(GamepadButton::DpadDown);
  EXPECT_EQ(showing(menuLine), "pad");
  EXPECT_EQ(showing(stripLine), "pad");
  w.Key(Key::UpArrow);
  EXPECT_EQ(showing(menuLine), "keys");
  EXPECT_EQ(showing(stripLine), "keys");
}

}  // namespace
}  // namespace fw::game::testing
