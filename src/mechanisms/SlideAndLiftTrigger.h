#pragma once
// Starts a lift when the car reaches it, once: optionally stops the car dead first, so it
// stands on the platform for the ride.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SlideAndLift;

class SlideAndLiftTrigger : public Behaviour {
 public:
  Ref<SlideAndLift> script;
  bool stopCar = false;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<SlideAndLiftTrigger>& t);
};

}  // namespace fw::game
