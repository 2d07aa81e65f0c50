/*
 * Describes a box to the physics code; both setters go through SetShapeValue, so a new value is
 * passed on at once.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Reflection.h"

namespace fw {

void BoxCollider::SetCenter(Vector3 center) {
  SetShapeValue(center_, center);
}

void BoxCollider::SetSize(Vector3 size) {
  SetShapeValue(size_, size);
}

ShapeDesc BoxCollider::Shape(Vector3 scale) const {
  const Vector3 s = Vector3::Scale(size_, scale) * 0.5f;
  // Mirrored scales must not give negative half extents: size (2, 4, 6) at scale (1, -1, 0.5)
  // gives (1, 2, 1.5).
  return ShapeDesc::Box({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  t.Inherit<Collider>();
  t.Property("center", &BoxCollider::center, &BoxCollider::SetCenter);
  t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace fw
