#pragma once
// Plays the finish's celebration: fires the trigger "finish" of its animation controller
// when the car body crosses.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FinishAnimator : public Behaviour {
 public:
  /// May be unset: the finish then has nothing to play.
  Ref<Animator> ani;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<FinishAnimator>& t);
};

}  // namespace fw::game
