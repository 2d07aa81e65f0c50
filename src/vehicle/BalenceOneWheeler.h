#pragma once
// Keeps a single-track vehicle upright: every physics step it follows the vehicle, faces
// along the axis about which the vehicle's up leans away from the world's, and twists the
// vehicle about that axis, back towards upright. None of the garage's cars is single-track,
// so no car template carries it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class BalenceOneWheeler : public Behaviour {
 public:
  /// The vehicle's body.
  Ref<Rigidbody> Bike;
  float LeanTorqueAmount = 0.0f;
  /// The vehicle's up crossed with the world's: the axis of its lean, as long as the lean's
  /// sine.
  Vector3 NormalDirection;

  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<BalenceOneWheeler>& t);
};

}  // namespace fw::game
