#pragma once
// Tracks the car's pitch through the quarters of a turn and publishes it; counts and pays flips.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FlipBonus : public Behaviour {
 public:
  Ref<Transform> parent;
  float angle = 0.0f;
  float direction = 0.0f;
  bool isOnRoof = false;

  static void Reflect(TypeBuilder<FlipBonus>& t);
};

}  // namespace fw::game
