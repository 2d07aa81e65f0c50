#pragma once
// A level with its pause controller and menus, for the pause tests: the keys and the pad as
// the player presses them (one frame down, one frame up), the buttons of the panels by name,
// the focused button, and the mixer's parameters.

#include <string>

#include "LevelWorld.h"
#include "level/InGameMenuButtonsLogic.h"
#include "level/InGamePause.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Transform.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace fw::game::testing {

/// A road long enough to stand on, and a finish far down it.
inline std::string PauseLevel() {
  return LevelText(R"({"type": "road", "id": "road", "x": -10, "length": 300},
      {"type": "finish", "id": "finish", "x": 200})");
}

class PauseWorld : public LevelWorld {
 public:
  using LevelWorld::LevelWorld;

  InGamePause* pause() const { return level()->inGamePause.get(); }
  InGameMenuButtonsLogic* menu() const { return pause()->gameMenu.get(); }

  void Key(fw::Key key) {
    InputSystem::Main().keyboardDevice().SetKey(key, true);
    Frames(1);
    InputSystem::Main().keyboardDevice().SetKey(key, false);
    Frames(1);
  }
  /// A pad, plugged in from the next frame on.
  Gamepad* Pad() {
    if (!pad_) {
      pad_ = InputSystem::Main().ConnectGamepad(GamepadKind::Xbox, "Test pad");
      Frames(1);
    }
    return pad_;
  }
  void PadButton(GamepadButton button) {
    Pad()->SetButton(button, true);
    Frames(1);
    Pad()->SetButton(button, false);
    Frames(1);
  }
  void Stick(Vector2 direction) {
    Pad()->SetLeftStick(direction);
    Frames(1);
    Pad()->SetLeftStick(Vector2::zero());
    Frames(1);
  }

  /// A button of a panel by its path below the panel ("Card/Resume").
  ui::Button* Button(const Ref<GameObject>& panel, const std::string& path) const {
    Transform* t = panel->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<ui::Button>() : nullptr;
  }
  std::string Focused() const {
    ui::EventSystem* events = ui::EventSystem::current();
    GameObject* focused = events ? events->currentSelectedGameObject() : nullptr;
    return focused ? focused->name() : std::string("nothing");
  }
  float Mixer(const char* parameter) const {
    float value = 0;
    EXPECT_TRUE(level()->masterVolume->GetFloat(parameter, value)) << parameter;
    return value;
  }
  bool PauseMenuShown() const { return level()->pauseMenu->activeInHierarchy(); }

 private:
  Gamepad* pad_ = nullptr;
};

}  // namespace fw::game::testing
