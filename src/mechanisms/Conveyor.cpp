/*
 * Drives the belt from its body alone, using the one assigned or else finding it at start.
 */
#include "mechanisms/Conveyor.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void Conveyor::OnStart() {
  if (!rb) rb = GetComponent<Rigidbody>();
}

void Conveyor::PhysicsUpdate() {
  if (!rb) return;
  const Vector3 p = rb->position();
  rb->SetPosition(p + transform()->up() * speed * Time::fixedDeltaTime());
  // `p` was read before the shift, so the body ends where it began and does not creep.
  rb->MovePosition(p);
}

void Conveyor::Reflect(TypeBuilder<Conveyor>& t) {
  t.Field("rb", &Conveyor::rb);
  t.Field("speed", &Conveyor::speed);
  t.Field("direction", &Conveyor::direction);
}

}  // namespace fw::game
