#pragma once
// Plays a panel's entrance and exit: it shows the animation controller's object, switches the
// controller on and sets its trigger "Enter", "Exit", "Exit2" or "Exit3".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AnimationTrigger : public Behaviour {
 public:
  Ref<Animator> targetAnimator;

  void TriggerEnter();
  void TriggerExit();
  void TriggerExit2();
  void TriggerExit3();

  static void Reflect(TypeBuilder<AnimationTrigger>& t);

 private:
  void Fire(const char* trigger);
};

}  // namespace fw::game
