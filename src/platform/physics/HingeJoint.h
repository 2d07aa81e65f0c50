#pragma once
// A hinge: the body turns about `axis` through `anchor` and nothing else. It can carry a
// spring towards an angle, a motor and limits; angles are in degrees, positive by the
// right-hand rule about the axis.

#include "platform/physics/Joint.h"

namespace fw {

/// torque = spring * (targetPosition - angle) - damper * angular velocity (degrees; the spring
/// in newton-metres per radian).
struct JointSpring {
  float spring = 0.0f;
  float damper = 0.0f;
  float targetPosition = 0.0f;
  static void Reflect(TypeBuilder<JointSpring>& t);
  bool operator==(const JointSpring&) const = default;
};

/// Drives the hinge at targetVelocity (degrees per second) with at most `force` (N m).
struct JointMotor {
  float targetVelocity = 0.0f;
  float force = 0.0f;
  static void Reflect(TypeBuilder<JointMotor>& t);
  bool operator==(const JointMotor&) const = default;
};

/// The angles (degrees) the hinge turns between.
struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
  static void Reflect(TypeBuilder<JointLimits>& t);
  bool operator==(const JointLimits&) const = default;
};

class HingeJoint : public Joint {
 public:
  bool useSpring() const { return useSpring_; }
  void SetUseSpring(bool on);
  const JointSpring& spring() const { return spring_; }
  void SetSpring(const JointSpring& spring);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  const JointMotor& motor() const { return motor_; }
  void SetMotor(const JointMotor& motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  const JointLimits& limits() const { return limits_; }
  void SetLimits(const JointLimits& limits);

  /// Degrees the body has turned about the axis since the hinge was made, and degrees per
  /// second.
  float angle() const;
  float velocity() const;

  static void Reflect(TypeBuilder<HingeJoint>& t);

 protected:
  void Describe(JointDesc& desc) const override;

 private:
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;
  bool useLimits_ = false;
  JointLimits limits_;
};

}  // namespace fw
