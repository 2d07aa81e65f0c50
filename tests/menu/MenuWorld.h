#pragma once
// A headless world for the menu: the game's types, the animators, the input system and the
// menus' reading of the keys and the pad, every static back at its start (GameTestWorld: the
// profile in memory). It opens the start-up scene or the menu as the game does, presses keys
// and pad buttons as a player does (one frame down, one up), and finds the menu's objects.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/GameTypes.h"
#include "game/MainScene.h"
#include "level/LevelScenes.h"
#include "menu/FromCarToLevels.h"
#include "menu/LoadingMenu.h"
#include "menu/MainMenuButtonsLogic.h"
#include "menu/MenuLevels.h"
#include "menu/MenuScene.h"
#include "platform/anim/Animator.h"
#include "platform/app/EngineTypes.h"
#include "platform/app/UiDeviceInput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiInput.h"

namespace fw::game::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class MenuWorld : public GameTestWorld {
 public:
  MenuWorld() {
    Animator::HookInto(loop());
    InputSystem::Main().AddToFrameLoop(loop());
    RegisterEngineTypes();
    RegisterGameTypes();
    ui::SetUiInputProvider(ReadUiInputFromDevices);
    AddTeardown([] { ui::SetUiInputProvider(nullptr); });
    RegisterMainScene();
  }

  void Frames(int n) { Run(n, kFrame); }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  /// Opens the menu scene at once, as a load from a level does.
  void OpenMenu() { ASSERT_TRUE(SceneManager::LoadSceneNow(kMenuScene)); }
  /// Opens the menu and plays its first entrance to the end, main menu unlocked.
  void OpenMenuAndEnter() {
    OpenMenu();
    Seconds(6.0f);
  }

  void Key(fw::Key key) {
    InputSystem::Main().keyboardDevice().SetKey(key, true);
    Frames(1);
    InputSystem::Main().keyboardDevice().SetKey(key, false);
    Frames(1);
  }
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

  /// The name of the focused object, or "" when nothing has the focus.
  static std::string Focused() {
    ui::EventSystem* events = ui::EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->name() : "";
  }
  /// An object by its path from a root ("Canvas/MainCanvas/MainMenu"), shown or not.
  static GameObject* Find(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    for (GameObject* survivor : SceneManager::survivorsScene().GetRootGameObjects())
      roots.push_back(survivor);
    for (GameObject* object : roots) {
      if (object->name() != root) continue;
      if (slash == std::string::npos) return object;
      if (Transform* t = object->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
  }
  static FromCarToLevels* flights() { return GameObject::FindObjectOfType<FromCarToLevels>(); }
  static MenuLevels* strip() { return GameObject::FindObjectOfType<MenuLevels>(true); }
  static bool Shown(const std::string& path) {
    GameObject* object = Find(path);
    return object && object->activeInHierarchy();
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  /// How far the camera is from the car stand's viewpoint.
  static float CameraFromStand() {
    return Distance(flights()->transform()->position(), flights()->carSelectAcnhor->position());
  }
  /// How far the camera is from an anchor of "CameraAnchors".
  static float CameraFrom(const std::string& anchor) {
    return Distance(flights()->transform()->position(),
                    Find("CameraAnchors/" + anchor)->transform()->position());
  }

 private:
  Gamepad* pad_ = nullptr;
};

}  // namespace fw::game::testing
