#include "platform/math/Vector3.h"

namespace fw {

namespace {

// The unit direction `from` turned towards the unit direction `to`, in the plane they span,
// by `fraction` of the angle between them (fractions outside [0, 1] turn short of `from` or
// past `to`). Opposite directions turn through an arbitrary but fixed plane.
Vector3 TurnTowards(Vector3 from, Vector3 to, float fraction) {
  const float cosAngle = Vector3::Dot(from, to);
  Vector3 side = to - from * cosAngle;  // the part of `to` at right angles to `from`
  const float sideLength = side.magnitude();
  if (sideLength < 1e-6f) {
    if (cosAngle > 0.0f) return from;
    side = Vector3::AnyPerpendicular(from);
  } else {
    side /= sideLength;
  }
  const float angle = std::atan2(sideLength, cosAngle) * fraction;
  return from * std::cos(angle) + side * std::sin(angle);
}

}  // namespace

Vector3 Vector3::AnyPerpendicular(Vector3 v) {
  const Vector3 n = v.normalized();
  const Vector3 other = std::fabs(n.x) < 0.9f ? right() : up();
  return Cross(n, other).normalized();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const double cx = double(from.y) * to.z - double(from.z) * to.y;
  const double cy = double(from.z) * to.x - double(from.x) * to.z;
  const double cz = double(from.x) * to.y - double(from.y) * to.x;
  const double dot = double(from.x) * to.x + double(from.y) * to.y + double(from.z) * to.z;
  return vector_ops::AngleDegrees(std::sqrt(cx * cx + cy * cy + cz * cz), dot);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float la = a.magnitude();
  const float lb = b.magnitude();
  if (la < vector_ops::kNormalizeEpsilon || lb < vector_ops::kNormalizeEpsilon) {
    return LerpUnclamped(a, b, t);
  }
  return TurnTowards(a / la, b / lb, t) * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
  const float lc = current.magnitude();
  const float lt = target.magnitude();
  if (lc < vector_ops::kNormalizeEpsilon || lt < vector_ops::kNormalizeEpsilon) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const float angle = Angle(current, target);
  const float fraction = angle > 0.0f ? Mathf::Min(1.0f, maxDegreesDelta / angle) : 1.0f;
  const float length = Mathf::MoveTowards(lc, lt, maxMagnitudeDelta);
  return TurnTowards(current / lc, target / lt, fraction) * length;
}

}  // namespace fw
