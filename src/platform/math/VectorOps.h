#pragma once
// What Vector2, Vector3 and Vector4 share, written once: the length-based operations and the
// interpolations. Each vector type derives from VectorOps<itself> (an empty base: the layout
// stays its plain floats) and supplies +, -, * and / by a scalar, Dot and sqrMagnitude().

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/SmoothDamp.h"

namespace fw {

namespace vector_ops {

/// Below this length a vector has no usable direction: it normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

/// The angle in degrees between two vectors given |a x b| and a . b. atan2 stays exact for
/// tiny and near-straight angles, where acos of the normalised dot loses its digits.
inline float AngleDegrees(double crossLength, double dot) {
  return static_cast<float>(std::atan2(crossLength, dot) * (180.0 / 3.14159265358979323846));
}

}  // namespace vector_ops

template <class V>
struct VectorOps {
  float magnitude() const { return std::sqrt(self().sqrMagnitude()); }
  /// This direction at length 1; a vector too short to have a direction gives zero.
  V normalized() const {
    const V& v = self();
    const float m = magnitude();
    if (m > vector_ops::kNormalizeEpsilon && std::isfinite(m)) return v / m;
    if (std::isinf(m)) {
      // Long enough for the squared length to overflow: measure a scaled-down copy.
      const V s = v * 0x1p-100f;
      const float ms = s.magnitude();
      if (ms > 0.0f && std::isfinite(ms)) return s / ms;
    }
    return V{};
  }
  void Normalize() { self() = normalized(); }
  static V Normalize(V v) { return v.normalized(); }

  static float Distance(V a, V b) { return (a - b).magnitude(); }
  static constexpr V LerpUnclamped(V a, V b, float t) { return a + (b - a) * t; }
  static constexpr V Lerp(V a, V b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  /// Steps from `current` towards `target` by at most `maxDistanceDelta`, never past it.
  static V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V d = target - current;
    const float sq = d.sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + d * (maxDistanceDelta / std::sqrt(sq));
  }
  /// `v` shortened to `maxLength` if it is longer.
  static V ClampMagnitude(V v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
  }
  /// `v` projected onto the line through `onNormal` (zero when onNormal is zero).
  static V Project(V v, V onNormal) {
    const float sq = V::Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon * 8.0f) return V{};
    return onNormal * (V::Dot(v, onNormal) / sq);
  }
  /// `direction` mirrored off the surface with this (unit) normal.
  static constexpr V Reflect(V direction, V normal) {
    return direction - normal * (2.0f * V::Dot(normal, direction));
  }
  /// See Mathf::SmoothDamp; the speed limit applies to the length of the step.
  static V SmoothDamp(V current, V target, V& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Mathf::Infinity) {
    return smooth_damp::Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
  }

 private:
  constexpr const V& self() const { return static_cast<const V&>(*this); }
  constexpr V& self() { return static_cast<V&>(*this); }
};

}  // namespace fw
