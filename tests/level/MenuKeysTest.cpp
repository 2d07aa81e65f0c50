// Every in-level button within reach of the keyboard and the pad: the pause keys open and
// close the menu, the arrows, the stick and the d-pad move the focus, Enter, Space and the
// pad's south button press the focused button, and each panel opens on its first button.

#include <gtest/gtest.h>

#include <functional>

#include "PauseWorld.h"

namespace fw::game::testing {
namespace {

// One way of working the menus. The actions are functions so that the same test body can run for
// keys, buttons and the stick; the name ends the test's name and must be unique.
struct Device {
  const char* name;
  std::function<void(PauseWorld&)> pause;  ///< the pause key
  std::function<void(PauseWorld&)> down;   ///< the focus one down
  std::function<void(PauseWorld&)> up;
  std::function<void(PauseWorld&)> press;  ///< the focused button
};

// The two pad rows share Start and South and differ only in how they move the focus, so a failure
// in one alone points at the d-pad or the stick.
const Device kDevices[] = {
    {"EscapeArrowsEnter", [](PauseWorld& w) { w.Key(Key::Escape); },
     [](PauseWorld& w) { w.Key(Key::DownArrow); }, [](PauseWorld& w) { w.Key(Key::UpArrow); },
     [](PauseWorld& w) { w.Key(Key::Enter); }},
    {"PWasdSpace", [](PauseWorld& w) { w.Key(Key::P); }, [](PauseWorld& w) { w.Key(Key::S); },
     [](PauseWorld& w) { w.Key(Key::W); }, [](PauseWorld& w) { w.Key(Key::Space); }},
    {"StartDpadSouth", [](PauseWorld& w) { w.PadButton(GamepadButton::Start); },
     [](PauseWorld& w) { w.PadButton(GamepadButton::DpadDown); },
     [](PauseWorld& w) { w.PadButton(GamepadButton::DpadUp); },
     [](PauseWorld& w) { w.PadButton(GamepadButton::South); }},
    {"StartStickSouth", [](PauseWorld& w) { w.PadButton(GamepadButton::Start); },
     [](PauseWorld& w) {
       // Negative y on the stick is down, towards the next button.
       w.Stick({0, -1});
     },
     [](PauseWorld& w) {
       w.Stick({0, 1});
     },
     [](PauseWorld& w) { w.PadButton(GamepadButton::South); }},
};

class MenuKeys : public ::testing::TestWithParam<Device> {};

// Without a checkpoint the menu reads Resume, Restart, Controls, MainMenu from the top. Three
// steps down reach the last, and two up come back to Restart, which is pressed because it leaves a
// flag to check.
TEST_P(MenuKeys, OpenMoveAndPressInThePauseMenu) {
  const Device& d = GetParam();
  PauseWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Frames(5);
  EXPECT_EQ(w.Focused(), "nothing") << "nothing to press while driving";

  d.pause(w);
  ASSERT_TRUE(w.PauseMenuShown());
  EXPECT_EQ(w.Focused(), "Resume");
  w.Seconds(0.3f);  // the menu's buttons answer once it is open
  d.pause(w);
  EXPECT_FALSE(w.level()->paused) << "the same key closes it";
  // The level is unpaused as soon as the key is handled, but the menu is given time to close
  // before it is expected to be gone.
  w.Seconds(0.6f);
  ASSERT_FALSE(w.PauseMenuShown());
  EXPECT_EQ(w.Focused(), "nothing") << "a closed menu keeps no focus";

  d.pause(w);
  w.Seconds(0.3f);
  EXPECT_EQ(w.Focused(), "Resume") << "opened again, it starts at the top";
  d.down(w);
  EXPECT_EQ(w.Focused(), "Restart");
  d.down(w);
  EXPECT_EQ(w.Focused(), "Controls") << "no checkpoint reached: its button is left out";
  d.down(w);
  EXPECT_EQ(w.Focused(), "MainMenu");
  d.up(w);
  d.up(w);
  EXPECT_EQ(w.Focused(), "Restart");
  d.press(w);
  EXPECT_TRUE(w.level()->resetScene) << "Restart pressed";
}

TEST_P(MenuKeys, TheResultsPanelsOpenOnTheirFirstButton) {
  const Device& d = GetParam();
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "win" : "game over");
    // A fresh world for each outcome, because pressing the button sets resetScene and would spoil
    // the second pass.
    PauseWorld w;
    ASSERT_TRUE(w.Load(PauseLevel()));
    w.Frames(5);
    (won ? w.level()->winUI : w.level()->gameoverUI)->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(w.Focused(), won ? "Next" : "RestartLose");
    // The pause key must also leave the panel's focus alone, since the press that follows relies
    // on it.
    d.pause(w);
    EXPECT_FALSE(w.PauseMenuShown()) << "no pause over a results panel";
    d.press(w);
    EXPECT_TRUE(w.level()->resetScene);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuKeys, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<Device>& info) {
                           return info.param.name;
                         });

// From left to right the row is MenuWin, RestartWin, Next. Focus begins at the right-hand end, so
// the walk goes left twice and then one back.
TEST(MenuKeysAcross, LeftAndRightWalkTheWinPanelsRow) {
  PauseWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.level()->winUI->SetActive(true);
  w.Frames(1);
  EXPECT_EQ(w.Focused(), "Next");
  w.Key(Key::LeftArrow);
  EXPECT_EQ(w.Focused(), "RestartWin");
  w.Key(Key::LeftArrow);
  EXPECT_EQ(w.Focused(), "MenuWin");
  w.Key(Key::RightArrow);
  EXPECT_EQ(w.Focused(), "RestartWin");
}

}  // namespace
}  // namespace fw::game::testing
