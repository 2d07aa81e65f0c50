#pragma once
// A turning part: gears, drums, platforms, swinging gates and tilting ramps.
//
// Without isPhysics the transform turns every frame about its own axes (decorative gears that
// touch nothing). With isPhysics the body is turned each physics step to an absolute angle,
// physPower degrees about one world axis, by a kinematic rotation move, so what stands on it
// is carried and what it meets is pushed. With physycalAnim it is a one-way swing: it turns
// until the angle passes maxAngle, then stops there and switches itself off; enabled again,
// it swings again from defaultRot.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {
class AudioSource;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

/// The world axes a physical rotator turns about, in the order of SimpleRotate::vectorAxes.
enum class AxisToRotate { Back = 0, Down = 1, Forward = 2, Left = 3, Right = 4, Up = 5, Zero = 6 };

class SimpleRotate : public Behaviour {
 public:
  /// Degrees per second in the frame mode; in the physics modes the angle grows by
  /// rotPower × step × 100 each physics step.
  float rotPower = 0.0f;
  Vector3 rotDirection;  ///< per-axis factors of the frame-mode turn
  bool isPhysics = false;
  float physPower = 0.0f;  ///< the current absolute angle of the physics modes, degrees
  Quaternion rot = Quaternion::identity();  ///< the last rotation given to the body
  float defaultRot = 0.0f;                  ///< the start angle
  bool physycalAnim = false;                ///< one-way swing up to maxAngle
  float maxAngle = 0.0f;
  bool toTheLeft = false;   ///< the swing runs while the angle is above maxAngle
  bool toTheRight = false;  ///< ... while it is below maxAngle
  Ref<AudioSource> startSound;
  Ref<AudioSource> endSound;
  Ref<AudioSource> staticSound;  ///< plays while enabled
  Ref<Rigidbody> rb;
  Ref<Transform> tr;
  /// World back, down, forward, left, right, up and zero, in the order of AxisToRotate.
  std::vector<Vector3> vectorAxes = {Vector3::back(), Vector3::down(),  Vector3::forward(),
                                     Vector3::left(), Vector3::right(), Vector3::up(),
                                     Vector3::zero()};
  AxisToRotate direction = AxisToRotate::Back;

  void OnStart() override;
  void Update() override;
  void PhysicsUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The world axis `direction` names (zero when the list is short).
  Vector3 axis() const;

  static void Reflect(TypeBuilder<SimpleRotate>& t);
};

}  // namespace fw::game
