/*
 * Stores the per-axis settings of a joint and translates them into the JointDesc that the physics
 * world understands. Setters hand each new value to SetSetting, and Describe later copies the
 * whole set into the description. Angles stay in degrees here and become radians only in Describe,
 * so getters return exactly what was set.
 */
#include "platform/physics/ConfigurableJoint.h"

#include "platform/core/Reflection.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

namespace {

JointMotion ToWorld(ConfigurableJointMotion m) {
  switch (m) {
    case ConfigurableJointMotion::Locked:
      return JointMotion::Locked;
    case ConfigurableJointMotion::Limited:
      return JointMotion::Limited;
    case ConfigurableJointMotion::Free:
      return JointMotion::Free;
  }
  // Reached only when the value is none of the named motions, such as a bad number cast to the
  // enum; the axis is then left free.
  return JointMotion::Free;
}

}  // namespace

void SoftJointLimit::Reflect(TypeBuilder<SoftJointLimit>& t) {
  t.Field("limit", &SoftJointLimit::limit);
}

// Registered as plain fields, so the struct itself tells no joint of a change; a joint takes a new
// drive through its own setter.
void JointDrive::Reflect(TypeBuilder<JointDrive>& t) {
  t.Field("positionSpring", &JointDrive::positionSpring);
  t.Field("positionDamper", &JointDrive::positionDamper);
  t.Field("maximumForce", &JointDrive::maximumForce);
}

void ConfigurableJoint::SetSecondaryAxis(Vector3 axis) {
  SetSetting(secondaryAxis_, axis);
}
// The index is not checked here or in the two setters below; the public wrappers pass only 0, 1 or
// 2.
void ConfigurableJoint::SetLinear(int axis, ConfigurableJointMotion m) {
  SetSetting(linear_[axis], m);
}
void ConfigurableJoint::SetAngular(int axis, ConfigurableJointMotion m) {
  SetSetting(angular_[axis], m);
}
void ConfigurableJoint::SetDrive(int axis, const JointDrive& d) {
  SetSetting(drives_[axis], d);
}
void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit) {
  SetSetting(linearLimit_, limit);
}
void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& limit) {
  SetSetting(lowAngularXLimit_, limit);
}
void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& limit) {
  SetSetting(highAngularXLimit_, limit);
}
void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& limit) {
  SetSetting(angularYLimit_, limit);
}
void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& limit) {
  SetSetting(angularZLimit_, limit);
}
void ConfigurableJoint::SetTargetPosition(Vector3 target) {
  SetSetting(targetPosition_, target);
}

Vector3 ConfigurableJoint::offset() const {
  return AnchorOffset();
}

// Limits and drives are copied whatever the motion of their axis. Angular axes get no drive.
void ConfigurableJoint::Describe(JointDesc& d) const {
  for (int i = 0; i < 3; ++i) {
    d.linearMotion[i] = ToWorld(linear_[i]);
    // Only spring and damper are passed on; maximumForce stays behind.
    d.linearDrive[i] = {drives_[i].positionSpring, drives_[i].positionDamper};
    d.angularMotion[i] = ToWorld(angular_[i]);
  }
  // One limit serves all three linear axes.
  d.linearLimit = linearLimit_.limit;
  d.targetPosition = targetPosition_;
  // X takes its low end as given, sign included, so a range of 30 degrees either way needs low -30
  // and high 30, about -0.524 to 0.524 radians.
  d.angularLow[0] = lowAngularXLimit_.limit * Mathf::Deg2Rad;
  d.angularHigh[0] = highAngularXLimit_.limit * Mathf::Deg2Rad;
  // Y and Z store a single limit and mirror it: 45 gives about -0.785 to 0.785 radians. A negative
  // limit would put low above high.
  d.angularLow[1] = -angularYLimit_.limit * Mathf::Deg2Rad;
  d.angularHigh[1] = angularYLimit_.limit * Mathf::Deg2Rad;
  d.angularLow[2] = -angularZLimit_.limit * Mathf::Deg2Rad;
  d.angularHigh[2] = angularZLimit_.limit * Mathf::Deg2Rad;
}

// The arrays are registered axis by axis under separate names, each with its setter, so no entry
// depends on an array index.
void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& t) {
  using J = ConfigurableJoint;
  t.Inherit<Joint>();
  t.Property("secondaryAxis", &J::secondaryAxis, &J::SetSecondaryAxis);
  t.Property("xMotion", &J::xMotion, &J::SetXMotion);
  t.Property("yMotion", &J::yMotion, &J::SetYMotion);
  t.Property("zMotion", &J::zMotion, &J::SetZMotion);
  t.Property("angularXMotion", &J::angularXMotion, &J::SetAngularXMotion);
  t.Property("angularYMotion", &J::angularYMotion, &J::SetAngularYMotion);
  t.Property("angularZMotion", &J::angularZMotion, &J::SetAngularZMotion);
  t.Property("linearLimit", &J::linearLimit, &J::SetLinearLimit);
  t.Property("lowAngularXLimit", &J::lowAngularXLimit, &J::SetLowAngularXLimit);
  t.Property("highAngularXLimit", &J::highAngularXLimit, &J::SetHighAngularXLimit);
  t.Property("angularYLimit", &J::angularYLimit, &J::SetAngularYLimit);
  t.Property("angularZLimit", &J::angularZLimit, &J::SetAngularZLimit);
  t.Property("xDrive", &J::xDrive, &J::SetXDrive);
  t.Property("yDrive", &J::yDrive, &J::SetYDrive);
  t.Property("zDrive", &J::zDrive, &J::SetZDrive);
  t.Property("targetPosition", &J::targetPosition, &J::SetTargetPosition);
}

}  // namespace fw
