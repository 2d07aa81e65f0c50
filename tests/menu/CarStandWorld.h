#pragma once
// A headless world with the car stand in it, as the menu world builds it: the game's types and
// templates registered, the animators and the input in the frame loop, the interface reading
// the devices as in the game, a screen of 1280 x 720. The player's hands are the keyboard, the
// pad and the mouse, each pressed for one frame and let go the next.

#include <string>

#include "bootstrap/CarPrefs.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "game/GameTestWorld.h"
#include "game/GameTypes.h"
#include "menu/AskCarBuyButtons.h"
#include "menu/CarStand.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "menu/MenuUiManager.h"
#include "platform/anim/Animator.h"
#include "platform/app/EngineTypes.h"
#include "platform/app/UiDeviceInput.h"
#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "world/Visibility.h"

namespace fw::game::testing {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

class CarStandWorld {
 public:
  CarStandWorld() {
    Animator::HookInto(world.loop());
    InputSystem::Main().AddToFrameLoop(world.loop());
    RegisterEngineTypes();
    RegisterGameTypes();
    ui::Screen::SetHeadlessSize(kScreenWidth, kScreenHeight);
    ui::SetUiInputProvider(ReadUiInputFromDevices);
    world.AddTeardown([] { ui::SetUiInputProvider(nullptr); });
  }

  /// Builds the stand (with the gold and cars given) and lets its first frame run.
  void Build(int gold = 0) {
    if (gold) Prefs::SetInt("g", gold);
    GameObject* parent = GameObject::Create("MenuWorld");
    stand = BuildCarStand(*parent);
    Frames(2);
  }
  /// Opens the screen and waits for its entrance to unlock the buttons.
  void Open() {
    OpenCarStand(stand);
    Seconds(0.5f);
  }

  MenuUiManager& manager() { return *stand.manager; }
  PlayerPrefsHelper& profile() { return *stand.profile; }
  int ShownCar() { return profile().CarNumber(); }
  bool ConfirmShown() { return Shown(stand.confirm); }
  bool ScreenShown() { return Shown(stand.screen); }
  /// Shown, at the path below the screen or the confirmation.
  bool ShownAt(const Ref<GameObject>& root, const std::string& path) {
    Transform* t = root->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
  }
  std::string Focused() {
    GameObject* focused = ui::EventSystem::current()
                              ? ui::EventSystem::current()->currentSelectedGameObject()
                              : nullptr;
    return focused ? focused->name() : "";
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
  /// A click of the left button in the middle of an element.
  void Click(GameObject* element) {
    ui::Canvas::UpdateAllScreenLayouts();
    Vector3 w[4];
    static_cast<ui::RectTransform*>(element->transform())->GetWorldCorners(w);
    const Vector2 middle((w[0].x + w[2].x) * 0.5f, (w[0].y + w[2].y) * 0.5f);
    Mouse& mouse = InputSystem::Main().mouseDevice();
    mouse.MoveBy(middle - mouse.position());
    Frames(1);
    mouse.SetButton(MouseButton::Left, true);
    Frames(1);
    mouse.SetButton(MouseButton::Left, false);
    Frames(1);
  }

  void Frames(int n) { world.Run(n, kFrame); }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  GameTestWorld world{"Main"};
  CarStand stand;

 private:
  Gamepad* pad_ = nullptr;
};

}  // namespace fw::game::testing
