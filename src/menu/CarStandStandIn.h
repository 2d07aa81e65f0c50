#pragma once
// The car stand's two buttons until the car-selection screen is here: Choose level (the
// camera flies on to the level strip) and Back (to the main menu). Both are locked until the
// stand's entrance ends and after a press, as every menu screen's buttons are.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class CanvasSwap;
class FromCarToLevels;
class MainManuAnimator;

class CarStandStandIn : public Behaviour {
 public:
  Ref<FromCarToLevels> fromCarToLevels;
  Ref<MainManuAnimator> mainManuAnimator;
  Ref<CanvasSwap> canvasSwap;
  /// The car stand's screen and the level strip's.
  Ref<AnimationTrigger> carScreen;
  Ref<AnimationTrigger> levelsScreen;
  Ref<AudioSource> enterSound;
  bool inProgress = true;

  void Select();
  void Back();
  void ActivateKeys() { inProgress = false; }

  static void Reflect(TypeBuilder<CarStandStandIn>& t);
};

}  // namespace fw::game
