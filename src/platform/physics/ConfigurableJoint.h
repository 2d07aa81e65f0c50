#pragma once
// A joint with a choice per axis: each of the three linear axes and three angular axes of the
// joint frame (X along `axis`, Y along `secondaryAxis`) is locked, limited or free, and each
// linear axis can carry a drive, a spring and damper pulling the anchor towards
// targetPosition. A wheel's suspension is one: Y limited, a Y drive, the wheel free to turn.

#include "platform/physics/Joint.h"

namespace fw {

enum class ConfigurableJointMotion { Locked, Limited, Free };

/// A limit distance (metres for linear axes, degrees for angular ones).
struct SoftJointLimit {
  float limit = 0.0f;
  static void Reflect(TypeBuilder<SoftJointLimit>& t);
  bool operator==(const SoftJointLimit&) const = default;
};

/// force = positionSpring * (target - x) - positionDamper * v.
struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  /// Kept for scene data; the drives are not capped.
  float maximumForce = kPhysicsInfinity;
  static void Reflect(TypeBuilder<JointDrive>& t);
  bool operator==(const JointDrive&) const = default;
};

class ConfigurableJoint : public Joint {
 public:
  const Vector3& secondaryAxis() const { return secondaryAxis_; }
  void SetSecondaryAxis(Vector3 axis);

  ConfigurableJointMotion xMotion() const { return linear_[0]; }
  ConfigurableJointMotion yMotion() const { return linear_[1]; }
  ConfigurableJointMotion zMotion() const { return linear_[2]; }
  void SetXMotion(ConfigurableJointMotion m) { SetLinear(0, m); }
  void SetYMotion(ConfigurableJointMotion m) { SetLinear(1, m); }
  void SetZMotion(ConfigurableJointMotion m) { SetLinear(2, m); }
  ConfigurableJointMotion angularXMotion() const { return angular_[0]; }
  ConfigurableJointMotion angularYMotion() const { return angular_[1]; }
  ConfigurableJointMotion angularZMotion() const { return angular_[2]; }
  void SetAngularXMotion(ConfigurableJointMotion m) { SetAngular(0, m); }
  void SetAngularYMotion(ConfigurableJointMotion m) { SetAngular(1, m); }
  void SetAngularZMotion(ConfigurableJointMotion m) { SetAngular(2, m); }

  /// Limited linear axes travel within +-limit.
  const SoftJointLimit& linearLimit() const { return linearLimit_; }
  void SetLinearLimit(const SoftJointLimit& limit);
  /// Limited angular X turns within [low, high] degrees, Y and Z within +-limit.
  const SoftJointLimit& lowAngularXLimit() const { return lowAngularXLimit_; }
  void SetLowAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& highAngularXLimit() const { return highAngularXLimit_; }
  void SetHighAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& angularYLimit() const { return angularYLimit_; }
  void SetAngularYLimit(const SoftJointLimit& limit);
  const SoftJointLimit& angularZLimit() const { return angularZLimit_; }
  void SetAngularZLimit(const SoftJointLimit& limit);

  const JointDrive& xDrive() const { return drives_[0]; }
  const JointDrive& yDrive() const { return drives_[1]; }
  const JointDrive& zDrive() const { return drives_[2]; }
  void SetXDrive(const JointDrive& d) { SetDrive(0, d); }
  void SetYDrive(const JointDrive& d) { SetDrive(1, d); }
  void SetZDrive(const JointDrive& d) { SetDrive(2, d); }
  /// Where the drives pull the anchor, in the joint frame, relative to where it was when the
  /// joint was made.
  const Vector3& targetPosition() const { return targetPosition_; }
  void SetTargetPosition(Vector3 target);

  /// The anchor's travel from its rest place, in the joint frame.
  Vector3 offset() const;

  static void Reflect(TypeBuilder<ConfigurableJoint>& t);

 protected:
  void Describe(JointDesc& desc) const override;
  Vector3 frameSecondaryAxis() const override { return secondaryAxis_; }

 private:
  void SetLinear(int axis, ConfigurableJointMotion m);
  void SetAngular(int axis, ConfigurableJointMotion m);
  void SetDrive(int axis, const JointDrive& d);

  Vector3 secondaryAxis_ = Vector3::up();
  ConfigurableJointMotion linear_[3] = {
      ConfigurableJointMotion::Free, ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
  ConfigurableJointMotion angular_[3] = {
      ConfigurableJointMotion::Free, ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
  SoftJointLimit linearLimit_;
  SoftJointLimit lowAngularXLimit_, highAngularXLimit_, angularYLimit_, angularZLimit_;
  JointDrive drives_[3];
  Vector3 targetPosition_;
};

}  // namespace fw
