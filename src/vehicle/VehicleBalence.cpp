/*
 * Each physics step copies the controller's ground normal, measures the body's roll against it,
 * and applies a righting torque only if OnOneSide agrees. The wheel flags, the normal and the
 * speed all come from carController, which OnStart picks.
 */
#include "vehicle/VehicleBalence.h"

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/RecoverCar.h"
#include "world/LevelState.h"

namespace fw::game {

void VehicleBalence::OnStart() {
  if (!recoverCar) recoverCar = GetComponent<RecoverCar>();
  // In a level the controller is the player's; a car outside one balances on its own.
  const LevelState* level = LevelState::I.get();
  carController = level && level->carController ? level->carController
                                                : Ref<CarController>(GetComponent<CarController>());
}

// Dereferences carController unchecked, so the caller must test it first. Three or four wheels
// down, or one alone, give false.
bool VehicleBalence::OnOneSide() const {
  const CarController& c = *carController;
  const bool left = c.isFLgrounded && c.isRLgrounded;
  const bool right = c.isFRgrounded && c.isRRgrounded;
  return (left && !c.isFRgrounded && !c.isRRgrounded) ||
         (right && !c.isFLgrounded && !c.isRLgrounded);
}

void VehicleBalence::PhysicsUpdate() {
  if (!vehicleBody || !carController) return;
  normalDir = carController->normalDir;
  const Transform* body = vehicleBody->transform();
  const Vector3 right = body->right();
  // The body's up seen across the car: its part along the car's length (the pitch) taken out.
  const Vector3 across = Vector3::Cross(normalDir, right);
  const Vector3 up = Vector3::ProjectOnPlane(body->up(), across);
  // The axis is the car's forward direction along the ground, so the sign matches a turn about the
  // body's own z axis.
  leanAngle = Vector3::SignedAngle(normalDir, up, Vector3::Cross(right, normalDir));

  // The absolute speed makes reversing balance like driving forwards.
  const float f = BalanceTorqueCurve.Evaluate(std::fabs(carController->carVelocity.z));
  if (!OnOneSide()) return;
  // The minus sign turns the torque against the lean: 45 degrees with LeanTorqueAmount 2 and f 1
  // gives -0.5 * 2 * 10 = -10.
  vehicleBody->AddRelativeTorque({0.0f, 0.0f, leanAngle / -90.0f * LeanTorqueAmount * 10.0f * f},
                                 ForceMode::Force);
}

void VehicleBalence::Reflect(TypeBuilder<VehicleBalence>& t) {
  t.Field("vehicleBody", &VehicleBalence::vehicleBody);
  t.Field("LeanTorqueAmount", &VehicleBalence::LeanTorqueAmount);
  t.Field("BalanceTorqueCurve", &VehicleBalence::BalanceTorqueCurve);
  t.Field("carController", &VehicleBalence::carController);
  t.Field("recoverCar", &VehicleBalence::recoverCar);
}

}  // namespace fw::game
