// The device prompts follow the device in use: the pad's when a pad is plugged in or pressed,
// the keys' when a key is pressed or the mouse clicks, the touch controls when a finger touches
// (and with a touch screen only a change of pad brings the pad's back); Nintendo and
// PlayStation pads get their own signs. The cursor hides while the mouse rests.

#include "input/GamepadStatus.h"

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "input/RegisterInputTypes.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"

namespace fw::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One test's world with a single prompt object per set. A test may change the devices before Build
// to choose what the component finds when it wakes, or afterwards to make it react to a change.
class Prompts {
 public:
  // The types are registered before Build adds components of them. The input system joins this
  // world's frame loop, so device changes made by a test are taken up as Frames runs.
  Prompts() {
    ui::RegisterUiTypes();
    RegisterInputTypes();
    InputSystem::Main().AddToFrameLoop(world.loop());
  }

  // The menu's prompts: one of each set, and an on-screen back button.
  void Build(bool menu = true) {
    GameObject* holder = GameObject::Create("GamepadStatus");
    // The holder stays inactive until the last line of Build, so the component first becomes
    // active with its lists already filled.
    holder->SetActive(false);
    status = holder->AddComponent<GamepadStatus>();
    status->menu = menu;
    pad = GameObject::Create("PadPrompt");
    keys = GameObject::Create("KeyPrompt");
    touch = GameObject::Create("TouchControls");
    notTouch = GameObject::Create("NotOnPhones");
    rb = GameObject::Create("RB");
    nintendoRb = GameObject::Create("NintendoRB");
    GameObject* backObject = GameObject::Create("Back");
    ui::EnsureRectTransform(backObject);
    back = backObject->AddComponent<ui::Image>();
    GameObject* aObject = GameObject::Create("A");
    ui::EnsureRectTransform(aObject);
    aSign = aObject->AddComponent<ui::Image>();
    status->gamepadButtonsList = {pad};
    status->pc_ButtonsList = {keys};
    status->mobile_ButtonsList = {touch};
    status->MobileButton_disable = {notTouch};
    status->backButton = {back};
    status->RB = rb;
    status->nintendoRB = nintendoRb;
    status->nintendoButtonsListA = {aSign};
    // The sprite only has to be recognisable: the Nintendo test looks for this same one on aSign.
    status->nintendoA = ui::SpriteLibrary::Find("Circle");
    holder->SetActive(true);
  }

  /// Which set is up: "pad", "keys" or "touch" (or what is wrong).
  std::string Shown() const {
    // The back button is judged by its image being enabled, the others by their object being
    // active. Each set needs all five states to agree, so a half-finished switch, such as the pad
    // prompt up with the back image still enabled, gives "mixed" and fails the comparison.
    const bool p = pad->activeSelf(), k = keys->activeSelf(), t = touch->activeSelf();
    if (p && !k && !t && !back->enabled() && notTouch->activeSelf()) return "pad";
    if (!p && k && !t && back->enabled() && notTouch->activeSelf()) return "keys";
    if (!p && !k && t && back->enabled() && !notTouch->activeSelf()) return "touch";
    return "mixed";
  }

  void Frames(int n) { world.Run(n, kFrame); }
  // Press and release each get a frame, so the component runs once with the key down and once with
  // it up, and the next call starts from a released key.
  void Key(fw::Key key) {
    InputSystem::Main().keyboardDevice().SetKey(key, true);
    Frames(1);
    InputSystem::Main().keyboardDevice().SetKey(key, false);
    Frames(1);
  }
  void Button(Gamepad* p, GamepadButton button) {
    p->SetButton(button, true);
    Frames(1);
    p->SetButton(button, false);
    Frames(1);
  }
  // The frame after connecting lets the new pad take effect before the caller looks. Tests with
  // two pads give them different ids.
  Gamepad* Plug(GamepadKind kind = GamepadKind::Xbox, int id = 1) {
    Gamepad* p = InputSystem::Main().ConnectGamepad(kind, "Test pad", id);
    Frames(1);
    return p;
  }

  // Declared first, the world exists before the constructor body uses its loop, and it is
  // destroyed after the references below it.
  GameTestWorld world;
  GamepadStatus* status = nullptr;
  Ref<GameObject> pad, keys, touch, notTouch, rb, nintendoRb;
  Ref<ui::Image> back, aSign;
};

