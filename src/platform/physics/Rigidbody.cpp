/*
 * Stores a body's settings in the component and forwards its motion and forces to the world owned
 * by the shared PhysicsSystem. Settings are written to the fields first and then pushed, so they
 * last while the component has no body. Pose, velocity and force calls ask InWorld before using
 * body_; outside the world they fall back to the transform or zero, or do nothing. Several calls
 * that work with the centre of mass, inertia or a world point also run Prepare first.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"

namespace fw {

namespace {
PhysicsSystem& S() {
  return PhysicsSystem::Get();
}
}  // namespace

// slot_ starts at -1, so an instance that was never enabled is destroyed without touching the
// system.
Rigidbody::~Rigidbody() {
  if (slot_ >= 0) S().Remove(*this);
}

void Rigidbody::OnEnable() {
  S().Add(*this);
}
void Rigidbody::OnDisable() {
  S().Remove(*this);
}

void Rigidbody::PushParams() {
  S().ParamsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  SetParam(mass_, mass);
}
void Rigidbody::SetDrag(float drag) {
  SetParam(drag_, drag);
}
void Rigidbody::SetAngularDrag(float angularDrag) {
  SetParam(angularDrag_, angularDrag);
}
void Rigidbody::SetUseGravity(bool useGravity) {
  SetParam(useGravity_, useGravity);
}
void Rigidbody::SetIsKinematic(bool isKinematic) {
  SetParam(isKinematic_, isKinematic);
}
// Bits outside FreezeAll are dropped, so constraints() may differ from the value passed in. A -1
// from the reflected int property becomes all ones and is stored as exactly FreezeAll.
void Rigidbody::SetConstraints(uint32_t constraints) {
  SetParam(constraints_, constraints & RigidbodyConstraints::FreezeAll);
}
// A negative limit becomes 0: -5 is stored as 0.
void Rigidbody::SetMaxLinearVelocity(float speed) {
  SetParam(maxLinearVelocity_, std::max(0.0f, speed));
}
void Rigidbody::SetMaxAngularVelocity(float speed) {
  SetParam(maxAngularVelocity_, std::max(0.0f, speed));
}

// In automatic mode only the world knows the centre. Outside it, the last stored value is
// returned, which need not match the colliders.
Vector3 Rigidbody::centerOfMass() const {
  if (!automaticCenterOfMass_ || !S().InWorld(*this)) return centerOfMass_;
  return S().world().LocalCenterOfMass(body_);
}
void Rigidbody::SetCenterOfMass(Vector3 centre) {
  // Both fields must be set before PushParams, which hands the whole component to the system.
  automaticCenterOfMass_ = false;
  centerOfMass_ = centre;
  PushParams();
}
void Rigidbody::ResetCenterOfMass() {
  // centerOfMass_ keeps its value, so turning automatic mode off through reflection brings the old
  // centre back.
  automaticCenterOfMass_ = true;
  PushParams();
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (!S().InWorld(*this)) return transform()->TransformPoint(centerOfMass_);
  S().Prepare();
  return S().world().WorldCenterOfMass(body_);
}

Vector3 Rigidbody::inertiaTensor() const {
  if (!S().InWorld(*this)) return {};
  S().Prepare();
  return S().world().InertiaTensor(body_);
}

Vector3 Rigidbody::velocity() const {
  return S().InWorld(*this) ? S().world().Velocity(body_) : Vector3{};
}
// Outside the world the value is dropped, not kept for when the body is added.
void Rigidbody::SetVelocity(Vector3 velocity) {
  if (S().InWorld(*this)) S().world().SetVelocity(body_, velocity);
}
Vector3 Rigidbody::angularVelocity() const {
  return S().InWorld(*this) ? S().world().AngularVelocity(body_) : Vector3{};
}
void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
  if (S().InWorld(*this)) S().world().SetAngularVelocity(body_, angularVelocity);
}
Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  if (!S().InWorld(*this)) return {};
  S().Prepare();
  return S().world().PointVelocity(body_, worldPoint);
}

Vector3 Rigidbody::position() const {
  return S().InWorld(*this) ? S().world().BodyPose(body_).position : transform()->position();
}
Quaternion Rigidbody::rotation() const {
  return S().InWorld(*this) ? S().world().BodyPose(body_).rotation : transform()->rotation();
}

// The body is posed here and now, so the transform's change is already physics' own: left
// for the next step's sync, it would pose the body again over a move made after this call
// (a belt set ahead and moved back in one step would never move its surface).
void Rigidbody::SetPosition(Vector3 position) {
  transform()->SetPosition(position);  // the next step moves the body there
  if (!S().InWorld(*this)) return;
  // rotation() comes from the body here, not from the transform, which may show an interpolated
  // pose.
  S().world().SetBodyPose(body_, {position, rotation()});
  // Read after the transform is written, so that this write is included in the count.
  syncedCount_ = transform()->changeCount();
}
void Rigidbody::SetRotation(Quaternion rotation) {
  transform()->SetRotation(rotation);
  if (!S().InWorld(*this)) return;
  S().world().SetBodyPose(body_, {position(), rotation});
  syncedCount_ = transform()->changeCount();
}

void Rigidbody::MovePosition(Vector3 position) {
  if (!S().InWorld(*this)) {
    transform()->SetPosition(position);
    return;
  }
  // The transform is not written here. The world takes a whole pose, so the body's current
  // rotation fills the other half.
  S().world().MoveBody(body_, {position, rotation()});
}
void Rigidbody::MoveRotation(Quaternion rotation) {
  if (!S().InWorld(*this)) {
    transform()->SetRotation(rotation);
    return;
  }
  S().world().MoveBody(body_, {position(), Quaternion::Normalize(rotation)});
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (S().InWorld(*this)) S().world().AddForce(body_, force, mode);
}
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  // Turned into world axes at the time of the call: (0, 0, 10) on a body yawed 90 degrees about y
  // becomes (10, 0, 0).
  AddForce(rotation() * force, mode);
}
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!S().InWorld(*this)) return;
  S().Prepare();
  S().world().AddForceAtPosition(body_, force, position, mode);
}
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (S().InWorld(*this)) S().world().AddTorque(body_, torque, mode);
}
void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}
void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!S().InWorld(*this)) return;
  S().Prepare();
  S().world().AddExplosionForce(body_, explosionForce, position, radius, upwardsModifier, mode);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
  t.Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
  t.Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
  t.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
  t.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
  t.Property(
      "constraints", [](const Rigidbody& r) { return static_cast<int>(r.constraints()); },
      [](Rigidbody& r, int v) { r.SetConstraints(static_cast<uint32_t>(v)); });
  t.Property("interpolation", &Rigidbody::interpolation, &Rigidbody::SetInterpolation);
  t.Property("maxLinearVelocity", &Rigidbody::maxLinearVelocity, &Rigidbody::SetMaxLinearVelocity);
  t.Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity,
             &Rigidbody::SetMaxAngularVelocity);
  t.Property(
      "automaticCenterOfMass", [](const Rigidbody& r) { return r.automaticCenterOfMass_; },
      [](Rigidbody& r, bool on) {
        if (on) {
          r.ResetCenterOfMass();
        } else {
          // Fixes the centre at the stored value, not at the one the colliders currently give.
          r.SetCenterOfMass(r.centerOfMass_);
        }
      });
  // Reads the field rather than centerOfMass(), which would save a computed centre as if it had
  // been set.
  t.Property(
      "centerOfMass", [](const Rigidbody& r) { return r.centerOfMass_; },
      [](Rigidbody& r, Vector3 c) {
        // Written by files before or after the switch above: keep the switch's choice.
        const bool automatic = r.automaticCenterOfMass_;
        // With (0, -0.5, 0) read while automatic is still on, the value is only stored; a later
        // switch to off passes it to SetCenterOfMass. In the other order, the line below pushes
        // it.
        r.centerOfMass_ = c;
        if (!automatic) r.SetCenterOfMass(c);
      });
}

}  // namespace fw
