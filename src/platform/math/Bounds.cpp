#include "platform/math/Bounds.h"

#include <utility>

#include "platform/math/Mathf.h"

namespace fw {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // The slab method: the ray is inside the box where it is inside all three axis slabs.
  const Vector3 lo = min(), hi = max();
  float enter = 0.0f;  // only the part ahead of the origin counts
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.origin[axis];
    const float d = ray.direction[axis];
    if (d == 0.0f) {
      // Parallel to this slab: either always inside it or never.
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / d;
    float t1 = (hi[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

}  // namespace fw
