#pragma once
// The trigger volume of a numbered checkpoint: the car's body driving in makes it the current
// checkpoint and banks the gold counted so far and whether the star was taken, so that a
// restart from it begins here with both. It fires once per scene; driving back through an
// earlier checkpoint makes that one current again, with what the car has now.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CheckPointTrigger : public Behaviour {
 public:
  int number = 0;
  /// The checkpoint's look when taken; switched on by the taking. May be unset.
  Ref<Animator> ani;
  bool wasActivated = false;

  void OnTriggerEnter(Collider& other) override;
  /// The taking itself, without the tag test.
  void Take();

  static void Reflect(TypeBuilder<CheckPointTrigger>& t);
};

}  // namespace fw::game
