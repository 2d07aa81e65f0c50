/*
 * Turns the hinge's settings, kept in degrees, into the JointDesc the physics world works from, in
 * radians. Each setter goes through SetSetting, which stores the value and has PhysicsSystem bind
 * the joint again; binding calls Describe, so that is where a setting takes effect. The readings
 * go the other way, from the world's radians to degrees.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Reflection.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

void JointSpring::Reflect(TypeBuilder<JointSpring>& t) {
  t.Field("spring", &JointSpring::spring);
  t.Field("damper", &JointSpring::damper);
  t.Field("targetPosition", &JointSpring::targetPosition);
}

void JointMotor::Reflect(TypeBuilder<JointMotor>& t) {
  t.Field("targetVelocity", &JointMotor::targetVelocity);
  t.Field("force", &JointMotor::force);
}

void JointLimits::Reflect(TypeBuilder<JointLimits>& t) {
  t.Field("min", &JointLimits::min);
  t.Field("max", &JointLimits::max);
}

void HingeJoint::SetUseSpring(bool on) {
  SetSetting(useSpring_, on);
}
void HingeJoint::SetSpring(const JointSpring& spring) {
  SetSetting(spring_, spring);
}
void HingeJoint::SetUseMotor(bool on) {
  SetSetting(useMotor_, on);
}
void HingeJoint::SetMotor(const JointMotor& motor) {
  SetSetting(motor_, motor);
}
void HingeJoint::SetUseLimits(bool on) {
  SetSetting(useLimits_, on);
}
void HingeJoint::SetLimits(const JointLimits& limits) {
  SetSetting(limits_, limits);
}

float HingeJoint::angle() const {
  // Reads 0 while the joint is not in the world, as AxisAngle does then; pi/2 radians comes out as
  // 90.
  return AxisAngle() / Mathf::Deg2Rad;
}
float HingeJoint::velocity() const {
  return AxisAngularVelocity() / Mathf::Deg2Rad;
}

void HingeJoint::Describe(JointDesc& d) const {
  // The low and high angles are filled in either way; with limits off, Free is what lets the hinge
  // turn past them. Limits of -30 and 45 become about -0.524 and 0.785.
  d.angularMotion[0] = useLimits_ ? JointMotion::Limited : JointMotion::Free;
  d.angularLow[0] = limits_.min * Mathf::Deg2Rad;
  d.angularHigh[0] = limits_.max * Mathf::Deg2Rad;
  // With the spring off, the drive and its target keep JointDesc's defaults.
  if (useSpring_) {
    d.angularDrive = {spring_.spring, spring_.damper};
    d.angularTarget = spring_.targetPosition * Mathf::Deg2Rad;
  }
  d.useMotor = useMotor_;
  d.motorTargetVelocity = motor_.targetVelocity * Mathf::Deg2Rad;
  d.motorForce = motor_.force;
}

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
  using H = HingeJoint;
  t.Inherit<Joint>();
  // Accessor pairs rather than raw members, since the setters are what bind the joint again.
  t.Property("useSpring", &H::useSpring, &H::SetUseSpring);
  t.Property("spring", &H::spring, &H::SetSpring);
  t.Property("useMotor", &H::useMotor, &H::SetUseMotor);
  t.Property("motor", &H::motor, &H::SetMotor);
  t.Property("useLimits", &H::useLimits, &H::SetUseLimits);
  t.Property("limits", &H::limits, &H::SetLimits);
}

}  // namespace fw
