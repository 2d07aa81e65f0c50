#pragma once
// The circle ramp's hold on the car: while the car is in its zone and one of the ramp's parts
// (CircleRampPart) has just been touched, a grounded car is pushed along that part's up axis,
// twice as hard when the player gives no throttle, for a second after the touch.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Collider;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CircleRampRotator : public Behaviour {
 public:
  bool isActivated = false;  ///< a part was touched within the last `timer`
  Ref<Rigidbody> player;
  float power = 0.0f;
  float timer = 0.1f;  ///< seconds the push has left
  Vector3 velocity;    ///< the direction of the push: the touched part's up axis
  bool onTrigger = false;
  float input = 0.0f;

  void OnStart() override;
  void PhysicsUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static void Reflect(TypeBuilder<CircleRampRotator>& t);
};

}  // namespace fw::game
