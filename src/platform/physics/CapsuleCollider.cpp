/*
 * Holds a capsule's measurements and turns them into a world-scaled shape on request. Every
 * accepted change ends in ShapeChanged, which passes it on to the physics system.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace fw {

void CapsuleCollider::SetCenter(Vector3 center) {
  SetShapeValue(center_, center);
}

void CapsuleCollider::SetRadius(float radius) {
  SetShapeValue(radius_, radius);
}

void CapsuleCollider::SetHeight(float height) {
  SetShapeValue(height_, height);
}

void CapsuleCollider::SetDirection(int direction) {
  // A refused value leaves the old axis in place; Shape uses direction_ as an index, so it must
  // stay within 0..2.
  if (direction < 0 || direction > 2) {
    Log::Error("capsule collider on \"{}\": direction {} is not 0, 1 or 2", name(), direction);
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

ShapeDesc CapsuleCollider::Shape(Vector3 scale) const {
  const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  // The round part takes the larger of the two scales across the axis.
  const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  // With direction 1 and scale (2, 3, -4), across is max(4, 2) = 4, so radius 0.5 becomes 2 and
  // height 2 becomes 6.
  return ShapeDesc::Capsule(std::fabs(radius_) * across, std::fabs(height_) * s[direction_],
                            direction_);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  t.Inherit<Collider>();
  t.Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter);
  t.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
  t.Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
  t.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace fw
