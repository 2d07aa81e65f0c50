#pragma once
// Which kind of device the player is using, and the on-screen prompts that go with it: the
// gamepad's buttons, the keys and the mouse, or the touch controls. In a level it also tells
// the player when the gamepad goes and comes back, and a gamepad pulled out during play pauses
// the level (through its pause button), so the car does not drive on alone. The mouse cursor
// hides while the mouse rests and comes back when it moves.
//
// Device kinds: 0 keyboard and mouse, 1 gamepad, 2 touch. On the desktop the keys and the
// mouse are the third kind: pressing a key or clicking switches to their prompts and pressing a
// pad button back to the pad's; with a touch screen the kinds change only when the current
// gamepad changes or a finger touches the screen.
//
// Pads come and go at any time (the engine opens every pad SDL knows, hot-plugged), and the
// connection state is per scene: each level starts it afresh from the pad present at load.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace fw {
class Animator;
class Gamepad;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class GamepadStatus : public Behaviour {
 public:
  static constexpr int kKeyboardMouse = 0;
  static constexpr int kGamepad = 1;
  static constexpr int kTouch = 2;

  /// The current gamepad, refreshed every frame (pads are never freed, so this never dangles).
  Gamepad* gamepad = nullptr;
  /// A gamepad has been seen in this scene (at its start or later).
  bool gamepadIsConectedOnStart = false;
  /// The gamepad is believed connected.
  bool conected = true;
  /// Clicked when the gamepad goes during play: the level's pause button.
  Ref<ui::Button> button;
  /// The connection message and its controller (trigger "Enter").
  Ref<ui::Text> message;
  Ref<Animator> messageAni;
  /// Seconds left before the cursor hides again.
  float timer = 3.0f;
  bool isMouseActive = false;
  /// This one is the menu's.
  bool menu = false;
  std::vector<Ref<GameObject>> gamepadButtonsList;
  std::vector<Ref<ui::Image>> nintendoButtonsListA;
  std::vector<Ref<ui::Image>> nintendoButtonsListB;
  std::vector<Ref<ui::Image>> nintendoNavigation;
  ui::SpritePtr nintendoA;
  ui::SpritePtr nintendoB;
  ui::SpritePtr nintendoCross;
  ui::SpritePtr nintendoStick;
  Ref<ui::Image> LeftStick;
  Ref<GameObject> RB;
  Ref<GameObject> LB;
  Ref<GameObject> nintendoRB;
  Ref<GameObject> nintendoLB;
  Ref<GameObject> nintendoSpace;
  std::vector<Ref<GameObject>> pc_ButtonsList;
  std::vector<Ref<GameObject>> mobile_ButtonsList;
  /// Shown with every kind but touch.
  std::vector<Ref<GameObject>> MobileButton_disable;
  /// On-screen back buttons: drawn except with a gamepad.
  std::vector<Ref<ui::Image>> backButton;
  /// The exit button, hidden in the menu.
  Ref<GameObject> exit;
  int currentDevice = kKeyboardMouse;
  int newDevice = kKeyboardMouse;
  /// The flip-bonus text, hidden while a message shows.
  Ref<GameObject> flipText;
  /// The tutorial's prompt switcher: told EnableGamepadButtons / EnablePCButtons by name.
  Ref<Behaviour> training;
  std::vector<Ref<GameObject>> playStationButtons;
  std::vector<Ref<GameObject>> playStationButtonsDeactivate;
  ui::SpritePtr ps4_X_sprite;
  ui::SpritePtr ps4_O_sprite;
  std::vector<Ref<ui::Image>> ps4_X_image;
  std::vector<Ref<ui::Image>> ps4_O_image;
  /// Text entries of the messages: the disconnect message, then the connect message.
  int connected_language = 34;
  int disconected_language = 35;
  bool reloadUI = true;
  /// Run the device detection every frame (set once at start).
  bool updateDevice = false;
  /// The PlayStation pads' confirm button is the cross (otherwise the circle).
  bool isPlayStationDefaultMapping = true;
  /// The gamepad the last detection saw.
  Gamepad* lastGamepad = nullptr;

  void OnCreate() override;
  void Update() override;

  void ExitButton();
  void DeviceDetect();
  void UpdateDevice();
  void EnableGamepadButtons();
  void EnableNintendoButtons();
  void EnablePCButtons();
  void EnableMobileButtons();
  void EnablePSButtons();
  void PS4_Swap_Keys();
  void Gamepad_control_detect();
  void MobileControlsDetect();
  void PC_control_detect() {}
  /// The current gamepad's shoulders, triggers or A, B, X, Y went down this frame.
  bool AnyGamepadKeyWasPressedThisFrame() const;

  static void Reflect(TypeBuilder<GamepadStatus>& t);

 private:
  void Cursor();
  void Connection();
  void ShowMessage(int entry, Color colour);
  bool InLevel() const { return !menu; }
  void TellTraining(const char* operation);
  void ShowPrompts(int device);
};

}  // namespace fw::game
