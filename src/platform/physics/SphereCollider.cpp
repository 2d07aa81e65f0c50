/*
 * Describes a sphere collider to physics and reflection; both setters go through SetShapeValue,
 * and the reflected properties use those same setters.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"

namespace fw {

void SphereCollider::SetCenter(Vector3 center) {
  SetShapeValue(center_, center);
}

void SphereCollider::SetRadius(float radius) {
  SetShapeValue(radius_, radius);
}

ShapeDesc SphereCollider::Shape(Vector3 scale) const {
  const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  // Signs are dropped from radius and scale: radius 0.5 under (1, -3, 2) gives 1.5.
  return ShapeDesc::Sphere(std::fabs(radius_) * s);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  t.Inherit<Collider>();
  t.Property("center", &SphereCollider::center, &SphereCollider::SetCenter);
  t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

}  // namespace fw
