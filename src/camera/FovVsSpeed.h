#pragma once
// Widens the level camera's view with the car's speed (50 degrees at rest to 80 at 40 m/s),
// and to 90 while nitro burns, easing so the change is felt rather than seen.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"

namespace fw {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FovVsSpeed : public Behaviour {
 public:
  static constexpr float kNitroFov = 90.0f;

  Ref<Camera> mainCam;  ///< the level camera
  /// Field of view in degrees by the car's speed in m/s.
  Curve speedCurve;
  /// This frame's speed-based field of view.
  float fieldOfView = 0.0f;

  /// Keys (0, 50) and (40, 80) with flat tangents.
  static Curve SpeedCurve();

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<FovVsSpeed>& t);
};

}  // namespace fw::game
