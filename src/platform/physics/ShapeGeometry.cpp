/*
 * Computes volume, inertia, bounds, nearest points and outlines by switching on the shape's type;
 * the functions share no state. The geometry is worked out in the shape's own space, and a Pose
 * comes in only at the ends: ShapeWorldBounds turns the finished local box, ShapeClosestPoint
 * brings the query point in and carries the answer back out, and AppendShapeOutline places each
 * point as it is appended. A capsule too short for its two caps is treated as a sphere throughout.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace fw {

namespace {

constexpr float kPi = 3.14159265358979f;

// Anything other than 0 and 2 gives up, so the result is a unit axis for every input.
Vector3 Axis(int direction) {
  return direction == 0 ? Vector3::right() : (direction == 2 ? Vector3::forward() : Vector3::up());
}

/// Length of a capsule's straight middle part.
float CapsuleCylinder(const ShapeDesc& s) {
  // The height includes both caps: height 2 with radius 0.5 leaves 1. The floor of 0 also keeps
  // the clamp range in ShapeClosestPoint from turning inside out.
  return std::max(0.0f, s.height - 2.0f * s.radius);
}

// Tests only the vertex indices; i + 2 must already lie inside idx, which the callers' loops
// ensure.
bool TriangleInRange(const std::vector<Vector3>& v, const std::vector<uint32_t>& idx, size_t i) {
  return idx[i] < v.size() && idx[i + 1] < v.size() && idx[i + 2] < v.size();
}

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The arc starts at u and turns towards v, which must be perpendicular unit vectors for it to be
// round. Inner points are appended twice, as the end of one segment and the start of the next: 24
// segments give 48 points.
void AppendCircle(Vector3 centre, Vector3 u, Vector3 v, float radius, float fromAngle,
                  float toAngle, int segments, const Pose& pose, std::vector<Vector3>& out) {
  auto at = [&](int i) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / segments;
    return pose.position + pose.rotation * (centre + (u * std::cos(a) + v * std::sin(a)) * radius);
  };
  for (int i = 0; i < segments; ++i) {
    out.push_back(at(i));
    out.push_back(at(i + 1));
  }
}

}  // namespace

float ShapeVolume(const ShapeDesc& s) {
  switch (s.type) {
    case ShapeType::Box:
      return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ShapeType::Sphere:
      return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ShapeType::Capsule:
      return kPi * s.radius * s.radius * CapsuleCylinder(s) +
             4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ShapeType::Mesh:
      return 0.0f;
  }
  return 0.0f;
}

Vector3 ShapeInertia(const ShapeDesc& s, float mass) {
  switch (s.type) {
    case ShapeType::Box: {
      const Vector3 e = s.halfExtents;
      // The textbook m / 12 on full sides becomes m / 3 on half extents: (1, 2, 3) with mass 3
      // gives (13, 10, 5).
      return Vector3(e.y * e.y + e.z * e.z, e.x * e.x + e.z * e.z, e.x * e.x + e.y * e.y) *
             (mass / 3.0f);
    }
    case ShapeType::Sphere: {
      const float i = 0.4f * mass * s.radius * s.radius;
      return {i, i, i};
    }
    case ShapeType::Capsule: {
      // A cylinder and two half spheres sharing the mass by volume.
      const float r = s.radius, h = CapsuleCylinder(s);
      const float cylinderVolume = kPi * r * r * h;
      const float ballVolume = 4.0f / 3.0f * kPi * r * r * r;
      const float total = cylinderVolume + ballVolume;
      // A zero radius leaves no volume to share the mass by, and the divisions below would be 0 /
      // 0.
      if (total <= 0.0f) return {};
      const float mc = mass * cylinderVolume / total, mb = mass * ballVolume / total;
      const float along = mc * r * r / 2.0f + mb * 0.4f * r * r;
      // The h terms in the second part account for the half spheres sitting at the cylinder's ends
      // instead of at the centre. With h = 0 they vanish, and across equals along, as for a
      // sphere.
      const float across = mc * (r * r / 4.0f + h * h / 12.0f) +
                           mb * (0.4f * r * r + h * h / 4.0f + 3.0f * h * r / 8.0f);
      Vector3 inertia{across, across, across};
      inertia[std::clamp(s.direction, 0, 2)] = along;
      return inertia;
    }
    case ShapeType::Mesh:
      return {};
  }
  return {};
}

Bounds ShapeLocalBounds(const ShapeDesc& s) {
  switch (s.type) {
    case ShapeType::Box:
      return Bounds(Vector3::zero(), s.halfExtents * 2.0f);
    case ShapeType::Sphere:
      return Bounds(Vector3::zero(), Vector3::one() * (2.0f * s.radius));
    case ShapeType::Capsule: {
      Vector3 size = Vector3::one() * (2.0f * s.radius);
      size[std::clamp(s.direction, 0, 2)] = std::max(s.height, 2.0f * s.radius);
      return Bounds(Vector3::zero(), size);
    }
    case ShapeType::Mesh: {
      if (!s.mesh || s.mesh->vertices.empty()) return Bounds();
      // Starts as a zero-sized box on a real vertex, so the result covers the vertices and nothing
      // else.
      Bounds b(s.mesh->vertices.front(), Vector3::zero());
      for (const Vector3& v : s.mesh->vertices)
        b.Encapsulate(v);
      return b;
    }
  }
  return Bounds();
}

Bounds ShapeWorldBounds(const ShapeDesc& s, const Pose& pose) {
  const Bounds local = ShapeLocalBounds(s);
  const Quaternion& q = pose.rotation;
  // The extents of a turned box: each world axis gathers |R| times the local extents.
  const Vector3 ex = Abs(q * Vector3::right()), ey = Abs(q * Vector3::up()),
                ez = Abs(q * Vector3::forward());
  const Vector3 e = local.extents;
  Bounds world;
  world.center = pose.position + q * local.center;
  // Half extents (2, 1, 1) turned 90 degrees about z become (1, 2, 1). The result encloses the
  // turned local box, so for a turned sphere it can be larger than the shape needs.
  world.extents = ex * e.x + ey * e.y + ez * e.z;
  return world;
}

Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  // Voronoi regions of the triangle: vertices, edges, face.
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  // The point lies behind a along both edges, so no other part of the triangle is nearer. The
  // tests for b and c follow the same pattern.
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // vc is c's unscaled barycentric weight; at 0 or below, the point is level with or beyond edge
  // ab. d1 - d3 equals the squared length of ab, so the quotient is the fraction along it: with a
  // = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), 4 / (4 + 12) = 0.25 gives (1, 0,
  // 0).
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  // Only the face is left. Dividing by the sum makes the three weights add up to 1, so a's weight
  // need not appear below.
  const float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

Vector3 ShapeClosestPoint(const ShapeDesc& s, const Pose& pose, Vector3 point) {
  const Quaternion inverse = Quaternion::Inverse(pose.rotation);
  const Vector3 local = inverse * (point - pose.position);
  // Stays as it is when the point is inside a solid shape, or when a mesh has no usable triangle.
  Vector3 nearest = local;
  switch (s.type) {
    case ShapeType::Box:
      nearest = Vector3::Min(Vector3::Max(local, -s.halfExtents), s.halfExtents);
      break;
    case ShapeType::Sphere:
      if (local.sqrMagnitude() > s.radius * s.radius) nearest = local.normalized() * s.radius;
      break;
    case ShapeType::Capsule: {
      const Vector3 axis = Axis(s.direction);
      const float half = CapsuleCylinder(s) * 0.5f;
      // The nearest point of the middle segment; from there the capsule is handled like a sphere
      // around that point.
      const Vector3 onAxis = axis * std::clamp(Vector3::Dot(local, axis), -half, half);
      const Vector3 out = local - onAxis;
      if (out.sqrMagnitude() > s.radius * s.radius) nearest = onAxis + out.normalized() * s.radius;
      break;
    }
    case ShapeType::Mesh: {
      if (!s.mesh || s.mesh->indices.size() < 3) return point;
      const auto& v = s.mesh->vertices;
      const auto& idx = s.mesh->indices;
      float best = kPhysicsInfinity;
      // Writing i + 2 on the left avoids the unsigned wraparound of size() - 2 on short lists, and
      // ignores one or two leftover indices.
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (!TriangleInRange(v, idx, i)) continue;
        const Vector3 q = ClosestPointOnTriangle(local, v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]);
        const float d = (q - local).sqrMagnitude();
        // Squared distances order the same as distances and save the root; on a tie the earlier
        // triangle wins.
        if (d < best) {
          best = d;
          nearest = q;
        }
      }
      break;
    }
  }
  return pose.position + pose.rotation * nearest;
}

void AppendShapeOutline(const ShapeDesc& s, const Pose& pose, std::vector<Vector3>& out) {
  switch (s.type) {
    case ShapeType::Box: {
      const Vector3 e = s.halfExtents;
      auto corner = [&](int i) {
        const Vector3 local{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
        return pose.position + pose.rotation * local;
      };
      // The twelve edges join corners that differ in one bit.
      for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
          // Taking an edge only from the corner where the bit is clear appends it once, not once
          // from each end.
          if (!(i & bit)) {
            out.push_back(corner(i));
            out.push_back(corner(i | bit));
          }
        }
      }
      break;
    }
    case ShapeType::Sphere:
      AppendCircle({}, Vector3::right(), Vector3::up(), s.radius, 0, 2 * kPi, 24, pose, out);
      AppendCircle({}, Vector3::up(), Vector3::forward(), s.radius, 0, 2 * kPi, 24, pose, out);
      AppendCircle({}, Vector3::forward(), Vector3::right(), s.radius, 0, 2 * kPi, 24, pose, out);
      break;
    case ShapeType::Capsule: {
      const int d = std::clamp(s.direction, 0, 2);
      // The next two axes in cyclic order are perpendicular to the capsule's: direction 1 gives
      // up, with forward and right across it.
      const Vector3 axis = Axis(d), u = Axis((d + 1) % 3), v = Axis((d + 2) % 3);
      const float half = CapsuleCylinder(s) * 0.5f;
      for (float side : {-1.0f, 1.0f}) {
        const Vector3 end = axis * (half * side);
        AppendCircle(end, u, v, s.radius, 0, 2 * kPi, 24, pose, out);
        // Half circles over each cap, in the two planes through the axis.
        const float from = side > 0 ? 0.0f : kPi;
        AppendCircle(end, u, axis, s.radius, from, from + kPi, 12, pose, out);
        AppendCircle(end, v, axis, s.radius, from, from + kPi, 12, pose, out);
      }
      // Four straight lines join the two end circles; with no cylinder left, their ends coincide.
      for (Vector3 side : {u, -u, v, -v}) {
        out.push_back(pose.position + pose.rotation * (side * s.radius - axis * half));
        out.push_back(pose.position + pose.rotation * (side * s.radius + axis * half));
      }
      break;
    }
    case ShapeType::Mesh: {
      if (!s.mesh) break;
      const auto& v = s.mesh->vertices;
      const auto& idx = s.mesh->indices;
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (!TriangleInRange(v, idx, i)) continue;
        // The modulo closes the loop from the third corner back to the first. An edge shared by
        // two triangles is appended for both.
        for (int k = 0; k < 3; ++k) {
          out.push_back(pose.position + pose.rotation * v[idx[i + k]]);
          out.push_back(pose.position + pose.rotation * v[idx[i + (k + 1) % 3]]);
        }
      }
      break;
    }
  }
}

}  // namespace fw
