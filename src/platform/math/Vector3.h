#pragma once
// A point or direction in the engine's left-handed space: +X right, +Y up, +Z forward.
// Angles are in degrees. Lerp and Slerp clamp their factor to [0, 1]; the Unclamped forms
// do not. The shared operations (length, Lerp, MoveTowards, SmoothDamp, ...) come from
// VectorOps.

#include <cassert>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/VectorOps.h"

namespace fw {

struct Vector3 : VectorOps<Vector3> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  /// A Vector2 on the z = 0 plane.
  explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  /// Drops z.
  explicit constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  /// Components by index 0..2; an index out of range is a bug (asserted; z in release).
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  constexpr void Scale(Vector3 o) { *this = Scale(*this, o); }
  constexpr void Set(float x_, float y_, float z_) { *this = {x_, y_, z_}; }

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// The usual component formula; right x up = forward in this space.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// Some unit vector at right angles to `v` (the same one every time for the same v).
  static Vector3 AnyPerpendicular(Vector3 v);
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }

  /// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(Vector3 from, Vector3 to);
  /// Angle(from, to) with the sign of axis . (from x to).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

  /// Turns the direction of a towards b along the arc and moves the length linearly.
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  /// Turns `current` towards `target` by at most `maxDegreesDelta` and changes its length by
  /// at most `maxMagnitudeDelta`, never past the target.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
  }
};

// Arrays of these go to OpenGL as they are: no padding, no hidden members.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

}  // namespace fw
