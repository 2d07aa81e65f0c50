#pragma once
// The main menu's buttons: Start (to the car stand), Credits, Settings and Exit. They are
// locked from creation until the main menu's entrance ends (MenuButtons_Activator) and again
// by every press until the next entrance, and they do nothing while the rate prompt is up.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class FirstSelectedUI;
class FromCarToLevels;
class MainManuAnimator;

class MainMenuButtonsLogic : public Behaviour {
 public:
  Ref<AudioSource> enterSound;
  Ref<FromCarToLevels> fromCarToLevels;
  Ref<FirstSelectedUI> firstSelectedUI;
  Ref<MainManuAnimator> mainManuAnimator;
  /// The car stand's screen.
  Ref<AnimationTrigger> animationTrigger;
  Ref<AnimationTrigger> animationTrigger_Settings;
  Ref<AnimationTrigger> animationTrigger_Credits;
  /// The car-selection manager (MenuUiManager).
  Ref<Behaviour> menuUiManager;
  bool inProgress = true;

  void StartButton();
  void ShowCredits();
  void ShowSettings();
  void ExitGame();
  void ActivateKeys() { inProgress = false; }

  static void Reflect(TypeBuilder<MainMenuButtonsLogic>& t);

 private:
  /// The press is taken: the buttons lock and the camera's timers start afresh.
  bool Take();
  void Leave();
};

}  // namespace fw::game
