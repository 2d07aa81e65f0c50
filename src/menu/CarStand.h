#pragma once
// The car stand of the menu world: the turntable with the car on it and the car-selection
// screen over it (browse the garage, buy a car with gold after a confirmation, select the car
// and go on to the levels, or go back to the main menu).
//
//   <parent>
//     CarStand            MenuUiManager, the menu's GamepadStatus (menu prompts), and the
//                         profile component PlayerPrefsHelper when the scene has none yet
//       Plinth            the stand's fixed base
//       Turntable         Turntable: the turning top
//         CarSpawn        where the menu car stands (PlayerPrefsHelper.spawnPoint)
//       Dust, BuyEffect   the puff of a car change, the purchase's burst with its sound
//       CameraAnchor      a viewpoint on the stand (for the menu camera's car-stand flight)
//   CarStandCanvas        a screen canvas of its own (screen canvases are roots)
//     CarSelect           the car-selection screen (MainMenuCarSelectButtons), hidden
//     BuyConfirm          the purchase confirmation (AskCarBuyButtons), hidden
//
// The menu world reaches it through the handles below: OpenCarStand plays the screen's entrance
// (its buttons unlock when the entrance ends); the screen's Back and Select call the menu
// camera and the main menu's animator by their operations' names, through the fields the menu
// world fills in (see docs/menus.md, "The car stand").

#include "platform/core/Ref.h"

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class AskCarBuyButtons;
class GamepadStatus;
class MainMenuCarSelectButtons;
class MenuUiManager;
class PlayerPrefsHelper;

struct CarStand {
  Ref<GameObject> stand;
  Ref<Transform> turntable;
  Ref<Transform> spawnPoint;
  Ref<Transform> cameraAnchor;
  Ref<GameObject> canvas;
  /// The car-selection screen and its entrance and exits.
  Ref<GameObject> screen;
  Ref<AnimationTrigger> screenTrigger;
  /// The purchase confirmation.
  Ref<GameObject> confirm;
  Ref<MenuUiManager> manager;
  Ref<MainMenuCarSelectButtons> buttons;
  Ref<AskCarBuyButtons> ask;
  /// The menu's device prompts: the menu world adds its own prompts to its lists.
  Ref<GamepadStatus> prompts;
  Ref<PlayerPrefsHelper> profile;
};

/// Builds the stand under `parent` (at its origin, the car facing the parent's +Z at the
/// turntable's start) and the screen's canvas, and returns the handles.
CarStand BuildCarStand(GameObject& parent);

/// Shows the car-selection screen with its entrance. What the main menu's car button calls.
void OpenCarStand(const CarStand& stand);
/// Takes the screen (and the confirmation, if up) away with their exits.
void CloseCarStand(const CarStand& stand);

}  // namespace fw::game
