#pragma once
// Rigidbody: makes its object (and the colliders on it and on its children that have no
// nearer body) move under physics.
//
// The body's transform is the truth between steps: moving the transform (or a parent of it)
// from game code moves the body there before the next step, with no push on what it touches.
// After each step the body's pose is written back to the transform. With interpolation on,
// the transform shows a pose between the last two steps while the frame is drawn; frame
// routines (Update) and physics-step routines see the true pose.
//
// Forces gather until the next step (see ForceMode). Kinematic bodies ignore forces; move them
// with MovePosition and MoveRotation to push what they touch.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace fw {

template <class T>
class TypeBuilder;
class Collider;
class PhysicsSystem;

enum class RigidbodyInterpolation {
  None,         ///< drawn where the last step left it
  Interpolate,  ///< drawn between the last two steps
  Extrapolate,  ///< drawn ahead of the last step by its velocity
};

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  void OnEnable() override;
  void OnDisable() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic);
  /// RigidbodyConstraints bits: freezes along and about the world axes.
  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
  float maxLinearVelocity() const { return maxLinearVelocity_; }
  void SetMaxLinearVelocity(float speed);
  /// rad/s, 7 unless raised.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float speed);

  /// In the body's own space. Until set it follows the colliders (their volume-weighted
  /// centre); setting it fixes it there, ResetCenterOfMass goes back to the colliders'.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 centre);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  /// Principal moments of inertia.
  Vector3 inertiaTensor() const;

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  /// rad/s about the world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 angularVelocity);
  /// Velocity of the body's material at a world point.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  /// The body's pose in physics (the transform's, except while drawing between steps).
  Vector3 position() const;
  Quaternion rotation() const;
  /// Moves the body (and its transform) at once, pushing nothing.
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  /// Kinematic bodies: reach this pose in the next step, carrying and pushing what they touch.
  /// Others are moved at once.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// The force in the body's own axes.
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// A push from `position` moved down by upwardsModifier, towards the nearest point of the
  /// body's colliders, falling linearly to 0 at `radius` (0: no falloff), applied there.
  void AddExplosionForce(float explosionForce, Vector3 position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  /// Bodies never sleep in this engine (a parked car must answer the throttle at once): these
  /// are here for code written to wake bodies and do nothing.
  void WakeUp() {}
  void Sleep() {}
  bool IsSleeping() const { return false; }

  static void Reflect(TypeBuilder<Rigidbody>& t);

 private:
  friend class PhysicsSystem;
  void PushParams();
  template <class V>
  void SetParam(V& field, const V& value) {
    field = value;
    PushParams();
  }

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  uint32_t constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float maxLinearVelocity_ = kPhysicsInfinity;
  float maxAngularVelocity_ = 7.0f;
  bool automaticCenterOfMass_ = true;
  Vector3 centerOfMass_;

  // Kept by PhysicsSystem.
  BodyHandle body_;
  uint32_t epoch_ = 0;
  int slot_ = -1;             ///< place in the system's list
  uint64_t order_ = 0;        ///< registration order
  uint64_t syncedCount_ = 0;  ///< the transform's change count when physics last agreed with it
  std::vector<Collider*> colliders_;  ///< the colliders that are part of it
};

}  // namespace fw
