#pragma once
// Caps the car's speed: the largest linear speed of its body. Nitro raises the cap and lets
// it fall back; a failed level lifts it to 100 so the car can be flung freely.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class MaxVelocity : public Behaviour {
 public:
  /// m/s.
  float maxVelocity = 40.0f;
  Ref<Rigidbody> rb;

  /// The cap while the level is failed, whatever maxVelocity holds.
  static constexpr float kFailedCap = 100.0f;

  void OnStart() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<MaxVelocity>& t);
};

}  // namespace fw::game
