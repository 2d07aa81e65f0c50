#pragma once
// A carrying platform's deck: the car that drives onto it rides as its passenger. On entry
// the car's body (the body of the collider that came in; and, unless simpleParent or finish,
// the camera rig with it) becomes a child of the
// platform, the chase camera locks so it rides along instead of chasing, and the platform's
// body is drawn where physics has it (no interpolation), so car and deck never part on screen.
// Leaving hands everything back (not with exitDisable).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Parent : public Behaviour {
 public:
  Ref<Rigidbody> rb;  ///< the platform's body
  bool simpleParent = false;
  bool exitDisable = false;
  bool finish = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static void Reflect(TypeBuilder<Parent>& t);
};

}  // namespace fw::game
