#pragma once
// An axis-aligned box: its center and its extents (half its size along each axis). Edges
// and faces belong to the box: a point on a face is inside, boxes that touch intersect.

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace fw {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
  constexpr void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  /// Grows the box just enough to hold `point`.
  constexpr void Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  /// Grows the box just enough to hold `other`.
  constexpr void Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
  }
  /// Grows the size by `amount` along every axis (half of it on each side).
  constexpr void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }

  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }
  /// The point of the box nearest to `point` (the point itself when inside).
  constexpr Vector3 ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, min()), max());
  }
  constexpr float SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
  }

  /// Whether the ray meets the box at or ahead of its origin.
  bool IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
  }
  /// As above, with the distance along the ray to where it enters the box (0 when the ray
  /// starts inside).
  bool IntersectRay(const Ray& ray, float& distance) const;

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace fw
