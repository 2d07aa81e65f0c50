// A gamepad pulled out during a level pauses it through the pause button and says so in red;
// plugged back in while paused, it says so in green. A screen that already holds the level
// (pause, results, tutorial, the finish) gets the message without a second pause, and a first
// pad plugged in during a level that started without one is greeted and takes the prompts.

#include <gtest/gtest.h>

#include "PauseWorld.h"
#include "input/GamepadStatus.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

// Connects and disconnects a pad through the input system and reads the outcome from the level's
// GamepadStatus: message, current device and whether the level was paused. The timing of the first
// connection sets the scene: before the load, the level starts with a gamepad; after it, the level
// starts on keyboard and mouse and switches over. Frames have to pass between a change and its
// checks, which the plug and unplug helpers take care of.
constexpr int kPadId = 7;

// The accessors need a loaded level, because message() goes straight through the component that
// status() looks up anew on each call.
struct PadWorld : PauseWorld {
  GamepadStatus* status() const { return GameObject::FindObjectOfType<GamepadStatus>(); }
  ui::Text* message() const { return status()->message.get(); }
  bool MessageShown() const { return message()->gameObject()->activeInHierarchy(); }
  Gamepad* Plug() {
    Gamepad* pad = InputSystem::Main().ConnectGamepad(GamepadKind::Xbox, "Test pad", kPadId);
    Frames(2);
    return pad;
  }
  void Unplug(Gamepad* pad) {
    InputSystem::Main().DisconnectGamepad(pad);
    Frames(2);
  }
};

// Compares the colour channels exactly and leaves alpha out, so transparency does not affect the
// result.
bool IsRed(const Color& c) {
  return c.r == 1 && c.g == 0 && c.b == 0;
}
bool IsGreen(const Color& c) {
  return c.r == 0 && c.g == 1 && c.b == 0;
}

TEST(GamepadConnection, UnpluggingDuringPlayPausesTheLevelAndPluggingBackSaysSo) {
  PadWorld w;
  // Connected before Load, so the level starts with a pad. Connecting after it would be the
  // first-pad case of the last test.
  Gamepad* pad = InputSystem::Main().ConnectGamepad(GamepadKind::Xbox, "Test pad", kPadId);
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Seconds(1.0f);
  ASSERT_FALSE(w.level()->paused);
  EXPECT_TRUE(w.status()->conected);
  EXPECT_EQ(w.status()->currentDevice, GamepadStatus::kGamepad);
  EXPECT_FALSE(w.MessageShown());

  w.Unplug(pad);
  EXPECT_TRUE(w.level()->paused) << "the car does not drive on alone";
  // The pause flag is expected within Unplug's two frames, while the menu gets half a second to
  // appear.
  w.Seconds(0.5f);
  EXPECT_TRUE(w.PauseMenuShown());
  ASSERT_TRUE(w.MessageShown()) << "it stays up while the level is paused";
  EXPECT_EQ(w.message()->text(), "GAMEPAD DISCONNECTED");
  EXPECT_TRUE(IsRed(w.message()->color));
  EXPECT_EQ(w.status()->currentDevice, GamepadStatus::kKeyboardMouse);

  w.Plug();
  EXPECT_TRUE(w.level()->paused) << "plugging in resumes nothing";
  EXPECT_EQ(w.message()->text(), "GAMEPAD CONNECTED");
  EXPECT_TRUE(IsGreen(w.message()->color));
  EXPECT_EQ(w.status()->currentDevice, GamepadStatus::kGamepad);

  w.PadButton(GamepadButton::Start);  // resume
  w.Seconds(0.5f);
  EXPECT_FALSE(w.level()->paused);
  EXPECT_FALSE(w.MessageShown()) << "gone once play goes on";
}

TEST(GamepadConnection, AScreenThatHoldsTheLevelGetsTheMessageWithoutAnotherPause) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and receive the world
    // as an argument.
    void (*hold)(PadWorld&);
  };
  const Case cases[] = {
      {"pause menu",
       [](PadWorld& w) {
         w.Key(Key::Escape);
         w.Seconds(0.5f);
       }},
      {"win panel", [](PadWorld& w) { w.level()->winUI->SetActive(true); }},
      {"game-over panel", [](PadWorld& w) { w.level()->gameoverUI->SetActive(true); }},
      {"tutorial", [](PadWorld& w) { w.level()->gamePadTraining->SetActive(true); }},
      {"finish", [](PadWorld& w) { w.level()->finished = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so a panel or a finish set by one cannot hold the level in the
    // next.
    PadWorld w;
    Gamepad* pad = InputSystem::Main().ConnectGamepad(GamepadKind::Xbox, "Test pad", kPadId);
    ASSERT_TRUE(w.Load(PauseLevel()));
    w.Seconds(0.5f);
    c.hold(w);
    w.Frames(1);
    // The pause menu case is already paused here, so the later check compares with this value
    // instead of expecting false.
    const bool pausedBefore = w.level()->paused;
    int pauseClicks = 0;
    // Added after the hold step, so the Escape press of the first case cannot be counted. Counting
    // clicks also shows a press of the pause button that leaves the paused flag unchanged.
    w.status()->button->onClick.AddListener([&] { ++pauseClicks; });
    w.Unplug(pad);
    EXPECT_EQ(pauseClicks, 0);
    EXPECT_EQ(w.level()->paused, pausedBefore);
    EXPECT_FALSE(w.status()->conected);
    EXPECT_EQ(w.message()->text(), "GAMEPAD DISCONNECTED");
  }
}

TEST(GamepadConnection, AFirstPadDuringALevelIsGreetedAndTakesThePrompts) {
  PadWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Seconds(0.5f);
  EXPECT_FALSE(w.status()->gamepadIsConectedOnStart);
  EXPECT_EQ(w.status()->currentDevice, GamepadStatus::kKeyboardMouse);
  Transform* card = w.level()->pauseMenu->transform()->Find("Card");
  // activeSelf reads the hint's own switch, so the check does not depend on the pause menu being
  // open.
  EXPECT_TRUE(card->Find("Hint")->gameObject()->activeSelf()) << "the keys' hint";
  EXPECT_FALSE(card->Find("PadHint")->gameObject()->activeSelf());

  int pauseClicks = 0;
  w.status()->button->onClick.AddListener([&] { ++pauseClicks; });
  w.Plug();
  // Despite its name, the flag also turns true when a first pad arrives in the middle of a level.
  EXPECT_TRUE(w.status()->gamepadIsConectedOnStart);
  EXPECT_EQ(w.message()->text(), "GAMEPAD CONNECTED");
  EXPECT_TRUE(IsGreen(w.message()->color));
  EXPECT_EQ(pauseClicks, 0);
  EXPECT_EQ(w.status()->currentDevice, GamepadStatus::kGamepad);
  EXPECT_FALSE(card->Find("Hint")->gameObject()->activeSelf());
  EXPECT_TRUE(card->Find("PadHint")->gameObject()->activeSelf()) << "Start to resume";
  // Plug has already run two frames; by the end of this third one the message is hidden, whereas
  // in a paused level it stays up.
  w.Frames(1);
  EXPECT_FALSE(w.MessageShown()) << "during play it only flashes";
}

}  // namespace
}  // namespace fw::game::testing
