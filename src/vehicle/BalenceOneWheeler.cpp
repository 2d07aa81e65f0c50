/*
 * Each physics step moves this object to the body's position, turns it along the lean axis and
 * applies a torque that grows with the lean's sine.
 */
#include "vehicle/BalenceOneWheeler.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void BalenceOneWheeler::PhysicsUpdate() {
  if (!Bike) return;
  const Transform* bike = Bike->transform();
  transform()->SetPosition(bike->position());
  NormalDirection = Vector3::Cross(bike->up(), Vector3::up());
  // Upright there is no lean to face along; the object keeps its last heading.
  if (NormalDirection.sqrMagnitude() > 0.0f) {
    transform()->SetRotation(Quaternion::LookRotation(NormalDirection));
  }
  // With LeanTorqueAmount 100, a 30 degree lean gives 50 and 90 degrees gives 100; exactly upside
  // down gives zero, as upright does.
  Bike->AddTorque(NormalDirection * LeanTorqueAmount, ForceMode::Force);
}

void BalenceOneWheeler::Reflect(TypeBuilder<BalenceOneWheeler>& t) {
  t.Field("Bike", &BalenceOneWheeler::Bike);
  t.Field("LeanTorqueAmount", &BalenceOneWheeler::LeanTorqueAmount);
}

}  // namespace fw::game
