// The settings screen's switches and sliders: the mute switches' stored values and mixer
// levels, the layout without vibration, the developer gesture on the frame-counter switch,
// the step buttons of a slider, Back, and the screen reached from the main menu.

#include <gtest/gtest.h>

#include <filesystem>

#include "../menu/MenuWorld.h"
#include "bootstrap/PlatformManager.h"
#include "game/GameTestWorld.h"
#include "menu/MenuUi.h"
#include "menu/PlatformManagerObject.h"
#include "menu/SettingsBackButtons.h"
#include "menu/SettingsMenuNew.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "settings/QualitySettingsMenu.h"
#include "settings/SliderValueChange.h"

namespace fw::game {
namespace {

// Gives one mixer parameter's current value. v starts at 1234, which no test expects, so a
// parameter the mixer fails to find cannot pass for a level of 0. The check is an EXPECT because
// gtest's ASSERT macros cannot be used in a function that returns a value.
float Level(const char* parameter) {
  float v = 1234.0f;
  EXPECT_TRUE(AudioMixer::Main().GetFloat(parameter, v)) << parameter;
  return v;
}

// The switches' component with a switch and a container for each, as the screen has them.
class Switches : public ::testing::Test {
 protected:
  // Wires the component by hand but runs no frame, so a test can still write Prefs or the static
  // flags before its first Tick.
  Switches() {
    GameObject* card = GameObject::Create("Card");
    ui::EnsureRectTransform(card);
    auto make = [card](const char* name) {
      GameObject* object = menuui::Element(name, card, {0.5f, 1}, {0, -300}, {120, 96});
      return object->AddComponent<ui::Toggle>();
    };
    music = make("Music");
    sound = make("Sound");
    vibration = make("Vibration");
    fps = make("FPS");
    menu = card->AddComponent<SettingsMenuNew>();
    menu->music = music;
    menu->sound = sound;
    menu->vibration = vibration;
    menu->FPStoggle = fps;
    menu->musicButton = music->gameObject();
    menu->soundButton = sound->gameObject();
    menu->vibroButton = vibration->gameObject();
    // Pairs each switch with the handler it must call. The handlers take no argument, so the new
    // state passed to the listener is dropped. The Ref is tested before each call, so a switch
    // that outlives the component does not call into it.
    for (auto [toggle, action] : {std::pair{music, &SettingsMenuNew::MusicOnValueChange},
                                  std::pair{sound, &SettingsMenuNew::SounOnValueChange},
                                  std::pair{vibration, &SettingsMenuNew::VibrationOnValueChange},
                                  std::pair{fps, &SettingsMenuNew::FPSOnvalueChange}}) {
      toggle->onValueChanged.AddListener([m = Ref<SettingsMenuNew>(menu), call = action](bool) {
        if (m) (m.get()->*call)();
      });
    }
  }
  void Tick() { world.Tick(); }
  GameTestWorld world;
  ui::Toggle* music;
  ui::Toggle* sound;
  ui::Toggle* vibration;
  ui::Toggle* fps;
  SettingsMenuNew* menu;
};

// The values are stored after the fixture has built the switches and are still shown, so the
// component reads them during the first Tick and not when it is added.
TEST_F(Switches, TheStartShowsTheStoredStateAndSetsTheMixerFromIt) {
  Prefs::SetInt("sm", 80);
  Prefs::SetInt("ss", 0);
  Prefs::SetInt("sv", 1);
  Prefs::SetInt("fps", 1);
  Tick();
  EXPECT_TRUE(music->isOn()) << "on: the music is muted";
  EXPECT_FALSE(sound->isOn());
  EXPECT_TRUE(vibration->isOn());
  EXPECT_TRUE(fps->isOn());
  EXPECT_TRUE(QualitySettingsMenu::isShowFPS);
  // A stored 80 comes out as a level of -80 and a stored 0 as 0: the store holds the amount of cut
  // without its sign.
  EXPECT_EQ(Level("music_volume"), -80.0f);
  EXPECT_EQ(Level("other_volume"), 0.0f);
  EXPECT_EQ(Level("music_pitch"), 1.0f);
  EXPECT_EQ(menu->count_fps_clicks, 0) << "showing the stored state is not a change";
}

// Runs each mute switch on and then off. Switching off at the end of a case matters: the sound
// case expects music_volume at 0, which holds only once the music case has undone its own mute.
TEST_F(Switches, EachMuteSwitchStoresEightyOrZeroAndMovesOnlyItsOwnGroups) {
  Tick();
  struct Case {
    ui::Toggle* toggle;
    const char* key;
    std::vector<const char*> moved, untouched;
  };
  const Case cases[] = {
      {music, "sm", {"music_volume"}, {"other_volume", "explosion_volume", "ui_volume"}},
      {sound, "ss", {"other_volume", "explosion_volume", "ui_volume"}, {"music_volume"}},
  };
  for (const Case& c : cases) {
    c.toggle->SetIsOn(true);
    EXPECT_EQ(Prefs::GetInt(c.key), 80) << c.key;
    for (const char* p : c.moved)
      EXPECT_EQ(Level(p), -80.0f) << c.key << " mutes " << p;
    for (const char* p : c.untouched)
      EXPECT_EQ(Level(p), 0.0f) << c.key << " leaves " << p;
    c.toggle->SetIsOn(false);
    // The default of -1 tells a stored 0 from a missing key, which would otherwise read the same.
    EXPECT_EQ(Prefs::GetInt(c.key, -1), 0) << c.key;
    for (const char* p : c.moved)
      EXPECT_EQ(Level(p), 0.0f) << c.key << " gives back " << p;
  }
  vibration->SetIsOn(true);
  EXPECT_EQ(Prefs::GetInt("sv"), 1);
  vibration->SetIsOn(false);
  EXPECT_EQ(Prefs::GetInt("sv", -1), 0);
}

TEST_F(Switches, WithoutVibrationTheTwoOtherSwitchesMoveToTheMiddle) {
  // Must come before the first Tick, since the layout is settled in that frame.
  SettingsMenuNew::vibrationSupported = false;
  Tick();
  EXPECT_FALSE(vibration->gameObject()->activeSelf());
  auto at = [](ui::Toggle* t) { return t->GetComponent<ui::RectTransform>()->anchoredPosition(); };
  // The fixture gives both switches the same {0, -300}, so these two different places can only
  // come from the component.
  EXPECT_EQ(at(music), Vector2(-72, -556));
  EXPECT_EQ(at(sound), Vector2(59, -556));
}

// Tries the gesture twice: a full series with one finger too few, then one with enough fingers
// that is checked just before and just after its last change.
TEST_F(Switches, TheFrameCounterSwitchSeriesOpensTheConsoleOnlyWithEnoughFingers) {
  GameObject* managerObject = BuildPlatformManagerObject(true);
  PlatformManager* manager = managerObject->GetComponent<PlatformManager>();
  Tick();
  ASSERT_FALSE(manager->windowLogs->activeSelf());
  InputSystem& input = InputSystem::Main();
  // Ties the input system to this world's frames, so the touches begun below are taken in by Tick.
  input.AddToFrameLoop(world.loop());
  input.SetTouchscreenPresent(true);
  // Each pass inverts the switch, so every call is a real change whatever state it starts from.
  auto series = [&] {
    for (int i = 0; i < SettingsMenuNew::kConsoleSwitchChanges; ++i)
      fps->SetIsOn(!fps->isOn());
  };
  // Leaves exactly n touches down. The Tick between cancelling and beginning gives the old touches
  // a frame to end in. Touches stand 50 apart: three would be at x = 100, 150 and 200.
  auto fingers = [&](int n) {
    input.touchscreenDevice().CancelAllTouches();
    Tick();
    for (int i = 0; i < n; ++i)
      input.touchscreenDevice().BeginTouch({100.0f + 50 * i, 100});
    Tick();
  };
  fingers(SettingsMenuNew::kConsoleFingers - 1);
  series();
  EXPECT_FALSE(manager->windowLogs->activeSelf()) << "one finger short";
  EXPECT_EQ(menu->count_fps_clicks, 0) << "the count starts again either way";
  fingers(SettingsMenuNew::kConsoleFingers);
  // The failed series left the count at 0, so one change fewer than needed must still leave the
  // console closed.
  for (int i = 0; i < SettingsMenuNew::kConsoleSwitchChanges - 1; ++i)
    fps->SetIsOn(!fps->isOn());
  EXPECT_FALSE(manager->windowLogs->activeSelf()) << "the series is not complete yet";
  fps->SetIsOn(!fps->isOn());
  EXPECT_TRUE(manager->windowLogs->activeSelf());
  // The gesture does not replace the switch's ordinary work: the last change is stored as well.
  EXPECT_EQ(Prefs::GetInt("fps"), fps->isOn() ? 1 : 0);
}

TEST(SliderSteps, TheButtonAtAnEndOfTheRangeIsDisabled) {
  GameTestWorld w;
  auto* slider = GameObject::Create("Slider")->AddComponent<ui::Slider>();
  slider->SetWholeNumbers(true);
  slider->SetMaxValue(3);
  auto* steps = slider->gameObject()->AddComponent<SliderValueChange>();
  steps->slider = slider;
  steps->left = GameObject::Create("Left")->AddComponent<ui::Button>();
  steps->right = GameObject::Create("Right")->AddComponent<ui::Button>();
  // Nothing has moved the slider yet, so the buttons are brought in line with its starting value
  // by hand.
  steps->OnValueChange();
  EXPECT_FALSE(steps->left->interactable()) << "at its minimum";
  EXPECT_TRUE(steps->right->interactable());
  steps->ValuePlus();
  EXPECT_EQ(slider->value(), 1.0f);
  EXPECT_TRUE(steps->left->interactable()) << "the right one enables it again";
  // Three steps from 1 would reach 4, but the value stops at the maximum of 3. ValuePlus is called
  // directly, so the disabled button is not what holds it back.
  steps->ValuePlus();
  steps->ValuePlus();
  steps->ValuePlus();
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_FALSE(steps->right->interactable());
  steps->ValueMinus();
  EXPECT_EQ(slider->value(), 2.0f);
  EXPECT_TRUE(steps->right->interactable());
}

TEST(SettingsBack, LockedUntilTheEntranceEndsThenFlushesTheStoreEvenUnchanged) {
  GameTestWorld w;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("settings-back-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Prefs::Open(dir.string());
  Prefs::SetInt("sm", 80);
  auto* back = GameObject::Create("Back")->AddComponent<SettingsBackButtons>();
  back->BackButton();
  // The missing file shows two things: the locked press did nothing, and SetInt alone does not
  // write to disk.
  EXPECT_FALSE(std::filesystem::exists(dir / "preferences.txt")) << "locked at first";
  back->ActivateKeys();
  back->BackButton();
  EXPECT_TRUE(std::filesystem::exists(dir / "preferences.txt"));
  EXPECT_TRUE(back->inProgress) << "locked again by its own press";
  // Closed before the folder is removed, so the store is not left open on a folder that is gone.
  Prefs::Close();
  std::filesystem::remove_all(dir);
}

TEST(SettingsScreen, TheMainMenusSettingsOpenItAndBackLeavesIt) {
  testing::MenuWorld w;
  w.OpenMenuAndEnter();
  w.Key(Key::DownArrow);
  w.Key(Key::DownArrow);
  // An ASSERT, because Enter on another entry would make the rest of the test meaningless.
  ASSERT_EQ(testing::MenuWorld::Focused(), "Settings");
  w.Key(Key::Enter);
  EXPECT_TRUE(testing::MenuWorld::Shown("Canvas/SettingsCanvas/Settings/Body"));
  auto* back = GameObject::FindObjectOfType<SettingsBackButtons>();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->inProgress) << "until the entrance ends";
  // Long enough for the entrance to finish, which is what unlocks Back for the Escape press below.
  w.Seconds(1.5f);
  EXPECT_LT(testing::MenuWorld::CameraFrom("SettingsAnchor"), 0.01f);
  EXPECT_FALSE(back->inProgress);
  // The screen's focus keeper wakes its buttons, but not a step button at the end of its range.
  auto* quality = GameObject::FindObjectOfType<QualitySettingsMenu>();
  // The button checks below hold only at the low end of the range, so the test stops here if the
  // quality is not 0.
  ASSERT_EQ(QualitySettingsMenu::value, 0);
  EXPECT_FALSE(quality->left->interactable());
  EXPECT_TRUE(quality->right->interactable());
  w.Key(Key::Escape);
  w.Seconds(1.5f);
  EXPECT_LT(testing::MenuWorld::CameraFrom("MainMenuAnchor"), 0.01f);
  EXPECT_FALSE(testing::MenuWorld::Shown("Canvas/SettingsCanvas/Settings/Body"));
}

}  // namespace
}  // namespace fw::game
