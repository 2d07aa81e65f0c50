#pragma once
// A conveyor belt: the body stays where it is while its surface moves, so what lies on it is
// carried. Each physics step it is set a step's travel along its up axis and moved back by a
// kinematic move; the move back is the surface's velocity, speed along its down axis.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Conveyor : public Behaviour {
 public:
  Ref<Rigidbody> rb;
  float speed = 0.0f;
  Vector3 direction;  ///< kept for the scenes; not read

  void OnStart() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<Conveyor>& t);
};

}  // namespace fw::game
