/*
 * Solves the plane equation for distance along a ray, rejecting near-parallel rays before the
 * division.
 */
#include "platform/math/Plane.h"

#include <cmath>

namespace fw {

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  const float height = -Vector3::Dot(ray.origin, normal) - distance;
  if (std::fabs(along) < 1e-7f) {
    enter = 0.0f;
    return false;
  }
  enter = height / along;
  // A ray starting exactly on the plane gives 0 and so counts as a miss.
  return enter > 0.0f;
}

}  // namespace fw
