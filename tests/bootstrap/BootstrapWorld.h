#pragma once
// A fresh world for the bootstrap components: an empty scene, the input system read every
// frame, and every static back at its start value (GameTestWorld: the preference store in
// memory, the input system untouched, the profile helper and the platform manager as at start,
// no hooks into later modules). Everything is put back when the test ends.

#include <map>
#include <string>

#include "bootstrap/DeveloperKeys.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/RegisterBootstrapTypes.h"
#include "game/GameTestWorld.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game::testing {

class BootstrapWorld : public GameTestWorld {
 public:
  BootstrapWorld() {
    ui::RegisterUiTypes();
    RegisterBootstrapTypes();
    InputSystem::Main().AddToFrameLoop(loop());
  }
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
