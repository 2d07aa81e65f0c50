#pragma once
// A finish that pulls the car in: once the car body enters, the car is drawn towards `end`
// every physics step, and 1.5 s later it is switched off (it has driven into the garage).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Collider;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FinishPlane : public Behaviour {
 public:
  bool finish = false;
  /// Where the car is pulled to.
  Ref<Transform> end;
  /// Pull rate: the fraction of the way covered per second of physics time.
  float offset = 0.0f;

  void OnTriggerEnter(Collider& other) override;
  void PhysicsUpdate() override;
  /// Switches the car off after 1.5 s.
  Routine TurnOff();

  static void Reflect(TypeBuilder<FinishPlane>& t);
};

}  // namespace fw::game
