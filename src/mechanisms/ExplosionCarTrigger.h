#pragma once
// The hazard side of the car's destruction: a press, a grinder, a crash wall, a shark or an
// explosive charge that destroys the car it catches. Entering its trigger or touching its
// collider with the car's body or a wheel enables the level's CarExplosionManager (telling it
// when the catch was a press, from above or the side). A crash wall (isCrash) destroys only a
// car body that hits it faster than 30 m/s, never a wheel alone. A grinder or a shark then
// takes the wreck as it appears: parented to the hazard, so it is carried into the blades.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace fw {
class Collider;
class Collision;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ExplosionCarTrigger : public Behaviour {
 public:
  /// A crash wall lets a car through up to this speed, m/s.
  static constexpr float kCrashSpeed = 30.0f;

  bool triggerOff = false;
  bool collisionOff = false;
  bool isPress = false;
  bool isPress_Side = false;
  bool isGrinder = false;
  bool isShark = false;
  bool isCrash = false;
  /// Where a grinder first touched the car.
  Vector3 contactPoint;

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  static void Reflect(TypeBuilder<ExplosionCarTrigger>& t);

 private:
  void DestroyCar();
  Routine HandOver();
};

}  // namespace fw::game