TEST(DevicePrompts, OnTheDesktopTheyFollowWhateverThePlayerTouchedLast) {
  Prompts w;
  w.Build();
  w.Frames(1);
  EXPECT_EQ(w.Shown(), "keys") << "no pad at the start";
  EXPECT_EQ(w.status->currentDevice, GamepadStatus::kKeyboardMouse);
  Gamepad* pad = w.Plug();
  EXPECT_EQ(w.Shown(), "pad") << "a pad plugged in";
  EXPECT_EQ(w.status->currentDevice, GamepadStatus::kGamepad);
  w.Key(Key::Enter);
  EXPECT_EQ(w.Shown(), "keys") << "a key pressed";
  w.Button(pad, GamepadButton::South);
  EXPECT_EQ(w.Shown(), "pad") << "a pad button pressed";
  InputSystem::Main().mouseDevice().SetButton(MouseButton::Left, true);
  w.Frames(1);
  InputSystem::Main().mouseDevice().SetButton(MouseButton::Left, false);
  w.Frames(1);
  EXPECT_EQ(w.Shown(), "keys") << "a click";
  // This brings the pad's prompts back, so that pulling the pad out below has something to change.
  w.Button(pad, GamepadButton::RightShoulder);
  EXPECT_EQ(w.Shown(), "pad");
  InputSystem::Main().DisconnectGamepad(pad);
  w.Frames(1);
  EXPECT_EQ(w.Shown(), "keys") << "the pad pulled out";
}

TEST(DevicePrompts, WithATouchScreenATouchTakesThemAndOnlyANewPadGivesThemBack) {
  Prompts w;
  // The touch screen is present before Build, so the component wakes with it and shows the touch
  // set without any touch.
  InputSystem::Main().SetTouchscreenPresent(true);
  w.Frames(1);  // devices come and go at frame boundaries
  w.Build();
  w.Frames(1);
  EXPECT_EQ(w.Shown(), "touch");
  Gamepad* first = w.Plug(GamepadKind::Xbox, 1);
  EXPECT_EQ(w.Shown(), "pad");
  Touchscreen& screen = InputSystem::Main().touchscreenDevice();
  const int finger = screen.BeginTouch({300, 200});
  w.Frames(1);
  screen.EndTouch(finger);
  w.Frames(1);
  EXPECT_EQ(w.Shown(), "touch");
  w.Button(first, GamepadButton::South);
  EXPECT_EQ(w.Shown(), "touch") << "the same pad pressed changes nothing here";
  // The first pad stays connected, so what changes here is which pad is current, not whether there
  // is one.
  w.Plug(GamepadKind::Xbox, 2);
  EXPECT_EQ(w.Shown(), "pad") << "the current pad changed";
}

TEST(DevicePrompts, NintendoAndPlayStationPadsShowTheirOwnSigns) {
  Prompts w;
  // Plugged in before Build, the pad is found as the component starts, not through a later change.
  w.Plug(GamepadKind::Nintendo);
  w.Build();
  w.Frames(1);
  EXPECT_EQ(w.Shown(), "pad");
  EXPECT_FALSE(w.rb->activeSelf());
  EXPECT_TRUE(w.nintendoRb->activeSelf()) << "the menu's shoulder signs";
  EXPECT_EQ(w.aSign->sprite, ui::SpriteLibrary::Find("Circle"));

  Prompts ps;
  ps.Plug(GamepadKind::PlayStation);
  ps.Build();
  GameObject* cross = GameObject::Create("PsOnly");
  // The list is filled after Build, when the component is already awake, so the test calls the two
  // methods itself: the first must hide the object, the second must show it again for the
  // connected pad.
  ps.status->playStationButtons = {cross};
  ps.status->EnablePCButtons();
  EXPECT_FALSE(cross->activeSelf());
  ps.status->DeviceDetect();
  EXPECT_TRUE(cross->activeSelf());
}

TEST(DevicePrompts, TheCursorShowsWhenTheMouseMovesAndHidesAfterFiveStillSeconds) {
  Prompts w;
  w.Build();
  InputSystem& input = InputSystem::Main();
  w.Frames(1);
  EXPECT_FALSE(input.cursorVisible());
  EXPECT_EQ(input.cursorLockState(), CursorLockMode::Locked);
  // The move is about 0.14 long and the next one about 6.3. The test fixes only that the threshold
  // lies between them.
  input.mouseDevice().MoveBy({0.1f, 0.1f});
  w.Frames(1);
  EXPECT_FALSE(input.cursorVisible()) << "a tremble is not a move";
  input.mouseDevice().MoveBy({6, 2});
  w.Frames(1);
  EXPECT_TRUE(input.cursorVisible());
  EXPECT_EQ(input.cursorLockState(), CursorLockMode::None);
  // The two runs bracket the five seconds: after about 4.8 s of rest the cursor is still up, after
  // about 5.2 s it is gone. The margin of 0.2 s, some 12 frames at kFrame, absorbs the odd frame
  // around the move.
  w.world.RunSeconds(4.8, kFrame);
  EXPECT_TRUE(input.cursorVisible());
  w.world.RunSeconds(0.4, kFrame);
  EXPECT_FALSE(input.cursorVisible());
  EXPECT_EQ(input.cursorLockState(), CursorLockMode::Locked);
}

}  // namespace
}  // namespace fw::game
