#pragma once
// Yaws the car's body node towards a drift zone's angle while the car runs fast under
// throttle inside the zone, and turns the front tyres with it (LevelState's
// frontWheelSteerAngle, which also softens the tilt and lights the skid smoke). Once any of
// the three fails, the angle goes back to 0 and the body eases straight again. The yaw it has
// reached is published as LevelState::realDrift (the drift rumble follows it). A finish zone
// keeps the tyres turned for the car's last slide past the line.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class DriftSystem : public Behaviour {
 public:
  /// Below this speed (m/s) nothing drifts.
  static constexpr float kDriftSpeed = 15.0f;
  /// The front tyres' angle through a finish drift, degrees.
  static constexpr float kFinishSteer = -20.0f;

  /// The node of the car's looks that yaws during a drift.
  Ref<Transform> wallRunner;
  /// Target yaw in degrees, set by drift zones.
  float angle = 0.0f;
  /// The car is inside a drift zone.
  bool isDrift = false;
  /// The zone is a finish drift.
  bool finish = false;
  /// The current yaw of wallRunner, degrees [0, 360).
  float localRotY = 0.0f;

  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<DriftSystem>& t);
};

}  // namespace fw::game
