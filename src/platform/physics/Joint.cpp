/*
 * Registers a joint with PhysicsSystem while it is enabled and passes changes of its settings on.
 * Changes to the frames go through Rebase, which also drops the measured rest frame; other
 * settings go through SetSetting and keep it. Readings come from the world through handle_ and are
 * zero while the joint is not in it.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

namespace {
PhysicsSystem& S() {
  return PhysicsSystem::Get();
}
}  // namespace

Joint::~Joint() {
  // PhysicsSystem::Reset sets slot_ to -1, so a joint it has already let go is not removed again.
  if (slot_ >= 0) S().Remove(*this);
}

void Joint::OnEnable() {
  // A joint that broke waits for its destruction and must not be made anew if its object is
  // switched on meanwhile.
  if (!broken_) S().Add(*this);
}
void Joint::OnDisable() {
  S().Remove(*this);
}

void Joint::SettingsChanged() {
  S().Changed(*this);
}

void Joint::Rebase() {
  // Cleared before SettingsChanged, because that may bind at once and Bind measures the rest frame
  // only while this is false.
  hasRest_ = false;
  SettingsChanged();
}

Rigidbody* Joint::connectedBody() const {
  return connectedBody_.get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  Rebase();
}
void Joint::SetAnchor(Vector3 anchor) {
  anchor_ = anchor;
  Rebase();
}
void Joint::SetAxis(Vector3 axis) {
  axis_ = axis;
  Rebase();
}
void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  Rebase();
}
Vector3 Joint::connectedAnchor() const {
  return autoConfigureConnectedAnchor_ && hasRest_ ? connectedFrame_.position : connectedAnchor_;
}
void Joint::SetConnectedAnchor(Vector3 anchor) {
  connectedAnchor_ = anchor;
  // With auto-configure on, the value is just stored; switching it off rebases and brings it into
  // use.
  if (!autoConfigureConnectedAnchor_) Rebase();
}
void Joint::SetBreakForce(float force) {
  SetSetting(breakForce_, force);
}
void Joint::SetBreakTorque(float torque) {
  SetSetting(breakTorque_, torque);
}
void Joint::SetEnableCollision(bool on) {
  SetSetting(enableCollision_, on);
}

Vector3 Joint::frameSecondaryAxis() const {
  return Vector3::AnyPerpendicular(axis_);
}

Vector3 Joint::currentForce() const {
  return S().InWorld(*this) ? S().world().JointForce(handle_) : Vector3{};
}
Vector3 Joint::currentTorque() const {
  return S().InWorld(*this) ? S().world().JointTorque(handle_) : Vector3{};
}
float Joint::AxisAngle() const {
  return S().InWorld(*this) ? S().world().JointAngle(handle_) : 0.0f;
}
Vector3 Joint::AnchorOffset() const {
  return S().InWorld(*this) ? S().world().JointOffset(handle_) : Vector3{};
}
float Joint::AxisAngularVelocity() const {
  return S().InWorld(*this) ? S().world().JointAngularVelocity(handle_) : 0.0f;
}

void Joint::Reflect(TypeBuilder<Joint>& t) {
  t.Field("connectedBody", &Joint::connectedBody_);
  t.Field("anchor", &Joint::anchor_);
  t.Field("axis", &Joint::axis_);
  t.Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_);
  t.Field("connectedAnchor", &Joint::connectedAnchor_);
  t.Field("breakForce", &Joint::breakForce_);
  t.Field("breakTorque", &Joint::breakTorque_);
  t.Field("enableCollision", &Joint::enableCollision_);
}

}  // namespace fw
