#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. `normal` has unit
// length; the side it points to is the positive side.

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace fw {

struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.0f;

  constexpr Plane() = default;
  /// The plane through `point` facing `normal` (normalised here).
  Plane(Vector3 normal_, Vector3 point)
      : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}
  /// The plane facing `normal` (normalised here) at signed `distance_` behind the origin.
  Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}
  /// The plane through three points, facing (b - a) x (c - a).
  Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

  /// Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr bool SameSide(Vector3 p, Vector3 q) const { return GetSide(p) == GetSide(q); }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
  }
  constexpr Plane flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
  }

  /// Where the ray meets the plane. True when it does so ahead of its origin; `enter` is then
  /// the distance along the ray. A ray parallel to the plane gives false with `enter` 0; one
  /// pointing away gives false with the (negative) distance behind its origin.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace fw
