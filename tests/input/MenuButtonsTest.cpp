// The pad's and keys' shortcuts of interface buttons and the focus a panel keeps: one press is
// one click however long it is held, presses closer than 0.2 s count once while the game runs
// and each while it stands still; the hover sound plays once per button entered and not in a
// burst; a panel whose focused and last buttons are hidden gives the focus to one that shows.

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "input/FirstSelectedUI.h"
#include "input/RegisterInputTypes.h"
#include "input/TrackButtonsGamepad.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "soundgen/SoundBank.h"

namespace fw::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct ButtonWorld {
  ButtonWorld() {
    ui::RegisterUiTypes();
    RegisterInputTypes();
    InputSystem::Main().AddToFrameLoop(world.loop());
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  }
  ui::Button* MakeButton(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    ui::EnsureRectTransform(object);
    return object->AddComponent<ui::Button>();
  }
  // A button pressed by `keys`, chosen before it starts listening.
  ui::Button* Shortcut(const std::string& name, GamepadKeys keys) {
    ui::Button* button = MakeButton(name);
    button->gameObject()->SetActive(false);
    button->gameObject()->AddComponent<TrackButtonsGamepad>()->buttonGet = keys;
    button->gameObject()->SetActive(true);
    return button;
  }
  void Frames(int n) { world.Run(n, kFrame); }
  GameTestWorld world;
};

TEST(PadShortcuts, OnePressIsOneClickAndQuickPressesCountOnlyWhileTimeStandsStill) {
  struct Case {
    float timeScale;
    int framesApart;
    int clicks;
  };
  // A long hold, then two taps of the pad's A 0.1 s or 0.3 s apart: clicks in all.
  const Case cases[] = {{1.0f, 6, 2}, {1.0f, 18, 3}, {0.0f, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", " << c.framesApart);
    ButtonWorld w;
    Gamepad* pad = InputSystem::Main().ConnectGamepad(GamepadKind::Xbox, "Test pad");
    ui::Button* button = w.Shortcut("Ok", GamepadKeys::A);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    w.Frames(30);
    Time::SetTimeScale(c.timeScale);
    pad->SetButton(GamepadButton::South, true);
    w.Frames(40);  // held: still one click
    EXPECT_EQ(clicks, 1);
    pad->SetButton(GamepadButton::South, false);
    w.Frames(30);
    // Two taps, press to press `framesApart` frames.
    pad->SetButton(GamepadButton::South, true);
    w.Frames(1);
    pad->SetButton(GamepadButton::South, false);
    w.Frames(c.framesApart - 1);
    pad->SetButton(GamepadButton::South, true);
    w.Frames(1);
    pad->SetButton(GamepadButton::South, false);
    w.Frames(2);
    EXPECT_EQ(clicks, c.clicks);
    Time::SetTimeScale(1.0f);
  }
}

TEST(PadShortcuts, AHiddenButtonHearsNothingAndKeysNeedAKeyboard) {
  ButtonWorld w;
  ui::Button* button = w.Shortcut("Back", GamepadKeys::B);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Keyboard& keys = InputSystem::Main().keyboardDevice();
  auto tap = [&] {
    keys.SetKey(Key::Escape, true);
    w.Frames(1);
    keys.SetKey(Key::Escape, false);
    w.Frames(20);
  };
  w.Frames(2);
  tap();
  EXPECT_EQ(clicks, 1) << "Esc presses Back";
  button->gameObject()->SetActive(false);
  tap();
  EXPECT_EQ(clicks, 1) << "not while hidden";
  button->gameObject()->SetActive(true);
  w.Frames(2);
  InputSystem::Main().SetKeyboardPresent(false);
  tap();
  EXPECT_EQ(clicks, 1) << "no keyboard, no key clicks";
}

TEST(PanelFocus, TheHoverSoundPlaysOncePerButtonAndNotInABurst) {
  ButtonWorld w;
  GameObject* panel = GameObject::Create("Panel");
  ui::EnsureRectTransform(panel);
  panel->SetActive(false);
  ui::Button* first = w.MakeButton("First", panel);
  ui::Button* second = w.MakeButton("Second", panel);
  ui::Button* third = w.MakeButton("Third", panel);
  auto* focus = panel->AddComponent<FirstSelectedUI>();
  focus->firstSelected = first->gameObject();
  focus->buttonsList = {first, second, third};
  auto* sound = GameObject::Create("Hover")->AddComponent<AudioSource>();
  sound->clip = SoundBank::Get("ui_hover");
  focus->ui_Sound = sound;
  panel->SetActive(true);
  w.Frames(1);
  ui::EventSystem* events = ui::EventSystem::current();
  EXPECT_EQ(events->currentSelectedGameObject(), first->gameObject());

  focus->PointerEvent(second->gameObject());
  EXPECT_EQ(events->currentSelectedGameObject(), second->gameObject()) << "the pointer focuses";
  EXPECT_EQ(focus->soundIsPlayed.get(), second->gameObject());
  const float played = focus->lastTimeSoundPlayed;
  focus->PointerEvent(third->gameObject());
  EXPECT_EQ(focus->soundIsPlayed.get(), second->gameObject()) << "not within 0.2 s";
  w.Frames(15);
  focus->PointerEvent(third->gameObject());
  EXPECT_EQ(focus->soundIsPlayed.get(), third->gameObject());
  EXPECT_GT(focus->lastTimeSoundPlayed, played);
  w.Frames(15);
  const float again = focus->lastTimeSoundPlayed;
  focus->PointerEvent(third->gameObject());
  EXPECT_EQ(focus->lastTimeSoundPlayed, again) << "the same button does not play twice";

  FirstSelectedUI::buttonWasPressed = true;
  focus->PointerEvent(first->gameObject());
  EXPECT_EQ(events->currentSelectedGameObject(), third->gameObject())
      << "a pressed panel on its way out ignores the pointer";
  FirstSelectedUI::buttonWasPressed = false;
}

TEST(PanelFocus, AFocusOnAHiddenButtonGoesToOneThatShows) {
  ButtonWorld w;
  GameObject* panel = GameObject::Create("Panel");
  ui::EnsureRectTransform(panel);
  panel->SetActive(false);
  ui::Button* select = w.MakeButton("Select", panel);
  ui::Button* buy = w.MakeButton("Buy", panel);
  auto* focus = panel->AddComponent<FirstSelectedUI>();
  focus->firstSelected = select->gameObject();
  focus->buttonsList = {select, buy};
  buy->gameObject()->SetActive(false);
  panel->SetActive(true);
  w.Frames(2);
  ui::EventSystem* events = ui::EventSystem::current();
  ASSERT_EQ(events->currentSelectedGameObject(), select->gameObject());
  // A locked car: Select gives way to Buy.
  select->gameObject()->SetActive(false);
  buy->gameObject()->SetActive(true);
  w.Frames(1);
  EXPECT_EQ(events->currentSelectedGameObject(), buy->gameObject());
  // Opened with its first button hidden, it starts on the first that shows.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(events->currentSelectedGameObject(), buy->gameObject());
  // A click on empty space gives the focus back to the last button.
  events->SetSelectedGameObject(nullptr);
  w.Frames(1);
  EXPECT_EQ(events->currentSelectedGameObject(), buy->gameObject());
}

}  // namespace
}  // namespace fw::game
