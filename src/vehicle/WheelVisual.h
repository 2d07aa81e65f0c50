#pragma once
// The tyres' looks. The wheel bodies roll on the road by themselves, but a tyre that only
// followed its body would stand still in a burnout, when the rear wheels should spin up in a
// haze of smoke while the car hardly moves. So the tyre meshes are turned here, never by
// their bodies: each set (front, rear) rolls at the rate its wheel body's speed gives, and
// the rear set spins free under throttle at low speed, faster the more engine power there
// is. The same frame decides the burnout flag that the smoke, the skid sound and the rumble
// read, and lets a brake go once the car is slow enough for the rear tyres to spin.
//
// A tyre mesh sits under its steering node, which sits on its wheel body: its own turn is
// set against the body's roll, so what shows is the steering and this component's angle.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector3.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class WheelVisual : public Behaviour {
 public:
  std::vector<Ref<Transform>> frontWheelMesh;
  std::vector<Ref<Transform>> backWheelMesh;
  /// A front and a rear wheel object; their bodies give the rolling speed.
  Ref<Transform> frontWheelCollider;
  Ref<Transform> rearWheelCollider;
  Ref<Rigidbody> frontRigidbody;
  Ref<Rigidbody> backRigidbody;
  /// The controller's, taken before the first frame.
  float wheelRadius = 0.34f;
  /// Divisors of the rolling rate; the first is the one the tyres use (1: the true rate).
  std::vector<float> wheelSpin_normalOffset{1, 1, 1, 1, 1};
  /// The wheel body's last velocity in the axes of a tyre at rest.
  Vector3 inverse;
  /// The sets' roll angles, degrees in [0, 360).
  float frontAngle = 0.0f;
  float BackAngle = 0.0f;
  /// Burnout spin gain: more when the engine has little power.
  float backWheelValue = 2.0f;
  /// The burnout's spin by engine power.
  Curve startCurve;
  /// 1 rolling forwards, -1 backwards.
  float direction = 1.0f;

  /// What one frame decides from the car's state.
  struct Decision {
    bool brake;    ///< the brake flag after the frame
    bool burnOut;  ///< the burnout flag after the frame
    /// The rear tyres stand still this frame (braking at speed).
    bool rearHeld;
  };
  /// The burnout rule: `power` the engine power, `speed` the car's speed in m/s.
  static Decision Decide(float power, float speed, bool brake, bool backWheelsGrounded);

  void OnStart() override;
  /// Decides the flags and advances the angles.
  void Update() override;
  /// Shows the angles on the tyres.
  void LateUpdate() override;

  static void Reflect(TypeBuilder<WheelVisual>& t);

 private:
  /// Advances a set's angle by its wheel body's velocity.
  void Roll(const std::vector<Ref<Transform>>& set, const Rigidbody* body, float& angle, float dt);
};

/// Turns a tyre mesh to `degrees` about its axle, against the roll of the wheel body it rides
/// on, so the tyre shows the steering and that angle only.
void ShowTyreAngle(Transform& tyre, float degrees);

}  // namespace fw::game
