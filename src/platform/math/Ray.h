#pragma once
// A half-line from `origin` along the unit vector `direction`.

#include "platform/math/Vector3.h"

namespace fw {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  /// `direction` is normalised (a zero direction stays zero and the ray is only its origin).
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  /// The point `distance` along the ray.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace fw
