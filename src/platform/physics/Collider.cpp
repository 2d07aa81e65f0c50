/*
 * Joins a collider to the one PhysicsSystem: enabling and disabling add and remove it, setters
 * store their value and then report the change, and queries read what the system keeps.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

namespace {
PhysicsSystem& S() {
  return PhysicsSystem::Get();
}
}  // namespace

Collider::~Collider() {
  // slot_ starts at -1, so a collider that was never registered skips the system.
  if (slot_ >= 0) S().Remove(*this);
}

void Collider::OnEnable() {
  S().Add(*this);
}
void Collider::OnDisable() {
  S().Remove(*this);
}

void Collider::ShapeChanged() {
  S().Changed(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  SetShapeValue(isTrigger_, isTrigger);
}
void Collider::SetMaterial(const PhysicMaterial& material) {
  SetShapeValue(material_, material);
}
void Collider::SetFriction(float friction) {
  SetShapeValue(material_.friction, friction);
}
void Collider::SetBounciness(float bounciness) {
  SetShapeValue(material_.bounciness, bounciness);
}
void Collider::SetRollingFriction(float rollingFriction) {
  SetShapeValue(material_.rollingFriction, rollingFriction);
}

Rigidbody* Collider::attachedRigidbody() const {
  // PhysicsSystem maintains attached_, so Prepare must come before the read.
  S().Prepare();
  return attached_.get();
}

Bounds Collider::bounds() const {
  if (!S().InWorld(*this)) return Bounds();
  return S().world().ColliderBounds(handle_);
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  // Outside the world the point comes back unchanged, the same answer as for a point inside the
  // collider.
  if (!S().InWorld(*this)) return point;
  return S().world().ClosestPoint(handle_, point);
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
  // Bound to setters, not fields, so values written through reflection also reach ShapeChanged.
  t.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
  t.Property("friction", &Collider::friction, &Collider::SetFriction);
  t.Property("bounciness", &Collider::bounciness, &Collider::SetBounciness);
  t.Property("rollingFriction", &Collider::rollingFriction, &Collider::SetRollingFriction);
}

}  // namespace fw
