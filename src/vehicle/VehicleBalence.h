#pragma once
// Rolls a car that balances on the two wheels of one side back onto all four. Every physics
// step it measures the body's lean across the ground (the controller's last ground normal)
// and, while exactly the two left or the two right wheels touch, adds a torque about the
// car's forward axis against the lean, in proportion to it and to BalanceTorqueCurve at the
// car's forward speed. A car on one front and one rear wheel of different sides gets none.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector3.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarController;
class RecoverCar;

class VehicleBalence : public Behaviour {
 public:
  /// The car body.
  Ref<Rigidbody> vehicleBody;
  /// Righting gain.
  float LeanTorqueAmount = 0.0f;
  /// Righting factor by forward speed (m/s).
  Curve BalanceTorqueCurve;
  Ref<CarController> carController;
  /// The recovery push on the same object.
  Ref<RecoverCar> recoverCar;
  /// The ground normal the lean is measured from (the controller's, copied every step).
  Vector3 normalDir;
  /// Signed lean across the ground, degrees.
  float leanAngle = 0.0f;

  void OnStart() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<VehicleBalence>& t);

 private:
  /// Exactly the two wheels of one side touch.
  bool OnOneSide() const;
};

}  // namespace fw::game
