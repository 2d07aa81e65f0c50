#pragma once
// The end of the controls tutorial's exit animation (an animation event calls
// ExitTrainingAnim): opened from the pause menu, the player goes back to it; shown by itself
// at the start of the first level, play goes on and the tutorial counts as seen.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class InGamePause;

class ExitTraining : public Behaviour {
 public:
  Ref<InGamePause> pauseScript;
  /// The pause menu's animation controller.
  Ref<Animator> pauseAni;

  void ExitTrainingAnim();

  static void Reflect(TypeBuilder<ExitTraining>& t);
};

}  // namespace fw::game
