#pragma once
// Joint: ties its object's Rigidbody to another body (or to its place in the world). The
// joint's frame sits at `anchor` in the object's own space with its first axis along `axis`;
// the connected body's side is where that frame is when the joint is made (or when the
// connected body changes), or `connectedAnchor` in the connected body's space when
// autoConfigureConnectedAnchor is off.
//
// A joint whose force goes over breakForce, or whose torque about its anchor goes over
// breakTorque, breaks: it lets go, tells the receivers on its object (JointBreakReceiver) and
// is destroyed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace fw {

template <class T>
class TypeBuilder;
class PhysicsSystem;
class Rigidbody;
struct JointDesc;

/// Behaviours that want to hear of a joint breaking on their object implement this too.
class JointBreakReceiver {
 public:
  virtual ~JointBreakReceiver() = default;
  /// `breakForce` is the force (or torque) that broke the joint.
  virtual void OnJointBreak(float breakForce) = 0;
};

class Joint : public Component {
 public:
  ~Joint() override;

  void OnEnable() override;
  void OnDisable() override;

  /// Null: joined to a fixed place in the world.
  Rigidbody* connectedBody() const;
  void SetConnectedBody(Rigidbody* body);
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(Vector3 anchor);
  const Vector3& axis() const { return axis_; }
  void SetAxis(Vector3 axis);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  /// In the connected body's space (the world's without one).
  Vector3 connectedAnchor() const;
  void SetConnectedAnchor(Vector3 anchor);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque);
  /// Whether the two bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);

  /// Force and torque (about the anchor) the joint put on its body in the last step.
  Vector3 currentForce() const;
  Vector3 currentTorque() const;

  static void Reflect(TypeBuilder<Joint>& t);

 protected:
  Joint() = default;
  /// The joint's own motions, limits and drives.
  virtual void Describe(JointDesc& desc) const = 0;
  /// The second axis of the joint frame (in the object's space).
  virtual Vector3 frameSecondaryAxis() const;
  /// Derived joints call this after a setting changed.
  void SettingsChanged();
  /// Sets a setting and passes the change on.
  template <class V>
  void SetSetting(V& field, const V& value) {
    field = value;
    SettingsChanged();
  }
  /// Radians about the joint's axis, and its rate, of the own body relative to the other.
  float AxisAngle() const;
  float AxisAngularVelocity() const;
  /// The own anchor's travel from its rest place, in the joint frame.
  Vector3 AnchorOffset() const;

 private:
  friend class PhysicsSystem;
  /// Forget the connected side's frame: it is measured again when the joint is next bound.
  void Rebase();

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::right();
  bool autoConfigureConnectedAnchor_ = true;
  Vector3 connectedAnchor_;
  float breakForce_ = kPhysicsInfinity;
  float breakTorque_ = kPhysicsInfinity;
  bool enableCollision_ = false;

  // Kept by PhysicsSystem.
  JointHandle handle_;
  uint32_t epoch_ = 0;
  int slot_ = -1;
  uint64_t order_ = 0;  ///< registration order
  bool broken_ = false;
  bool hasRest_ = false;  ///< connectedFrame_ has been measured
  Pose connectedFrame_;
};

}  // namespace fw
