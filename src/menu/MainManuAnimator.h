#pragma once
// The main menu's screens as they come and go: the main canvas leaving for the car stand and
// coming back, and the credits and settings screens in and out, each by its animation
// controller's "Enter" and "Exit".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class MainManuAnimator : public Behaviour {
 public:
  Ref<GameObject> CarSelect;
  Ref<GameObject> MainMenu;
  Ref<Animator> mainCanvasAnim;
  Ref<GameObject> Credits;
  Ref<GameObject> _Settings;

  void StartMenuButton();
  void BackToMainMenu();
  void ShowCredits();
  void CloseCredits();
  void ShowSettings();
  void CloseSettings();

  static void Reflect(TypeBuilder<MainManuAnimator>& t);
};

}  // namespace fw::game
