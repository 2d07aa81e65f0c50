#pragma once
// Yaws the car's body node towards a drift zone's angle while the car runs fast under
// throttle inside the zone, and turns the front tyres with it.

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

  static void Reflect(TypeBuilder<DriftSystem>& t);
};

}  // namespace fw::game
