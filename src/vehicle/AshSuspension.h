#pragma once
// A ray-cast suspension for one wheel, instead of the wheel's own body on a sprung joint: the
// component sits on an anchor at the body's height above the wheel, casts a sphere of the
// wheel's size down from there every physics step, and pushes the car body up at the anchor
// with a damped spring by how far the ground has pressed in. The wheel object is stripped of
// its joint, sphere and body when the suspension starts, and becomes a look this component
// places: on the ground where it was found, or easing back to its rest place in the air.
//
// A car definition chooses it ("suspension": {"rayCast": true}); the others keep the jointed
// wheels. The anchor reports its wheel's ground contact to the controller as the wheel's own
// contacts would have, so the car drives on it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AshSuspension : public Behaviour {
 public:
  /// The spring's rest length: the anchor's distance to the wheel at the start.
  float suspensionRestDist = 0.0f;
  float wheelRadius = 0.34f;
  float springStrength = 40000.0f;
  float springDamper = 2000.0f;
  bool rayDidHit = false;
  KeptRaycastHit hit;
  Ref<Rigidbody> carRigidBody;
  /// The wheel object it drives.
  Ref<Transform> wheel;
  float wheelRestDistance = 0.0f;

  /// How far an airborne wheel eases back to its rest place per physics step.
  static constexpr float kEaseBack = 0.1f;

  void OnStart() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<AshSuspension>& t);

 private:
  void TakeOverWheel();
  void ReportContact() const;

  bool tookOver_ = false;
};

}  // namespace fw::game
