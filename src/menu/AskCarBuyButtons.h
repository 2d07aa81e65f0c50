#pragma once
// The buttons of the purchase confirmation: Yes buys the car on the stand, No goes back to the
// car screen, and the test-drive answer asks for the test drive. Locked from creation until
// the window's entrance ends (ActivateKeys); each press locks them until the next entrance.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class AudioSource;
template <class T>
class TypeBuilder;
namespace ui {
class Image;
}
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class MainMenuCarSelectButtons;
class MenuUiManager;

class AskCarBuyButtons : public Behaviour {
 public:
  Ref<MainMenuCarSelectButtons> carSelectButtons;
  /// The window's own entrance and exit.
  Ref<AnimationTrigger> animationTrigger;
  /// The car screen's entrance.
  Ref<AnimationTrigger> carSelectTrigger;
  Ref<MenuUiManager> menuUi;
  Ref<AudioSource> cashSound;
  Ref<AudioSource> buttonSound;
  /// The car screen's buy button image, which takes pointer hits again when the window goes.
  Ref<ui::Image> unlockButton;
  Ref<MainMenuCarSelectButtons> mainScript;
  /// The test-drive offer's controller, when there is one.
  Ref<Animator> testDriveAni;
  bool inProgress = true;

  void ActivateKeys();
  void Yes();
  void YesTEST_DRIVE();
  void NO();

  static void Reflect(TypeBuilder<AskCarBuyButtons>& t);

 private:
  /// Common end of every answer: the window goes and the car screen comes back.
  void BackToCarScreen();
};

}  // namespace fw::game
