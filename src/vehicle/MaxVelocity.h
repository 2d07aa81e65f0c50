#pragma once
// Caps the car's speed: the maximum linear speed of its body, raised while the level is failed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class MaxVelocity : public Behaviour {
 public:
  float maxVelocity = 40.0f;
  Ref<Rigidbody> rb;

  static void Reflect(TypeBuilder<MaxVelocity>& t);
};

}  // namespace fw::game
