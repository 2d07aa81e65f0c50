#pragma once
// A rotation as a unit quaternion (x, y, z, w) = (axis * sin(angle / 2), cos(angle / 2)).
//
// Products compose right to left: (a * b) * v == a * (b * v). Euler angles are degrees and
// apply z about Z first, then x about X, then y about Y (q = qY * qX * qZ); read back, each lies
// in [0, 360). The car's pitch is read off these Euler angles, so the order matters.
//
// A default-constructed quaternion is the identity (a zero quaternion is no rotation at all).
// == compares the four numbers exactly; q and -q are the same rotation, so compare rotations
// with Angle().

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace fw {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  /// Rotation by `degrees` about `axis` (any length; a zero axis gives the identity).
  /// A positive angle about +X turns +Z towards -Y.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  /// The rotation that turns the direction `from` onto the direction `to` along the shortest
  /// arc. Opposite directions turn 180 degrees about an axis at right angles to them.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  /// The rotation whose +Z looks along `forward` and whose +Y is as close to `up` as that
  /// allows. A zero `forward` gives the identity; an `up` along `forward` is ignored and the
  /// shortest turn from +Z is used.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  /// The rotation whose local axes are the given orthonormal world directions.
  static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// The angle in degrees of the turn from a to b, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Inverse(Quaternion q);
  static Quaternion Normalize(Quaternion q);

  /// Spherical interpolation along the shorter way round; the result is normalised.
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  /// Component-wise interpolation along the shorter way round, then normalised: cheaper than
  /// Slerp, not constant in speed.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  /// Turns `from` towards `to` by at most `maxDegreesDelta`, never past it.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  /// Euler angles in degrees, each in [0, 360). Straight up or down (x = 90 or 270) the y and
  /// z turns share one axis; then all of it is reported in y and z is 0.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  /// The angle in degrees, [0, 360], and unit axis of this rotation; the identity gives 0
  /// about +X.
  void ToAngleAxis(float& degrees, Vector3& axis) const;

  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
  /// `v` rotated by `q` (q is taken to be of unit length).
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }
};

// Arrays of these go to OpenGL as they are: no padding, no hidden members.
static_assert(sizeof(Quaternion) == 4 * sizeof(float));

}  // namespace fw
