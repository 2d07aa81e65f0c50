#pragma once
// Sets a physical rotator to an angle when the car passes, once: the circle ramp is turned to
// meet the car as it arrives.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SimpleSetRot : public Behaviour {
 public:
  Ref<Transform> circleRamp;  ///< carries the SimpleRotate
  float power = 0.0f;         ///< the angle it is set to, degrees

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<SimpleSetRot>& t);
};

}  // namespace fw::game
