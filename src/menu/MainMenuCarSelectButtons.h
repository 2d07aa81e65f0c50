#pragma once
// The buttons of the car stand's screen: Select (on to the level strip), Back (to the main
// menu), Buy (the confirmation window), the test-drive request and the browse arrows. Every
// handler is locked from creation until the screen's entrance ends (ActivateKeys), and each
// press locks them again until the next entrance, so a double press starts one flight.
//
// The camera flights and the main menu's animator are the menu world's: they are reached by
// their operations' names (FromCarToLevels: RotPositionSet, CarsToLevels, the flag
// carsToStart; MainManuAnimator: BackToMainMenu), so the stand builds and runs without them.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
namespace ui {
class Image;
}
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class MenuUiManager;

class MainMenuCarSelectButtons : public Behaviour {
 public:
  Ref<AudioSource> enterSound;
  Ref<MenuUiManager> uiManager;
  /// The menu camera's flights (FromCarToLevels).
  Ref<Behaviour> fromCarToLevels;
  /// The car screen's own entrance and exits.
  Ref<AnimationTrigger> animationTriggerCarSelect;
  /// The level strip's entrance.
  Ref<AnimationTrigger> animationTrigger2;
  /// The main menu's canvas animator (MainManuAnimator).
  Ref<Behaviour> mainManuAnimator;
  /// The purchase confirmation's entrance.
  Ref<AnimationTrigger> animationTrigger1;
  /// The test-drive offer's entrance.
  Ref<AnimationTrigger> animationTrigger3_testDrive;
  /// The buy button's image: no pointer hits while the confirmation is up.
  Ref<ui::Image> unlockButton;
  /// The browse arrows, hidden while the confirmation is up.
  std::vector<Ref<GameObject>> carChangeButtons;
  bool inProgress = true;

  void ActivateKeys();
  void SelectButton();
  void BackButton();
  void UnlockButton();
  void RequestTestDriveButton();
  void LeftArrow();
  void RightArrow();
  /// Shows the browse arrows again after 2 s.
  void ActivateButtons_CarChange();

  static void Reflect(TypeBuilder<MainMenuCarSelectButtons>& t);

 private:
  Routine ShowCarChangeButtons();
  void OpenWindow(void (AnimationTrigger::*exit)(), const Ref<AnimationTrigger>& window);
};

/// The rate prompt is up: the car screen's Select and Back wait for it.
bool RatePromptShown();

}  // namespace fw::game
