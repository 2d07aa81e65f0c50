#pragma once
// One panel of the circle ramp: the car touching it sets the ramp's push going along the
// panel's up axis for the next second.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collision;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CircleRampRotator;

class CircleRampPart : public Behaviour {
 public:
  Ref<CircleRampRotator> main;

  void OnCollisionEnter(const Collision& collision) override;

  static void Reflect(TypeBuilder<CircleRampPart>& t);
};

}  // namespace fw::game
