#pragma once
// A fresh world for the bootstrap components: an empty scene, the preference store in memory,
// no templates, the input system untouched and read every frame, the static state of the
// profile and the platform manager back at its start values, and no hooks into later modules.
// Everything is put back when the test ends.

#include <map>
#include <string>

#include "bootstrap/DeveloperKeys.h"
#include "bootstrap/MenuHooks.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/RegisterBootstrapTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/TestWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game::testing {

inline void ResetBootstrapState() {
  Prefs::UseMemory();
  PlatformManager::I.Reset();
  PlatformManager::save_json.clear();
  PlatformManager::save_keys_and_values.clear();
  PlatformManager::totalCars = 0;
  PlatformManager::totalLevels = 0;
  PlatformManager::musicNumber = -1;
  PlatformManager::isPlayStationDefaultMapping = true;
  PlayerPrefsHelper::I.Reset();
  PlayerPrefsHelper::onTestDriveCar.clear();
  PlayerPrefsHelper::carOnTestDrive = false;
  PlayerPrefsHelper::testDriveCars.clear();
  Resources::Reset();
  MenuHooks::refreshLockState = nullptr;
  MenuHooks::refreshCarGoldAndSettings = nullptr;
  MenuHooks::refreshGold = nullptr;
  MenuHooks::reapplyLanguage = nullptr;
  QualitySettingsMenu::isShowFPS = false;
  InputSystem::Main().Reset();
}

class BootstrapWorld : public TestWorld {
 public:
  BootstrapWorld() {
    ui::RegisterUiTypes();
    RegisterBootstrapTypes();
    ResetBootstrapState();
    InputSystem::Main().AddToFrameLoop(loop());
  }
  ~BootstrapWorld() { ResetBootstrapState(); }
};

/// Keyboard and gamepad state for one frame, set by the test.
class FakeDeveloperInput : public DeveloperInput {
 public:
  std::map<Key, bool> keysPressed, keysHeld;
  std::map<GamepadButton, bool> buttonsPressed, buttonsHeld;

  bool KeyPressedThisFrame(Key key) const override { return Get(keysPressed, key); }
  bool KeyHeld(Key key) const override { return Get(keysHeld, key); }
  bool ButtonPressedThisFrame(GamepadButton b) const override { return Get(buttonsPressed, b); }
  bool ButtonHeld(GamepadButton b) const override { return Get(buttonsHeld, b); }

  /// Makes the keyboard form of a combination (the pressed key counts as held too).
  void MakeOnKeyboard(const DeveloperCombination& c) {
    keysPressed[c.key] = keysHeld[c.key] = true;
    for (Key k : c.heldKeys)
      keysHeld[k] = true;
  }
  /// Makes the gamepad form of a combination.
  void MakeOnGamepad(const DeveloperCombination& c) {
    buttonsPressed[c.button] = buttonsHeld[c.button] = true;
    for (GamepadButton b : c.heldButtons)
      buttonsHeld[b] = true;
    for (GamepadButton b : {GamepadButton::LeftShoulder, GamepadButton::RightShoulder,
                            GamepadButton::LeftTrigger, GamepadButton::RightTrigger}) {
      buttonsHeld[b] = true;
    }
  }
  void Release() {
    keysPressed.clear(), keysHeld.clear(), buttonsPressed.clear(), buttonsHeld.clear();
  }

 private:
  template <class M, class K>
  static bool Get(const M& map, K k) {
    auto it = map.find(k);
    return it != map.end() && it->second;
  }
};

}  // namespace fw::game::testing
